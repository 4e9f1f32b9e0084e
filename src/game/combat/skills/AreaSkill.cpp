/*
 * Runs a skill that strikes a set of cells, either at once or over time. ExecuteSkill starts the
 * animation and the looks; the animation's hit event captures the amounts, applies the self
 * actions and then resolves the area. Instant actions are applied once to the units standing on
 * the target cells, while over-time actions each get a tick runner that looks again at who is
 * inside on every tick. The projectile variant captures at the throw but resolves the area when
 * the projectile lands.
 */
#include "game/combat/board/ArenaManager.h"
#include "game/combat/board/HexagonalCell.h"
#include "game/combat/effects/TickRunner.h"
#include "game/combat/run/Combat.h"
#include "game/combat/run/CombatManager.h"
#include "game/combat/skills/AbstractSkill.h"
#include "game/combat/skills/SkillActions.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace Game {

namespace {

// Decided by the action's class. An EffectSkillAction whose effect deals damage over time does not
// count, since it is applied to a unit once and needs no ticking from the area.
bool IsOverTime(const AbstractSkillAction& action) {
    return dynamic_cast<const DamageOverTimeSkillAction*>(&action) != nullptr ||
           dynamic_cast<const EffectOverTimeSkillAction*>(&action) != nullptr;
}

// An action that is not a TargetSkillAction counts as not self, so it goes to the units in the
// area.
bool IsSelf(const AbstractSkillAction& action) {
    const auto* target = dynamic_cast<const TargetSkillAction*>(&action);
    return target != nullptr && target->TargetSelf();
}

bool HasOverTimeActions(const AbstractSkill::ActionList& actions) {
    return std::any_of(actions.begin(), actions.end(), [](const auto& action) { return IsOverTime(*action); });
}

// Null both when there is no arena and when the arena has no such cell; callers treat the two
// alike.
HexagonalCell* CellAt(CellPosition position) {
    return ArenaManager::HasInstance() ? ArenaManager::Instance().GetCellAt(position) : nullptr;
}

// A snapshot of handles, because applying an action can kill units and change the manager's list
// during the walk. Callers test each handle before using it.
std::vector<platform::Handle<Unit>> BoardUnits() {
    std::vector<platform::Handle<Unit>> units;
    if (!UnitManager::HasInstance()) return units;
    for (Unit* unit : UnitManager::Instance().GetUnits()) units.emplace_back(unit);
    return units;
}

}  // namespace

void AbstractAreaSkill::Init(SkillType skillType, Unit& caster, std::shared_ptr<const VOCombatPlayerSpell> conf,
                             ActionList actions, CellPosition mainTarget, std::vector<CellPosition> targets) {
    AbstractSkill::Init(skillType, caster, std::move(conf), std::move(actions));
    _mainTarget = mainTarget;
    _targets = std::move(targets);
    // The order of the targets matters: the first is the anchor for the area effect, the
    // projectile and the over-time lifetime. Targets (3,2), (4,2) give (3,2); an empty list falls
    // back to the main target.
    _areaTarget = _targets.empty() ? mainTarget : _targets.front();
}

// Shared by both Instantiate methods. A new template field has to be copied here too, or the
// created skills keep its default.
void AreaSkill::CopyAreaTemplateTo(AreaSkill& instance) const {
    CopyTemplateTo(instance);
    instance.rootIsCaster = rootIsCaster;
    instance.hexGrid = hexGrid;
    instance.unitSkillVFXSequence = unitSkillVFXSequence;
    instance.areaHighlightVFXSequence = areaHighlightVFXSequence;
    instance.isSpawnVFXPerHex = isSpawnVFXPerHex;
    instance.areaHitVFXSequence = areaHitVFXSequence;
    instance.targetHitVFXSequence = targetHitVFXSequence;
}

AbstractSkill& AreaSkill::Instantiate(platform::GameObject& object) const {
    auto& instance = object.AddComponent<AreaSkill>();
    CopyAreaTemplateTo(instance);
    return instance;
}

AbstractSkill& AreaProjectileSkill::Instantiate(platform::GameObject& object) const {
    auto& instance = object.AddComponent<AreaProjectileSkill>();
    CopyAreaTemplateTo(instance);
    instance.projectileVFXSequence = projectileVFXSequence;
    return instance;
}

// Reads the unit's position at the time of the call, which lets over-time ticks notice units
// entering and leaving. The team is not checked here; each action decides that in Apply.
bool AreaSkill::IsValidTarget(const Unit& unit) const {
    return unit.IsTargetable() &&
           std::find(_targets.begin(), _targets.end(), unit.OccupiedPosition()) != _targets.end();
}

platform::Task<void> AreaSkill::ExecuteSkill(platform::CancellationToken token) {
    platform::Handle<platform::Transform> turning;
    if (auto* cell = CellAt(_mainTarget)) turning = platform::Handle<platform::Transform>(&cell->GetTransform());
    auto animation = ExecuteAnimation(_unit, std::move(turning), std::move(token));
    if (_unit) ExecuteVFX(unitSkillVFXSequence, *_unit).Forget();
    PlayHighlightVFX();
    // Awaited after the unit and highlight effects have been started, so that they play during the
    // animation and not after it.
    co_await animation;
    // If the animation ends without a hit event, nothing else would report the skill as finished.
    // After a hit, completion is left to the hit path.
    if (!_hitTriggered) SignalSkillComplete();
}

void AreaSkill::PlayHighlightVFX() {
    if (!areaHighlightVFXSequence || !ArenaManager::HasInstance()) return;
    for (const auto& position : _targets) {
        if (ArenaManager::Instance().IsSpawnPosition(position)) continue;
        if (auto* cell = CellAt(position)) ExecuteVFX(areaHighlightVFXSequence, *cell).Forget();
    }
}

// Returns what it started so that RunAllOverTime can stop it when the duration ends; HitHandler
// ignores the result and lets the effects run out.
std::vector<platform::Handle<VFX::VFXSequence>> AreaSkill::PlayAreaHit() {
    std::vector<platform::Handle<VFX::VFXSequence>> instances;
    if (!areaHitVFXSequence) return instances;
    auto play = [&](HexagonalCell& cell, glm::quat rotation) {
        auto* instance = CreateVFXInstance(areaHitVFXSequence);
        if (instance == nullptr) return;
        instances.emplace_back(instance);
        instance->PlaySequence(VFX::VFXSequenceProperties::Create(cell, rotation, _playRate)).Forget();
    };
    // With one effect per cell, each is played with the identity rotation (w is the first
    // argument). Otherwise a single effect at the anchor stands for the whole area and is turned
    // towards the target.
    if (isSpawnVFXPerHex) {
        for (const auto& position : _targets)
            if (auto* cell = CellAt(position)) play(*cell, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        return instances;
    }
    auto* anchor = CellAt(_areaTarget);
    if (anchor == nullptr) return instances;
    // Without a caster the start equals the main target, so the direction is taken between a cell
    // and itself.
    const CellPosition from = _unit ? _unit->OccupiedPosition() : _mainTarget;
    const int direction =
        Hexagonal::GetDirectionIndexAxialQ(Hexagonal::OddQ_ToAxial(from), Hexagonal::OddQ_ToAxial(_mainTarget));
    // One direction step is 60 degrees about the vertical axis, so index 2 turns the effect by
    // -120 degrees.
    play(*anchor, glm::angleAxis(glm::radians(-60.0f * static_cast<float>(direction)), glm::vec3(0.0f, 1.0f, 0.0f)));
    return instances;
}

void AreaSkill::OnAnimationHitEvent() {
    if (!_unit) return;
    HitTriggered();
    // Capturing comes before the self actions, so a shield or effect this cast puts on the caster
    // does not alter the cast's own amounts.
    CaptureActions(*_unit);
    if (_unit) ApplySelfActions(*_unit);
    ResolveAreaHit();
}

// Without over-time actions everything lands now and the skill completes at once. Otherwise the
// instant actions land now and the ticking runs detached, so the hit event does not wait for it.
void AreaSkill::ResolveAreaHit() {
    if (!HasOverTimeActions(_actions)) {
        HitHandler();
        SignalSkillComplete();
        return;
    }
    ApplyInstantTargetActionsOnly();
    RunDetached(RunAllOverTime());
}

void AreaSkill::HitHandler() {
    for (auto& unit : BoardUnits()) {
        if (!unit || !IsValidTarget(*unit)) continue;
        // The actions may have removed the unit, so the handle is tested again before the hit
        // effect is placed on it. Units that no action affected show no hit effect.
        if (ApplyTargetActions(*unit) && unit) ExecuteVFX(targetHitVFXSequence, *unit).Forget();
    }
    PlayAreaHit();
}

void AreaSkill::ApplyInstantTargetActionsOnly() {
    if (!CombatManager::HasInstance() || !CombatManager::Instance().IsPlaying()) return;
    // The copied list shares ownership of the actions, so it stays intact whatever the hits cause.
    const auto actions = _actions;
    for (auto& unit : BoardUnits()) {
        if (!unit || !IsValidTarget(*unit)) continue;
        for (const auto& action : actions) {
            // Self actions were applied at the hit event and over-time ones are ticked by
            // RunAllOverTime; applying either here would count it twice.
            if (IsSelf(*action) || IsOverTime(*action) || !unit) continue;
            action->Apply(_skillType, *unit);
        }
    }
}

// Creates one handler per over-time action, damage before effects, and waits for all of them
// before stopping the area effects.
platform::Task<void> AreaSkill::RunAllOverTime() {
    const auto areaHits = PlayAreaHit();
    std::vector<platform::Task<void>> handlers;
    for (const auto& action : _actions)
        if (const auto* dot = dynamic_cast<const DamageOverTimeSkillAction*>(action.get()))
            handlers.push_back(OverTimeHandler(action, dot->DamageDuration()));
    for (const auto& action : _actions)
        if (const auto* eot = dynamic_cast<const EffectOverTimeSkillAction*>(action.get()))
            handlers.push_back(OverTimeHandler(action, eot->Duration()));
    for (auto& handler : handlers) {
        // A cancelled handler must not keep the remaining ones from being awaited or the area
        // effects from being stopped, so cancellation is swallowed per handler. Other exceptions
        // still leave the method.
        try {
            co_await handler;
        } catch (const platform::OperationCanceled&) {
        }
    }
    for (const auto& instance : areaHits)
        if (instance) instance->StopSequence();
}

// The action is taken by value so that the coroutine shares its ownership across suspensions. The
// linked token ends the ticking when the skill, the anchor cell, the gameplay or the combat is
// cancelled, whichever comes first.
platform::Task<void> AreaSkill::OverTimeHandler(std::shared_ptr<AbstractSkillAction> action, float duration) {
    std::vector<platform::CancellationToken> parents{_lifetime.Token()};
    if (auto* cell = CellAt(_areaTarget)) parents.push_back(cell->LifetimeToken());
    if (Combat::HasInstance()) parents.push_back(Combat::Instance().GameplayToken());
    if (CombatManager::HasInstance()) parents.push_back(CombatManager::Instance().CombatCancellationToken());
    auto linked = platform::CancellationTokenSource::CreateLinked(parents);
    // The tick callback holds a handle instead of a raw pointer, because a tick may come after the
    // skill is gone.
    platform::Handle<AreaSkill> self(this);
    // The hit look of every unit inside the area, by its index; it goes when the unit leaves.
    using HitLooks = std::vector<std::pair<std::int32_t, platform::Handle<VFX::VFXSequence>>>;
    auto looks = std::make_shared<HitLooks>();
    auto runner = std::make_shared<TickRunner>(
        duration,
        [self, action, looks] {
            if (!self || !CombatManager::HasInstance() || !CombatManager::Instance().IsPlaying()) return;
            std::vector<platform::Handle<Unit>> inside;
            for (auto& unit : BoardUnits())
                if (unit && self->IsValidTarget(*unit)) inside.push_back(unit);
            // Looks of units that left go before new hits are made. With looks on units 4 and 7
            // and units 7 and 9 now inside, 4 is stopped and erased, 7 keeps its look and 9 can
            // gain one below.
            std::erase_if(*looks, [&inside](const auto& look) {
                const bool stays = std::any_of(inside.begin(), inside.end(), [&look](const auto& unit) {
                    return unit && unit->ObjectIndex() == look.first;
                });
                if (!stays && look.second) look.second->StopSequence();
                return !stays;
            });
            for (auto& unit : inside) {
                // An earlier Apply in this loop can remove a later unit or the skill itself, so
                // both are tested on each pass.
                if (!unit || !self) continue;
                // Read before Apply, since the unit may no longer exist afterwards.
                const std::int32_t index = unit->ObjectIndex();
                if (!action->Apply(self->_skillType, *unit) || !self->targetHitVFXSequence || !unit) continue;
                const bool shown = std::any_of(looks->begin(), looks->end(),
                                               [index](const auto& look) { return look.first == index; });
                // The action applies on each tick, but a unit keeps one look for its whole stay
                // instead of stacking a new one per tick.
                if (shown) continue;
                auto* instance = self->CreateVFXInstance(self->targetHitVFXSequence);
                if (instance == nullptr) continue;
                looks->emplace_back(index, platform::Handle<VFX::VFXSequence>(instance));
                instance->PlaySequence(VFX::VFXSequenceProperties::Create(*unit, self->_playRate)).Forget();
            }
        },
        linked.Token());
    co_await runner->Start();
    // Units still inside at the end have not gone through the leaving branch, so their looks are
    // stopped here.
    for (const auto& look : *looks)
        if (look.second) look.second->StopSequence();
    looks->clear();
}

void AreaProjectileSkill::OnAnimationHitEvent() {
    if (!_unit) return;
    HitTriggered();
    // The amounts are fixed at the throw; changes to the caster while the projectile flies do not
    // affect the hit.
    CaptureActions(*_unit);
    if (_unit) ApplySelfActions(*_unit);
    RunDetached(HandleProjectile());
}

platform::Task<void> AreaProjectileSkill::HandleProjectile() {
    if (!projectileVFXSequence)
        throw std::runtime_error("TargetProjectileSkill.HandleProjectile: projectileVFXSequence == null for " + kind);
    // The area is hit when the projectile lands on its anchor, as by a plain area skill, unless the round
    // it was thrown in is over by then.
    const auto round = Combat::HasInstance() ? Combat::Instance().GameplayToken() : platform::CancellationToken{};
    // Without an anchor cell or a caster there is no flight to wait for, and the area is resolved
    // immediately.
    if (auto* anchor = CellAt(_areaTarget); anchor != nullptr && _unit)
        co_await ExecuteVFX(projectileVFXSequence, *_unit, *anchor);
    // The round's token was taken before the flight, so it still speaks for the round of the throw
    // even if another has begun by now.
    if (_lifetime.Token().IsCancellationRequested() || round.IsCancellationRequested()) co_return;
    if (!HasOverTimeActions(_actions)) {
        HitHandler();
        co_return;
    }
    ApplyInstantTargetActionsOnly();
    // Awaited directly, since this coroutine already runs detached from the hit event.
    co_await RunAllOverTime();
}

}  // namespace Game
