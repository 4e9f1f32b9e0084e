/*
 * These tests drive the daily reward and dungeon stores across the start of a game day, on a
 * virtual clock that the fixture parks one minute before the boundary. Each test acts on the
 * stores for the current day. Some then let frames run past the boundary, while others reload
 * edited save data to reach states that playing would take days to produce. Two counters fed by
 * the stores' change events show whether a renewal was announced, so a test compares against a
 * value taken beforehand. The clock must be set before the game starts, and both stores are
 * cleared before the counters are attached.
 */
#include "../config/ConfFixture.h"
#include "StateFixture.h"

#include "game/config/QuestRecords.h"
#include "game/state/BarracksEnv.h"
#include "game/state/DailyRewardEnv.h"
#include "game/state/DailyService.h"
#include "game/state/DungeonEnv.h"

#include <gtest/gtest.h>

using namespace Game;

namespace {

class DailyStoresTest : public state_tests::StateTest {
protected:
    // The order matters: the configuration is loaded and the clock set before StartGame, so the
    // first day the game sees is the one the tests expect.
    void SetUp() override {
        StateTest::SetUp();
        config_test::LoadConf();
        // 2026-06-10 20:59 UTC: a minute before the next game day begins at 00:00 UTC+3.
        clock->SetWallClock(1781125140.0);
        StartGame();
        barracks = &stores->AddComponent<BarracksEnv>();
        barracks->Clear();
        rewards = &stores->AddComponent<DailyRewardEnv>();
        dungeon = &stores->AddComponent<DungeonEnv>();
        rewards->RegisterFileName();
        dungeon->RegisterFileName();
        rewards->Clear();
        dungeon->Clear();
        // Subscribing after the Clear calls keeps anything raised during set-up out of the
        // counters. The handlers capture the fixture itself, whose counters they increment.
        rewards->DailyRewardChanged.Add([this] { ++rewardChanges; });
        dungeon->DungeonRefreshEvent.Add([this] { ++dungeonRefreshes; });
    }
    // Moves the clock on frame by frame, as the running game does, so that the game-day timer fires.
    void Wait(double seconds) { RunFrames(static_cast<int>(seconds * 10) + 2, 0.1); }
    // Flattens a cost list into kind and count pairs in list order, so the comparisons check the
    // order of the entries as well as their amounts.
    std::vector<std::pair<std::string, std::int32_t>> Costs(const CostList& costs) {
        std::vector<std::pair<std::string, std::int32_t>> out;
        for (const auto& cost : costs) out.emplace_back(cost->Kind, cost->Count());
        return out;
    }

    BarracksEnv* barracks = nullptr;
    DailyRewardEnv* rewards = nullptr;
    DungeonEnv* dungeon = nullptr;
    int rewardChanges = 0;
    int dungeonRefreshes = 0;
};

TEST_F(DailyStoresTest, OneLoginRewardPerGameDayInSequence) {
    ASSERT_TRUE(rewards->DailyBonusAvailable());
    EXPECT_EQ(Costs(rewards->TakeDailyReward()),
              (std::vector<std::pair<std::string, std::int32_t>>{{"gold_coin", 100}}));
    EXPECT_EQ(rewards->CurrentIndex(), 1);
    EXPECT_FALSE(rewards->DailyBonusAvailable());
    // The message is compared too, so a different runtime_error would not pass for the refusal.
    // ADD_FAILURE is reached only when nothing was thrown.
    try {
        rewards->TakeDailyReward();
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "DailyRewardEnv.TakeDailyReward: daily reward is not available");
    }
    // A refused take must leave the index alone, otherwise a second tap would skip a reward.
    EXPECT_EQ(rewards->CurrentIndex(), 1);
    // 20:59 UTC to 21:01 UTC of the same date crosses the start of the next game day.
    const int before = rewardChanges;
    // Wait(120.0) runs 1202 frames of 0.1 s, about 120.2 s. Starting 60 s before the boundary, it
    // ends about a minute into the next day.
    Wait(120.0);
    EXPECT_GT(rewardChanges, before);
    ASSERT_TRUE(rewards->DailyBonusAvailable());
    rewards->TakeDailyReward();
    EXPECT_EQ(rewards->CurrentIndex(), 2);
    EXPECT_FALSE(rewards->DailyBonusAvailable());
}

TEST_F(DailyStoresTest, TheSequenceStartsAgainAfterItsLastDayAndSurvivesARestart) {
    // Index 6 is the last step of the configured sequence, and a taken time of 0 lies far before
    // today, so the reward can be claimed at once. Taking it moves the index from 6 back to 0.
    rewards->LoadBytes(platform::ToBytes(R"({"ContentVersion":1,"BonusIndex":6,"BonusTakenTimestamp":0})"));
    EXPECT_EQ(rewards->CurrentIndex(), 6);
    // The cycle is listed from its first day, key 0, even while the current index is 6.
    EXPECT_EQ(rewards->GetCurrentCycleRewards().begin()->first, 0);
    rewards->TakeDailyReward();
    EXPECT_EQ(rewards->CurrentIndex(), 0);
    const auto text = platform::ToText(rewards->SaveBytes());
    rewards->LoadBytes(platform::ToBytes(text));
    // The time of the last take has to be saved along with the index; without it a restart would
    // offer the same day's reward again.
    EXPECT_FALSE(rewards->DailyBonusAvailable());
    EXPECT_EQ(platform::ToText(rewards->SaveBytes()), text);
    // An index stored as a string is rejected with an exception and not converted to a number.
    EXPECT_THROW(rewards->LoadBytes(platform::ToBytes(R"({"BonusIndex":"6"})")), std::exception);
}

TEST_F(DailyStoresTest, ADayBuildsADungeonWithTwoTriesAndBothAdverts) {
    EXPECT_EQ(dungeon->LevelsCount(), 2);
    EXPECT_EQ(dungeon->TriesLeft(), 2);
    EXPECT_TRUE(dungeon->CanAdsGetTry());
    EXPECT_TRUE(dungeon->CanAdsRerollEffects());
    ASSERT_TRUE(dungeon->Effects());
    EXPECT_EQ(dungeon->CurrentDay(), user->DailyService().CurrentDay());

    dungeon->SpendTry();
    dungeon->SpendTry();
    try {
        dungeon->SpendTry();
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "DungeonEnv.SpendTry: cant spend try (0)");
    }
    // No tries are left here, yet the notification stays on because the advert can still grant
    // one. It goes off once that extra try has been granted and spent.
    EXPECT_TRUE(dungeon->GetNotificationTries());
    dungeon->AdsGetTry();
    EXPECT_THROW(dungeon->AdsGetTry(), std::runtime_error);
    dungeon->SpendTry();
    EXPECT_FALSE(dungeon->GetNotificationTries());

    // A reroll has to give a different effect set, never the same one again, and is allowed once a
    // day.
    const auto first = dungeon->EffectsIndex();
    dungeon->AdsRerollEffects();
    EXPECT_NE(dungeon->EffectsIndex(), first);
    EXPECT_THROW(dungeon->AdsRerollEffects(), std::runtime_error);

    // Progress keeps the best result: 2 followed by 1 stays 2, so the calls neither add up to 3
    // nor fall back to 1.
    dungeon->CompleteLevels(2);
    dungeon->CompleteLevels(1);
    EXPECT_EQ(dungeon->CompletedLevels(), 2);
    // The tries are also at zero here (2 - 2 + 1 - 1), so this message shows that completion is
    // checked before the number of tries.
    try {
        dungeon->SpendTry();
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "DungeonEnv.SpendTry: dungeon completed (2/2)");
    }

    const int before = dungeonRefreshes;
    Wait(120.0);
    // Exactly one refresh is expected although the wait goes on for about a minute after the
    // boundary.
    EXPECT_EQ(dungeonRefreshes, before + 1);
    EXPECT_EQ(dungeon->TriesLeft(), 2);
    EXPECT_EQ(dungeon->CompletedLevels(), 0);
    EXPECT_TRUE(dungeon->CanAdsRerollEffects());
}

TEST_F(DailyStoresTest, DungeonRewardsAreTakenOncePerThreshold) {
    // 17 completed levels pass the thresholds 5, 10 and 15, so a single call pays all three and
    // records them as taken.
    dungeon->CompleteLevels(17);
    EXPECT_TRUE(dungeon->GetNotificationReward());
    EXPECT_EQ(Costs(dungeon->TakeRewards()), (std::vector<std::pair<std::string, std::int32_t>>{
                                                 {"key_lb_chest_0", 1}, {"crystal", 10}, {"steel", 8}}));
    EXPECT_EQ(dungeon->RewardsTaken(), (std::vector<std::int32_t>{5, 10, 15}));
    EXPECT_FALSE(dungeon->GetNotificationReward());
    try {
        dungeon->TakeRewards();
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "DungeonEnv.TakeRewards: list is empty");
    }
}

TEST_F(DailyStoresTest, TheDungeonKeepsTodayAcrossARestartAndRenewsAnOlderDay) {
    dungeon->InitDungeon();
    dungeon->SpendTry();
    const auto text = platform::ToText(dungeon->SaveBytes());
    const int before = dungeonRefreshes;
    dungeon->LoadBytes(platform::ToBytes(text));
    EXPECT_EQ(dungeonRefreshes, before);
    EXPECT_EQ(dungeon->TriesLeft(), 1);
    // InitDungeon fixed the map at 1, and the reload must keep it. A renewed dungeon reports 0
    // until it is entered again.
    EXPECT_EQ(dungeon->MapId(), 1);
    EXPECT_EQ(platform::ToText(dungeon->SaveBytes()), text);

    auto json = nlohmann::json::parse(text);
    // Moving the saved day back by one makes the save look like yesterday's, so loading it builds
    // a fresh dungeon: the tries return from 1 to 2 and the map to 0.
    json["CurrentDay"] = dungeon->CurrentDay() - 1;
    dungeon->LoadBytes(platform::ToBytes(json.dump()));
    EXPECT_EQ(dungeonRefreshes, before + 1);
    EXPECT_EQ(dungeon->TriesLeft(), 2);
    EXPECT_EQ(dungeon->MapId(), 0);

    // An empty chain is renewed even on the saved day.
    json["CurrentDay"] = dungeon->CurrentDay();
    json["LevelIndexes"] = nlohmann::json::array();
    dungeon->LoadBytes(platform::ToBytes(json.dump()));
    EXPECT_EQ(dungeon->LevelsCount(), 2);
}

TEST_F(DailyStoresTest, BeforeTheFirstEntryTheBalanceIsTheOneTheEntryWouldFix) {
    EXPECT_EQ(dungeon->MapId(), 0);
    // The balance number never drops below 1 before entry, so a player with no completed map still
    // gets a valid one.
    EXPECT_EQ(dungeon->BalanceId(), std::max(1, castle->MaxMapCompletedNumber()));
    dungeon->InitDungeon();
    EXPECT_EQ(dungeon->BalanceId(), dungeon->MapId());
}

}  // namespace
