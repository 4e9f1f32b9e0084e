#pragma once
// The framework's central object: one persistent component for the whole process, and the static
// operations that any part of the game calls without holding it. It owns the player's identity on this
// device, runs the framework's start-up in stages (advertising id, social sign-in, backend client with its
// hello, attribution, user events, network watcher, resume watcher, deep links, analytics, advertising),
// and offers error reports, analytics events, the administrator flag, pause and resume notices and the
// main-thread queues. Calls made before start-up completes are queued, never lost.
#include "hollowgate/core/Guid.h"
#include "hollowgate/core/HollowgateConstants.h"
#include "hollowgate/metrica/IMetrica.h"
#include "platform/core/Event.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Task.h"
#include "platform/scene/Component.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Hollowgate {

class UserEventsSystem;
class DeepLinkHandler;
class NetworkConnectionChecker;

enum class UpdateStatus : int { Unknown = 0, NoUpdates = 1, UpdatesRequired = 2, UpdatesRecommended = 3 };

class Hollowgate : public platform::Component {
public:
    enum class InitStages : int {
        NoInitialized = 0,
        AdvertisementId = 1,
        SocialActivated = 2,
        SocialAuthtenticated = 3,
        ServerStarted = 4,
        MMPStarted = 5,
        AnalyticsStarted = 6,
        AdvertisementStarted = 8,
        Initialized = 9,
    };
    enum class DeviceKind : int { Mobile = 0, Desktop = 1, Unknown = 2 };

    using Pairs = std::vector<std::pair<std::string, std::string>>;
    using Routine = std::function<platform::Task<void>()>;

    static constexpr int IN_GAME_TIME_SYNC_INTERVAL = 5;

    Hollowgate();
    ~Hollowgate() override;

    // Load and start-up.
    static void Activate();
    static void SetProfileId();

    static Hollowgate* Instance();
    static bool Initialized();
    static InitStages currentInitStage();
    static void SetCurrentInitStage(InitStages stage);
    static void WhenInitialized(std::function<void()> action, std::function<void(InitStages)> progress = {});
    static platform::Event<>& onInitialized();
    static platform::Event<InitStages>& OnInitProgress();
    static void OnServerInitialized(std::function<void(bool)> callback);
    // The hello's outcome: raises and clears the waiters (the backend client calls this).
    static void RaiseServerInitialized(bool success);

    // Identity and device.
    static const std::optional<Guid>& ProfileId();
    static const std::string& SProfileId();
    static bool IsNewProfile();
    static const std::string& AdvertisingId();
    static std::int32_t SessionId();
    static std::int32_t InGameTime();
    static std::optional<std::string> SocialId();
    static void SetSocialId(std::optional<std::string> socialId);
    static void SocialAuthenticate(std::function<void(bool, const std::string&)> callback, bool force);
    static std::string DeviceId();
    static std::optional<std::string> DeviceIdWithPrefix();
    static std::string DevicePrefix();
    static std::string PlatformPrefix();
    static std::string Platform();
    static std::string RuntimePlatform();
    static std::string ApplicationIdentifier();
    static std::string ApplicationVersion();
    static std::string ApplicationBuildNumber();
    static std::string Version();
    static void GetDeviceKind(const std::function<void(DeviceKind)>& callback);
    static std::int32_t DeviceUptime();
    static std::int32_t DeviceBootTime();
    static bool IsMainThread();
    static std::string SupportID();
    static void SendSupportMessage(const std::string& address, const std::string& subject, const std::string& message);
    static void SendSupportEmail(const std::string& address, const std::string& subject, const std::string& message);
    static void ShowReviewWindow(std::function<void(bool)> callback);
    static void ActivatePromoCode(const std::string& code, std::function<void(bool, const std::string&)> callback);
    static void OnDeferredDeepLink(std::function<void(const std::string&)> callback);
    static void DeferredDeeplinkCallback(const std::string& link);

    // The administrator flag and the lifecycle events.
    static bool IsAdmin();
    static void SetIsAdmin(bool admin);
    static void OnAdminActivated(std::function<void()> callback);
    // The same for a callback that matters only while its owner lives: it is dropped with the owner.
    static void OnAdminActivated(const platform::Object& owner, std::function<void()> callback);
    static void AdminLog(std::string_view text);
    static platform::Event<>& ApplicationPaused();
    static platform::Event<>& ApplicationResumed();

    // Logging and error reports.
    static void Log(std::string_view message);
    static void LogError(std::string_view message);
    static bool debugEnabled();
    static void LogEventIfDebug(std::string_view service, std::string_view key, const Pairs& pairs);
    static void ReportError(const std::string& group, const std::string& condition, std::exception_ptr error = nullptr);
    static void ReportError(std::exception_ptr error, const std::string& condition);
    static bool Assert(bool condition, const std::string& message);
    static bool Assert(bool condition, const std::string& group, const std::string& message);
    template <typename T>
    static T ReportErrorWithResult(const std::string& group, const std::string& message, T value) {
        ReportError(group, message);
        return value;
    }

    // Analytics events.
    static void SendEvent(const std::string& key);
    static void SendEvent(HollowgateEvents::Event event, const Pairs& pairs);
    static void SendEvent(const std::string& key, const Pairs& pairs);
    static void SendEvent(const std::string& key, const nlohmann::ordered_json& parameters, bool toAttribution);
    static void SendEventWithMMP(const std::string& key);
    static void SendEventWithMMP(const std::string& key, const Pairs& pairs);
    static void SendLevelUp(int level, bool toAttribution);
    static void GameStarted();
    static bool SendStatistics();
    static void SetSendStatistics(bool send);
    static void SetProfileData(const ProfilePairs& pairs);
    static void SetCurrentLevelCallback(std::function<int()> callback);
    static std::optional<int> GetCurrentLevel();
    static void SendEventToMMP(const std::string& key, const Pairs& pairs);
    static void TrackAdRevenue(const HollowgateData::AdImressionData& impression);
    template <typename Map>
    static Pairs ToTuple(const Map& map) {
        Pairs pairs;
        for (const auto& [key, value] : map) pairs.emplace_back(fmt::format("{}", key), fmt::format("{}", value));
        return pairs;
    }
    // Every successful backend answer, as its record.
    static platform::Event<const void*>& RequestCompleted();

    // The analytics client of the process (made by the load hook; tests may put their own in place).
    static IMetrica& Metrica();
    static void SetMetrica(std::unique_ptr<IMetrica> metrica);

    // Main-thread queues and timers.
    void RunInMainThread(std::function<void()> action);
    void StartRoutineInMainThread(Routine routine);
    void StartInNextFrames(std::function<void()> action, int frames);
    void StartDelayed(double seconds, std::function<void()> action);

    UserEventsSystem* GetUserEventsSystem() const { return _userEventsSystem.get(); }
    DeepLinkHandler* GetDeepLinkHandler() const { return _deepLinkHandler.get(); }
    UpdateStatus GetUpdateStatus() const { return _updateStatus; }
    void SetUpdateStatus(UpdateStatus status) { _updateStatus = status; }
    bool PlatformSDKReady() const { return _platformSDKReady; }
    NetworkConnectionChecker* NetworkChecker() const;

    // Forgets every static of the framework (tests; each test runs in a process of its own, but one test
    // may start the framework twice).
    static void ResetForTests();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void InitSessionId();
    void _Start();
    void _InitAdvertisingId(const std::function<void()>& next);
    void SocialActivate(const std::function<void(bool, const std::string&)>& next);
    void _Start2(bool success, const std::string& message);
    void ServerInit();
    void StartMMP();
    void InitializeUserEventsSystem();
    void InitializeNetworkConnectionChecker();
    void InitializeGameWatcher();
    void InitializeDeepLinkHandler();
    void OnApplicationPause(bool paused);
    static void OnApplicationResumed();
    static void ValidateGame();
    static void InitMMPEvents();
    static std::optional<bool>& SendStatisticsCache();
    static platform::OrderedMap<std::string, std::string>& MmpEventTable();

    bool _platformSDKReady = false;
    bool _initialized = false;
    bool _started = false;
    bool _actualPauseStatus = false;
    std::thread::id _mainThread;
    std::unique_ptr<UserEventsSystem> _userEventsSystem;
    std::unique_ptr<DeepLinkHandler> _deepLinkHandler;
    UpdateStatus _updateStatus = UpdateStatus::Unknown;
    float _inGameTimeSync = static_cast<float>(IN_GAME_TIME_SYNC_INTERVAL);
    std::mutex _queueLock;
    std::deque<std::function<void()>> _actions;
    std::deque<Routine> _routines;
    platform::Subscription _pauseSubscription;
    platform::Subscription _resumeSubscription;
};

}  // namespace Hollowgate
