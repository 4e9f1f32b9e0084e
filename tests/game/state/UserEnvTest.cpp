// Resources, energy and the user store's cost gateway and clock: spends that cannot be paid change nothing,
// energy regenerates on the player's clock whether the game ran or was closed, and the clock moves days.
#include "StateFixture.h"

#include "game/config/VOCost.h"
#include "game/state/DailyService.h"
#include "platform/scene/FrameLoop.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Game;
using namespace state_tests;

namespace {

// Fixture for a player who is past the tutorials and in the castle with no combat running. The
// listener is attached last, so whatever the set-up itself grants or spends never reaches events,
// and a test can check sizes from zero.
class UserEnvTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        StartGame();
        FinishTutorials();
        castle->SetCombat(false, false);
        changes = user->ResourceChanged().Subscribe([this](const ResourceChangedEventArgs& e) { events.push_back(e); });
    }
    // Reads the user store's clock afresh at each call, so an expected time built from it is only
    // right if no frames run in between.
    std::int64_t Now() const { return user->GetCurrentTimeSecondsLong(); }
    // Puts the player into a chosen energy state. The count is written straight into the
    // resources, which allows values above the cap of 20, and the timer is loaded through Init as
    // if from a save. A nextRestore of 0 means that no timer runs.
    void SetEnergy(std::int32_t count, std::int64_t nextRestore) {
        UserEnergySaveData data{nextRestore, 0, 0};
        user->Resources().Set("energy", count);
        user->Energy().Init(data);
    }
    // Keeps order and duplicates as given: two entries of one kind stay two entries, which the
    // grouping tests depend on.
    CostList Costs(std::initializer_list<std::pair<const char*, std::int32_t>> items) {
        CostList list;
        for (const auto& [kind, count] : items) list.push_back(std::make_shared<VOCost>(kind, count));
        return list;
    }

    std::vector<ResourceChangedEventArgs> events;
    // Declared after events, so it is destroyed before the vector its callback writes to.
    platform::Subscription changes;
};

TEST_F(UserEnvTest, ANewPlayerOwnsTheStartingResourcesAndNoEnergyTimerRuns) {
    EXPECT_EQ(user->Resources().Debug_GetStorage(','), "crystal:100,gold_coin:100,energy:20");
    EXPECT_EQ(user->Energy().NextEnergyRestore(), 0);
    EXPECT_EQ(user->Energy().TryProcess(), 20);
}

TEST_F(UserEnvTest, SpendingAndAddingChangeCountsAndAnnounceOnlyRealChanges) {
    auto& r = user->Resources();
    EXPECT_TRUE(r.TrySpend("gold_coin", 100));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].NewCount, 0);
    EXPECT_EQ(events[0].Delta(), -100);
    // The purse is empty by now. This refused spend and the two zero changes below must announce
    // nothing, though the zero changes still report success; that is why events stays at one.
    EXPECT_FALSE(r.TrySpend("gold_coin", 1));
    EXPECT_TRUE(r.Add("gold_coin", 0));
    EXPECT_TRUE(r.Change("gold_coin", 0));
    EXPECT_EQ(events.size(), 1u);
    EXPECT_TRUE(saves->NeedSave());
    EXPECT_TRUE(r.Add("shard_rare", std::numeric_limits<std::int32_t>::max()));
    EXPECT_TRUE(r.Add("shard_rare", 5));  // saturates instead of wrapping
    EXPECT_EQ(r.GetCount("shard_rare"), std::numeric_limits<std::int32_t>::max());
    // The lowest 32-bit value has no positive counterpart, so a check that negates the amount
    // first would overflow. The change has to be refused with the count left at 100.
    EXPECT_FALSE(r.Change("crystal", std::numeric_limits<std::int32_t>::min()));
    EXPECT_EQ(r.GetCount("crystal"), 100);
}

TEST_F(UserEnvTest, BadArgumentsAreReportedAndRefused) {
    // The errors are announced before the calls that log them, in the same order as the calls.
    testing_support::ExpectLoggedError("[ur] ad: bad k: ''");
    testing_support::ExpectLoggedError("[ur] sp: bad c: '-3', k: 'crystal'");
    testing_support::ExpectLoggedError("[ur] st: bad c: '-1', k: 'crystal'");
    EXPECT_FALSE(user->Resources().Add("", 5));
    EXPECT_FALSE(user->Resources().TrySpend("crystal", -3));
    EXPECT_FALSE(user->Resources().Set("crystal", -1));
    EXPECT_EQ(user->Resources().GetCount("crystal"), 100);
}

TEST_F(UserEnvTest, SpendAllPaysEveryCostOrNone) {
    auto& r = user->Resources();
    // Each entry could be paid alone out of 100, but together they need 110. The costs must be
    // summed by kind before the check, or the first 60 would be taken and the second entry would
    // then fail.
    EXPECT_FALSE(r.TrySpendAll(Costs({{"gold_coin", 60}, {"gold_coin", 50}})));
    EXPECT_EQ(r.GetCount("gold_coin"), 100);
    CostList grouped;
    // Grouping keeps the order in which kinds first appear: 60 + 40 gold becomes one entry of 100
    // in front of the crystal. Exactly 100 owned is enough.
    EXPECT_TRUE(r.IsEnoughAll(Costs({{"gold_coin", 60}, {"crystal", 1}, {"gold_coin", 40}}), grouped));
    ASSERT_EQ(grouped.size(), 2u);
    EXPECT_EQ(grouped[0]->Kind, "gold_coin");
    EXPECT_EQ(grouped[0]->Count(), 100);
    EXPECT_TRUE(r.TrySpendAll(Costs({{"gold_coin", 60}, {"crystal", 1}, {"gold_coin", 40}})));
    EXPECT_EQ(r.GetCount("gold_coin"), 0);
    EXPECT_EQ(r.GetCount("crystal"), 99);
}

TEST_F(UserEnvTest, ChangeCostRoutesByKindAndAListTriesEveryElement) {
    user->Resources().Set("gold_coin", 30);
    EXPECT_FALSE(user->ChangeCost("gold_coin", -50));
    EXPECT_EQ(user->Resources().GetCount("gold_coin"), 30);
    EXPECT_TRUE(user->ChangeCost("gold_coin", 0));
    // Unlike TrySpendAll, a list given to ChangeCost is not all or nothing. The 50 gold cannot be
    // paid from 30, so the result is false, yet the 5 crystals are still taken and 95 remain.
    EXPECT_FALSE(user->ChangeCost(Costs({{"gold_coin", 50}, {"crystal", 5}}), true));
    EXPECT_EQ(user->Resources().GetCount("crystal"), 95);
    // Energy costs go through the energy store and not just the resource count: dropping from 20
    // to 15 also starts the timer, due one step of 600 seconds from now.
    EXPECT_TRUE(user->ChangeCost(VOCost("energy", 5), true));
    EXPECT_EQ(user->GetCostCount("energy"), 15);
    EXPECT_EQ(user->Energy().NextEnergyRestore(), Now() + 600);
    // Rewards are merged like costs: crystal 1 + 3 gives 4 in the first place, and steel follows.
    const auto grouped = UserEnv::GroupRewards(Costs({{"crystal", 1}, {"steel", 2}, {"crystal", 3}}));
    ASSERT_EQ(grouped.size(), 2u);
    EXPECT_EQ(grouped[0]->Count(), 4);
}

// One energy comes back at the due time and one more for each full 600 seconds after it. The next
// due time is counted from the old one and not from the moment of the refresh, so a late refresh
// loses no part of a step.
TEST_F(UserEnvTest, EnergyRegeneratesInStepsAndKeepsItsPhase) {
    struct Case {
        std::int32_t count;
        std::int64_t elapsed;  // seconds after the due time
        std::int32_t expected;
        std::int64_t nextAfterDue;  // -1: the timer is cleared
    };
    // With 10 energy and 1300 seconds overdue, steps fall at 0, 600 and 1200, giving 13 and a next
    // step at 1800. From 19 the first step reaches the cap and clears the timer. An elapsed of -1
    // means the step is still a second away. 15000 seconds would give 26 steps but stop at 20, and
    // 25 is already above the cap, so it is kept and only the timer goes.
    const Case cases[] = {
        {10, 1300, 13, 1800}, {19, 1300, 20, -1}, {10, -1, 10, 0}, {0, 600 * 25, 20, -1}, {25, 5000, 25, -1},
    };
    for (const auto& c : cases) {
        const std::int64_t due = Now() - c.elapsed;
        SetEnergy(c.count, due);
        EXPECT_EQ(user->Energy().TryProcess(), c.expected) << c.count << " " << c.elapsed;
        EXPECT_EQ(user->Energy().NextEnergyRestore(), c.nextAfterDue < 0 ? 0 : due + c.nextAfterDue)
            << c.count << " " << c.elapsed;
    }
}

TEST_F(UserEnvTest, EnergyAboveTheCapIsKeptAndSpendsAndRewardsStartAndStopTheTimer) {
    SetEnergy(25, 0);
    EXPECT_EQ(user->Energy().TryProcess(), 25);
    // 25 - 10 leaves 15, which is below the cap, so this spend starts the timer. A spend that left
    // 20 or more would have nothing to restore.
    EXPECT_TRUE(user->Energy().Change(-10));
    EXPECT_EQ(user->Energy().CurEnergyCount(), 15);
    EXPECT_EQ(user->Energy().NextEnergyRestore(), Now() + 600);
    EXPECT_FALSE(user->Energy().Change(-16));  // refused: nothing changes
    EXPECT_EQ(user->Energy().CurEnergyCount(), 15);
    // A reward that brings the count back to 20 clears the timer.
    EXPECT_TRUE(user->Energy().Change(5));
    EXPECT_EQ(user->Energy().NextEnergyRestore(), 0);
    SetEnergy(20, 0);
    EXPECT_TRUE(user->Energy().Change(-5));
    const auto started = user->Energy().NextEnergyRestore();
    // Moves the clock on by 2.5 seconds, so a timer wrongly restarted by the next spend would show
    // a later due time.
    RunFrames(10, 0.25);
    EXPECT_TRUE(user->Energy().Change(-1));  // a running timer is left alone
    EXPECT_EQ(user->Energy().NextEnergyRestore(), started);
}

TEST_F(UserEnvTest, ATimestampFarAheadIsPulledInWhenEnergyIsRestored) {
    // Init limits the wait to one step of 600 seconds. Without the limit, a save made while the
    // device clock was far ahead would hold energy back until that time came. A stored 0 is left
    // at 0, even below the cap.
    SetEnergy(5, Now() + 100000);
    EXPECT_EQ(user->Energy().NextEnergyRestore(), Now() + 600);
    SetEnergy(5, 0);
    EXPECT_EQ(user->Energy().NextEnergyRestore(), 0);
}

TEST_F(UserEnvTest, EnergyFollowsTheClockAcrossMidnightsRunningAndClosed) {
    // 2026-06-10 23:50 UTC, spend to 2 energy just before midnight.
    clock->SetWallClock(1781135400.0);
    // 20 - 18 leaves 2 and starts the timer, due at spentAt + 600.
    user->Energy().Change(-18);
    ASSERT_EQ(user->Energy().CurEnergyCount(), 2);
    const std::int64_t spentAt = Now();

    // Running: 25 minutes in frames across UTC midnight, refreshed as the widget would.
    for (int i = 0; i < 25 * 60 * 4; ++i) {
        // The clock and the frame are stepped by the same quarter second. The loop makes 6000
        // frames, or 1500 seconds, with a refresh once a second; steps at 600 and 1200 raise 2 to
        // 4 and leave 1800 as the next.
        clock->Advance(0.25);
        platform::FrameLoop::RunFrame(0.25);
        if (i % 4 == 0) user->Energy().TryProcess();
    }
    user->Energy().TryProcess();
    EXPECT_EQ(user->Energy().CurEnergyCount(), 4);
    EXPECT_EQ(user->Energy().NextEnergyRestore(), spentAt + 1800);
    saves->Save(true);

    // Closed: ninety minutes pass with no game, across the game day's 21:00 boundary of the next day too.
    DestroyStores();
    // This is 6900 seconds after the spend. From the saved due time of 1800, steps fall at 1800,
    // 2400 and so on up to 6600, nine in all, so 4 becomes 13 and the next is due at 7200.
    clock->SetWallClock(static_cast<double>(spentAt) + 1500 + 5400);
    StartGame();
    EXPECT_EQ(user->GetCostCount("energy"), 4);  // regeneration waits for the first refresh
    EXPECT_EQ(user->Energy().TryProcess(), 13);
    EXPECT_EQ(user->Energy().NextEnergyRestore(), spentAt + 600 * 12);
    clock->SetWallClock(static_cast<double>(spentAt) + 86400 * 2);
    EXPECT_EQ(user->Energy().TryProcess(), 20);
    EXPECT_EQ(user->Energy().NextEnergyRestore(), 0);
}

TEST_F(UserEnvTest, TheClockAddsTheForwardAndMidnightsArePlainUtc) {
    // The second argument adds whole days to the next midnight: 1800 seconds ahead for 0, and
    // 86400 more for 1. A time exactly on midnight gives the following one, so the result is
    // always later than the input.
    EXPECT_DOUBLE_EQ(UserEnv::NextMidnightTime(1772753400.0, 0), 1772755200.0);  // 2026-03-05 23:30
    EXPECT_DOUBLE_EQ(UserEnv::NextMidnightTime(1772753400.0, 1), 1772841600.0);
    EXPECT_DOUBLE_EQ(UserEnv::NextMidnightTime(1772755200.0, 0), 1772841600.0);  // exactly midnight
    // Forwarding the clock is refused with an exception until the admin flag is set.
    EXPECT_THROW(user->Cheat_ForwardTime(10), std::runtime_error);
    Hollowgate::Hollowgate::SetIsAdmin(true);
    int days = 0;
    auto s = user->DailyService().DayEndedEvent().Subscribe([&] { ++days; });
    const double before = user->GetCurrentTimeSeconds();
    const auto dayBefore = user->CurrentDay();
    // 90000 seconds is 25 hours, so at least one day boundary is passed. The day must end once,
    // and the day number must rise by one with it.
    user->Cheat_ForwardTime(90000);
    EXPECT_NEAR(user->GetCurrentTimeSeconds() - before, 90000.0, 0.01);
    EXPECT_EQ(days, 1);
    EXPECT_EQ(user->CurrentDay(), dayBefore + 1);
    user->AdminChangeDefeatCounter(4);
    EXPECT_EQ(user->DefeatCounter(), 4);
}

TEST_F(UserEnvTest, RateTheGameIsAskedUntilFourPutOffsOrAnyRating) {
    user->UpdateRateApp(3);
    EXPECT_FALSE(user->CanShowRateApp());
    // A rating of 0 undoes the 3 stored above and lets the question be asked again. After that
    // nullopt counts as a put-off: three leave the question open and the fourth ends it.
    user->UpdateRateApp(0);
    EXPECT_TRUE(user->CanShowRateApp());
    for (int i = 0; i < 3; ++i) user->UpdateRateApp(std::nullopt);
    EXPECT_TRUE(user->CanShowRateApp());
    user->UpdateRateApp(std::nullopt);
    EXPECT_FALSE(user->CanShowRateApp());
    user->UpdateRateApp(5);
    EXPECT_FALSE(user->CanShowRateApp());
}

}  // namespace
