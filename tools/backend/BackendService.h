#pragma once
// The stand-in for the studio's backend: the endpoints the game's client uses, answering the signed BSON
// protocol. A request must carry a valid signature, and every request but the hello a session the hello
// gave; answers are signed with the same key. Administrator rights exist only when the service was
// started with them, and the administrator endpoints refuse everyone otherwise.
#include "backend/BackendStore.h"

#include "hollowgate/server/Server.h"

#include <map>
#include <mutex>
#include <string>

namespace backend {

struct BackendOptions {
    std::string signKey;
    bool grantAdmin = false;
};

struct BackendAnswer {
    int status = 200;
    platform::Bytes body;
    std::string sign;  // empty: no signature header
};

class BackendService {
public:
    BackendService(BackendStore& store, BackendOptions options);
    // One POST: the path without its query, the signature and session headers (empty when absent), the body.
    BackendAnswer Handle(const std::string& path, const std::string& sign, const std::string& session,
                         const platform::Bytes& body);

private:
    struct Session {
        std::string profile;
        std::string deviceId;
        std::optional<std::string> socialId;
    };
    template <typename Response>
    BackendAnswer Answer(const Response& response, const std::string& session);
    BackendAnswer Refuse(int status, const std::string& text);
    bool SignatureMatches(const platform::Bytes& body, const std::string& session, const std::string& sign) const;
    BackendAnswer Dispatch(const std::string& path, Session& session, const std::string& sid,
                           const platform::Bytes& body);

    BackendStore& _store;
    BackendOptions _options;
    std::mutex _lock;
    std::map<std::string, Session> _sessions;
};

}  // namespace backend
