#include "platform/device/Preferences.h"

#include <map>

namespace platform {
namespace {

std::map<std::string, std::string>& Store() {
    static std::map<std::string, std::string> store;
    return store;
}

}  // namespace

bool Preferences::HasKey(const std::string& key) { return Store().contains(key); }

std::optional<std::string> Preferences::GetString(const std::string& key) {
    auto it = Store().find(key);
    if (it == Store().end()) return std::nullopt;
    return it->second;
}

void Preferences::SetString(const std::string& key, std::string value) { Store()[key] = std::move(value); }

void Preferences::DeleteKey(const std::string& key) { Store().erase(key); }

}  // namespace platform
