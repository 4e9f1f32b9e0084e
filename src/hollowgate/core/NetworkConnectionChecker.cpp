/*
 * Counts down frame time while active and, each time the interval runs out, compares reachability
 * with the last known status, raising events only on a change.
 */
#include "hollowgate/core/NetworkConnectionChecker.h"

#include "platform/core/Time.h"
#include "platform/net/NetworkReachability.h"

namespace Hollowgate {

bool NetworkConnectionChecker::HasNetworkConnection() { return platform::NetworkReachability::IsReachable(); }

void NetworkConnectionChecker::Start() { _previousNetworkConnectionStatus = HasNetworkConnection(); }

void NetworkConnectionChecker::Update() {
    if (!_isActive) return;
    _timeToCheck -= platform::Time::DeltaTime();
    if (_timeToCheck > 0) return;
    _timeToCheck = _checkInterval;
    Check();
}

void NetworkConnectionChecker::Check() {
    const bool current = HasNetworkConnection();
    if (current == _previousNetworkConnectionStatus) return;
    ConnectionStatusChanged.Raise(current);
    if (current) ConnectionRestored.Raise();
    else
        ConnectionLost.Raise();
    // Stored after the events, so a handler calling LastKnownStatus() still sees the old status.
    _previousNetworkConnectionStatus = current;
}

}  // namespace Hollowgate
