#pragma once
// One HTTP transfer as the backend client asks for it and as it comes back: a POST with a raw body and
// headers in the order given, and the answer's status, headers and body collected whole.

#include "platform/services/Bytes.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string url;
    HttpHeaders headers;
    Bytes body;
    // The whole transfer, connection included, must end within this; none waits as long as it takes.
    std::optional<std::chrono::milliseconds> timeout;
    // An answer whose body grows past this is cut off as a DataProcessingError rather than filling memory.
    std::size_t maxResponseBytes = 64u << 20;
};

// How a transfer ended. Only Success and ProtocolError carry an HTTP answer.
enum class HttpResult : std::uint8_t {
    Success,              // an answer with a 2xx status
    ConnectionError,      // no answer: refused, unreachable, timed out, aborted, or not allowed to be sent
    ProtocolError,        // an answer with any other status
    DataProcessingError,  // an answer arrived but its body could not be received as sent
};

std::string_view ToString(HttpResult result);

struct HttpResponse {
    HttpResult result = HttpResult::ConnectionError;
    long status = 0;  // 0 when there was no HTTP answer
    HttpHeaders headers;
    Bytes body;
    std::string error;  // what went wrong, empty on success

    // The value of the first header of that name, compared without regard to case.
    std::optional<std::string> Header(std::string_view name) const;
};

}  // namespace platform
