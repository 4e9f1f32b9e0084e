/*
 * Checks how Combat turns frame time into game ticks of GameTickDelay seconds and in which order
 * it raises the tick events. The fixture subscribes one recorder to seven static tick events, so a
 * test runs frames on a virtual clock and then reads the log of "phase@counter" entries.
 * WaitTicks, the gameplay token and UnitController::Delay are tested against the same clock,
 * including what becomes of them when gameplay stops or the scene is destroyed. The tick events
 * and the time scale are static and outlive any one Combat, so tests drop their subscriptions and
 * put the scale back.
 */
#include "game/combat/ai/UnitController.h"
#include "game/combat/run/Combat.h"
#include "game/combat/units/Unit.h"
#include "platform/core/Time.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "support/TestSupport.h"

#include <string>
#include <vector>

namespace {

using Game::Combat;

// Holds one running Combat and a log of the phases it raised. The subscriptions must stay in the
// vector for as long as the recording is wanted, since clearing it is how TearDown ends them.
class CombatClockTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        combat = &platform::GameObject::Create("Combat").AddComponent<Combat>();
        combat->StartGameplayLoop();
        subscriptions.push_back(Combat::GameEarlyTick.Subscribe([this](float dt) { Record("early", dt); }));
        subscriptions.push_back(Combat::GameMovementTick.Subscribe([this](float dt) { Record("move", dt); }));
        subscriptions.push_back(Combat::GameProjectileTick.Subscribe([this](float dt) { Record("projectile", dt); }));
        subscriptions.push_back(Combat::GameBuffsTick.Subscribe([this](float dt) { Record("buffs", dt); }));
        subscriptions.push_back(Combat::GameAnimationsTick.Subscribe([this](float dt) { Record("animations", dt); }));
        subscriptions.push_back(Combat::GameSkillsTick.Subscribe([this](float dt) { Record("skills", dt); }));
        subscriptions.push_back(Combat::GameLateTick.Subscribe([this](float dt) { Record("late", dt); }));
    }
    void TearDown() override {
        // The handlers capture this and read combat, so they are dropped before the base class
        // takes the engine down.
        subscriptions.clear();
        EngineTest::TearDown();
    }

    // Stores the counter as it stood while the phase ran, which is what lets a test tell
    // "skills@0" from "skills@1". It also checks that handlers receive the fixed tick length,
    // however long the frame was.
    void Record(const std::string& phase, float dt) {
        phases.push_back(phase + "@" + std::to_string(combat->GameTickCounter()));
        EXPECT_FLOAT_EQ(dt, Combat::GameTickDelay);
    }
    // The "@" in the compared prefix makes the phase name match whole, and rfind from position 0
    // matches only at the start of an entry.
    int Count(const std::string& prefix) const {
        int n = 0;
        for (const auto& entry : phases)
            if (entry.rfind(prefix + "@", 0) == 0) ++n;
        return n;
    }

    // Record reads this pointer on each phase, so a test that builds another Combat must point it
    // there before running frames.
    Combat* combat = nullptr;
    std::vector<platform::Subscription> subscriptions;
    std::vector<std::string> phases;
};

// One frame and its outcome. The frame is in seconds before scaling, while the remainder is in
// game seconds after scaling: 0.25 s at scale 1 gives 2 ticks and leaves 0.05 s.
struct FrameCase {
    float timeScale;
    double frame;
    int ticks;
    float remainder;
    bool capped;
};

TEST_F(CombatClockTest, TurnsScaledFrameTimeIntoWholeTicks) {
    const FrameCase cases[] = {
        {1.0f, 0.25, 2, 0.05f, false},
        {1.0f, 0.1, 1, 0.0f, false},
        {5.0f, 0.31, 10, 0.05f, true},  // 1.55 s of game time: 15 counted, 10 run
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame * c.timeScale);
        // Each case starts over with a fresh loop, clock and Combat, so neither the counter nor a
        // remainder carries over from the case before. The subscriptions from SetUp still serve,
        // because the events are static.
        platform::FrameLoop::ResetForTests();
        clock = platform::Environment::UseVirtual(1);
        combat = &platform::GameObject::Create("Combat").AddComponent<Combat>();
        combat->StartGameplayLoop();
        phases.clear();
        platform::Time::SetTimeScale(c.timeScale);
        // The expectation has to stand before the frame that logs the error.
        if (c.capped) testing_support::ExpectLoggedError("_runTicks too high: 15, capping to 10");
        RunFrames(1, c.frame);
        EXPECT_EQ(Count("early"), c.ticks);
        EXPECT_EQ(Count("late"), c.ticks);
        EXPECT_EQ(combat->GameTickCounter(), static_cast<std::uint64_t>(c.ticks));
        // The remainder shows in the next frame: one that tops it up to a tick runs exactly one.
        phases.clear();
        // Back to scale 1, so that the topping-up frame counts at its own length. After the first
        // case 0.05 s are left and the frame adds 0.051 s, which makes 0.101 s and one tick. After
        // the capped case one tick again shows that the five ticks over the cap were dropped, not
        // postponed.
        platform::Time::SetTimeScale(1.0f);
        RunFrames(1, 0.1 - c.remainder + 0.001);
        EXPECT_EQ(Count("early"), 1);
    }
}

// A frame of 0.3 s holds three ticks. Their early to animations phases run first, all with the
// counter still at 0. Then skills and late run once for each tick, and the counter goes up after
// each late phase, giving skills@0, late@0, skills@1 and so on.
TEST_F(CombatClockTest, RunsTheFivePhasesOfEveryTickBeforeTheTwoLatePhases) {
    RunFrames(1, 0.3);
    const std::vector<std::string> expected{
        "early@0",      "move@0",   "projectile@0", "buffs@0",  "animations@0", "early@0",      "move@0",
        "projectile@0", "buffs@0",  "animations@0", "early@0",  "move@0",       "projectile@0", "buffs@0",
        "animations@0", "skills@0", "late@0",       "skills@1", "late@1",       "skills@2",     "late@2"};
    EXPECT_EQ(phases, expected);
    EXPECT_EQ(combat->GameTickCounter(), 3u);
}

TEST_F(CombatClockTest, WaitTicksCompletesInsideTheEarlyPhaseOfTheLastTick) {
    // Zero and negative counts give a wait that is complete at once, without needing a frame.
    EXPECT_TRUE(Combat::WaitTicks(0).IsCompleted());
    EXPECT_TRUE(Combat::WaitTicks(-5).IsCompleted());

    auto wait = Combat::WaitTicks(2);
    std::vector<std::string> seenAtCompletion;
    // Copies the log at the moment of completion. Looking at it after the frame would show the
    // later phases too and prove nothing about the order.
    wait.OnCompleted([&] { seenAtCompletion = phases; });
    RunFrames(1, 0.1);
    EXPECT_FALSE(wait.IsCompleted());
    phases.clear();
    RunFrames(1, 0.1);
    ASSERT_TRUE(wait.IsSucceeded());
    // Completed inside the early raise of the second tick, before its movement phase.
    EXPECT_EQ(seenAtCompletion, std::vector<std::string>{"early@1"});
    EXPECT_EQ(Combat::PendingWaitCount(), 0u);
}

// Cancelling a token does not end the wait by itself: the early phase is where a wait notices it.
// With the loop stopped there is no early phase, so the second wait stays pending even though its
// token is cancelled.
TEST_F(CombatClockTest, CancelledWaitEndsAtTheNextEarlyPhaseOnly) {
    platform::CancellationTokenSource source;
    auto wait = Combat::WaitTicks(5, source.Token());
    source.Cancel();
    EXPECT_FALSE(wait.IsCompleted());
    RunFrames(1, 0.1);
    EXPECT_TRUE(wait.IsCanceled());

    platform::CancellationTokenSource second;
    auto pending = Combat::WaitTicks(5, second.Token());
    combat->StopGameplayLoop();
    second.Cancel();
    phases.clear();
    RunFrames(3, 0.1);
    EXPECT_FALSE(pending.IsCompleted());
    EXPECT_TRUE(phases.empty());
}

TEST_F(CombatClockTest, StoppingGameplayKeepsFrameEventsAndEndsGameplayToken) {
    int updates = 0;
    auto updateSubscription = Combat::UpdateTick.Subscribe([&](float) { ++updates; });
    // The token is taken before the stop, because the test is about the token that running
    // gameplay code would already hold.
    const auto token = combat->GameplayToken();
    combat->StopGameplayLoop();
    EXPECT_TRUE(token.IsCancellationRequested());
    RunFrames(2, 0.1);
    EXPECT_EQ(updates, 2);
    EXPECT_TRUE(phases.empty());
    // The two stopped frames lasted 0.2 s, yet the first frame after the restart runs a single
    // tick, so time spent stopped is not caught up.
    combat->StartGameplayLoop();
    RunFrames(1, 0.1);
    EXPECT_EQ(Count("early"), 1);
}

TEST_F(CombatClockTest, PendingWaitsEndCancelledWhenTheSceneGoes) {
    auto wait = Combat::WaitTicks(100);
    // A unit's wait for the next skills tick, too.
    auto delay = Game::UnitController::Delay();
    // With the loop stopped, no phase runs in the frame below, so Record does not read combat once
    // its object is gone.
    combat->StopGameplayLoop();
    platform::Object::Destroy(combat->GetGameObject());
    RunFrames(1, 0.1);
    EXPECT_TRUE(wait.IsCanceled());
    EXPECT_TRUE(delay.IsCanceled());
    // The one handler left is the fixture's own recorder, which means the unit's delay has taken
    // its handler off the event.
    EXPECT_EQ(Combat::GameSkillsTick.HandlerCount(), 1u);
    EXPECT_EQ(Combat::PendingWaitCount(), 0u);
    EXPECT_FALSE(Combat::GameEarlyTick.HasHandlers() && Combat::GameEarlyTick.HandlerCount() > 1);
}

// Halves go to the even tenth: 1.25 is 12.5 tenths and becomes 1.2, while 1.35 is 13.5 tenths and
// becomes 1.4.
TEST(CombatTimeScale, RoundsToTenthsWithHalvesToEven) {
    const std::pair<float, float> cases[] = {{1.3f, 1.3f}, {1.25f, 1.2f}, {1.35f, 1.4f}, {2.0f, 2.0f}};
    for (const auto& [value, expected] : cases) {
        Combat::SetTimeScale(value);
        EXPECT_FLOAT_EQ(platform::Time::TimeScale(), expected) << value;
    }
    // The time scale is static and this test has no fixture to restore it, so a leftover 2.0 would
    // speed up whatever runs next.
    platform::Time::SetTimeScale(1.0f);
}

}  // namespace
