/*
 * Answers from a process-wide override when one is set, and otherwise walks the system's interface
 * list afresh on each call. The override is one atomic value shared by both public methods.
 */
#include "platform/net/NetworkReachability.h"

#include <net/if.h>

#include <atomic>

#include <ifaddrs.h>
#include <sys/socket.h>

namespace platform {
namespace {

// 0: ask the system, 1: unreachable, 2: reachable.
std::atomic<int> g_override{0};

bool SystemSaysReachable() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        // A failed query counts as unreachable, and there is no list to free.
        return false;
    }
    bool reachable = false;
    for (ifaddrs* entry = list; entry != nullptr && !reachable; entry = entry->ifa_next) {
        if (entry->ifa_addr == nullptr) {
            continue;
        }
        int family = entry->ifa_addr->sa_family;
        unsigned flags = entry->ifa_flags;
        // Entries of other address families are passed over; the first match ends the loop.
        reachable = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0 &&
                    (flags & IFF_LOOPBACK) == 0;
    }
    freeifaddrs(list);
    return reachable;
}

}  // namespace

bool NetworkReachability::IsReachable() {
    int fixed = g_override.load();
    if (fixed != 0) {
        return fixed == 2;
    }
    return SystemSaysReachable();
}

void NetworkReachability::SetOverride(std::optional<bool> reachable) {
    g_override.store(!reachable ? 0 : (*reachable ? 2 : 1));
}

}  // namespace platform
