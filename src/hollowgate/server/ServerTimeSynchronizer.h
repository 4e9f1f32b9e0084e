#pragma once
// The server clock: the server's time at the last synchronisation plus the device's uptime since then,
// so it keeps its own pace whatever the device clock does. When switched on it asks the backend for its
// time every interval of game time; every answer that carries a time re-anchors it.
#include "hollowgate/core/DateTime.h"
#include "platform/scene/Component.h"

#include <cstdint>

namespace Hollowgate {

class ServerTimeSynchronizer : public platform::Component {
public:
    void Activate() { _isActive = true; }
    void Deactivate() { _isActive = false; }
    bool IsActive() const { return _isActive; }
    void SetInterval(double seconds) {
        _interval = seconds;
        _timeToSync = seconds;
    }
    void SetDateTime(DateTime time);
    DateTime CurrentTime() const;

protected:
    void Update() override;

private:
    bool _isActive = false;
    double _interval = 15;
    double _timeToSync = 15;
    std::int64_t _syncTimeSinceStartup = 0;
    DateTime _serverTime;
    // While the link is down a time request waits behind the hello; one is enough.
    bool _requestOutstanding = false;
};

}  // namespace Hollowgate
