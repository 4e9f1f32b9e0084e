// The hello, the session and the server clock.
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/core/HollowgateSettings.h"
#include "hollowgate/server/Server.h"
#include "hollowgate/server/ServerStatics.h"
#include "hollowgate/social/SocialManager.h"
#include "platform/core/Log.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/Preferences.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"

namespace Hollowgate {
namespace {

// The callback and the token are taken by value because the coroutine keeps running after its
// caller returns; references could dangle once it suspends.
platform::Task<void> HelloWatchdog(double seconds, std::function<void()> onTimeout, platform::CancellationToken token) {
    co_await platform::Delay(seconds, platform::TimeKind::Scaled, token);
    onTimeout();
}

// Converts recursively: containers call back into this function for each child, so {"a": [1,
// true]} becomes an object holding a two-element array. A type outside the listed cases ends as
// null.
nlohmann::json ToJson(const BsonValue& value) {
    switch (value.type) {
        case BsonValue::Type::Null: return nullptr;
        case BsonValue::Type::Bool: return value.boolean;
        case BsonValue::Type::Int32:
        case BsonValue::Type::Int64:
        // Both integer widths and dates become a plain JSON integer, so a reader of the
        // configuration has to know which numbers are dates.
        case BsonValue::Type::DateTime: return value.integer;
        case BsonValue::Type::Double: return value.number;
        case BsonValue::Type::String: return value.text;
        case BsonValue::Type::Binary: return nlohmann::json::binary(value.binary, value.subtype);
        case BsonValue::Type::Document: {
            auto object = nlohmann::json::object();
            // Keys and values are parallel lists matched by index. When a key repeats, the later
            // value overwrites the earlier one.
            for (std::size_t i = 0; i < value.Size(); ++i) object[value.keys[i]] = ToJson(value.values[i]);
            return object;
        }
        case BsonValue::Type::Array: {
            auto array = nlohmann::json::array();
            for (const auto& child : value.values) array.push_back(ToJson(child));
            return array;
        }
    }
    return nullptr;
}

}  // namespace

// Fills the packet, wraps it in a request whose callbacks lead to OnHelloResponse or OnHelloError,
// then starts a second timer beside the transfer's own. Offline it returns at once, leaving
// _helloSended untouched.
void Server::SendHello() {
    if (IsOffline()) return;
    Hollowgate::Log("[HG] Base URI Server: " + BaseURI());
    HelloRequestPacket packet;
    packet.AppId = Hollowgate::ApplicationIdentifier();
    packet.Platform = Hollowgate::RuntimePlatform();
    packet.AppVersion = Hollowgate::ApplicationVersion();
    packet.Timestamp = DateTime::Now();
    packet.DeviceId = Hollowgate::DeviceId();
    const auto user = platform::DeviceServices::Games().LocalUser();
    // The id and its platform are set together or both left empty. An empty id appears as "" in
    // the log and as "null" in the event.
    if (HGSocial::SocialManager::Authenticated() && HGSocial::SocialManager::SocialId()) {
        packet.SocialId = HGSocial::SocialManager::SocialId();
        packet.SocialIdPlatform = HGSocial::SocialManager::SocialPlatform();
    }
    packet.BuildNumber = Hollowgate::ApplicationBuildNumber();
    // The packet's profile field is not optional, so a missing profile goes out as a default Guid.
    packet.ProfileIdUuid = Hollowgate::ProfileId().value_or(Guid{});
    packet.ProtoVersion = PROTO_VERSION;
    packet.Platforma = Hollowgate::Platform();
    packet.AdId = Hollowgate::AdvertisingId();
    Hollowgate::Log(fmt::format("socialUser: {0}", user.id));
    Hollowgate::Log("[HG] social_id: " + packet.SocialId.value_or("") + ", device_id: " + packet.DeviceId);
    Hollowgate::SendEvent(HollowgateEvents::Event::HG_SEND_HELLO,
                          {{"social_id", packet.SocialId.value_or("null")},
                           {"localUser.auth", user.authenticated ? "True" : "False"},
                           {"localUser.id", user.id},
                           {"localUser.nick", user.name}});

    auto request = std::make_shared<Request>();
    request->path = "hello";
    request->body = SerializeData(packet);
    request->requestId = RequestId::GetNext().ToString();
    // The product is cut to whole milliseconds: ten seconds give 10000.
    request->timeout = std::chrono::milliseconds(static_cast<int>(HelloTimeoutSeconds * 1000));
    request->isHello = true;
    // This must create the same type that the success callback below casts to, since static_cast
    // does no check at run time.
    request->decode = [](platform::ByteView bytes) -> std::shared_ptr<ResponseRecord> {
        return std::make_shared<HelloResponsePacket>(UnserializeData<HelloResponsePacket>(bytes));
    };
    request->success = [this](const ResponseRecord& record) {
        OnHelloResponse(static_cast<const HelloResponsePacket&>(record));
    };
    request->error = [this](const ServerError& error) { return OnHelloError(error); };
    Send(request);
    // The transfer's own time-out is wall time; the hello also gives up after ten seconds of game time.
    std::weak_ptr<Request> weak = request;
    HelloWatchdog(
        HelloTimeoutSeconds,
        [this, weak] {
            auto pending = weak.lock();
            // A request that was released or has finished needs no abort. Holding it weakly keeps
            // the watchdog from prolonging its life.
            if (!pending || pending->done) return;
            if (_http.Abort(pending->transfer)) Hollowgate::Log("Request timed out.");
        },
        _hg->LifetimeToken())
        .Forget();
    _helloSended = true;
}

// The order matters: session id, configuration and update status are stored before the queued
// actions run, so those actions can rely on them.
void Server::OnHelloResponse(const HelloResponsePacket& answer) {
    _sid = answer.sid;
    Hollowgate::Log("[HG] session opened");
    if (answer.admin) {
        Hollowgate::Log("[hollowgate] IsAdmin");
        Hollowgate::SetIsAdmin(true);
        CreateAdminRequests();
    }
    if (answer.showads) {
        Hollowgate::SetProfileData({{"SHOWADS", ProfileValue(true)}});
        platform::Preferences::SetInt(HollowgateConstants::SHOWADS, 1);
    } else {
        platform::Preferences::DeleteKey(HollowgateConstants::SHOWADS);
    }
    // An answer without game_config leaves the earlier configuration in place, and the waiters
    // below then receive that one, or null if there was none.
    if (answer.game_config) {
        try {
            _config = ToJson(DecodeBsonDocument(*answer.game_config));
        } catch (const std::exception& error) {
            // The waiting requests must still go out; the remote configuration stays as it was.
            Hollowgate::ReportError("[HG]", std::string("Undecodable game_config: ") + error.what());
        }
    }
    // The list is emptied before the calls, so a waiter that registers another callback does not
    // change the vector being walked.
    auto waiters = std::exchange(_onConfig, {});
    for (auto& waiter : waiters) waiter(_config ? &*_config : nullptr);
    _helloTime = answer.time;
    const int status = answer.update_status;
    // Only 0 to 3 are cast to the enum: 2 is kept as it is, while 7 or -1 becomes Unknown.
    _hg->SetUpdateStatus(status >= 0 && status <= 3 ? static_cast<UpdateStatus>(status) : UpdateStatus::Unknown);
    Hollowgate::RaiseServerInitialized(true);
    auto queue = std::exchange(_afterHello, std::nullopt);
    if (queue)
        for (auto& [action, onError] : *queue) action();
}

// Returns true on both paths, asking for the hello to be tried again. Queued actions survive a
// failure unless their own error callback answers false: of three entries with no callback, a true
// answer and a false answer, the first two are queued again.
bool Server::OnHelloError(const ServerError& error) {
    Hollowgate::RaiseServerInitialized(false);
    if (!_afterHello) return true;
    Hollowgate::Log("[Server] SendHello onError");
    // The queue is detached first because the loop hands entries back through AfterHello while
    // walking it.
    auto queue = std::exchange(_afterHello, std::nullopt);
    for (auto& [action, onError] : *queue) {
        if (onError && !onError(error)) continue;
        AfterHello(std::move(action), std::move(onError));
    }
    return true;
}

// Calls back at once when initialized, otherwise parks the callback until OnHelloResponse; a
// failed hello leaves it waiting. The pointer may be null and refers to _config itself, so it
// should not be kept beyond the call.
void Server::Config(std::function<void(const nlohmann::json*)> callback) {
    if (IsInitialized()) {
        callback(_config ? &*_config : nullptr);
        return;
    }
    _onConfig.push_back(std::move(callback));
}

void Server::InitializeTimeSynchronizer() {
    auto& state = ServerState();
    auto& object = platform::GameObject::Create("TimeSynchronizer");
    platform::GameObject::DontDestroyOnLoad(object);
    auto& sync = object.AddComponent<ServerTimeSynchronizer>();
    const auto& settings = HollowgateSettings::Get();
    sync.SetInterval(settings.syncTimeInterval);
    // Starts from the hello's time, or from the device clock when no hello has been answered yet.
    sync.SetDateTime(_helloTime.value_or(DateTime::Now()));
    if (settings.syncServerTime) sync.Activate();
    state.synchronizer = platform::Handle<ServerTimeSynchronizer>(&sync);
    _requestCompleted = Hollowgate::RequestCompleted().Subscribe([this](const void* record) {
        // The event carries an untyped pointer, so the cast holds only if the sender passed the
        // address as a ResponseRecord pointer.
        if (record != nullptr) OnRequestCompleted(*static_cast<const ResponseRecord*>(record));
    });
    // Set last, so CurrentTime turns to the synchronizer only after it has been given a time.
    state.isServerTimeReady = true;
}

// Moves the clock for answers derived from BaseResponse that carry a time. The hello and
// GetTimeResponse derive straight from ResponseRecord and are passed over here.
void Server::OnRequestCompleted(const ResponseRecord& response) {
    const auto* withTime = dynamic_cast<const BaseResponse*>(&response);
    if (withTime == nullptr || !withTime->Time) return;
    if (auto* sync = ServerState().synchronizer.TryGet()) sync->SetDateTime(*withTime->Time);
}

// Falls back to the device clock before the synchronizer is set up and also when its object no
// longer exists.
DateTime Server::CurrentTime() {
    auto& state = ServerState();
    if (state.isServerTimeReady) {
        if (auto* sync = state.synchronizer.TryGet()) return sync->CurrentTime();
    }
    return DateTime::Now();
}

bool Server::IsServerTimeReady() { return ServerState().isServerTimeReady; }
// The result can be null, so callers must check it.
ServerTimeSynchronizer* Server::TimeSynchronizer() { return ServerState().synchronizer.TryGet(); }

// The received time goes to onSuccess alone; the completion hook does not apply it to the
// synchronizer.
void Server::SendGetTimeRequest(std::function<void(const GetTimeResponse&)> onSuccess, ServerErrorCallback onError) {
    SendRequestToServer<EmptyRequest, GetTimeResponse>(GET_TIME_ENDPOINT, EmptyRequest{}, std::move(onSuccess),
                                                       std::move(onError));
}

}  // namespace Hollowgate
