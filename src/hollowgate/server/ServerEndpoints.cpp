// One typed operation per backend endpoint.
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/server/Server.h"
#include "hollowgate/social/SocialManager.h"

namespace Hollowgate {
namespace {

// Gives the capitalised words used in the text field of the load request, where a plain bool would
// be formatted in lower case.
const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

// Can be called before the client exists: the call is then repeated with copies of its arguments
// once the framework is initialized. The copies matter, because the caller's objects may be gone
// by that time.
void Server::LoadGame(std::function<void(const GameInfo&)> onSuccess, ServerErrorCallback onError,
                      bool requestUserEvents, bool requestNickname) {
    auto* server = Instance();
    if (server == nullptr) {
        Hollowgate::WhenInitialized([=] { LoadGame(onSuccess, onError, requestUserEvents, requestNickname); });
        return;
    }
    Hollowgate::Log("[LoadGame] try load game_save");
    ReqLoadGame request;
    request.social_id = HGSocial::SocialManager::SocialId();
    request.request_user_events = requestUserEvents;
    request.request_nickname = requestNickname;
    // With user events requested, a player who is not an administrator and the social id "abc",
    // this gives "True;False;abc". With no social id the text ends in the second semicolon. The
    // nickname flag is not part of it.
    request.useless = fmt::format("{0};{1};{2}", TrueFalse(requestUserEvents), TrueFalse(Hollowgate::IsAdmin()),
                                  request.social_id.value_or(""));
    server->SendRequestToServer<ReqLoadGame, RespLoadGame>(
        "games/load", request,
        [onSuccess, onError](const RespLoadGame& answer) {
            // A ban arrives as a properly signed, successful answer, so the pipeline does not see
            // it as a failure. It is turned into an error here, with status 403 filled in by hand.
            // The result of onError is ignored, so no retry follows, and onSuccess does not run.
            if (answer.reason == 1) {
                if (onError) onError(ServerError{ServerErrorKind::Banned, 403, ""});
                return;
            }
            // The answer record is repacked into the GameInfo that callers work with; for the
            // initial resources only the item list is passed on.
            GameInfo info;
            info.Game = answer.game;
            info.Nickname = answer.nickname;
            info.UserEvents = answer.user_events;
            info.ResourcesInit = answer.resources_init.items;
            onSuccess(info);
        },
        onError);
}

// The caller supplies the id, which goes out in the request-id header and stays the same through
// retries. The request is serialized before this call returns, so the caller may change or drop it
// afterwards.
void Server::SaveGame(const ReqSaveGame& request, RequestId id, std::function<void(const RespSaveGame&)> onSuccess,
                      ServerErrorCallback onError) {
    Hollowgate::Log("Save Game with id: " + GuidExt::Stringify(request.game_id));
    SendRequestToServer<ReqSaveGame, RespSaveGame>("games/save", request, std::move(onSuccess), std::move(onError), id);
}

// Needs an existing client, unlike the static operations. It takes the next request id from the
// counter, so two calls with the same transactions go out under different ids.
void Server::ApplyResourceTransactions(const ReqApplyTransactions& request,
                                       std::function<void(const RespApplyTransactions&)> onSuccess,
                                       ServerErrorCallback onError) {
    Hollowgate::Log("[ApplyResourceTransactions] apply transactions");
    SendRequestToServer<ReqApplyTransactions, RespApplyTransactions>("games/apply-transactions", request,
                                                                     std::move(onSuccess), std::move(onError));
}

// Without a client the call ends quietly and neither callback runs. Callers that must get an
// answer need to make sure of the client first, for example through WithInstance.
void Server::GetGame(const std::string& gameId, std::function<void(const GameSave&)> onSuccess,
                     ServerErrorCallback onError) {
    auto* server = Instance();
    if (server == nullptr) return;
    GetGameRequest request;
    request.game_id = gameId;
    // When the answer holds no game, onSuccess gets a default-made GameSave. The caller cannot
    // tell from the call itself that the game was absent and has to look at the contents.
    server->SendRequestToServer<GetGameRequest, GetGameResponse>(
        "games/get-game", request,
        [onSuccess](const GetGameResponse& answer) { onSuccess(answer.game.value_or(GameSave{})); },
        std::move(onError));
}

void Server::CheckGameActuality(std::int64_t progress, std::int64_t saveCounter, std::function<void(bool)> onSuccess,
                                ServerErrorCallback onError) {
    auto* server = Instance();
    if (server == nullptr) return;
    // Both fields are filled by position and come from 64-bit integers, so swapping them would
    // still compile: progress is first, the save counter second.
    HollowgateData::CheckGameActualityRequest request{progress, saveCounter};
    server->SendRequestToServer<HollowgateData::CheckGameActualityRequest, CheckGameActualityResponse>(
        "games/check-game-actuality", request,
        [onSuccess](const CheckGameActualityResponse& answer) { onSuccess(answer.is_actual); }, std::move(onError));
}

// Waits for the framework in the same way as LoadGame. The deferred branch copies the callbacks
// and returns before the later line moves onError, so they are intact in both branches.
void Server::GetResourceTransactions(std::function<void(const std::vector<ResourceTransaction>&)> onSuccess,
                                     ServerErrorCallback onError) {
    auto* server = Instance();
    if (server == nullptr) {
        Hollowgate::WhenInitialized([=] { GetResourceTransactions(onSuccess, onError); });
        return;
    }
    Hollowgate::Log("[GetResourceTransactions] get transactions");
    // There is nothing to ask beyond the session itself, but an empty record is still serialized
    // and signed like any other body.
    server->SendRequestToServer<EmptyRequest, RespGetTransactions>(
        "games/get-transactions", EmptyRequest{},
        [onSuccess](const RespGetTransactions& answer) { onSuccess(answer.transactions); }, std::move(onError));
}

bool Server::SetSocialId(const std::optional<std::string>& socialId,
                         std::function<void(bool, const std::optional<GameSave>&)> onChanged,
                         ServerErrorCallback onError) {
    // The test is for a hello that was sent, not for a session that was received. If the answer to
    // the hello is still to come, the request waits in the after-hello queue.
    if (!_helloSended) return false;
    Hollowgate::Log("[Hollowgate] setSocialId: " + socialId.value_or(""));
    SetSocialIdPacket packet;
    // The optional is passed on as it is, so the packet can tell no social id from an empty one;
    // only the log line above shows both as empty text.
    packet.social_id = socialId;
    packet.social_id_platform = HGSocial::SocialManager::SocialPlatform();
    SendRequestToServer<SetSocialIdPacket, OnSetSocialIdPacket>(
        "setsocialid", packet,
        [this, onChanged](const OnSetSocialIdPacket& answer) {
            // This can grant administrator rights but not take them away: an answer with admin
            // false leaves the flag and AdminRequests as they were. It comes before onChanged, so
            // that callback can already use AdminRequests.
            if (answer.admin) {
                Hollowgate::SetIsAdmin(true);
                CreateAdminRequests();
            }
            // onChanged is the one success callback here that may be empty.
            if (onChanged) onChanged(answer.game_changed, answer.game);
        },
        std::move(onError));
    return true;
}

// A nickname the backend turns down in a valid answer reaches onSuccess with false; onError hears
// only of requests that failed. The leading slash in the path makes no difference, because Url
// strips it.
void Server::ChangeNickname(const std::string& nickname, std::function<void(bool)> onSuccess,
                            ServerErrorCallback onError) {
    auto* server = Instance();
    if (server == nullptr) return;
    server->SendRequestToServer<ChangeNicknameRequest, ChangeNicknameResponse>(
        "/set-nickname", ChangeNicknameRequest{nickname},
        [onSuccess](const ChangeNicknameResponse& answer) { onSuccess(answer.result); }, std::move(onError));
}

// The timestamp is the caller's and is fixed when the request is made. If the request waits for a
// session or is retried, it still carries that first time.
void Server::SendGetUserEventsRequest(DateTime timestamp, std::function<void(const GetUserEventsResponse&)> onSuccess,
                                      ServerErrorCallback onError) {
    SendRequestToServer<GetUserEventsRequest, GetUserEventsResponse>(
        "event-system/get-user-events", GetUserEventsRequest{timestamp}, std::move(onSuccess), std::move(onError));
}

// The body is built from EventIdRequest, as in SendProcessGlobalEventRequest, so a change to that
// record alters both requests. The path decides which of the two operations is meant.
void Server::SendSetEventStatusRequest(const std::string& eventId, DateTime timestamp,
                                       std::function<void(const SetEventStatusResponse&)> onSuccess,
                                       ServerErrorCallback onError) {
    SendRequestToServer<SetEventStatusRequest, SetEventStatusResponse>(
        "event-system/set-event-status", EventIdRequest{eventId, timestamp}, std::move(onSuccess), std::move(onError));
}

void Server::SendProcessGlobalEventRequest(const std::string& eventId, DateTime timestamp,
                                           std::function<void(const ProcessGlobalEventResponse&)> onSuccess,
                                           ServerErrorCallback onError) {
    SendRequestToServer<ProcessGlobalEventRequest, ProcessGlobalEventResponse>(
        "event-system/process-global-event", EventIdRequest{eventId, timestamp}, std::move(onSuccess),
        std::move(onError));
}

// Takes the bare deep-link id, not the whole link: the id must already have been extracted.
// DeepLinkIdRequest also serves the status request below, so its fields must suit both endpoints.
void Server::SendProcessDeepLinkRequest(const std::string& deepLinkId, DateTime timestamp,
                                        std::function<void(const ProcessDeepLinkResponse&)> onSuccess,
                                        ServerErrorCallback onError) {
    SendRequestToServer<ProcessDeepLinkRequest, ProcessDeepLinkResponse>("deep-links/process-deep-link",
                                                                         DeepLinkIdRequest{deepLinkId, timestamp},
                                                                         std::move(onSuccess), std::move(onError));
}

void Server::SendSetDeepLinkEventStatusRequest(const std::string& deepLinkId, DateTime timestamp,
                                               std::function<void(const SetDeepLinkEventStatusResponse&)> onSuccess,
                                               ServerErrorCallback onError) {
    SendRequestToServer<SetDeepLinkEventStatusRequest, SetDeepLinkEventStatusResponse>(
        "deep-links/set-deep-link-event-status", DeepLinkIdRequest{deepLinkId, timestamp}, std::move(onSuccess),
        std::move(onError));
}

void Server::RaitingsGetRoom(const std::string& kind, std::optional<std::int32_t> power,
                             std::function<void(const RaitingsGetRoomResponse&)> onSuccess,
                             ServerErrorCallback onError) {
    auto* server = Instance();
    if (server == nullptr) return;
    // The last field is the opposite of having a power: a power of 5 gives 5 and false, while no
    // power gives an empty optional and true. Computing it here keeps the two fields consistent.
    RaitingsGetRoomRequest request{kind, power, !power.has_value()};
    server->SendRequestToServer<RaitingsGetRoomRequest, RaitingsGetRoomResponse>(
        "/raitings/get-room", request, std::move(onSuccess), std::move(onError));
}

// The data is taken by value and moved into the request, so a caller who no longer needs the bytes
// can move them in and avoid a copy.
void Server::RaitingsSetPoints(const std::string& kind, std::optional<std::int32_t> power, std::int32_t points,
                               platform::Bytes data, std::function<void(const RaitingsSetPointsResponse&)> onSuccess,
                               ServerErrorCallback onError) {
    auto* server = Instance();
    if (server == nullptr) return;
    RaitingsSetPointsRequest request{kind, power, points, std::move(data)};
    server->SendRequestToServer<RaitingsSetPointsRequest, RaitingsSetPointsResponse>(
        "/raitings/set-points", request, std::move(onSuccess), std::move(onError));
}

void Server::RaitingsGetDetailedInfo(const std::string& kind, const Guid& userId,
                                     std::function<void(const platform::Bytes&)> onSuccess,
                                     ServerErrorCallback onError) {
    auto* server = Instance();
    if (server == nullptr) return;
    RaitingsGetDetailedInfoRequest request{kind, userId};
    // Only the info bytes are handed on, still encoded; making sense of them is left to the
    // caller.
    server->SendRequestToServer<RaitingsGetDetailedInfoRequest, RaitingsGetDetailedInfoResponse>(
        "/raitings/get-detailed-user-info", request,
        [onSuccess](const RaitingsGetDetailedInfoResponse& answer) { onSuccess(answer.info); }, std::move(onError));
}

// Free and bought votes travel as separate counts in one request. The free count is 8 bits wide,
// so a value above 255 would be cut down before it gets here; the bought count has 32 bits.
void Server::Vote(const std::string& kind, std::uint8_t freeVotes, std::uint32_t boughtVotes,
                  std::function<void(const VoteResponse&)> onSuccess, ServerErrorCallback onError) {
    auto* server = Instance();
    if (server == nullptr) return;
    server->SendRequestToServer<VoteRequest, VoteResponse>("/votes/vote", VoteRequest{kind, freeVotes, boughtVotes},
                                                           std::move(onSuccess), std::move(onError));
}

// Like the other static operations that do not wait for the framework, this one does nothing
// without a client. The whole answer record goes to onSuccess unchanged.
void Server::GetVoteResults(std::function<void(const VoteResultsResponse&)> onSuccess, ServerErrorCallback onError) {
    auto* server = Instance();
    if (server == nullptr) return;
    server->SendRequestToServer<EmptyRequest, VoteResultsResponse>("/votes/get-vote-results", EmptyRequest{},
                                                                   std::move(onSuccess), std::move(onError));
}

}  // namespace Hollowgate
