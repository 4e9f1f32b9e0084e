/*
 * Turns typed request records into signed HTTP posts and brings the answers back as typed records.
 * SendRequestToServer wraps a record in a private Request whose closures remember the response
 * type, so the rest of the pipeline needs no templates. Enqueue then sends it or parks it in
 * _afterHello, Send signs and posts it, and Decide ends it, repeats it or parks it again. The
 * session in _sid steers all of this: while it is empty, only a hello may go out. Create must run
 * before Instance returns a client.
 */
#pragma once
// The one client of the studio's backend. Each request record goes out as a BSON body in an HTTP POST,
// signed over body and session with a keyed hash, with the session id and a request id as headers; the
// answer must carry a matching signature and is read back into its record for the caller. Requests wait
// until the hello has given a session; the first contact walks the endpoint list; a caller's error
// callback decides retries one second apart; a 403 drops the session and says hello again.
//
// Without any endpoint in the deployment settings the client is offline: it sends nothing, and every
// request's error callback hears of a connection error on a later frame.
#include "hollowgate/server/Bson.h"
#include "hollowgate/server/ServerError.h"
#include "hollowgate/server/ServerRecords.h"
#include "platform/core/Event.h"
#include "platform/net/HttpClient.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Hollowgate {

class Hollowgate;
class ServerTimeSynchronizer;

// Create is the way to make a client, since the constructor is private, and the process-wide
// ServerStatics owns it. Delayed actions and transfer callbacks hold a plain this pointer, so the
// client must outlive them or they must be cancelled first.
class Server : public ServerRecords {
public:
    // The same header name serves both directions: Send writes it on the request and Decide
    // requires it on a successful answer.
    static constexpr const char* SIGN_HEADER = "x-hollowgate-sign";
    static constexpr const char* REQUEST_ID_HEADER = "x-hollowgate-request-id";
    static constexpr int PROTO_VERSION = 6;
    static constexpr const char* GET_TIME_ENDPOINT = "/gettime";
    // A request that hears nothing for this long counts as a connection failure.
    static constexpr std::chrono::seconds PlainRequestTimeout{30};
    static constexpr double HelloTimeoutSeconds = 10;

    // A number taken from the process-wide counter by GetNext. A default-made id holds 0, and
    // outside code cannot build one from a number of its choice.
    class RequestId {
    public:
        RequestId() = default;
        static RequestId GetNext();
        std::int32_t Value() const { return _value; }
        std::string ToString() const { return std::to_string(_value); }

    private:
        explicit RequestId(std::int32_t value) : _value(value) {}
        std::int32_t _value = 0;
    };

    class AdminRequestsImpl;

    // The one client of the process, made at start-up with the framework object.
    static Server& Create(Hollowgate& hg);
    static Server* Instance();
    // Runs the callback at once if the client exists, otherwise from Create, in the order of the
    // calls.
    static void WithInstance(std::function<void(Server&)> callback);
    ~Server();

    // Response cannot be deduced from a lambda, so callers name both types. onSuccess is invoked
    // without a test and must be callable; onError may be empty. Without an id, the next one from
    // the counter is used.
    template <typename Request, typename Response>
    void SendRequestToServer(std::string path, const Request& request, std::function<void(const Response&)> onSuccess,
                             ServerErrorCallback onError = {}, std::optional<RequestId> id = std::nullopt);

    // Appends to the queue even when a session already exists, so callers test IsInitialized first
    // or have just found the session gone.
    void AfterHello(std::function<void()> action, ServerErrorCallback onError);
    void TryLater(std::function<void()> action, double seconds, ServerErrorCallback onError);
    void GetSessionId(std::function<void(const std::string&)> callback);
    static std::function<void(const EmptyResponse&)> OnEmptyResponse(std::function<void()> action);
    // A ready success handler for callers with no interest in the answer, since the success
    // callback may not be empty.
    static void OnDefaultResponse(const BaseResponse&) {}

    const std::string& SID() const { return _sid; }
    // This can turn false again: a 403 for the current session clears _sid, and new requests wait
    // until another hello succeeds.
    bool IsInitialized() const { return !_sid.empty(); }
    bool HelloSended() const { return _helloSended; }
    bool IsOffline() const;
    std::string BaseURI() const;
    static bool UseDevelServer();
    static void SetUseDevelServer(bool useDevel);
    bool ToggleURI();
    static std::string SignRequest(platform::ByteView body, const std::optional<std::string>& sessionId);
    template <typename Record>
    static platform::Bytes SerializeData(const Record& record) {
        return SerializeBson(record);
    }
    template <typename Record>
    static Record UnserializeData(platform::ByteView bytes) {
        return DeserializeBson<Record>(bytes);
    }

    // The hello and the session.
    void SendHello();
    void OnHelloResponse(const HelloResponsePacket& answer);
    bool OnHelloError(const ServerError& error);
    void Config(std::function<void(const nlohmann::json*)> callback);
    static DateTime CurrentTime();
    static bool IsServerTimeReady();
    static ServerTimeSynchronizer* TimeSynchronizer();
    void SendGetTimeRequest(std::function<void(const GetTimeResponse&)> onSuccess, ServerErrorCallback onError = {});
    void OnRequestCompleted(const ResponseRecord& response);

    // Endpoints.
    static void LoadGame(std::function<void(const GameInfo&)> onSuccess, ServerErrorCallback onError,
                         bool requestUserEvents, bool requestNickname);
    // The id is a required argument here, so the caller knows which id a save carries; the other
    // typed operations let SendRequestToServer choose one.
    void SaveGame(const ReqSaveGame& request, RequestId id, std::function<void(const RespSaveGame&)> onSuccess,
                  ServerErrorCallback onError);
    void ApplyResourceTransactions(const ReqApplyTransactions& request,
                                   std::function<void(const RespApplyTransactions&)> onSuccess,
                                   ServerErrorCallback onError);
    static void GetGame(const std::string& gameId, std::function<void(const GameSave&)> onSuccess,
                        ServerErrorCallback onError = {});
    static void CheckGameActuality(std::int64_t progress, std::int64_t saveCounter, std::function<void(bool)> onSuccess,
                                   ServerErrorCallback onError = {});
    static void GetResourceTransactions(std::function<void(const std::vector<ResourceTransaction>&)> onSuccess,
                                        ServerErrorCallback onError = {});
    // Returns false, without calling either callback, when no hello has been sent yet. True means
    // only that the request was handed to the pipeline.
    bool SetSocialId(const std::optional<std::string>& socialId,
                     std::function<void(bool, const std::optional<GameSave>&)> onChanged, ServerErrorCallback onError);
    static void ChangeNickname(const std::string& nickname, std::function<void(bool)> onSuccess,
                               ServerErrorCallback onError);
    void SendGetUserEventsRequest(DateTime timestamp, std::function<void(const GetUserEventsResponse&)> onSuccess,
                                  ServerErrorCallback onError = {});
    void SendSetEventStatusRequest(const std::string& eventId, DateTime timestamp,
                                   std::function<void(const SetEventStatusResponse&)> onSuccess,
                                   ServerErrorCallback onError = {});
    void SendProcessGlobalEventRequest(const std::string& eventId, DateTime timestamp,
                                       std::function<void(const ProcessGlobalEventResponse&)> onSuccess,
                                       ServerErrorCallback onError = {});
    void SendProcessDeepLinkRequest(const std::string& deepLinkId, DateTime timestamp,
                                    std::function<void(const ProcessDeepLinkResponse&)> onSuccess,
                                    ServerErrorCallback onError = {});
    void SendSetDeepLinkEventStatusRequest(const std::string& deepLinkId, DateTime timestamp,
                                           std::function<void(const SetDeepLinkEventStatusResponse&)> onSuccess,
                                           ServerErrorCallback onError = {});
    static void RaitingsGetRoom(const std::string& kind, std::optional<std::int32_t> power,
                                std::function<void(const RaitingsGetRoomResponse&)> onSuccess,
                                ServerErrorCallback onError = {});
    static void RaitingsSetPoints(const std::string& kind, std::optional<std::int32_t> power, std::int32_t points,
                                  platform::Bytes data, std::function<void(const RaitingsSetPointsResponse&)> onSuccess,
                                  ServerErrorCallback onError = {});
    static void RaitingsGetDetailedInfo(const std::string& kind, const Guid& userId,
                                        std::function<void(const platform::Bytes&)> onSuccess,
                                        ServerErrorCallback onError = {});
    static void Vote(const std::string& kind, std::uint8_t freeVotes, std::uint32_t boughtVotes,
                     std::function<void(const VoteResponse&)> onSuccess, ServerErrorCallback onError = {});
    static void GetVoteResults(std::function<void(const VoteResultsResponse&)> onSuccess,
                               ServerErrorCallback onError = {});
    void SetLeaderBoardResult(std::int64_t, std::function<void()>, ServerErrorCallback) {}

    // The administrator endpoints, made when the backend says this player is an administrator.
    std::unique_ptr<AdminRequestsImpl> AdminRequests;
    void CreateAdminRequests();

    static void ResetForTests();

private:
    explicit Server(Hollowgate& hg);

    // One request for its whole life. Retries and waits reuse the same object through shared_ptr,
    // so the path, the body and the request id stay the same while the signature and the session
    // may change.
    struct Request {
        std::string path;  // relative path with the project query
        platform::Bytes body;
        // Base64 text of the signature. Emptying it makes Send sign the request again.
        std::string sign;
        std::string requestId;
        std::optional<std::chrono::milliseconds> timeout;
        // A hello skips the queue, is signed and sent without a session, may move to another
        // endpoint when it cannot connect, and is scheduled again after a protocol failure.
        bool isHello = false;
        std::string sentWithSid;  // the session put on the request when it was last sent
        std::string signedWith;   // the session its signature covers
        bool done = false;
        int forbidden = 0;  // 403s met in a row, each on a fresh session
        platform::HttpClient::TransferId transfer = 0;
        // May throw: Decide turns a std::exception from here into a protocol error for the caller.
        std::function<std::shared_ptr<ResponseRecord>(platform::ByteView)> decode;
        std::function<void(const ResponseRecord&)> success;
        // The returned bool asks for a retry, but it counts only for connection failures and for
        // statuses 502 and 503. When empty, those are retried and other failures end the request
        // silently.
        ServerErrorCallback error;
    };

    void Enqueue(std::shared_ptr<Request> request);
    void Send(const std::shared_ptr<Request>& request);
    void Decide(const std::shared_ptr<Request>& request, const platform::HttpResponse& response);
    void FailProtocol(const std::shared_ptr<Request>& request, const std::string& message);
    void RetryLater(const std::shared_ptr<Request>& request);
    void FailOffline(const std::shared_ptr<Request>& request);
    void ScheduleHello(double seconds);
    void InitializeTimeSynchronizer();
    std::string Url(const std::string& path) const;

    // Not owned. Its lifetime token is passed to each delayed action, so the framework object must
    // outlive the client.
    Hollowgate* _hg;
    // Empty means no session; there is no separate flag for it.
    std::string _sid;
    bool _helloSended = false;
    // True from the moment a delayed hello is set up until its delay ends, so that at most one is
    // pending.
    bool _helloScheduled = false;
    // Actions that wait for a session, each paired with the error callback of whoever queued it.
    // The optional is filled by the first AfterHello.
    std::optional<std::deque<std::pair<std::function<void()>, ServerErrorCallback>>> _afterHello;
    std::optional<DateTime> _helloTime;
    std::optional<nlohmann::json> _config;
    std::vector<std::function<void(const nlohmann::json*)>> _onConfig;
    platform::HttpClient _http;
    // Keeps the HTTP client polled. Members are destroyed in reverse order, so this subscription
    // ends before _http does.
    platform::Subscription _poll;
    platform::Subscription _requestCompleted;
};

template <typename Request, typename Response>
void Server::SendRequestToServer(std::string path, const Request& request,
                                 std::function<void(const Response&)> onSuccess, ServerErrorCallback onError,
                                 std::optional<RequestId> id) {
    // The qualified name is needed: Request alone means the template parameter here, not the
    // nested struct.
    auto pending = std::make_shared<Server::Request>();
    pending->path = std::move(path);
    // The record is serialized now, so the caller's object need not outlive this call, and later
    // changes to it do not reach the backend.
    pending->body = SerializeData(request);
    // The id is fixed once, before the first send, so each retry carries the same one.
    pending->requestId = (id ? *id : RequestId::GetNext()).ToString();
    pending->timeout = std::chrono::duration_cast<std::chrono::milliseconds>(PlainRequestTimeout);
    pending->decode = [](platform::ByteView bytes) -> std::shared_ptr<ResponseRecord> {
        return std::make_shared<Response>(UnserializeData<Response>(bytes));
    };
    // The cast is sound because decode, set just above, made the record as this same Response
    // type.
    pending->success = [onSuccess](const ResponseRecord& record) { onSuccess(static_cast<const Response&>(record)); };
    pending->error = std::move(onError);
    Enqueue(std::move(pending));
}

}  // namespace Hollowgate
