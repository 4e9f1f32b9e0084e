/*
 * Declares a class whose static calls check the switches and the single instance and then pass the
 * work to the agent that instance owns. Create builds the instance, and until then Instance
 * returns null. Callers follow an advert through the static events, which belong to no instance,
 * or through the callbacks given to ShowRewardedVideo.
 */
#pragma once
// The framework's advertising API: static operations for the game and the admin options over one
// advertising agent, one-shot callbacks for the rewarded advert in progress, the framework's advertising
// events, and analytics for every advert.
#include "hollowgate/advertisement/IAgent.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace Hollowgate {

// A forward declaration is enough, as only references and pointers to the class appear here.
// Inside the namespace of the same name, the plain name means this class.
class Hollowgate;

class Advertisement {
public:
    static constexpr const char* HG_AD_VIEW_KEY = "hg_ad_view";
    using Reward = HGAdvertisement::RewardedVideoReward;
    using Error = HGAdvertisement::AdvertisementError;

    static void Create(Hollowgate& hg);
    // Null before Create. Do not keep the pointer, as a later Create or ResetForTests destroys the
    // object.
    static Advertisement* Instance();

    static bool Enabled();
    static void SetEnabled(bool enabled);
    static bool EnabledInterstitials();
    static void SetEnabledInterstitials(bool enabled);
    static bool EnabledRewarded();
    static void SetEnabledRewarded(bool enabled);
    static bool EnabledBanner();
    static void SetEnabledBanner(bool enabled);

    static bool IsRewardedVideoAvailable();
    static bool IsInterstitialReady();
    static void ShowRewardedVideo(std::function<void(const Reward&)> onReward, std::optional<std::string> placement,
                                  std::function<void()> onClosed = {}, std::function<void()> onFailed = {});
    static void ShowInterstitialAd();
    static void LoadInterstitial();
    static void LoadBanner(HGAdvertisement::BannerSize size, HGAdvertisement::BannerPosition position,
                           const std::string& placement);
    static void DisplayBanner();
    static void HideBanner();
    static void DestroyBanner();

    std::string GetId();
    void TestSuite();
    void OnApplicationPause(bool paused);
    HGAdvertisement::IAgent& Agent() { return *_advertisementAgent; }

    static platform::Event<bool>& OnShow();
    static platform::Event<>& OnRewardedVideoOpened();
    static platform::Event<>& OnRewardedVideoClosed();
    static platform::Event<bool>& OnRewardedVideoAvailabilityChangedEvent();
    static platform::Event<>& OnInterstitialLoadedEvent();
    static platform::Event<>& OnInterstitialClosedEvent();
    static platform::Event<const Error&>& OnInterstitialLoadFailedEvent();
    static platform::Event<const Error&>& OnInterstitialShowFailedEvent();
    static platform::Event<>& OnBannerScreenPresentedEvent();
    static platform::Event<>& OnBannerScreenDismissedEvent();
    static platform::Event<>& OnBannerLoaded();
    static platform::Event<const Error&>& OnBannerLoadFailed();

    static void ResetForTests();
    // Public because make_unique has to reach it; an object built directly would not be the one
    // Instance returns.
    explicit Advertisement(Hollowgate& hg);

private:
    void SubscribeRewarded();
    void SubscribeInterstitials();
    void SubscribeBanners();
    void _IncrementAdViewCounter();
    static void CheckMainThread(const char* condition);

    // Declared first and so destroyed last, after the subscriptions and callbacks that work with
    // it.
    std::unique_ptr<HGAdvertisement::IAgent> _advertisementAgent;
    Hollowgate* _hg;
    // View counts at which an extra analytics event is sent; the match is exact, so 49 sends
    // nothing and 50 does.
    std::set<int> _adViewsCountsForEvent{1, 5, 25, 50, 100, 500, 1000};
    // The three callbacks belong to the latest accepted rewarded show. Each is emptied before it
    // is called, so it runs at most once.
    std::function<void(const Reward&)> rewardedVideoRewardCallback;
    std::function<void()> rewardedVideoClosedCallback;
    std::function<void()> rewardedVideoFailedCallback;
    bool _rewardedEventsInitialized = false;
    bool _interstitialsEventsInitialized = false;
    bool _bannersInitialized = false;
    // Keeps the handlers' subscriptions together for the life of the instance. As the last member
    // it is destroyed first, while the agent and callbacks still exist.
    std::vector<platform::Subscription> _subscriptions;
};

}  // namespace Hollowgate
