#pragma once
// Whether the device can reach a network by any carrier. On the desktop that is an interface that is up
// with an address and is not loopback. Tests set the answer they need.

#include <optional>

namespace platform {

class NetworkReachability {
public:
    static bool IsReachable();

    // A fixed answer in place of the system's; none asks the system again.
    static void SetOverride(std::optional<bool> reachable);
};

}  // namespace platform
