// On a phone whose notch takes the top of the screen, the castle's and the run's HUDs keep their
// buttons below it; a screen without insets leaves them where they were.

#include "../../combat/run/RunFixture.h"
#include "CastleFixture.h"

#include "game/screens/combat/CombatUI.h"
#include "game/ui/UIButton.h"
#include "platform/input/ScreenFit.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransformUtility.h"

#include <gtest/gtest.h>

namespace {

constexpr float Notch = 90;
constexpr float Chin = 40;

// The top edge of a widget in screen pixels.
float TopOf(const platform::Component& widget) {
    const auto& rect = static_cast<const platform::RectTransform&>(widget.GetTransform());
    const auto* canvas = rect.GetGameObject().GetComponentInParent<platform::Canvas>();
    return platform::RectTransformUtility::WorldToScreenPoint(canvas != nullptr ? canvas->WorldCamera() : nullptr,
                                                              rect.WorldCorners()[1])
        .y;
}

void SetNotch() { platform::ScreenFit::SetDeviceSafeArea(platform::ScreenRect{0, Chin, 1080, 1920 - Notch - Chin}); }

class CastleHudSafeAreaTest : public castle_test::CastleTest {};

TEST_F(CastleHudSafeAreaTest, TheTopButtonsMoveBelowTheNotch) {
    StartStores();
    OpenCastle();
    const float open = TopOf(*hud->settingsButton);
    const float hub = TopOf(*hud->hubButton);
    EXPECT_GT(open, 1920 - Notch);  // close to the top edge on a plain screen
    SetNotch();
    RunFrames(2);
    EXPECT_NEAR(TopOf(*hud->settingsButton), open - Notch, 1.0f);
    EXPECT_NEAR(TopOf(*hud->hubButton), hub - Notch, 1.0f);
    // Back to a plain screen, back in place.
    platform::ScreenFit::SetDeviceSafeArea(std::nullopt);
    RunFrames(2);
    EXPECT_NEAR(TopOf(*hud->settingsButton), open, 1.0f);
}

class CombatHudSafeAreaTest : public run_test::RunTest {};

TEST_F(CombatHudSafeAreaTest, TheTopButtonsMoveBelowTheNotch) {
    StartRun(0);
    LoadScene();
    const auto& settings = *scene->CombatUI()->settingsButton;
    const float open = TopOf(settings);
    EXPECT_GT(open, 1920 - Notch);
    SetNotch();
    RunFrames(2, 0.05);
    EXPECT_NEAR(TopOf(settings), open - Notch, 1.0f);
}

}  // namespace
