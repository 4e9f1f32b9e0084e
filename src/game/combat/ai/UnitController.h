#pragma once
// The AI of one unit on the board: it decides tick by tick which of its skills to use and whom to aim it
// at, steps toward a cell from which the target is in reach, waits out the global cooldown and casts.
// Equal candidates keep the order of the unit registry, so the choice is decided by the board alone.

#include "game/combat/board/CellPosition.h"
#include "game/combat/skills/SkillType.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Task.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Game {

class Unit;
struct MoveProgress;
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

class UnitController : public platform::Object {
public:
    // A unit stalls when it shows no progress for this many seconds of the scaled clock.
    static constexpr double AliveThreshold = 3.0;

    platform::Task<void> RunController();
    platform::Task<void> RunSkillTask(platform::CancellationToken controllerToken);
    platform::Task<void> MoveToTargetTask(SelectTargetTaskResult result, platform::CancellationToken controllerToken);
    // Completes on the next skills tick; the token is not observed.
    static platform::Task<void> Delay(platform::CancellationToken token = {});
    void CleanupSkillWhenVfxComplete(platform::Handle<AbstractSkill> skill);
    void IsAlive();
    void IsAliveChecker(float tickLength);
    bool IsControllerAlive() const { return _isControllerAlive; }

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
    platform::Task<void> Cast(SkillType skillType, std::shared_ptr<VOCombatPlayerSpell> spell,
                              std::shared_ptr<const AbstractSkill> skillTemplate, SelectTargetTaskResult result,
                              platform::CancellationToken skillToken);
    platform::Task<void> WatchSkill(platform::Handle<AbstractSkill> skill);
    platform::Task<void> MonitorProgress(std::shared_ptr<MoveProgress> progress, platform::CancellationToken stepToken);
    std::string UnitText() const;

    double _lastAliveTime = 0.0;
    double _aliveThreshold = AliveThreshold;
    bool _isControllerAlive = true;
    int DistanceTo(const Unit& other) const;
    std::optional<std::vector<CellPosition>> PathTo(CellPosition goal, int reach) const;

    platform::Handle<Unit> _unit;
};

}  // namespace Game
