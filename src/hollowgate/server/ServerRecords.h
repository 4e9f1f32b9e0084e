/*
 * Describes the messages exchanged with the backend as plain structs whose Fields template hands a
 * visitor each key with a reference to its member. One method can therefore serve both writing and
 * reading, with the visitor deciding what happens to the reference. Derived records call their
 * base's Fields before adding their own keys, which fixes the order along the whole chain. Answers
 * share a polymorphic root, and those that also carry the common time can correct the server clock
 * when a request completes. Requests need no such root and mostly stamp themselves with the
 * current time when constructed.
 */
#pragma once
// The records of the backend protocol, each listing its members once in wire order with their BSON keys.
// They are nested in the backend client (`Server::ReqSaveGame`) through this base; the save record and the
// user event belong to the framework itself.
#include "hollowgate/core/DateTime.h"
#include "hollowgate/core/Guid.h"
#include "hollowgate/server/Bson.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Hollowgate {

// The backend's copy of a save.
struct GameSave {
    Guid _id;
    // The optional members keep "not given" apart from an empty string or a default date.
    std::optional<std::string> device_id;
    std::optional<std::string> social_id;
    std::optional<std::string> app_version;
    std::optional<DateTime> created_at;
    std::optional<DateTime> client_timestamp;
    std::int64_t progress = 0;
    std::uint32_t version = 0;
    // The single blob and the named files are separately optional, so a reader must check each
    // before using it.
    std::optional<platform::Bytes> data;
    std::optional<platform::OrderedMap<std::string, platform::Bytes>> files;
    // Not optional, so a save without resources and one with an empty list look the same here.
    platform::OrderedMap<std::string, std::uint64_t> resources;
    std::int64_t save_counter = 0;

    // Not const, because the visitor gets references it may write through. A member added above
    // stays out of the exchange until it is listed here.
    template <typename V>
    void Fields(V& v) {
        v("_id", _id);
        v("device_id", device_id);
        v("social_id", social_id);
        v("app_version", app_version);
        v("created_at", created_at);
        v("client_timestamp", client_timestamp);
        v("progress", progress);
        v("version", version);
        v("data", data);
        v("files", files);
        v("resources", resources);
        v("save_counter", save_counter);
    }
};

// Here the name is a value under its own key, unlike the file maps in GameSave and SaveChanges,
// where the name is the map key.
struct GameFile {
    std::string name;
    platform::Bytes data;
    template <typename V>
    void Fields(V& v) {
        v("name", name);
        v("data", data);
    }
};

// An event the backend holds for the player.
struct UserEvent {
    std::string Id;
    std::string Name;
    std::string Argument;
    bool IsGlobal = false;
    bool IsDeepLinkEvent = false;
    template <typename V>
    void Fields(V& v) {
        // The keys are spelled out apart from the member names, so renaming a member leaves the
        // wire format alone while changing a string here does not.
        v("id", Id);
        v("name", Name);
        v("argument", Argument);
        v("is_global", IsGlobal);
        v("is_deep_link_event", IsDeepLinkEvent);
    }
};

namespace HollowgateData {
// Carries the same two numbers, with the same types, as GameSave and the save request; a type
// change has to be made in all three.
struct CheckGameActualityRequest {
    std::int64_t progress = 0;
    std::int64_t save_counter = 0;
    template <typename V>
    void Fields(V& v) {
        v("progress", progress);
        v("save_counter", save_counter);
    }
};
}  // namespace HollowgateData

// Holds nested types and no data, so a class inheriting from it gains the names without any extra
// state.
struct ServerRecords {
    // Every decoded answer; the completion hook looks for a time through this.
    struct ResponseRecord {
        // The virtual destructor makes the type polymorphic, which the dynamic_cast in the
        // completion hook needs, and allows deletion through a base pointer.
        virtual ~ResponseRecord() = default;
    };

    // Deriving an answer from this instead of ResponseRecord is what lets it adjust the server
    // clock. An empty Time leaves the clock as it is.
    struct BaseResponse : ResponseRecord {
        std::optional<DateTime> Time;
        template <typename V>
        void Fields(V& v) {
            v("time", Time);
        }
    };

    struct EmptyRequest {
        // The default is evaluated for each new object, so it records when the request was built,
        // not when it was sent.
        DateTime timestamp = DateTime::Now();
        template <typename V>
        void Fields(V& v) {
            v("timestamp", timestamp);
        }
    };
    // Adds no keys but inherits Fields, so the time is still read from an otherwise empty answer.
    struct EmptyResponse : BaseResponse {};

    // The keys here match the member names letter for letter, capitals included, unlike the
    // lower-case keys of most other records.
    struct HelloRequestPacket {
        std::string AppId;
        std::string Platform;
        std::string AppVersion;
        DateTime Timestamp = DateTime::Now();
        std::string DeviceId;
        std::optional<std::string> SocialId;
        std::string BuildNumber;
        Guid ProfileIdUuid;
        // SendHello overwrites this with PROTO_VERSION, so the default matters only to a packet
        // filled elsewhere.
        std::int32_t ProtoVersion = 6;
        // A separate key from Platform: SendHello fills the two from different calls, so they must
        // not be merged.
        std::string Platforma;
        std::string AdId;
        std::optional<std::string> SocialIdPlatform;
        template <typename V>
        void Fields(V& v) {
            v("AppId", AppId);
            v("Platform", Platform);
            v("AppVersion", AppVersion);
            v("Timestamp", Timestamp);
            v("DeviceId", DeviceId);
            v("SocialId", SocialId);
            v("BuildNumber", BuildNumber);
            v("ProfileIdUuid", ProfileIdUuid);
            v("ProtoVersion", ProtoVersion);
            v("Platforma", Platforma);
            v("AdId", AdId);
            v("SocialIdPlatform", SocialIdPlatform);
        }
    };

    // Has its own mandatory time instead of the one in BaseResponse. OnHelloResponse stores it as
    // the starting value for the synchronizer.
    struct HelloResponsePacket : ResponseRecord {
        std::string sid;
        bool admin = false;
        bool showads = false;
        // A BSON document kept as raw bytes and decoded later in OnHelloResponse, so a damaged
        // configuration does not stop the rest of the answer from being used.
        std::optional<platform::Bytes> game_config;
        DateTime time;
        // Kept as a raw number because the backend may send values the enum does not know; the
        // range check happens in OnHelloResponse.
        std::int32_t update_status = 0;
        template <typename V>
        void Fields(V& v) {
            v("sid", sid);
            v("admin", admin);
            v("showads", showads);
            v("game_config", game_config);
            v("time", time);
            v("update_status", update_status);
        }
    };

    // Uses the same key as BaseResponse::Time, but the member is not optional and the completion
    // hook does not see it.
    struct GetTimeResponse : ResponseRecord {
        DateTime time;
        template <typename V>
        void Fields(V& v) {
            v("time", time);
        }
    };

    struct SaveChanges {
        platform::OrderedMap<std::string, platform::Bytes> ModifiedFiles;
        // Names are enough here, as a deleted file has no content to send.
        std::vector<std::string> DeletedFiles;
        // Looks at the entry counts, not at content: a modified file with zero bytes counts, and
        // so does one deletion with no modified files.
        bool HasChanges() const { return !ModifiedFiles.empty() || !DeletedFiles.empty(); }
        template <typename V>
        void Fields(V& v) {
            v("modified_files", ModifiedFiles);
            v("deleted_files", DeletedFiles);
        }
    };

    // The seven keys shared by a plain save and a save made through transactions; a change here
    // alters both requests.
    struct ReqSaveGameCommon {
        Guid game_id;
        DateTime timestamp = DateTime::Now();
        std::int64_t progress = 0;
        std::uint32_t version = 0;
        // Starts false, as does is_admin_save, so a caller has to ask for either explicitly.
        bool force = false;
        std::int64_t save_counter = 0;
        bool is_admin_save = false;
        template <typename V>
        void Fields(V& v) {
            v("game_id", game_id);
            v("timestamp", timestamp);
            v("progress", progress);
            v("version", version);
            v("force", force);
            v("save_counter", save_counter);
            v("is_admin_save", is_admin_save);
        }
    };
    struct ReqSaveGame : ReqSaveGameCommon {
        SaveChanges files;
        template <typename V>
        void Fields(V& v) {
            // The base name is required: this method hides the inherited one, and a bare Fields(v)
            // would call itself without end. The seven shared keys come first, which makes files
            // the eighth.
            ReqSaveGameCommon::Fields(v);
            v("files", files);
        }
    };
    struct ReqApplyTransactions : ReqSaveGameCommon {
        std::vector<std::string> transactions;
        template <typename V>
        void Fields(V& v) {
            ReqSaveGameCommon::Fields(v);
            v("transactions", transactions);
        }
    };

    struct RespSaveGame : BaseResponse {
        std::int32_t result = 0;
        // Empty when the answer brings no save, which keeps that case apart from a save full of
        // default values.
        std::optional<GameSave> game;
        // A flag alone; the events themselves are not part of this answer.
        bool has_events = false;
        template <typename V>
        void Fields(V& v) {
            BaseResponse::Fields(v);
            v("result", result);
            v("game", game);
            v("has_events", has_events);
        }
    };
    struct RespApplyTransactions : RespSaveGame {
        // Signed, so a change can lower an amount, while the amounts in state are unsigned and
        // twice as wide.
        KeyValueList<std::int32_t> changes;
        KeyValueList<std::uint64_t> state;
        template <typename V>
        void Fields(V& v) {
            // Goes through two bases, giving the order time, result, game, has_events, changes,
            // state.
            RespSaveGame::Fields(v);
            v("changes", changes);
            v("state", state);
        }
    };

    struct ResourceTransaction {
        std::string name;
        KeyValueList<std::int32_t> input;
        KeyValueList<std::int32_t> output;
        template <typename V>
        void Fields(V& v) {
            v("name", name);
            v("input", input);
            v("output", output);
        }
    };
    struct RespGetTransactions : BaseResponse {
        std::vector<ResourceTransaction> transactions;
        template <typename V>
        void Fields(V& v) {
            BaseResponse::Fields(v);
            v("transactions", transactions);
        }
    };

    struct ReqLoadGame {
        std::optional<std::string> game_id;
        std::optional<std::string> social_id;
        // Optional but filled from the start, so a caller who wants to send no version has to
        // reset it.
        std::optional<std::int32_t> filesystem_version = 7;
        DateTime timestamp = DateTime::Now();
        // This flag and the next start off; a caller who wants events or the nickname must set
        // them.
        bool request_user_events = false;
        bool request_nickname = false;
        // Still listed in Fields, so removing it would change the record that goes out.
        std::string useless;
        template <typename V>
        void Fields(V& v) {
            v("game_id", game_id);
            v("social_id", social_id);
            v("filesystem_version", filesystem_version);
            v("timestamp", timestamp);
            v("request_user_events", request_user_events);
            v("request_nickname", request_nickname);
            v("useless", useless);
        }
    };
    struct RespLoadGame : BaseResponse {
        std::int32_t reason = 0;
        std::optional<GameSave> game;
        std::optional<std::string> nickname;
        // Not optional here although GameInfo::ResourcesInit is, so code copying between them must
        // decide whether an empty list means "none given".
        KeyValueList<std::uint64_t> resources_init;
        // Three states are possible: no list, an empty list and a filled one.
        std::optional<std::vector<UserEvent>> user_events;
        template <typename V>
        void Fields(V& v) {
            BaseResponse::Fields(v);
            v("reason", reason);
            v("game", game);
            v("nickname", nickname);
            v("resources_init", resources_init);
            v("user_events", user_events);
        }
    };

    // What the game load hands to the storage.
    struct GameInfo {
        // This struct has no Fields, so it cannot be passed to a visitor like the records around
        // it; values are copied into it after decoding.
        std::optional<GameSave> Game;
        std::optional<std::string> Nickname;
        std::optional<std::vector<UserEvent>> UserEvents;
        std::optional<std::vector<std::pair<std::string, std::uint64_t>>> ResourcesInit;
    };

    struct GetGameRequest {
        // A string here, a Guid in ReqSaveGameCommon and an optional string in ReqLoadGame, all
        // under the same key, so the ids need converting between these requests.
        std::string game_id;
        DateTime timestamp = DateTime::Now();
        template <typename V>
        void Fields(V& v) {
            v("game_id", game_id);
            v("timestamp", timestamp);
        }
    };
    struct GetGameResponse : BaseResponse {
        std::optional<GameSave> game;
        template <typename V>
        void Fields(V& v) {
            BaseResponse::Fields(v);
            v("game", game);
        }
    };
    struct CheckGameActualityResponse : ResponseRecord {
        // Starts false, so a record that was never filled reads as not actual.
        bool is_actual = false;
        template <typename V>
        void Fields(V& v) {
            v("is_actual", is_actual);
        }
    };

    struct SetSocialIdPacket {
        DateTime timestamp = DateTime::Now();
        // The id may be absent while the platform below is a plain string, so the platform has a
        // value even without an id.
        std::optional<std::string> social_id;
        std::string social_id_platform;
        template <typename V>
        void Fields(V& v) {
            v("timestamp", timestamp);
            v("social_id", social_id);
            v("social_id_platform", social_id_platform);
        }
    };
    struct OnSetSocialIdPacket : ResponseRecord {
        bool admin = false;
        // Independent of the optional save below; check that game holds a value even when this is
        // true.
        bool game_changed = false;
        std::optional<GameSave> game;
        template <typename V>
        void Fields(V& v) {
            v("admin", admin);
            v("game_changed", game_changed);
            v("game", game);
        }
    };
    struct ChangeNicknameRequest {
        std::string nickname;
        template <typename V>
        void Fields(V& v) {
            v("nickname", nickname);
        }
    };
    struct ChangeNicknameResponse : ResponseRecord {
        bool result = false;
        template <typename V>
        void Fields(V& v) {
            v("result", result);
        }
    };

    struct GetUserEventsRequest {
        DateTime timestamp = DateTime::Now();
        template <typename V>
        void Fields(V& v) {
            v("timestamp", timestamp);
        }
    };
    struct GetUserEventsResponse : BaseResponse {
        std::optional<std::vector<UserEvent>> user_events;
        template <typename V>
        void Fields(V& v) {
            BaseResponse::Fields(v);
            v("user_events", user_events);
        }
    };
    // Serves two requests through the aliases below. Both names mean one type, so a new key would
    // appear in both, and overloads cannot tell them apart.
    struct EventIdRequest {
        std::string event_id;
        DateTime timestamp = DateTime::Now();
        template <typename V>
        void Fields(V& v) {
            v("event_id", event_id);
            v("timestamp", timestamp);
        }
    };
    using SetEventStatusRequest = EventIdRequest;
    using ProcessGlobalEventRequest = EventIdRequest;
    // A struct of its own and not an alias, so the two event answers stay distinct types despite
    // equal content.
    struct SetEventStatusResponse : BaseResponse {};
    struct ProcessGlobalEventResponse : BaseResponse {};
    // Has the shape of EventIdRequest but another key for the id, so the two cannot replace each
    // other.
    struct DeepLinkIdRequest {
        std::string deep_link_id;
        DateTime timestamp = DateTime::Now();
        template <typename V>
        void Fields(V& v) {
            v("deep_link_id", deep_link_id);
            v("timestamp", timestamp);
        }
    };
    using ProcessDeepLinkRequest = DeepLinkIdRequest;
    using SetDeepLinkEventStatusRequest = DeepLinkIdRequest;
    struct ProcessDeepLinkResponse : BaseResponse {
        // Empty when the link yields no event, so test it before use.
        std::optional<UserEvent> deep_link_event;
        template <typename V>
        void Fields(V& v) {
            BaseResponse::Fields(v);
            v("deep_link_event", deep_link_event);
        }
    };
    struct SetDeepLinkEventStatusResponse : BaseResponse {};

    // Ratings and votes: the backend offers them; nothing in this game calls them.
    struct RaitingsGetRoomRequest {
        std::string kind;
        // Leaving this empty is different from sending 0.
        std::optional<std::int32_t> power;
        bool lazy = false;
        template <typename V>
        void Fields(V& v) {
            v("kind", kind);
            v("power", power);
            v("lazy", lazy);
        }
    };
    struct RaitingRoomMember {
        Guid Id;
        std::string Nickname;
        platform::Bytes Info;
        std::int32_t Points = 0;
        platform::Bytes Data;
        std::optional<DateTime> Timestamp;
        template <typename V>
        void Fields(V& v) {
            v("id", Id);
            v("nickname", Nickname);
            v("info", Info);
            v("points", Points);
            v("data", Data);
            // The key differs from the member name here; it is "datetime", not "timestamp".
            v("datetime", Timestamp);
        }
    };
    struct RaitingRoom {
        std::string SeasonId;
        std::vector<RaitingRoomMember> Members;
        std::int32_t Index = 0;
        std::string GroupId;
        std::optional<DateTime> StartedAt;
        // Sixteen bits without sign, so 65535 is the largest value it can hold.
        std::uint16_t Duration = 0;
        // Like the start and finish dates this may be missing, so code comparing dates must check
        // each one first.
        std::optional<DateTime> CanEnterUntil;
        std::optional<DateTime> FinishAt;
        bool Finished = false;
        template <typename V>
        void Fields(V& v) {
            v("season_id", SeasonId);
            v("members", Members);
            v("index", Index);
            v("group_id", GroupId);
            v("started_at", StartedAt);
            v("duration", Duration);
            v("can_enter_until", CanEnterUntil);
            v("finish_at", FinishAt);
            v("finished", Finished);
        }
    };
    struct RaitingsNextSeasonInfo {
        std::optional<DateTime> StartAt;
        std::int32_t Index = 0;
        template <typename V>
        void Fields(V& v) {
            v("start_at", StartAt);
            v("index", Index);
        }
    };
    struct RaitingsGetRoomResponse : BaseResponse {
        std::optional<RaitingRoom> Room;
        // A bare date, while NextInfo pairs its own optional date with an index. Each can be
        // present without the other.
        std::optional<DateTime> Next;
        std::optional<RaitingsNextSeasonInfo> NextInfo;
        template <typename V>
        void Fields(V& v) {
            BaseResponse::Fields(v);
            v("room", Room);
            v("next", Next);
            v("next_info", NextInfo);
        }
    };
    struct RaitingsSetPointsRequest {
        std::string kind;
        std::optional<std::int32_t> power;
        std::int32_t points = 0;
        platform::Bytes data;
        template <typename V>
        void Fields(V& v) {
            v("kind", kind);
            v("power", power);
            v("points", points);
            v("data", data);
        }
    };
    struct RaitingsGroup {
        std::string GroupId;
        // The same member type as in RaitingRoom, so a key added to it shows up in both answers.
        std::vector<RaitingRoomMember> Members;
        template <typename V>
        void Fields(V& v) {
            v("group_id", GroupId);
            v("members", Members);
        }
    };
    struct RaitingsSetPointsResponse : BaseResponse {
        std::optional<RaitingsGroup> Group;
        template <typename V>
        void Fields(V& v) {
            BaseResponse::Fields(v);
            v("group", Group);
        }
    };
    struct RaitingsGetDetailedInfoRequest {
        std::string kind;
        Guid user_id;
        template <typename V>
        void Fields(V& v) {
            v("kind", kind);
            v("user_id", user_id);
        }
    };
    struct RaitingsGetDetailedInfoResponse : BaseResponse {
        platform::Bytes info;
        template <typename V>
        void Fields(V& v) {
            BaseResponse::Fields(v);
            v("info", info);
        }
    };
    struct VoteRequest {
        std::string kind;
        // Eight bits, so at most 255 free votes fit in one request, while the bought count below
        // has 32 bits.
        std::uint8_t free = 0;
        std::uint32_t bought = 0;
        template <typename V>
        void Fields(V& v) {
            v("kind", kind);
            v("free", free);
            v("bought", bought);
        }
    };
    struct VoteInfo {
        std::string Kind;
        std::uint32_t MyVotes = 0;
        // Wider than MyVotes, so the total can pass 4294967295; do not narrow it when adding or
        // copying.
        std::uint64_t TotalVotes = 0;
        template <typename V>
        void Fields(V& v) {
            v("kind", Kind);
            v("my_votes", MyVotes);
            v("total_votes", TotalVotes);
        }
    };
    struct VoteResponse : BaseResponse {
        std::optional<VoteInfo> Vote;
        template <typename V>
        void Fields(V& v) {
            BaseResponse::Fields(v);
            v("vote", Vote);
        }
    };
    struct VoteResultsResponse : BaseResponse {
        // A plain list, so no results and an empty result look alike, whereas VoteResponse can
        // show that its single vote is missing.
        std::vector<VoteInfo> Votes;
        template <typename V>
        void Fields(V& v) {
            BaseResponse::Fields(v);
            v("votes", Votes);
        }
    };
};

namespace HollowgateData {
// A derived type, not an alias: it inherits is_actual and Fields, but an object of the base type
// does not convert to it. It has to follow ServerRecords because a base class must be complete.
struct CheckGameActualityResponse : ServerRecords::CheckGameActualityResponse {};
}  // namespace HollowgateData

}  // namespace Hollowgate
