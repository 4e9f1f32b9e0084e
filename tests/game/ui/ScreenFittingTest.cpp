/*
 * Exercises two screen-fitting components on the dialog bench. The safe area is refreshed once
 * without and once with a device rectangle, comparing its anchors and inset flags. The raycast
 * filter is then asked about screen points inside and outside the one rectangle it may let
 * through.
 */
#include "game/ui/ScreenFitting.h"

#include "UiFixture.h"

#include "game/ui/Theme.h"

#include <gtest/gtest.h>

using namespace Game;

namespace ui_game_test {

TEST_F(DialogTest, SafeAreaAnchorsFollowTheInsetsAndAnInactiveAllowedRectangleStillBlocks) {
    auto& plain = Theme::Rect("Plain", manager->canvas->GetGameObject()).GetGameObject().AddComponent<SafeArea>();
    plain.Refresh();
    EXPECT_EQ(plain.GetRectTransform().AnchorMin(), glm::vec2(0, 0));
    EXPECT_EQ(plain.GetRectTransform().AnchorMax(), glm::vec2(1, 1));
    EXPECT_FALSE(plain.HasSafeAreaTop());
    EXPECT_FALSE(plain.HasSafeAreaBottom());

    platform::ScreenFit::SetDeviceSafeArea(platform::ScreenRect{0, 96, 1080, 1728});
    plain.Refresh();
    EXPECT_TRUE(plain.HasSafeAreaTop());
    EXPECT_TRUE(plain.HasSafeAreaBottom());
    // The device rectangle is static state rather than a property of this test's objects, so it is
    // cleared before the blocker is built.
    platform::ScreenFit::SetDeviceSafeArea(std::nullopt);

    // A full-screen blocker that lets touches through over one highlighted control only.
    auto& blocker = Theme::Fill("Blocker", manager->canvas->GetGameObject());
    blocker.GetGameObject().AddComponent<platform::Picture>().SetColor(glm::vec4(0));
    auto& filter = blocker.GetGameObject().AddComponent<CanvasRaycastFilter>();
    auto& hole = Theme::Rect("Hole", manager->canvas->GetGameObject());
    hole.SetSizeDelta({200, 200});
    filter.SetAllowedTargets({&hole});
    RunFrames(1);
    // The filter answers for the blocker: false lets the pointer fall through to what lies
    // beneath, true means the blocker catches it.
    const glm::vec2 centre = Screen(CentreOf(hole));
    EXPECT_FALSE(filter.AcceptsPointerHit(centre, nullptr));
    EXPECT_TRUE(filter.AcceptsPointerHit(centre + glm::vec2(400, 400), nullptr));
    // Deactivating the hole does not take it off the allowed list, yet it stops letting touches
    // through: the same point that passed a moment ago is now caught.
    hole.GetGameObject().SetActive(false);
    EXPECT_TRUE(filter.AcceptsPointerHit(centre, nullptr));
}

}  // namespace ui_game_test
