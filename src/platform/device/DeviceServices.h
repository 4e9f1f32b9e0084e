#pragma once
// Where the game and the framework find the phone's services. At start-up the application installs the
// desktop implementations for its data directory; a test puts its own in place of any of them. Asking
// for a service that was never installed throws.

#include "platform/device/AdMediationService.h"
#include "platform/device/AnalyticsService.h"
#include "platform/device/AttributionService.h"
#include "platform/device/GamesServices.h"
#include "platform/device/NotificationService.h"
#include "platform/device/StoreReview.h"
#include "platform/device/SystemBridge.h"

#include <filesystem>
#include <memory>

namespace platform {

class DeviceServices {
public:
    // Every service's desktop implementation, keeping its files in the data directory.
    static void InstallDesktop(const std::filesystem::path& dataDirectory);
    // Drops every service (between tests, and at exit).
    static void Clear();

    static NotificationService& Notifications();
    static AdMediationService& AdMediation();
    static AnalyticsService& Analytics();
    static AttributionService& Attribution();
    static GamesServices& Games();
    static StoreReview& Review();
    static SystemBridge& System();

    static void Set(std::unique_ptr<NotificationService> service);
    static void Set(std::unique_ptr<AdMediationService> service);
    static void Set(std::unique_ptr<AnalyticsService> service);
    static void Set(std::unique_ptr<AttributionService> service);
    static void Set(std::unique_ptr<GamesServices> service);
    static void Set(std::unique_ptr<StoreReview> service);
    static void Set(std::unique_ptr<SystemBridge> service);
};

}  // namespace platform
