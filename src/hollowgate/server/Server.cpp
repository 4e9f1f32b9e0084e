// The request pipeline: building, signing, sending and deciding what an answer means.
#include "hollowgate/server/Server.h"

#include "hollowgate/admin/AdminRequestsImpl.h"
#include "hollowgate/core/Deployment.h"
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/core/HollowgateSettings.h"
#include "hollowgate/server/ServerStatics.h"
#include "platform/core/Environment.h"
#include "platform/core/Log.h"
#include "platform/scene/FrameLoop.h"
#include "platform/services/Base64.h"
#include "platform/services/HmacMd5.h"

namespace Hollowgate {
namespace {

// The action and the token are parameters taken by value, so they live in the coroutine frame
// while the delay is pending, even when the caller's copies are gone.
platform::Task<void> AfterSeconds(double seconds, std::function<void()> action, platform::CancellationToken token) {
    co_await platform::Delay(seconds, platform::TimeKind::Scaled, token);
    action();
}

platform::Task<void> NextFrameThen(std::function<void()> action, platform::CancellationToken token) {
    co_await platform::NextFrame(token);
    action();
}

// The list is built anew on each call, so a change of deployment or of the development switch
// takes effect at once. With the switch on it holds at most one entry, and the normal endpoints
// are no fallback. An empty list means offline.
std::vector<std::string> EndpointList() {
    if (!Deployment::HasCurrent()) return {};
    const auto& deployment = Deployment::Current();
    if (ServerState().useDevel) {
        if (deployment.developmentEndpoint.empty()) return {};
        return {deployment.developmentEndpoint};
    }
    return deployment.endpoints;
}

// HMAC-MD5 with the deployment's key over the body bytes, followed directly by the session text.
// An empty session adds nothing, so a hello is signed over its body alone. A current deployment
// must exist; Send makes sure of that through IsOffline.
platform::HmacMd5::Digest Signature(platform::ByteView body, const std::string& sessionId) {
    const auto& key = Deployment::Current().signKey;
    platform::HmacMd5 hmac(platform::AsBytes(key));
    hmac.Update(body);
    if (!sessionId.empty()) hmac.Update(platform::AsBytes(sessionId));
    return hmac.Finish();
}

}  // namespace

// This state lives outside the client, so the endpoint index, the development switch and the
// request counter outlast a client that Create replaces.
ServerStatics& ServerState() {
    static ServerStatics statics;
    return statics;
}

Server::RequestId Server::RequestId::GetNext() { return RequestId(ServerState().nextRequestId++); }

Server& Server::Create(Hollowgate& hg) {
    auto& state = ServerState();
    // The constructor is private, which rules out std::make_unique. An earlier client is destroyed
    // only after the new one has been built.
    state.instance.reset(new Server(hg));
    auto& server = *state.instance;
    // The list is emptied before the callbacks run. The instance is already set, so a callback
    // that calls WithInstance is served at once and does not change the list being walked.
    auto waiting = std::exchange(state.onInitialized, {});
    for (auto& callback : waiting) callback(server);
    return server;
}

Server::Server(Hollowgate& hg) : _hg(&hg) {
    auto& state = ServerState();
    const auto& path = HollowgateSettings::Get().serverPath;
    // A serverPath of "abc" gives "?proj=abc", which Url puts at the end of each address; an empty
    // one adds nothing.
    state.proj = path.empty() ? std::string() : "?proj=" + path;
    const auto language = platform::Environment::SystemLanguage();
    const auto endpoints = EndpointList();
    // A system language starting with "ru" begins at the last endpoint: with three of them the
    // index is 2. If that hello cannot connect, ToggleURI wraps to 0.
    if (language.rfind("ru", 0) == 0 && !endpoints.empty()) state.currentUrlIndex = endpoints.size() - 1;
    _poll = _http.PollEveryFrame();
    AfterHello([this] { InitializeTimeSynchronizer(); }, [](const ServerError&) { return false; });
}

// Defined here, where AdminRequestsImpl is a complete type, because the unique_ptr member must be
// able to delete it.
Server::~Server() = default;

Server* Server::Instance() { return ServerState().instance.get(); }

void Server::WithInstance(std::function<void(Server&)> callback) {
    if (auto* server = Instance()) {
        callback(*server);
        return;
    }
    ServerState().onInitialized.push_back(std::move(callback));
}

void Server::ResetForTests() {
    auto& state = ServerState();
    state.instance.reset();
    state = ServerStatics{};
}

bool Server::IsOffline() const { return EndpointList().empty() || !Deployment::HasCurrent(); }

std::string Server::BaseURI() const {
    const auto endpoints = EndpointList();
    if (endpoints.empty()) return {};
    // The index may be left over from a longer list, so it is held to the last entry: index 2 with
    // one endpoint gives entry 0.
    return endpoints[std::min(ServerState().currentUrlIndex, endpoints.size() - 1)];
}

bool Server::UseDevelServer() { return ServerState().useDevel; }

void Server::SetUseDevelServer(bool useDevel) {
    auto& state = ServerState();
    if (state.useDevel == useDevel) return;
    state.useDevel = useDevel;
    // An index into one list means nothing in the other, so the walk starts again from the front.
    state.currentUrlIndex = 0;
}

bool Server::ToggleURI() {
    auto& state = ServerState();
    // With two endpoints, a call at index 0 moves to 1 and returns true; a call at index 1 wraps
    // to 0 and returns false, which tells Decide that the list has been walked to its end.
    ++state.currentUrlIndex;
    if (state.currentUrlIndex < EndpointList().size()) return true;
    state.currentUrlIndex = 0;
    return false;
}

std::string Server::SignRequest(platform::ByteView body, const std::optional<std::string>& sessionId) {
    const auto digest = Signature(body, sessionId.value_or(""));
    return platform::Base64::Encode(digest);
}

std::string Server::Url(const std::string& path) const {
    // Slashes are trimmed on both sides of the joint, so "/gettime" and "gettime" give the same
    // address.
    auto base = BaseURI();
    while (!base.empty() && base.back() == '/') base.pop_back();
    std::string relative = path;
    while (!relative.empty() && relative.front() == '/') relative.erase(relative.begin());
    return base + "/" + relative + ServerState().proj;
}

void Server::AfterHello(std::function<void()> action, ServerErrorCallback onError) {
    if (!_afterHello) _afterHello.emplace();
    _afterHello->emplace_back(std::move(action), std::move(onError));
}

void Server::TryLater(std::function<void()> action, double seconds, ServerErrorCallback onError) {
    // Without a session the delay is not used at all: the action waits for the hello instead.
    if (!IsInitialized()) {
        AfterHello(std::move(action), std::move(onError));
        return;
    }
    AfterSeconds(seconds, std::move(action), _hg->LifetimeToken()).Forget();
}

void Server::GetSessionId(std::function<void(const std::string&)> callback) {
    if (IsInitialized()) {
        callback(_sid);
        return;
    }
    // The callback reads _sid when it runs, not now, so it gets the session that the hello
    // brought.
    AfterHello([this, callback] { callback(_sid); }, [](const ServerError&) { return true; });
}

std::function<void(const Server::EmptyResponse&)> Server::OnEmptyResponse(std::function<void()> action) {
    return [action](const EmptyResponse&) {
        if (action) action();
    };
}

void Server::Enqueue(std::shared_ptr<Request> request) {
    if (IsOffline()) {
        FailOffline(request);
        return;
    }
    // The hello must pass straight through: it is what brings the session, and in the queue it
    // would wait for itself.
    if (IsInitialized() || request->isHello) {
        Send(request);
        return;
    }
    AfterHello([this, request] { Send(request); }, request->error);
}

void Server::FailOffline(const std::shared_ptr<Request>& request) {
    // Nothing to reach: tell the caller on a later frame, as a failed transfer would, and stop there.
    if (!request->error) return;
    // The callback's answer is ignored here, so an offline request is not retried even if the
    // caller asks for it. The lambda shares ownership of the request until then.
    NextFrameThen([request] { request->error(ServerError{ServerErrorKind::ConnectionError, 0, ""}); },
                  _hg->LifetimeToken())
        .Forget();
}

void Server::Send(const std::shared_ptr<Request>& request) {
    // Tested again because a request may have waited since Enqueue, and signing needs a
    // deployment.
    if (IsOffline()) {
        FailOffline(request);
        return;
    }
    if (!request->isHello && _sid.empty()) {
        // The session went while this request waited; it goes out again behind the next hello.
        AfterHello([this, request] { Send(request); }, request->error);
        return;
    }
    const std::string session = request->isHello ? std::string() : _sid;
    // A retry keeps its signature; one made for another session would only be refused.
    if (request->sign.empty() || request->signedWith != session) {
        request->sign = SignRequest(request->body, session);
        request->signedWith = session;
    }
    platform::HttpRequest http;
    http.url = Url(request->path);
    http.headers.emplace_back("Content-Type", "application/octet-stream");
    http.headers.emplace_back(SIGN_HEADER, request->sign);
    if (!request->requestId.empty()) http.headers.emplace_back(REQUEST_ID_HEADER, request->requestId);
    if (!session.empty()) http.headers.emplace_back("Authorization", session);
    http.body = request->body;
    http.timeout = request->timeout;
    // Decide checks the answer against this copy, since _sid may have changed by the time the
    // answer comes.
    request->sentWithSid = session;
    request->done = false;
    // The callback shares ownership of the request, which keeps it alive during the transfer. Its
    // body was copied into the HTTP request, so it is still there for a retry.
    request->transfer = _http.Post(std::move(http), [this, request](const platform::HttpResponse& response) {
        request->done = true;
        Decide(request, response);
    });
}

void Server::RetryLater(const std::shared_ptr<Request>& request) {
    AfterSeconds(1.0, [this, request] { Send(request); }, _hg->LifetimeToken()).Forget();
}

void Server::ScheduleHello(double seconds) {
    // Several requests may be refused at about the same time; the first schedules the hello and
    // the others share it.
    if (_helloScheduled) return;
    _helloScheduled = true;
    AfterSeconds(
        seconds,
        [this] {
            // Cleared before SendHello, so that a failure of this hello can schedule the next one.
            _helloScheduled = false;
            SendHello();
        },
        _hg->LifetimeToken())
        .Forget();
}

void Server::FailProtocol(const std::shared_ptr<Request>& request, const std::string& message) {
    // An answer that cannot be trusted or read is a failure the caller must hear of, or whoever waits
    // for it (start-up, the save queue) would wait for ever. It is never retried.
    if (request->error) request->error(ServerError{ServerErrorKind::ProtocolError, 0, message});
    if (request->isHello) ScheduleHello(10);
}

void Server::Decide(const std::shared_ptr<Request>& request, const platform::HttpResponse& response) {
    if (request->isHello) Hollowgate::Log("ReuqestToServerWithTimeout completed!");
    switch (response.result) {
        case platform::HttpResult::Success: {
            request->forbidden = 0;
            const auto header = response.Header(SIGN_HEADER);
            if (!header || header->empty()) {
                platform::Log::Error("Sign header from server, empty");
                FailProtocol(request, "Sign header from server, empty");
                return;
            }
            // The signature is checked before the body is decoded, so unverified bytes do not
            // reach the decoder.
            const auto expected = Signature(response.body, request->sentWithSid);
            const auto received = platform::Base64::Decode(*header);
            // The four-iterator form of std::equal also compares lengths, so a signature that is
            // too short or too long fails without reading past the digest.
            if (!received || !std::equal(received->begin(), received->end(), expected.begin(), expected.end())) {
                Hollowgate::ReportError("[HG]", "Check response sign failed " + *header + "<>" +
                                                    platform::Base64::Encode(expected));
                FailProtocol(request, "Check response sign failed");
                return;
            }
            std::shared_ptr<ResponseRecord> record;
            // Only decoding is inside the try block. An exception from the caller's success
            // callback is therefore not reported as an undecodable answer.
            try {
                record = request->decode(response.body);
            } catch (const std::exception& error) {
                platform::Log::Error("[hollowgate] Undecodable answer: {}", error.what());
                FailProtocol(request, std::string("Undecodable answer: ") + error.what());
                return;
            }
            // The caller's callback runs before the RequestCompleted listeners, who get a plain
            // pointer to a record that this function holds.
            request->success(*record);
            Hollowgate::RequestCompleted().Raise(record.get());
            return;
        }
        case platform::HttpResult::ConnectionError:
        case platform::HttpResult::DataProcessingError: {
            platform::Log::Warning("[hollowgate] {0}: {1}", platform::ToString(response.result), response.status);
            // Only a failed first contact moves to another endpoint; a request of a held session waits
            // for the same one.
            if (request->isHello && _sid.empty() && ToggleURI()) {
                // The index has already moved, so BaseURI and the new hello use the next endpoint.
                // The request's error callback is not told of this step.
                platform::Log::Warning("[hollowgate] Toggled server to: {0}", BaseURI());
                SendHello();
                return;
            }
            // Without an error callback a request that cannot connect is sent again every second
            // until something else happens to it; a callback ends this by returning false.
            bool retry = true;
            if (request->error) retry = request->error(ServerError{ServerErrorKind::ConnectionError, 0, ""});
            if (retry) RetryLater(request);
            return;
        }
        case platform::HttpResult::ProtocolError: {
            // A request refused again on a fresh session will not be let through by another hello.
            if (response.status == 403 && !request->sentWithSid.empty() && ++request->forbidden < 2) {
                // A late 403 for an old session must not throw away a newer one, so _sid is
                // cleared only if it is still the session this request carried.
                if (_sid == request->sentWithSid) _sid.clear();
                request->sign.clear();  // it is signed again with the next session
                AfterHello([this, request] { Send(request); }, request->error);
                ScheduleHello(10);
                return;
            }
            const auto body = platform::ToText(response.body);
            platform::Log::Error("[hollowgate] ProtocolError: {0}\n{1}", response.status, body);
            // 502 and 503 are treated as a lost connection and retried unless the callback returns
            // false. For another status, such as 500, the callback is told but its answer has no
            // effect.
            const bool gateway = response.status == 502 || response.status == 503;
            const auto kind = gateway ? ServerErrorKind::ConnectionError : ServerErrorKind::ProtocolError;
            bool retry = gateway;
            if (request->error) {
                const bool answer = request->error(ServerError{kind, response.status, body});
                retry = gateway && answer;
            }
            // A hello that is not retried after one second still comes back after ten, because the
            // queued requests depend on it.
            if (retry) RetryLater(request);
            else if (request->isHello)
                ScheduleHello(10);
            return;
        }
    }
    platform::Log::Error("[hollowgate] Some other result: {0}", response.status);
    FailProtocol(request, "Some other result");
}

void Server::CreateAdminRequests() {
    // A second call keeps the existing object, so pointers to it stay valid.
    if (!AdminRequests) AdminRequests = std::make_unique<AdminRequestsImpl>(*this);
}

}  // namespace Hollowgate
