// A new player's first minutes: from an empty data folder through the loading screen into the combat
// tutorial, and on through the first map to the castle.

#include "journeys/JourneyFixture.h"
#include "journeys/RunSteps.h"

#include "game/app/TutorialManager.h"
#include "game/state/CastleEnv.h"
#include "game/state/CombatEnv.h"

namespace journey {
namespace {

TEST_F(JourneyTest, ANewPlayerStartsInTheCombatTutorialOnTheFirstMap) {
    Play([](Player& player) {
        player.WaitForScene(Game::SceneVariance::Combat);
        player.Wait("PullHeroButton");
        EXPECT_EQ(Game::TutorialManager::Instance().CombatCurrentStep(), Game::CombatTutorialStep::PullFirstHero);
        EXPECT_TRUE(Game::CastleEnv::Instance().InCombat());
        EXPECT_EQ(Game::CombatEnv::Instance().CurrentMap(), 0);
        EXPECT_EQ(Game::CombatEnv::Instance().CurrentLevel(), 0);
    });
}

// The whole first map as a new player plays it: the tutorial's two guided fights, then the last level by
// the player's own pulls, and the castle after the map's rewards.
TEST_F(JourneyTest, ANewPlayerPlaysTheTutorialWinsTheFirstMapAndReachesTheCastle) {
    Play([](Player& player) {
        WinFirstMap(player);
        EXPECT_FALSE(Game::CastleEnv::Instance().InCombat());
        EXPECT_EQ(Game::CastleEnv::Instance().MaxMapCompletedNumber(), 1);
    });
}

}  // namespace
}  // namespace journey
