// A rewarded advert played by the desktop mediation service through the framework and the game's advert
// helper: the card covers the screen for two seconds and pays at the end; closed early it pays nothing.
#include "game/ui/AdvertCard.h"

#include "AdvertFixture.h"

#include "game/app/AdsHelper.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "hollowgate/advertisement/Advertisement.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;

class AdvertCardTest : public ui_game_test::AdvertTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        StartWithAdverts();
    }

    void Watch() {
        AdsHelper::ShowRewardedVideo([this] { ++rewards; }, "Test");
        RunFrames(2, 0.01);
    }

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
