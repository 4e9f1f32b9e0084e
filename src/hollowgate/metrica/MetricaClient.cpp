#include "hollowgate/metrica/MetricaClient.h"

#include "hollowgate/core/ErrorText.h"
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/core/HollowgateSettings.h"
#include "hollowgate/social/SocialManager.h"
#include "platform/core/Log.h"
#include "platform/device/DeviceServices.h"

#include <charconv>
#include <stdexcept>

namespace Hollowgate {

MetricaClient::MetricaClient(const HollowgateSettings& settings) {
    const bool asUpdate = !Hollowgate::IsNewProfile();
    platform::Log::Info("[metrica] first activation as update: {}, profile: {}", asUpdate, Hollowgate::SProfileId());
    platform::AnalyticsConfiguration configuration;
    configuration.apiKey = settings.analyticsApiKey;
    configuration.sessionTimeoutSeconds = settings.analyticsSessionTimeout;
    int build = 0;
    const auto& number = settings.buildNumber;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), build);
    if (error != std::errc() || end != number.data() + number.size()) build = 0;
    configuration.buildNumber = build;
    configuration.userProfileId = Hollowgate::SProfileId();
    configuration.firstActivationAsUpdate = asUpdate;
    auto& analytics = platform::DeviceServices::Analytics();
    analytics.Activate(configuration);
    analytics.SetUserProfileId(Hollowgate::SProfileId());
}

void MetricaClient::Start(const std::string& platformName, const std::string&, const std::string& deviceId,
                          const std::string& socialId) {
    std::vector<platform::ProfileAttribute> profile{{"PLATFORM", platformName}};
    if (!deviceId.empty()) profile.push_back({"DEVICE_ID", deviceId});
    if (!socialId.empty()) profile.push_back({"USER_ID", socialId});
    auto& analytics = platform::DeviceServices::Analytics();
    analytics.ReportUserProfile(profile);
    analytics.ReportExternalAttribution(platform::DeviceServices::Attribution().AttributionJson());
    _socialChanged = HGSocial::SocialManager::SocialChanged().Subscribe(
        [this] { SetProfileData({{"USER_ID", ProfileValue(HGSocial::SocialManager::SocialId().value_or(""))}}); });
}

void MetricaClient::ReportEvent(const std::string& key) {
    platform::DeviceServices::Analytics().ReportEvent(key, std::nullopt);
}

void MetricaClient::ReportEvent(const std::string& key, const nlohmann::ordered_json& parameters) {
    platform::DeviceServices::Analytics().ReportEvent(key, parameters.dump());
}

void MetricaClient::SetProfileData(const ProfilePairs& attributes) {
    std::vector<platform::ProfileAttribute> profile;
    for (const auto& [name, value] : attributes) {
        if (const auto* flag = std::get_if<bool>(&value)) profile.push_back({name, *flag});
        else if (const auto* number = std::get_if<std::int32_t>(&value))
            profile.push_back({name, static_cast<double>(*number)});
        else if (const auto* text = std::get_if<std::string>(&value))
            profile.push_back({name, *text});
        else
            throw std::invalid_argument("Unknown profile data type");
    }
    platform::DeviceServices::Analytics().ReportUserProfile(profile);
}

void MetricaClient::PauseSession() { platform::DeviceServices::Analytics().PauseSession(); }
void MetricaClient::ResumeSession() { platform::DeviceServices::Analytics().ResumeSession(); }

void MetricaClient::ReportError(std::exception_ptr error, const std::string& condition) {
    platform::DeviceServices::Analytics().ReportError("", condition, ErrorText(error));
}

void MetricaClient::ReportError(const std::string& group, const std::string& condition, std::exception_ptr error) {
    platform::DeviceServices::Analytics().ReportError(group, condition, ErrorText(error));
}

void MetricaClient::ReportAdRevenue(const HollowgateData::AdImressionData& impression) {
    platform::DeviceServices::Analytics().ReportAdRevenue(
        {impression.revenue, "USD", impression.adNetwork, impression.adUnit, impression.placement});
}

}  // namespace Hollowgate
