#pragma once
// The device's advertising id. A desktop has none, so it is empty unless a test sets one.

#include <optional>
#include <string>

namespace platform {

class AdvertisingId {
public:
    static std::string Get();
    static void SetOverride(std::optional<std::string> id);
};

}  // namespace platform
