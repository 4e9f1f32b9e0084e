/*
 * Answers the game's requests: checks the signature, finds the session and picks the branch for
 * the path. Handle is the way in; it deals with /hello itself, which opens a session, and passes
 * the rest to Dispatch, so a client must say hello first. Sessions are kept in a map, while saves
 * and snapshots go through the store. Answers are BSON signed with the same key as requests;
 * refusals are plain text without a signature.
 */
#include "backend/BackendService.h"

#include "hollowgate/admin/AdminRequestsImpl.h"
#include "platform/services/Base64.h"
#include "platform/services/HmacMd5.h"
#include "platform/services/SecureRandom.h"

#include <fmt/format.h>

#include <iostream>

namespace backend {
namespace {

using Server = Hollowgate::Server;
using Admin = Hollowgate::Server::AdminRequestsImpl;

// Sixteen random bytes become 32 hex digits. The 02 keeps leading zeros, so a byte of 7 gives '07'
// and the length is constant.
std::string NewSessionId() {
    std::string text;
    for (auto byte : platform::SecureRandom::Generate(16)) text += fmt::format("{:02x}", byte);
    return text;
}

Hollowgate::DateTime Now() { return Hollowgate::DateTime::Now(); }

}  // namespace

BackendService::BackendService(BackendStore& store, BackendOptions options)
    : _store(store), _options(std::move(options)) {}

// The signature is an HMAC over the body followed by the session id, if there is one. Text that
// does not decode as Base64 counts as a mismatch. The sizes are compared first because std::equal
// reads as many bytes from received as expected has.
bool BackendService::SignatureMatches(const platform::Bytes& body, const std::string& session,
                                      const std::string& sign) const {
    platform::HmacMd5 hmac(platform::AsBytes(_options.signKey));
    hmac.Update(body);
    if (!session.empty()) hmac.Update(platform::AsBytes(session));
    const auto expected = hmac.Finish();
    const auto received = platform::Base64::Decode(sign);
    return received && received->size() == expected.size() &&
           std::equal(expected.begin(), expected.end(), received->begin());
}

// Signs the very bytes that are sent, in the order SignatureMatches uses: body, then session id.
// An empty session leaves the signature over the body alone.
template <typename Response>
BackendAnswer BackendService::Answer(const Response& response, const std::string& session) {
    BackendAnswer answer;
    answer.body = Hollowgate::SerializeBson(response);
    platform::HmacMd5 hmac(platform::AsBytes(_options.signKey));
    hmac.Update(answer.body);
    if (!session.empty()) hmac.Update(platform::AsBytes(session));
    answer.sign = platform::Base64::Encode(hmac.Finish());
    return answer;
}

// Leaves the sign empty, which makes BackendServer omit the signature header.
BackendAnswer BackendService::Refuse(int status, const std::string& text) {
    BackendAnswer answer;
    answer.status = status;
    answer.body = platform::ToBytes(text);
    return answer;
}

BackendAnswer BackendService::Handle(const std::string& rawPath, const std::string& sign, const std::string& session,
                                     const platform::Bytes& body) {
    // Held for the whole request, Dispatch included, so the session reference passed down and each
    // read, change and write of a save stay within one lock.
    std::lock_guard lock(_lock);
    // Trailing slashes are dropped but a lone '/' is kept: '/hello//' is handled as '/hello'.
    std::string path = rawPath;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    // Checked before the body is parsed, so bytes with a wrong signature never reach the BSON
    // reader.
    if (!SignatureMatches(body, session, sign)) return Refuse(400, "bad signature");
    try {
        if (path == "/hello") {
            const auto hello = Hollowgate::DeserializeBson<Server::HelloRequestPacket>(body);
            const auto sid = NewSessionId();
            // Each hello gets a new id and its own entry; entries from earlier hellos stay in the
            // map.
            _sessions[sid] =
                Session{Hollowgate::GuidExt::Stringify(hello.ProfileIdUuid), hello.DeviceId, hello.SocialId};
            Server::HelloResponsePacket answer;
            answer.sid = sid;
            answer.admin = _options.grantAdmin;
            answer.showads = true;
            answer.game_config =
                Hollowgate::EncodeBsonDocument(Hollowgate::BsonValue(Hollowgate::BsonValue::Type::Document));
            answer.time = Now();
            answer.update_status = 1;  // no updates
            // The hello is signed over its body alone, and so is its answer.
            return Answer(answer, "");
        }
        auto found = _sessions.find(session);
        // An empty or unknown id gives 403, apart from the 400 used for bad signatures and bodies,
        // so the two cases can be told apart.
        if (session.empty() || found == _sessions.end()) return Refuse(403, "no such session");
        // Dispatch runs inside the try, so a body that fails to deserialise in one of its branches
        // also ends as a 400.
        return Dispatch(path, found->second, session, body);
    } catch (const std::exception& error) {
        return Refuse(400, std::string("bad request: ") + error.what());
    }
}

// Compares the path with one endpoint after another; a branch that matches returns, and what
// matches none reaches the 404 at the end. The session is the entry in the map itself, so a social
// id set here still holds for later requests.
BackendAnswer BackendService::Dispatch(const std::string& path, Session& session, const std::string& sid,
                                       const platform::Bytes& body) {
    const bool admin = _options.grantAdmin;
    if (path == "/gettime") {
        Server::GetTimeResponse answer;
        answer.time = Now();
        return Answer(answer, sid);
    }
    if (path == "/games/load") {
        const auto request = Hollowgate::DeserializeBson<Server::ReqLoadGame>(body);
        // A social id sent with the load replaces the session's; without one the session keeps
        // what it had.
        if (request.social_id) session.socialId = request.social_id;
        std::optional<StoredSave> stored;
        // A save linked to the social id wins over the profile's own, which is the fallback when
        // there is no social id or nothing is stored under it.
        if (session.socialId && !session.socialId->empty()) stored = _store.LatestSaveOfSocial(*session.socialId);
        if (!stored) stored = _store.LatestSaveOfProfile(session.profile);
        Server::RespLoadGame answer;
        answer.Time = Now();
        if (stored) answer.game = stored->save;
        answer.resources_init.items.emplace();
        if (request.request_user_events) answer.user_events.emplace();
        return Answer(answer, sid);
    }
    // Both paths store progress through the same steps. File changes come only with /games/save;
    // for the other path the change lists stay empty and the file loops below do nothing.
    if (path == "/games/save" || path == "/games/apply-transactions") {
        const bool files = path == "/games/save";
        Server::ReqSaveGameCommon common;
        Server::SaveChanges changes;
        if (files) {
            auto request = Hollowgate::DeserializeBson<Server::ReqSaveGame>(body);
            common = request;
            changes = request.files;
        } else {
            common = Hollowgate::DeserializeBson<Server::ReqApplyTransactions>(body);
        }
        if (common.is_admin_save && !admin) return Refuse(401, "administrator rights are needed");
        const auto id = common.game_id.ToStandardString();
        auto stored = _store.SaveById(id);
        Server::RespApplyTransactions answer;
        answer.Time = Now();
        // With 7 stored and 5 sent, the save is refused and the stored game goes back, unless
        // force is set. Equal counters are accepted.
        if (stored && stored->save.save_counter > common.save_counter && !common.force) {
            // This device is behind: the backend's copy is the newer game.
            answer.result = 1;
            answer.game = stored->save;
        } else {
            // A first save under this id starts a new record. The files must be created here,
            // because the loops below use them without a check.
            if (!stored) {
                stored = StoredSave{};
                stored->save._id = common.game_id;
                stored->save.files.emplace();
                stored->profile = session.profile;
                stored->save.device_id = "st_" + session.deviceId;
            }
            // An administrator's save of an existing game leaves it with its owner's profile; any
            // other save moves it to the profile of this session.
            if (!common.is_admin_save) stored->profile = session.profile;
            stored->save.social_id = session.socialId.value_or("");
            // Deletions come first, so a path in both lists ends up with its new bytes.
            for (const auto& path : changes.DeletedFiles) stored->save.files->erase(path);
            for (const auto& [path, bytes] : changes.ModifiedFiles) stored->save.files->Set(path, bytes);
            stored->save.progress = common.progress;
            stored->save.version = common.version;
            // The counter always rises past both sides: 7 stored and 7 sent give 8, and so does a
            // forced save that sends 5.
            stored->save.save_counter = std::max(stored->save.save_counter, common.save_counter) + 1;
            _store.PutSave(*stored);
            answer.result = 0;
        }
        // The cast picks the type that Answer serialises, so this path sends the shorter response
        // without changes and state.
        if (files) return Answer(static_cast<const Server::RespSaveGame&>(answer), sid);
        answer.changes.items.emplace();
        answer.state.items.emplace();
        if (stored)
            for (const auto& [name, count] : stored->save.resources) answer.state.items->emplace_back(name, count);
        return Answer(answer, sid);
    }
    if (path == "/games/check-game-actuality") {
        const auto request = Hollowgate::DeserializeBson<Hollowgate::HollowgateData::CheckGameActualityRequest>(body);
        const auto stored = _store.LatestSaveOfProfile(session.profile);
        Server::CheckGameActualityResponse answer;
        // With nothing stored the device's game counts as current. Otherwise both numbers must
        // keep up: equal progress with counter 4 against a stored 5 is not current.
        answer.is_actual =
            !stored || (request.progress >= stored->save.progress && request.save_counter >= stored->save.save_counter);
        return Answer(answer, sid);
    }
    if (path == "/games/get-transactions") {
        Server::RespGetTransactions answer;
        answer.Time = Now();
        return Answer(answer, sid);
    }
    if (path == "/setsocialid") {
        const auto request = Hollowgate::DeserializeBson<Server::SetSocialIdPacket>(body);
        Server::OnSetSocialIdPacket answer;
        answer.admin = admin;
        if (request.social_id && !request.social_id->empty()) {
            const auto linked = _store.LatestSaveOfSocial(*request.social_id);
            const auto mine = _store.LatestSaveOfProfile(session.profile);
            // The game changes only if the social id leads to a save other than the profile's
            // latest. Ids are compared, not contents, so the same save found both ways is no
            // change.
            if (linked && (!mine || !(linked->save._id == mine->save._id))) {
                answer.game_changed = true;
                answer.game = linked->save;
            }
        }
        // Set even when the request holds no social id, which unlinks the session; later saves
        // then store an empty one.
        session.socialId = request.social_id;
        return Answer(answer, sid);
    }
    if (path == "/set-nickname") {
        Server::ChangeNicknameResponse answer;
        // The result only says whether the name is non-empty; the name itself is not stored here.
        answer.result = !Hollowgate::DeserializeBson<Server::ChangeNicknameRequest>(body).nickname.empty();
        return Answer(answer, sid);
    }
    if (path == "/event-system/get-user-events") {
        Server::GetUserEventsResponse answer;
        answer.Time = Now();
        answer.user_events.emplace();
        return Answer(answer, sid);
    }
    // These three are acknowledged with the time alone; their bodies are not read.
    if (path == "/event-system/set-event-status" || path == "/event-system/process-global-event" ||
        path == "/deep-links/set-deep-link-event-status") {
        Server::EmptyResponse answer;
        answer.Time = Now();
        return Answer(answer, sid);
    }
    if (path == "/deep-links/process-deep-link") {
        Server::ProcessDeepLinkResponse answer;
        answer.Time = Now();
        return Answer(answer, sid);
    }
    // rfind with position 0 tests for a prefix. The rights check comes before the path is looked
    // at further, so without them even an unknown /admin/ path gives 401 and not 404.
    if (path.rfind("/admin/", 0) == 0 || path == "/games/get-game") {
        if (!admin) return Refuse(401, "administrator rights are needed");
        if (path == "/games/get-game") {
            const auto request = Hollowgate::DeserializeBson<Server::GetGameRequest>(body);
            std::optional<StoredSave> stored;
            // The game id is the save's id text, which prints its bytes in stored order.
            if (request.game_id.size() == 36) {
                // 36 characters are 32 hex digits and four hyphens. Two digits make a byte: text
                // that starts '0a1b' gives 10 and 27. An id of another length finds nothing, and
                // the answer then goes out without a game.
                std::string hex = request.game_id;
                std::erase(hex, '-');
                Hollowgate::Guid guid;
                bool ok = hex.size() == 32;
                for (std::size_t i = 0; ok && i < 16; ++i) {
                    try {
                        guid.bytes[i] = static_cast<std::uint8_t>(std::stoi(hex.substr(i * 2, 2), nullptr, 16));
                    } catch (const std::exception&) {
                        ok = false;
                    }
                }
                if (ok) stored = _store.SaveById(guid.ToStandardString());
            }
            Server::GetGameResponse answer;
            answer.Time = Now();
            if (stored) answer.game = stored->save;
            return Answer(answer, sid);
        }
        if (path == "/admin/save") {
            const auto request = Hollowgate::DeserializeBson<Admin::SaveRequest>(body);
            // Each snapshot gets a fresh random id, and /admin/load asks for it by that id, not by
            // its name.
            _store.PutSnapshot(Snapshot{platform::SecureRandom::Generate(16), request.name, request.comment,
                                        request.data, Now().unixMilliseconds});
            Server::EmptyResponse answer;
            answer.Time = Now();
            return Answer(answer, sid);
        }
        if (path == "/admin/load") {
            const auto request = Hollowgate::DeserializeBson<Admin::LoadRequest>(body);
            auto snapshot = _store.SnapshotById(request.id);
            // Unlike /games/get-game, a miss here is a refusal, not an answer with the game left
            // out.
            if (!snapshot) return Refuse(404, "no such snapshot");
            Admin::LoadResponse answer;
            answer.data = snapshot->data;
            return Answer(answer, sid);
        }
        if (path == "/admin/search" || path == "/admin/last-saves") {
            // Search and latest differ only in how they pick snapshots. The requested count is
            // held to 0 to 100, so 500 gives 100 and -3 gives 0.
            std::vector<Snapshot> found;
            if (path == "/admin/search")
                found = _store.SearchSnapshots(Hollowgate::DeserializeBson<Admin::SearchRequest>(body).pattern);
            else
                found = _store.LatestSnapshots(
                    std::clamp(Hollowgate::DeserializeBson<Admin::LastSavesRequest>(body).count, 0, 100));
            // Lists only id, name, comment and time; the data itself takes a separate /admin/load.
            Admin::SavesResponse answer;
            for (const auto& snapshot : found)
                answer.saves.push_back(Admin::SaveMeta{snapshot.id, snapshot.name, snapshot.comment,
                                                       Hollowgate::DateTime{snapshot.timestampMs}});
            return Answer(answer, sid);
        }
        if (path == "/admin/raitings-adjust-hours") {
            Server::EmptyResponse answer;
            return Answer(answer, sid);
        }
    }
    // Also reached by an administrator whose /admin/ path matches no branch above.
    return Refuse(404, "no such endpoint");
}

}  // namespace backend
