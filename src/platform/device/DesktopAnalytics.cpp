/*
 * Turns each reported call into a JSON object whose "kind" member names the call, then hands it to
 * that service's own Write, which stamps the time and appends it to the service's file.
 * AddGlobalCallbackParameter writes nothing: it keeps its pair in memory, and the events and ad
 * revenue tracked afterwards carry it. Global parameters must therefore be added before the calls
 * that should show them. The two services share no state.
 */
#include "platform/device/DesktopAnalytics.h"

#include "platform/core/Environment.h"

namespace platform {
namespace {

using nlohmann::json;

double NowSeconds() { return Environment::WallClockUnixSeconds(); }

// Assigning by name means that a later pair replaces an earlier one of the same name: ("a", "1")
// followed by ("a", "2") gives {"a":"2"}. TrackEvent relies on this.
json ToJson(const AttributionService::Parameters& parameters) {
    // Starts as an object so that an empty list is written as {} and not as null.
    json object = json::object();
    for (const auto& [name, value] : parameters) {
        object[name] = value;
    }
    return object;
}

}  // namespace

DesktopAnalyticsService::DesktopAnalyticsService(const std::filesystem::path& dataDirectory)
    : _file(dataDirectory / "analytics.jsonl", MaxFileBytes) {}

// The record must be a JSON object, because a string key cannot be set on an array or a plain
// value. A "time" already in it is overwritten.
void DesktopAnalyticsService::Write(json record) {
    record["time"] = NowSeconds();
    _file.Append(record);
}

void DesktopAnalyticsService::Activate(const AnalyticsConfiguration& configuration) {
    Write({{"kind", "activate"},
           {"sessionTimeout", configuration.sessionTimeoutSeconds},
           {"buildNumber", configuration.buildNumber},
           {"profileId", configuration.userProfileId},
           {"firstActivationAsUpdate", configuration.firstActivationAsUpdate}});
}

void DesktopAnalyticsService::SetUserProfileId(const std::string& profileId) {
    Write({{"kind", "profileId"}, {"profileId", profileId}});
}

void DesktopAnalyticsService::ReportUserProfile(const std::vector<ProfileAttribute>& attributes) {
    json values = json::object();
    for (const auto& attribute : attributes) {
        // The visitor is compiled for each alternative of the variant, so a value keeps its own
        // JSON type, and a new alternative must be convertible to JSON. When a name occurs twice,
        // the last value stays.
        std::visit([&](const auto& value) { values[attribute.name] = value; }, attribute.value);
    }
    Write({{"kind", "profile"}, {"attributes", std::move(values)}});
}

void DesktopAnalyticsService::ReportEvent(const std::string& name, const std::optional<std::string>& parametersJson) {
    json record = {{"kind", "event"}, {"name", name}};
    // Without parameters the member is left out altogether, which keeps "none given" apart from an
    // empty object.
    if (parametersJson) {
        // With exceptions turned off, a failed parse gives a discarded value, and the raw text is
        // then stored as a string. So {"level":3} is written as an object, while level=3 is
        // written as "level=3".
        json parameters = json::parse(*parametersJson, nullptr, false);
        record["parameters"] = parameters.is_discarded() ? json(*parametersJson) : std::move(parameters);
    }
    Write(std::move(record));
}

void DesktopAnalyticsService::ReportError(const std::string& group, const std::string& condition,
                                          const std::string& details) {
    Write({{"kind", "error"}, {"group", group}, {"condition", condition}, {"details", details}});
}

void DesktopAnalyticsService::ReportAdRevenue(const AdRevenue& revenue) {
    Write({{"kind", "adRevenue"},
           {"amount", revenue.amount},
           {"currency", revenue.currency},
           {"adNetwork", revenue.adNetwork},
           {"adUnit", revenue.adUnit},
           {"placement", revenue.placement}});
}

// Text that does not parse is kept as a string here too, so the record is written either way.
void DesktopAnalyticsService::ReportExternalAttribution(const std::string& attributionJson) {
    json attribution = json::parse(attributionJson, nullptr, false);
    Write({{"kind", "attribution"}, {"record", attribution.is_discarded() ? json(attributionJson) : attribution}});
}

void DesktopAnalyticsService::PauseSession() { Write({{"kind", "pause"}}); }
void DesktopAnalyticsService::ResumeSession() { Write({{"kind", "resume"}}); }

DesktopAttributionService::DesktopAttributionService(const std::filesystem::path& dataDirectory)
    : _file(dataDirectory / "attribution.jsonl", MaxFileBytes) {}

void DesktopAttributionService::Write(json record) {
    record["time"] = NowSeconds();
    _file.Append(record);
}

void DesktopAttributionService::Start(const AttributionConfiguration& configuration,
                                      std::function<void(const std::string&)>) {
    // An install on a desktop never comes from a link, so the deferred deep link never arrives.
    Write({{"kind", "start"},
           {"environment", configuration.environment == AttributionEnvironment::Production ? "Production" : "Sandbox"},
           {"externalDeviceId", configuration.externalDeviceId}});
}

// Pairs are appended without looking for the name, so a repeated name is held twice and the later
// one wins when ToJson builds the object.
void DesktopAttributionService::AddGlobalCallbackParameter(const std::string& name, const std::string& value) {
    _globalParameters.emplace_back(name, value);
}

void DesktopAttributionService::TrackEvent(const std::string& token, const Parameters& callbackParameters) {
    // Works on a copy with the global pairs first, so that the call's own pairs win and the stored
    // ones stay unchanged. A global ("level", "1") and a call's ("level", "2") are written as
    // {"level":"2"}.
    Parameters all = _globalParameters;
    all.insert(all.end(), callbackParameters.begin(), callbackParameters.end());
    Write({{"kind", "event"}, {"token", token}, {"callbackParameters", ToJson(all)}});
}

void DesktopAttributionService::TrackAdRevenue(const AttributionAdRevenue& revenue) {
    Write({{"kind", "adRevenue"},
           {"source", revenue.source},
           {"revenue", revenue.revenue},
           {"currency", revenue.currency},
           {"adNetwork", revenue.adNetwork},
           {"adUnit", revenue.adUnit},
           {"placement", revenue.placement},
           {"callbackParameters", ToJson(_globalParameters)}});
}

std::string DesktopAttributionService::AdvertiserId() const { return {}; }

// A fixed answer that depends neither on Start nor on what the file holds.
std::string DesktopAttributionService::AttributionJson() const { return R"({"network":"Organic"})"; }

}  // namespace platform
