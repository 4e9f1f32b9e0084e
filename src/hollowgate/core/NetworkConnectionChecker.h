#pragma once
// Watches whether the device can reach a network and announces changes, checking once an interval.
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Hollowgate {

class NetworkConnectionChecker : public platform::Component {
public:
    void SetInterval(double seconds) {
        _checkInterval = seconds;
        _timeToCheck = seconds;
    }
    void Activate() { _isActive = true; }
    static bool HasNetworkConnection();
    platform::Event<bool> ConnectionStatusChanged;
    platform::Event<> ConnectionLost;
    platform::Event<> ConnectionRestored;
    bool LastKnownStatus() const { return _previousNetworkConnectionStatus; }

protected:
    void Start() override;
    void Update() override;

private:
    void Check();
    bool _isActive = false;
    double _timeToCheck = 0;
    double _checkInterval = 0;
    bool _previousNetworkConnectionStatus = false;
};

}  // namespace Hollowgate
