#pragma once
// Events the backend holds for the player: collected as they arrive (with the game load, after a save
// that says some wait, from a processed deep link), handed in batches to the game's handler, and
// reported back as done through the status endpoint that fits each event.
#include "hollowgate/server/ServerRecords.h"
#include "platform/core/Event.h"

#include <functional>
#include <optional>
#include <vector>

namespace Hollowgate {

class UserEventsSystem {
public:
    using Handler = std::function<std::vector<bool>(const std::vector<UserEvent>&)>;
    UserEventsSystem() = default;
    void Initialize();
    void ProcessEvents(Handler handler);
    void AddUserEvents(const std::vector<UserEvent>& events);
    void ProcessEvent(const UserEvent& event) { AddUserEvents({event}); }
    void UpdateUserEvents();
    std::size_t PendingBatches() const { return _pendingUserEvents ? _pendingUserEvents->size() : 0; }

private:
    void ProcessPendingUserEvents();
    void FinishEvent(const UserEvent& event);
    bool _isUserEventsUpdated = false;
    std::optional<std::vector<std::vector<UserEvent>>> _pendingUserEvents;
    Handler _userEventHandler;
    bool _processInProgress = false;
    platform::Subscription _gameSaveLoaded;
};

}  // namespace Hollowgate
