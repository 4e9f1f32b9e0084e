/*
 * Keeps the server clock as an anchor, the pair of a server time and the device uptime at which it
 * was set. Update counts game time down and sends a time request, whose answer sets a new anchor
 * through SetDateTime.
 */
#include "hollowgate/server/ServerTimeSynchronizer.h"

#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/server/Server.h"
#include "platform/core/Time.h"

namespace Hollowgate {

void ServerTimeSynchronizer::SetDateTime(DateTime time) {
    _syncTimeSinceStartup = Hollowgate::DeviceUptime();
    _serverTime = time;
    Hollowgate::LogEventIfDebug("b", "mtime_sync",
                                {{"datetime", time.ToString()}, {"sinceStart", std::to_string(_syncTimeSinceStartup)}});
}

// Anchored at uptime 100 and read at uptime 130, the clock gives the anchor time plus 30 seconds.
DateTime ServerTimeSynchronizer::CurrentTime() const {
    return _serverTime.AddSeconds(Hollowgate::DeviceUptime() - _syncTimeSinceStartup);
}

void ServerTimeSynchronizer::Update() {
    if (!_isActive) return;
    _timeToSync -= platform::Time::DeltaTime();
    if (_timeToSync > 0) return;
    _timeToSync = _interval;
    auto* server = Server::Instance();
    if (server == nullptr || _requestOutstanding) return;
    _requestOutstanding = true;
    // The callbacks hold a handle, so an answer that arrives after the component is gone is
    // dropped.
    platform::Handle<ServerTimeSynchronizer> self(this);
    server->SendGetTimeRequest(
        [self](const Server::GetTimeResponse& answer) {
            if (auto* sync = self.TryGet()) {
                sync->_requestOutstanding = false;
                sync->SetDateTime(answer.time);
            }
        },
        [self](const ServerError& error) {
            const bool retry = error.Kind == ServerErrorKind::ConnectionError;
            if (auto* sync = self.TryGet(); sync != nullptr && !retry) sync->_requestOutstanding = false;
            return retry;
        });
}

}  // namespace Hollowgate
