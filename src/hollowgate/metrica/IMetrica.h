#pragma once
// The analytics client of the framework: a session for the player's profile, events with parameters,
// profile attributes, error reports and advert revenue. MetricaClient speaks to the platform's analytics
// service; Dummy does nothing at all.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <exception>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Hollowgate {

namespace HollowgateData {
// One advert impression, for revenue tracking.
struct AdImressionData {
    double revenue = 0;
    std::string adNetwork;
    std::string adUnit;
    std::string placement;
};
}  // namespace HollowgateData

// A profile attribute's value: bool, 32-bit integer or text; anything else is refused.
using ProfileValue = std::variant<std::monostate, bool, std::int32_t, std::string, double>;
using ProfilePairs = std::vector<std::pair<std::string, ProfileValue>>;

class IMetrica {
public:
    virtual ~IMetrica() = default;
    virtual void Start(const std::string& platform, const std::string& profileId, const std::string& deviceId,
                       const std::string& socialId) = 0;
    virtual void ReportEvent(const std::string& key) = 0;
    virtual void ReportEvent(const std::string& key, const nlohmann::ordered_json& parameters) = 0;
    virtual void SetProfileData(const ProfilePairs& attributes) = 0;
    virtual void PauseSession() = 0;
    virtual void ResumeSession() = 0;
    virtual void ReportError(std::exception_ptr error, const std::string& condition) = 0;
    virtual void ReportError(const std::string& group, const std::string& condition, std::exception_ptr error) = 0;
    virtual void ReportAdRevenue(const HollowgateData::AdImressionData& impression) = 0;
};

class Dummy final : public IMetrica {
public:
    void Start(const std::string&, const std::string&, const std::string&, const std::string&) override {}
    void ReportEvent(const std::string&) override {}
    void ReportEvent(const std::string&, const nlohmann::ordered_json&) override {}
    void SetProfileData(const ProfilePairs&) override {}
    void PauseSession() override {}
    void ResumeSession() override {}
    void ReportError(std::exception_ptr, const std::string&) override {}
    void ReportError(const std::string&, const std::string&, std::exception_ptr) override {}
    void ReportAdRevenue(const HollowgateData::AdImressionData&) override {}
};

}  // namespace Hollowgate
