/*
 * Presses and releases widgets that carry a HintTrigger and watches the single text hint panel
 * they share. Down opens the panel beside the widget, Up lets it go, and the frames run in between
 * give its animations time to finish.
 */
#include "game/ui/Hints.h"

#include "UiFixture.h"

#include "game/ui/Theme.h"

#include <gtest/gtest.h>

using namespace Game;

namespace ui_game_test {

namespace {

// The widget is 160 units square and centred on the given point, so its edges lie 80 units away;
// the positions checked below use that 80.
HintTrigger& MakeTrigger(platform::GameObject& parent, glm::vec2 at) {
    auto& rect = Theme::Rect("Widget", parent);
    rect.SetSizeDelta({160, 160});
    rect.SetAnchoredPosition(at);
    rect.GetGameObject().AddComponent<platform::Picture>();
    auto& trigger = rect.GetGameObject().AddComponent<HintTrigger>();
    trigger.m_TextHintTriggerData.TitleText = "Steel";
    trigger.m_TextHintTriggerData.TitleTextType = HintTextType::Raw;
    return trigger;
}

}  // namespace

TEST_F(DialogTest, AHintShowsWhileHeldAndGoesWhenItsTriggerIsDisabledMidPress) {
    auto& trigger = MakeTrigger(manager->canvas->GetGameObject(), {0, 0});
    auto& panel = *manager->textHintPanel;
    EXPECT_FALSE(panel.IsShowing());
    Down(CentreOf(trigger.GetRectTransform()));
    ASSERT_TRUE(panel.IsShowing());
    EXPECT_EQ(panel.m_TitleText->GetText(), "Steel");
    // No description was set, so its label is switched off and takes no part in the panel.
    EXPECT_FALSE(panel.m_DescText->GetGameObject().ActiveSelf());
    // Above the widget, its bottom edge touching the widget's top once it has popped in.
    RunFrames(20);
    const auto box = panel.GetRectTransform().RectIn(manager->canvas->GetTransform());
    EXPECT_NEAR(box.y, 80 + panel.m_ExtraOffsetAbove.y, 1.0f);
    Up(CentreOf(trigger.GetRectTransform()));
    RunFrames(20);
    EXPECT_FALSE(panel.IsShowing());

    // The widget goes away under the finger: its hint must not stay up and block the screen.
    Down(CentreOf(trigger.GetRectTransform()));
    ASSERT_TRUE(panel.IsShowing());
    trigger.GetGameObject().SetActive(false);
    // Checked without an Up and without running a frame: disabling the trigger must close the hint
    // by itself.
    EXPECT_FALSE(panel.IsShowing());
}

TEST_F(DialogTest, AHintNearTheTopOpensBelowAndEmptyTextsShowNothing) {
    // The widget's top edge lies at 880 + 80 = 960, the upper edge of the canvas, which leaves no
    // room for a hint above it.
    auto& high = MakeTrigger(manager->canvas->GetGameObject(), {0, 880});
    auto& panel = *manager->textHintPanel;
    Down(CentreOf(high.GetRectTransform()));
    ASSERT_TRUE(panel.IsShowing());
    const auto box = panel.GetRectTransform().RectIn(manager->canvas->GetTransform());
    // The panel's top must stay under the widget's bottom edge at 800, with one unit of tolerance.
    EXPECT_LT(box.YMax(), 880 - 80 + 1);
    Up(CentreOf(high.GetRectTransform()));

    auto& empty = MakeTrigger(manager->canvas->GetGameObject(), {0, -400});
    empty.m_TextHintTriggerData.TitleText.clear();
    // The first hint needs time to go; otherwise it could still count as showing when the empty
    // trigger is checked.
    RunFrames(20);
    Down(CentreOf(empty.GetRectTransform()));
    EXPECT_FALSE(panel.IsShowing());
    Up(CentreOf(empty.GetRectTransform()));
}

}  // namespace ui_game_test
