/*
 * Sets up a live unit from its source, ties it to the game ticks and takes it apart again. Init
 * copies the record in and opens two cancellation sources, SyncUnit then derives the stats, and
 * Start subscribes to the buff tick. One source lasts as long as the unit, while the other is
 * replaced at each incapacitation. OnDestroy cancels both and drops what the unit holds.
 */
#include "game/combat/units/Unit.h"

#include "game/combat/effects/EffectFactory.h"
#include "game/combat/passives/AbstractUnitPassive.h"
#include "game/combat/run/Combat.h"
#include "game/combat/skills/AbstractSkill.h"
#include "game/combat/units/UnitAnimator.h"
#include "game/combat/units/UnitMaterialHandler.h"
#include "game/combat/units/UnitSource.h"
#include "game/combat/vfx/UnitVFXPrefabs.h"
#include "game/combat/vfx/VFXSequence.h"
#include "game/config/ArgumentOutOfRangeError.h"
#include "platform/scene/GameObject.h"

#include <glm/gtc/quaternion.hpp>

#include <numbers>

namespace Game {

// Every key is entered up front because Init reaches the effect layers through at(), as
// AccumulatedDotDamage does with the damage counters.
Unit::Unit() {
    _accumulatedDotDamage.Set(DOTType::Default, 0);
    _accumulatedDotDamage.Set(DOTType::Ignite, 0);
    _accumulatedDotDamage.Set(DOTType::Poison, 0);
    _effects.Set(EffectOrder::Base, {});
    _effects.Set(EffectOrder::Arena, {});
    _effects.Set(EffectOrder::Combat, {});
}

namespace {
const int InterruptTrigger = platform::Animator::StringToHash("Interrupt");

// Rebuilds the effect from its descriptor and source, so no state gathered by the original carries
// over.
EffectPtr FreshCopy(const EffectPtr& effect) {
    return EffectFactory::Create(effect->Desc(), effect->Source().Type, effect->Source().Source);
}
}  // namespace

// Meant for a unit whose effect layers are still empty: the copies are appended, so a second call
// would double them. The stats are not computed here; that is left to SyncUnit.
void Unit::Init(const UnitSource& source, bool invertRotation, bool playSpawnVFX, bool playSpawnAnimation) {
    // A half turn about the vertical axis, so the figure faces the other way.
    if (invertRotation && HasGameObject())
        GetTransform().SetLocalRotation(glm::angleAxis(std::numbers::pi_v<float>, glm::vec3(0.0f, 1.0f, 0.0f)));
    _playSpawnVFX = playSpawnVFX;
    _playSpawnAnimation = playSpawnAnimation;
    _data = source.Data;
    if (!_data) throw std::invalid_argument("Unit.Init: the source has no unit data");
    _team = _data->Team();
    SetObjectIndex(source.ObjectIndex);
    SetPosition(source.Position);
    // Fresh effects from the record's descriptors: effects keep state (block charges, cooldowns), and the
    // record's own objects are shared with the configuration and with the next level.
    for (const auto& effect : _data->BaseEffectsList()) _effects.at(EffectOrder::Base).push_back(FreshCopy(effect));
    for (const auto& effect : _data->ArenaEffectsList()) _effects.at(EffectOrder::Arena).push_back(FreshCopy(effect));
    _passive1 = source.Passive1;
    _passive2 = source.Passive2;
    _attackSkill = source.AttackSkillTemplate;
    _ultimateSkill = source.UltimateSkillTemplate;
    _activeSkill = source.ActiveSkillTemplate;
    // Linked to the object's lifetime token, so work waiting on the unit's token also ends when
    // that lifetime does.
    _cancellationTokenSource = platform::CancellationTokenSource::CreateLinked({LifetimeToken()});
    _incapacitationTokenSource.emplace();
    InitPresentation();
}

// Runs after Init, since the stat block must be bound to the record before UpdateStats works from
// it.
void Unit::SyncUnit(bool initShieldFromDefence) {
    if (_data) _balance.Assign(*_data);
    UpdateStats(true, initShieldFromDefence);
    SyncVFX();
}

const std::shared_ptr<AbstractSkill>& Unit::GetSkillTemplate(SkillType type) const {
    switch (type) {
        case SkillType::Attack: return _attackSkill;
        case SkillType::Ultimate: return _ultimateSkill;
        case SkillType::Active: return _activeSkill;
    }
    throw ArgumentOutOfRangeError("type", "");
}

// Null when the active skill is absent or of another kind, so callers must test the result.
AreaSkill* Unit::AreaActiveTemplate() const { return dynamic_cast<AreaSkill*>(_activeSkill.get()); }

platform::CancellationToken Unit::CancellationToken() const {
    // Without a source, before Init or after OnDestroy, the caller gets a default token.
    return _cancellationTokenSource ? _cancellationTokenSource->Token() : platform::CancellationToken{};
}

platform::CancellationToken Unit::IncapacitationToken() const {
    return _incapacitationTokenSource ? _incapacitationTokenSource->Token() : platform::CancellationToken{};
}

void Unit::Start() {
    // A unit that comes onto the board shows its arrival; the figures have no separate appearance animation.
    if (_playSpawnVFX && UnitVFXPrefabs::HasInstance())
        if (auto* sequence = UnitVFXPrefabs::Instance().GetSpawnVFXInstance(&GetGameObject()))
            sequence->PlaySequence(VFX::VFXSequenceProperties::Create(*this, 1.0f)).Forget();
    _tickSubscription = Combat::GameBuffsTick.Subscribe(*this, [this](float tick) { OnGameTick(tick); });
}

void Unit::OnDestroy() {
    // Emptying the lists also breaks the ownership cycles through effects that name this unit.
    for (auto& [order, list] : _effects) list.clear();
    _balance.Dispose();
    _data.reset();
    _attackSkill.reset();
    _ultimateSkill.reset();
    _activeSkill.reset();
    _passive1.reset();
    _passive2.reset();
    _stealthLookShown = false;
    DisposePresentation();
    // Cancelled before being disposed, so that waiting work is told to stop. By now the record and
    // skills are already released, so code reacting to the cancel must not count on them.
    if (_cancellationTokenSource) {
        _cancellationTokenSource->Cancel();
        _cancellationTokenSource->Dispose();
        _cancellationTokenSource.reset();
    }
    if (_incapacitationTokenSource) {
        _incapacitationTokenSource->Cancel();
        _incapacitationTokenSource->Dispose();
        _incapacitationTokenSource.reset();
    }
    _tickSubscription.Reset();
    OnDeath.Clear();
}

// Tokens handed out earlier are cancelled for good; work begun afterwards must fetch a new one
// through IncapacitationToken.
void Unit::RenewIncapacitationSource() {
    if (_incapacitationTokenSource) {
        _incapacitationTokenSource->Cancel();
        _incapacitationTokenSource->Dispose();
    }
    _incapacitationTokenSource.emplace();
}

void Unit::Incapacitate() {
    // The stagger plays at its own length, whatever the speed of the last attack.
    if (auto* animator = Animator()) animator->PlayAnimationTicksUnscaled(InterruptTrigger, "Interrupt").Forget();
    // Set before the old token is cancelled, so whatever reacts to the cancel already finds the
    // unit incapacitated. RecoverIncapacitate clears only this flag and leaves the new source in
    // place.
    _isIncapacitated = true;
    RenewIncapacitationSource();
}

// Completes after the given number of animation ticks, or as cancelled if the token fires first.
// The counter, subscription and completion are shared pointers because the callbacks outlive this
// call.
platform::Task<void> Unit::WaitAnimationTicks(int ticks, platform::CancellationToken token) {
    auto completion = std::make_shared<platform::TaskCompletionSource<void>>();
    // At least one tick is waited: 0 or a negative count ends on the next tick, and 3 ends on the
    // third.
    auto remaining = std::make_shared<int>(std::max(ticks, 1));
    auto subscription = std::make_shared<platform::Subscription>();
    *subscription = Combat::GameAnimationsTick.Subscribe([completion, remaining, subscription, token](float) {
        if (token.IsCancellationRequested()) {
            subscription->Reset();
            completion->TrySetCanceled();
            return;
        }
        if (--*remaining <= 0) {
            subscription->Reset();
            completion->TrySetResult();
        }
    });
    // Lets a cancel end the wait without needing another tick. This path and the tick callback may
    // both try to finish the task, hence the TrySet calls, where the first one wins.
    auto registration = std::make_shared<platform::CancellationRegistration>(token.Register([completion, subscription] {
        subscription->Reset();
        completion->TrySetCanceled();
    }));
    auto task = completion->GetTask();
    // Capturing the registration keeps it alive after this function returns; otherwise the cancel
    // callback could be lost with the local pointer.
    task.OnCompleted([registration, subscription] { subscription->Reset(); });
    return task;
}

}  // namespace Game
