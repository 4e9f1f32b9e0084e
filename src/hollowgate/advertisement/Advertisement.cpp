/*
 * Puts the game's static advertising calls in front of one agent, either simulated or real, and
 * translates the agent's events into framework events, one-shot callbacks and analytics. Switches,
 * events and the current instance live in a single State, while the agent, pending callbacks and
 * subscriptions belong to the instance. Create must run before adverts can be shown; its
 * constructor subscribes to load and initialization events and then starts the agent. Show events
 * are hooked up on the first call that needs them, and a show call then hands over to the agent,
 * whose events finish the work.
 */
#include "hollowgate/advertisement/Advertisement.h"

#include "hollowgate/advertisement/MediationAgent.h"
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/core/HollowgateSettings.h"
#include "platform/core/Log.h"
#include "platform/device/Preferences.h"

namespace Hollowgate {
namespace {

// Events sit here and not in the instance, so listeners can subscribe before Create runs and stay
// subscribed when a new instance replaces the old.
struct State {
    std::unique_ptr<Advertisement> instance;
    bool enabled = true;
    bool enabledInterstitials = true;
    bool enabledRewarded = true;
    bool enabledBanner = true;
    platform::Event<bool> onShow;
    platform::Event<> onRewardedVideoOpened;
    platform::Event<> onRewardedVideoClosed;
    platform::Event<bool> onRewardedVideoAvailabilityChanged;
    platform::Event<> onInterstitialLoaded;
    platform::Event<> onInterstitialClosed;
    platform::Event<const Advertisement::Error&> onInterstitialLoadFailed;
    platform::Event<const Advertisement::Error&> onInterstitialShowFailed;
    platform::Event<> onBannerPresented;
    platform::Event<> onBannerDismissed;
    platform::Event<> onBannerLoaded;
    platform::Event<const Advertisement::Error&> onBannerLoadFailed;
};

// Building the state on first use makes it independent of the order in which static objects are
// initialized. The pointer itself is returned by reference so that ResetForTests can swap the
// whole state.
std::unique_ptr<State>& Held() {
    static auto state = std::make_unique<State>();
    return state;
}
State& S() { return *Held(); }

// The caller builds the text before the debug check, so a call such as error.ToString() in the
// argument runs even with debugging off.
void Debug(const std::string& line) {
    if (Hollowgate::debugEnabled()) platform::Log::Info("{}", line);
}

}  // namespace

// Destroys the old instance and its events along with the switches, so references taken earlier
// from Instance, OnShow and the other event accessors dangle afterwards.
void Advertisement::ResetForTests() { Held() = std::make_unique<State>(); }

// The constructor, including the agent's Init, finishes before the pointer is assigned. Until then
// Instance still returns the previous object, or null on the first call, and handlers running
// during Init must not count on it.
void Advertisement::Create(Hollowgate& hg) { S().instance = std::make_unique<Advertisement>(hg); }
Advertisement* Advertisement::Instance() { return S().instance.get(); }

Advertisement::Advertisement(Hollowgate& hg) : _hg(&hg) {
    const auto& settings = HollowgateSettings::Get();
    if (settings.advertisementSimulation) _advertisementAgent = std::make_unique<HGAdvertisement::Simulation>();
    else
        _advertisementAgent = std::make_unique<HGAdvertisement::MediationAgent>();
    auto& agent = *_advertisementAgent;
    // The handler keeps this, so the object must stay at its address; Create holds it on the heap
    // for that.
    _subscriptions.push_back(agent.InitializationSuccess.Subscribe([this] {
        if (Hollowgate::debugEnabled())
            platform::Log::Info("[adv] Initialized: {}", _advertisementAgent->GetAdvertiserId());
        Hollowgate::SendEvent("advertisement_init_success");
    }));
    _subscriptions.push_back(
        agent.InitializationFailed.Subscribe([] { Hollowgate::SendEvent("advertisement_init_failed"); }));
    _subscriptions.push_back(agent.OnRewardedVideoLoaded.Subscribe([] {
        Debug("[adv] Rewarded video loaded");
        // True means here that the agent has loaded a video; the switches are not consulted,
        // whereas IsRewardedVideoAvailable takes them into account.
        S().onRewardedVideoAvailabilityChanged.Raise(true);
    }));
    _subscriptions.push_back(agent.OnRewardedVideoLoadFailed.Subscribe([](const Error& error) {
        Debug("[adv] RewardLoadFailedEvent " + error.ToString());
        Hollowgate::SendEvent("ad_view_result", Hollowgate::Pairs{{"ad_type", "rewarded_video"}, {"result", "fail"}});
        S().onRewardedVideoAvailabilityChanged.Raise(false);
    }));
    _subscriptions.push_back(agent.OnInterstitialLoadedEvent.Subscribe([] {
        CheckMainThread("onInterstitialAdReadyEvent not in main thread");
        Debug("[adv] On Interstitial Ready Event");
        S().onInterstitialLoaded.Raise();
    }));
    _subscriptions.push_back(agent.OnInterstitialLoadFailedEvent.Subscribe([](const Error& error) {
        CheckMainThread("RaiseInterstitialAdLoadFailed not in main thread");
        Debug("[adv] Interstitial LoadFailed");
        S().onInterstitialLoadFailed.Raise(error);
    }));
    // Init comes after the subscriptions, so an agent that reports success, failure or a loaded
    // advert from inside Init still finds its listeners.
    agent.Init(settings, Hollowgate::SProfileId());
}

// Only reports the wrong thread; the calling handler carries on and raises its event regardless.
void Advertisement::CheckMainThread(const char* condition) {
    if (!Hollowgate::IsMainThread()) Hollowgate::ReportError("ADVERTISEMENT", condition);
}

bool Advertisement::Enabled() { return S().enabled; }
// Changes the value that later calls check and stores it as 1 or 0. It does not reach the agent,
// so an advert already on screen is left alone.
void Advertisement::SetEnabled(bool enabled) {
    S().enabled = enabled;
    platform::Preferences::SetInt(HollowgateConstants::ADVERTISEMENT_ENABLED_KEY, enabled ? 1 : 0);
}
bool Advertisement::EnabledInterstitials() { return S().enabledInterstitials; }
void Advertisement::SetEnabledInterstitials(bool enabled) {
    S().enabledInterstitials = enabled;
    platform::Preferences::SetInt(HollowgateConstants::ADVERTISEMENT_INTERSTITIAL_ENABLED_KEY, enabled ? 1 : 0);
}
bool Advertisement::EnabledRewarded() { return S().enabledRewarded; }
void Advertisement::SetEnabledRewarded(bool enabled) {
    S().enabledRewarded = enabled;
    platform::Preferences::SetInt(HollowgateConstants::ADVERTISEMENT_REWARDED_ENABLED_KEY, enabled ? 1 : 0);
}
bool Advertisement::EnabledBanner() { return S().enabledBanner; }
void Advertisement::SetEnabledBanner(bool enabled) { S().enabledBanner = enabled; }

// The null test has to come before the agent is used, and && stops at the first false. So before
// Create, or with either switch off, the answer is false without asking the agent.
bool Advertisement::IsRewardedVideoAvailable() {
    auto* instance = Instance();
    return Hollowgate::Initialized() && S().enabled && S().enabledRewarded && instance != nullptr &&
           instance->_advertisementAgent->IsRewardedVideoAvailable();
}

bool Advertisement::IsInterstitialReady() {
    auto* instance = Instance();
    return Hollowgate::Initialized() && instance != nullptr && S().enabled && S().enabledInterstitials &&
           instance->_advertisementAgent->IsInterstitialReady();
}

// Runs before each rewarded show but subscribes once per instance. Without the flag a third show
// would leave three sets of handlers, and listeners would hear each opening three times.
void Advertisement::SubscribeRewarded() {
    if (_rewardedEventsInitialized) return;
    _rewardedEventsInitialized = true;
    auto& agent = *_advertisementAgent;
    _subscriptions.push_back(agent.OnRewardedVideoOpenedEvent.Subscribe([] {
        Debug("[adv] OnRewardVideoOpened");
        S().onRewardedVideoOpened.Raise();
        S().onShow.Raise(true);
    }));
    _subscriptions.push_back(agent.OnRewardedVideoRewarded.Subscribe([this](const Reward& reward) {
        Debug("[adv] OnRewarded rewarded");
        // The callback is taken out before it is called, so a repeated reward event finds it empty
        // and pays nothing more, and a callback that starts another show does not have its new
        // callbacks wiped. The analytics event and the view count happen only when a callback was
        // waiting.
        if (auto callback = std::exchange(rewardedVideoRewardCallback, nullptr)) {
            callback(reward);
            Hollowgate::SendEvent("ad_view_result", Hollowgate::Pairs{{"ad_type", "rewarded_video"},
                                                                      {"ad_placement", reward.Placement},
                                                                      {"result", "complete"}});
            _IncrementAdViewCounter();
        }
    }));
    _subscriptions.push_back(agent.OnRewardedVideoShowFailed.Subscribe([this](const Error&) {
        Debug("[adv] OnRewarded show failed");
        // A failed show gives no reward and no closing, so those callbacks are dropped. This
        // happens before the failure callback runs, because that callback may start a new show and
        // set all three again.
        rewardedVideoClosedCallback = nullptr;
        rewardedVideoRewardCallback = nullptr;
        if (auto callback = std::exchange(rewardedVideoFailedCallback, nullptr)) {
            callback();
            Hollowgate::SendEvent("ad_view_result",
                                  Hollowgate::Pairs{{"ad_type", "rewarded_video"}, {"result", "fail"}});
        }
    }));
    _subscriptions.push_back(agent.OnRewardedVideoClosed.Subscribe([this] {
        Debug("[adv] OnRewarded closed");
        // Cleared before the closed callback runs, for the same reason as on failure. The reward
        // callback is kept on purpose of order: an agent may report the reward after the closing,
        // and it is then still delivered.
        rewardedVideoFailedCallback = nullptr;
        if (auto callback = std::exchange(rewardedVideoClosedCallback, nullptr)) callback();
        S().onRewardedVideoClosed.Raise();
        S().onShow.Raise(false);
        // Availability is worked out again after the callback and the other events, so it reflects
        // any switch they changed.
        S().onRewardedVideoAvailabilityChanged.Raise(IsRewardedVideoAvailable());
    }));
}

// A refused call returns before the callbacks are stored, so none of them will be called for it
// and those of an earlier show stay in place. Only one rewarded show is tracked at a time: an
// accepted call replaces the callbacks of the one before.
void Advertisement::ShowRewardedVideo(std::function<void(const Reward&)> onReward, std::optional<std::string> placement,
                                      std::function<void()> onClosed, std::function<void()> onFailed) {
    if (!S().enabled || !S().enabledRewarded) {
        platform::Log::Warning("[Advertizement] ShowRewardedVideo: Ads manually disabled");
        return;
    }
    if (!Hollowgate::Initialized()) {
        Hollowgate::ReportError("[Advertizement]", "ShowRewardVideo when not initialized");
        return;
    }
    auto* instance = Instance();
    if (instance == nullptr) {
        Hollowgate::ReportError("[Advertizement]", "ShowRewardVideo when not advertizement not initialized");
        return;
    }
    // Callbacks and subscriptions must be in place before the agent is asked to show, since it may
    // raise its events from inside that call.
    instance->rewardedVideoRewardCallback = std::move(onReward);
    instance->rewardedVideoClosedCallback = std::move(onClosed);
    instance->rewardedVideoFailedCallback = std::move(onFailed);
    instance->SubscribeRewarded();
    // Without a placement the agent's own overload is used, and analytics gets an empty placement
    // text.
    if (placement) instance->_advertisementAgent->ShowRewardedVideo(*placement);
    else
        instance->_advertisementAgent->ShowRewardedVideo();
    Hollowgate::SendEvent("ad_view_start",
                          Hollowgate::Pairs{{"ad_type", "rewarded_video"}, {"ad_placement", placement.value_or("")}});
}

// Rewarded videos and interstitials share this stored count, which goes on across runs. With 4
// stored, n becomes 5, 5 is written back, and as 5 is in the set the event "RW5" is sent; the next
// view gives 6 and sends nothing.
void Advertisement::_IncrementAdViewCounter() {
    const int n = platform::Preferences::HasKey(HG_AD_VIEW_KEY) ? platform::Preferences::GetInt(HG_AD_VIEW_KEY) + 1 : 1;
    platform::Preferences::SetInt(HG_AD_VIEW_KEY, n);
    if (_adViewsCountsForEvent.contains(n)) Hollowgate::SendEventWithMMP("RW" + std::to_string(n));
}

// Both showing and loading call this, whichever comes first; the flag keeps the second from
// doubling the handlers.
void Advertisement::SubscribeInterstitials() {
    if (_interstitialsEventsInitialized) return;
    _interstitialsEventsInitialized = true;
    auto& agent = *_advertisementAgent;
    _subscriptions.push_back(agent.OnInterstitialShowSucceededEvent.Subscribe([this] {
        CheckMainThread("OnInterstitialShowSucceeded not in main thread");
        Debug("[adv] On Interstitial ShowSucceedEvent");
        // An interstitial counts as viewed as soon as it is shown, while a rewarded video counts
        // only once its reward is delivered.
        _IncrementAdViewCounter();
        S().onShow.Raise(true);
    }));
    // No onShow(false) is raised here, because onShow(true) is raised only by a successful show
    // and there is nothing to undo.
    _subscriptions.push_back(agent.OnInterstitialShowFailedEvent.Subscribe([](const Error& error) {
        Debug("[adv] Interstitial ShowFailedEvent");
        S().onInterstitialShowFailed.Raise(error);
    }));
    _subscriptions.push_back(agent.OnInterstitialClosedEvent.Subscribe([] {
        CheckMainThread("onInterstitialClosedEvent not in main thread");
        Debug("[adv] On Interstitial ClosedEvent");
        S().onInterstitialClosed.Raise();
        S().onShow.Raise(false);
    }));
}

void Advertisement::ShowInterstitialAd() {
    if (!S().enabled || !S().enabledInterstitials) {
        platform::Log::Warning("[adv] ShowInterstitialAd: Ads manually disabled");
        return;
    }
    if (!Hollowgate::Initialized()) {
        Hollowgate::ReportError("[Advertisement]", "ShowInterstitialAd when not initialized");
        return;
    }
    auto* instance = Instance();
    if (instance == nullptr) {
        Hollowgate::ReportError("[Advertisement]", "ShowInterstitialAd when not advertisement not initialized");
        return;
    }
    // Subscribing first ensures that a success or failure raised during ShowInterstitial is heard.
    instance->SubscribeInterstitials();
    instance->_advertisementAgent->ShowInterstitial();
    Hollowgate::SendEvent(
        "ad_view_start",
        Hollowgate::Pairs{{"ad_type", "interstitial"}, {"is_ad_available", IsInterstitialReady() ? "True" : "False"}});
}

// Loads without looking at the switches, which ShowInterstitialAd checks when the advert is to
// appear. The result arrives through the load events subscribed in the constructor.
void Advertisement::LoadInterstitial() {
    if (!Hollowgate::Initialized()) {
        Hollowgate::ReportError("[Advertisement]", "LoadInterstitial when not initialized");
        return;
    }
    Debug("[adv] LoadInterstitial");
    auto* instance = Instance();
    if (instance == nullptr) {
        Hollowgate::ReportError("[Advertisement]", "LoadInterstitial when not advertisement not initialized");
        return;
    }
    instance->SubscribeInterstitials();
    instance->_advertisementAgent->LoadInterstitial();
}

// Only LoadBanner calls this, so the banner events start with the first accepted load. Presented
// and dismissed raise their own events and leave onShow alone, which concerns rewarded videos and
// interstitials.
void Advertisement::SubscribeBanners() {
    if (_bannersInitialized) return;
    _bannersInitialized = true;
    auto& agent = *_advertisementAgent;
    _subscriptions.push_back(agent.OnBannerLoadedEvent.Subscribe([] {
        CheckMainThread("OnBannerLoaded not in main thread");
        Debug("[adv] Banner loaded");
        S().onBannerLoaded.Raise();
    }));
    _subscriptions.push_back(agent.OnBannerLoadFailedEvent.Subscribe([](const Error& error) {
        CheckMainThread("OnBannerLoadFailed not in main thread");
        platform::Log::Info("[adv] Banner load error: {}", error.ToString());
        S().onBannerLoadFailed.Raise(error);
    }));
    _subscriptions.push_back(agent.OnBannerScreenPresentedEvent.Subscribe([] {
        Debug("[adv] OnBannerAdScreenPresentedEvent");
        S().onBannerPresented.Raise();
    }));
    _subscriptions.push_back(agent.OnBannerScreenDismissedEvent.Subscribe([] {
        Debug("[adv] OnBannerAdScreenDismissedEvent");
        S().onBannerDismissed.Raise();
    }));
}

// The switch, the framework and the instance are checked in that order: a switched-off banner only
// logs a warning, while the other two cases are reported as errors.
void Advertisement::LoadBanner(HGAdvertisement::BannerSize size, HGAdvertisement::BannerPosition position,
                               const std::string& placement) {
    if (!S().enabled || !S().enabledBanner) {
        platform::Log::Warning("[Advertisement] LoadBanner: Ads manually disabled");
        return;
    }
    if (!Hollowgate::Initialized()) {
        Hollowgate::ReportError("[Advertisement]", "LoadBanner when not initialized");
        return;
    }
    auto* instance = Instance();
    if (instance == nullptr) {
        Hollowgate::ReportError("[Advertisement]", "LoadBanner when not advertisement not initialized");
        return;
    }
    instance->SubscribeBanners();
    instance->_advertisementAgent->LoadBanner(size, position, placement);
}

void Advertisement::DisplayBanner() {
    if (!Hollowgate::Initialized()) {
        Hollowgate::ReportError("[Advertisement]", "DisplayBanner when not initialized");
        return;
    }
    if (Instance() == nullptr) {
        Hollowgate::ReportError("[Advertisement]", "DisplayBanner when not advertisement not initialized");
        return;
    }
    Instance()->_advertisementAgent->DisplayBanner();
}

void Advertisement::HideBanner() {
    if (!Hollowgate::Initialized()) {
        Hollowgate::ReportError("[Advertisement]", "HideBanner when not initialized");
        return;
    }
    if (Instance() == nullptr) {
        Hollowgate::ReportError("[Advertisement]", "HideBanner when not advertisement not initialized");
        return;
    }
    Instance()->_advertisementAgent->HideBanner();
}

// Unlike DisplayBanner and HideBanner, this needs no initialized framework and stays silent
// without an instance, so it can be called when no banner was ever loaded.
void Advertisement::DestroyBanner() {
    if (Instance() != nullptr) Instance()->_advertisementAgent->DestroyBanner();
}

// These three act on an existing instance and need no null test for the agent, which the
// constructor sets and nothing here replaces.
std::string Advertisement::GetId() { return _advertisementAgent->GetAdvertiserId(); }
void Advertisement::TestSuite() { _advertisementAgent->TestSuite(); }
void Advertisement::OnApplicationPause(bool paused) { _advertisementAgent->OnApplicationPause(paused); }

// The accessors return the events held in State, not copies, so subscribing works before Create
// and lasts until ResetForTests.
platform::Event<bool>& Advertisement::OnShow() { return S().onShow; }
platform::Event<>& Advertisement::OnRewardedVideoOpened() { return S().onRewardedVideoOpened; }
platform::Event<>& Advertisement::OnRewardedVideoClosed() { return S().onRewardedVideoClosed; }
platform::Event<bool>& Advertisement::OnRewardedVideoAvailabilityChangedEvent() {
    return S().onRewardedVideoAvailabilityChanged;
}
platform::Event<>& Advertisement::OnInterstitialLoadedEvent() { return S().onInterstitialLoaded; }
platform::Event<>& Advertisement::OnInterstitialClosedEvent() { return S().onInterstitialClosed; }
platform::Event<const Advertisement::Error&>& Advertisement::OnInterstitialLoadFailedEvent() {
    return S().onInterstitialLoadFailed;
}
platform::Event<const Advertisement::Error&>& Advertisement::OnInterstitialShowFailedEvent() {
    return S().onInterstitialShowFailed;
}
platform::Event<>& Advertisement::OnBannerScreenPresentedEvent() { return S().onBannerPresented; }
platform::Event<>& Advertisement::OnBannerScreenDismissedEvent() { return S().onBannerDismissed; }
platform::Event<>& Advertisement::OnBannerLoaded() { return S().onBannerLoaded; }
platform::Event<const Advertisement::Error&>& Advertisement::OnBannerLoadFailed() { return S().onBannerLoadFailed; }

}  // namespace Hollowgate
