/*
 * Turns transfer results into names and looks up response headers by name, scanning them in the
 * order they are held.
 */
#include "platform/net/HttpRequest.h"

#include <algorithm>
#include <cctype>

namespace platform {

std::string_view ToString(HttpResult result) {
    switch (result) {
        case HttpResult::Success: return "Success";
        case HttpResult::ConnectionError: return "ConnectionError";
        case HttpResult::ProtocolError: return "ProtocolError";
        case HttpResult::DataProcessingError: return "DataProcessingError";
    }
    return "Unknown";
}

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    auto sameName = [name](const auto& header) {
        // The lengths must match as well, so "Content" does not find "Content-Type".
        return std::ranges::equal(header.first, name, [](char a, char b) {
            // tolower is undefined for negative values, hence the casts to unsigned char.
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    };
    auto found = std::ranges::find_if(headers, sameName);
    if (found == headers.end()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace platform
