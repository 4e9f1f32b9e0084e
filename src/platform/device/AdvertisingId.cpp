/*
 * Keeps one optional override behind a mutex, and Get copies it out under the lock, giving an
 * empty string when none is set.
 */
#include "platform/device/AdvertisingId.h"

#include <mutex>

namespace platform {
namespace {

std::mutex g_mutex;
std::optional<std::string> g_override;

}  // namespace

std::string AdvertisingId::Get() {
    std::lock_guard lock(g_mutex);
    return g_override.value_or(std::string());
}

void AdvertisingId::SetOverride(std::optional<std::string> id) {
    std::lock_guard lock(g_mutex);
    g_override = std::move(id);
}

}  // namespace platform
