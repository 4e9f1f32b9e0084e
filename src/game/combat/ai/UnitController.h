#pragma once
// The AI of one unit on the board: which of its skills to use and whom to aim it at, with the path to a
// cell from which the target is in reach. Equal candidates keep the order of the unit registry, so the
// choice is decided by the board alone.

#include "game/combat/board/CellPosition.h"
#include "game/combat/skills/SkillType.h"
#include "platform/core/Object.h"

#include <memory>
#include <optional>
#include <vector>

namespace Game {

class Unit;
class AbstractSkill;
class AbstractAreaSkill;
class VOCombatPlayerSpell;

struct SelectTargetTaskResult {
    bool Result = false;
    bool ChosenByThreat = false;
    Unit* Target = nullptr;
    std::vector<CellPosition> Path;

    static SelectTargetTaskResult CreateSuccessful(Unit& target, std::vector<CellPosition> path, bool chosenByThreat) {
        return {true, chosenByThreat, &target, std::move(path)};
    }
    static SelectTargetTaskResult CreateFailed() { return {}; }
};

class UnitController {
public:
    void Init(Unit& unit) { _unit = platform::Handle<Unit>(&unit); }
    Unit& GetUnit() const { return *_unit; }
    const platform::Handle<Unit>& UnitHandle() const { return _unit; }

    bool ultimateLocked = false;
    bool activeLocked = false;

    SkillType SelectSkill();
    SelectTargetTaskResult SelectTarget(const VOCombatPlayerSpell& spell, const AbstractSkill* skillTemplate);
    std::vector<Unit*> GetEnemyTargets() const;
    SelectTargetTaskResult SelectEnemy(int reach, bool rangedFirst);
    SelectTargetTaskResult SelectEnemyWithAreaFit(const AbstractAreaSkill& skillTemplate, int reach, bool rangedFirst);
    static bool TemplateHitsTargetAtPosition(const AbstractAreaSkill& skillTemplate, CellPosition from,
                                             CellPosition target);
    SelectTargetTaskResult SelectImmediateTarget(int reach);
    SelectTargetTaskResult SelectWoundedAlly(int reach);
    SelectTargetTaskResult SelectTestClosestTarget(int reach, bool rangedFirst);
    std::optional<std::vector<Unit*>> SortTargets(std::vector<Unit*> candidates, bool nearestFirst) const;
    // A unit whose attack reaches further than its own cell.
    static bool IsRangedAttacker(const Unit& unit);

private:
    int DistanceTo(const Unit& other) const;
    std::optional<std::vector<CellPosition>> PathTo(CellPosition goal, int reach) const;

    platform::Handle<Unit> _unit;
};

}  // namespace Game
