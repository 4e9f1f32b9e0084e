// The quest boards: how they are drawn, scaled, counted, paid, saved and renewed by the game day.
#include "StateFixture.h"

#include "game/config/ArgumentOutOfRangeError.h"
#include "game/config/QuestRecords.h"
#include "game/state/DailyService.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

using namespace Game;
using namespace state_tests;

namespace {

// Added to a count that is already above zero, this would overflow a 32-bit integer, so progress
// has to be capped without forming the plain sum.
constexpr std::int32_t Most = std::numeric_limits<std::int32_t>::max();

class DailyQuestsEnvTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        LoadAllTables();
        // 2026-06-10 20:59 UTC: a minute before the next game day begins at 00:00 UTC+3.
        clock->SetWallClock(1781125140.0);
        allStores = true;
        // The boards are drawn while the game starts, so the clock, the tables and the store
        // switch have to be set before this call.
        StartGame();
        FinishTutorials();
    }
    // Leaving out the kind finds only a quest that has none; it is not a wildcard. The result
    // refers into the live board, so a test that keeps it sees later progress and payouts.
    const DailyQuestData& Weekly(DailyQuestTask task, const std::optional<std::string>& kind = std::nullopt) {
        for (const auto& quest : quests->WeeklyQuests())
            if (quest.QuestData->Task == task && quest.QuestData->Kind == kind) return quest;
        throw std::logic_error("no weekly quest of that task");
    }
    std::string Document() { return platform::ToText(quests->SaveBytes()); }
    void ExpectError(const std::function<void()>& action, const std::string& message) {
        try {
            action();
            ADD_FAILURE() << "expected: " << message;
        } catch (const std::exception& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
    // Quests hold only a reward id, so the rarity is looked up in the reward table.
    static TRarity RarityOf(std::int32_t id) {
        for (const auto& row : Conf::DailyQuestRewards)
            if (row->Id == id) return row->Rarity;
        throw std::logic_error("no reward row");
    }
};

TEST_F(DailyQuestsEnvTest, ADayBringsTheAdvertQuestFirstAndEightOthersWithRewardsByRarity) {
    const auto& daily = quests->Quests();
    ASSERT_EQ(daily.size(), 9u);
    EXPECT_TRUE(daily[0].QuestData->IsAdsQuest);
    const std::vector<TRarity> expected{TRarity::Common, TRarity::Common, TRarity::Common,
                                        TRarity::Rare,   TRarity::Rare,   TRarity::Rare,
                                        TRarity::Epic,   TRarity::Epic,   TRarity::Legend};
    std::set<std::int32_t> ids;
    std::set<std::pair<DailyQuestTask, std::optional<std::string>>> tasks;
    for (std::size_t i = 0; i < daily.size(); ++i) {
        EXPECT_EQ(RarityOf(daily[i].RewardId), expected[i]) << i;
        ids.insert(daily[i].RewardId);
        if (i > 0) EXPECT_FALSE(daily[i].QuestData->IsAdsQuest) << i;
        // Quests count as different by task and kind together, so two kill quests for different
        // enemies may share a board.
        tasks.emplace(daily[i].QuestData->Task, daily[i].QuestData->Kind);
        EXPECT_EQ(daily[i].TaskCount, 0);
        EXPECT_FALSE(daily[i].IsWeekly);
    }
    EXPECT_EQ(ids.size(), 9u);
    EXPECT_EQ(tasks.size(), 9u);
    EXPECT_EQ(quests->WeeklyQuests().size(), 9u);
    EXPECT_TRUE(quests->WeeklyQuests()[0].IsWeekly);
    // Asking changes the answer: the first call returns true and later ones false until something
    // sets it again.
    EXPECT_TRUE(quests->SeenInHub());
    EXPECT_FALSE(quests->SeenInHub());
}

TEST_F(DailyQuestsEnvTest, ScaledTargetsFollowTheMapsBaseDamageToTheNearestEvenThousand) {
    auto document = SaveJson::Json::parse(Document());
    // Five units of physical damage: base damages 1, 150, 250, 350 and 500 on maps 1 and 3 to 6.
    struct Case {
        std::int32_t mapId, loadedMap, target;
    };
    // Five times the base damage gives 5, 750, 1250, 1750 and 2500. The first two stay as they
    // are, 1250 and 1750 go to the nearest thousand, and 2500, halfway between two, goes to the
    // even one, 2000. A saved map 0 loads as map 1.
    for (const Case& c : {Case{0, 1, 5}, Case{3, 3, 750}, Case{4, 4, 1000}, Case{5, 5, 2000}, Case{6, 6, 2000}}) {
        // Changing only the map in the document reloads the same quests, so a different target can
        // come only from the scaling.
        document["mapId"] = c.mapId;
        quests->LoadBytes(platform::ToBytes(document.dump()));
        EXPECT_EQ(quests->MapId(), c.loadedMap);
        EXPECT_EQ(Weekly(DailyQuestTask::CombatPhysicalDamage).TargetCount, c.target) << c.mapId;
        // Healing keeps its target of 500 on every map, as not every task is scaled.
        EXPECT_EQ(Weekly(DailyQuestTask::CombatHeal).TargetCount, 500) << "unscaled";
    }
}

TEST_F(DailyQuestsEnvTest, RunsOnMapsFarBelowTheBestDoNotCount) {
    castle->TryCompleteMap(10);
    castle->SetCombat(true, false);
    struct Case {
        std::int32_t map;
        bool counts;
    };
    // With map 10 as the best, map 8 still counts and map 7 does not, so a run may lie at most two
    // maps below it.
    for (const Case& c : {Case{7, false}, Case{8, true}, Case{10, true}, Case{11, true}}) {
        combat->InitMap(c.map);
        const std::int32_t before = Weekly(DailyQuestTask::CombatEnemiesKilled).TaskCount;
        quests->TryProgressTask(DailyQuestTask::CombatEnemiesKilled, 1);
        EXPECT_EQ(Weekly(DailyQuestTask::CombatEnemiesKilled).TaskCount - before, c.counts ? 1 : 0) << c.map;
    }
    combat->InitDungeon();
    quests->TryProgressTask(DailyQuestTask::CombatEnemiesKilled, 1);
    // Outside a run the map rule does not apply, so progress counts even though map 0 is far below
    // the best.
    castle->SetCombat(false, false);
    combat->InitMap(0);
    quests->TryProgressTask(DailyQuestTask::CombatEnemiesKilled, 1);
    // Maps 8, 10 and 11 give three, the dungeon one and the call outside a run one.
    EXPECT_EQ(Weekly(DailyQuestTask::CombatEnemiesKilled).TaskCount, 5);
}

TEST_F(DailyQuestsEnvTest, ProgressGoesToTheRightKindAndStopsAtTheTarget) {
    int notices = 0;
    quests->DailyQuestNotificationEvent.Add([&] { ++notices; });
    quests->TryProgressTask(DailyQuestTask::CombatKill, 3, "en_goblin");
    EXPECT_EQ(Weekly(DailyQuestTask::CombatKill, "en_goblin").TaskCount, 3);
    EXPECT_EQ(Weekly(DailyQuestTask::CombatKill, "en_troll_boss").TaskCount, 0);
    // A kill report does not feed the general count of enemies; that task has to be reported
    // separately.
    EXPECT_EQ(Weekly(DailyQuestTask::CombatEnemiesKilled).TaskCount, 0);
    quests->TryProgressTask(DailyQuestTask::CombatKill, 1);  // no kind: matches no kill quest
    EXPECT_EQ(Weekly(DailyQuestTask::CombatKill, "en_goblin").TaskCount, 3);

    const int before = notices;
    // The count is 3 at this point, so adding the largest integer tests both the overflow and the
    // stop at the target of 10.
    quests->TryProgressTask(DailyQuestTask::CombatKill, Most, "en_goblin");
    EXPECT_EQ(Weekly(DailyQuestTask::CombatKill, "en_goblin").TaskCount, 10);
    EXPECT_TRUE(Weekly(DailyQuestTask::CombatKill, "en_goblin").IsTaskComplete());
    EXPECT_GE(notices, before + 1);
    const int complete = notices;
    quests->TryProgressTask(DailyQuestTask::CombatKill, Most, "en_goblin");
    EXPECT_EQ(Weekly(DailyQuestTask::CombatKill, "en_goblin").TaskCount, 10);
    // Progress on quests that are already complete changes nothing, so it raises no further
    // notice.
    EXPECT_EQ(notices, complete);
}

TEST_F(DailyQuestsEnvTest, OnlyEnergyReallySpentCounts) {
    const std::int32_t energy = user->Resources().GetCount("energy");
    ASSERT_GE(energy, 4);
    // One more than the player owns: the payment is refused, so nothing was spent and nothing
    // counts.
    EXPECT_FALSE(user->ChangeCost("energy", -(energy + 1)));
    EXPECT_EQ(Weekly(DailyQuestTask::CastleSpendEnergy).TaskCount, 0);
    EXPECT_TRUE(user->ChangeCost("energy", -4));
    EXPECT_EQ(Weekly(DailyQuestTask::CastleSpendEnergy).TaskCount, 4);
    // Gaining energy neither adds to the spending quest nor takes anything back from it.
    user->ChangeCost("energy", 20);
    EXPECT_EQ(Weekly(DailyQuestTask::CastleSpendEnergy).TaskCount, 4);
}

TEST_F(DailyQuestsEnvTest, QuestsAndChestsPayOnceAndOnlyWhenEarned) {
    ExpectError([&] { quests->TakeTaskReward(DailyQuestTask::CombatHeal, std::nullopt, true); },
                "DailyQuestEnv.TakeTaskReward: task is incomplete");
    for (auto task : {DailyQuestTask::CombatHeal, DailyQuestTask::CombatStun, DailyQuestTask::CombatEnemiesKilled,
                      DailyQuestTask::CombatCompleteMap, DailyQuestTask::ShopOpenChest})
        quests->TryProgressTask(task, Most);
    // Kill quests need their kind, so this one is reported apart. The boss quest stays open,
    // leaving the board unfinished, which is enough for two of the three chests.
    quests->TryProgressTask(DailyQuestTask::CombatKill, Most, "en_goblin");
    EXPECT_TRUE(quests->DailyQuestHasUnclaimedRewards(true));
    EXPECT_EQ(quests->GetCompletionChestStates(true),
              (std::vector<DailyQuestChestState>{DailyQuestChestState::Available, DailyQuestChestState::Available,
                                                 DailyQuestChestState::Unavailable}));
    ExpectError([&] { quests->TakeCompletionReward(2, true); },
                "TakeCompletionReward: chest state is not available, index=2, state=Unavailable");

    const std::int32_t crystals = user->Resources().GetCount("crystal");
    EXPECT_EQ(quests->TakeCompletionReward(0, true).size(), 1u);
    EXPECT_EQ(user->Resources().GetCount("crystal"), crystals + 100);
    EXPECT_EQ(quests->GetCompletionChestStates(true)[0], DailyQuestChestState::Taken);
    // A second claim has its own message, different from that of a chest not yet earned.
    ExpectError([&] { quests->TakeCompletionReward(0, true); }, "TakeCompletionReward: already taken");
    // The chests are numbered 0 to 2, so 3 is the first index out of range.
    EXPECT_THROW(quests->GetCompletionReward(3, true), ArgumentOutOfRangeError);

    const auto& heal = Weekly(DailyQuestTask::CombatHeal);
    // The kind and the owned amount are read before the payout, because the check afterwards
    // compares the difference.
    const std::string kind = heal.Reward()->Kind;
    const std::int32_t owned = user->Resources().GetCount(kind);
    const auto given = quests->TakeTaskReward(DailyQuestTask::CombatHeal, std::nullopt, true);
    ASSERT_EQ(given.size(), 1u);
    if (kind != "hero_card_random") EXPECT_EQ(user->Resources().GetCount(kind), owned + heal.Reward()->Count());
    EXPECT_TRUE(heal.IsRewardTaken);
    ExpectError([&] { quests->TakeTaskReward(DailyQuestTask::CombatHeal, std::nullopt, true); },
                "DailyQuestEnv.TakeTaskReward: task reward is already taken");
}

TEST_F(DailyQuestsEnvTest, BoardsSurviveARestartAndRenewAtTheDayAndWeekEnds) {
    quests->TryProgressTask(DailyQuestTask::CombatHeal, 120);
    saves->Save(true);
    const std::string written = fs->Text("dailyQuestSave");
    Restart();
    EXPECT_EQ(Weekly(DailyQuestTask::CombatHeal).TaskCount, 120);
    saves->Save(true);
    // Starting again on the same day must keep the drawn boards, or the text would differ.
    EXPECT_EQ(fs->Text("dailyQuestSave"), written);

    // The game running: 20:59 to 21:01 UTC crosses into the next game day.
    const std::int32_t day = quests->CurrentDay();
    const std::int32_t week = quests->CurrentWeek();
    // 1202 frames of 0.1 seconds are 120.2 seconds, which carries the clock from 20:59 past the
    // day change at 21:00 UTC.
    RunFrames(1202, 0.1);
    EXPECT_EQ(quests->CurrentDay(), day + 1);
    EXPECT_EQ(quests->CurrentDay(), user->DailyService().CurrentDay());
    // The day change may also end the week, so this is worked out instead of assumed: weekly
    // progress is kept within a week and cleared with a new one.
    const bool newWeek = user->DailyService().CurrentWeek() != week;
    EXPECT_EQ(Weekly(DailyQuestTask::CombatHeal).TaskCount, newWeek ? 0 : 120);

    // The game closed for a week: both boards are new when it starts again.
    saves->Save(true);
    DestroyStores();
    // Seven days on top of the one already passed explain day + 8 below. The clock moves while no
    // store exists, so the renewal has to happen during loading.
    clock->SetWallClock(clock->WallClockUnixSeconds() + 7 * 86400.0);
    StartGame();
    EXPECT_EQ(quests->CurrentDay(), day + 8);
    EXPECT_EQ(quests->CurrentWeek(), user->DailyService().CurrentWeek());
    EXPECT_EQ(Weekly(DailyQuestTask::CombatHeal).TaskCount, 0);
}

TEST_F(DailyQuestsEnvTest, ADayBeforeTheFirstIsRenewedOnceNotOnEveryLoad) {
    auto document = SaveJson::Json::parse(Document());
    // A negative day lies before the first one, and loading has to replace it with the current
    // day.
    document["currentDay"] = -5;
    quests->LoadBytes(platform::ToBytes(document.dump()));
    EXPECT_EQ(quests->CurrentDay(), user->DailyService().CurrentDay());
    const std::string renewed = Document();
    quests->LoadBytes(platform::ToBytes(renewed));
    // If the renewed day were not stored properly, each load would draw the boards again and this
    // text would change.
    EXPECT_EQ(Document(), renewed);

    document = SaveJson::Json::parse(renewed);
    // The day in this document is current, so the refill is caused by the empty list and not by a
    // day change.
    document["quests"] = SaveJson::Json::array();
    quests->LoadBytes(platform::ToBytes(document.dump()));
    EXPECT_EQ(quests->Quests().size(), 9u) << "an empty board is made again";
}

}  // namespace
