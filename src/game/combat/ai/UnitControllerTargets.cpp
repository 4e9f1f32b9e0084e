// Choosing the skill to use and whom to aim it at.

#include "game/combat/ai/UnitController.h"
#include "game/combat/board/ArenaManager.h"
#include "game/combat/passives/AbstractUnitPassive.h"
#include "game/combat/skills/AbstractSkill.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitManager.h"
#include "game/config/ArgumentOutOfRangeError.h"
#include "game/config/Conf.h"
#include "game/config/SpellRecords.h"
#include "platform/core/StableSort.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace Game {

namespace {

// Asked about possible targets to leave stealthed ones out, and by SelectTestClosestTarget about
// the acting unit itself, to pick the sort order.
bool IsHidden(const Unit& unit) { return unit.Balance().GetUnitEffects().HasEffectMechanic(EffectMechanic::Stealth); }

// Returns a vector of its own, so callers loop over a snapshot of the list; without a manager it
// is empty and the searches below find nobody.
std::vector<Unit*> RegisteredUnits() {
    return UnitManager::HasInstance() ? UnitManager::Instance().GetUnits() : std::vector<Unit*>{};
}

}  // namespace

int UnitController::DistanceTo(const Unit& other) const {
    return Hexagonal::HexDistance(_unit->OccupiedPosition(), other.OccupiedPosition());
}

// No value means there is no arena or no path; an empty path is still a success, which
// SelectEnemyWithAreaFit reads as a target that needs no walk. Callers must therefore test the
// optional, not the size of the vector.
std::optional<std::vector<CellPosition>> UnitController::PathTo(CellPosition goal, int reach) const {
    if (!ArenaManager::HasInstance()) return std::nullopt;
    return ArenaManager::Instance().FindPath(_unit->Position(), goal, reach);
}

bool UnitController::IsRangedAttacker(const Unit& unit) {
    if (unit.Data() == nullptr || !unit.AttackSkillTemplate()) return false;
    // A spell with Distance 0 counts as melee, and a missing spell record makes the unit not
    // ranged instead of raising an error.
    const auto spell = Conf::GetSpellConf(unit.Data()->Kind(), unit.AttackSkillTemplate()->Kind());
    return spell != nullptr && spell->Distance > 0;
}

// The order of the tests is the priority: active, then ultimate, then attack. The second passive
// is asked only when the first is absent or does not trigger, and neither is asked while the
// active skill is locked or missing. The ultimate needs mana of exactly 100, so at 99 the unit
// falls through to its attack.
SkillType UnitController::SelectSkill() {
    Unit& unit = *_unit;
    if (!activeLocked && unit.ActiveSkillTemplate()) {
        if (unit.Passive1() && unit.Passive1()->ActiveSkillTrigger(unit)) return SkillType::Active;
        if (unit.Passive2() && unit.Passive2()->ActiveSkillTrigger(unit)) return SkillType::Active;
    }
    if (!ultimateLocked && unit.UltimateSkillTemplate() && unit.Balance().Mana() == 100) return SkillType::Ultimate;
    return SkillType::Attack;
}

SelectTargetTaskResult UnitController::SelectTarget(const VOCombatPlayerSpell& spell,
                                                    const AbstractSkill* skillTemplate) {
    const int reach = spell.Distance;
    switch (spell.Targeting) {
        case VOSpellTargeting::Self: return SelectTargetTaskResult::CreateSuccessful(*_unit, {}, false);
        case VOSpellTargeting::WoundedAlly: return SelectWoundedAlly(reach);
        case VOSpellTargeting::Enemy:
        case VOSpellTargeting::RangedEnemy: {
            const bool rangedFirst = spell.Targeting == VOSpellTargeting::RangedEnemy;
            // The cast gives null for a null template as well as for a skill without an area, so
            // both take the plain SelectEnemy route.
            const auto* area = dynamic_cast<const AbstractAreaSkill*>(skillTemplate);
            if (area != nullptr && area->RootIsCaster()) return SelectEnemyWithAreaFit(*area, reach, rangedFirst);
            return SelectEnemy(reach, rangedFirst);
        }
        case VOSpellTargeting::ClosestEnemy: return SelectImmediateTarget(reach);
    }
    // Reached only by a targeting value that has no case above, since each case returns.
    throw ArgumentOutOfRangeError("Targeting", "");
}

std::vector<Unit*> UnitController::GetEnemyTargets() const {
    std::vector<Unit*> enemies;
    for (Unit* unit : RegisteredUnits())
        if (unit->Team() != _unit->Team() && unit->IsTargetable() && !IsHidden(*unit)) enemies.push_back(unit);
    return enemies;
}

// Keeps a unit on its remembered target for as long as that target can be reached, so rangedFirst
// matters only when a new one must be chosen. An index of -1 means nothing is remembered.
SelectTargetTaskResult UnitController::SelectEnemy(int reach, bool rangedFirst) {
    Unit& unit = *_unit;
    if (unit.CurrentTargetIndex() != -1) {
        for (Unit* candidate : RegisteredUnits()) {
            if (candidate->ObjectIndex() != unit.CurrentTargetIndex()) continue;
            // A remembered target must be an enemy: an ally remembered by mistake would be attacked for ever.
            if (candidate->IsTargetable() && !IsHidden(*candidate) && candidate->Team() != unit.Team())
                if (auto path = PathTo(candidate->Position(), reach))
                    return SelectTargetTaskResult::CreateSuccessful(*candidate, std::move(*path), false);
            // The remembered unit was found but cannot be used, so the scan stops and a fresh
            // choice follows.
            break;
        }
    }
    auto result = SelectTestClosestTarget(reach, rangedFirst);
    // Stored only on success; after a failed search the old index stays and is tried again on the
    // next call.
    if (result.Result) unit.ForceCurrentTarget(result.Target->ObjectIndex());
    return result;
}

bool UnitController::TemplateHitsTargetAtPosition(const AbstractAreaSkill& skillTemplate, CellPosition from,
                                                  CellPosition target) {
    // The offsets do not list the root cell, so it is added as {0, 0} before the whole shape is
    // turned toward the target.
    std::vector<CellPosition> footprint{{0, 0}};
    footprint.insert(footprint.end(), skillTemplate.AttackOffsets().begin(), skillTemplate.AttackOffsets().end());
    const auto cells = Hexagonal::RotateOffsetsTowardTarget(footprint, from, target, skillTemplate.RootIsCaster());
    return std::find(cells.begin(), cells.end(), target) != cells.end();
}

// Starts from the ordinary choice and looks for another standing cell only if the target needs no
// walk yet lies outside the turned footprint. SelectEnemy has already settled the remembered
// target by then, so it stays remembered even when no fitting cell is found.
SelectTargetTaskResult UnitController::SelectEnemyWithAreaFit(const AbstractAreaSkill& skillTemplate, int reach,
                                                              bool rangedFirst) {
    auto result = SelectEnemy(reach, rangedFirst);
    if (!result.Result || !result.Path.empty()) return result;
    const CellPosition target = result.Target->OccupiedPosition();
    if (TemplateHitsTargetAtPosition(skillTemplate, _unit->OccupiedPosition(), target)) return result;
    // Tries ever longer reaches from 0, stopping short of reach itself: a reach of 3 tries 0, 1
    // and 2, and a reach of 0 still tries 0. The first one that yields a path decides the result.
    // If the cell at index 1 of that path fits, the unit gets the first two cells and stops there.
    for (int d = 0; d < std::max(reach, 1); ++d) {
        auto path = PathTo(target, d);
        if (!path) continue;
        for (std::size_t i = 0; i < path->size(); ++i)
            if (TemplateHitsTargetAtPosition(skillTemplate, (*path)[i], target))
                return SelectTargetTaskResult::CreateSuccessful(
                    *result.Target,
                    std::vector<CellPosition>(path->begin(), path->begin() + static_cast<std::ptrdiff_t>(i) + 1),
                    false);
        return SelectTargetTaskResult::CreateFailed();
    }
    return SelectTargetTaskResult::CreateFailed();
}

// Neither reads nor changes the remembered target: the nearest visible enemy within reach is
// picked afresh each time, and equal distances keep the registry's order.
SelectTargetTaskResult UnitController::SelectImmediateTarget(int reach) {
    std::vector<Unit*> candidates;
    for (Unit* unit : GetEnemyTargets())
        if (DistanceTo(*unit) <= reach) candidates.push_back(unit);
    platform::StableSort(candidates, [this](const Unit* a, const Unit* b) { return DistanceTo(*a) < DistanceTo(*b); });
    if (candidates.empty()) return SelectTargetTaskResult::CreateFailed();
    auto path = PathTo(candidates.front()->Position(), reach);
    // The candidate already lies within reach by hex distance, so a missing path is treated as an
    // error and not as a failed selection.
    if (!path) throw std::runtime_error("Cant find target path for Immediate Target");
    return SelectTargetTaskResult::CreateSuccessful(*candidates.front(), std::move(*path), false);
}

// The acting unit passes the team test too, so it can pick itself when wounded. Stealth is not
// checked for allies, and this is the one selection here that passes true as the last argument.
SelectTargetTaskResult UnitController::SelectWoundedAlly(int reach) {
    std::vector<Unit*> candidates;
    for (Unit* unit : RegisteredUnits())
        if (unit->Team() == _unit->Team() && unit->IsTargetable() &&
            unit->Balance().Health() < unit->Balance().MaxHealth())
            candidates.push_back(unit);
    // Health is compared by the amount lost, not by share: an ally at 140 of 200 (60 lost) comes
    // before one at 10 of 50 (40 lost). Distance only breaks ties.
    const auto missing = [](const Unit* unit) { return unit->Balance().MaxHealth() - unit->Balance().Health(); };
    platform::StableSort(candidates, [&](const Unit* a, const Unit* b) {
        if (missing(a) != missing(b)) return missing(a) > missing(b);
        return DistanceTo(*a) < DistanceTo(*b);
    });
    for (Unit* candidate : candidates)
        if (auto path = PathTo(candidate->Position(), reach))
            return SelectTargetTaskResult::CreateSuccessful(*candidate, std::move(*path), true);
    return SelectTargetTaskResult::CreateFailed();
}

SelectTargetTaskResult UnitController::SelectTestClosestTarget(int reach, bool rangedFirst) {
    const auto enemies = GetEnemyTargets();
    const bool stealthed = IsHidden(*_unit);
    std::optional<std::vector<Unit*>> order;
    if (rangedFirst) {
        std::vector<Unit*> ranged;
        for (Unit* enemy : enemies)
            if (IsRangedAttacker(*enemy)) ranged.push_back(enemy);
        // When there is at least one ranged enemy, the ranged ones alone form the order, sorted by
        // rows as for a stealthed unit.
        if (!ranged.empty()) order = SortTargets(ranged, false);
    }
    if (!order) order = SortTargets(enemies, !stealthed);
    if (!order) return SelectTargetTaskResult::CreateFailed();
    for (Unit* candidate : *order)
        if (auto path = PathTo(candidate->Position(), reach))
            return SelectTargetTaskResult::CreateSuccessful(*candidate, std::move(*path), false);
    return SelectTargetTaskResult::CreateFailed();
}

// Low priority targets are left out entirely while any normal one is present. Without
// nearestFirst, the greatest row gap comes first and the smallest column gap breaks ties: seen
// from (2, 0), enemies at (0, 5), (3, 5) and (2, 3) are ordered (3, 5), (0, 5), (2, 3).
std::optional<std::vector<Unit*>> UnitController::SortTargets(std::vector<Unit*> candidates, bool nearestFirst) const {
    if (candidates.empty()) return std::nullopt;
    std::vector<Unit*> normal;
    std::vector<Unit*> low;
    for (Unit* unit : candidates)
        (unit->Balance().GetUnitEffects().HasEffectMechanic(EffectMechanic::LowPriorityTarget) ? low : normal)
            .push_back(unit);
    std::vector<Unit*> order = normal.empty() ? low : normal;
    if (nearestFirst) {
        platform::StableSort(order, [this](const Unit* a, const Unit* b) { return DistanceTo(*a) < DistanceTo(*b); });
        return order;
    }
    const CellPosition own = _unit->OccupiedPosition();
    const auto rows = [&](const Unit* u) { return std::abs(u->OccupiedPosition().y - own.y); };
    const auto columns = [&](const Unit* u) { return std::abs(u->OccupiedPosition().x - own.x); };
    platform::StableSort(order, [&](const Unit* a, const Unit* b) {
        if (rows(a) != rows(b)) return rows(a) > rows(b);
        return columns(a) < columns(b);
    });
    return order;
}

}  // namespace Game
