/*
 * Walks units from cell to cell and checks how long a step takes, when the new cell is claimed,
 * and how the walk animation speeds up and slows down. MoveByTicks returns a task that finishes as
 * ticks are run, and counts the ticks spent in a MoveProgress shared with the caller. Its flag
 * tells whether the step is the last of a path: only then does the unit settle and stop moving.
 * The tests join steps by starting the next one after the previous has finished.
 */
#include "CombatFixture.h"

#include "game/combat/board/HexagonalCell.h"
#include "game/combat/units/UnitAnimator.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"

#include <glm/geometric.hpp>

namespace {

using namespace Game;
using combat_test::CombatFixture;

TEST(UnitStep, TicksFollowMovementSpeedWithHalvesToEven) {
    // The count is 600 / speed, with halves going to the even number: 48 gives 12.5 and so 12, 80
    // gives 7.5 and so 8, while 44 gives 13.6 and so 14.
    const std::pair<int, int> cases[] = {{100, 6}, {200, 3}, {20, 30}, {40, 15}, {44, 14}, {48, 12}, {80, 8}};
    for (const auto& [speed, ticks] : cases) EXPECT_EQ(Unit::StepTicks(speed), ticks) << speed;
}

class UnitMovementTest : public CombatFixture {
protected:
    platform::Handle<HexagonalCell> Cell(CellPosition cell) {
        return platform::Handle<HexagonalCell>(arena->GetCellAt(cell));
    }
    // Gives the unit a working animator that knows the walk speed.
    static UnitAnimator& WithAnimator(Unit& unit) {
        auto controller = std::make_shared<platform::AnimatorController>();
        controller->AddParameter("MotionSpeed", platform::AnimatorParameterType::Float);
        auto& engine = unit.GetGameObject().AddComponent<platform::Animator>();
        engine.SetController(controller);
        auto& animator = unit.GetGameObject().AddComponent<UnitAnimator>();
        // The unit's animator reaches the engine through this handle, which is set by hand here.
        animator.animator = platform::Handle<platform::Animator>(engine);
        return animator;
    }
};

TEST_F(UnitMovementTest, AStepClaimsItsCellAtOnceAndArrivesOnTheLastTick) {
    auto& unit = AddUnit({.cell = {3, 3}});
    // A frame of no length passes first, so the step below starts with no time spent.
    RunFrames(1, 0.0);
    auto progress = std::make_shared<MoveProgress>();
    auto step = unit.MoveByTicks(Cell({3, 4}), true, progress);
    // The unit's position changes with the call, before any tick has run; only its transform
    // travels during the step.
    EXPECT_EQ(unit.Position(), CellPosition(3, 4));
    EXPECT_EQ(unit.OccupiedPosition(), CellPosition(3, 4));
    EXPECT_TRUE(unit.IsMoving());
    // The step takes six ticks, so it must still be open after five.
    RunTicks(5);
    EXPECT_FALSE(step.IsCompleted());
    RunTicks(1);
    EXPECT_TRUE(step.IsSucceeded());
    EXPECT_EQ(progress->Ticks, 6);
    EXPECT_FALSE(unit.IsMoving());
    const glm::vec3 target = arena->GetCellAt({3, 4})->GetTransform().Position();
    EXPECT_LT(glm::distance(unit.GetTransform().Position(), target), 1e-4f);
}

TEST_F(UnitMovementTest, TheWalkEasesInAlongAPathAndSettlesOnItsLastStep) {
    auto& unit = AddUnit({.cell = {3, 3}});
    auto& animator = WithAnimator(unit);
    RunFrames(1, 0.0);
    auto first = unit.MoveByTicks(Cell({3, 4}), false, std::make_shared<MoveProgress>());
    // Three units of walk speed a second: 0.3 a frame of 0.1 s, up to the pace of speed 100.
    const float rising[] = {0.3f, 0.6f, 0.9f, 1.0f};
    for (const float expected : rising) {
        RunTicks(1);
        EXPECT_NEAR(animator.MotionSpeed(), expected, 1e-4f);
    }
    // With the four ticks above this makes six, the whole step. It was not the last of its path,
    // so the walk keeps its full speed.
    RunTicks(2);
    ASSERT_TRUE(first.IsSucceeded());
    EXPECT_FLOAT_EQ(animator.MotionSpeed(), 1.0f);

    auto last = unit.MoveByTicks(Cell({3, 5}), true, std::make_shared<MoveProgress>());
    const glm::vec3 end = arena->GetCellAt({3, 5})->GetTransform().Position();
    std::vector<std::pair<float, float>> samples;  // distance left, walk speed
    // The limit of ten samples ends the loop even if the step never completes; the check after it
    // then fails.
    while (!last.IsCompleted() && samples.size() < 10) {
        RunTicks(1);
        samples.emplace_back(glm::distance(unit.GetTransform().Position(), end), animator.MotionSpeed());
    }
    ASSERT_TRUE(last.IsSucceeded());
    // The checks below read the sample before the last one, so there must be enough of them.
    ASSERT_GE(samples.size(), 3u);
    // Slowing down may begin only within 1.1 units of the target cell.
    for (const auto& [left, speed] : samples)
        if (left >= 1.1f) EXPECT_FLOAT_EQ(speed, 1.0f) << left;
    // Within the last stretch the walk slows frame by frame; it stands still once the step is over.
    EXPECT_LT(samples[samples.size() - 2].second, 1.0f);
    for (std::size_t i = 1; i < samples.size(); ++i) EXPECT_LE(samples[i].second, samples[i - 1].second);
    EXPECT_FLOAT_EQ(animator.MotionSpeed(), 0.0f);
}

TEST_F(UnitMovementTest, AStepInsideAPathKeepsTheUnitMovingAndADeadUnitStops) {
    auto& unit = AddUnit({.cell = {3, 3}, .health = 10});
    auto& animator = WithAnimator(unit);
    RunFrames(1, 0.0);
    auto first = unit.MoveByTicks(Cell({3, 4}), false, std::make_shared<MoveProgress>());
    RunTicks(6);
    EXPECT_TRUE(first.IsSucceeded());
    EXPECT_TRUE(unit.IsMoving());
    EXPECT_FLOAT_EQ(animator.MotionSpeed(), 1.0f);

    auto& enemy = AddUnit({.team = UnitTeam::TeamEnemy, .cell = {5, 9}});
    auto progress = std::make_shared<MoveProgress>();
    auto second = unit.MoveByTicks(Cell({3, 5}), false, progress);
    RunTicks(2);
    // 50 damage against 10 health kills the unit in the middle of its step.
    auto kill = UnitDamageData::Create(DamageScaling::Physical, VOSpellHitType::None, true, false, false, false, 50);
    enemy.ApplyDamage(&unit, kill);
    RunTicks(1);
    EXPECT_TRUE(second.IsCompleted());
    // The tick after the death ends the step but is not counted, so the two ticks walked before it
    // remain.
    EXPECT_EQ(progress->Ticks, 2);
    EXPECT_FALSE(unit.IsMoving());
    EXPECT_FLOAT_EQ(animator.MotionSpeed(), 0.0f);
}

}  // namespace
