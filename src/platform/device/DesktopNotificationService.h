#pragma once
// Local notifications on a desktop, which has no notification tray of its own here: the channel, the
// permission and the pending reminders are kept in "notifications.json" in the data directory, so that a
// player or a test can read what would fire and when. The file is rewritten after every change.

#include "platform/device/NotificationService.h"

#include <filesystem>
#include <optional>

namespace platform {

class DesktopNotificationService final : public NotificationService {
public:
    explicit DesktopNotificationService(std::filesystem::path dataDirectory);

    void RegisterChannel(const NotificationChannel& channel) override;
    NotificationPermission Permission() const override;
    NotificationPermission RequestPermission() override;
    void Schedule(const ScheduledNotification& notification) override;
    void Cancel(std::int32_t id) override;
    void CancelAll() override;
    std::vector<ScheduledNotification> Pending() const override;

    // What a request for permission answers; a desktop has nobody to ask, so by default it allows.
    void SetPermissionAnswer(NotificationPermission answer) { _answer = answer; }
    const std::filesystem::path& FilePath() const { return _path; }
    const std::optional<NotificationChannel>& Channel() const { return _channel; }

private:
    void Load();
    void Save() const;

    std::filesystem::path _path;
    std::optional<NotificationChannel> _channel;
    NotificationPermission _permission = NotificationPermission::NotDetermined;
    NotificationPermission _answer = NotificationPermission::Allowed;
    std::vector<ScheduledNotification> _pending;
};

}  // namespace platform
