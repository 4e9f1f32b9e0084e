#pragma once
// The game day shared by the daily features: it begins at 00:00 in UTC+3 (21:00 UTC), is numbered from
// 1 June 2026 and groups into weeks of seven days from that date. The service follows the player's clock,
// fires when the day ends and announces each new day once.

#include "game/state/AwaitableTimer.h"
#include "platform/core/Event.h"
#include "platform/core/Task.h"

#include <cstdint>
#include <memory>

namespace Game {

class UserEnv;

struct DayData {
    std::int32_t CurrentDay = 0;
    double NextDayTime = 0.0;
    double NextWeekTime = 0.0;
};

class DailyService {
public:
    static constexpr std::int64_t MIDNIGHT_OFFSET = 10800;
    // 2026-06-01 as days since the Unix epoch: the date of day 0.
    static constexpr std::int64_t START_POINT_DAYS = 20605;

    explicit DailyService(UserEnv& userEnv);
    ~DailyService();
    DailyService(const DailyService&) = delete;
    DailyService& operator=(const DailyService&) = delete;

    static DayData GetDayData(double timestamp);
    DayData GetDayData() const;
    void Refresh(bool notifyOnDayChange);
    // Stops the day-end timer and the time-forward subscription; a disposed service never announces again.
    void Dispose();

    platform::Event<>& DayEndedEvent() { return _dayEndedEvent; }
    std::int32_t CurrentDay() const { return m_CurrentDay; }
    std::int32_t CurrentWeek() const { return m_CurrentDay / 7; }
    double NextDayTime() const { return m_NextDayTime; }
    double NextWeekTime() const { return m_NextWeekTime; }

private:
    static platform::Task<void> WaitDayEnd(std::shared_ptr<bool> alive, DailyService* self, platform::Task<void> timer);
    void OnTimeForwarded() { Refresh(true); }

    UserEnv& m_UserEnv;
    AwaitableTimer m_DayEndTimer;
    std::int32_t m_CurrentDay = 0;
    double m_NextDayTime = 0.0;
    double m_NextWeekTime = 0.0;
    bool m_HasDayData = false;
    platform::Event<> _dayEndedEvent;
    platform::Subscription _timeForwarded;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Game
