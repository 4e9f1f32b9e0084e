/*
 * Turns a pause of the app into scheduled reminders and a resume into their cancellation, all
 * through one device service made on first use. Start hooks two events: the region map being
 * shown, which can lead to a permission request, and the frame loop's pause notice. On a pause the
 * shop reminder is worked out first, and its fire time, when there is one, becomes the starting
 * point of the come-back reminders, so the order of those two steps matters. Times stay readings
 * of the local clock while they are shifted and become system time only on their way to the
 * device.
 */
#include "game/app/LocalNotifications.h"

#include "game/app/TutorialManager.h"
#include "game/config/ConfUtils.h"
#include "game/config/References.h"
#include "game/config/RequirementChecker.h"
#include "game/screens/region_map/RegionMap.h"
#include "game/screens/shop/ShopMediator.h"
#include "game/state/ShopEnv.h"
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/lang/Lang.h"
#include "platform/core/Environment.h"
#include "platform/core/Log.h"
#include "platform/device/DeviceServices.h"
#include "platform/scene/FrameLoop.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ctime>

namespace Game {

namespace {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::seconds;

// Writes for admins only, so an ordinary player's log does not show why a reminder was skipped or
// moved.
void Trace(const std::string& text) {
    if (Hollowgate::Hollowgate::IsAdmin()) platform::Log::Info("(ad) {}", text);
}

// An empty text counts as blank too, since all_of holds for an empty range. Taking unsigned char
// keeps isspace defined for bytes above 127.
bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

// ---- The device's service ----

AndroidLocalNotifications::AndroidLocalNotifications() {
    // The channel is kept as a member because each scheduled notification names its id;
    // registering it in the constructor puts it in place before the first one is scheduled.
    m_Channel = {"ember_vale_id", "Ember Vale", "Ember Vale notification channel",
                 platform::NotificationImportance::High};
    platform::DeviceServices::Notifications().RegisterChannel(m_Channel);
}

void AndroidLocalNotifications::CancelAllNotifications() { platform::DeviceServices::Notifications().CancelAll(); }

bool AndroidLocalNotifications::AccessGranted() {
    return platform::DeviceServices::Notifications().Permission() == platform::NotificationPermission::Allowed;
}

// Splits the local time into calendar fields and lets mktime apply the device's time zone.
std::chrono::system_clock::time_point AndroidLocalNotifications::ToSystemTime(LocalDateTime local) {
    const auto day = std::chrono::floor<days>(local);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss time{local - day};
    std::tm parts{};
    // std::tm counts years from 1900 and months from zero: 5 March 2024 becomes tm_year 124,
    // tm_mon 2, tm_mday 5.
    parts.tm_year = static_cast<int>(date.year()) - 1900;
    parts.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    parts.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    parts.tm_hour = static_cast<int>(time.hours().count());
    parts.tm_min = static_cast<int>(time.minutes().count());
    parts.tm_sec = static_cast<int>(time.seconds().count());
    // A negative value makes mktime work out whether daylight saving applies on that date, so a
    // reminder for 10:00 still fires at 10:00 when the clocks change in between.
    parts.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&parts));
}

void AndroidLocalNotifications::ScheduleNotification(const std::string& id, const std::string& title,
                                                     const std::string& body, LocalDateTime fireTime) {
    platform::ScheduledNotification notification;
    // RescheduleNotification cancels by an id derived with the same function; the two must stay
    // alike, or the old notification would not be found.
    notification.id = platform::NotificationService::IdFromText(id);
    notification.channelId = m_Channel.id;
    notification.title = title;
    notification.body = body;
    notification.fireTime = ToSystemTime(fireTime);
    platform::DeviceServices::Notifications().Schedule(notification);
}

void AndroidLocalNotifications::RescheduleNotification(const std::string& id, const std::string& title,
                                                       const std::string& body, LocalDateTime fireTime) {
    // Cancelling first replaces a pending reminder of the same id. A blank id names nothing to
    // cancel, but the notification is still scheduled.
    if (!Blank(id)) platform::DeviceServices::Notifications().Cancel(platform::NotificationService::IdFromText(id));
    ScheduleNotification(id, title, body, fireTime);
}

void AndroidLocalNotifications::RequestPermissions() {
    const auto status = platform::DeviceServices::Notifications().RequestPermission();
    platform::Log::Info("req perm for loc not, status: '{0}'", platform::ToString(status));
}

// ---- The component ----

ILocalNotifications& LocalNotifications::Implementation() {
    // Being static, the service outlives a single component and serves the static methods as well,
    // which need no instance.
    if (!s_Implementation) s_Implementation = std::make_unique<AndroidLocalNotifications>();
    return *s_Implementation;
}

void LocalNotifications::Start() {
    // Reminders left from an earlier run are dropped here, as the pause notice only covers
    // resuming within a run.
    if (Implementation().AccessGranted()) Implementation().CancelAllNotifications();
    _regionShowed = RegionMapMediator::Showed().Subscribe(*this, [this] { OnRegionMediatorShowed(); });
    _pause = platform::FrameLoop::PauseNotice().Subscribe(*this, [this](bool paused) { OnPause(paused); });
}

void LocalNotifications::ReleaseInstance() {
    // Both handlers capture this, so the subscriptions end before the base class releases the
    // instance.
    _regionShowed.Reset();
    _pause.Reset();
    Singleton<LocalNotifications>::ReleaseInstance();
}

void LocalNotifications::OnPause(bool paused) {
    if (paused) {
        ScheduleOnPause(Now());
    } else if (Implementation().AccessGranted()) {
        Implementation().CancelAllNotifications();
    }
}

// A failed check is reported and counts as not ready, so the permission request is merely put off
// until the map is shown again.
bool LocalNotifications::IsUserReadyForNotifications() {
    try {
        return RequirementChecker::CheckRequirement(References::LOCAL_PUSH_LOCK_REQUIREMENT.get()) &&
               !TutorialManager::IsAnyTutorialActive();
    } catch (...) {
        Hollowgate::Hollowgate::ReportError("LocalNotifications", "IsUserReadyForNotifications: failed",
                                            std::current_exception());
        return false;
    }
}

void LocalNotifications::OnRegionMediatorShowed() {
    try {
        // A standard exception stops here as a warning and does not travel back into the map's
        // event.
        TryRequestPermissions();
    } catch (const std::exception& error) {
        platform::Log::Warning("OnRegionMediatorShowed: {}", error.what());
    }
}

// Readiness is tested first, so a player still in a tutorial is not asked; access already granted
// ends it without a second request.
void LocalNotifications::TryRequestPermissions() {
    if (!IsUserReadyForNotifications()) return;
    if (Implementation().AccessGranted()) return;
    Implementation().RequestPermissions();
}

void LocalNotifications::Debug_ImplRequestPermissions() { Implementation().RequestPermissions(); }

std::string LocalNotifications::GetRandomNotificationText(const std::array<std::string, 2>& keys) {
    // The array holds language keys, not texts; one is drawn at each call, so the wording can
    // differ from one pause to the next.
    return Hollowgate::Lang::Instance().GetString(keys[static_cast<std::size_t>(ConfUtils::RandomIndex(keys))]);
}

LocalDateTime LocalNotifications::Now() {
    const auto wall = static_cast<std::time_t>(std::floor(platform::Environment::WallClockUnixSeconds()));
    std::tm parts{};
    localtime_r(&wall, &parts);
    // Here the std::tm offsets are undone: 1900 is added to the year and 1 to the month.
    const auto date = std::chrono::year{parts.tm_year + 1900} / (parts.tm_mon + 1) / parts.tm_mday;
    return std::chrono::local_days{date} + hours{parts.tm_hour} + std::chrono::minutes{parts.tm_min} +
           seconds{parts.tm_sec};
}

// Leaves times from 10:00:00 to 21:59:59 as they are. 09:59 becomes 10:00 of the same day, and
// 22:00 becomes 10:00 of the next; adding days to a day count carries over month and year ends.
LocalDateTime LocalNotifications::TryFixBadDayTime(LocalDateTime time) {
    const auto day = std::chrono::floor<days>(time);
    const auto hour = std::chrono::floor<hours>(time - day).count();
    if (hour < EarlyHour) return day + hours{EarlyHour};
    if (hour >= LateHour) return day + days{1} + hours{EarlyHour};
    return time;
}

// Adds the two hours to a short wait instead of raising it to two hours: 600 seconds become 7800,
// while 7200 stays 7200.
double LocalNotifications::TryFixSmallRemainingTime(double remaining) {
    if (remaining < MinRemainingTime) {
        Trace(fmt::format("will for '{0}'", remaining));
        return remaining + MinRemainingTime;
    }
    Trace(fmt::format("skip for '{0}'", remaining));
    return remaining;
}

void LocalNotifications::ScheduleOnPause(LocalDateTime now) {
    // With no shop reminder now stays the moment of the pause. Otherwise, a pause at 20:00 with
    // gifts due in three hours gives 23:00, moved to 10:00 the next day, and the one-day reminder
    // then falls at 10:00 the day after that.
    if (const auto shop = RescheduleShopNewAdsBonusesNotification(now)) now = *shop;
    RescheduleComeBackNotifications(now);
}

// Answers the fire time, or nothing when no reminder was scheduled. The instance and the loaded
// save are checked before the remaining time is asked for.
std::optional<LocalDateTime> LocalNotifications::RescheduleShopNewAdsBonusesNotification(LocalDateTime now) {
    auto& implementation = Implementation();
    if (!implementation.AccessGranted()) {
        Trace("stop, no access");
        return std::nullopt;
    }
    if (!ShopEnv::HasInstance()) {
        Trace("stop, no sh env");
        return std::nullopt;
    }
    if (!ShopEnv::Instance().SaveLoaded()) {
        Trace("stop, not loaded sh env");
        return std::nullopt;
    }
    const auto remaining = ShopMediator::CalcRemainingTimeForNewAdsBonuses();
    if (!remaining) {
        Trace("stop, no time");
        return std::nullopt;
    }
    if (*remaining <= 0) {
        Trace(fmt::format("stop, bad time: '{0}'", *remaining));
        return std::nullopt;
    }
    // The wait is lengthened before the hour is corrected, so the result still lands in the
    // daytime. At 21:00 with 1800 seconds left, the wait becomes 9000 seconds, which gives 23:30
    // and then 10:00 the next day.
    const double wait = TryFixSmallRemainingTime(*remaining);
    const LocalDateTime fire = TryFixBadDayTime(now + seconds{static_cast<std::int64_t>(std::floor(wait))});
    implementation.RescheduleNotification(kShopNewAdsBonusesNotification, "",
                                          Hollowgate::Lang::Instance().GetString("push_shop_awards"), fire);
    return fire;
}

void LocalNotifications::RescheduleComeBackNotifications(LocalDateTime now) const {
    auto& implementation = Implementation();
    if (!implementation.AccessGranted()) {
        Trace("stop, no access");
        return;
    }
    // Correcting the base once is enough: whole days added to it keep its time of day.
    const LocalDateTime base = TryFixBadDayTime(now);
    const std::pair<int, const std::array<std::string, 2>*> reminders[] = {{1, &m_Day_1_NotificationKeys},
                                                                           {3, &m_Day_3_NotificationKeys},
                                                                           {7, &m_Day_7_NotificationKeys},
                                                                           {30, &m_Day_30_NotificationKeys}};
    // The ids built here, such as kDay1Notification for n = 1, match the constants in the header;
    // a change to one side must be made to the other.
    for (const auto& [n, keys] : reminders)
        implementation.RescheduleNotification(fmt::format("kDay{}Notification", n), "",
                                              GetRandomNotificationText(*keys), base + days{n});
    // The test message counts from base, so it comes 30 seconds after the pause only if neither
    // the shop reminder nor the hour correction moved it.
    if (Hollowgate::Hollowgate::IsAdmin()) {
        implementation.RescheduleNotification(kDay0TestNotification, "", "(ad) Test loc not msg", base + seconds{30});
        Trace(fmt::format("come-back reminders from {}", base.time_since_epoch().count()));
    }
}

}  // namespace Game
