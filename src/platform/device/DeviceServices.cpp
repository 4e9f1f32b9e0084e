/*
 * Holds one process-wide set of services behind static functions. InstallDesktop and Set fill the
 * slots, the getters go through Required, which throws on an empty slot, and Clear empties them. A
 * slot owns its service, so replacing or clearing it destroys the old one and leaves references
 * obtained earlier dangling; callers should ask again and not keep them. Nothing here locks.
 */
#include "platform/device/DeviceServices.h"

#include "platform/device/DesktopAdMediation.h"
#include "platform/device/DesktopAnalytics.h"
#include "platform/device/DesktopNotificationService.h"

#include <stdexcept>
#include <string>

namespace platform {
namespace {

struct Services {
    std::unique_ptr<NotificationService> notifications;
    std::unique_ptr<AdMediationService> adMediation;
    std::unique_ptr<AnalyticsService> analytics;
    std::unique_ptr<AttributionService> attribution;
    std::unique_ptr<GamesServices> games;
    std::unique_ptr<StoreReview> review;
    std::unique_ptr<SystemBridge> system;
};

// Built on the first call, so it is ready even for code that runs during static initialisation.
Services& All() {
    static Services services;
    return services;
}

// The name serves only the message, as in "no analytics service is installed". A null pointer
// passed to Set counts as not installed.
template <typename T>
T& Required(const std::unique_ptr<T>& service, const char* name) {
    if (!service) {
        throw std::logic_error(std::string("no ") + name + " service is installed");
    }
    return *service;
}

}  // namespace

// Replaces all the slots, so a test must call Set after this for its own service to stay. The
// slots are filled one by one: if a constructor throws, the earlier ones already hold new
// services.
void DeviceServices::InstallDesktop(const std::filesystem::path& dataDirectory) {
    auto& all = All();
    all.notifications = std::make_unique<DesktopNotificationService>(dataDirectory);
    all.adMediation = std::make_unique<DesktopAdMediation>();
    all.analytics = std::make_unique<DesktopAnalyticsService>(dataDirectory);
    all.attribution = std::make_unique<DesktopAttributionService>(dataDirectory);
    all.games = std::make_unique<DesktopGamesServices>();
    all.review = std::make_unique<DesktopStoreReview>();
    all.system = std::make_unique<DesktopSystemBridge>();
}

// The assignment releases the services in the order of declaration, notifications first and system
// last; those still held at exit go in the reverse order.
void DeviceServices::Clear() { All() = Services{}; }

NotificationService& DeviceServices::Notifications() { return Required(All().notifications, "notification"); }
AdMediationService& DeviceServices::AdMediation() { return Required(All().adMediation, "ads mediation"); }
AnalyticsService& DeviceServices::Analytics() { return Required(All().analytics, "analytics"); }
AttributionService& DeviceServices::Attribution() { return Required(All().attribution, "attribution"); }
GamesServices& DeviceServices::Games() { return Required(All().games, "games"); }
StoreReview& DeviceServices::Review() { return Required(All().review, "store review"); }
SystemBridge& DeviceServices::System() { return Required(All().system, "system bridge"); }

// The pointer's type picks the slot, and a pointer to a derived class converts to its interface. A
// bare nullptr is ambiguous, so emptying one slot takes an empty unique_ptr of the interface type.
void DeviceServices::Set(std::unique_ptr<NotificationService> service) { All().notifications = std::move(service); }
void DeviceServices::Set(std::unique_ptr<AdMediationService> service) { All().adMediation = std::move(service); }
void DeviceServices::Set(std::unique_ptr<AnalyticsService> service) { All().analytics = std::move(service); }
void DeviceServices::Set(std::unique_ptr<AttributionService> service) { All().attribution = std::move(service); }
void DeviceServices::Set(std::unique_ptr<GamesServices> service) { All().games = std::move(service); }
void DeviceServices::Set(std::unique_ptr<StoreReview> service) { All().review = std::move(service); }
void DeviceServices::Set(std::unique_ptr<SystemBridge> service) { All().system = std::move(service); }

}  // namespace platform
