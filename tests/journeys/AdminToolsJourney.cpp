// The administrator's tools against the backend stand-in that grants the rights: the hidden gesture
// opens the panel, every option of every tab does what it says where it applies and reports an error,
// changing nothing, where it does not; snapshots of the save are stored, searched and loaded. The same
// gesture does nothing for an ordinary player.

#include "journeys/CastleSteps.h"
#include "journeys/JourneyFixture.h"
#include "journeys/RunSteps.h"

#include "game/admin/AdminOptions.h"
#include "game/admin/AdminPanel.h"
#include "game/admin/AdminSaveLoadPanelController.h"
#include "game/admin/AdminService.h"
#include "game/admin/AdminWidgets.h"
#include "game/admin/ChangeCostDialog.h"
#include "game/admin/DebugElement.h"
#include "game/app/AdsHelper.h"
#include "game/app/TutorialManager.h"
#include "game/config/Conf.h"
#include "game/config/EquipmentRecords.h"
#include "game/screens/app/AlertDialog.h"
#include "game/screens/app/RateAppDialog.h"
#include "game/screens/barracks/BarracksDialog.h"
#include "game/screens/barracks/BarracksMediator.h"
#include "game/screens/combat/RoundDialogs.h"
#include "game/screens/info/UnitInfoDialogs.h"
#include "game/screens/region_map/RegionMap.h"
#include "game/screens/shop/ReturnsDialog.h"
#include "game/state/CastleEnv.h"
#include "game/state/CombatEnv.h"
#include "game/state/SaveManager.h"
#include "game/state/UserEnergyController.h"
#include "game/state/UserEnv.h"
#include "game/ui/BaseDialog.h"
#include "game/ui/CanvasManager.h"
#include "hollowgate/advertisement/Advertisement.h"
#include "hollowgate/advertisement/MediationAgent.h"
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/core/HollowgateConstants.h"
#include "hollowgate/lang/Lang.h"
#include "hollowgate/storage/FilesystemBase.h"
#include "hollowgate/storage/FilesystemGame.h"
#include "hollowgate/storage/FilesystemServer.h"
#include "hollowgate/storage/Storage.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Preferences.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/scene/FrameLoop.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "support/TestSupport.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace journey {
namespace {

int Crystals() { return Game::UserEnv::Instance().GetCostCount("crystal"); }
int Energy() { return Game::UserEnv::Instance().Energy().CurEnergyCount(); }

// A control of the panel by its name, wherever it lies in the panel's scroll view.
platform::GameObject* Control(const std::string& name) {
    if (!Game::AdminPanel::HasInstance()) return nullptr;
    return Game::AdminUi::FindDeep(Game::AdminPanel::Instance().GetGameObject(), name);
}

bool IsOn(const std::string& toggle) {
    auto* object = Control(toggle);
    auto* control = object != nullptr ? object->GetComponent<platform::Toggle>() : nullptr;
    if (control == nullptr) throw std::runtime_error("no toggle '" + toggle + "' in the panel");
    return control->IsOn();
}

std::string TextOf(const std::string& field) {
    auto* object = Control(field);
    auto* control = object != nullptr ? object->GetComponent<platform::InputField>() : nullptr;
    if (control == nullptr) throw std::runtime_error("no field '" + field + "' in the panel");
    return control->GetText();
}

// Scrolls the panel to a control and taps it, as a finger would.
void Touch(Player& player, const std::string& control) {
    player.ScrollTo(control);
    player.Tap(control);
}

// Taps a text field, clears it as a keyboard would and types into it.
void Enter(Player& player, const std::string& field, const std::string& text) {
    player.ScrollTo(field);
    player.TapWhenShown(field);
    for (int i = 0; i < 64; ++i) platform::Input::InjectKey(platform::EditKey::Backspace);
    player.Driver().RunFrames(1);
    if (!text.empty()) player.Driver().Type(text);
}

void SetToggle(Player& player, const std::string& toggle, bool on) {
    if (IsOn(toggle) != on) Touch(player, toggle);
    ASSERT_EQ(IsOn(toggle), on) << toggle;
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

void ShowTab(Player& player, const std::string& kind) {
    EnsurePanel(player);
    player.Tap("Tab_" + kind);
    player.Driver().RunFrames(2);
}

// Runs an option of the open tab: its text fields filled in order, then its button.
void RunOption(Player& player, const std::string& option,
               const std::vector<std::pair<std::string, std::string>>& fields = {}) {
    for (const auto& [parameter, text] : fields) Enter(player, option + "." + parameter, text);
    Touch(player, "Run_" + option);
}

// The dialogs open now, bottom first, by the names of their objects.
std::vector<std::string> OpenDialogs() {
    std::vector<std::string> names;
    for (const auto& handle : Game::BaseDialog::List())
        if (auto* dialog = handle.TryGet(); dialog != nullptr && !dialog->IsClosed)
            names.push_back(dialog->GetGameObject().Name());
    return names;
}

// The buttons that close a dialog or answer it, in the order a player in a hurry takes them.
const std::vector<std::string> Closers = {"CloseButton", "close-button", "OkButton", "LaterButton", "ContinueButton"};

// Closes the panel, sees the dialog the option opened on top, closes it with its own button (or the one
// named) and opens the panel again on the same tab.
void CloseOpenedDialog(Player& player, const std::string& what, const std::string& closer = "") {
    player.Tap("close-button");
    const auto before = OpenDialogs().size();
    ASSERT_GT(before, 0u) << what << " opened no dialog";
    auto* top = Game::BaseDialog::List().back().TryGet();
    ASSERT_NE(top, nullptr);
    const platform::Handle<platform::GameObject> dialog(&top->GetGameObject());
    std::optional<glm::vec2> at;
    player.WaitUntil(
        [&] {
            for (const auto& touchable : player.Driver().Touchables()) {
                if (closer.empty() ? std::find(Closers.begin(), Closers.end(), touchable.name) == Closers.end()
                                   : touchable.name != closer)
                    continue;
                // A closer named by the caller may lie outside the dialog, as the castle's page buttons do.
                auto* hit = platform::EventSystem::Current()->ObjectAt(touchable.point);
                auto* shown = dialog.TryGet();
                if (hit != nullptr && shown != nullptr && (!closer.empty() || hit == shown || hit->IsChildOf(*shown))) {
                    at = touchable.point;
                    return true;
                }
            }
            return false;
        },
        "a way to close " + what);
    player.Driver().TapAt(*at);
    player.WaitUntil([&] { return OpenDialogs().size() < before; }, what + " closing");
    player.Advance(1);
    EnsurePanel(player);
}

template <typename Dialog>
bool IsOpen() {
    for (const auto& handle : Game::BaseDialog::List())
        if (auto* dialog = dynamic_cast<Dialog*>(handle.TryGet()); dialog != nullptr && !dialog->IsClosed) return true;
    return false;
}

std::int64_t SaveCounter() {
    const auto* fs =
        dynamic_cast<const Hollowgate::HGStorage::FilesystemBase*>(Hollowgate::HGStorage::Storage::CurrentFS());
    return fs != nullptr ? fs->meta().SaveCounter : -1;
}

bool LoggedInfo(const std::string& fragment) { return testing_support::Logged(fragment, platform::LogLevel::Info); }

// What an option that cannot run leaves behind: the same stores, the same dialogs.
std::string Snapshot() {
    auto& user = Game::UserEnv::Instance();
    std::string dialogs;
    for (const auto& name : OpenDialogs()) dialogs += name + ";";
    return "crystals " + std::to_string(Crystals()) + " energy " + std::to_string(Energy()) + " defeats " +
           std::to_string(user.DefeatCounter()) + " gold " + std::to_string(user.GetCostCount("gold_coin")) +
           " dialogs " + dialogs;
}

// The first launch: every option that applies in a fight, in the fight of a new game without its guide.
void RunTheFightsOptions(Player& player) {
    player.WaitForScene(Game::SceneVariance::Combat);
    OpenPanel(player);
    // A new game without the guided fights, so that the game's own dialogs can be reached.
    ShowTab(player, "Gameplay");
    SetToggle(player, "DisableTutorial", true);
    EXPECT_TRUE(Game::AdminOptions::DisableTutorial());
    RunOption(player, "ResetGame");
    player.WaitForScene(Game::SceneVariance::Combat);
    player.Advance(2);
    player.WaitUntil([] { return Game::SaveManager::Instance().IsLoaded(); }, "the new game");
    EnsurePanel(player);

    // Default: the time scale and the cheats switch show what is in force when the tab opens.
    ShowTab(player, "Default");
    const std::string scale = TextOf("TimeScale.value");
    EXPECT_FLOAT_EQ(std::stof(scale), platform::Time::TimeScale());
    EXPECT_TRUE(IsOn("SetShowCheats.show"));
    Enter(player, "TimeScale.value", "2");
    Touch(player, "Run_TimeScale");
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 2.0f);
    Enter(player, "TimeScale.value", scale);
    Touch(player, "Run_TimeScale");
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), std::stof(scale));
    SetToggle(player, "SetShowCheats.show", false);
    Touch(player, "Run_SetShowCheats");
    EXPECT_FALSE(Game::DebugElement::IsShowCheats());
    SetToggle(player, "SetShowCheats.show", true);
    Touch(player, "Run_SetShowCheats");
    EXPECT_TRUE(Game::DebugElement::IsShowCheats());
    const double now = Game::UserEnv::Instance().GetCurrentTimeSeconds();
    RunOption(player, "ForwardTime", {{"delta", "3600"}});
    EXPECT_GE(Game::UserEnv::Instance().GetCurrentTimeSeconds(), now + 3600);
    Touch(player, "Run_ShowLeaderboard");
    EXPECT_TRUE(LoggedInfo("no leaderboard on this device"));
    // The language drop-down writes the language at once.
    Touch(player, "Language");
    player.Wait("Item 1: RU");
    Touch(player, "Item 1: RU");
    EXPECT_EQ(Hollowgate::Lang::Instance().locale(), Hollowgate::Lang::Locale::RU);
    // The list opens at the chosen row; the first one is scrolled back to.
    Touch(player, "Language");
    player.Advance(1);
    Touch(player, "Item 0: EN");
    EXPECT_EQ(Hollowgate::Lang::Instance().locale(), Hollowgate::Lang::Locale::EN);
    const bool statistics = Hollowgate::Hollowgate::SendStatistics();
    SetToggle(player, "SendStatistics", !statistics);
    EXPECT_EQ(Hollowgate::Hollowgate::SendStatistics(), !statistics);
    SetToggle(player, "SendStatistics", statistics);
    EXPECT_EQ(Hollowgate::Hollowgate::SendStatistics(), statistics);
    player.ScrollTo("DeviceId");
    EXPECT_EQ(TextOf("DeviceId"), Hollowgate::Hollowgate::SupportID());
    Touch(player, "Run_CopyDeviceId");
    EXPECT_TRUE(LoggedInfo("Copied DeviceId to buffer: '" + Hollowgate::Hollowgate::SupportID() + "'"));

    // Ads.
    ShowTab(player, "Ads");
    EXPECT_EQ(TextOf("DefaultRewardedVideoPlacement.value"), Game::AdsHelper::DefaultRewardedVideoPlacement);
    RunOption(player, "DefaultRewardedVideoPlacement", {{"value", "Shop_Screen"}});
    EXPECT_EQ(Game::AdsHelper::DefaultRewardedVideoPlacement, "Shop_Screen");
    SetToggle(player, "CheckAdsForReady", false);
    EXPECT_FALSE(Game::AdsHelper::CheckAdsForReady);
    SetToggle(player, "CheckAdsForReady", true);
    EXPECT_TRUE(Game::AdsHelper::CheckAdsForReady);

    // Castle: the highest completed map, shown and set.
    ShowTab(player, "Castle");
    EXPECT_EQ(TextOf("MaxMapCompletedIndex.value"), std::to_string(Game::CastleEnv::Instance().MaxMapCompletedIndex()));
    RunOption(player, "MaxMapCompletedIndex", {{"value", "0"}});
    EXPECT_EQ(Game::CastleEnv::Instance().MaxMapCompletedIndex(), 0);
    EXPECT_EQ(TextOf("MaxMapCompletedIndex.value"), "0");

    // Dialogs: each opens its dialog over the fight.
    ShowTab(player, "Dialogs");
    RunOption(player, "ShowAdminChangeCostDialog");
    EXPECT_TRUE(IsOpen<Game::ChangeCostDialog>());
    CloseOpenedDialog(player, "the change-cost dialog");
    RunOption(player, "ShowRateApp");
    EXPECT_TRUE(IsOpen<Game::RateAppDialog>());
    CloseOpenedDialog(player, "the rating request");
    RunOption(player, "ShowAlert", {{"header", "Header"}, {"body", "Body"}});
    EXPECT_TRUE(IsOpen<Game::AlertDialog>());
    CloseOpenedDialog(player, "the alert");
    EXPECT_TRUE(LoggedInfo("onCloseClick"));
    RunOption(player, "ShowYesNoAlert", {{"header", "Header"}, {"body", "Body"}});
    CloseOpenedDialog(player, "the yes-no alert", "YesButton");
    EXPECT_TRUE(LoggedInfo("onYesClick"));
    SetToggle(player, "BarracksForceShowReturnsDlg.value", true);
    Touch(player, "Run_BarracksForceShowReturnsDlg");
    EXPECT_TRUE(Game::BarracksMediator::ForceShowReturnsDlg);
    SetToggle(player, "BarracksForceShowReturnsDlg.value", false);
    Touch(player, "Run_BarracksForceShowReturnsDlg");
    EXPECT_FALSE(Game::BarracksMediator::ForceShowReturnsDlg);
    RunOption(player, "ShowHeroExtraInfoDialog", {{"unitKind", "hr_knight"}});
    EXPECT_TRUE(IsOpen<Game::HeroExtraInfoDialog>());
    CloseOpenedDialog(player, "the hero's extra information");
    for (const auto& [option, fields] :
         std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>{
             {"ShowAttemptDefeatCombatDialog", {}},
             {"ShowFullDefeatCombatDialog", {{"rewardsCount", "2"}}},
             {"ShowLevelVictoryCombatDialog", {{"rewardsCount", "3"}}},
             {"ShowStageVictoryCombatDialog", {}}}) {
        RunOption(player, option, fields);
        EXPECT_TRUE(IsOpen<Game::CombatResultDialog>()) << option;
        CloseOpenedDialog(player, option);
    }
    // The barracks belong to the castle: from a fight the option reports that and changes nothing.
    {
        const std::string before = Snapshot();
        testing_support::ExpectLoggedError("'ShowBarracksDialog' failed: ");
        RunOption(player, "ShowBarracksDialog", {{"heroKind", "hr_knight"}});
        player.Advance(1);
        EXPECT_FALSE(IsOpen<Game::BarracksDialog>());
        EXPECT_EQ(Snapshot(), before);
        EXPECT_TRUE(player.Shown("Tab_Default")) << "the panel stays usable";
    }

    // TestData and Reset.
    ShowTab(player, "TestData");
    RunOption(player, "TestGetRandomMasteries", {{"iterations", "10"}});
    EXPECT_TRUE(LoggedInfo("resStr: TestGetRandomMasteries, iterations: 10, items:\nRarity: "));
    ShowTab(player, "Reset");
    Touch(player, "Run_ResetShopAll");
    EXPECT_TRUE(LoggedInfo("ok res sh all"));

    // User: the stores change by what was asked.
    ShowTab(player, "User");
    const int energy = Energy();
    RunOption(player, "ChangeEnergy", {{"delta", "-3"}});
    EXPECT_EQ(Energy(), energy - 3);
    int crystals = Crystals();
    RunOption(player, "ChangeCost", {{"kind", "crystal"}, {"delta", "50"}});
    EXPECT_EQ(Crystals(), crystals + 50);
    crystals = Crystals();
    Enter(player, "ChangeCostFlag.kind", "crystal");
    Enter(player, "ChangeCostFlag.count", "20");
    SetToggle(player, "ChangeCostFlag.isDec", true);
    Touch(player, "Run_ChangeCostFlag");
    EXPECT_EQ(Crystals(), crystals - 20);
    const std::string weapon = Game::Conf::WeaponsList.front()->Kind;
    const int weapons = Game::UserEnv::Instance().GetCostCount(weapon);
    RunOption(player, "ChangeAllEquipments", {{"delta", "1"}});
    EXPECT_EQ(Game::UserEnv::Instance().GetCostCount(weapon), weapons + 1);
    crystals = Crystals();
    RunOption(player, "GiveReward_Fixed", {{"kind", "crystal"}, {"count", "5"}});
    EXPECT_EQ(Crystals(), crystals + 5);
    EXPECT_TRUE(IsOpen<Game::ReturnsDialog>());
    CloseOpenedDialog(player, "the fixed reward");
    crystals = Crystals();
    RunOption(player, "GiveReward_Range", {{"kind", "crystal"}, {"min", "3"}, {"max", "6"}});
    EXPECT_GE(Crystals(), crystals + 3);
    EXPECT_LE(Crystals(), crystals + 6);
    CloseOpenedDialog(player, "the ranged reward");
    crystals = Crystals();
    RunOption(player, "GiveReward_Chance", {{"kind", "crystal"}, {"count", "7"}, {"chance", "100"}});
    EXPECT_EQ(Crystals(), crystals + 7);
    CloseOpenedDialog(player, "the certain reward");
    SetToggle(player, "CalcAndSaveRewards.isVictory", true);
    Enter(player, "CalcAndSaveRewards.level", "1");
    Enter(player, "CalcAndSaveRewards.stage", "0");
    Touch(player, "Run_CalcAndSaveRewards");
    EXPECT_TRUE(LoggedInfo("rewards: "));
    EXPECT_TRUE(IsOpen<Game::ReturnsDialog>());
    CloseOpenedDialog(player, "the run's rewards");
    // Text that does not parse runs nothing.
    {
        const std::string before = Snapshot();
        RunOption(player, "ChangeCost", {{"kind", "crystal"}, {"delta", "many"}});
        RunOption(player, "ChangeEnergy", {{"delta", "1.5"}});
        EXPECT_EQ(Snapshot(), before);
        EXPECT_TRUE(testing_support::Logged("Can't convert 'many' to Int32 type"));
    }

    // Gameplay.
    ShowTab(player, "Gameplay");
    const auto saves = SaveCounter();
    Touch(player, "Run_SaveGame");
    player.WaitUntil([saves] { return SaveCounter() > saves; }, "the game saved");
    RunOption(player, "ChangeDefeats", {{"value", "4"}});
    EXPECT_EQ(Game::UserEnv::Instance().DefeatCounter(), 4);
    RunOption(player, "ChangeDefeats", {{"value", "-1"}});
    EXPECT_EQ(Game::UserEnv::Instance().DefeatCounter(), 4) << "a negative count is refused";
    SetToggle(player, "DebugOverlay", true);
    EXPECT_TRUE(Game::AdminOptions::DebugOverlay());
    player.Tap("close-button");
    player.Advance(1);
    auto* overlay = Game::CanvasManager::Instance().debugOverlay.TryGet();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->ActiveInHierarchy());
    EnsurePanel(player);
    SetToggle(player, "DebugOverlay", false);
    EXPECT_FALSE(overlay->ActiveInHierarchy());
    SetToggle(player, "FullCombatLog", true);
    EXPECT_TRUE(Game::AdminOptions::FullCombatLog());
    SetToggle(player, "FullCombatLog", false);
    EXPECT_FALSE(Game::AdminOptions::FullCombatLog());
    SetToggle(player, "DisableTutorial", false);
    EXPECT_FALSE(Game::AdminOptions::DisableTutorial());

    // Advertisement: the switches write the ad service's own, the two read-only ones show what it says.
    ShowTab(player, "Advertisement");
    player.ScrollTo("IsRewardedVideoAvailable");
    EXPECT_EQ(IsOn("IsRewardedVideoAvailable"), Hollowgate::Advertisement::IsRewardedVideoAvailable());
    EXPECT_EQ(IsOn("IsInterstitialVideoAvailable"), Hollowgate::Advertisement::IsInterstitialReady());
    for (const auto& [name, get] : std::vector<std::pair<std::string, bool (*)()>>{
             {"IsAdvertisementsEnabled", &Hollowgate::Advertisement::Enabled},
             {"IsInterstitialsEnabled", &Hollowgate::Advertisement::EnabledInterstitials},
             {"IsRewardedEnabled", &Hollowgate::Advertisement::EnabledRewarded},
             {"IsBannerEnabled", &Hollowgate::Advertisement::EnabledBanner}}) {
        const bool was = get();
        SetToggle(player, name, !was);
        EXPECT_EQ(get(), !was) << name;
        SetToggle(player, name, was);
        EXPECT_EQ(get(), was) << name;
    }
    // The fight has loaded no interstitial, and the ads service says so rather than show nothing.
    testing_support::ExpectLoggedError("[adv] the interstitial is not initialised");
    Touch(player, "Run_ShowInterstitial");
    player.Advance(2);
    EXPECT_FALSE(testing_support::Logged("ShowInterstitialAd when not"));
    EXPECT_FALSE(IsOn("TestSuite.v"));
}

// The second launch, in the castle: the castle's dialogs, and the fight's options refused there.
void RunTheCastlesOptions(Player& player) {
    WaitForCastle(player);
    OpenPanel(player);
    ShowTab(player, "Dialogs");
    RunOption(player, "ShowBarracksDialog", {{"heroKind", "hr_knight"}});
    ASSERT_TRUE(IsOpen<Game::BarracksDialog>());
    // Opened this way, over the castle's page buttons, the barracks have no button of their own that
    // leaves them; they are closed as the castle closes them when another page is chosen.
    for (const auto& handle : Game::BaseDialog::List())
        if (auto* barracks = dynamic_cast<Game::BarracksDialog*>(handle.TryGet())) barracks->Close();
    player.WaitUntil([] { return !IsOpen<Game::BarracksDialog>(); }, "the barracks closing");
    EnsurePanel(player);
    RunOption(player, "ShowRegionMapDialog", {{"regionNumber", "1"}});
    EXPECT_TRUE(IsOpen<Game::RegionMapDialog>());
    CloseOpenedDialog(player, "the region map");
    // Mastery draws and a run's rewards need a fight: from the castle they report that and change nothing.
    const std::string before = Snapshot();
    testing_support::ExpectLoggedError("'Test GetRandomMasteries' failed: ");
    testing_support::ExpectLoggedError("'CalcAndSaveRewards' failed: ");
    ShowTab(player, "TestData");
    RunOption(player, "TestGetRandomMasteries", {{"iterations", "10"}});
    ShowTab(player, "User");
    Enter(player, "CalcAndSaveRewards.level", "0");
    Enter(player, "CalcAndSaveRewards.stage", "0");
    Touch(player, "Run_CalcAndSaveRewards");
    player.Advance(1);
    EXPECT_EQ(Snapshot(), before);
    // The development server is chosen at start-up: choosing it quits the game.
    ShowTab(player, "Default");
    player.ScrollTo("UseDevelServer");
    const bool devel = IsOn("UseDevelServer");
    player.Tap("UseDevelServer");
    EXPECT_TRUE(platform::FrameLoop::QuitRequested());
    EXPECT_EQ(platform::Preferences::GetInt(Hollowgate::HollowgateConstants::USE_DEVEL_SERVER, -1), devel ? 0 : 1);
}

TEST_F(JourneyTest, AnAdministratorRunsEveryOptionOfEveryTabWhereItApplies) {
    options.adminBackend = true;
    ASSERT_TRUE(Play([](Player& player) {
        RunTheFightsOptions(player);
        StartPastTheTutorials(player, 1);
    }));
    ASSERT_TRUE(Play(RunTheCastlesOptions));
    // The ads' test suite turned on from off quits too, so that the ads service starts with it.
    EXPECT_TRUE(Play([](Player& player) {
        WaitForCastle(player);
        EXPECT_TRUE(Hollowgate::Hollowgate::IsAdmin());
        OpenPanel(player);
        ShowTab(player, "Advertisement");
        SetToggle(player, "TestSuite.v", true);
        Touch(player, "Run_TestSuite");
        EXPECT_TRUE(platform::FrameLoop::QuitRequested());
        EXPECT_EQ(platform::Preferences::GetInt(Hollowgate::HGAdvertisement::MediationAgent::ADS_TESTSUITE, 0), 1);
    }));
}

TEST_F(JourneyTest, AnAdministratorStoresSearchesAndLoadsSnapshots) {
    options.adminBackend = true;
    EXPECT_TRUE(Play([](Player& player) {
        player.WaitForScene(Game::SceneVariance::Combat);
        OpenPanel(player);
        ShowTab(player, "User");
        RunOption(player, "ChangeCost", {{"kind", "crystal"}, {"delta", "50"}});

        // Two snapshots with different crystals; a search finds only the one named.
        ShowTab(player, "saveload");
        Enter(player, "save-name-field", "rich");
        Enter(player, "save-comment-field", "fifty more crystals");
        player.Tap("save-btn");
        player.Wait("snapshot-0");
        const int rich = Crystals();
        ShowTab(player, "User");
        RunOption(player, "ChangeCost", {{"kind", "crystal"}, {"delta", "-20"}});
        ASSERT_EQ(Crystals(), rich - 20);
        ShowTab(player, "saveload");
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
        // Loaded, the rich snapshot brings its crystals back.
        player.TapWhenShown("snapshot-0");
        player.WaitUntil(
            [rich] {
                return dynamic_cast<Hollowgate::HGStorage::FilesystemAdmin*>(
                           Hollowgate::HGStorage::Storage::CurrentFSShared().get()) != nullptr &&
                       Game::SaveManager::Instance().IsLoaded() && Crystals() == rich;
            },
            "the rich snapshot loaded as the current save");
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
        auto own = HGS::Storage::CurrentFSShared();
        player.Tap("load-game-btn");
        WaitForNewSave(player, own, "the game opened by its id");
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
        auto opened = HGS::Storage::CurrentFSShared();
        player.Tap("load-game-btn");
        WaitForNewSave(player, opened, "the game opened again");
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
