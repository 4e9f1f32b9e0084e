// A run as a player keeps it: what the board, the coins and the tries were when the game was closed in the
// middle of a level is what the next start of the game shows.

#include "journeys/JourneyFixture.h"
#include "journeys/RunSteps.h"

#include "game/state/CastleEnv.h"
#include "game/state/CombatEnv.h"

#include <string>

namespace journey {
namespace {

std::string RunSummary() {
    const auto& run = Game::CombatEnv::Instance();
    return "coins " + std::to_string(run.Coins()) + ", tries " + std::to_string(run.Tries()) + ", level " +
           std::to_string(run.CurrentLevel()) + ", board " + BoardAsSeen();
}

TEST_F(JourneyTest, ARunQuitMidLevelComesBackWithTheSameBoardCoinsAndTries) {
    Play([this](Player& player) {
        PlayCombatTutorial(player);
        // The third level, with a hero pulled onto the bench and the rest of the coins kept.
        player.TapWhenShown("PullHeroButton");
        player.Advance(1.0);
        ASSERT_TRUE(ReadyForRound());
        Note("run", RunSummary());
        player.Quit();
    });
    Play([this](Player& player) {
        player.WaitForScene(Game::SceneVariance::Combat);
        player.Wait("PlayButton");
        EXPECT_TRUE(Game::CastleEnv::Instance().InCombat());
        EXPECT_EQ(RunSummary(), Noted("run"));
    });
}

}  // namespace
}  // namespace journey
