/*
 * Drives a small animator frame by frame to check that waits on its states finish when the state
 * is entered or left, and are canceled when asked or when the figure is destroyed. Each figure
 * gets a controller of its own with an idle state and a triggered swing. Waits must be made before
 * the trigger is set, since they watch for the next change and do not look back.
 */
#include "game/ui/AnimationAwaiter.h"

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/scene/GameObject.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using Game::AnimationAwaiter;

// A figure that idles and swings on a trigger, the swing a third of a second long.
class AnimationAwaiterTest : public testing_support::EngineTest {
protected:
    // The waits look for the third argument of AddState and not the state's name: the swing state
    // is awaited as "Attack". Idle has no clip and stays until the trigger fires, while the swing
    // returns by itself through its exit time.
    static std::shared_ptr<platform::AnimatorController> Controller() {
        auto controller = std::make_shared<platform::AnimatorController>();
        controller->AddParameter("Swing", platform::AnimatorParameterType::Trigger);
        auto swing = std::make_shared<platform::AnimatorClip>();
        swing->name = "Swing";
        swing->length = 0.3f;
        controller->AddState("Idle", nullptr, "Idle");
        controller->AddState("Swing", swing, "Attack");
        platform::AnimatorTransition back;
        back.destination = "Idle";
        back.hasExitTime = true;
        back.duration = 0.05f;
        controller->FindState("Swing")->transitions.push_back(back);
        platform::AnimatorTransition enter;
        enter.destination = "Swing";
        enter.conditions = {{platform::ConditionMode::If, "Swing", 0.0f}};
        enter.duration = 0.05f;
        // Attached to any state, so the trigger works wherever the figure happens to be.
        controller->anyStateTransitions.push_back(enter);
        return controller;
    }
    static platform::Animator& Figure(const char* name) {
        auto& animator = platform::GameObject::Create(name).AddComponent<platform::Animator>();
        animator.SetController(Controller());
        return animator;
    }
};

TEST_F(AnimationAwaiterTest, WaitsForOneStateShareATaskThatTheFirstEntryOrExitCompletes) {
    auto& figure = Figure("Knight");
    RunFrames(1, 0.05);
    auto entered = AnimationAwaiter::WaitForEnter(figure, "Attack");
    auto first = AnimationAwaiter::WaitForExit(figure, "Attack");
    auto second = AnimationAwaiter::WaitForExit(figure, "Attack");
    auto idleLeft = AnimationAwaiter::WaitForExit(figure, "Idle");
    figure.SetTrigger("Swing");
    // 0.1 seconds is past the 0.05 blend but inside the 0.3 second swing, so the entry and the
    // exit from Idle are done while the exit from the swing is still open.
    RunFrames(2, 0.05);
    EXPECT_TRUE(entered.IsSucceeded());
    EXPECT_TRUE(idleLeft.IsSucceeded());
    EXPECT_FALSE(first.IsCompleted());
    // Another half second covers the rest of the swing and the blend back.
    RunFrames(10, 0.05);
    EXPECT_TRUE(first.IsSucceeded());
    EXPECT_TRUE(second.IsSucceeded());

    // A wait after the exit waits for the next swing.
    auto next = AnimationAwaiter::WaitForExit(figure, "Attack");
    RunFrames(5, 0.05);
    EXPECT_FALSE(next.IsCompleted());
    figure.SetTrigger("Swing");
    RunFrames(12, 0.05);
    EXPECT_TRUE(next.IsSucceeded());
}

TEST_F(AnimationAwaiterTest, CancellingEndsEveryWaitOfThatFigureOnly) {
    auto& knight = Figure("Knight");
    auto& archer = Figure("Archer");
    RunFrames(1, 0.05);
    auto knightExit = AnimationAwaiter::WaitForExit(knight, "Attack");
    auto knightEnter = AnimationAwaiter::WaitForEnter(knight, "Attack");
    auto archerExit = AnimationAwaiter::WaitForExit(archer, "Attack");
    // The tasks are canceled within the call itself, as no frame runs before the checks.
    AnimationAwaiter::CancelAll(knight);
    EXPECT_TRUE(knightExit.IsCanceled());
    EXPECT_TRUE(knightEnter.IsCanceled());
    EXPECT_FALSE(archerExit.IsCompleted());

    // A figure that goes takes its waits with it.
    platform::Object::Destroy(archer.GetGameObject());
    RunFrames(1, 0.05);
    EXPECT_TRUE(archerExit.IsCanceled());
}

}  // namespace
