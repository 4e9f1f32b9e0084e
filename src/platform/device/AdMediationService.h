#pragma once
// The ads mediation service as the game's advertising agent sees it: initialise with an app key and a
// user id, then one object per ad unit for rewarded adverts, interstitials and banners. Every callback
// arrives on the main thread, from the service's Poll, never inside the call that caused it.

#include "platform/core/Event.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

struct AdError {
    int code = 0;
    std::string message;

    std::string ToString() const { return std::to_string(code) + ": '" + message + "'"; }
};

struct AdReward {
    std::string name;
    int amount = 0;
};

struct AdImpression {
    std::optional<double> revenue;  // in US dollars; none when the network did not say
    std::string adNetwork;
    std::string adFormat;
    std::string placement;
};

struct AdMediationConfiguration {
    bool adQualityEnabled = false;
};

enum class AdBannerSize : std::uint8_t { Banner, Large, MediumRectangle, AdaptiveFullWidth };
enum class AdBannerPosition : std::uint8_t { TopCenter, Center, BottomCenter };

// A rewarded advert or an interstitial: load it, wait for loaded, show it once, load again.
class FullScreenAd {
public:
    struct Callbacks {
        std::function<void()> loaded;
        std::function<void(const AdError&)> loadFailed;
        std::function<void()> displayed;
        std::function<void(const AdError&)> displayFailed;
        std::function<void()> closed;
        std::function<void(const AdReward&)> rewarded;  // rewarded adverts only
    };

    virtual ~FullScreenAd() = default;
    virtual void SetCallbacks(Callbacks callbacks) = 0;
    virtual void Load() = 0;
    virtual bool IsReady() const = 0;
    virtual void Show(std::optional<std::string> placement) = 0;
};

class BannerAd {
public:
    struct Callbacks {
        std::function<void()> loaded;
        std::function<void(const AdError&)> loadFailed;
        std::function<void()> displayed;
    };

    virtual ~BannerAd() = default;
    virtual void SetCallbacks(Callbacks callbacks) = 0;
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Releases the banner; nothing more is called back for it.
    virtual void Destroy() = 0;
};

class AdMediationService {
public:
    using InitSuccess = std::function<void(const AdMediationConfiguration&)>;
    using InitFailure = std::function<void(const AdError&)>;

    virtual ~AdMediationService() = default;

    virtual void SetMetadata(const std::string& key, const std::string& value) = 0;
    virtual void SetImpressionListener(std::function<void(const AdImpression&)> listener) = 0;
    virtual void Initialize(const std::string& appKey, const std::string& userId, InitSuccess onSuccess,
                            InitFailure onFailure) = 0;
    // The app key of the service's own settings, used when the game's settings give none.
    virtual std::string ConfiguredAppKey() const = 0;

    virtual std::unique_ptr<FullScreenAd> CreateRewarded(const std::string& adUnitId) = 0;
    virtual std::unique_ptr<FullScreenAd> CreateInterstitial(const std::string& adUnitId) = 0;
    virtual std::unique_ptr<BannerAd> CreateBanner(const std::string& adUnitId, AdBannerSize size,
                                                   AdBannerPosition position) = 0;

    virtual void LaunchTestSuite() = 0;

    // Delivers the callbacks that are due.
    virtual void Poll() = 0;
    // Polls in the input phase of every frame while the subscription is held; the service must outlive it.
    [[nodiscard]] Subscription PollEveryFrame();
};

}  // namespace platform
