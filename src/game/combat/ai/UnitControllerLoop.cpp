/*
 * Runs one unit through a fight until it dies, is cancelled, stalls or has no enemies left.
 * RunController is the outer loop; each pass calls RunSkillTask, which chooses a skill and a
 * target, then walks one cell, waits a tick or casts, and ends after one cast. Progress is shared
 * through _lastAliveTime: IsAlive stamps it, and a watchdog on the skills tick clears
 * _isControllerAlive when the stamp grows too old, which both loops test. The unit can vanish
 * during a wait, so it is held by handle and tested again afterwards.
 */
#include "game/combat/ai/UnitController.h"
#include "game/combat/board/ArenaManager.h"
#include "game/combat/board/HexagonalCell.h"
#include "game/combat/passives/AbstractUnitPassive.h"
#include "game/combat/run/Combat.h"
#include "game/combat/run/CombatManager.h"
#include "game/combat/skills/AbstractSkill.h"
#include "game/combat/skills/AbstractSkillAction.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitManager.h"
#include "game/config/Conf.h"
#include "game/config/SpellRecords.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Game {

namespace {

const char* TeamName(UnitTeam team) { return team == UnitTeam::TeamPlayer ? "TeamPlayer" : "TeamEnemy"; }

const char* SkillTypeName(SkillType type) {
    switch (type) {
        case SkillType::Attack: return "Attack";
        case SkillType::Ultimate: return "Ultimate";
        case SkillType::Active: return "Active";
    }
    return "?";
}

// Tells Cast whether the spell aims at an enemy, since only such a target may be entered in the
// threat table.
bool IsEnemyTargeting(VOSpellTargeting targeting) {
    return targeting == VOSpellTargeting::Enemy || targeting == VOSpellTargeting::ClosestEnemy ||
           targeting == VOSpellTargeting::RangedEnemy;
}

void LogFailure(const Unit* unit, const std::exception& error) {
    platform::Log::Error("Unit Controller {}: {}", unit ? unit->GetGameObject().Name() : std::string("?"),
                         error.what());
}

// Without a unit manager the answer is no, which ends the controller instead of leaving it
// waiting.
bool HasEnemies(const Unit& unit) {
    return UnitManager::HasInstance() && UnitManager::Instance().HasAliveEnemies(unit.Team());
}

}  // namespace

std::string UnitController::UnitText() const {
    const Unit& unit = *_unit;
    return fmt::format("{0}/{1}/{2}", TeamName(unit.Team()), unit.ObjectIndex(), unit.GetGameObject().Name());
}

void UnitController::IsAlive() { _lastAliveTime = platform::Time::Now(); }

// The limit itself still counts as alive: with a stamp of 10.0 and a threshold of 3.0, the clock
// at 13.0 passes and at 13.1 the controller is frozen. A later IsAlive renews the stamp but does
// not raise the flag again.
void UnitController::IsAliveChecker(float) {
    if (platform::Time::Now() - _lastAliveTime > _aliveThreshold) _isControllerAlive = false;
}

platform::Task<void> UnitController::Delay(platform::CancellationToken) {
    // The completion and the subscription are shared with the callbacks, which can run after the
    // caller's frame has moved on. The tick callback removes its own subscription, so one call
    // wakes once, on the next tick. The Try forms let whichever of tick and scene end comes second
    // pass without effect.
    auto completion = std::make_shared<platform::TaskCompletionSource<void>>();
    auto subscription = std::make_shared<platform::Subscription>();
    *subscription = Combat::GameSkillsTick.Subscribe([completion, subscription](float) {
        subscription->Reset();
        completion->TrySetResult();
    });
    // Once the combat scene is gone no skills tick will come for this fight: the wait ends as cancelled
    // rather than waking up in the next scene.
    platform::CancellationRegistration sceneGone;
    if (Combat::HasInstance())
        sceneGone = Combat::Instance().LifetimeToken().Register([completion, subscription] {
            subscription->Reset();
            completion->TrySetCanceled();
        });
    co_await completion->GetTask();
}

// Keeps the unit acting and turns failures of single skills into a logged error and one tick of
// waiting, so a bad skill does not end the unit's fight.
platform::Task<void> UnitController::RunController() {
    // The watchdog starts from now, so a controller made long before its fight is not judged stalled.
    IsAlive();
    platform::Subscription watchdog = Combat::GameSkillsTick.Subscribe([this](float dt) { IsAliveChecker(dt); });
    platform::Handle<Unit> unitHandle = _unit;
    std::vector<platform::CancellationToken> parents{unitHandle->CancellationToken()};
    if (Combat::HasInstance()) parents.push_back(Combat::Instance().GameplayToken());
    // The round's own token ends every controller when the round is decided.
    if (CombatManager::HasInstance()) parents.push_back(CombatManager::Instance().CombatCancellationToken());
    auto controller = platform::CancellationTokenSource::CreateLinked(parents);
    // Built while the unit surely exists, because the stop messages below may be written after it
    // is gone.
    const std::string text = UnitText();
    if (unitHandle->Passive1()) unitHandle->Passive1()->OnStart(*unitHandle);
    // The handle is tested again because the first passive's OnStart has run in between and may
    // have affected the unit.
    if (unitHandle && unitHandle->Passive2()) unitHandle->Passive2()->OnStart(*unitHandle);
    while (true) {
        if (controller.Token().IsCancellationRequested() || !unitHandle) {
            platform::Log::Info("Unit Controller {} stopping, cancellation requested (gameplay or unit)", text);
            break;
        }
        if (unitHandle->IsDead()) {
            platform::Log::Info("Unit Controller {} stopping, unit is dead", text);
            break;
        }
        if (!_isControllerAlive) {
            platform::Log::Info("Unit Controller {} stopping, controller is frozen", text);
            break;
        }
        bool failed = false;
        try {
            // Being incapacitated is not a stall. Without the stamp, an effect longer than the
            // alive threshold would freeze the controller for good.
            if (unitHandle->IsIncapacitated()) {
                IsAlive();
                co_await Delay(controller.Token());
                continue;
            }
            if (!HasEnemies(*unitHandle)) {
                platform::Log::Info("Unit Controller {} stopping, no alive enemies", text);
                break;
            }
            // A new task is started for each skill, so the incapacitation token is fetched anew
            // each time and one used up by an earlier stun does not cancel the next skill.
            auto task = RunSkillTask(controller.Token());
            // A task that is over as soon as it is called never waited.
            failed = task.IsCompleted();
            co_await task;
        } catch (const platform::OperationCanceled&) {
        } catch (const std::exception& error) {
            LogFailure(unitHandle ? &*unitHandle : nullptr, error);
            failed = true;
        }
        // A task that failed or never waited would otherwise be retried within the same tick for ever.
        if (failed) {
            // A cancelled wait is swallowed here, and the head of the loop decides whether to go
            // on.
            try {
                co_await Delay(controller.Token());
            } catch (const platform::OperationCanceled&) {
            }
        }
    }
    // The watchdog stops before the death passives run, as its verdict no longer matters.
    watchdog.Reset();
    // The death passives run only for a unit that died and still exists, not when the loop ended
    // for another reason. The handle is tested again between them, since the first may remove the
    // unit.
    if (unitHandle && unitHandle->IsDead()) {
        AreaSkill* burst = unitHandle->AreaActiveTemplate();
        if (auto passive = unitHandle->Passive1()) passive->OnDeathCastActive(*unitHandle, burst);
        if (unitHandle)
            if (auto passive = unitHandle->Passive2()) passive->OnDeathCastActive(*unitHandle, burst);
    }
    controller.Dispose();
}

// Performs at most one cast per call, repeating choice, step and wait until the cast is possible.
// Skill and target are chosen anew on each pass, so a moving or dying target is noticed after each
// cell. The linked token also ends waits on incapacitation, after which RunController takes over.
platform::Task<void> UnitController::RunSkillTask(platform::CancellationToken controllerToken) {
    platform::Handle<Unit> unitHandle = _unit;
    auto skillToken =
        platform::CancellationTokenSource::CreateLinked(controllerToken, unitHandle->IncapacitationToken());
    while (true) {
        if (skillToken.Token().IsCancellationRequested() || !unitHandle || unitHandle->IsDead() ||
            !HasEnemies(*unitHandle) || !_isControllerAlive)
            break;
        const SkillType skillType = SelectSkill();
        const std::shared_ptr<AbstractSkill> skillTemplate = unitHandle->GetSkillTemplate(skillType);
        const std::string kind = unitHandle->Data() ? unitHandle->Data()->Kind() : std::string();
        const std::string templateKind = skillTemplate ? skillTemplate->Kind() : std::string();
        auto spell = skillTemplate ? Conf::GetSpellConf(kind, templateKind) : nullptr;
        // Thrown outside the inner try, so it ends this task; RunController logs it and waits a
        // tick before the next attempt.
        if (!spell)
            throw std::runtime_error(
                fmt::format("Skill Config not found for {0} {1} {2}", kind, SkillTypeName(skillType), templateKind));
        SelectTargetTaskResult result = SelectTarget(*spell, skillTemplate.get());
        try {
            if (!result.Result) {
                // Having nobody to aim at counts as a proper wait, not as a stall.
                IsAlive();
                // An ultimate or active skill without a target is locked and the choice repeated
                // in the same tick, which relies on SelectSkill passing over locked skills. For
                // example, the ultimate fails and is locked, then the active skill likewise, then
                // the attack fails too: both locks are lifted and the unit waits one tick.
                if (skillType == SkillType::Ultimate) {
                    ultimateLocked = true;
                    continue;
                }
                if (skillType == SkillType::Active) {
                    activeLocked = true;
                    continue;
                }
                ultimateLocked = activeLocked = false;
                co_await Delay(skillToken.Token());
                continue;
            }
            ultimateLocked = activeLocked = false;
            unitHandle->GetThreatTable().CurrentTarget = result.Target->ObjectIndex();
            // A path that is not empty means the target is still out of reach, so the unit takes
            // one step and chooses again. The step gets the controller's token, so an
            // incapacitation does not end the watch over its progress.
            if (!result.Path.empty()) {
                IsAlive();
                co_await MoveToTargetTask(result, controllerToken);
                continue;
            }
            // GlobalCooldown is the tick number at which the unit may cast again, not a remaining
            // time. With a value of 120 and the counter at 118 the difference is 2 and the unit
            // waits; at 120 it is 0 and the cast goes ahead.
            if (unitHandle->GlobalCooldown() - static_cast<double>(Combat::CurrentTickCounter()) > 0.0) {
                IsAlive();
                co_await Delay(skillToken.Token());
                continue;
            }
        } catch (const platform::OperationCanceled&) {
            // The head of the loop sees the cancelled token and leaves.
            continue;
        } catch (const std::exception& error) {
            LogFailure(unitHandle ? &*unitHandle : nullptr, error);
            continue;
        }
        // Stands outside the try, so an error from the cast reaches RunController instead of being
        // retried here.
        co_await Cast(skillType, spell, skillTemplate, std::move(result), skillToken.Token());
        break;
    }
    skillToken.Dispose();
}

// Builds the actions, creates a skill instance from the template, starts it and waits for its
// animation only. The visual effects may outlast this call.
platform::Task<void> UnitController::Cast(SkillType skillType, std::shared_ptr<VOCombatPlayerSpell> spell,
                                          std::shared_ptr<const AbstractSkill> skillTemplate,
                                          SelectTargetTaskResult result, platform::CancellationToken skillToken) {
    IsAlive();
    Unit& unit = *_unit;
    AbstractSkill::ActionList actions;
    for (const auto& configured : spell->Actions)
        actions.push_back(AbstractSkillAction::Create(*configured, spell->HitType));
    // Checked before the skill's object is created, so there is nothing to destroy on this path.
    if (actions.empty()) throw std::runtime_error("Skill has no actions");
    Unit& target = *result.Target;
    // A target already chosen by threat needs no new entry, and for targets other than enemies the
    // table is left alone.
    if (!result.ChosenByThreat && IsEnemyTargeting(spell->Targeting)) unit.GetThreatTable().Taunt(target.ObjectIndex());
    auto& object = platform::GameObject::Create(unit.GetGameObject().Name() + " skill");
    AbstractSkill& skill = skillTemplate->Instantiate(object);
    platform::Handle<AbstractSkill> skillHandle(&skill);
    try {
        if (auto* targetSkill = dynamic_cast<AbstractTargetSkill*>(&skill)) {
            targetSkill->Init(skillType, unit, spell, std::move(actions), target);
        } else if (auto* areaSkill = dynamic_cast<AbstractAreaSkill*>(&skill)) {
            // The offsets are extended by {0, 0}, so the root cell of the area is part of the
            // footprint as well.
            std::vector<CellPosition> footprint{CellPosition{0, 0}};
            footprint.insert(footprint.end(), areaSkill->AttackOffsets().begin(), areaSkill->AttackOffsets().end());
            auto cells = Hexagonal::RotateOffsetsTowardTarget(footprint, unit.OccupiedPosition(),
                                                              target.OccupiedPosition(), areaSkill->RootIsCaster());
            // Cells off the board are removed from the back, so an erase shifts only entries
            // already checked. Of four cells, erasing index 2 moves the former index 3 down, while
            // 1 and 0 are still to come. Without an arena no cell remains.
            for (std::size_t i = cells.size(); i-- > 0;)
                if (!ArenaManager::HasInstance() || ArenaManager::Instance().GetCellAt(cells[i]) == nullptr)
                    cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(i));
            areaSkill->Init(skillType, unit, spell, std::move(actions), target.OccupiedPosition(), std::move(cells));
        } else {
            throw std::runtime_error("Skill was not initialized");
        }
        skill.Execute(skillToken);
    } catch (...) {
        // The instance never started its cast; nothing else will destroy it.
        platform::Object::Destroy(object);
        throw;
    }
    // A cancelled or failed animation does not end the method: the cleanup and the passives'
    // completion calls below still take place.
    try {
        co_await skill.WaitForAnimationComplete();
    } catch (const platform::OperationCanceled&) {
    } catch (const std::exception& error) {
        LogFailure(_unit ? &*_unit : nullptr, error);
    }
    // Not awaited, so the unit can choose its next skill while the effects of this one are still
    // playing.
    CleanupSkillWhenVfxComplete(skillHandle);
    platform::Handle<Unit> targetHandle =
        result.Target ? platform::Handle<Unit>(result.Target) : platform::Handle<Unit>();
    Unit* targetNow = targetHandle ? &*targetHandle : nullptr;
    // The unit may have gone during the animation, or through the first passive's callback, hence
    // a test before each.
    if (_unit)
        if (auto passive = _unit->Passive1()) passive->OnSkillCompleted(skillType, *this, targetNow);
    if (_unit)
        if (auto passive = _unit->Passive2()) passive->OnSkillCompleted(skillType, *this, targetNow);
}

void UnitController::CleanupSkillWhenVfxComplete(platform::Handle<AbstractSkill> skill) {
    WatchSkill(std::move(skill)).Forget();
}

platform::Task<void> UnitController::WatchSkill(platform::Handle<AbstractSkill> skill) {
    if (!skill) co_return;
    try {
        co_await skill->WaitForSkillComplete();
    } catch (const platform::OperationCanceled&) {
    } catch (const std::exception& error) {
        LogFailure(_unit ? &*_unit : nullptr, error);
    }
    // Reached after success, cancellation and error alike, so the instance is destroyed in each
    // case. The handle is tested again because the skill may already have gone during the wait.
    if (skill) platform::Object::Destroy(skill->GetGameObject());
}

// Walks only the first cell of the path; RunSkillTask then plans again from the new position.
platform::Task<void> UnitController::MoveToTargetTask(SelectTargetTaskResult result,
                                                      platform::CancellationToken controllerToken) {
    if (result.Path.empty()) co_return;
    platform::Handle<Unit> unitHandle = _unit;
    const CellPosition next = result.Path.front();
    auto& arena = ArenaManager::Instance();
    HexagonalCell* nextCell = arena.GetCellAt(next);
    // Thrown before the board is touched, so the unit keeps its old position.
    if (nextCell == nullptr) throw std::out_of_range("UnitController.MoveToTargetTask: the next cell is off the board");
    // The unit gives up its old position and marks the next cell as occupied before it starts
    // walking, so the cell is already taken during the step.
    arena.RemoveObjectPosition(*unitHandle);
    nextCell->SetOccupied(true);
    auto progress = std::make_shared<MoveProgress>();
    auto step = platform::CancellationTokenSource::CreateLinked({controllerToken});
    // The monitor runs beside the movement and shares the progress object with it. It ends through
    // the step's token, so the success and the error path both have to cancel it.
    MonitorProgress(progress, step.Token()).Forget();
    try {
        // The flag is true when this cell is the last one of the path.
        co_await unitHandle->MoveByTicks(platform::Handle<HexagonalCell>(nextCell), result.Path.size() == 1, progress);
    } catch (...) {
        step.Cancel();
        step.Dispose();
        throw;
    }
    step.Cancel();
    step.Dispose();
    if (unitHandle && !unitHandle->IsDead()) arena.AddObjectPosition(*unitHandle, next, true);
}

// Stamps the unit as alive only if the movement has counted further ticks since the last look,
// five ticks apart. With 10 seen and 15 now, the stamp is renewed; if it still reads 15 at the
// next look, it is not, and a step that stays stuck lets the watchdog freeze the controller.
platform::Task<void> UnitController::MonitorProgress(std::shared_ptr<MoveProgress> progress,
                                                     platform::CancellationToken stepToken) {
    int seen = progress->Ticks;
    while (!stepToken.IsCancellationRequested()) {
        try {
            co_await Combat::WaitTicks(5, stepToken);
        } catch (const platform::OperationCanceled&) {
        }
        if (stepToken.IsCancellationRequested()) break;
        if (progress->Ticks > seen) {
            seen = progress->Ticks;
            IsAlive();
        }
    }
}

}  // namespace Game
