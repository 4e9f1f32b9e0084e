/*
 * Builds a table of named pages, each a function that puts the game into one fixed state and opens
 * one castle dialog over it. Most pages start with Stores, which creates the game's singletons
 * afresh, then change those singletons through their Instance calls, and only then show the
 * dialog, so that it opens on the finished state. Progress adds several days of play and needs
 * Stores to have run first. Some pages go on to raise a button's click event, which takes the same
 * route as a player's tap. The two help pages at the end open without any stores.
 */
#include "CastlePages.h"

#include "game/app/StatisticsManager.h"
#include "game/app/TutorialManager.h"
#include "game/config/QuestRecords.h"
#include "game/screens/app/RateAppDialog.h"
#include "game/screens/blessing/BlessingDialog.h"
#include "game/screens/hub/GetEnergyDialog.h"
#include "game/screens/hub/HubDialog.h"
#include "game/state/BarracksEnv.h"
#include "game/state/BlessingEnv.h"
#include "game/state/CastleEnv.h"
#include "game/state/CombatEnv.h"
#include "game/state/DailyQuestsEnv.h"
#include "game/state/DailyRewardEnv.h"
#include "game/state/DungeonEnv.h"
#include "game/state/SaveManager.h"
#include "game/state/ShopEnv.h"
#include "game/state/UserEnergyController.h"
#include "game/state/UserEnv.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/SmallWidgets.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/storage/Filesystem.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"

#include <memory>

using namespace Game;

namespace ui_gallery {

namespace {

// A new player's stores, loaded from an empty save; they go with the page.
void Stores() {
    // Static, so that the file system outlives this call: the save manager is handed the object
    // below, not the shared pointer that keeps it alive. Each call puts a new empty one in its
    // place, so nothing saved by one page is loaded by the next.
    static std::shared_ptr<Hollowgate::HGStorage::Filesystem> files;
    files = Hollowgate::HGStorage::Filesystem::CreateEmpty(std::nullopt);
    auto& stores = platform::GameObject::Create("Stores");
    auto& statistics = stores.AddComponent<StatisticsManager>();
    auto& user = stores.AddComponent<UserEnv>();
    auto& shop = stores.AddComponent<ShopEnv>();
    auto& barracks = stores.AddComponent<BarracksEnv>();
    auto& dungeon = stores.AddComponent<DungeonEnv>();
    auto& blessing = stores.AddComponent<BlessingEnv>();
    auto& combat = stores.AddComponent<CombatEnv>();
    auto& castle = stores.AddComponent<CastleEnv>();
    auto& tutorial = stores.AddComponent<TutorialManager>();
    auto& quests = stores.AddComponent<DailyQuestsEnv>();
    auto& reward = stores.AddComponent<DailyRewardEnv>();
    auto& saves = stores.AddComponent<SaveManager>();
    // The components have eleven different types, so the list holds them through their common
    // IStorage base. A store added above must be added here too, or the save manager won't know of
    // it.
    for (IStorage* each : std::initializer_list<IStorage*>{&statistics, &user, &shop, &barracks, &dungeon, &blessing,
                                                           &combat, &castle, &tutorial, &quests, &reward})
        saves.AddStorage(*each);
    // Runs after the loop, when every store has been registered with the save manager.
    saves.InitializationSuccess(*files);
    castle.SetCombat(false, false);
}

// A player some days in: quests under way, some done and one taken, two chests open, the week's fourth
// login waiting.
void Progress() {
    auto& login = DailyRewardEnv::Instance();
    // The flag is set on the class and not on a store of the page, so it doesn't go away with the
    // page and is cleared by hand once the clock has been moved.
    Hollowgate::Hollowgate::SetIsAdmin(true);
    for (int day = 0; day < 3; ++day) {
        login.TakeDailyReward();
        // 86400 seconds are one day. The clock moves after each claim, the third included, so the
        // loop ends on day four with three rewards taken and the fourth still to claim.
        UserEnv::Instance().Cheat_ForwardTime(86400);
    }
    Hollowgate::Hollowgate::SetIsAdmin(false);
    auto& quests = DailyQuestsEnv::Instance();
    // Held by value, so the list being walked stays as it was while TryProgressTask changes the
    // store.
    const auto board = quests.Quests();
    for (std::size_t i = 0; i < board.size(); ++i) {
        const auto& quest = board[i];
        // The first six quests get their whole target, the others half of it, rounded down: a
        // target of 5 gives 2, and a target of 1 gives 0.
        const int amount = i < 6 ? quest.TargetCount : quest.TargetCount / 2;
        quests.TryProgressTask(quest.QuestData->Task, amount, quest.QuestData->Kind);
    }
    // Read from the store again, because the copy in board still has the quest as it was before
    // the progress.
    const auto& first = quests.Quests().front();
    if (first.IsTaskComplete()) quests.TakeTaskReward(first.QuestData->Task, first.QuestData->Kind, false);
    quests.TakeCompletionReward(0, false);
}

// Runs the frame loop on the spot, at a fixed 1/60 of a second a frame, so the result doesn't
// depend on real time.
void Frames(int count) {
    for (int i = 0; i < count; ++i) platform::FrameLoop::RunFrame(1.0 / 60);
}

}  // namespace

std::vector<Page> CastlePages() {
    return {
        {"castle_blessing_new",
         [](CanvasManager& ui) {
             Stores();
             ui.ShowBlessingDialog();
             Frames(2);
             // Looked up after two frames have run. If no such dialog is open, the page goes
             // without the tap.
             auto* dialog = CanvasManager::FindDialog<BlessingDialog>(0);
             if (dialog != nullptr) dialog->OnMainBonusClicked(*dialog->m_MainBonusDefence);
         }},
        {"castle_blessing_active",
         [](CanvasManager& ui) {
             Stores();
             auto& blessing = BlessingEnv::Instance();
             // Even turns take the damage bonus and odd ones the resource bonus, three times each.
             // Each is ended before the next begins; the call after the loop starts a fourth
             // damage bonus and leaves it running.
             for (int i = 0; i < 6; ++i) {
                 blessing.ActivateMainBonus(i % 2 == 0 ? "ad_damage" : "ad_resources");
                 blessing.DeactivateMainBonus();
             }
             blessing.ActivateMainBonus("ad_damage");
             ui.ShowBlessingDialog();
         }},
        {"castle_hub_quests_new",
         [](CanvasManager& ui) {
             Stores();
             // This claim is all that sets the page apart from castle_hub_login_new, which opens
             // the hub with the same call while the login reward is still waiting.
             DailyRewardEnv::Instance().TakeDailyReward();
             ui.ShowHubDialog();
         }},
        {"castle_hub_quests",
         [](CanvasManager& ui) {
             Stores();
             Progress();
             ui.ShowHubDialog();
         }},
        {"castle_hub_login_new",
         [](CanvasManager& ui) {
             Stores();
             ui.ShowHubDialog();
         }},
        {"castle_hub_login",
         [](CanvasManager& ui) {
             Stores();
             Progress();
             auto& hub = ui.ShowHubDialog();
             hub.DailyRewardsTab->m_Button->Clicked().Raise();
         }},
        {"castle_hub_weekly",
         [](CanvasManager& ui) {
             Stores();
             Progress();
             auto& hub = ui.ShowHubDialog();
             hub.WeeklyQuestsTab->m_Button->Clicked().Raise();
         }},
        {"castle_energy_low",
         [](CanvasManager& ui) {
             Stores();
             auto& energy = UserEnv::Instance().Energy();
             // Change takes a difference, not a total: from 20, the call passes 5 - 20 = -15 and
             // ends at 5.
             energy.Change(5 - energy.CurEnergyCount());
             ui.ShowGetEnergyDialog();
         }},
        {"castle_energy_full",
         [](CanvasManager& ui) {
             Stores();
             auto& energy = UserEnv::Instance().Energy();
             energy.Change(32 - energy.CurEnergyCount());
             ui.ShowGetEnergyDialog();
         }},
        {"castle_energy_cooldown",
         [](CanvasManager& ui) {
             Stores();
             auto& energy = UserEnv::Instance().Energy();
             energy.Change(2 - energy.CurEnergyCount());
             auto& limiter = energy.EnergyAdsViewsHelper();
             // The counter stands at its limit and the period starts at this moment by the game's
             // own clock, which puts the page at the very start of the wait.
             limiter.AdsViewsCounter = limiter.RefAdsViewsLimit;
             limiter.AdsViewsStartTime = UserEnv::Instance().GetCurrentTimeSecondsLong();
             ui.ShowGetEnergyDialog();
         }},
        {"castle_rate",
         [](CanvasManager& ui) {
             Stores();
             ui.ShowRateAppDialog(false);
         }},
        {"castle_rate_stars",
         [](CanvasManager& ui) {
             Stores();
             auto& dialog = ui.ShowRateAppDialog(false);
             Frames(2);
             // Index 3 is the fourth star. at() throws if the dialog has fewer, while an empty
             // handle just leaves the star untapped.
             if (auto* star = dialog.stars.at(3).TryGet()) star->button->Clicked().Raise();
         }},
        {"castle_help_stats", [](CanvasManager& ui) { ui.ShowStatsInfoDialog(true); }},
        {"castle_help_forge", [](CanvasManager& ui) { ui.ShowForgeInfoDialog(false); }},
    };
}

}  // namespace ui_gallery
