#include "platform/device/NotificationService.h"

#include <bit>

namespace platform {

std::string_view ToString(NotificationPermission permission) {
    switch (permission) {
        case NotificationPermission::NotDetermined: return "NotDetermined";
        case NotificationPermission::Allowed: return "Allowed";
        case NotificationPermission::Denied: return "Denied";
    }
    return "Unknown";
}

std::int32_t NotificationService::IdFromText(std::string_view text) {
    // The familiar string hash h = 31 * h + c, over the UTF-8 bytes, wrapping in unsigned arithmetic.
    std::uint32_t hash = 0;
    for (char c : text) {
        hash = hash * 31u + static_cast<unsigned char>(c);
    }
    return std::bit_cast<std::int32_t>(hash);
}

}  // namespace platform
