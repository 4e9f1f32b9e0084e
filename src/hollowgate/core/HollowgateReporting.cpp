// Error reports, the debug log and the analytics events of the framework object.
#include "hollowgate/core/ErrorText.h"
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/core/HollowgateSettings.h"
#include "platform/core/Log.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/Preferences.h"

namespace Hollowgate {
namespace {

// These tags only label log lines, showing which of the two services an event went to.
constexpr const char* MetricaTag = "metrica";
constexpr const char* MmpTag = "mmp";

// Values stay text, so a level of 7 is sent as "7". A repeated name keeps its first position but
// takes the last value. Starting from object() makes empty pairs give {} instead of null.
nlohmann::ordered_json ToMap(const Hollowgate::Pairs& pairs) {
    nlohmann::ordered_json map = nlohmann::ordered_json::object();
    for (const auto& [name, value] : pairs) map[name] = value;
    return map;
}

// Strings are taken as they are, because dump() would wrap them in quotes. Anything else becomes
// its JSON text: 3 gives "3", true gives "true", and a nested object gives its whole serialised
// form.
Hollowgate::Pairs ToPairs(const nlohmann::ordered_json& map) {
    Hollowgate::Pairs pairs;
    for (const auto& [name, value] : map.items())
        pairs.emplace_back(name, value.is_string() ? value.get<std::string>() : value.dump());
    return pairs;
}

}  // namespace

// An exception_ptr cannot be inspected directly, so the error is rethrown and caught here to reach
// its message. A null pointer gives empty text, and a thrown object not derived from
// std::exception gives a fixed phrase.
std::string ErrorText(std::exception_ptr error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

// Missing settings count as debug off, so this can be asked without the settings asset.
bool Hollowgate::debugEnabled() {
    auto* settings = HollowgateSettings::Instance();
    return settings != nullptr && settings->enableDebug;
}

// Until the framework object exists, messages are written whatever the settings say. The order of
// the test matters: with no instance, the settings are not consulted or loaded.
void Hollowgate::Log(std::string_view message) {
    if (Instance() == nullptr || debugEnabled()) platform::Log::Write(platform::LogLevel::Info, message);
}

void Hollowgate::LogError(std::string_view message) {
    if (Instance() == nullptr || debugEnabled()) platform::Log::Write(platform::LogLevel::Error, message);
}

// Builds one line per event: service "mmp", key "LevelUp" and the pair level=7 give "[mmp] Event:
// 'LevelUp'. Parameters: level: 7". With debug off it returns before any text is built.
void Hollowgate::LogEventIfDebug(std::string_view service, std::string_view key, const Pairs& pairs) {
    if (!debugEnabled()) return;
    std::string line = "[" + std::string(service) + "] Event: '" + std::string(key) + "'. ";
    if (!pairs.empty()) {
        line += "Parameters: ";
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            if (i > 0) line += ", ";
            line += pairs[i].first + ": " + pairs[i].second;
        }
    }
    platform::Log::Write(platform::LogLevel::Info, line);
}

// The log line is written at once and does not depend on the debug setting, so an error that
// occurs before initialisation is visible immediately. Only the report to the analytics service
// has to wait.
void Hollowgate::ReportError(const std::string& group, const std::string& condition, std::exception_ptr error) {
    if (error) platform::Log::Error("[{}] {}: {}", group, condition, ErrorText(error));
    else
        platform::Log::Error("[{}] {}", group, condition);
    if (!Initialized()) {
        // The lambda holds copies because it can run after this call has returned. The copied
        // exception_ptr shares ownership and keeps the exception object alive until then.
        WhenInitialized([group, condition, error] { ReportError(group, condition, error); });
        return;
    }
    Metrica().ReportError(group, condition, error);
}

void Hollowgate::ReportError(std::exception_ptr error, const std::string& condition) {
    if (error) platform::Log::Error("{}\n{}", condition, ErrorText(error));
    else
        platform::Log::Error("{}", condition);
    if (!Initialized()) {
        WhenInitialized([error, condition] { ReportError(error, condition); });
        return;
    }
    Metrica().ReportError(error, condition);
}

bool Hollowgate::Assert(bool condition, const std::string& message) { return Assert(condition, "ASSERT", message); }

// Does not stop execution: a failure is reported and the condition handed back, so a caller can
// write if (!Assert(...)) return;
bool Hollowgate::Assert(bool condition, const std::string& group, const std::string& message) {
    if (!condition) ReportError(group, message);
    return condition;
}

// The event methods share this pattern: before initialisation they hand WhenInitialized a repeat
// of the same call with copied arguments, and the repeat then passes the check and sends.
void Hollowgate::SendEvent(const std::string& key) {
    if (!Initialized()) {
        WhenInitialized([key] { SendEvent(key); });
        return;
    }
    LogEventIfDebug(MetricaTag, key, {});
    Metrica().ReportEvent(key);
}

void Hollowgate::SendEvent(HollowgateEvents::Event event, const Pairs& pairs) {
    if (!Initialized()) {
        WhenInitialized([event, pairs] { SendEvent(event, pairs); });
        return;
    }
    const auto name = HollowgateEvents::ToString(event);
    LogEventIfDebug(MetricaTag, name, pairs);
    Metrica().ReportEvent(name, ToMap(pairs));
}

void Hollowgate::SendEvent(const std::string& key, const Pairs& pairs) {
    if (!Initialized()) {
        WhenInitialized([key, pairs] { SendEvent(key, pairs); });
        return;
    }
    if (!SendStatistics()) return;
    LogEventIfDebug(MetricaTag, key, pairs);
    Metrica().ReportEvent(key, ToMap(pairs));
}

// The analytics service receives the JSON with its types and nesting intact, while the log and the
// attribution service get the flattened text pairs from ToPairs().
void Hollowgate::SendEvent(const std::string& key, const nlohmann::ordered_json& parameters, bool toAttribution) {
    if (!Initialized()) {
        WhenInitialized([key, parameters, toAttribution] { SendEvent(key, parameters, toAttribution); });
        return;
    }
    if (!SendStatistics()) return;
    LogEventIfDebug(MetricaTag, key, ToPairs(parameters));
    Metrica().ReportEvent(key, parameters);
    if (toAttribution) SendEventToMMP(key, ToPairs(parameters));
}

void Hollowgate::SendEventWithMMP(const std::string& key) {
    if (!Initialized()) {
        WhenInitialized([key] { SendEventWithMMP(key); });
        return;
    }
    LogEventIfDebug(MetricaTag, key, {});
    if (!SendStatistics()) return;
    Metrica().ReportEvent(key);
    SendEventToMMP(key, {});
}

// SendEvent() does the logging and the analytics report, so only the attribution half is added
// here.
void Hollowgate::SendEventWithMMP(const std::string& key, const Pairs& pairs) {
    if (!Initialized()) {
        WhenInitialized([key, pairs] { SendEventWithMMP(key, pairs); });
        return;
    }
    if (!SendStatistics()) return;
    SendEvent(key, pairs);
    SendEventToMMP(key, pairs);
}

// Level 7 is sent as "LevelUp" with level "7". The attribution copy also carries the extra
// parameters that SendEventToMMP() puts in front.
void Hollowgate::SendLevelUp(int level, bool toAttribution) {
    if (!Initialized()) {
        WhenInitialized([level, toAttribution] { SendLevelUp(level, toAttribution); });
        return;
    }
    if (!SendStatistics()) return;
    const Pairs pairs{{"level", std::to_string(level)}};
    LogEventIfDebug(MetricaTag, HollowgateEvents::LEVEL_ACHIEVED, pairs);
    Metrica().ReportEvent(HollowgateEvents::LEVEL_ACHIEVED, ToMap(pairs));
    if (toAttribution) SendEventToMMP(HollowgateEvents::LEVEL_ACHIEVED, pairs);
}

void Hollowgate::GameStarted() {
    if (!Initialized()) {
        WhenInitialized([] { GameStarted(); });
        return;
    }
    LogEventIfDebug(MetricaTag, HollowgateEvents::GAME_STARTED, {});
    Metrica().ReportEvent(HollowgateEvents::GAME_STARTED);
}

// The answer is worked out once and kept. Anyone who is not an admin is counted; an admin is
// counted only if the preference key exists. A later change of admin status has no effect while
// the cache is filled.
bool Hollowgate::SendStatistics() {
    auto& cache = SendStatisticsCache();
    if (!cache)
        cache = !IsAdmin() || platform::Preferences::HasKey(HollowgateConstants::ADMIN_PANEL_SEND_STATISTICS_KEY);
    return *cache;
}

// The cache is overwritten along with the preference, so the next event already follows the new
// choice.
void Hollowgate::SetSendStatistics(bool send) {
    if (send) platform::Preferences::SetInt(HollowgateConstants::ADMIN_PANEL_SEND_STATISTICS_KEY, 1);
    else
        platform::Preferences::DeleteKey(HollowgateConstants::ADMIN_PANEL_SEND_STATISTICS_KEY);
    SendStatisticsCache() = send;
}

void Hollowgate::SetProfileData(const ProfilePairs& pairs) { Metrica().SetProfileData(pairs); }

// The attribution service knows events by token, so a key must be in MmpEventTable() to be sent.
// An unknown key is logged as an error and dropped, without affecting the analytics report.
void Hollowgate::SendEventToMMP(const std::string& key, const Pairs& pairs) {
    const auto* token = MmpEventTable().TryGet(key);
    if (token == nullptr) {
        platform::Log::Error("[{}] can't find event for key '{}'", MmpTag, key);
        return;
    }
    platform::AttributionService::Parameters parameters;
    parameters.emplace_back("in_game_time", std::to_string(InGameTime()));
    // Left out when no current level is known, rather than sent as a made-up zero.
    if (auto level = GetCurrentLevel()) parameters.emplace_back("max_level", std::to_string(*level));
    // Pairs are appended without merging, so a caller's pair named "max_level" would stand beside
    // the one added above.
    for (const auto& pair : pairs) parameters.push_back(pair);
    platform::DeviceServices::Attribution().TrackEvent(*token, parameters);
    LogEventIfDebug(MmpTag, key, parameters);
}

// The amount is passed on with the fixed currency code USD, so impression.revenue must already be
// in that currency.
void Hollowgate::TrackAdRevenue(const HollowgateData::AdImressionData& impression) {
    Log("Track AdRevenue");
    platform::DeviceServices::Attribution().TrackAdRevenue(
        {"mediation", impression.revenue, "USD", impression.adNetwork, impression.adUnit, impression.placement});
    Metrica().ReportAdRevenue(impression);
}

}  // namespace Hollowgate
