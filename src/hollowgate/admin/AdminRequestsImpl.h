/*
 * Defines the messages of the administrator requests and the object that sends them. Each message
 * lists its members under text keys in a Fields template, so one listing serves whatever visitor
 * is passed in. A listing answers with SaveMeta entries, and the id of one of them is what
 * LoadSave takes to fetch the data.
 */
#pragma once
// The backend client's administrator requests: snapshots of saves kept on the backend under a name and a
// comment, listed, searched and loaded back. Only a player the backend made an administrator has them,
// and the backend refuses them to anyone else.
#include "hollowgate/server/Server.h"

namespace Hollowgate {

// Being nested in Server, it may use that class's private members.
class Server::AdminRequestsImpl {
public:
    struct SaveMeta {
        // Names the snapshot when loading; names and comments are only descriptive here.
        platform::Bytes id;
        std::string name;
        std::string comment;
        DateTime timestamp;
        std::string ToString() const;
        template <typename V>
        void Fields(V& v) {
            // The quoted key is what the visitor receives, so renaming a member leaves the message
            // alone while changing the key alters it.
            v("id", id);
            v("name", name);
            v("comment", comment);
            v("timestamp", timestamp);
        }
    };
    struct SaveRequest {
        // Evaluated anew for each request object, so it holds the moment the request was built.
        DateTime timestamp = DateTime::Now();
        std::string name;
        std::string comment;
        platform::Bytes data;
        template <typename V>
        void Fields(V& v) {
            v("timestamp", timestamp);
            v("name", name);
            v("comment", comment);
            v("data", data);
        }
    };
    struct LoadRequest {
        // LoadSave fills this struct by position, so a member added before id would break that
        // call.
        platform::Bytes id;
        template <typename V>
        void Fields(V& v) {
            v("id", id);
        }
    };
    struct LoadResponse : BaseResponse {
        platform::Bytes data;
        template <typename V>
        void Fields(V& v) {
            // This Fields hides the inherited one, so the base members are visited only through
            // this explicit call.
            BaseResponse::Fields(v);
            v("data", data);
        }
    };
    struct SearchRequest {
        DateTime timestamp = DateTime::Now();
        std::string pattern;
        template <typename V>
        void Fields(V& v) {
            v("timestamp", timestamp);
            v("pattern", pattern);
        }
    };
    struct LastSavesRequest {
        DateTime timestamp = DateTime::Now();
        // GetLastSaves overwrites this with the caller's count, without checking its range.
        std::int32_t count = 0;
        template <typename V>
        void Fields(V& v) {
            v("timestamp", timestamp);
            v("count", count);
        }
    };
    struct SavesResponse : BaseResponse {
        std::vector<SaveMeta> saves;
        template <typename V>
        void Fields(V& v) {
            BaseResponse::Fields(v);
            v("saves", saves);
        }
    };
    struct RaitingsAdjustHoursRequest {
        // Order matters: the sender fills kind and then hours by position.
        std::string kind;
        std::int32_t hours = 0;
        template <typename V>
        void Fields(V& v) {
            v("kind", kind);
            v("hours", hours);
        }
    };

    // The server is borrowed, not owned, and has to outlive this object; taking a reference means
    // a server must be given.
    explicit AdminRequestsImpl(Server& server) : _server(&server) {}
    void SaveSave(const std::string& name, const std::string& comment, platform::Bytes data,
                  std::function<void()> onDone);
    void LoadSave(platform::Bytes id, std::function<void(const platform::Bytes&)> onData);
    void SearchSaves(const std::string& pattern, std::function<void(const std::vector<SaveMeta>&)> onSaves);
    void GetLastSaves(std::function<void(const std::vector<SaveMeta>&)> onSaves, std::int32_t count);
    void RaitingsAdjustHours(const std::string& kind, std::int32_t hours, std::function<void()> onDone);
    Server& GetServer() const { return *_server; }

private:
    Server* _server;
};

}  // namespace Hollowgate
