#pragma once
// What every backend error callback receives: the kind of failure, the HTTP status (0 without an HTTP
// answer) and a message. The callback answers whether the request should be tried again.
#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <string>

namespace Hollowgate {

enum class ServerErrorKind : int { ProtocolError = 0, ConnectionError = 1, Banned = 2 };

inline const char* ToString(ServerErrorKind kind) {
    switch (kind) {
        case ServerErrorKind::ProtocolError: return "ProtocolError";
        case ServerErrorKind::ConnectionError: return "ConnectionError";
        case ServerErrorKind::Banned: return "Banned";
    }
    return "Unknown";
}

struct ServerError {
    ServerErrorKind Kind = ServerErrorKind::ProtocolError;
    std::int64_t HttpStatus = 0;
    std::string Message;

    std::string ToString() const {
        return fmt::format("{0}:{1}:{2}", ::Hollowgate::ToString(Kind), HttpStatus, Message);
    }
};

using ServerErrorCallback = std::function<bool(const ServerError&)>;

}  // namespace Hollowgate
