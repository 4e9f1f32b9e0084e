#pragma once
// The device's local notifications: a channel to post on, the player's permission, and reminders
// scheduled for a moment while the game is closed. Every scheduled reminder has a numeric id; scheduling
// the same id again replaces it.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class NotificationImportance : std::uint8_t { Low, Default, High };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

enum class NotificationPermission : std::uint8_t { NotDetermined, Allowed, Denied };

std::string_view ToString(NotificationPermission permission);

struct ScheduledNotification {
    std::int32_t id = 0;
    std::string channelId;
    std::string title;
    std::string body;
    std::chrono::system_clock::time_point fireTime;

    bool operator==(const ScheduledNotification&) const = default;
};

class NotificationService {
public:
    virtual ~NotificationService() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual NotificationPermission Permission() const = 0;
    // Asks the player; answers the status once asked.
    virtual NotificationPermission RequestPermission() = 0;
    virtual void Schedule(const ScheduledNotification& notification) = 0;
    virtual void Cancel(std::int32_t id) = 0;
    virtual void CancelAll() = 0;
    virtual std::vector<ScheduledNotification> Pending() const = 0;

    // A numeric id for a text id: the same text always gives the same number, on every run and machine.
    static std::int32_t IdFromText(std::string_view text);
};

}  // namespace platform
