// The administrator's tools against the backend stand-in that grants the rights: the hidden gesture
// opens the panel, its options change the player's state, and snapshots of the save are stored and
// searched. The same gesture does nothing for an ordinary player.

#include "journeys/JourneyFixture.h"
#include "journeys/RunSteps.h"

#include "game/admin/AdminOptions.h"
#include "game/admin/AdminPanel.h"
#include "game/admin/AdminSaveLoadPanelController.h"
#include "game/admin/AdminService.h"
#include "game/admin/DebugElement.h"
#include "game/app/TutorialManager.h"
#include "game/state/CombatEnv.h"
#include "game/state/SaveManager.h"
#include "game/state/UserEnv.h"
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/storage/FilesystemGame.h"
#include "hollowgate/storage/FilesystemServer.h"
#include "hollowgate/storage/Storage.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

#include <string>

namespace journey {
namespace {

int Crystals() { return Game::UserEnv::Instance().GetCostCount("crystal"); }

// Taps a text field, clears it as a keyboard would and types into it.
void Enter(Player& player, const std::string& field, const std::string& text) {
    player.TapWhenShown(field);
    for (int i = 0; i < 64; ++i) platform::Input::InjectKey(platform::EditKey::Backspace);
    player.Driver().RunFrames(1);
    if (!text.empty()) player.Driver().Type(text);
}

// Opens the panel unless it is open already.
void EnsurePanel(Player& player) {
    if (player.Shown("Tab_Default")) return;
    player.TapWhenShown("open-button");
    player.Wait("Tab_Default");
}

void OpenPanel(Player& player) {
    player.WaitUntil([] { return Hollowgate::Hollowgate::IsAdmin(); }, "the backend granting the rights");
    player.Driver().Gesture();
    player.TapWhenShown("open-button");
    player.Wait("Tab_Default");
}

TEST_F(JourneyTest, AnAdministratorRunsTheOptionsAndStoresAndSearchesSnapshots) {
    options.adminBackend = true;
    EXPECT_TRUE(Play([](Player& player) {
        player.WaitForScene(Game::SceneVariance::Combat);
        OpenPanel(player);

        // The default tab: the time scale shows what is in force, and a new one applies.
        Enter(player, "TimeScale.value", "2");
        player.Tap("Run_TimeScale");
        EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 2.0f);
        player.Tap("SetShowCheats.show");
        player.Tap("Run_SetShowCheats");
        EXPECT_FALSE(Game::DebugElement::IsShowCheats());
        player.Tap("SetShowCheats.show");
        player.Tap("Run_SetShowCheats");
        EXPECT_TRUE(Game::DebugElement::IsShowCheats());

        // The user tab: crystals and energy.
        player.Tap("Tab_User");
        const int before = Crystals();
        Enter(player, "ChangeCost.kind", "crystal");
        Enter(player, "ChangeCost.delta", "50");
        player.Tap("Run_ChangeCost");
        EXPECT_EQ(Crystals(), before + 50);
        const int energy = Game::UserEnv::Instance().GetCostCount("energy");
        Enter(player, "ChangeEnergy.delta", "-3");
        player.Tap("Run_ChangeEnergy");
        EXPECT_EQ(Game::UserEnv::Instance().GetCostCount("energy"), energy - 3);

        // The gameplay tab: a switch kept as a preference, and a save on demand.
        player.Tap("Tab_Gameplay");
        player.Tap("DisableTutorial");
        EXPECT_TRUE(Game::AdminOptions::DisableTutorial());
        player.Tap("DisableTutorial");
        EXPECT_FALSE(Game::AdminOptions::DisableTutorial());
        player.Tap("Run_SaveGame");

        // Two snapshots with different crystals; a search finds only the one named.
        player.Tap("Tab_saveload");
        Enter(player, "save-name-field", "rich");
        Enter(player, "save-comment-field", "fifty more crystals");
        player.Tap("save-btn");
        player.Wait("snapshot-0");
        const int rich = Crystals();
        player.Tap("Tab_User");
        Enter(player, "ChangeCost.kind", "crystal");
        Enter(player, "ChangeCost.delta", "-20");
        player.Tap("Run_ChangeCost");
        ASSERT_EQ(Crystals(), rich - 20);
        player.Tap("Tab_saveload");
        Enter(player, "save-name-field", "poorer");
        player.Tap("save-btn");
        player.Wait("snapshot-1");
        Enter(player, "save-name-field", "rich");
        player.Tap("search-btn");
        player.WaitUntil(
            [] {
                const auto& listed = Game::AdminPanel::HasInstance()
                                         ? Game::AdminPanel::Instance()
                                               .GetGameObject()
                                               .GetComponent<Game::AdminSaveLoadPanelController>()
                                               ->Listed()
                                         : std::vector<Game::AdminSaveLoadPanelController::SaveViewData>{};
                return listed.size() == 1 && listed.front().Name == "rich";
            },
            "the search listing only the rich snapshot");
    }));
}

// The fight as the save holds it: the level, the run's coins and the board. (Of the guided fights the save
// keeps only whether they are over, so the guide itself starts again.)
std::string FightAsStored() {
    const auto& combat = Game::CombatEnv::Instance();
    return "level " + std::to_string(combat.CurrentLevel()) + " coins " + std::to_string(combat.Coins()) + " board " +
           BoardAsSeen();
}

TEST_F(JourneyTest, ASnapshotTakenInTheFirstFightLoadsBackWithThatFight) {
    options.adminBackend = true;
    EXPECT_TRUE(Play([](Player& player) {
        player.WaitForScene(Game::SceneVariance::Combat);
        // The first pull of the guided fight, and the knight put on the board.
        player.TapWhenShown("PullHeroButton");
        player.Drag("cell:3,1", "cell:3,4");
        ASSERT_EQ(Game::TutorialManager::Instance().CombatCurrentStep(), Game::CombatTutorialStep::StartCombat);
        const std::string fight = FightAsStored();
        ASSERT_NE(BoardAsSeen(), "");

        OpenPanel(player);
        player.Tap("Tab_saveload");
        Enter(player, "save-name-field", "first fight");
        player.Tap("save-btn");
        player.Wait("snapshot-0");

        // The fight goes on past the snapshot: a round is fought and won.
        player.Tap("close-button");
        FightRound(player);
        ContinueAfterRound(player);
        ASSERT_NE(FightAsStored(), fight);

        // Loading the snapshot brings the fight back as it stood.
        player.TapWhenShown("open-button");
        player.Wait("Tab_Default");
        player.Tap("Tab_saveload");
        player.TapWhenShown("snapshot-0");
        player.WaitUntil(
            [] {
                return dynamic_cast<Hollowgate::HGStorage::FilesystemAdmin*>(
                           Hollowgate::HGStorage::Storage::CurrentFSShared().get()) != nullptr &&
                       Game::SaveManager::Instance().IsLoaded();
            },
            "the snapshot loaded as the current save");
        player.WaitForScene(Game::SceneVariance::Combat);
        EXPECT_EQ(FightAsStored(), fight);
        EXPECT_NE(Game::TutorialManager::Instance().CombatCurrentStep(), Game::CombatTutorialStep::Completed);
    }));
}

// Waits until a save other than the one given (held, so that no other can take its place) is current and
// loaded.
void WaitForNewSave(Player& player, const std::shared_ptr<Hollowgate::HGStorage::FilesystemBase>& before,
                    const std::string& what) {
    player.WaitUntil(
        [before] {
            const auto current = Hollowgate::HGStorage::Storage::CurrentFSShared();
            return current && current != before && Game::SaveManager::Instance().IsLoaded();
        },
        what);
    player.WaitForScene(Game::SceneVariance::Combat);
}

TEST_F(JourneyTest, AnAdministratorOpensAGameByItsIdAndSendsItsChangesBack) {
    options.adminBackend = true;
    EXPECT_TRUE(Play([](Player& player) {
        namespace HGS = Hollowgate::HGStorage;
        player.WaitForScene(Game::SceneVariance::Combat);
        // A game past the guided fights, written to the backend.
        OpenPanel(player);
        player.Tap("Tab_Gameplay");
        player.Tap("DisableTutorial");
        player.Tap("Run_ResetGame");
        player.Advance(3);
        EnsurePanel(player);
        player.Tap("Tab_Gameplay");
        player.Tap("Run_SaveGame");
        player.WaitUntil(
            [] {
                const auto* own = dynamic_cast<HGS::FilesystemServer*>(HGS::Storage::CurrentFS());
                return own != nullptr && own->QueueLength() == 0 && own->meta().SaveCounter > 0;
            },
            "the game stored on the backend");
        const std::string id = HGS::Storage::CurrentFS()->ID();
        const int crystals = Crystals();

        // Opened by its id, the game is the backend's copy, and changes to it stay here until sent.
        EnsurePanel(player);
        player.Tap("Tab_saveload");
        Enter(player, "game-id-field", id);
        player.Tap("load-game-btn");
        WaitForNewSave(player, HGS::Storage::CurrentFSShared(), "the game opened by its id");
        ASSERT_NE(dynamic_cast<HGS::FilesystemGame*>(HGS::Storage::CurrentFS()), nullptr);
        EXPECT_EQ(Crystals(), crystals);
        EnsurePanel(player);
        player.Tap("Tab_User");
        Enter(player, "ChangeCost.kind", "crystal");
        Enter(player, "ChangeCost.delta", "70");
        player.Tap("Run_ChangeCost");
        player.Tap("Tab_Gameplay");
        player.Tap("Run_SaveGame");
        player.Tap("Tab_saveload");
        player.Tap("save-user-game-btn");
        player.WaitUntil(
            [] {
                const auto* game = dynamic_cast<HGS::FilesystemGame*>(HGS::Storage::CurrentFS());
                return game != nullptr && game->QueueLength() == 0;
            },
            "the changes sent");
        player.Advance(1);

        // Opened again, the backend's copy holds the change.
        EnsurePanel(player);
        player.Tap("Tab_saveload");
        Enter(player, "game-id-field", id);
        player.Tap("load-game-btn");
        WaitForNewSave(player, HGS::Storage::CurrentFSShared(), "the game opened again");
        EXPECT_EQ(Crystals(), crystals + 70);
    }));
}

TEST_F(JourneyTest, TheGestureDoesNothingForAnOrdinaryPlayer) {
    EXPECT_TRUE(Play([](Player& player) {
        player.WaitForScene(Game::SceneVariance::Combat);
        player.Driver().Gesture();
        player.Advance(1);
        player.Driver().Gesture();
        EXPECT_FALSE(Hollowgate::Hollowgate::IsAdmin());
        EXPECT_FALSE(Game::AdminService::IsEnabled());
        EXPECT_FALSE(player.Shown("open-button"));
        EXPECT_FALSE(player.Shown("ToggleCheatsContentButton"));
    }));
}

}  // namespace
}  // namespace journey
