#pragma once
// The framework's analytics client over the platform's analytics service, which also receives the
// attribution service's record of where the install came from.
#include "hollowgate/metrica/IMetrica.h"
#include "platform/core/Event.h"

namespace Hollowgate {

class HollowgateSettings;

class MetricaClient final : public IMetrica {
public:
    explicit MetricaClient(const HollowgateSettings& settings);
    void Start(const std::string& platform, const std::string& profileId, const std::string& deviceId,
               const std::string& socialId) override;
    void ReportEvent(const std::string& key) override;
    void ReportEvent(const std::string& key, const nlohmann::ordered_json& parameters) override;
    void SetProfileData(const ProfilePairs& attributes) override;
    void PauseSession() override;
    void ResumeSession() override;
    void ReportError(std::exception_ptr error, const std::string& condition) override;
    void ReportError(const std::string& group, const std::string& condition, std::exception_ptr error) override;
    void ReportAdRevenue(const HollowgateData::AdImressionData& impression) override;

    static constexpr const char* ServiceTag = "metrica";

private:
    platform::Subscription _socialChanged;
};

}  // namespace Hollowgate
