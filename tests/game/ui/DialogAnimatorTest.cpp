/*
 * Drives DialogAnimator through three setups: with the controller it brings itself, with a
 * controller whose states carry no tag, and with no animator on the object. Show and hide calls
 * start the work, and RunFrames moves time on, so every frame count is measured from the call
 * before it. The dialog's object stays active while a hide is pending and is switched off at its
 * end.
 */
#include "game/ui/DialogAnimator.h"

#include "UiFixture.h"

#include "game/ui/Theme.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

using namespace Game;

namespace ui_game_test {

TEST_F(DialogTest, ADialogPopsInAndShrinksAwayThroughItsStateMachine) {
    auto& rect = Theme::Rect("Panel", manager->canvas->GetGameObject());
    // The object starts inactive, so showing it is what wakes the dialog; the Animator is
    // therefore looked up after ShowAsync and not before.
    rect.GetGameObject().SetActive(false);
    auto& dialog = rect.GetGameObject().AddComponent<DialogAnimator>();
    auto shown = dialog.ShowAsync();
    // The dialog brings the game's own controller when it wakes.
    auto* machine = rect.GetGameObject().GetComponent<platform::Animator>();
    ASSERT_NE(machine, nullptr);
    RunFrames(3);
    EXPECT_TRUE(machine->CurrentStateInfo().IsTag(DialogAnimator::ShowStateTag));
    EXPECT_LT(rect.LocalScale().x, 1.0f);
    EXPECT_TRUE(dialog.IsAnimating());
    RunFrames(20);
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_FALSE(dialog.IsAnimating());
    EXPECT_FLOAT_EQ(rect.LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(rect.GetGameObject().GetComponent<platform::CanvasGroup>()->Alpha(), 1.0f);

    auto hidden = dialog.HideAsync();
    RunFrames(3);
    EXPECT_TRUE(machine->CurrentStateInfo().IsTag(DialogAnimator::HideStateTag));
    EXPECT_TRUE(rect.GetGameObject().ActiveSelf());
    // Together with the 3 frames above this makes 15 frames, by which time the hide must have
    // ended and switched the object off.
    RunFrames(12);
    EXPECT_TRUE(hidden.IsCompleted());
    EXPECT_FALSE(rect.GetGameObject().ActiveSelf());
    EXPECT_FALSE(dialog.IsShown());
}

TEST_F(DialogTest, AHideStateThatNeverComesEndsAfterTheLongestWait) {
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->AddParameter("Show", platform::AnimatorParameterType::Trigger);
    controller->AddParameter("Hide", platform::AnimatorParameterType::Trigger);
    // Both triggers exist, but the single state has no tag, so firing Hide can never lead to a
    // state tagged 'Hide'.
    controller->AddState("Idle", nullptr);
    auto& rect = Theme::Rect("Panel", manager->canvas->GetGameObject());
    rect.GetGameObject().SetActive(false);
    // The Animator gets its controller before DialogAnimator is added, so the dialog works with
    // this one instead of bringing its own.
    rect.GetGameObject().AddComponent<platform::Animator>().SetController(controller);
    auto& dialog = rect.GetGameObject().AddComponent<DialogAnimator>();
    dialog.Show();
    RunFrames(2);
    auto hidden = dialog.HideAsync();
    // At 60 frames a second this is 4 s, still inside the wait; the 90 frames below bring it to
    // 5.5 s, past the limit.
    RunFrames(60 * 4);
    EXPECT_TRUE(rect.GetGameObject().ActiveSelf());
    RunFrames(90);
    EXPECT_TRUE(hidden.IsCompleted());
    EXPECT_FALSE(rect.GetGameObject().ActiveSelf());
    EXPECT_TRUE(testing_support::Logged("DialogAnimator timed out waiting for state tag 'Hide'"));
}

TEST_F(DialogTest, WithoutAnAnimatorTheExtensionsOnlySwitchTheObject) {
    auto& rect = Theme::Rect("Plain", manager->canvas->GetGameObject());
    // False means that no animator played, not that the call failed: the object is switched off
    // all the same, and the result is ready without a frame being run.
    auto hidden = DialogAnimatorExtensions::TryHideAsync(&rect.GetGameObject());
    ASSERT_TRUE(hidden.IsCompleted());
    EXPECT_FALSE(hidden.Result());
    EXPECT_FALSE(rect.GetGameObject().ActiveSelf());
    EXPECT_FALSE(DialogAnimatorExtensions::TryShow(&rect.GetGameObject()));
    EXPECT_TRUE(rect.GetGameObject().ActiveSelf());
    EXPECT_FALSE(DialogAnimatorExtensions::TryShow(nullptr));
}

}  // namespace ui_game_test
