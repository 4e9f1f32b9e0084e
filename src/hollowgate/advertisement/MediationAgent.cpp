/*
 * Runs adverts through the mediation service and, in Simulation, plays the same kind of events
 * without it. MediationAgent creates an advert object when it is first needed, attaches callbacks
 * that turn service results into agent events, and then loads it; showing needs an object made by
 * an earlier load. Service callbacks hold a raw this next to a weak pointer to _alive, which
 * expires with the agent, so a late callback finds that out before touching members. Simulation
 * sends its steps through the Hollowgate instance's main-thread queue and spreads them over
 * frames.
 */
#include "hollowgate/advertisement/MediationAgent.h"

#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/core/HollowgateSettings.h"
#include "platform/core/Log.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/Preferences.h"
#include "platform/scene/FrameLoop.h"

namespace Hollowgate::HGAdvertisement {
namespace {

// Both parameters are taken by value because the coroutine outlives the call that started it;
// references would dangle at the first suspension. There is a wait before each step, the first
// included, so three steps fall on three successive frames.
platform::Task<void> Frames(std::vector<std::function<void()>> steps, std::weak_ptr<bool> alive) {
    for (auto& step : steps) {
        co_await platform::NextFrame();
        // The agent may have been destroyed during the wait, and the steps hold its raw this, so
        // the check has to come after resuming and before the call.
        if (alive.expired()) co_return;
        step();
    }
}

// Queues the steps for Hollowgate::Update to start. With no Hollowgate instance nothing is queued,
// and the simulated events are not raised.
void Run(std::vector<std::function<void()>> steps, const std::shared_ptr<bool>& alive) {
    if (auto* hg = ::Hollowgate::Hollowgate::Instance()) {
        // The queued routine must hold a weak pointer: a shared one would keep the flag alive, and
        // the expiry check in Frames could not notice a destroyed agent.
        std::weak_ptr<bool> weak = alive;
        hg->StartRoutineInMainThread([steps, weak]() { return Frames(steps, weak); });
    }
}

}  // namespace

MediationAgent::MediationAgent() {
    auto& service = platform::DeviceServices::AdMediation();
    // The preference is read once, at construction, so changing it later does not affect an agent
    // that already exists.
    if (platform::Preferences::GetInt(ADS_TESTSUITE, 0) == 1) {
        service.SetMetadata("is_test_suite", "enable");
        platform::Log::Info("[adv] the mediation test suite is enabled");
    }
    // The listener captures nothing and calls a static method, so it does not depend on this
    // agent's lifetime and needs no _alive check.
    service.SetImpressionListener([](const platform::AdImpression& impression) {
        HollowgateData::AdImressionData data;
        // An impression without a revenue figure is still reported, with revenue 0.
        data.revenue = impression.revenue.value_or(0);
        data.adNetwork = impression.adNetwork;
        data.adUnit = impression.adFormat;
        data.placement = impression.placement;
        ::Hollowgate::Hollowgate::TrackAdRevenue(data);
    });
    // The service delivers its callbacks from its poll, once a frame.
    _poll = service.PollEveryFrame();
}

void MediationAgent::Init(const HollowgateSettings& settings, const std::string& userId) {
    auto& service = platform::DeviceServices::AdMediation();
    // A key in the settings wins; the service's own configured key is used when the settings leave
    // it empty.
    auto appKey = settings.adsAndroidAppKey.empty() ? service.ConfiguredAppKey() : settings.adsAndroidAppKey;
    std::weak_ptr<bool> alive = _alive;
    // Copied out so that the callback, which may run after Init has returned, does not refer to
    // the settings argument.
    const bool rewarded = settings.enableRewardedAd;
    service.Initialize(
        appKey, userId,
        [this, alive, rewarded](const platform::AdMediationConfiguration& configuration) {
            if (alive.expired()) return;
            platform::Log::Info("[adv] mediation initialised, ad quality: {}", configuration.adQualityEnabled);
            // The rewarded advert is created and its load requested before InitializationSuccess
            // goes out, so a handler of that event already finds the object in place. With
            // rewarded adverts disabled it stays null until LoadRewardedVideo is called.
            if (rewarded) {
                InitRewardedVideo();
                _rewardedAd->Load();
            }
            InitializationSuccess.Raise();
        },
        [this, alive](const platform::AdError& error) {
            if (alive.expired()) return;
            platform::Log::Warning("[adv] mediation failed to initialise: {}", error.ToString());
            InitializationFailed.Raise();
        });
}

// Creates the rewarded advert and wires its callbacks but does not load it; callers do that next.
// The ad unit comes from the global settings, not from the settings passed to Init.
void MediationAgent::InitRewardedVideo() {
    _rewardedAd =
        platform::DeviceServices::AdMediation().CreateRewarded(HollowgateSettings::Get().rewardedAdUnitAndroid);
    std::weak_ptr<bool> alive = _alive;
    platform::FullScreenAd::Callbacks callbacks;
    callbacks.loaded = [this, alive] {
        if (!alive.expired()) OnRewardedVideoLoaded.Raise();
    };
    callbacks.loadFailed = [this, alive](const platform::AdError& error) {
        if (!alive.expired()) OnRewardedVideoLoadFailed.Raise(ConvertError(error));
    };
    callbacks.displayed = [this, alive] {
        if (!alive.expired()) OnRewardedVideoOpenedEvent.Raise();
    };
    callbacks.closed = [this, alive] {
        if (alive.expired()) return;
        OnRewardedVideoClosed.Raise();
        // Handlers hear of the close before the next load is requested. The interstitial has no
        // such reload and waits for another LoadInterstitial.
        if (_rewardedAd) _rewardedAd->Load();
    };
    callbacks.displayFailed = [this, alive](const platform::AdError& error) {
        if (!alive.expired()) OnRewardedVideoShowFailed.Raise(ConvertError(error));
    };
    callbacks.rewarded = [this, alive](const platform::AdReward& reward) {
        // The service's reward supplies a name and an amount; the placement is left blank even
        // when the advert was shown for a named one.
        if (!alive.expired()) OnRewardedVideoRewarded.Raise(RewardedVideoReward{reward.name, reward.amount, ""});
    };
    // Attached before the caller loads, so the result of the first load already reaches the
    // agent's events.
    _rewardedAd->SetCallbacks(std::move(callbacks));
}

// Wired like the rewarded advert, without a reward callback. Closing just raises the event, so the
// caller decides when to load the next one.
void MediationAgent::InitInterstitial() {
    _interstitialAd =
        platform::DeviceServices::AdMediation().CreateInterstitial(HollowgateSettings::Get().interstitialAdUnitAndroid);
    std::weak_ptr<bool> alive = _alive;
    platform::FullScreenAd::Callbacks callbacks;
    callbacks.loaded = [this, alive] {
        if (!alive.expired()) OnInterstitialLoadedEvent.Raise();
    };
    callbacks.displayed = [this, alive] {
        if (!alive.expired()) OnInterstitialShowSucceededEvent.Raise();
    };
    callbacks.displayFailed = [this, alive](const platform::AdError& error) {
        if (!alive.expired()) OnInterstitialShowFailedEvent.Raise(ConvertError(error));
    };
    callbacks.loadFailed = [this, alive](const platform::AdError& error) {
        if (!alive.expired()) OnInterstitialLoadFailedEvent.Raise(ConvertError(error));
    };
    callbacks.closed = [this, alive] {
        if (!alive.expired()) OnInterstitialClosedEvent.Raise();
    };
    _interstitialAd->SetCallbacks(std::move(callbacks));
}

// False, rather than a null dereference, while no rewarded advert has been created.
bool MediationAgent::IsRewardedVideoAvailable() { return _rewardedAd && _rewardedAd->IsReady(); }

// Creates the advert on the first call and reuses the same object afterwards, so its callbacks are
// attached once.
void MediationAgent::LoadRewardedVideo() {
    if (!_rewardedAd) InitRewardedVideo();
    _rewardedAd->Load();
}

// Showing does not create the advert. Without one an error is logged and no event is raised, so
// callers should check IsRewardedVideoAvailable first.
void MediationAgent::ShowRewardedVideo() {
    if (!_rewardedAd) {
        platform::Log::Error("[adv] the rewarded advert is not initialised");
        return;
    }
    _rewardedAd->Show(std::nullopt);
}

void MediationAgent::ShowRewardedVideo(const std::string& placement) {
    if (!_rewardedAd) {
        platform::Log::Error("[adv] the rewarded advert is not initialised");
        return;
    }
    _rewardedAd->Show(placement);
}

void MediationAgent::LoadInterstitial() {
    if (!_interstitialAd) InitInterstitial();
    _interstitialAd->Load();
}

bool MediationAgent::IsInterstitialReady() { return _interstitialAd && _interstitialAd->IsReady(); }

void MediationAgent::ShowInterstitial() {
    if (!_interstitialAd) {
        platform::Log::Error("[adv] the interstitial is not initialised");
        return;
    }
    _interstitialAd->Show(std::nullopt);
}

// The agent holds at most one banner, so the previous one is destroyed before another is made. The
// placement argument is ignored.
void MediationAgent::LoadBanner(BannerSize size, BannerPosition position, const std::string&) {
    if (_bannerAd) {
        _bannerAd->Destroy();
        _bannerAd.reset();
    }
    platform::AdBannerSize platformSize{};
    switch (size) {
        case BannerSize::Banner: platformSize = platform::AdBannerSize::Banner; break;
        case BannerSize::Large: platformSize = platform::AdBannerSize::Large; break;
        case BannerSize::Rectangle: platformSize = platform::AdBannerSize::MediumRectangle; break;
        case BannerSize::Smart: platformSize = platform::AdBannerSize::AdaptiveFullWidth; break;
        // A number outside the enum, such as 7, ends here. The old banner has already been removed
        // by then, so _bannerAd is null after the throw.
        default: throw std::out_of_range("bannerSize");
    }
    const auto platformPosition = position == BannerPosition::BOTTOM ? platform::AdBannerPosition::BottomCenter
                                  : position == BannerPosition::TOP  ? platform::AdBannerPosition::TopCenter
                                                                     : platform::AdBannerPosition::Center;
    _bannerAd = platform::DeviceServices::AdMediation().CreateBanner(HollowgateSettings::Get().bannerAdUnitAndroid,
                                                                     platformSize, platformPosition);
    std::weak_ptr<bool> alive = _alive;
    platform::BannerAd::Callbacks callbacks;
    callbacks.loaded = [this, alive] {
        if (!alive.expired()) OnBannerLoadedEvent.Raise();
    };
    callbacks.loadFailed = [this, alive](const platform::AdError& error) {
        if (!alive.expired()) OnBannerLoadFailedEvent.Raise(ConvertError(error));
    };
    callbacks.displayed = [this, alive] {
        if (!alive.expired()) OnBannerScreenPresentedEvent.Raise();
    };
    _bannerAd->SetCallbacks(std::move(callbacks));
    // Loading comes after SetCallbacks so that the outcome is not missed.
    _bannerAd->Load();
}

void MediationAgent::DisplayBanner() {
    if (!_bannerAd) {
        platform::Log::Error("Banner not initialized");
        return;
    }
    _bannerAd->Show();
}

void MediationAgent::HideBanner() {
    if (!_bannerAd) {
        platform::Log::Error("Banner not initialized");
        return;
    }
    _bannerAd->Hide();
}

// The pointer is cleared after Destroy, so DisplayBanner, HideBanner or a second DestroyBanner
// logs an error instead of using a destroyed banner.
void MediationAgent::DestroyBanner() {
    if (!_bannerAd) {
        platform::Log::Error("Banner not initialized");
        return;
    }
    _bannerAd->Destroy();
    _bannerAd.reset();
}

void MediationAgent::TestSuite() {
    // For a player without the administrator flag the call does nothing and logs nothing.
    if (!::Hollowgate::Hollowgate::IsAdmin()) return;
    platform::Log::Info("[adv] showing the mediation test suite");
    platform::DeviceServices::AdMediation().LaunchTestSuite();
}

void Simulation::LoadInterstitial() {
    Run({[this] { OnInterstitialReadyEvent.Raise(); }}, _alive);
}

// Takes two steps: opened on one frame, then success and close together on the next.
void Simulation::ShowInterstitial() {
    Run({[this] { OnInterstitialOpenedEvent.Raise(); },
         [this] {
             OnInterstitialShowSucceededEvent.Raise();
             OnInterstitialClosedEvent.Raise();
         }},
        _alive);
}

void Simulation::LoadRewardedVideo() {
    Run({[this] { OnRewardedVideoLoaded.Raise(); }}, _alive);
}

// Opened, rewarded and closed arrive on three successive frames in that order. The reward is the
// empty one, so handlers must cope with a blank name and amount 0.
void Simulation::ShowRewardedVideo() {
    Run({[this] { OnRewardedVideoOpenedEvent.Raise(); },
         [this] { OnRewardedVideoRewarded.Raise(RewardedVideoReward::Empty()); },
         [this] { OnRewardedVideoClosed.Raise(); }},
        _alive);
}

void Simulation::LoadBanner(BannerSize, BannerPosition, const std::string&) {
    Run({[this] { OnBannerLoadedEvent.Raise(); }}, _alive);
}

}  // namespace Hollowgate::HGAdvertisement
