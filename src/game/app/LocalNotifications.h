#pragma once
// The game's reminders while it is closed: going to the background schedules one for the moment the shop's
// free gifts come back and four come-back reminders one, three, seven and thirty days on, each moved into
// the day between 10:00 and 21:59 of the device's clock; coming back (and starting) cancels them all. The
// permission to post is asked for whenever the region map is shown, once the player has come far enough
// and no tutorial runs. The device's notification service is reached through ILocalNotifications.

#include "game/app/Singleton.h"
#include "platform/core/Event.h"
#include "platform/device/NotificationService.h"

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace Game {

// A date and time of the device's local clock.
using LocalDateTime = std::chrono::local_seconds;

class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;
    virtual void CancelAllNotifications() = 0;
    virtual bool AccessGranted() = 0;
    virtual void ScheduleNotification(const std::string& id, const std::string& title, const std::string& body,
                                      LocalDateTime fireTime) = 0;
    virtual void RescheduleNotification(const std::string& id, const std::string& title, const std::string& body,
                                        LocalDateTime fireTime) = 0;
    virtual void RequestPermissions() = 0;
};

// The reminders on the device's local-notification service, on the game's own channel.
class AndroidLocalNotifications : public ILocalNotifications {
public:
    AndroidLocalNotifications();
    void CancelAllNotifications() override;
    bool AccessGranted() override;
    void ScheduleNotification(const std::string& id, const std::string& title, const std::string& body,
                              LocalDateTime fireTime) override;
    void RescheduleNotification(const std::string& id, const std::string& title, const std::string& body,
                                LocalDateTime fireTime) override;
    void RequestPermissions() override;

    // The moment of the system clock that the device's local clock shows as that time.
    static std::chrono::system_clock::time_point ToSystemTime(LocalDateTime local);

    platform::NotificationChannel m_Channel;
};

class LocalNotifications : public Singleton<LocalNotifications> {
public:
    static constexpr const char* kDay0TestNotification = "kDay0TestNotification";
    static constexpr const char* kDay1Notification = "kDay1Notification";
    static constexpr const char* kDay3Notification = "kDay3Notification";
    static constexpr const char* kDay7Notification = "kDay7Notification";
    static constexpr const char* kDay30Notification = "kDay30Notification";
    static constexpr const char* kShopNewAdsBonusesNotification = "kShopNewAdsBonusesNotification";
    static constexpr int EarlyHour = 10;
    static constexpr int LateHour = 22;
    static constexpr int MinRemainingTime = 7200;

    std::array<std::string, 2> m_Day_1_NotificationKeys{"push_notif_day1_1", "push_notif_day1_2"};
    std::array<std::string, 2> m_Day_3_NotificationKeys{"push_notif_day3_1", "push_notif_day3_2"};
    std::array<std::string, 2> m_Day_7_NotificationKeys{"push_notif_day7_1", "push_notif_day7_2"};
    std::array<std::string, 2> m_Day_30_NotificationKeys{"push_notif_day30_1", "push_notif_day30_2"};

    static ILocalNotifications& Implementation();

    static bool IsUserReadyForNotifications();
    void OnRegionMediatorShowed();
    void TryRequestPermissions();
    void Debug_ImplRequestPermissions();
    static std::string GetRandomNotificationText(const std::array<std::string, 2>& keys);

    // What going to the background does, at that local time.
    void ScheduleOnPause(LocalDateTime now);
    static std::optional<LocalDateTime> RescheduleShopNewAdsBonusesNotification(LocalDateTime now);
    void RescheduleComeBackNotifications(LocalDateTime now) const;
    static LocalDateTime TryFixBadDayTime(LocalDateTime time);
    static double TryFixSmallRemainingTime(double remaining);
    // The device's local clock now.
    static LocalDateTime Now();

protected:
    void Start() override;
    void ReleaseInstance() override;

private:
    void OnPause(bool paused);

    static inline std::unique_ptr<ILocalNotifications> s_Implementation;
    platform::Subscription _regionShowed;
    platform::Subscription _pause;
};

}  // namespace Game
