/*
 * Queues batches of events until a handler is set, hands each batch over and reports the events
 * the handler accepted to the backend. Batches enter through AddUserEvents, whether from a game
 * load, a fetch or a direct call, and ProcessEvents sets the handler that drains them. Hand-overs
 * do not nest: an in-progress flag makes an inner call return, and the outer one picks up what was
 * queued meanwhile.
 */
#include "hollowgate/server/UserEventsSystem.h"

#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/server/Server.h"
#include "hollowgate/storage/Storage.h"

#include <fmt/format.h>

namespace Hollowgate {

void UserEventsSystem::Initialize() {
    _gameSaveLoaded = HGStorage::Storage::GameSaveLoaded().Subscribe([this](const Server::GameInfo& info) {
        Hollowgate::Log("[UserEventsSystem]: gamesave loaded");
        if (info.UserEvents) {
            Hollowgate::Log(fmt::format("[UserEventsSystem]: has user events: {0}", info.UserEvents->size()));
            AddUserEvents(*info.UserEvents);
        }
    });
}

void UserEventsSystem::ProcessEvents(Handler handler) {
    Hollowgate::Log("ProcessEvents call!");
    _userEventHandler = std::move(handler);
    if (_pendingUserEvents && !_pendingUserEvents->empty()) ProcessPendingUserEvents();
    // The storage is asked on every call; the direct fetch follows only if it returns false and no
    // earlier UpdateUserEvents has run.
    if (!HGStorage::Storage::RequestUserEventsFromGameSave() && !_isUserEventsUpdated) UpdateUserEvents();
}

void UserEventsSystem::AddUserEvents(const std::vector<UserEvent>& events) {
    if (events.empty()) return;
    if (!_pendingUserEvents) _pendingUserEvents.emplace();
    _pendingUserEvents->push_back(events);
    if (_userEventHandler) ProcessPendingUserEvents();
}

void UserEventsSystem::UpdateUserEvents() {
    if (auto* server = Server::Instance()) {
        server->SendGetUserEventsRequest(DateTime::Now(), [this](const Server::GetUserEventsResponse& answer) {
            if (answer.user_events) AddUserEvents(*answer.user_events);
        });
    }
    _isUserEventsUpdated = true;
}

void UserEventsSystem::ProcessPendingUserEvents() {
    // A handler that adds events ends up here again through AddUserEvents; its batch is already
    // queued, so returning loses nothing.
    if (_processInProgress) {
        Hollowgate::Log("ProcesPendisngUserEvents while in progress");
        return;
    }
    Hollowgate::Log("Process Pending User Events");
    _processInProgress = true;
    // A batch that arrives during the hand-over waits for the next one.
    auto batches = std::exchange(_pendingUserEvents, std::nullopt);
    for (const auto& batch : batches.value_or(std::vector<std::vector<UserEvent>>{})) {
        Hollowgate::Log(fmt::format("Process Pending User Event: {0}", batch.size()));
        const auto done = _userEventHandler(batch);
        // Answers match events by position, and a short answer leaves the rest unreported: three
        // events answered with {true, false} finish only the first.
        for (std::size_t i = 0; i < batch.size() && i < done.size(); ++i)
            if (done[i]) FinishEvent(batch[i]);
    }
    _processInProgress = false;
    if (_pendingUserEvents && !_pendingUserEvents->empty() && _userEventHandler) ProcessPendingUserEvents();
}

void UserEventsSystem::FinishEvent(const UserEvent& event) {
    auto* server = Server::Instance();
    if (server == nullptr) return;
    // The global test comes first, so an event with both flags set is reported as global.
    if (event.IsGlobal) {
        server->SendProcessGlobalEventRequest(event.Id, DateTime::Now(), [](const Server::ProcessGlobalEventResponse&) {
            Hollowgate::Log("Global event completed.");
        });
    } else if (event.IsDeepLinkEvent) {
        server->SendSetDeepLinkEventStatusRequest(
            event.Id, DateTime::Now(),
            [](const Server::SetDeepLinkEventStatusResponse&) { Hollowgate::Log("DeepLink event completed."); });
    } else {
        server->SendSetEventStatusRequest(event.Id, DateTime::Now(), [](const Server::SetEventStatusResponse&) {
            Hollowgate::Log("User event completed.");
        });
    }
}

}  // namespace Hollowgate
