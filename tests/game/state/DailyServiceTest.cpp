// The game day: its numbering from 1 June 2026 in UTC+3, the end-of-day timer that announces each new day
// once, and the restartable timer beneath it.
#include "game/state/DailyService.h"

#include "StateFixture.h"

#include "game/state/AwaitableTimer.h"

#include <gtest/gtest.h>

using namespace Game;
using namespace state_tests;

namespace {

class DailyServiceTest : public StateTest {};

TEST_F(DailyServiceTest, DaysAndWeeksAreCountedInUtcPlusThreeFromTheStartDate) {
    struct Case {
        double time;
        std::int32_t day;
        double nextDay;
        double nextWeek;
    };
    const Case cases[] = {
        // 2026-06-01 20:59:59 UTC: still day 0; the day ends at 21:00, the week on 2026-06-07 21:00.
        {1780347599.0, 0, 1780347600.0, 1780866000.0},
        {1780347600.0, 1, 1780434000.0, 1780866000.0},
        // 2026-06-10 12:00 UTC: day 9 of week 1, which ends 2026-06-14 21:00.
        {1781092800.0, 9, 1781125200.0, 1781470800.0},
        // 2026-05-31 12:00 UTC: before the start, the day is negative and is not clamped.
        {1780228800.0, -1, 1780261200.0, 1780866000.0},
    };
    for (const auto& c : cases) {
        const DayData data = DailyService::GetDayData(c.time);
        EXPECT_EQ(data.CurrentDay, c.day) << c.time;
        EXPECT_DOUBLE_EQ(data.NextDayTime, c.nextDay) << c.time;
        EXPECT_DOUBLE_EQ(data.NextWeekTime, c.nextWeek) << c.time;
    }
}

TEST_F(DailyServiceTest, TheDayEndIsAnnouncedOnceByTheRunningTimer) {
    clock->SetWallClock(1781125200.0 - 2.0);  // two seconds before the game day 9 ends
    StartGame();
    auto& service = user->DailyService();
    EXPECT_EQ(service.CurrentDay(), 9);
    EXPECT_EQ(service.CurrentWeek(), 1);
    int announced = 0;
    auto s = service.DayEndedEvent().Subscribe([&] { ++announced; });
    RunFrames(12, 0.25);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(service.CurrentDay(), 10);
    EXPECT_EQ(user->CurrentDay(), 10);
    RunFrames(40, 0.25);
    EXPECT_EQ(announced, 1);
}

TEST_F(DailyServiceTest, ANewServiceNeverAnnouncesAndADisposedOneStaysSilent) {
    StartGame();
    int announced = 0;
    auto s = user->DailyService().DayEndedEvent().Subscribe([&] { ++announced; });
    user->DailyService().Refresh(true);  // same day: nothing
    EXPECT_EQ(announced, 0);
    user->DailyService().Dispose();
    clock->SetWallClock(1781125200.0 + 10.0);
    RunFrames(4, 0.25);
    Hollowgate::Hollowgate::SetIsAdmin(true);
    user->Cheat_ForwardTime(3600);
    EXPECT_EQ(announced, 0);
}

TEST_F(DailyServiceTest, ARestartedTimerCompletesOnceAndTheOldRunEndsCancelled) {
    AwaitableTimer timer;
    const int before = timer.Version();
    timer.Cancel();
    EXPECT_EQ(timer.Version(), before);
    EXPECT_TRUE(timer.Task().IsCompleted());

    auto now = timer.Run(0);
    EXPECT_FALSE(now.IsCompleted());
    RunFrames(1);
    EXPECT_TRUE(now.IsCompleted());
    EXPECT_FALSE(timer.IsRunning());

    auto first = timer.Run(5);
    RunFrames(4, 0.25);
    auto second = timer.Run(10);
    EXPECT_TRUE(first.IsCanceled());
    RunFrames(39, 0.25);
    EXPECT_FALSE(second.IsCompleted());
    RunFrames(2, 0.25);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.IsCanceled());
}

}  // namespace
