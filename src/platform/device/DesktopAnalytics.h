/*
 * Declares two independent services of the same shape: the public overrides build a record, the
 * private Write completes it, and a JsonLinesFile held by value stores it. Neither class takes a
 * lock, so calls on one service must come one at a time.
 */
#pragma once
// The analytics and attribution services on a desktop. Nothing leaves the machine: every call becomes
// one line in "analytics.jsonl" or "attribution.jsonl" in the data directory, each file bounded in size.
// Keys and tokens are never written.

#include "platform/device/AnalyticsService.h"
#include "platform/device/AttributionService.h"
#include "platform/device/JsonLinesFile.h"

#include <filesystem>

namespace platform {

class DesktopAnalyticsService final : public AnalyticsService {
public:
    // 1,048,576 bytes. The limit is for the current file alone; with the one moved aside, a
    // service normally takes up to twice that.
    static constexpr std::uintmax_t MaxFileBytes = 1u << 20;

    explicit DesktopAnalyticsService(const std::filesystem::path& dataDirectory);

    void Activate(const AnalyticsConfiguration& configuration) override;
    void SetUserProfileId(const std::string& profileId) override;
    void ReportUserProfile(const std::vector<ProfileAttribute>& attributes) override;
    void ReportEvent(const std::string& name, const std::optional<std::string>& parametersJson) override;
    void ReportError(const std::string& group, const std::string& condition, const std::string& details) override;
    void ReportAdRevenue(const AdRevenue& revenue) override;
    void ReportExternalAttribution(const std::string& attributionJson) override;
    void PauseSession() override;
    void ResumeSession() override;

    // Gives tests and tools a way to read the records back; the reference lasts only as long as
    // the service.
    const JsonLinesFile& File() const { return _file; }

private:
    void Write(nlohmann::json record);

    JsonLinesFile _file;
};

class DesktopAttributionService final : public AttributionService {
public:
    static constexpr std::uintmax_t MaxFileBytes = 1u << 20;

    explicit DesktopAttributionService(const std::filesystem::path& dataDirectory);

    // The callback is neither stored nor called, so a caller must not wait for it before going on.
    void Start(const AttributionConfiguration& configuration,
               std::function<void(const std::string& link)> deferredDeepLink) override;
    void AddGlobalCallbackParameter(const std::string& name, const std::string& value) override;
    void TrackEvent(const std::string& token, const Parameters& callbackParameters) override;
    void TrackAdRevenue(const AttributionAdRevenue& revenue) override;
    std::string AdvertiserId() const override;
    std::string AttributionJson() const override;

    const JsonLinesFile& File() const { return _file; }

private:
    void Write(nlohmann::json record);

    JsonLinesFile _file;
    // Kept in the order of adding, duplicates included, and only in memory: each new service
    // object starts without them.
    Parameters _globalParameters;
};

}  // namespace platform
