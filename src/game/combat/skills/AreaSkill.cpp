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

#include <algorithm>

namespace Game {

namespace {

bool IsOverTime(const AbstractSkillAction& action) {
    return dynamic_cast<const DamageOverTimeSkillAction*>(&action) != nullptr ||
           dynamic_cast<const EffectOverTimeSkillAction*>(&action) != nullptr;
}

bool IsSelf(const AbstractSkillAction& action) {
    const auto* target = dynamic_cast<const TargetSkillAction*>(&action);
    return target != nullptr && target->TargetSelf();
}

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
    _areaTarget = _targets.empty() ? mainTarget : _targets.front();
}

AbstractSkill& AreaSkill::Instantiate(platform::GameObject& object) const {
    auto& instance = object.AddComponent<AreaSkill>();
    CopyTemplateTo(instance);
    instance.rootIsCaster = rootIsCaster;
    instance.hexGrid = hexGrid;
    return instance;
}

AbstractSkill& AreaProjectileSkill::Instantiate(platform::GameObject& object) const {
    auto& instance = object.AddComponent<AreaProjectileSkill>();
    CopyTemplateTo(instance);
    instance.rootIsCaster = rootIsCaster;
    instance.hexGrid = hexGrid;
    return instance;
}

bool AreaSkill::IsValidTarget(const Unit& unit) const {
    return unit.IsTargetable() &&
           std::find(_targets.begin(), _targets.end(), unit.OccupiedPosition()) != _targets.end();
}

platform::Task<void> AreaSkill::ExecuteSkill(platform::CancellationToken token) {
    platform::Handle<platform::Transform> turning;
    if (ArenaManager::HasInstance())
        if (auto* cell = ArenaManager::Instance().GetCellAt(_mainTarget))
            turning = platform::Handle<platform::Transform>(&cell->GetTransform());
    co_await ExecuteAnimation(_unit, std::move(turning), std::move(token));
    if (!_hitTriggered) SignalSkillComplete();
}

void AreaSkill::OnAnimationHitEvent() {
    if (!_unit) return;
    HitTriggered();
    CaptureActions(*_unit);
    if (_unit) ApplySelfActions(*_unit);
    ResolveAreaHit();
}

void AreaSkill::ResolveAreaHit() {
    const bool overTime =
        std::any_of(_actions.begin(), _actions.end(), [](const auto& action) { return IsOverTime(*action); });
    if (!overTime) {
        HitHandler();
        SignalSkillComplete();
        return;
    }
    ApplyInstantTargetActionsOnly();
    RunDetached(RunAllOverTime());
}

void AreaSkill::HitHandler() {
    for (auto& unit : BoardUnits())
        if (unit && IsValidTarget(*unit)) ApplyTargetActions(*unit);
}

void AreaSkill::ApplyInstantTargetActionsOnly() {
    if (!CombatManager::HasInstance() || !CombatManager::Instance().IsPlaying()) return;
    const auto actions = _actions;
    for (auto& unit : BoardUnits()) {
        if (!unit || !IsValidTarget(*unit)) continue;
        for (const auto& action : actions) {
            if (IsSelf(*action) || IsOverTime(*action) || !unit) continue;
            action->Apply(_skillType, *unit);
        }
    }
}

platform::Task<void> AreaSkill::RunAllOverTime() {
    std::vector<platform::Task<void>> handlers;
    for (const auto& action : _actions)
        if (const auto* dot = dynamic_cast<const DamageOverTimeSkillAction*>(action.get()))
            handlers.push_back(OverTimeHandler(action, dot->DamageDuration()));
    for (const auto& action : _actions)
        if (const auto* eot = dynamic_cast<const EffectOverTimeSkillAction*>(action.get()))
            handlers.push_back(OverTimeHandler(action, eot->Duration()));
    for (auto& handler : handlers) {
        try {
            co_await handler;
        } catch (const platform::OperationCanceled&) {
        }
    }
}

platform::Task<void> AreaSkill::OverTimeHandler(std::shared_ptr<AbstractSkillAction> action, float duration) {
    std::vector<platform::CancellationToken> parents{_lifetime.Token()};
    if (ArenaManager::HasInstance())
        if (auto* cell = ArenaManager::Instance().GetCellAt(_areaTarget)) parents.push_back(cell->LifetimeToken());
    if (Combat::HasInstance()) parents.push_back(Combat::Instance().GameplayToken());
    if (CombatManager::HasInstance()) parents.push_back(CombatManager::Instance().CombatCancellationToken());
    auto linked = platform::CancellationTokenSource::CreateLinked(parents);
    platform::Handle<AreaSkill> self(this);
    auto runner = std::make_shared<TickRunner>(
        duration,
        [self, action] {
            if (!self || !CombatManager::HasInstance() || !CombatManager::Instance().IsPlaying()) return;
            for (auto& unit : BoardUnits())
                if (unit && self && self->IsValidTarget(*unit)) action->Apply(self->_skillType, *unit);
        },
        linked.Token());
    co_await runner->Start();
}

void AreaProjectileSkill::OnAnimationHitEvent() {
    if (!_unit) return;
    HitTriggered();
    CaptureActions(*_unit);
    if (_unit) ApplySelfActions(*_unit);
    RunDetached(HandleProjectile());
}

platform::Task<void> AreaProjectileSkill::HandleProjectile() {
    // The projectile lands on the next tick, then the area is hit as by a plain area skill.
    co_await Combat::WaitTicks(1, _lifetime.Token());
    const bool overTime =
        std::any_of(_actions.begin(), _actions.end(), [](const auto& action) { return IsOverTime(*action); });
    if (!overTime) {
        for (auto& unit : BoardUnits())
            if (unit && IsValidTarget(*unit)) ApplyTargetActions(*unit);
        co_return;
    }
    ApplyInstantTargetActionsOnly();
    co_await RunAllOverTime();
}

}  // namespace Game
