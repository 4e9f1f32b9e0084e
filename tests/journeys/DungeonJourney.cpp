// The dungeon by finger: with five maps behind them a player opens the day's dungeon from the castle,
// enters it for one of the day's tries, and finds the dungeon's run and the tries left after a restart.

#include "journeys/CastleSteps.h"
#include "journeys/JourneyFixture.h"

#include "game/state/CastleEnv.h"
#include "game/state/CombatEnv.h"
#include "game/state/DungeonEnv.h"

#include <string>

namespace journey {
namespace {

TEST_F(JourneyTest, EnteringTheDungeonSpendsOneTryAndTheRunSurvivesARestart) {
    ASSERT_TRUE(Play([](Player& player) { StartPastTheTutorials(player, 5); }));

    ASSERT_TRUE(Play([this](Player& player) {
        WaitForCastle(player);
        const int tries = Game::DungeonEnv::Instance().TriesLeft();
        ASSERT_GT(tries, 0);
        player.TapWhenShown("DungeonButton");
        player.TapWhenShown("EnterDungeonButton");
        player.WaitForScene(Game::SceneVariance::Combat);
        player.Wait("PlayButton");
        EXPECT_TRUE(Game::CombatEnv::Instance().InDungeon());
        EXPECT_EQ(Game::DungeonEnv::Instance().TriesLeft(), tries - 1);
        Note("tries", std::to_string(tries - 1));
        player.Quit();
    }));

    ASSERT_TRUE(Play([this](Player& player) {
        player.WaitForScene(Game::SceneVariance::Combat);
        player.Wait("PlayButton");
        EXPECT_TRUE(Game::CastleEnv::Instance().InCombat());
        EXPECT_TRUE(Game::CombatEnv::Instance().InDungeon());
        EXPECT_EQ(std::to_string(Game::DungeonEnv::Instance().TriesLeft()), Noted("tries"));
        player.Quit();
    }));
}

}  // namespace
}  // namespace journey
