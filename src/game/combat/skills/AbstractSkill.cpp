/*
 * Plays a unit's cast over a number of game ticks and resolves its hit as a direct strike, a
 * projectile or a chain. Execute starts ExecuteSkill, which for these shapes goes through
 * RunTargetCast into ExecuteAnimation; the animation's hit callback then calls
 * OnAnimationHitEvent, where BeginTargetHit does the shared steps before the shape applies its
 * actions. Two completion sources, created in Awake, tell waiting code when the animation and the
 * whole skill are over. The flag _hitTriggered links the two halves: it blocks a second hit and
 * decides who completes the skill. Units are held through handles that are tested again after
 * actions or waits, since either may outlast a unit.
 */
#include "game/combat/skills/AbstractSkill.h"

#include "game/app/SoundManager.h"
#include "game/combat/run/Combat.h"
#include "game/combat/run/CombatManager.h"
#include "game/combat/skills/SkillActions.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitAnimator.h"
#include "game/combat/units/UnitManager.h"
#include "game/config/SpellRecords.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <cmath>
#include <stdexcept>

namespace Game {

namespace {

bool RoundIsPlaying() { return CombatManager::HasInstance() && CombatManager::Instance().IsPlaying(); }

// An action that is not a TargetSkillAction counts as aimed at the target, so ApplySelfActions and
// ApplyTargetActions split the list between them with no action run by both.
bool IsSelfAction(const AbstractSkillAction& action) {
    const auto* target = dynamic_cast<const TargetSkillAction*>(&action);
    return target != nullptr && target->TargetSelf();
}

void PlaySound(const std::string& event) {
    if (SoundManager::HasInstance()) SoundManager::Instance().PlayOneShot(event);
}

}  // namespace

// Both wait methods dereference these sources without a check, so they may be called only after
// Awake has run.
void AbstractSkill::Awake() {
    OnAwake();
    _animationCompletionSource = std::make_shared<platform::TaskCompletionSource<void>>();
    _skillCompletionSource = std::make_shared<platform::TaskCompletionSource<void>>();
}

// Cancelling comes first so that pending waits of the skill stop; completing both sources then
// releases code still waiting on a skill that was destroyed halfway through its cast.
void AbstractSkill::OnDestroy() {
    _lifetime.Cancel();
    if (_animationCompletionSource) _animationCompletionSource->TrySetResult();
    if (_skillCompletionSource) _skillCompletionSource->TrySetResult();
}

// The configuration may be null: HitTriggered then skips the mana and ultimate reports, while the
// actions still run.
void AbstractSkill::Init(SkillType skillType, Unit& caster, std::shared_ptr<const VOCombatPlayerSpell> conf,
                         ActionList actions) {
    _skillType = skillType;
    _unit = platform::Handle<Unit>(&caster);
    _conf = std::move(conf);
    _actions = std::move(actions);
}

void AbstractSkill::CopyTemplateTo(AbstractSkill& instance) const {
    instance.kind = kind;
    instance.skillAnimation = skillAnimation;
    instance.skillCooldown = skillCooldown;
    instance.onCastSoundEvent = onCastSoundEvent;
    instance.onHitSoundEvent = onHitSoundEvent;
}

void AbstractSkill::Execute(platform::CancellationToken token) {
    if (!_unit) throw std::runtime_error("AbstractSkill.Execute: unit is null");
    // The cast runs on its own and Execute returns without its result; callers follow it through
    // the two wait methods.
    ExecuteSkill(std::move(token)).Forget();
    PlaySound(onCastSoundEvent);
}

VFX::VFXSequence* AbstractSkill::CreateVFXInstance(const VFXTemplate& sequence) {
    if (!sequence) return nullptr;
    return &sequence->Instantiate(&GetGameObject());
}

platform::Task<void> AbstractSkill::ExecuteVFXInstance(const VFXTemplate& sequence,
                                                       VFX::VFXSequenceProperties properties) {
    auto* instance = CreateVFXInstance(sequence);
    if (instance == nullptr) return platform::Task<void>::CompletedTask();
    return instance->PlaySequence(std::move(properties));
}

platform::Task<void> AbstractSkill::ExecuteVFX(const VFXTemplate& sequence, PositionObject& root) {
    return ExecuteVFXInstance(sequence, VFX::VFXSequenceProperties::Create(root, _playRate));
}

platform::Task<void> AbstractSkill::ExecuteVFX(const VFXTemplate& sequence, PositionObject& root,
                                               PositionObject& target) {
    return ExecuteVFXInstance(sequence, VFX::VFXSequenceProperties::Create(root, &target, _playRate));
}

platform::Task<void> AbstractSkill::WaitForAnimationComplete() const { return _animationCompletionSource->GetTask(); }
platform::Task<void> AbstractSkill::WaitForSkillComplete() const { return _skillCompletionSource->GetTask(); }

// Example: a cooldown of 1 at action speed 200 gives a quotient of 0.5, so half a second, divided
// by the tick length and rounded up to whole ticks.
int AbstractSkill::CastTicks(float skillCooldown, float actionSpeed) {
    const float quotient = 100.0f / actionSpeed;
    const float seconds = quotient * skillCooldown;
    const float ticks = std::ceil(seconds / Combat::GameTickDelay);
    // Speed 0 makes the quotient infinite, and together with a cooldown of 0 the product is not a
    // number; both give one tick, as do negative and zero results. A cast therefore lasts at least
    // one tick.
    if (std::isinf(quotient) || std::isnan(ticks) || ticks < 1.0f) return 1;
    // The cap keeps the value within int, because converting a larger float would be undefined.
    if (ticks > 1.0e9f) return 1000000000;
    return static_cast<int>(ticks);
}

platform::Task<void> AbstractSkill::ExecuteAnimation(platform::Handle<Unit> caster,
                                                     platform::Handle<platform::Transform> turningTarget,
                                                     platform::CancellationToken token) {
    // Without an animation the hit comes at once at normal play rate, and the cooldown ticks are
    // not waited for.
    if (skillAnimation == UnitSkillAnimation::None) {
        _playRate = 1.0f;
        OnAnimationHitEvent();
        _animationCompletionSource->TrySetResult();
        co_return;
    }
    if (skillAnimation != UnitSkillAnimation::Attack1 && skillAnimation != UnitSkillAnimation::Attack2)
        throw std::out_of_range("skillAnimation");
    const int ticks = CastTicks(skillCooldown, static_cast<float>(caster->Balance().ActionSpeed()));
    // The hit belongs to this play alone and is dropped once the cast is cancelled or the skill is gone.
    platform::Handle<AbstractSkill> self(this);
    // The _hitTriggered test lets one animation send several hit events while at most one
    // resolves. A hit refused by BeginTargetHit leaves the flag unset, so a later event of the
    // same animation may still land.
    AnimationHitCallback hit{[self] {
                                 if (self && !self->_hitTriggered) self->OnAnimationHitEvent();
                             },
                             token};
    try {
        auto play =
            skillAnimation == UnitSkillAnimation::Attack1
                ? caster->PlayAttack1(std::move(turningTarget), token, static_cast<float>(ticks), std::move(hit))
                : caster->PlayAttack2(std::move(turningTarget), token, static_cast<float>(ticks), std::move(hit));
        // The animation was sped up to fit the cast ticks; the skill's effects keep pace with it.
        if (auto* animator = caster ? caster->Animator() : nullptr) _playRate = animator->PlayRate();
        co_await play;
    } catch (const platform::OperationCanceled&) {
    } catch (const std::exception& error) {
        platform::Log::Error("{} ({}): {}", "AbstractSkill.ExecuteAnimation", kind, error.what());
    }
    // Reached after a normal end, a cancellation and a logged failure alike, so code waiting for
    // the animation is released in each case.
    if (_animationCompletionSource) _animationCompletionSource->TrySetResult();
}

// The flag is set before anything else, so it holds even when no configuration or caster is left.
// An attack reports its mana only when that is above zero, and an ultimate reports itself without
// an amount.
void AbstractSkill::HitTriggered() {
    _hitTriggered = true;
    if (_unit && _conf) {
        if (_skillType == SkillType::Attack && _conf->Mana > 0) _unit->OnAttackHit(_conf->Mana);
        else if (_skillType == SkillType::Ultimate)
            _unit->OnUltimateHit();
    }
    PlaySound(onHitSoundEvent);
}

void AbstractSkill::CaptureActions(Unit& caster) {
    // Capture runs on the whole list before RemoveStealth, so actions see the caster as it was
    // when the hit came; the other order would show them a caster already out of stealth.
    for (const auto& action : _actions) action->Capture(caster, false);
    caster.RemoveStealth();
}

void AbstractSkill::ApplySelfActions(Unit& caster) {
    if (!RoundIsPlaying()) return;
    // The loop walks a copy, so it stays valid if applying an action changes _actions.
    const auto actions = _actions;
    for (const auto& action : actions)
        if (IsSelfAction(*action)) action->Apply(_skillType, caster);
}

// Returns true when at least one action took effect, and false without touching the target when no
// round is playing.
bool AbstractSkill::ApplyTargetActions(Unit& target) {
    if (!RoundIsPlaying()) return false;
    bool applied = false;
    const auto actions = _actions;
    platform::Handle<Unit> alive(&target);
    for (const auto& action : actions) {
        if (IsSelfAction(*action)) continue;
        // An earlier action may have removed the target, in which case the rest of the list is
        // dropped.
        if (!alive) break;
        // Apply stands left of the "or" so that it runs even after an earlier success; swapped,
        // the first success would skip the actions behind it.
        applied = action->Apply(_skillType, *alive) || applied;
    }
    return applied;
}

void AbstractSkill::RunDetached(platform::Task<void> resolution) { WatchResolution(std::move(resolution)).Forget(); }

// Cancellation ends quietly and other exceptions are logged. The completion after the handlers is
// what ends a projectile or chain skill whose hit has landed, because RunTargetCast leaves it
// open.
platform::Task<void> AbstractSkill::WatchResolution(platform::Task<void> resolution) {
    try {
        co_await resolution;
    } catch (const platform::OperationCanceled&) {
    } catch (const std::exception& error) {
        platform::Log::Error("{}: {}", kind, error.what());
    }
    if (_skillCompletionSource) _skillCompletionSource->TrySetResult();
}

// Target skills.

void AbstractTargetSkill::Init(SkillType skillType, Unit& caster, std::shared_ptr<const VOCombatPlayerSpell> conf,
                               ActionList actions, Unit& target) {
    AbstractSkill::Init(skillType, caster, std::move(conf), std::move(actions));
    _target = platform::Handle<Unit>(&target);
}

bool AbstractTargetSkill::TargetIsTargetable() const { return _target && _target->IsTargetable(); }

platform::Task<void> AbstractTargetSkill::RunTargetCast(platform::CancellationToken token, bool completeAfterAnimation,
                                                        VFXTemplate casterSequence, bool casterAimsAtTarget) {
    auto turning = _target ? platform::Handle<platform::Transform>(&_target->GetTransform())
                           : platform::Handle<platform::Transform>();
    // Started before the caster's effect because ExecuteAnimation sets _playRate, which ExecuteVFX
    // reads.
    auto animation = ExecuteAnimation(_unit, std::move(turning), std::move(token));
    if (_unit) {
        if (casterAimsAtTarget && _target) ExecuteVFX(casterSequence, *_unit, *_target).Forget();
        else
            ExecuteVFX(casterSequence, *_unit).Forget();
    }
    co_await animation;
    // With completeAfterAnimation false, a triggered hit hands completion to the detached
    // resolution. If no hit came, nothing else would complete the skill, so it is done here.
    if (completeAfterAnimation || !_hitTriggered) SignalSkillComplete();
}

// Refusing the hit leaves _hitTriggered false, which makes RunTargetCast complete the skill after
// the animation. Otherwise the order is fixed: report the hit, capture the actions, then apply
// those on the caster, all before the target is touched.
bool AbstractTargetSkill::BeginTargetHit() {
    if (!TargetIsTargetable() || !_unit) return false;
    HitTriggered();
    CaptureActions(*_unit);
    if (_unit) ApplySelfActions(*_unit);
    return true;
}

// Copies template values only; caster, target and actions come from Init, which has to run before
// Execute.
AbstractSkill& TargetSkill::Instantiate(platform::GameObject& object) const {
    auto& instance = object.AddComponent<TargetSkill>();
    CopyTemplateTo(instance);
    instance.unitSkillVFXSequence = unitSkillVFXSequence;
    instance.targetHitVFXSequence = targetHitVFXSequence;
    return instance;
}

platform::Task<void> TargetSkill::ExecuteSkill(platform::CancellationToken token) {
    // A direct hit resolves inside the hit event, so the skill can end together with its
    // animation.
    return RunTargetCast(std::move(token), true, unitSkillVFXSequence, true);
}

void TargetSkill::OnAnimationHitEvent() {
    if (!BeginTargetHit()) return;
    // Actions on the caster have already run and may have removed the target, and the target's own
    // actions may do so before the effect below, hence a test before each.
    if (_target) ApplyTargetActions(*_target);
    if (_target) ExecuteVFX(targetHitVFXSequence, *_target).Forget();
}

AbstractSkill& TargetProjectileSkill::Instantiate(platform::GameObject& object) const {
    auto& instance = object.AddComponent<TargetProjectileSkill>();
    CopyTemplateTo(instance);
    instance.unitSkillVFXSequence = unitSkillVFXSequence;
    instance.projectileVFXSequence = projectileVFXSequence;
    instance.targetHitVFXSequence = targetHitVFXSequence;
    return instance;
}

platform::Task<void> TargetProjectileSkill::ExecuteSkill(platform::CancellationToken token) {
    // The flight may outlast the animation, so completion is left to HandleProjectile through
    // RunDetached.
    return RunTargetCast(std::move(token), false, unitSkillVFXSequence, false);
}

void TargetProjectileSkill::OnAnimationHitEvent() {
    if (!BeginTargetHit()) return;
    RunDetached(HandleProjectile());
}

platform::Task<void> TargetProjectileSkill::HandleProjectile() {
    // The flight time comes from this sequence, so it must be set; the exception ends in
    // WatchResolution, which logs it and completes the skill.
    if (!projectileVFXSequence)
        throw std::runtime_error("TargetProjectileSkill.HandleProjectile: projectileVFXSequence == null for " + kind);
    if (!_unit || !_target) co_return;
    // The actions land when the projectile does: ceil(distance x sqrt 3) ticks after its release, and not
    // at all once the round it was shot in is over.
    const auto round = Combat::HasInstance() ? Combat::Instance().GameplayToken() : platform::CancellationToken{};
    co_await ExecuteVFX(projectileVFXSequence, *_unit, *_target);
    if (_lifetime.Token().IsCancellationRequested() || round.IsCancellationRequested()) co_return;
    // The target is tested again because it may have vanished or become untargetable during the
    // flight; the projectile then lands without effect.
    if (!TargetIsTargetable()) co_return;
    ApplyTargetActions(*_target);
    if (_target) ExecuteVFX(targetHitVFXSequence, *_target).Forget();
}

AbstractSkill& TargetChainSkill::Instantiate(platform::GameObject& object) const {
    auto& instance = object.AddComponent<TargetChainSkill>();
    CopyTemplateTo(instance);
    instance.unitSkillVFXSequence = unitSkillVFXSequence;
    instance.chainVFXSequence = chainVFXSequence;
    instance.chainDelay = chainDelay;
    instance.targetHitVFXSequence = targetHitVFXSequence;
    return instance;
}

platform::Task<void> TargetChainSkill::ExecuteSkill(platform::CancellationToken token) {
    return RunTargetCast(std::move(token), false, unitSkillVFXSequence, false);
}

void TargetChainSkill::OnAnimationHitEvent() {
    if (!BeginTargetHit()) return;
    std::shared_ptr<ChainDamageSkillAction> chain;
    // The first chain action in the list sets hit count and range; each strike still applies the
    // complete list of target actions.
    for (const auto& action : _actions)
        if ((chain = std::dynamic_pointer_cast<ChainDamageSkillAction>(action))) break;
    if (chain == nullptr) {
        platform::Log::Error("TargetChainSkill ({}): the actions hold no chain damage", kind);
        // The hit is already marked as triggered, so RunTargetCast will not complete the skill and
        // it has to happen here.
        SignalSkillComplete();
        return;
    }
    RunDetached(HandleChain(std::move(chain)));
}

// Example: with a hit count of 3, the chosen target is struck first and up to two more strikes
// jump on from there. The caster starts as previous, so the first chain effect runs from caster to
// target. The delay also follows the last strike, so the skill completes after it.
platform::Task<void> TargetChainSkill::HandleChain(std::shared_ptr<ChainDamageSkillAction> chain) {
    int strikesLeft = chain->Data().HitCount;
    platform::Handle<Unit> previous = _unit;
    bool first = true;
    // Rounded up and at least one tick, so even a delay of 0 keeps two strikes on separate ticks.
    const int delayTicks = std::max(1, static_cast<int>(std::ceil(chainDelay / Combat::GameTickDelay)));
    while (strikesLeft > 0) {
        Unit* struck = nullptr;
        if (first) struck = _target ? &*_target : nullptr;
        else if (previous)
            struck = GetChainTarget(*previous, *chain);
        first = false;
        if (struck == nullptr) break;
        platform::Handle<Unit> struckHandle(struck);
        ApplyTargetActions(*struck);
        if (previous && struckHandle) ExecuteVFX(chainVFXSequence, *previous, *struckHandle).Forget();
        if (struckHandle) ExecuteVFX(targetHitVFXSequence, *struckHandle).Forget();
        previous = struckHandle;
        --strikesLeft;
        // The next search measures from the struck unit's cell, so the chain ends when that unit
        // is gone.
        if (!struckHandle) break;
        // The wait is cancelled when either the skill or the struck unit goes; WatchResolution
        // takes the cancellation as a quiet end.
        auto linked = platform::CancellationTokenSource::CreateLinked(_lifetime.Token(), struckHandle->LifetimeToken());
        co_await Combat::WaitTicks(delayTicks, linked.Token());
        if (!previous) break;
    }
}

// Only the unit struck last is excluded, so a chain may return to an earlier one: with two enemies
// A and B in range of each other, three strikes go A, B, A. A lone enemy is struck once, as no
// candidate remains.
Unit* TargetChainSkill::GetChainTarget(const Unit& previous, const ChainDamageSkillAction& chain) const {
    std::vector<Unit*> candidates;
    if (!UnitManager::HasInstance() || !_unit) return nullptr;
    for (Unit* unit : UnitManager::Instance().GetUnits()) {
        if (!unit->IsTargetable() || unit->Team() == _unit->Team()) continue;
        if (unit->ObjectIndex() == previous.ObjectIndex()) continue;
        // The range is inclusive: at a hit range of 2, a unit two cells away qualifies and one
        // three cells away does not.
        if (Hexagonal::HexDistance(unit->OccupiedPosition(), previous.OccupiedPosition()) > chain.Data().HitRange)
            continue;
        candidates.push_back(unit);
    }
    if (candidates.empty()) return nullptr;
    const int pick = CombatManager::Instance().Random.Next(static_cast<std::int32_t>(candidates.size()));
    return candidates[static_cast<std::size_t>(pick)];
}

}  // namespace Game
