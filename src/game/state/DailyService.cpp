/*
 * Turns the player's clock into a numbered game day and announces when that number changes.
 * Refresh is the centre: it works out the day, stores it and arms a timer for the next boundary,
 * and both the timer and a forwarded clock lead back to it. A flag shared with the waiting
 * coroutine keeps it from touching a service that has been disposed.
 */
#include "game/state/DailyService.h"

#include "game/state/DayMath.h"
#include "game/state/UserEnv.h"

#include <cmath>

namespace Game {

DailyService::DailyService(UserEnv& userEnv) : m_UserEnv(userEnv) {
    _timeForwarded = UserEnv::TimeForwarded().Subscribe([this] { OnTimeForwarded(); });
    // The first reading only fills the fields, without an event. UserEnv must already be able to
    // tell the time here.
    Refresh(false);
}

DailyService::~DailyService() { Dispose(); }

DayData DailyService::GetDayData(double timestamp) {
    const auto shifted = static_cast<std::int64_t>(std::trunc(timestamp + static_cast<double>(MIDNIGHT_OFFSET)));
    // Day 0 starts at 1780261200: adding 10800 gives 1780272000, which divided by 86400 is 20605.
    const std::int64_t gameDate = FloorDiv(shifted, SECONDS_PER_DAY);
    DayData data;
    data.CurrentDay = static_cast<std::int32_t>(gameDate - START_POINT_DAYS);
    data.NextDayTime = static_cast<double>((gameDate + 1) * SECONDS_PER_DAY - MIDNIGHT_OFFSET);
    const std::int64_t remainder = data.CurrentDay % 7;
    // On day 9 the remainder is 2, so the week ends 5 dates on, at the start of day 14.
    data.NextWeekTime = static_cast<double>((gameDate + 7 - remainder) * SECONDS_PER_DAY - MIDNIGHT_OFFSET);
    return data;
}

DayData DailyService::GetDayData() const { return GetDayData(m_UserEnv.GetCurrentTimeSeconds()); }

void DailyService::Refresh(bool notifyOnDayChange) {
    const std::int32_t previousDay = m_CurrentDay;
    const bool hadDayData = m_HasDayData;
    const DayData data = GetDayData();
    m_CurrentDay = data.CurrentDay;
    m_NextDayTime = data.NextDayTime;
    m_NextWeekTime = data.NextWeekTime;
    m_HasDayData = true;
    m_DayEndTimer.Cancel();
    // Armed again on every refresh, so a timer that fires slightly early finds the same day,
    // raises nothing and waits out the rest.
    WaitDayEnd(_alive, this, m_DayEndTimer.Run(m_NextDayTime - m_UserEnv.GetCurrentTimeSeconds())).Forget();
    // Raised last, so listeners already read the new day from CurrentDay.
    if (notifyOnDayChange && hadDayData && previousDay != m_CurrentDay) _dayEndedEvent.Raise();
}

void DailyService::Dispose() {
    *_alive = false;
    m_DayEndTimer.Dispose();
    _timeForwarded.Reset();
}

platform::Task<void> DailyService::WaitDayEnd(std::shared_ptr<bool> alive, DailyService* self,
                                              platform::Task<void> timer) {
    try {
        co_await timer;
    } catch (const platform::OperationCanceled&) {
        co_return;
    }
    // The coroutine holds its own share of the flag, so it can be read after the service is gone;
    // self may be used only once it has been checked.
    if (!*alive) co_return;
    self->Refresh(true);
}

}  // namespace Game
