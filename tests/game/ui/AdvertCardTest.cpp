// A rewarded advert played by the desktop mediation service through the framework and the game's advert
// helper: the card covers the screen for two seconds and pays at the end; closed early it pays nothing.
#include "game/ui/AdvertCard.h"

#include "../state/StateFixture.h"

#include "game/app/AdsHelper.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "hollowgate/advertisement/Advertisement.h"
#include "hollowgate/core/HollowgateSettings.h"
#include "hollowgate/lang/Lang.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/device/DesktopAdMediation.h"
#include "platform/input/EventSystem.h"
#include "platform/input/ScreenFit.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;

class AdvertCardTest : public state_tests::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        platform::AssetCatalogue::SetRoot(platform::AssetCatalogue::DefaultRoot());
        Hollowgate::HollowgateSettings::Override(
            Hollowgate::HollowgateSettings::Parse(R"({"langs": ["EN", "RU"], "enableRewardedAd": true})", {}, {}));
        AdvertCard::Install(dynamic_cast<platform::DesktopAdMediation&>(platform::DeviceServices::AdMediation()));
        StartFramework();
        StartGame();
        Hollowgate::Lang::SetLocale(Hollowgate::Lang::Locale::EN);
        platform::ScreenFit::SetSize(1080, 1920);
        platform::GameObject::Create("EventSystem").AddComponent<platform::EventSystem>();
        CanvasManager::Create();
        RunFrames(5);
        ASSERT_TRUE(Hollowgate::Advertisement::IsRewardedVideoAvailable());
    }

    void Watch() {
        AdsHelper::ShowRewardedVideo([this] { ++rewards; }, "Test");
        RunFrames(2, 0.01);
    }
    static AdvertCard* Card() { return platform::SceneManager::FindObjectOfType<AdvertCard>(); }

    int rewards = 0;
};

TEST_F(AdvertCardTest, TheCardCountsDownTwoSecondsAndThenPaysOnce) {
    Watch();
    ASSERT_NE(Card(), nullptr);
    EXPECT_EQ(Card()->m_CountdownLabel->GetText(), "The reward comes in 2 s");
    RunFrames(10, 0.1);
    ASSERT_NE(Card(), nullptr);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(Card()->m_CountdownLabel->GetText(), "The reward comes in 1 s");
    RunFrames(12, 0.1);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Card(), nullptr);
    // The service loads the next advert after the close.
    RunFrames(3, 0.1);
    EXPECT_TRUE(Hollowgate::Advertisement::IsRewardedVideoAvailable());
    RunFrames(40, 0.1);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdvertCardTest, ClosingTheCardEarlyPaysNothing) {
    Watch();
    ASSERT_NE(Card(), nullptr);
    RunFrames(5, 0.1);
    Card()->m_CloseButton->Press();
    RunFrames(40, 0.1);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(Card(), nullptr);
    EXPECT_TRUE(Hollowgate::Advertisement::IsRewardedVideoAvailable());
}

}  // namespace
