#pragma once
// The mobile attribution service: events by token with callback parameters, advert revenue, the
// advertiser id, and a deferred deep link when the install came from one.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class AttributionEnvironment : std::uint8_t { Sandbox, Production };

struct AttributionConfiguration {
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Sandbox;
    std::string externalDeviceId;
};

struct AttributionAdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string adNetwork;
    std::string adUnit;
    std::string placement;
};

class AttributionService {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~AttributionService() = default;

    virtual void Start(const AttributionConfiguration& configuration,
                       std::function<void(const std::string& link)> deferredDeepLink) = 0;
    virtual void AddGlobalCallbackParameter(const std::string& name, const std::string& value) = 0;
    virtual void TrackEvent(const std::string& token, const Parameters& callbackParameters) = 0;
    virtual void TrackAdRevenue(const AttributionAdRevenue& revenue) = 0;
    // Empty when the device gives none.
    virtual std::string AdvertiserId() const = 0;
    // Where the install came from, as one JSON object text.
    virtual std::string AttributionJson() const = 0;
};

}  // namespace platform
