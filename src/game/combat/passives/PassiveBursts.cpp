// The death and kill bursts: the unit's active area skill cast outside its AI, on a cell of the board.

#include "game/combat/board/ArenaManager.h"
#include "game/combat/board/Hexagonal.h"
#include "game/combat/passives/UnitPassives.h"
#include "game/combat/run/Combat.h"
#include "game/combat/skills/AbstractSkill.h"
#include "game/combat/skills/AbstractSkillAction.h"
#include "game/combat/units/Unit.h"
#include "game/config/Conf.h"
#include "game/config/SpellRecords.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

#include <stdexcept>

namespace Game {

namespace {

// Runs detached, so errors must end here: cancellation is a normal end and stays silent, anything
// else is logged. The handle is tested again after the wait because the skill may be gone by then.
platform::Task<void> DestroyWhenComplete(platform::Handle<AbstractSkill> skill) {
    try {
        co_await skill->WaitForSkillComplete();
    } catch (const platform::OperationCanceled&) {
    } catch (const std::exception& error) {
        platform::Log::Error("Burst {}: {}", skill ? skill->Kind() : std::string(), error.what());
    }
    if (skill) platform::Object::Destroy(skill->GetGameObject());
}

// The configuration checks come first, so a missing spell or an empty action list throws before a
// game object exists.
void CastBurst(Unit& unit, const AreaSkill& skillTemplate, CellPosition target, const std::string& errorPrefix) {
    const std::string unitKind = unit.Data() ? unit.Data()->Kind() : std::string();
    auto conf = Conf::GetSpellConf(unitKind, skillTemplate.Kind());
    if (!conf) throw std::runtime_error(errorPrefix + unitKind + " " + skillTemplate.Kind());
    AbstractSkill::ActionList actions;
    for (const auto& configured : conf->Actions)
        actions.push_back(AbstractSkillAction::Create(*configured, conf->HitType));
    if (actions.empty()) throw std::runtime_error("Skill has no actions");
    // The origin goes in front of the attack offsets so that it is rotated and placed along with
    // them.
    std::vector<CellPosition> footprint{CellPosition{0, 0}};
    footprint.insert(footprint.end(), skillTemplate.AttackOffsets().begin(), skillTemplate.AttackOffsets().end());
    auto cells =
        Hexagonal::RotateOffsetsTowardTarget(footprint, unit.OccupiedPosition(), target, skillTemplate.RootIsCaster());
    // Walks backwards so that an erase does not shift the indices still to visit: with cells 1 and
    // 3 of four off the board, 3 goes first and 1 keeps its place. Without an arena every cell is
    // dropped.
    for (std::size_t i = cells.size(); i-- > 0;)
        if (!ArenaManager::HasInstance() || ArenaManager::Instance().GetCellAt(cells[i]) == nullptr)
            cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(i));
    auto& object = platform::GameObject::Create(unit.GetGameObject().Name() + " burst");
    // The cast is unchecked, so the template must instantiate an area skill.
    auto& skill = static_cast<AbstractAreaSkill&>(skillTemplate.Instantiate(object));
    platform::Handle<AbstractSkill> handle(&skill);
    try {
        skill.Init(SkillType::Active, unit, conf, std::move(actions), target, std::move(cells));
        skill.Execute(Combat::HasInstance() ? Combat::Instance().GameplayToken() : platform::CancellationToken{});
    } catch (...) {
        // The task that normally destroys the object has not started yet, so a failed start must
        // do it here before the error goes on to Guarded.
        platform::Object::Destroy(object);
        throw;
    }
    // The caller does not wait for the burst; from here the task owns the cleanup.
    DestroyWhenComplete(handle).Forget();
}

// A burst that cannot be cast is a content fault: it is logged and skipped, and the fight goes on.
template <typename Cast>
void Guarded(const char* context, Cast cast) {
    // Covers only the part that runs before CastBurst returns; later failures are logged by
    // DestroyWhenComplete.
    try {
        cast();
    } catch (const std::exception& error) {
        platform::Log::Error("{}: {}", context, error.what());
    }
}

}  // namespace

void OnDeathFullManaActive::OnDeathCastActive(Unit& unit, AreaSkill* skillTemplate) {
    // ChangeMana caps mana at 100, so only a full bar passes. The burst is aimed at the dying
    // unit's own cell and does not spend the mana.
    if (unit.Balance().Mana() < 100 || skillTemplate == nullptr) return;
    Guarded("OnDeathActive.OnDeath", [&] {
        CastBurst(unit, *skillTemplate, unit.OccupiedPosition(), "OnDeathActive.OnDeath: Skill Config not found for ");
    });
}

// Needs no mana, and aims at the cell of the killed unit while the footprint is rotated from the
// killer's position.
void OnKillActive::OnKillCastActive(Unit& unit, Unit& killed, AreaSkill* skillTemplate) {
    if (skillTemplate == nullptr) return;
    Guarded("OnKillActive.OnKillCastActive", [&] {
        CastBurst(unit, *skillTemplate, killed.OccupiedPosition(),
                  "OnKillActive.OnKillCastActive: Skill Config not found for ");
    });
}

}  // namespace Game
