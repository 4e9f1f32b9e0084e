#pragma once
// The device's stored preferences: small named texts that outlive the process.

#include <optional>
#include <string>

namespace platform {

class Preferences {
public:
    static bool HasKey(const std::string& key);
    // The stored text, or nothing when the key was never set.
    static std::optional<std::string> GetString(const std::string& key);
    static void SetString(const std::string& key, std::string value);
    static void DeleteKey(const std::string& key);
};

}  // namespace platform
