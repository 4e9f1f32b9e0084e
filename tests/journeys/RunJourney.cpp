// A run as a player keeps it: what the board, the coins and the tries were when the game was closed in the
// middle of a level is what the next start of the game shows. And a run left from the settings is over.

#include "journeys/JourneyFixture.h"
#include "journeys/RunSteps.h"

#include "game/app/MainManager.h"
#include "game/state/CastleEnv.h"
#include "game/state/CombatEnv.h"
#include "game/ui/BaseDialog.h"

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

// Opens the settings from the HUD and tells whether it offers to leave the run.
bool SettingsOfferExit(Player& player) {
    player.TapWhenShown("SettingsButton");
    player.Wait("SupportButton");
    player.Advance(0.5);
    return player.Shown("ExitCombatButton");
}

void CloseSettings(Player& player) {
    player.TapWhenShown("CloseButton");
    player.WaitUntil([] { return Game::BaseDialog::List().empty(); }, "the settings to close");
}

TEST_F(JourneyTest, TheSettingsLeaveARunOnlyAfterTheCastleTutorialAndOnlyOnYes) {
    ASSERT_TRUE(Play([](Player& player) {
        // The first fight of a new player is the combat tutorial: the run cannot be left yet.
        player.WaitForScene(Game::SceneVariance::Combat);
        EXPECT_FALSE(SettingsOfferExit(player));
        CloseSettings(player);
        SetUpPastTheTutorialsWithTheFirstMapWon();
        player.Quit();
    }));
    ASSERT_TRUE(Play([](Player& player) {
        // Nor from the castle, where there is no run.
        player.WaitForScene(Game::SceneVariance::Castle);
        EXPECT_FALSE(SettingsOfferExit(player));
        CloseSettings(player);

        player.TapWhenShown("PlayButton");
        player.TapWhenShown("LevelPoint2");
        player.TapWhenShown("EnterButton");
        player.WaitForScene(Game::SceneVariance::Combat);
        player.Wait("PlayButton");
        ASSERT_TRUE(Game::CastleEnv::Instance().InCombat());
        const int map = Game::CombatEnv::Instance().CurrentMap();

        // "No" keeps the run as it was.
        ASSERT_TRUE(SettingsOfferExit(player));
        player.Tap("ExitCombatButton");
        player.TapWhenShown("NoButton");
        player.Advance(1.0);
        EXPECT_EQ(Game::MainManager::Instance().CurrentScene(), Game::SceneVariance::Combat);
        EXPECT_TRUE(Game::CastleEnv::Instance().InCombat());
        EXPECT_EQ(Game::CombatEnv::Instance().CurrentMap(), map);
        CloseSettings(player);

        // "Yes" ends the run and goes back to the castle.
        ASSERT_TRUE(SettingsOfferExit(player));
        player.Tap("ExitCombatButton");
        player.TapWhenShown("YesButton");
        player.WaitForScene(Game::SceneVariance::Castle);
        EXPECT_FALSE(Game::CastleEnv::Instance().InCombat());
        player.Quit();
    }));
    ASSERT_TRUE(Play([](Player& player) {
        // The next start of the game begins in the castle, not in the run that was left.
        player.WaitForScene(Game::SceneVariance::Castle);
        EXPECT_FALSE(Game::CastleEnv::Instance().InCombat());
    }));
}

}  // namespace
}  // namespace journey
