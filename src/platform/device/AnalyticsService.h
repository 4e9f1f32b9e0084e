#pragma once
// The analytics service: a session for one player profile, events with parameters, profile attributes,
// error reports and advert revenue.

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

struct AnalyticsConfiguration {
    std::string apiKey;
    int sessionTimeoutSeconds = 10;
    int buildNumber = 0;
    std::string userProfileId;
    bool firstActivationAsUpdate = false;
};

struct ProfileAttribute {
    std::string name;
    std::variant<bool, double, std::string> value;
};

struct AdRevenue {
    double amount = 0;
    std::string currency;
    std::string adNetwork;
    std::string adUnit;
    std::string placement;
};

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void Activate(const AnalyticsConfiguration& configuration) = 0;
    virtual void SetUserProfileId(const std::string& profileId) = 0;
    virtual void ReportUserProfile(const std::vector<ProfileAttribute>& attributes) = 0;
    // Parameters, when given, are one JSON object as text.
    virtual void ReportEvent(const std::string& name, const std::optional<std::string>& parametersJson) = 0;
    virtual void ReportError(const std::string& group, const std::string& condition, const std::string& details) = 0;
    virtual void ReportAdRevenue(const AdRevenue& revenue) = 0;
    // The attribution service's record of where the install came from, as JSON text.
    virtual void ReportExternalAttribution(const std::string& attributionJson) = 0;
    virtual void PauseSession() = 0;
    virtual void ResumeSession() = 0;
};

}  // namespace platform
