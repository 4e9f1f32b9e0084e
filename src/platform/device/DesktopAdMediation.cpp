/*
 * Plays the part of an ad network without showing real adverts. Requests that report back put a
 * step in one shared queue, and Poll runs the steps in order, which is where the callbacks fire.
 * Adverts and banners share that queue and the failure settings with the service, while their own
 * state is held weakly by their steps. A full-screen show ends at once as watched unless a
 * presenter is set to decide.
 */
#include "platform/device/DesktopAdMediation.h"

#include "platform/core/Log.h"
#include "platform/scene/FrameLoop.h"

#include <deque>

namespace platform {

Subscription AdMediationService::PollEveryFrame() {
    return FrameLoop::AddHook(FramePhase::Input, [this] { Poll(); });
}

// Held by shared_ptr, since adverts and queued steps may still refer to it while the service is
// being destroyed.
struct DesktopAdMediation::Shared {
    std::deque<std::function<void()>> due;
    std::map<std::string, std::string> metadata;
    std::function<void(const AdImpression&)> impressionListener;
    // Each stays in force until replaced or set to none. They are read when a step runs, so a
    // failure set after Load but before the next Poll still applies to that load.
    std::optional<AdError> initFailure, loadFailure, showFailure;
    Presenter presenter;
    std::string userId;
    bool initialized = false;
    bool testSuiteLaunched = false;

    void Later(std::function<void()> step) { due.push_back(std::move(step)); }

    // Why a load fails now, if it does: before initialisation, or as a test asked it to.
    std::optional<AdError> LoadRefusal() const {
        // Judged when the load's step runs, not when Load is called. Initialize followed by Load
        // before the first Poll therefore works, as the initialisation step is ahead in the queue.
        if (!initialized) return AdError{NotInitializedCode, "the mediation service is not initialised"};
        return loadFailure;
    }

    void Impression(const std::string& format, const std::optional<std::string>& placement) {
        if (impressionListener) {
            // Revenue is a stated zero, not an absent value, and a missing placement becomes empty
            // text.
            impressionListener(AdImpression{0.0, "desktop", format, placement.value_or("")});
        }
    }
};

namespace {

using Shared = DesktopAdMediation::Shared;
using ShowRequest = DesktopAdMediation::ShowRequest;
constexpr int NotReadyCode = DesktopAdMediation::NotReadyCode;

// The state an advert object shares with the steps it has queued, so that steps of a destroyed advert
// find it gone and call nothing.
struct AdState {
    FullScreenAd::Callbacks callbacks;
    // True from Load until its step runs. Two loads before one poll queue two steps; the first
    // clears this, the second finds it false and stops, so one result is reported.
    bool loading = false;
    bool ready = false;
};

template <typename Callback, typename... Args>
void Call(const Callback& callback, Args&&... args) {
    // Calling an empty std::function throws, so callbacks that were not set are skipped.
    if (callback) {
        callback(std::forward<Args>(args)...);
    }
}

class DesktopFullScreenAd final : public FullScreenAd {
public:
    DesktopFullScreenAd(std::shared_ptr<Shared> shared, std::string adUnitId, bool rewarded)
        : _shared(std::move(shared)),
          _adUnitId(std::move(adUnitId)),
          _rewarded(rewarded),
          _state(std::make_shared<AdState>()) {}

    void SetCallbacks(Callbacks callbacks) override { _state->callbacks = std::move(callbacks); }

    void Load() override {
        _state->loading = true;
        // Weak, so that a queued step does not keep the state of a destroyed advert alive.
        std::weak_ptr<AdState> weak = _state;
        _shared->Later([weak, shared = _shared] {
            auto state = weak.lock();
            if (!state || !state->loading) {
                return;
            }
            // Cleared before the callback, which may call Load again; clearing it afterwards would
            // cancel that new load.
            state->loading = false;
            if (auto refusal = shared->LoadRefusal()) {
                Call(state->callbacks.loadFailed, *refusal);
            } else {
                // Set before the callback so that loaded may call Show straight away. A refused
                // load leaves this flag as it was.
                state->ready = true;
                Call(state->callbacks.loaded);
            }
        });
    }

    bool IsReady() const override { return _state->ready; }

    void Show(std::optional<std::string> placement) override {
        std::weak_ptr<AdState> weak = _state;
        // Readiness is judged at the call, unlike a banner's. Two shows after one load, even
        // before a poll, give one display and one displayFailed with NotReadyCode.
        if (!_state->ready) {
            _shared->Later([weak] {
                if (auto state = weak.lock()) {
                    Call(state->callbacks.displayFailed, AdError{NotReadyCode, "no advert is loaded"});
                }
            });
            return;
        }
        // A shown advert is used up; the next one needs another load.
        _state->ready = false;
        ShowRequest request{_adUnitId, _rewarded, std::move(placement)};
        _shared->Later([weak, shared = _shared, request] {
            auto state = weak.lock();
            if (!state) {
                return;
            }
            // The advert was already used up when Show was called, so a failed show needs a new
            // load as well. Neither an impression nor closed follows.
            if (shared->showFailure) {
                Call(state->callbacks.displayFailed, *shared->showFailure);
                return;
            }
            // The order seen by the game is displayed, impression, rewarded if earned, then
            // closed. The locked state lives until this step ends, even if a callback destroys the
            // advert.
            Call(state->callbacks.displayed);
            shared->Impression(request.rewarded ? "Rewarded" : "Interstitial", request.placement);
            if (!shared->presenter) {
                Finish(*state, request, true);
                return;
            }
            // The presenter may keep its callback for long, so that callback holds the service's
            // state only weakly.
            std::weak_ptr<Shared> weakShared = shared;
            // On the heap because copies of the callback must share one flag: only the first
            // answer counts, and further ones are ignored.
            auto done = std::make_shared<bool>(false);
            shared->presenter(request, [weak, weakShared, request, done](bool watched) {
                auto service = weakShared.lock();
                if (*done || !service) {
                    return;
                }
                *done = true;
                // Queued rather than finished here, so that a presenter answering from inside its
                // own call, or from a click later, still has the result delivered by Poll.
                service->Later([weak, request, watched] {
                    if (auto state = weak.lock()) {
                        Finish(*state, request, watched);
                    }
                });
            });
        });
    }

private:
    // Works on the state alone, because the advert object may be gone by now.
    static void Finish(AdState& state, const ShowRequest& request, bool watched) {
        // Copies, because a callback may replace the callbacks or load the advert again.
        auto callbacks = state.callbacks;
        // The reward comes before closed, so a game may settle the outcome on closing. An advert
        // broken off early, or an interstitial, gets closed alone.
        if (watched && request.rewarded) {
            Call(callbacks.rewarded, AdReward{"reward", 1});
        }
        Call(callbacks.closed);
    }

    std::shared_ptr<Shared> _shared;
    std::string _adUnitId;
    bool _rewarded;
    std::shared_ptr<AdState> _state;
};

struct BannerState {
    BannerAd::Callbacks callbacks;
    bool loaded = false;
    // Destroy leaves the object and its state alive, so the weak pointers alone would not silence
    // queued steps; this flag does.
    bool destroyed = false;
};

class DesktopBannerAd final : public BannerAd {
public:
    explicit DesktopBannerAd(std::shared_ptr<Shared> shared)
        : _shared(std::move(shared)), _state(std::make_shared<BannerState>()) {}
    ~DesktopBannerAd() override { _state->destroyed = true; }

    void SetCallbacks(Callbacks callbacks) override { _state->callbacks = std::move(callbacks); }

    void Load() override {
        std::weak_ptr<BannerState> weak = _state;
        _shared->Later([weak, shared = _shared] {
            auto state = weak.lock();
            if (!state || state->destroyed) {
                return;
            }
            if (auto refusal = shared->LoadRefusal()) {
                Call(state->callbacks.loadFailed, *refusal);
            } else {
                state->loaded = true;
                Call(state->callbacks.loaded);
            }
        });
    }

    void Show() override {
        std::weak_ptr<BannerState> weak = _state;
        _shared->Later([weak, shared = _shared] {
            auto state = weak.lock();
            // Read when the step runs, so Load and Show in the same frame work. A show without a
            // loaded banner is dropped with no callback. The banner stays loaded, so it can be
            // shown again without another load.
            if (state && !state->destroyed && state->loaded) {
                Call(state->callbacks.displayed);
                shared->Impression("Banner", std::nullopt);
            }
        });
    }

    // Nothing is drawn, so there is nothing to hide; a Show already queued still reports
    // displayed.
    void Hide() override {}

    void Destroy() override { _state->destroyed = true; }

private:
    std::shared_ptr<Shared> _shared;
    std::shared_ptr<BannerState> _state;
};

}  // namespace

DesktopAdMediation::DesktopAdMediation(std::string configuredAppKey)
    : _shared(std::make_shared<Shared>()), _configuredAppKey(std::move(configuredAppKey)) {}

DesktopAdMediation::~DesktopAdMediation() {
    // Steps still queued hold the shared state themselves; with the service gone none of them can run, and
    // keeping them would keep that state alive for ever.
    auto due = std::move(_shared->due);
    // A moved-from deque is valid but may still hold items, so it is emptied explicitly. The steps
    // themselves die with the local one.
    _shared->due.clear();
}

void DesktopAdMediation::SetMetadata(const std::string& key, const std::string& value) {
    _shared->metadata[key] = value;
}

void DesktopAdMediation::SetImpressionListener(std::function<void(const AdImpression&)> listener) {
    _shared->impressionListener = std::move(listener);
}

void DesktopAdMediation::Initialize(const std::string& appKey, const std::string& userId, InitSuccess onSuccess,
                                    InitFailure onFailure) {
    // Stored at once, whether or not the initialisation succeeds later.
    _shared->userId = userId;
    std::weak_ptr<Shared> weak = _shared;
    _shared->Later([weak, appKey, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)] {
        auto shared = weak.lock();
        if (!shared) {
            return;
        }
        // An empty key is reported ahead of a failure set by FailInitialization. A failed call
        // does not undo an earlier success.
        if (appKey.empty()) {
            Call(onFailure, AdError{MissingAppKeyCode, "no app key was given"});
        } else if (shared->initFailure) {
            Call(onFailure, *shared->initFailure);
        } else {
            shared->initialized = true;
            Call(onSuccess, AdMediationConfiguration{});
        }
    });
}

std::string DesktopAdMediation::ConfiguredAppKey() const { return _configuredAppKey; }

std::unique_ptr<FullScreenAd> DesktopAdMediation::CreateRewarded(const std::string& adUnitId) {
    return std::make_unique<DesktopFullScreenAd>(_shared, adUnitId, true);
}

std::unique_ptr<FullScreenAd> DesktopAdMediation::CreateInterstitial(const std::string& adUnitId) {
    return std::make_unique<DesktopFullScreenAd>(_shared, adUnitId, false);
}

// The unit id, size and position are ignored, as no banner is drawn.
std::unique_ptr<BannerAd> DesktopAdMediation::CreateBanner(const std::string&, AdBannerSize, AdBannerPosition) {
    return std::make_unique<DesktopBannerAd>(_shared);
}

void DesktopAdMediation::LaunchTestSuite() {
    Log::Info("[ads] the desktop mediation service has no test suite to show");
    _shared->testSuiteLaunched = true;
}

void DesktopAdMediation::Poll() {
    // Steps queued while these run wait for the next poll; each leaves the queue before it runs.
    auto shared = _shared;
    // The count fixes this round's share: with three steps due, a fourth added by the first waits.
    // The second test is needed because a step may destroy the service or call Poll itself, either
    // of which can empty the queue under the loop; the local pointer keeps the state alive
    // meanwhile.
    for (std::size_t count = shared->due.size(); count > 0 && !shared->due.empty(); --count) {
        auto step = std::move(shared->due.front());
        shared->due.pop_front();
        step();
    }
}

// An empty presenter brings back the immediate finish as watched.
void DesktopAdMediation::SetPresenter(Presenter presenter) { _shared->presenter = std::move(presenter); }
void DesktopAdMediation::FailInitialization(std::optional<AdError> error) { _shared->initFailure = std::move(error); }
void DesktopAdMediation::FailLoads(std::optional<AdError> error) { _shared->loadFailure = std::move(error); }
void DesktopAdMediation::FailShows(std::optional<AdError> error) { _shared->showFailure = std::move(error); }

std::optional<std::string> DesktopAdMediation::Metadata(const std::string& key) const {
    auto found = _shared->metadata.find(key);
    // None tells a key that was never set from one set to empty text.
    return found == _shared->metadata.end() ? std::nullopt : std::optional(found->second);
}

const std::string& DesktopAdMediation::UserId() const { return _shared->userId; }
bool DesktopAdMediation::TestSuiteLaunched() const { return _shared->testSuiteLaunched; }

}  // namespace platform
