/*
 * Keeps the channel, permission and pending list in memory and mirrors them to one JSON file,
 * which the constructor reads through Load and each change rewrites whole through Save. Queries
 * answer from memory, so an edit made to the file during a run is not seen and is lost at the next
 * save. Load and Save must agree on member names, and the enum names must survive the round trip.
 */
#include "platform/device/DesktopNotificationService.h"

#include "platform/core/Log.h"
#include "platform/device/DataDirectory.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <system_error>

namespace platform {
namespace {

using nlohmann::json;

constexpr std::string_view FileName = "notifications.json";

// ImportanceFromName reads these names back, so the two must change together. The last return
// serves a value outside the enumerators.
std::string_view ImportanceName(NotificationImportance importance) {
    switch (importance) {
        case NotificationImportance::Low: return "Low";
        case NotificationImportance::Default: return "Default";
        case NotificationImportance::High: return "High";
    }
    return "Default";
}

NotificationImportance ImportanceFromName(std::string_view name) {
    if (name == "Low") {
        return NotificationImportance::Low;
    }
    return name == "High" ? NotificationImportance::High : NotificationImportance::Default;
}

// The inverse of ToString for permissions. Unknown or absent text becomes NotDetermined, so the
// next RequestPermission decides afresh.
NotificationPermission PermissionFromName(std::string_view name) {
    if (name == "Allowed") {
        return NotificationPermission::Allowed;
    }
    return name == "Denied" ? NotificationPermission::Denied : NotificationPermission::NotDetermined;
}

// For the reader of the file only; the Unix time beside it is what is read back.
std::string LocalText(std::chrono::system_clock::time_point time) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The format gives 19 characters for a four-digit year, 20 with the terminator, so it fits.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

}  // namespace

DesktopNotificationService::DesktopNotificationService(std::filesystem::path dataDirectory)
    : _path(std::move(dataDirectory) / FileName) {
    Load();
}

// One channel is held at a time and a new one replaces it; entries already scheduled keep the
// channel id they had.
void DesktopNotificationService::RegisterChannel(const NotificationChannel& channel) {
    _channel = channel;
    Save();
}

NotificationPermission DesktopNotificationService::Permission() const { return _permission; }

NotificationPermission DesktopNotificationService::RequestPermission() {
    // The configured answer counts only while nothing is decided. Once Allowed or Denied is
    // stored, later requests return it, also after a restart, whatever SetPermissionAnswer sets.
    if (_permission == NotificationPermission::NotDetermined) {
        _permission = _answer;
        Save();
    }
    return _permission;
}

void DesktopNotificationService::Schedule(const ScheduledNotification& notification) {
    ScheduledNotification entry = notification;
    // The channel is filled in now, not at fire time, so RegisterChannel must come before Schedule
    // for entries that name none.
    if (entry.channelId.empty() && _channel) {
        entry.channelId = _channel->id;
    }
    // Replacing in place keeps the entry's position in the list and at most one entry for an id
    // scheduled here.
    auto same = std::ranges::find(_pending, entry.id, &ScheduledNotification::id);
    if (same != _pending.end()) {
        *same = std::move(entry);
    } else {
        _pending.push_back(std::move(entry));
    }
    Save();
}

void DesktopNotificationService::Cancel(std::int32_t id) {
    // An unknown id removes nothing, and the file is then left untouched.
    if (std::erase_if(_pending, [id](const auto& entry) { return entry.id == id; }) > 0) {
        Save();
    }
}

void DesktopNotificationService::CancelAll() {
    _pending.clear();
    Save();
}

std::vector<ScheduledNotification> DesktopNotificationService::Pending() const { return _pending; }

// Expects the default state and runs once, from the constructor: it appends to _pending, so a
// second run would double the entries.
void DesktopNotificationService::Load() {
    std::ifstream in(_path, std::ios::binary);
    if (!in) {
        return;
    }
    // A file that does not read as ours is treated as empty; the next change writes a sound one.
    json document = json::parse(in, nullptr, false);
    // Catches both text that is not JSON and valid JSON of another kind, such as an array.
    if (!document.is_object()) {
        Log::Warning("[notifications] {} is not a schedule; starting with none", _path.string());
        return;
    }
    try {
        _permission = PermissionFromName(document.value("permission", ""));
        if (auto channel = document.find("channel"); channel != document.end() && channel->is_object()) {
            _channel = NotificationChannel{channel->value("id", ""), channel->value("name", ""),
                                           channel->value("description", ""),
                                           ImportanceFromName(channel->value("importance", ""))};
        }
        for (const auto& entry : document.value("pending", json::array())) {
            ScheduledNotification notification;
            // The id and the fire time are required: at() throws when either is absent, and the
            // catch below then drops the whole schedule. The other members may be missing.
            notification.id = entry.at("id").get<std::int32_t>();
            notification.channelId = entry.value("channel", "");
            notification.title = entry.value("title", "");
            notification.body = entry.value("body", "");
            notification.fireTime =
                std::chrono::system_clock::time_point(std::chrono::seconds(entry.at("fireTime").get<std::int64_t>()));
            _pending.push_back(std::move(notification));
        }
    } catch (const json::exception& error) {
        Log::Warning("[notifications] {} is damaged ({}); starting with none", _path.string(), error.what());
        // Everything is reset because the failure can come midway: if the third entry is bad, two
        // are already in _pending.
        _permission = NotificationPermission::NotDetermined;
        _channel.reset();
        _pending.clear();
    }
}

// A failed write is logged and the state in memory stays, so the next change writes it all again.
void DesktopNotificationService::Save() const {
    json document = json::object();
    document["permission"] = ToString(_permission);
    if (_channel) {
        document["channel"] = {{"id", _channel->id},
                               {"name", _channel->name},
                               {"description", _channel->description},
                               {"importance", ImportanceName(_channel->importance)}};
    }
    json pending = json::array();
    for (const auto& notification : _pending) {
        // Times are stored in whole seconds: 10.7 seconds after the epoch is read back as 10, so a
        // reloaded entry may not compare equal to the one scheduled.
        pending.push_back(
            {{"id", notification.id},
             {"channel", notification.channelId},
             {"title", notification.title},
             {"body", notification.body},
             {"fireTime",
              std::chrono::duration_cast<std::chrono::seconds>(notification.fireTime.time_since_epoch()).count()},
             {"fireTimeLocal", LocalText(notification.fireTime)}});
    }
    document["pending"] = std::move(pending);

    try {
        std::error_code ignored;
        std::filesystem::create_directories(_path.parent_path(), ignored);
        // The replace handler substitutes bytes that are not valid UTF-8. Otherwise dump would
        // throw a JSON exception, which the catch below does not take.
        DataDirectory::WriteFileDurably(_path, document.dump(2, ' ', false, json::error_handler_t::replace) + "\n");
    } catch (const DataDirectoryError& error) {
        Log::Warning("[notifications] the schedule was not saved: {}", error.what());
    }
}

}  // namespace platform
