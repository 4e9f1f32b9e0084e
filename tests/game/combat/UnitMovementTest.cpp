#include "CombatFixture.h"

#include "game/combat/board/HexagonalCell.h"

#include <glm/geometric.hpp>

namespace {

using namespace Game;
using combat_test::CombatFixture;

TEST(UnitStep, TicksFollowMovementSpeedWithHalvesToEven) {
    const std::pair<int, int> cases[] = {{100, 6}, {200, 3}, {20, 30}, {40, 15}, {44, 14}, {48, 12}, {80, 8}};
    for (const auto& [speed, ticks] : cases) EXPECT_EQ(Unit::StepTicks(speed), ticks) << speed;
}

class UnitMovementTest : public CombatFixture {
protected:
    platform::Handle<HexagonalCell> Cell(CellPosition cell) {
        return platform::Handle<HexagonalCell>(arena->GetCellAt(cell));
    }
};

TEST_F(UnitMovementTest, AStepClaimsItsCellAtOnceAndArrivesOnTheLastTick) {
    auto& unit = AddUnit({.cell = {3, 3}});
    RunFrames(1, 0.0);
    auto progress = std::make_shared<MoveProgress>();
    auto step = unit.MoveByTicks(Cell({3, 4}), true, progress);
    EXPECT_EQ(unit.Position(), CellPosition(3, 4));
    EXPECT_EQ(unit.OccupiedPosition(), CellPosition(3, 4));
    EXPECT_TRUE(unit.IsMoving());
    RunTicks(5);
    EXPECT_FALSE(step.IsCompleted());
    RunTicks(1);
    EXPECT_TRUE(step.IsSucceeded());
    EXPECT_EQ(progress->Ticks, 6);
    EXPECT_FALSE(unit.IsMoving());
    const glm::vec3 target = arena->GetCellAt({3, 4})->GetTransform().Position();
    EXPECT_LT(glm::distance(unit.GetTransform().Position(), target), 1e-4f);
}

TEST_F(UnitMovementTest, AStepInsideAPathKeepsTheUnitMovingAndADeadUnitStops) {
    auto& unit = AddUnit({.cell = {3, 3}, .health = 10});
    RunFrames(1, 0.0);
    auto first = unit.MoveByTicks(Cell({3, 4}), false, std::make_shared<MoveProgress>());
    RunTicks(6);
    EXPECT_TRUE(first.IsSucceeded());
    EXPECT_TRUE(unit.IsMoving());

    auto& enemy = AddUnit({.team = UnitTeam::TeamEnemy, .cell = {5, 9}});
    auto progress = std::make_shared<MoveProgress>();
    auto second = unit.MoveByTicks(Cell({3, 5}), false, progress);
    RunTicks(2);
    auto kill = UnitDamageData::Create(DamageScaling::Physical, VOSpellHitType::None, true, false, false, false, 50);
    enemy.ApplyDamage(&unit, kill);
    RunTicks(1);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(progress->Ticks, 2);
    EXPECT_FALSE(unit.IsMoving());
}

}  // namespace
