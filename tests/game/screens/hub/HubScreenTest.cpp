// The daily activities, played by finger from the castle's HUD: the tab it opens on, taking quest
// rewards, chests and the login reward, the countdowns, and where a quest's help leads.

#include "HubFixture.h"

#include "game/config/ArgumentOutOfRangeError.h"
#include "game/config/VOCost.h"
#include "game/screens/hub/DailyQuestsPanel.h"
#include "game/screens/hub/DailyRewardPanel.h"
#include "game/screens/hub/HubDialog.h"
#include "game/screens/region_map/RegionMap.h"
#include "game/screens/shop/ReturnsDialog.h"
#include "game/state/DailyService.h"
#include "game/ui/ItemSlot.h"
#include "game/ui/SmallWidgets.h"
#include "game/ui/UIText.h"

namespace castle_test {
namespace {

using Game::DailyQuestData;
using Game::DailyQuestsItem;
using Game::DailyQuestTask;
using Game::HubDialog;
using Game::HubMediator;

// The tests that open the hub all call StartAll and then OpenCastle before OpenHub, because the
// stores have to be loaded and the HUD built before its button can be tapped.
class HubScreen : public HubTest {
protected:
    // The dialog is looked up after 30 frames of show animation. The reference belongs to this
    // opening only, so a test that closes the hub must call this again for a new one.
    HubDialog& OpenHub() {
        TapAndSettle(*hud->hubButton);
        auto* dialog = Open<HubDialog>();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    // Completes the board's quest at the index (and any quest of the same task on the other board).
    void Complete(const DailyQuestData& quest) {
        // The whole target is added as progress, so a quest at 0 of 5 reaches 5 of 5 in one call.
        quests->TryProgressTask(quest.QuestData->Task, quest.TargetCount, quest.QuestData->Kind);
    }
    // Cells with a negative DataSourceIndex stand for no quest and are dropped; the rest are
    // sorted by index, since the cell list is not relied on to be in board order. Cells with
    // indexes 2, -1 and 0 give the rows 0 and 2.
    static std::vector<DailyQuestsItem*> LiveRows(const Game::DailyQuestsPanel& panel) {
        std::vector<DailyQuestsItem*> rows;
        for (const auto& cell : panel.m_Grid->ReadCellList())
            if (auto* row = dynamic_cast<DailyQuestsItem*>(cell.TryGet()); row != nullptr && row->DataSourceIndex >= 0)
                rows.push_back(row);
        std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->DataSourceIndex < b->DataSourceIndex; });
        return rows;
    }
    // This reads the tab's own flag, unlike Shown, which also needs the parents to be active.
    static bool ActiveTab(const Game::TabComponent* tab) { return tab != nullptr && tab->m_ActiveTab->ActiveSelf(); }
    // A failed ASSERT leaves only this helper, and the calling test carries on.
    void CloseReceived() {
        auto* received = Game::CanvasManager::FindYouReceivedDialog();
        ASSERT_NE(received, nullptr);
        TapAndSettle(*received->CloseBt);
    }
};

TEST_F(HubScreen, ItOpensWhereThereIsSomethingToTake) {
    StartAll();
    OpenCastle();
    // The first part rests on the login reward being ready while no quest has been completed yet.
    ASSERT_TRUE(dailyReward->DailyBonusAvailable());
    EXPECT_TRUE(hud->hubNotification->ActiveSelf());
    {
        auto& hub = OpenHub();
        EXPECT_TRUE(ActiveTab(hub.DailyRewardsTab.TryGet()));
        EXPECT_TRUE(Shown(hub.DailyRewardPanel.TryGet()));
        EXPECT_FALSE(Shown(hub.DailyQuestsPanel.TryGet()));
        TapAndSettle(*hub.CloseBt);
    }
    // The login reward was left untaken above, so now both boards have something to give, and the
    // hub must prefer the quests. The rewards tab keeps its dot to show that its reward is still
    // waiting.
    Complete(quests->Quests().front());
    auto& hub = OpenHub();
    EXPECT_TRUE(ActiveTab(hub.DailyQuestsTab.TryGet()));
    EXPECT_TRUE(Shown(hub.DailyQuestsPanel.TryGet()));
    EXPECT_TRUE(hub.DailyRewardsTab->m_Notification->ActiveSelf());
    // Opening a board clears the notice of new quests; the dots now follow what can be taken.
    EXPECT_FALSE(quests->HubNotification());
    EXPECT_TRUE(hub.DailyQuestsTab->m_Notification->ActiveSelf());

    // The tabs switch the boards, and the weekly board counts down to the next game week.
    Tap(*hub.WeeklyQuestsTab->m_Button);
    EXPECT_TRUE(Shown(hub.WeeklyQuestsPanel.TryGet()));
    EXPECT_FALSE(Shown(hub.DailyQuestsPanel.TryGet()));
    auto& days = user->DailyService();
    const auto& lang = Hollowgate::Lang::Instance();
    // The time is read at each call, so the expected text is built at the moment of its check.
    // Floor drops the fraction: 3599.8 seconds left become 3599.
    auto left = [&](double target) {
        return lang.getTimeDesc(static_cast<std::int64_t>(std::floor(target - user->GetCurrentTimeSeconds())), true,
                                false);
    };
    EXPECT_EQ(hub.m_TimerText->GetText(), left(days.NextWeekTime()));
    Tap(*hub.DailyRewardsTab->m_Button);
    EXPECT_EQ(hub.m_TimerText->GetText(), left(days.NextDayTime()));
    EXPECT_FALSE(Shown(hub.WeeklyQuestsPanel.TryGet()));
}

TEST_F(HubScreen, AQuestRewardIsTakenOnceAndTheRowGoesToTheEnd) {
    StartAll();
    OpenCastle();
    // The last quest is chosen so that finding it in the first row proves the sorting. It is
    // copied, which keeps its task, target and reward at hand after the claim changes the board.
    const DailyQuestData last = quests->Quests().back();
    Complete(last);
    auto& hub = OpenHub();
    auto& panel = *hub.DailyQuestsPanel;
    auto rows = LiveRows(panel);
    ASSERT_FALSE(rows.empty());
    auto* first = rows.front();
    EXPECT_EQ(first->Task(), last.QuestData->Task);  // the claimable quest comes first
    EXPECT_TRUE(Shown(first->m_TakeButton.TryGet()));
    EXPECT_TRUE(Shown(first->m_BgActive.TryGet()));
    EXPECT_FALSE(Shown(first->m_HelpButton.TryGet()));
    // Both numbers come from the one argument, so a target of 5 reads "5/5".
    EXPECT_EQ(first->m_ProgressLabel->GetText(), fmt::format("{0}/{0}", last.TargetCount));
    const auto& reward = *last.Reward();
    const int before = user->Resources().GetCount(reward.Kind);

    Tap(*first->m_TakeButton);
    RunFrames(30);
    EXPECT_EQ(user->Resources().GetCount(reward.Kind), before + reward.Count());
    ASSERT_NE(Game::CanvasManager::FindYouReceivedDialog(), nullptr);
    CloseReceived();
    const auto& board = panel.questData();
    EXPECT_TRUE(board.back().IsRewardTaken);
    // The claim reorders the board, so the rows are read again; the earlier list would describe
    // the old order.
    rows = LiveRows(panel);
    EXPECT_FALSE(Shown(rows.front()->m_TakeButton.TryGet()));
    EXPECT_FALSE(hub.DailyQuestsTab->m_Notification->ActiveSelf());
}

TEST_F(HubScreen, EveryThirdCompletedQuestOpensAChest) {
    StartAll();
    OpenCastle();
    // A copy, because Complete changes the stored quests while the loop below walks over the
    // board.
    const auto board = quests->Quests();
    ASSERT_GE(board.size(), 9u);
    std::size_t done = 0;
    // Quests that were complete from the start are not counted. A board that begins with none
    // complete stops at 3, enough for the first chest but short of the 6 that the second one
    // needs.
    for (const auto& quest : board) {
        if (quest.IsTaskComplete()) continue;
        Complete(quest);
        if (++done == 3) break;
    }
    auto& hub = OpenHub();
    auto chests = hub.DailyQuestsPanel->Chests();
    EXPECT_TRUE(Shown(chests[0]->m_TakeButton.TryGet()));
    EXPECT_FALSE(Shown(chests[0]->m_ProgressLabel.TryGet()));
    // A locked chest shows its threshold over the quest count.
    EXPECT_EQ(chests[1]->m_ProgressLabel->GetText(), fmt::format("6/{}", board.size()));
    EXPECT_FALSE(Shown(chests[1]->m_TakeButton.TryGet()));

    // Its contents can be looked at before taking it.
    TapAndSettle(*chests[1]->m_InfoButton);
    auto* preview = Game::CanvasManager::FindDialog<Game::ReturnsDialog>(0);
    ASSERT_NE(preview, nullptr);
    // Chest indexes start at 0, so 1 is the locked second chest, and the preview must hold one
    // item for each of its rewards.
    EXPECT_EQ(preview->GetItemCount(), static_cast<int>(quests->GetCompletionReward(1, false).size()));
    TapAndSettle(*preview->CloseBt);

    const auto contents = quests->GetCompletionReward(0, false);
    ASSERT_FALSE(contents.empty());
    const int before = user->Resources().GetCount(contents.front()->Kind);
    TapAndSettle(*chests[0]->m_TakeButton);
    CloseReceived();
    // Only growth is checked, which still holds if the chest gives the same kind more than once.
    EXPECT_GT(user->Resources().GetCount(contents.front()->Kind), before);
    EXPECT_EQ(quests->GetCompletionChestStates(false)[0], Game::DailyQuestChestState::Taken);
    EXPECT_TRUE(Shown(chests[0]->m_TakenIcon.TryGet()));
    EXPECT_FALSE(Shown(chests[0]->m_TakeButton.TryGet()));
}

TEST_F(HubScreen, TheLoginRewardIsTakenOnceADayAndTheNextDayCountsDown) {
    StartAll();
    OpenCastle();
    auto& hub = OpenHub();
    auto& calendar = *hub.DailyRewardPanel;
    // Panels are indexed from 0 while their labels count from 1.
    auto* day1 = calendar.RewardPanels()[0].TryGet();
    auto* day2 = calendar.RewardPanels()[1].TryGet();
    EXPECT_EQ(day1->m_Label->GetText(), "Day 1");
    EXPECT_TRUE(Shown(day1->m_CurrentDecor.TryGet()));
    EXPECT_TRUE(Shown(day1->TakeButton()));
    EXPECT_FALSE(Shown(day2->TakeButton()));
    const int gold = user->Resources().GetCount("gold_coin");

    TapAndSettle(*day1->TakeButton());
    CloseReceived();
    EXPECT_EQ(user->Resources().GetCount("gold_coin"), gold + 100);
    EXPECT_FALSE(dailyReward->DailyBonusAvailable());
    // The panel pointers were fetched before the claim, so these checks need the calendar to
    // update its panels in place.
    EXPECT_TRUE(Shown(day1->m_TakenDecor.TryGet()));
    EXPECT_FALSE(Shown(day1->TakeButton()));
    EXPECT_TRUE(Shown(day2->m_CurrentDecor.TryGet()));
    // The second day is already marked as current, yet it stays locked behind a countdown until
    // the next day begins.
    EXPECT_TRUE(Shown(day2->m_LockedButton.TryGet()));
    EXPECT_FALSE(day2->m_LockedButtonText->GetText().empty());
    EXPECT_FALSE(hub.DailyRewardsTab->m_Notification->ActiveSelf());
    // The castle's mark stays while the new quests are unseen.
    EXPECT_TRUE(hud->hubNotification->ActiveSelf());
    // Opening the quest board marks the new quests as seen. With the login reward gone too,
    // nothing is left to keep the castle's mark lit.
    Tap(*hub.DailyQuestsTab->m_Button);
    EXPECT_FALSE(hud->hubNotification->ActiveSelf());
    EXPECT_EQ(dailyReward->CurrentIndex(), 1);
}

TEST_F(HubScreen, AQuestsHelpLeadsToWhereItIsDone) {
    StartAll();
    OpenCastle();
    Complete(quests->Quests().front());  // opens on the daily board
    auto& hub = OpenHub();
    DailyQuestsItem* battle = nullptr;
    // The completed quest shows a take button instead of help, so it is passed over. The first
    // remaining row that leads to battle is kept.
    for (auto* row : LiveRows(*hub.DailyQuestsPanel))
        if (Shown(row->m_HelpButton.TryGet()) &&
            HubMediator::GetTaskHelper(row->Task()).TaskAction == Game::DailyQuestTaskHelpAction::ShowBattle &&
            battle == nullptr)
            battle = row;
    ASSERT_NE(battle, nullptr);
    TapAndSettle(*battle->m_HelpButton);
    EXPECT_EQ(Open<HubDialog>(), nullptr);
    EXPECT_NE(Open<Game::RegionMapDialog>(), nullptr);
}

TEST(HubRoutes, EachTaskHasItsPlace) {
    using Action = Game::DailyQuestTaskHelpAction;
    // Every value from 0 to 23 must have a route: 0 and 21 lead to the shop, 20 to the forge, and
    // any other, such as 5, to battle. A new task needs this bound and the throwing value below
    // moved together.
    for (int task = 0; task <= 23; ++task) {
        const auto value = static_cast<DailyQuestTask>(task);
        const Action expected = task == 0 || task == 21 ? Action::ShowShop
                                : task == 20            ? Action::ShowForge
                                                        : Action::ShowBattle;
        EXPECT_EQ(HubMediator::GetTaskHelper(value).TaskAction, expected) << task;
        EXPECT_TRUE(HubMediator::GetTaskHelper(value).StringData.empty());
    }
    EXPECT_THROW(HubMediator::GetTaskHelper(static_cast<DailyQuestTask>(24)), Game::ArgumentOutOfRangeError);
}

TEST_F(HubScreen, AQuestTextNamesItsKind) {
    StartAll();
    EXPECT_EQ(DailyQuestsItem::QuestText(DailyQuestTask::CombatKill, "en_wolf"), "Defeat: Wolf");
    // A task without a kind passes nullopt and gets a sentence with no name in it.
    EXPECT_EQ(DailyQuestsItem::QuestText(DailyQuestTask::WatchAds, std::nullopt), "Watch an advert");
    // The locale is shared by the whole process; HubTest::SetUp sets EN again for the next test of
    // this fixture.
    Hollowgate::Lang::SetLocale(Hollowgate::Lang::Locale::RU);
    EXPECT_EQ(DailyQuestsItem::QuestText(DailyQuestTask::CombatKill, "en_wolf"),
              "Победите: " + Hollowgate::Lang::Instance().GetString("en_wolf"));
}

TEST(HubOrder, UnclaimedBeforeTakenAndCompleteBeforeIncomplete) {
    // The target is fixed at 5, so a count of 5 is complete and 1 is not.
    auto quest = [](int count, bool taken) {
        DailyQuestData data;
        data.TaskCount = count;
        data.TargetCount = 5;
        data.IsRewardTaken = taken;
        return data;
    };
    // The input is in exactly the reverse of the expected order. The taken quest is complete as
    // well, so the sort has to weigh the taken flag before completeness, or it could land ahead of
    // the unfinished one.
    const auto sorted = HubMediator::SortedQuests({quest(5, true), quest(1, false), quest(5, false)});
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_TRUE(sorted[0].IsTaskComplete() && !sorted[0].IsRewardTaken);
    EXPECT_FALSE(sorted[1].IsTaskComplete());
    EXPECT_TRUE(sorted[2].IsRewardTaken);
}

}  // namespace
}  // namespace castle_test
