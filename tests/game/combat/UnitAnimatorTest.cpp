/*
 * Checks that unit animations run for whole combat ticks, computed from a table of seconds per
 * tag. The fixture starts the gameplay loop and gives a bare unit a small table; tests then start
 * plays, step frames of 0.1 s that carry one tick each, and compare when the hit callback runs
 * with when the returned task completes. Later tests attach an engine animator to check parameter
 * writes and state waits, and the last reads the timings file from the assets.
 */
#include "game/combat/units/UnitAnimator.h"

#include "game/combat/run/Combat.h"
#include "game/combat/units/TagDurationList.h"
#include "game/ui/AnimationAwaiter.h"
#include "platform/core/Cancellation.h"
#include "platform/render/ModelData.h"
#include "platform/scene/GameObject.h"
#include "support/TestSupport.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace {

using Game::Combat;
using Game::TagDuration;
using Game::UnitAnimator;

class UnitAnimatorTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        combat = &platform::GameObject::Create("Combat").AddComponent<Combat>();
        combat->StartGameplayLoop();
        auto& object = platform::GameObject::Create("Unit");
        animator = &object.AddComponent<UnitAnimator>();
        // A row holds a tag, then four times in seconds: length, hit, transition and offset. Late
        // has its hit at 0.9 s, beyond its length of 0.3 s, and Zero has no length at all, to
        // cover the edges of the tick arithmetic.
        animator->tagDurations.items = {
            {"Attack1", 1.2f, 0.45f, 0.0f, 0.0f}, {"Attack2", 1.2f, 0.6f, 0.25f, 0.15f},
            {"Late", 0.3f, 0.9f, 0.0f, 0.0f},     {"Hit", 0.4f, 0.0f, 0.0f, 0.0f},
            {"Zero", 0.0f, 0.0f, 0.0f, 0.0f},
        };
    }

    // Plays until the task completes, one tick a frame; answers the ticks it took.
    int TicksUntilDone(const platform::Task<void>& task, int limit = 60) {
        // The frame runs before the check, so the smallest answer is 1; -1 means that the limit
        // ran out.
        for (int ticks = 1; ticks <= limit; ++ticks) {
            RunFrames(1, 0.1);
            if (task.IsCompleted()) return ticks;
        }
        return -1;
    }

    static int Trigger(const char* name) { return platform::Animator::StringToHash(name); }

    Combat* combat = nullptr;
    UnitAnimator* animator = nullptr;
};

TEST_F(UnitAnimatorTest, TagTableLookupsTakeTheFirstRowOfATag) {
    Game::TagDurationList list;
    // The second row repeats the tag, so a lookup that let later rows win would answer 9. Tags are
    // case sensitive, and a miss answers false with 0.
    list.items = {{"Attack1", 1.0f, 0.5f, 0.1f, 0.2f}, {"Attack1", 9.0f, 9.0f, 9.0f, 9.0f}};
    EXPECT_EQ(list.TryGet("Attack1"), (std::pair{true, 1.0f}));
    EXPECT_EQ(list.TryGetHit("Attack1"), (std::pair{true, 0.5f}));
    EXPECT_EQ(list.TryGetTransition("Attack1"), (std::pair{true, 0.1f}));
    EXPECT_EQ(list.TryGetOffset("Attack1"), (std::pair{true, 0.2f}));
    EXPECT_EQ(list.TryGet("attack1"), (std::pair{false, 0.0f}));
}

TEST_F(UnitAnimatorTest, AnimationLengthInTicksFollowsRateTransitionAndOffset) {
    struct Case {
        const char* tag;
        float rate;
        int ticks;
    };
    // The length is divided by the rate: 1.2 s at 1.5 is 0.8 s, or 8 ticks. For Attack2 the 0.25 s
    // transition adds 3 ticks and the 0.15 s offset takes off 1. A missing tag or a zero length
    // still yields one tick.
    const Case cases[] = {
        {"Attack2", 1.0f, 14},  // 12 + 3 - 1
        {"Attack2", 2.0f, 8},   // 6 + 3 - 1: the transition is not sped up
        {"Attack1", 1.5f, 8},  {"Attack1", 1.0f, 12}, {"Missing", 1.0f, 1}, {"Zero", 1.0f, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(animator->ComputeTicksFromTagAndPlayRate(c.tag, c.rate), c.ticks) << c.tag << " at " << c.rate;
}

TEST_F(UnitAnimatorTest, HitLandsOnItsComputedTickAndThePlayEndsOnTheLast) {
    struct Case {
        const char* tag;
        int hitTick;
        int lastTick;
    };
    const Case cases[] = {
        {"Attack1", 5, 12},  // 0.45 s: tick 5
        {"Late", 3, 3},      // a hit past the end lands on the last tick
        {"Hit", 1, 4},       // a hit at 0 lands on the first tick
        {"Missing", -1, 1},  // no row: one tick and no hit
    };
    for (const auto& c : cases) {
        // hitAt keeps -1 when no hit arrives, which is what the missing row expects.
        int hitAt = -1;
        int tick = 0;
        auto counter = Combat::GameAnimationsTick.Subscribe([&](float) { ++tick; });
        auto task = animator->PlayAnimationTicks(Trigger(c.tag), c.tag, {[&] { hitAt = tick; }, {}});
        EXPECT_EQ(TicksUntilDone(task), c.lastTick) << c.tag;
        EXPECT_EQ(hitAt, c.hitTick) << c.tag;
    }
}

TEST_F(UnitAnimatorTest, AnAttackLongerThanTheCooldownIsSpedUpToFitIt) {
    // The cooldown is given in ticks: fitting 12 ticks of swing into 8 needs a rate of 12 / 8 =
    // 1.5. With 20 ticks available the rate returns to 1, so a short swing is not stretched.
    auto fast = animator->PlayGcdAnimation(Trigger("Attack1"), "Attack1", 8.0f);
    EXPECT_FLOAT_EQ(animator->PlayRate(), 1.5f);
    EXPECT_EQ(TicksUntilDone(fast), 8);
    auto slow = animator->PlayGcdAnimation(Trigger("Attack1"), "Attack1", 20.0f);
    EXPECT_FLOAT_EQ(animator->PlayRate(), 1.0f);
    EXPECT_EQ(TicksUntilDone(slow), 12);
}

TEST_F(UnitAnimatorTest, ACancelledCastNeverHits) {
    platform::CancellationTokenSource cast;
    int hits = 0;
    auto task = animator->PlayAnimationTicks(Trigger("Attack1"), "Attack1", {[&] { ++hits; }, cast.Token()});
    RunFrames(3, 0.1);
    cast.Cancel();  // the caster is stunned before the swing lands
    // Cancelling drops the hit due on tick 5 but leaves the play its full length: 3 + 9 = 12
    // ticks.
    EXPECT_EQ(TicksUntilDone(task), 9);
    EXPECT_EQ(hits, 0);
}

TEST_F(UnitAnimatorTest, AnotherAnimationsHitDoesNotFireTheCastAgain) {
    int castHits = 0;
    int reactionHits = 0;
    int eventHits = 0;
    auto subscription = animator->OnAnimationHitEvent.Subscribe([&] { ++eventHits; });
    auto cast = animator->PlayAnimationTicks(Trigger("Attack1"), "Attack1", {[&] { ++castHits; }, {}});
    RunFrames(2, 0.1);
    // A hit reaction and then a second cast start while the first swing is still going.
    auto reaction = animator->PlayAnimationTicks(Trigger("Hit"), "Hit", {[&] { ++reactionHits; }, {}});
    // The reaction's hit time is 0, so it lands on this tick, the third of the cast, whose own hit
    // is due on its fifth.
    RunFrames(1, 0.1);
    EXPECT_EQ(castHits, 0);
    EXPECT_EQ(reactionHits, 1);
    auto second = animator->PlayAnimationTicks(Trigger("Attack1"), "Attack1");
    // The second cast starts after tick 3 and lasts 12 more, which carries the first past its hit
    // on tick 5 and its end on tick 12. It passes no callback, yet still counts in eventHits.
    TicksUntilDone(second);
    EXPECT_TRUE(cast.IsCompleted());
    EXPECT_EQ(castHits, 1);
    EXPECT_EQ(reactionHits, 1);
    EXPECT_EQ(eventHits, 3);  // each play raises the shared event once
}

TEST_F(UnitAnimatorTest, DestroyingTheUnitEndsAPlayQuietly) {
    int hits = 0;
    auto task = animator->PlayAnimationTicks(Trigger("Attack1"), "Attack1", {[&] { ++hits; }, {}});
    RunFrames(2, 0.1);
    platform::Object::Destroy(animator->GetGameObject());
    // Twelve frames in all go beyond the hit and the natural end. The task must count as
    // succeeded, so whoever awaits the play sees no cancellation.
    RunFrames(10, 0.1);
    EXPECT_TRUE(task.IsSucceeded());
    EXPECT_EQ(hits, 0);
}

TEST_F(UnitAnimatorTest, MotionSpeedAndPlayRateWriteTheAnimatorOnlyWhenChanged) {
    auto& figure = platform::GameObject::Create("Figure");
    auto& engine = figure.AddComponent<platform::Animator>();
    platform::BodyPlan plan;
    engine.SetController(UnitAnimator::BuildController(plan));
    animator->animator = platform::Handle<platform::Animator>(engine);
    animator->SetPlayRate(1.5f);
    EXPECT_FLOAT_EQ(engine.GetFloat("PlayRate"), 1.5f);
    // Writing 3 straight to the engine marks the parameter: had SetPlayRate written again, it
    // would be back at 1.5.
    engine.SetFloat("PlayRate", 3.0f);
    animator->SetPlayRate(1.5f + 1e-8f);  // approximately the stored value: not written
    EXPECT_FLOAT_EQ(engine.GetFloat("PlayRate"), 3.0f);
    animator->SetMotionSpeed(0.8f);
    EXPECT_FLOAT_EQ(engine.GetFloat("MotionSpeed"), 0.8f);
    // A play stops the walk and fires its trigger; the state machine enters the tagged state.
    auto task = animator->PlayAnimationTicks(Trigger("Attack1"), "Attack1");
    EXPECT_FLOAT_EQ(engine.GetFloat("MotionSpeed"), 0.0f);
    RunFrames(1, 0.1);
    EXPECT_TRUE(engine.CurrentStateInfo().IsTag("Attack1") || engine.NextStateInfo().IsTag("Attack1"));
    TicksUntilDone(task);
}

TEST_F(UnitAnimatorTest, APlayThatEndsWhileItsStateRunsEndsEveryStateWaitOfTheFigure) {
    // The figure's states last a second; the play lasts its ticks, shorter or longer than that.
    struct Case {
        float seconds;
        bool stateStillRuns;
    };
    for (const Case c : {Case{0.5f, true}, Case{1.5f, false}}) {
        auto& figure = platform::GameObject::Create("Figure");
        auto& engine = figure.AddComponent<platform::Animator>();
        engine.SetController(UnitAnimator::BuildController(platform::BodyPlan{}));
        auto& unit = figure.AddComponent<UnitAnimator>();
        unit.animator = platform::Handle<platform::Animator>(engine);
        unit.tagDurations.items = {{"Attack1", c.seconds, 0.0f, 0.0f, 0.0f}};
        RunFrames(1, 0.1);
        // Nothing here triggers Victory, so this wait can end only by cancellation. At 0.5 s the
        // play ends inside the one-second state and takes the wait with it; at 1.5 s the state is
        // over first and the wait is left alone.
        auto otherWait = Game::AnimationAwaiter::WaitForEnter(engine, "Victory");
        auto task = unit.PlayAnimationTicks(Trigger("Attack1"), "Attack1");
        TicksUntilDone(task);
        ASSERT_TRUE(task.IsSucceeded());
        EXPECT_EQ(otherWait.IsCanceled(), c.stateStillRuns) << c.seconds;
    }
}

TEST_F(UnitAnimatorTest, EveryBodyPlanHasTimingsForTheTagsUnitsPlay) {
    const std::string path = std::string(EV_SOURCE_ASSETS) + "/Models/UnitAnimations.json";
    std::ifstream file(path);
    if (!file) GTEST_SKIP() << "the unit animation timings are not in this checkout";
    const auto document = nlohmann::json::parse(file);
    for (const auto& [plan, rows] : document.at("plans").items()) {
        const auto list = Game::TagDurationList::FromPlansFile(document, plan);
        for (const char* tag : {"Attack1", "Attack2", "Death", "Resurrect", "Victory", "Interrupt"})
            EXPECT_TRUE(list.TryGet(tag).first) << plan << " has no " << tag;
        EXPECT_GT(list.TryGetHit("Attack1").second, 0.0f) << plan;
    }
    // An unknown plan has to surface as std::out_of_range. The out_of_range exception of
    // nlohmann::json does not derive from it, so letting that one escape would fail here.
    EXPECT_THROW(Game::TagDurationList::FromPlansFile(document, "no_such_plan"), std::out_of_range);
}

}  // namespace
