// Energy by finger: a player short of energy watches an advert (closing it early pays nothing, watching it
// to the end pays five points), refills the meter for crystals, spends the energy on a level, and finds
// the meter and the crystals as they left them after the game restarts in that run.

#include "journeys/CastleSteps.h"
#include "journeys/JourneyFixture.h"

#include "game/screens/region_map/RegionMap.h"
#include "game/state/CastleEnv.h"
#include "game/state/CombatEnv.h"
#include "game/state/UserEnergyController.h"
#include "game/state/UserEnv.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/SmallWidgets.h"
#include "game/ui/UIText.h"

#include <string>

namespace journey {
namespace {

int Energy() { return Game::UserEnv::Instance().Energy().CurEnergyCount(); }

TEST_F(JourneyTest, AnAdvertARefillAndALevelsPriceMoveTheMeterAndKeepItAcrossARestart) {
    ASSERT_TRUE(Play([](Player& player) {
        StartPastTheTutorials(player, 0, [] {
            auto& user = Game::UserEnv::Instance();
            user.Energy().Change(2 - Energy());
            user.Resources().Set("crystal", 40);
        });
    }));

    ASSERT_TRUE(Play([this](Player& player) {
        WaitForCastle(player);
        EXPECT_EQ(Energy(), 2);
        player.TapWhenShown("PlayButton");
        player.Wait("AddEnergyButton");
        player.Advance(1.0);  // the map's opening
        player.Tap("AddEnergyButton");

        // The advert: what the player does with its card decides what it pays.
        const struct {
            const char* how;
            bool watched;
            int energy;
        } adverts[] = {{"closed at once", false, 2}, {"watched to the end", true, 7}};
        for (const auto& advert : adverts) {
            SCOPED_TRACE(advert.how);
            player.TapWhenShown("ShowAdsButton");
            player.Wait("AdvertCloseButton");
            if (!advert.watched) player.Tap("AdvertCloseButton");
            player.WaitUntil([&player] { return !player.Shown("AdvertCloseButton"); }, "the advert to end");
            player.Advance(0.5);
            EXPECT_EQ(Energy(), advert.energy);
            EXPECT_EQ(player.Shown("ShowAdsButton"), !advert.watched) << "the dialog closes once paid";
        }

        // The refill: twenty points on top for thirty crystals.
        player.TapWhenShown("AddEnergyButton");
        player.TapWhenShown("BuyButton");
        EXPECT_EQ(Energy(), 27);
        EXPECT_EQ(Holding("crystal"), "10");

        // The first level's price.
        player.Advance(0.5);
        player.TapWhenShown("LevelPoint1");
        player.TapWhenShown("EnterButton");
        player.WaitForScene(Game::SceneVariance::Combat);
        EXPECT_EQ(Energy(), 25);
        Note("energy", std::to_string(Energy()));
        player.Quit();
    }));

    ASSERT_TRUE(Play([this](Player& player) {
        player.WaitForScene(Game::SceneVariance::Combat);
        player.Wait("PlayButton");
        EXPECT_TRUE(Game::CastleEnv::Instance().InCombat());
        EXPECT_EQ(Game::CombatEnv::Instance().CurrentMap(), 0);
        EXPECT_EQ(std::to_string(Energy()), Noted("energy"));
        EXPECT_EQ(Holding("crystal"), "10");
        player.Quit();
    }));
}

// The meter refills while the player waits with the game open, and the map's counter shows each point as
// it comes, whether the player waits on the map or in the castle.
TEST_F(JourneyTest, WaitingWithTheGameOpenTheMapsMeterCountsUpPointByPoint) {
    ASSERT_TRUE(Play([](Player& player) {
        StartPastTheTutorials(player, 0, [] { Game::UserEnv::Instance().Energy().Change(2 - Energy()); });
    }));

    ASSERT_TRUE(Play([](Player& player) {
        WaitForCastle(player);
        const auto shown = [] {
            auto* map = Game::CanvasManager::FindDialog<Game::RegionMapDialog>(0);
            return map != nullptr ? map->EnergyBlock()->m_CountText->GetText() : std::string("no map");
        };
        player.TapWhenShown("PlayButton");
        player.Wait("AddEnergyButton");
        EXPECT_EQ(shown(), "2/20");
        player.Advance(600.0);
        EXPECT_EQ(shown(), "3/20");
        player.Advance(1200.0);
        EXPECT_EQ(shown(), "5/20");
        // Back in the castle for ten minutes: the map shows the point gained meanwhile as it opens.
        player.TapWhenShown("CloseButton");
        player.Wait("PlayButton");
        player.Advance(600.0);
        player.TapWhenShown("PlayButton");
        player.Wait("AddEnergyButton");
        EXPECT_EQ(shown(), "6/20");
        EXPECT_EQ(Energy(), 6);
        player.Quit();
    }));
}

}  // namespace
}  // namespace journey
