/*
 * Brings the framework up step by step and answers process-wide questions about identity, device
 * and state. Activate comes first and sets the cipher keys, profile id and analytics client. Awake
 * then claims the single instance, and Start leads through advertising id and social sign-in to
 * _Start2, which creates the remaining services and marks start-up complete. State behind the
 * static methods lives in one Statics object, while the component owns the queues and start flags.
 * Update runs queued work on the main thread, and callbacks registered early wait in Statics until
 * their event comes.
 */
#include "hollowgate/core/Hollowgate.h"

#include "hollowgate/advertisement/Advertisement.h"
#include "hollowgate/core/Deployment.h"
#include "hollowgate/core/HollowgateSettings.h"
#include "hollowgate/core/NetworkConnectionChecker.h"
#include "hollowgate/lang/Lang.h"
#include "hollowgate/metrica/MetricaClient.h"
#include "hollowgate/server/DeepLinkHandler.h"
#include "hollowgate/server/Server.h"
#include "hollowgate/server/UserEventsSystem.h"
#include "hollowgate/social/SocialManager.h"
#include "hollowgate/storage/Crypt.h"
#include "hollowgate/storage/Storage.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Environment.h"
#include "platform/core/Log.h"
#include "platform/device/AdvertisingId.h"
#include "platform/device/DataDirectory.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/Preferences.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"

#include <cmath>

namespace Hollowgate {
namespace {

// Kept apart from the component, so these values are there before Awake and remain after the
// component is destroyed. Having them in one object lets ResetForTests replace them together.
struct Statics {
    Hollowgate* instance = nullptr;
    bool isAdmin = false;
    platform::Event<> onAdminActivated;
    std::vector<std::function<void(bool)>> onServerInitialized;
    platform::Event<> applicationPaused;
    platform::Event<> applicationResumed;
    platform::Event<> onInitialized;
    platform::Event<Hollowgate::InitStages> onInitProgress;
    Hollowgate::InitStages currentInitStage = Hollowgate::InitStages::NoInitialized;
    std::unique_ptr<IMetrica> metrica;
    std::optional<Guid> profileId;
    std::string sProfileId;
    bool isNewProfile = false;
    std::string advertisingId;
    std::optional<std::string> deferredDeepLink;
    std::function<void(const std::string&)> deferredDeepLinkCallback;
    platform::Event<const void*> requestCompleted;
    std::optional<bool> sendStatistics;
    std::function<int()> currentLevelCallback;
    platform::OrderedMap<std::string, std::string> mmpEvents;
    std::int32_t inGameTime = 0;
    std::int32_t sessionId = 0;
    bool activated = false;
};

// Built on first use. ResetForTests swaps the object, so a reference obtained through S() must not
// be kept across a reset.
std::unique_ptr<Statics>& HeldStatics() {
    static auto statics = std::make_unique<Statics>();
    return statics;
}
Statics& S() { return *HeldStatics(); }

constexpr const char* MmpTag = "mmp";

// Works byte by byte: a space becomes %20, and a two-byte UTF-8 letter such as é becomes %C3%A9.
std::string EscapeUriData(const std::string& text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters: with a signed char, bytes above 127 would be negative and c >> 4
    // would index outside Hex.
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(Hex[c >> 4]);
            out.push_back(Hex[c & 0x0f]);
        }
    }
    return out;
}

// Runs an action after the given frames or seconds; the routine ends with the component's lifetime.
platform::Task<void> AfterFrames(int frames, std::function<void()> action, platform::CancellationToken token) {
    for (int i = 0; i < frames; ++i) co_await platform::EndOfFrame(token);
    action();
}

platform::Task<void> AfterSeconds(double seconds, std::function<void()> action, platform::CancellationToken token) {
    co_await platform::Delay(seconds, platform::TimeKind::Scaled, token);
    action();
}

}  // namespace

Hollowgate::Hollowgate() = default;
Hollowgate::~Hollowgate() = default;

// ---- Load hook ----------------------------------------------------------------------------------------

void Hollowgate::Activate() {
    auto& s = S();
    // Repeated calls do nothing, so the profile id is settled once per process or test reset.
    if (s.activated) return;
    s.activated = true;
    Log("[hollowgate] Activate");
    // Values installed beforehand are kept, and the data folder is then neither read nor written
    // here.
    if (!Deployment::HasCurrent()) Deployment::SetCurrent(Deployment::LoadOrCreate(platform::DataDirectory::Path()));
    const auto& deployment = Deployment::Current();
    HGStorage::Crypt::SetKeys(deployment.saveKey, deployment.saveIv);
    SetProfileId();
    auto& settings = HollowgateSettings::Get();
    // A client given through SetMetrica before this point stays. The same holds for the Dummy that
    // an early call to Metrica() creates.
    if (!s.metrica) s.metrica = std::make_unique<MetricaClient>(settings);
}

// Looks for an id in three places: the PROFILE_ID preference, then the UUID preference, then a
// newly generated one. Only the last marks the profile as new.
void Hollowgate::SetProfileId() {
    auto& s = S();
    Log("SetProfileId");
    using C = HollowgateConstants;
    if (platform::Preferences::HasKey(C::PROFILE_ID)) {
        Log("HAS ProfileId");
        const auto text = platform::Preferences::GetString(C::PROFILE_ID);
        if (auto guid = Guid::ParseStandard(text)) {
            s.profileId = *guid;
            // The visible id is in stored byte order, not the standard text:
            // 00112233-4455-6677-8899-aabbccddeeff in the preference becomes
            // 33221100-5544-7766-8899-aabbccddeeff here.
            s.sProfileId = GuidExt::Stringify(*guid);
            s.isNewProfile = false;
            return;
        }
        // A damaged id must not stop every start; it counts as absent and is replaced below.
        ReportError("Hollowgate", "The stored profile id is not a GUID: '" + text + "'");
    }
    if (platform::Preferences::HasKey(C::UUID)) {
        Log("HAS UUID");
        const auto text = platform::Preferences::GetString(C::UUID);
        if (auto guid = Guid::ParseStandard(text)) {
            s.profileId = *guid;
            // An id from this key is shown exactly as stored, without the reordering that
            // PROFILE_ID gets. Nothing is written to PROFILE_ID, so the next start comes through
            // this branch again.
            s.sProfileId = text;
            s.isNewProfile = false;
            return;
        }
        ReportError("Hollowgate", "The stored UUID is not a GUID: '" + text + "'");
    }
    Log("GenerateNewProfileID");
    const auto guid = Guid::NewGuid();
    s.profileId = guid;
    s.sProfileId = GuidExt::Stringify(guid);
    // The standard form is stored because ParseStandard reads it back. Storing the Stringify text
    // would swap the bytes of the first three groups and give another id at the next start.
    platform::Preferences::SetString(C::PROFILE_ID, guid.ToStandardString());
    platform::Preferences::Save();
    s.isNewProfile = true;
}

// ---- Component ------------------------------------------------------------------------------------------

void Hollowgate::Awake() {
    auto& s = S();
    Log("[hollowgate] Awake " + s.sProfileId);
    if (GetGameObject().Parent() == nullptr) platform::GameObject::DontDestroyOnLoad(GetGameObject());
    // A second instance removes its own game object and returns before it can replace the first,
    // subscribe to pause notices or set _platformSDKReady, which Start checks.
    if (s.instance != nullptr && s.instance != this) {
        platform::Object::Destroy(GetGameObject());
        return;
    }
    s.instance = this;
    _platformSDKReady = true;
    // Without a stored choice the server's own default is left alone; a stored value other than 1
    // selects the normal server.
    if (platform::Preferences::HasKey(HollowgateConstants::USE_DEVEL_SERVER)) {
        const int value = platform::Preferences::GetInt(HollowgateConstants::USE_DEVEL_SERVER);
        Log(fmt::format("[hollowgate] {}: {}", HollowgateConstants::USE_DEVEL_SERVER, value));
        Server::SetUseDevelServer(value == 1);
    }
    _pauseSubscription =
        platform::FrameLoop::PauseNotice().Subscribe(*this, [this](bool paused) { OnApplicationPause(paused); });
}

void Hollowgate::Start() {
    auto* settings = HollowgateSettings::Instance();
    Log(fmt::format("HG debug is: {}", settings != nullptr && settings->enableDebug));
    Log("[HG] Starting Hollowgate");
    // _initialized is set only at the end of _Start2, which may run much later from a sign-in
    // callback. _started covers the time between, so the chain is not begun twice.
    if (_initialized || _started) return;
    _started = true;
    // The session id must be settled before _Start, since StartMMP passes it to the attribution
    // service.
    InitSessionId();
    _mainThread = std::this_thread::get_id();
    if (_platformSDKReady) _Start();
}

void Hollowgate::InitSessionId() {
    auto& s = S();
    using C = HollowgateConstants;
    // The first session is 0; a stored 7 makes this one 8. The new number is written back at once,
    // so a run that ends early still counts.
    s.sessionId = platform::Preferences::HasKey(C::SESSION_ID) ? platform::Preferences::GetInt(C::SESSION_ID) + 1 : 0;
    platform::Preferences::SetInt(C::SESSION_ID, s.sessionId);
    s.inGameTime = platform::Preferences::GetInt(C::IN_GAME_TIME, 0);
}

void Hollowgate::OnDestroy() {
    auto& s = S();
    // A destroyed duplicate must not clear the pointer to the surviving instance.
    if (s.instance == this) s.instance = nullptr;
}

// Takes at most one routine and one action a frame, so five queued actions need five frames. The
// queues are served before start-up is complete as well.
void Hollowgate::Update() {
    std::function<void()> action;
    Routine routine;
    {
        // The lock covers only the removal. The work runs after it is released, so it can queue
        // more work without meeting a lock already held by this thread.
        std::lock_guard lock(_queueLock);
        if (!_routines.empty()) {
            routine = std::move(_routines.front());
            _routines.pop_front();
        }
        if (!_actions.empty()) {
            action = std::move(_actions.front());
            _actions.pop_front();
        }
    }
    // The routine goes before the action taken in the same frame; its task is not awaited, so a
    // long routine does not hold up the queue.
    if (routine) routine().Forget();
    if (action) action();

    if (!_initialized) return;
    // Play time is counted after start-up only, and in whole intervals: the total and its
    // preference change when the countdown runs out, not on each frame.
    _inGameTimeSync -= platform::Time::DeltaTime();
    if (_inGameTimeSync <= 0) {
        auto& s = S();
        s.inGameTime += IN_GAME_TIME_SYNC_INTERVAL;
        _inGameTimeSync = static_cast<float>(IN_GAME_TIME_SYNC_INTERVAL);
        platform::Preferences::SetInt(HollowgateConstants::IN_GAME_TIME, s.inGameTime);
    }
}

// ---- Stages -------------------------------------------------------------------------------------------

void Hollowgate::_Start() {
    if (debugEnabled()) platform::Log::Info("===[Start Hollowgate CURRENT DETECTED PLATFORM {}]===", RuntimePlatform());
    // The stages are chained by callbacks, not by return values. _Start2 runs within this call
    // when sign-in is switched off, and otherwise when the authentication callback arrives.
    _InitAdvertisingId(
        [this] { SocialActivate([this](bool success, const std::string& message) { _Start2(success, message); }); });
}

void Hollowgate::_InitAdvertisingId(const std::function<void()>& next) {
    auto& s = S();
    Log("*******AD_ID*******");
    try {
        s.advertisingId = platform::AdvertisingId::Get();
    } catch (const std::exception&) {
        Log("Error getting ADID");
    }
    Log("AdvertisingId " + s.advertisingId);
    SetCurrentInitStage(InitStages::AdvertisementId);
    // Called outside the try block, so an exception from a later stage is not mistaken for a
    // missing advertising id.
    next();
}

void Hollowgate::SocialActivate(const std::function<void(bool, const std::string&)>& next) {
    HGSocial::SocialManager::Activate();
    SetCurrentInitStage(InitStages::SocialActivated);
    if (HollowgateSettings::Get().socialAuthenticate) {
        // The lambda copies next because the reference may point to a temporary that is gone when
        // authentication finishes.
        HGSocial::SocialManager::Authenticate(
            [next](bool success, const std::string& message) {
                SetCurrentInitStage(InitStages::SocialAuthtenticated);
                next(success, message);
            },
            false);
    } else {
        // Sign-in is optional. _Start2 ignores both arguments, so start-up continues the same way
        // after success, failure or no attempt.
        next(false, "");
    }
}

// The order matters: analytics starts after the social stage so that it can pass on the social id,
// and the initialised flag is set once the services exist.
void Hollowgate::_Start2(bool, const std::string&) {
    ServerInit();
    StartMMP();
    InitializeUserEventsSystem();
    InitializeNetworkConnectionChecker();
    InitializeGameWatcher();
    InitializeDeepLinkHandler();
    Metrica().Start(Platform(), SProfileId(), DeviceId(), SocialId().value_or(""));
    SetCurrentInitStage(InitStages::AnalyticsStarted);
    Advertisement::Create(*this);
    SetCurrentInitStage(InitStages::AdvertisementStarted);

    auto& s = S();
    _initialized = true;
    // Progress handlers are dropped before the final stage is set, and that stage bypasses
    // SetCurrentInitStage. They therefore do not receive Initialized; completion is announced
    // through onInitialized.
    s.onInitProgress.Clear();
    s.currentInitStage = InitStages::Initialized;
    if (s.onInitialized.HasHandlers()) {
        // A handler that waits again while this runs is served at once, since start-up is now complete.
        s.onInitialized.Raise();
        // Start-up completes once, so handlers are released after being served.
        s.onInitialized.Clear();
    }
}

void Hollowgate::ServerInit() {
    Server::Create(*this);
    Server::Instance()->SendHello();
    // This stage means the server object exists and its greeting was requested, not that an answer
    // has come; OnServerInitialized is for that.
    SetCurrentInitStage(InitStages::ServerStarted);
}

void Hollowgate::InitMMPEvents() {
    auto& s = S();
    Log("[hg] read attribution events for " + Platform());
    s.mmpEvents.clear();
    // For the platform Google the resource is named MmpEventsGoogle. Without such a resource the
    // table stays empty; malformed JSON or a value that is not text throws.
    auto text = platform::ApplicationResources::LoadText("MmpEvents" + Platform());
    if (!text) return;
    const auto json = nlohmann::ordered_json::parse(*text);
    for (const auto& [key, value] : json.items()) s.mmpEvents.Set(key, value.get<std::string>());
}

void Hollowgate::StartMMP() {
    auto& s = S();
    InitMMPEvents();
    std::string token;
    // The app token shares the file with the event names. It is copied out before the erase, which
    // ends the life of the entry found points to, and removing it leaves only events in the table.
    if (auto* found = s.mmpEvents.TryGet("token")) {
        token = *found;
        s.mmpEvents.erase("token");
    }
    auto& settings = HollowgateSettings::Get();
    // The token from the settings is a fallback for a resource that names none.
    if (token.empty()) token = settings.mmpAppTokenGoogle;
    if (token.empty()) {
        platform::Log::Error("[{}] the attribution app token is empty; the attribution service is not started", MmpTag);
    } else {
        Log("[mmp] initialising the attribution service");
        platform::AttributionConfiguration configuration;
        configuration.appToken = token;
        switch (settings.mmpEnvironment) {
            case MmpEnvironment::Sandbox: configuration.environment = platform::AttributionEnvironment::Sandbox; break;
            case MmpEnvironment::Production:
                configuration.environment = platform::AttributionEnvironment::Production;
                break;
            default: throw std::out_of_range("mmpEnvironment");
        }
        configuration.externalDeviceId = SProfileId();
        auto& attribution = platform::DeviceServices::Attribution();
        attribution.Start(configuration, [](const std::string& link) { DeferredDeeplinkCallback(link); });
        attribution.AddGlobalCallbackParameter("session_id", std::to_string(SessionId()));
    }
    // Reached without a token as well: start-up goes on even when the attribution service is not
    // started.
    SetCurrentInitStage(InitStages::MMPStarted);
}

void Hollowgate::InitializeUserEventsSystem() {
    _userEventsSystem = std::make_unique<UserEventsSystem>();
    _userEventsSystem->Initialize();
}

// The checker lives on its own game object, which must survive scene changes. NetworkChecker()
// finds it by this name, so the two texts have to match.
void Hollowgate::InitializeNetworkConnectionChecker() {
    auto& object = platform::GameObject::Create("NetworkConnectionChecker");
    platform::GameObject::DontDestroyOnLoad(object);
    auto& checker = object.AddComponent<NetworkConnectionChecker>();
    // The interval is set before Activate, so checking begins with the configured value.
    checker.SetInterval(HollowgateSettings::Get().networkConnectionCheckInterval);
    checker.Activate();
}

// Null until start-up has created the checker's object, so callers need to test the result.
NetworkConnectionChecker* Hollowgate::NetworkChecker() const {
    auto* object = platform::GameObject::FindByName("NetworkConnectionChecker");
    return object != nullptr ? object->GetComponent<NetworkConnectionChecker>() : nullptr;
}

void Hollowgate::InitializeGameWatcher() {
    _resumeSubscription = ApplicationResumed().Subscribe(*this, [] { OnApplicationResumed(); });
}

void Hollowgate::InitializeDeepLinkHandler() {
    _deepLinkHandler = std::make_unique<DeepLinkHandler>();
    _deepLinkHandler->Initialize();
}

void Hollowgate::OnApplicationPause(bool paused) {
    if (debugEnabled()) platform::Log::Info("[=== Hollowgate onApplicationPause {} ==== ]", paused);
    // Adverts get each notice, repeats included, because this comes before the check for an
    // unchanged state.
    if (auto* advertisement = Advertisement::Instance()) advertisement->OnApplicationPause(paused);
    // Analytics and the pause and resume events see changes only; two pause notices in a row count
    // as one.
    if (paused == _actualPauseStatus) return;
    _actualPauseStatus = paused;
    if (paused) {
        Metrica().PauseSession();
        S().applicationPaused.Raise();
    } else {
        // The analytics session is resumed before the event goes out, so handlers of the event
        // already run inside a resumed session.
        Metrica().ResumeSession();
        S().applicationResumed.Raise();
    }
}

void Hollowgate::OnApplicationResumed() {
    Log("OnApplicationResumed");
    ValidateGame();
}

void Hollowgate::ValidateGame() {
    // A resume can come before storage is set up, so the sync is skipped until then.
    if (HGStorage::Storage::IsInitialized()) HGStorage::Storage::SyncGame();
    if (HollowgateSettings::Get().socialAuthenticate) HGSocial::SocialManager::ValidateSocial();
}

// ---- Start-up status ----------------------------------------------------------------------------------

Hollowgate* Hollowgate::Instance() { return S().instance; }
bool Hollowgate::Initialized() { return S().instance != nullptr && S().instance->_initialized; }
Hollowgate::InitStages Hollowgate::currentInitStage() { return S().currentInitStage; }

void Hollowgate::SetCurrentInitStage(InitStages stage) {
    auto& s = S();
    s.currentInitStage = stage;
    Log(fmt::format("[hg] init stage: {}", static_cast<int>(stage)));
    if (s.onInitProgress.HasHandlers()) s.onInitProgress.Raise(stage);
}

// After start-up the action runs at once and progress is not used. Before that both are kept, and
// an empty function is ignored.
void Hollowgate::WhenInitialized(std::function<void()> action, std::function<void(InitStages)> progress) {
    auto& s = S();
    if (Initialized()) {
        if (action) action();
        return;
    }
    if (action) s.onInitialized.Add(std::move(action));
    if (progress) {
        s.onInitProgress.Add(progress);
        // A late subscriber is told the latest stage reached, not those before it; a stage
        // numbered 0 is not reported.
        if (static_cast<int>(s.currentInitStage) > 0) progress(s.currentInitStage);
    }
}

platform::Event<>& Hollowgate::onInitialized() { return S().onInitialized; }
platform::Event<Hollowgate::InitStages>& Hollowgate::OnInitProgress() { return S().onInitProgress; }

void Hollowgate::OnServerInitialized(std::function<void(bool)> callback) {
    auto* server = Server::Instance();
    // Only a server that is already initialised answers at once. After a failed attempt a new
    // callback waits for the next RaiseServerInitialized.
    if (server != nullptr && server->IsInitialized()) {
        callback(true);
        return;
    }
    S().onServerInitialized.push_back(std::move(callback));
}

void Hollowgate::RaiseServerInitialized(bool success) {
    auto& s = S();
    // The list is emptied before the calls, so a callback that registers again joins a new list
    // instead of changing the one being walked, and each registration is served once.
    auto waiting = std::exchange(s.onServerInitialized, {});
    for (auto& callback : waiting) callback(success);
}

// ---- Identity and device ------------------------------------------------------------------------------

const std::optional<Guid>& Hollowgate::ProfileId() { return S().profileId; }
const std::string& Hollowgate::SProfileId() { return S().sProfileId; }
bool Hollowgate::IsNewProfile() { return S().isNewProfile; }
const std::string& Hollowgate::AdvertisingId() { return S().advertisingId; }
std::int32_t Hollowgate::SessionId() { return S().sessionId; }
std::int32_t Hollowgate::InGameTime() { return S().inGameTime; }
std::optional<std::string> Hollowgate::SocialId() { return HGSocial::SocialManager::SocialId(); }
void Hollowgate::SetSocialId(std::optional<std::string> socialId) {
    HGSocial::SocialManager::SetSocialId(std::move(socialId));
}
void Hollowgate::SocialAuthenticate(std::function<void(bool, const std::string&)> callback, bool force) {
    HGSocial::SocialManager::Authenticate(std::move(callback), force);
}

// Empty while the data directory is not open, so early callers get no error.
std::string Hollowgate::DeviceId() {
    return platform::DataDirectory::IsOpen() ? platform::DataDirectory::DeviceId() : std::string();
}

std::optional<std::string> Hollowgate::DeviceIdWithPrefix() {
    auto id = DeviceId();
    // An absent id gives no value instead of the bare prefix; an id of ab12 gives st_ab12.
    if (id.empty()) return std::nullopt;
    return DevicePrefix() + id;
}

std::string Hollowgate::DevicePrefix() { return "st_"; }
std::string Hollowgate::RuntimePlatform() { return "LinuxPlayer"; }

std::string Hollowgate::PlatformPrefix() {
    const auto platformName = Platform();
    if (platformName == "Google") return "g_";
    if (platformName == "RuStore") return "rs_";
    if (platformName == "Apple") return "a_";
    if (platformName == "FacebookInstant") return "fg_";
    if (platformName == "YandexGames") return "yg_";
    if (platformName == "VKDirect") return "vk_";
    // Platform names outside this list share one prefix.
    return "unk_";
}

std::string Hollowgate::Platform() {
    auto* settings = HollowgateSettings::Instance();
    // Missing settings and an empty platform name both mean Google, so PlatformPrefix() then gives
    // g_.
    if (settings == nullptr || settings->platform.empty()) return "Google";
    return settings->platform;
}

std::string Hollowgate::ApplicationIdentifier() {
    auto* settings = HollowgateSettings::Instance();
    if (settings != nullptr && !settings->appIdentifier.empty()) return settings->appIdentifier;
    return "com.embervale.game";
}

std::string Hollowgate::ApplicationVersion() { return EV_VERSION; }

std::string Hollowgate::ApplicationBuildNumber() {
    auto* settings = HollowgateSettings::Instance();
    return settings != nullptr ? settings->buildNumber : std::string();
}

std::string Hollowgate::Version() {
    // With an instance, version 1.4.0 and build 52 give 1.4.0#52; before Awake the build number is
    // left out.
    if (Instance() != nullptr) return ApplicationVersion() + "#" + ApplicationBuildNumber();
    return ApplicationVersion();
}

void Hollowgate::GetDeviceKind(const std::function<void(DeviceKind)>& callback) { callback(DeviceKind::Mobile); }

std::int32_t Hollowgate::DeviceUptime() {
    // Rounded down twice, to milliseconds and then to seconds: an uptime of 12.9996 s becomes
    // 12999 ms and then 12.
    const auto milliseconds = static_cast<std::int64_t>(std::floor(platform::Environment::UptimeSeconds() * 1000.0));
    return static_cast<std::int32_t>(milliseconds / 1000);
}

std::int32_t Hollowgate::DeviceBootTime() {
    const auto uptime = static_cast<std::int64_t>(std::floor(platform::Environment::UptimeSeconds() * 1000.0));
    const auto now = static_cast<std::int64_t>(std::floor(platform::Environment::WallClockUnixSeconds() * 1000.0));
    // Subtracts in milliseconds and drops the fraction last: a clock at 1000.250 s with an uptime
    // of 100.500 s gives 899. Setting the wall clock moves the result.
    return static_cast<std::int32_t>((now - uptime) / 1000);
}

// False before Start has recorded the thread, even when asked on the main thread.
bool Hollowgate::IsMainThread() {
    auto* instance = Instance();
    return instance != nullptr && instance->_mainThread == std::this_thread::get_id();
}

// The parts are joined without separators, each in quotes after its letter: device ab and profile
// cd without a social id give d'ab's''p'cd'. The g part is added only when a game id exists.
std::string Hollowgate::SupportID() {
    auto text = fmt::format("d'{0}'", DeviceId()) + fmt::format("s'{0}'", SocialId().value_or("")) +
                fmt::format("p'{0}'", SProfileId());
    if (auto id = HGStorage::Storage::CurrentFSID(); id && !id->empty()) text += fmt::format("g'{0}'", *id);
    return text;
}

void Hollowgate::SendSupportMessage(const std::string& address, const std::string& subject,
                                    const std::string& message) {
    SendSupportEmail(address, subject, message);
}

void Hollowgate::SendSupportEmail(const std::string& address, const std::string& subjectGiven,
                                  const std::string& message) {
    auto& lang = Lang::Instance();
    const auto subject = subjectGiven.empty() ? lang.GetString("user_feedback_subject") : subjectGiven;
    std::vector<std::pair<std::string, std::string>> patterns{
        {"__DEVICE__", platform::Environment::DeviceModel() + " (" + platform::Environment::SystemName() + ")"},
        {"__DEVICE_ID__", DeviceId()},
        {"__APP_VERSION__", ApplicationVersion()},
        {"__APP_BUILD__", Instance() != nullptr ? ApplicationBuildNumber() : std::string()},
        {"__SOCIAL_ID__", SocialId().value_or("")},
        {"__GAME_ID__", HGStorage::Storage::CurrentFSID().value_or("")},
        {"__PROFILE_ID__", SProfileId()},
    };
    auto body = lang.getReplaceString("user_feedback_body", patterns);
    if (!message.empty()) {
        // The player's message goes in after the first line of the template: lines A and B with
        // message M become A, M, B. A template of one line gets the message below it.
        const auto lineBreak = body.find('\n');
        if (lineBreak == std::string::npos) body += "\n" + message;
        else
            body.insert(lineBreak, "\n" + message);
    }
    // Each part is escaped on its own, so an ampersand or question mark in the player's text
    // cannot end the field it stands in.
    platform::DeviceServices::System().OpenUrl("mailto:" + EscapeUriData(address) +
                                               "?subject=" + EscapeUriData(subject) + "&body=" + EscapeUriData(body));
}

void Hollowgate::ShowReviewWindow(std::function<void(bool)> callback) {
    if (!Initialized()) {
        // Asked too early, the request is kept and made again once start-up completes, with its
        // own copy of the callback.
        WhenInitialized([callback] { ShowReviewWindow(callback); });
        return;
    }
    // Queued, so the review service is called from Update and not from inside the caller.
    Instance()->StartRoutineInMainThread([callback]() -> platform::Task<void> {
        auto& review = platform::DeviceServices::Review();
        review.RequestFlow([callback, &review](int requestError) {
            // Any non-zero code counts as failure here, and the review window is then not
            // launched.
            if (requestError != 0) {
                platform::Log::Error("[hg] failed to show review window while request: {}", requestError);
                if (callback) callback(false);
                return;
            }
            review.LaunchFlow([callback](int launchError, bool success) {
                if (launchError != 0) {
                    platform::Log::Error("[hg] failed to show review window: {}", launchError);
                    if (callback) callback(false);
                    return;
                }
                Log("[hg] review window shown");
                if (callback) callback(success);
            });
        });
        // The routine ends as soon as the request is made; the outcome reaches the caller through
        // the callback.
        return platform::Task<void>::CompletedTask();
    });
}

void Hollowgate::ActivatePromoCode(const std::string& code, std::function<void(bool, const std::string&)> callback) {
    auto* instance = Instance();
    // Needs the deep link handler that _Start2 creates. Before that the code is dropped and the
    // callback is not called.
    if (instance == nullptr || instance->_deepLinkHandler == nullptr) return;
    instance->_deepLinkHandler->SendProcessDeepLinkRequest(code, std::move(callback));
}

void Hollowgate::OnDeferredDeepLink(std::function<void(const std::string&)> callback) {
    auto& s = S();
    // The link is kept after delivery, so later callers receive it too. While none has arrived a
    // single callback waits, and a newer one replaces it.
    if (s.deferredDeepLink) {
        callback(*s.deferredDeepLink);
        return;
    }
    s.deferredDeepLinkCallback = std::move(callback);
}

void Hollowgate::DeferredDeeplinkCallback(const std::string& link) {
    auto& s = S();
    platform::Log::Error("GOT DEFFERED DEEPLINK: {}", link);
    s.deferredDeepLink = link;
    // The stored callback is cleared before it runs, so it is called once. The link is already
    // saved by then, so registering again from inside is answered at once.
    if (auto callback = std::exchange(s.deferredDeepLinkCallback, nullptr)) callback(link);
}

// ---- Administrator flag -------------------------------------------------------------------------------

bool Hollowgate::IsAdmin() { return S().isAdmin; }

void Hollowgate::SetIsAdmin(bool admin) {
    auto& s = S();
    // Setting the same value again does not raise the event a second time.
    if (admin == s.isAdmin) return;
    s.isAdmin = admin;
    if (!admin) return;
    // A callback that subscribes while this runs is served at once, since the flag is now set.
    s.onAdminActivated.Raise();
    s.onAdminActivated.Clear();
}

void Hollowgate::OnAdminActivated(std::function<void()> callback) {
    if (IsAdmin()) {
        callback();
        return;
    }
    S().onAdminActivated.Add(std::move(callback));
}

void Hollowgate::OnAdminActivated(const platform::Object& owner, std::function<void()> callback) {
    if (IsAdmin()) {
        callback();
        return;
    }
    S().onAdminActivated.Add(owner, std::move(callback));
}

void Hollowgate::AdminLog(std::string_view text) {
    if (IsAdmin()) Log(text);
}

platform::Event<>& Hollowgate::ApplicationPaused() { return S().applicationPaused; }
platform::Event<>& Hollowgate::ApplicationResumed() { return S().applicationResumed; }

// ---- Main-thread queues -------------------------------------------------------------------------------

void Hollowgate::RunInMainThread(std::function<void()> action) {
    // The queue may be filled from another thread while Update empties it, so both sides take this
    // lock. Actions run in the order they were added.
    std::lock_guard lock(_queueLock);
    _actions.push_back(std::move(action));
}

void Hollowgate::StartRoutineInMainThread(Routine routine) {
    std::lock_guard lock(_queueLock);
    _routines.push_back(std::move(routine));
}

void Hollowgate::StartInNextFrames(std::function<void()> action, int frames) {
    // Zero or fewer frames runs the action now, before this method returns, so callers must be
    // ready for it to happen inside the call.
    if (frames <= 0) {
        action();
        return;
    }
    AfterFrames(frames, std::move(action), LifetimeToken()).Forget();
}

void Hollowgate::StartDelayed(double seconds, std::function<void()> action) {
    AfterSeconds(seconds, std::move(action), LifetimeToken()).Forget();
}

std::optional<bool>& Hollowgate::SendStatisticsCache() { return S().sendStatistics; }
platform::OrderedMap<std::string, std::string>& Hollowgate::MmpEventTable() { return S().mmpEvents; }
void Hollowgate::SetCurrentLevelCallback(std::function<int()> callback) {
    S().currentLevelCallback = std::move(callback);
}
std::optional<int> Hollowgate::GetCurrentLevel() {
    auto& callback = S().currentLevelCallback;
    // No value means the game has supplied no callback, which keeps that case apart from a real
    // level 0.
    if (!callback) return std::nullopt;
    return callback();
}

// ---- Analytics client and tests -----------------------------------------------------------------------

IMetrica& Hollowgate::Metrica() {
    auto& s = S();
    // A client that does nothing useful to callers is not null, so they can use the reference
    // without a test. The Dummy is kept until SetMetrica replaces it.
    if (!s.metrica) s.metrica = std::make_unique<Dummy>();
    return *s.metrica;
}

// The former client is destroyed here, so a reference obtained earlier from Metrica() must not be
// used afterwards.
void Hollowgate::SetMetrica(std::unique_ptr<IMetrica> metrica) { S().metrica = std::move(metrica); }

platform::Event<const void*>& Hollowgate::RequestCompleted() { return S().requestCompleted; }

void Hollowgate::ResetForTests() {
    // The new object also clears the activated flag, so the next Activate runs in full. This
    // method does not itself reset the Deployment values, and Activate uses them if they are still
    // held.
    HeldStatics() = std::make_unique<Statics>();
    Server::ResetForTests();
    Advertisement::ResetForTests();
    HGSocial::SocialManager::ResetForTests();
    HGStorage::Storage::ResetForTests();
    Lang::ResetForTests();
}

}  // namespace Hollowgate
