#include "CombatFixture.h"

#include "game/combat/ai/UnitController.h"
#include "game/combat/board/HexagonalCell.h"
#include "game/combat/passives/AbstractUnitPassive.h"
#include "game/combat/skills/AbstractSkill.h"
#include "game/combat/skills/SkillActions.h"
#include "game/config/SpellRecords.h"
#include "platform/core/Log.h"

#include <functional>
#include <utility>

namespace {

using namespace Game;
using combat_test::CombatFixture;

class UnitControllerLoopTest : public CombatFixture {
protected:
    Unit& Fighter(UnitTeam team, CellPosition cell, const std::string& kind, int distance, int health = 300,
                  VOSpellTargeting targeting = VOSpellTargeting::Enemy,
                  UnitSkillAnimation animation = UnitSkillAnimation::Attack1) {
        auto attack = std::make_shared<TargetSkill>();
        attack->kind = kind;
        attack->skillAnimation = animation;
        if (distance >= 0) {
            auto spell = std::make_shared<VOCombatPlayerSpell>();
            spell->Kind = kind;
            spell->Level = 1;
            spell->Targeting = targeting;
            spell->Distance = distance;
            spell->Mana = 1;
            auto action = std::make_shared<VOCombatSpellAction>();
            action->Action = SpellAction::TargetPhysicalDamage;
            action->ActionValue = std::make_shared<DamageSkillData>(100);
            spell->Actions.push_back(action);
            Conf::CombatEnemySpells.push_back(spell);
        }
        UnitSource source;
        source.ObjectIndex = nextIndex++;
        source.Position = cell;
        source.AttackSkillTemplate = attack;
        source.Passive1 = std::exchange(nextPassive, nullptr);
        source.Data =
            std::make_shared<UnitData>(team == UnitTeam::TeamPlayer ? "hr_test" : "en_test", team, health, 100, 100, 0,
                                       100, 1, 0.0f, 0.0f, std::vector<EffectPtr>{}, std::vector<EffectPtr>{},
                                       std::vector<VOSpellHitType>{}, std::vector<VOSpellHitType>{});
        auto& unit = units->AddUnit(source, false, false);
        arena->AddObjectPosition(unit, cell, false);
        return unit;
    }
    std::shared_ptr<UnitController> Run(Unit& unit, std::vector<platform::Task<void>>& runs) {
        auto controller = std::make_shared<UnitController>();
        controller->Init(unit);
        runs.push_back(controller->RunController());
        return controller;
    }
    // Both units fight for up to 400 ticks; true when both controllers have ended by then.
    bool FightToTheEnd(Unit& first, Unit& second) {
        fightControllers = {Run(first, fightRuns), Run(second, fightRuns)};
        for (int i = 0; i < 400 && !(fightRuns[0].IsCompleted() && fightRuns[1].IsCompleted()); ++i) RunTicks(1);
        return fightRuns[0].IsCompleted() && fightRuns[1].IsCompleted();
    }
    // Should a controller decide again and again within one tick, gameplay is stopped once the count passes
    // the limit, which ends the controller, so that the test fails on the count instead of hanging.
    void StopGameplayPast(int& count, int limit) {
        if (++count == limit) combat->StopGameplayLoop();
    }

    // The first passive of the next unit made by Fighter.
    std::shared_ptr<AbstractUnitPassive> nextPassive;
    std::vector<platform::Task<void>> fightRuns;
    std::vector<std::shared_ptr<UnitController>> fightControllers;
};

// Counts the unit's finished casts.
class CastCounter final : public AbstractUnitPassive {
public:
    explicit CastCounter(std::function<void()> onCast)
        : AbstractUnitPassive("test_counter"), _onCast(std::move(onCast)) {}
    void OnSkillCompleted(SkillType, UnitController&, Unit*) override { _onCast(); }

private:
    std::function<void()> _onCast;
};

TEST_F(UnitControllerLoopTest, TwoUnitsApproachAndFightUntilOneIsDead) {
    auto& player = Fighter(UnitTeam::TeamPlayer, {3, 2}, "p_attack", 1, 1000);
    auto& enemy = Fighter(UnitTeam::TeamEnemy, {3, 8}, "e_attack", 1);
    EXPECT_TRUE(FightToTheEnd(player, enemy));
    EXPECT_FALSE(player.IsDead());
    EXPECT_TRUE(enemy.IsDead());
    EXPECT_LT(player.Balance().Health(), 1000);
    // They walked toward each other from six cells apart.
    EXPECT_LE(Hexagonal::HexDistance(player.Position(), enemy.Position()), 2);
}

// An attack that strikes only the closest enemy within reach finds no target while nobody is that near:
// the unit stays on its cell and decides again every skills tick, and is never judged stalled.
TEST_F(UnitControllerLoopTest, AttackersOfTheClosestEnemyWaitWhileNobodyIsWithinReach) {
    auto& player = Fighter(UnitTeam::TeamPlayer, {3, 2}, "p_closest", 1, 1000, VOSpellTargeting::ClosestEnemy);
    auto& enemy = Fighter(UnitTeam::TeamEnemy, {3, 8}, "e_closest", 1, 300, VOSpellTargeting::ClosestEnemy);
    std::vector<platform::Task<void>> runs;
    auto a = Run(player, runs);
    auto b = Run(enemy, runs);
    RunTicks(60);
    EXPECT_EQ(player.Position(), (CellPosition{3, 2}));
    EXPECT_EQ(enemy.Position(), (CellPosition{3, 8}));
    EXPECT_FALSE(runs[0].IsCompleted());
    EXPECT_FALSE(runs[1].IsCompleted());
    EXPECT_TRUE(a->IsControllerAlive());
    EXPECT_TRUE(b->IsControllerAlive());
    EXPECT_EQ(enemy.Balance().Health(), 300);
}

// The units of one round are cleared off the board before the next level is built. Had their cells stayed
// taken, the survivors standing across the board would wall the next level's sides apart, and its round
// would never end.
TEST_F(UnitControllerLoopTest, ClearedUnitsLeaveNoWallForTheNextLevel) {
    for (int column = 0; column < 7; ++column) Fighter(UnitTeam::TeamEnemy, {column, 4}, "e_survivor", 1);
    Fighter(UnitTeam::TeamPlayer, {2, 0}, "p_bench", 1);
    // A fight takes the bench off the board, and frees its cells with it.
    units->SetPlacementMode(false);
    EXPECT_FALSE(arena->GetCellAt({2, 0})->Occupied());
    units->Clear();
    for (HexagonalCell* cell : arena->ArenaCells())
        EXPECT_FALSE(cell->Occupied()) << cell->Position().x << "," << cell->Position().y;

    auto& player = Fighter(UnitTeam::TeamPlayer, {3, 2}, "p_attack", 1, 1000);
    auto& enemy = Fighter(UnitTeam::TeamEnemy, {3, 8}, "e_attack", 1);
    EXPECT_TRUE(FightToTheEnd(player, enemy));
    EXPECT_TRUE(enemy.IsDead());
}

// A cast without an animation is over as soon as it starts; the unit still decides once a skills tick.
TEST_F(UnitControllerLoopTest, AnAttackWithoutAnimationStrikesOncePerSkillsTick) {
    int casts = 0;
    nextPassive = std::make_shared<CastCounter>([&] { StopGameplayPast(casts, 50); });
    auto& player =
        Fighter(UnitTeam::TeamPlayer, {3, 3}, "p_instant", 1, 1000, VOSpellTargeting::Enemy, UnitSkillAnimation::None);
    auto& enemy = Fighter(UnitTeam::TeamEnemy, {3, 4}, "e_target", 1, 1000000);
    std::vector<platform::Task<void>> runs;
    auto controller = Run(player, runs);
    EXPECT_EQ(casts, 1);
    EXPECT_EQ(player.Balance().Mana(), 1);
    RunTicks(10);
    EXPECT_EQ(casts, 11);
    EXPECT_EQ(player.Balance().Mana(), 11);
    EXPECT_FALSE(runs[0].IsCompleted());
    EXPECT_FALSE(enemy.IsDead());
    // With the board cleared the controller stops at its next decision.
    units->Clear();
    RunTicks(2);
    EXPECT_TRUE(runs[0].IsCompleted());
}

TEST_F(UnitControllerLoopTest, AMissingSpellIsLoggedOncePerSkillsTick) {
    auto& player = Fighter(UnitTeam::TeamPlayer, {3, 2}, "nothing", -1);
    Fighter(UnitTeam::TeamEnemy, {3, 8}, "e_idle", 0);
    std::vector<platform::Task<void>> runs;
    testing_support::ExpectLoggedError("Skill Config not found for hr_test Attack nothing");
    int failures = 0;
    const auto subscription = platform::Log::Subscribe([&](const platform::LogLine& line) {
        if (line.text.find("Skill Config not found") != std::string_view::npos) StopGameplayPast(failures, 50);
    });
    auto controller = Run(player, runs);
    EXPECT_EQ(failures, 1);
    RunTicks(5);
    platform::Log::Unsubscribe(subscription);
    EXPECT_EQ(failures, 6);
    EXPECT_FALSE(runs[0].IsCompleted());
    EXPECT_TRUE(controller->IsControllerAlive());
}

}  // namespace
