/*
 * Mirrors a save to the backend through a queue whose front request is the one being sent. Change
 * sets become save requests, merged into the last queued one where that is still possible, and
 * resource transactions join the same queue, so both go out in order. ProcessSaveRequest sends the
 * front request but leaves it queued; OnServerSaved removes it and, once accepted, sends the next,
 * while OnServerSaveError retries or drops it. The save counter goes out with each request and
 * rises by one on each accepted answer.
 */
#include "hollowgate/storage/FilesystemServer.h"

#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/core/HollowgateSettings.h"
#include "hollowgate/server/UserEventsSystem.h"
#include "platform/core/Environment.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

namespace Hollowgate::HGStorage {
namespace {

void FromServerSave(FilesystemServer& fs, const GameSave& save) {
    // Versions below 3 carry all files in one binary block, later ones carry them by name. In both
    // forms a null field is an error, while an empty one is a valid save without files.
    if (save.version < 3) {
        if (!save.data) throw std::runtime_error("[FilesystemServer] The 'data' field is null.");
        if (!save.data->empty()) fs.ParseData(*save.data, false);
        else
            return;
    } else {
        if (!save.files) throw std::runtime_error("[FilesystemServer] The 'files' field is null.");
        if (save.files->empty()) return;
        for (const auto& [name, bytes] : *save.files) {
            fs.PutStoredFile(name, bytes);
        }
    }
    // Reached only when there was file data to load; an empty save returns earlier and skips this
    // step.
    fs.meta().SyncVersion();
}

ResourceList ResourcesOf(const GameSave& save) {
    ResourceList list;
    for (const auto& [name, count] : save.resources) list.emplace_back(name, count);
    return list;
}

}  // namespace

void FilesystemServer::ApplyTransactionsRequest::Finish(bool success, const Server::RespSaveGame* answer) {
    if (!success) {
        if (Callback) Callback(false, nullptr);
        return;
    }
    // OnServerSaved passes every answer on as a RespSaveGame, so the resource changes have to be
    // recovered by a cast.
    const auto* applied = dynamic_cast<const Server::RespApplyTransactions*>(answer);
    if (applied == nullptr) {
        Hollowgate::ReportError("ASSERT", "Response on ApplyTransactions incorrect");
        return;
    }
    if (Callback) {
        // The pointer given to the callback refers to this local copy and is valid only during the
        // call. An answer without items gives a null pointer instead.
        const ResourceChanges changes = applied->changes.items.value_or(ResourceChanges{});
        Callback(true, applied->changes.items ? &changes : nullptr);
    }
}

FilesystemServer::FilesystemServer(FSMeta meta, std::optional<ResourceList> resources)
    : FilesystemBase(std::move(meta), std::move(resources)) {}

FilesystemServer::FilesystemServer(const GameSave& save) : FilesystemBase(FSMeta(save), ResourcesOf(save)) {
    FromServerSave(*this, save);
}

void FilesystemServer::SaveData(std::int64_t progress, const ServerRecords::SaveChanges& changes, bool) {
    // Ended transactions are queued unforced and without a callback; only CommitData passes its
    // force flag on.
    _SaveData(progress, changes, false, nullptr);
}

void FilesystemServer::CommitData(std::function<void(bool)> callback, std::int64_t progress,
                                  const ServerRecords::SaveChanges& changes, bool force) {
    _SaveData(progress, changes, force, std::move(callback));
}

// Queues a change set, or, when nothing changed, ties the callback to the last queued save so that
// a commit is answered together with the changes it waits for.
void FilesystemServer::_SaveData(std::int64_t progress, const ServerRecords::SaveChanges& changes, bool force,
                                 std::function<void(bool)> callback) {
    Hollowgate::Log("[FS]" + ID() + " Save data");
    if (changes.HasChanges()) {
        Hollowgate::Log(fmt::format("[fs] _SaveData: {0} modified files, request queue size: {1}",
                                    changes.ModifiedFiles.size(), _requestQueue.size()));
        if (!_requestQueue.empty()) {
            auto* last = dynamic_cast<SaveFilesRequest*>(_requestQueue.back().get());
            // RetryCount rises when a request is sent, so 0 means its content can still grow. A
            // forced request accepts only forced changes, because merging overwrites its flag; an
            // unforced one accepts both kinds.
            if (last != nullptr && last->RetryCount == 0 && (force || !last->Force)) {
                MergeSaveChanges(*last, changes, progress, force, std::move(callback));
                return;
            }
        }
        const bool wasEmpty = _requestQueue.empty();
        auto request = std::make_shared<SaveFilesRequest>();
        request->Progress = progress;
        request->Force = force;
        request->FileChanges = changes;
        request->Callback = std::move(callback);
        _requestQueue.push_back(request);
        // A queue that already held something is left to carry on by itself, since OnServerSaved
        // sends the next request after an accepted answer.
        if (!wasEmpty) return;
        const double spacing = HollowgateSettings::Get().saveRequestDelay;
        const double now = platform::Environment::WallClockUnixSeconds();
        // With a spacing of 5 seconds and the last request sent 2 seconds ago, the timer waits 3
        // more. Before the first request there is no sent time and no wait.
        if (_lastRequestSentTime && now - *_lastRequestSentTime < spacing) {
            StartDelayTimer(spacing - (now - *_lastRequestSentTime));
        } else if (auto* hg = Hollowgate::Instance()) {
            // This is a strong pointer, so the filesystem lives until the deferred call has run.
            // Waiting a frame also lets change sets that arrive before then merge into this
            // request.
            auto alive = weak_from_this().lock();
            hg->StartInNextFrames(
                [this, alive] {
                    if (alive) ProcessSaveRequest();
                },
                1);
        }
        return;
    }
    if (!callback) return;
    // Nothing is waiting for an answer, so the commit succeeds at once.
    if (_requestQueue.empty()) {
        platform::Log::Warning("[FS] Commit while no changes!");
        callback(true);
        return;
    }
    auto* last = dynamic_cast<SaveFilesRequest*>(_requestQueue.back().get());
    if (last == nullptr) return;
    auto replacement = std::make_shared<SaveFilesRequest>();
    replacement->Progress = last->Progress;
    replacement->FileChanges = last->FileChanges;
    // The request stays forced once either side has asked for it.
    replacement->Force = force || last->Force;
    // The callback is copied out because replacing the queue entry below may destroy the request
    // that last points to.
    auto first = last->Callback;
    replacement->Callback = [first, callback](bool success) {
        if (first) first(success);
        callback(success);
    };
    _requestQueue.back() = replacement;
}

void FilesystemServer::MergeSaveChanges(SaveFilesRequest& queued, const ServerRecords::SaveChanges& changes,
                                        std::int64_t progress, bool force, std::function<void(bool)> callback) {
    Hollowgate::Log("[FS] Merging save changes");
    auto& target = queued.FileChanges;
    for (const auto& [path, bytes] : changes.ModifiedFiles) {
        target.ModifiedFiles.Set(path, bytes);
        // A path written after its deletion was queued must not stay in the deleted list, or the
        // request would ask for both.
        std::erase(target.DeletedFiles, path);
    }
    for (const auto& path : changes.DeletedFiles)
        if (std::find(target.DeletedFiles.begin(), target.DeletedFiles.end(), path) == target.DeletedFiles.end())
            target.DeletedFiles.push_back(path);
    // A copy is needed because the new callback replaces the very field this one is read from.
    // Without a new callback the queued one stays as it is.
    auto first = queued.Callback;
    if (callback) {
        queued.Callback = [first, callback](bool success) {
            if (first) first(success);
            callback(success);
        };
    }
    queued.Progress = progress;
    // Plain assignment loses no force flag, because _SaveData merges into a forced request only
    // when the new change is forced too.
    queued.Force = force;
}

void FilesystemServer::StartDelayTimer(double seconds) {
    // One timer is enough: when it fires, the front request goes out with everything merged into
    // it by then.
    if (_delayTimerActive) return;
    auto* hg = Hollowgate::Instance();
    if (hg == nullptr) return;
    _delayTimerActive = true;
    auto alive = weak_from_this().lock();
    hg->StartDelayed(seconds, [this, alive] {
        if (!alive) return;
        // ProcessSaveRequest clears the flag, so if a request was sent some other way in the
        // meantime, this timer does nothing.
        if (_delayTimerActive && !_requestQueue.empty()) ProcessSaveRequest();
    });
}

void FilesystemServer::ProcessSaveRequest() {
    _delayTimerActive = false;
    if (_requestQueue.empty()) return;
    auto* server = Server::Instance();
    // The request stays in the queue when there is no server to send it to.
    if (server == nullptr) return;
    _lastRequestSentTime = platform::Environment::WallClockUnixSeconds();
    Hollowgate::Log(fmt::format("[FS] save request {}", _meta.SaveCounter));
    auto head = _requestQueue.front();
    auto alive = weak_from_this().lock();
    auto onError = [this, alive](const ServerError& error) {
        if (!alive) return false;
        return OnServerSaveError(error);
    };
    if (auto* files = dynamic_cast<SaveFilesRequest*>(head.get())) {
        Server::ReqSaveGame request;
        request.game_id = _meta.Id;
        request.progress = files->Progress;
        request.version = _meta.Version;
        request.force = files->Force;
        request.save_counter = _meta.SaveCounter;
        request.is_admin_save = _meta.IsAdminSave;
        request.files = files->FileChanges;
        // Counting before the send closes the request to further merging and lets
        // OnServerSaveError know how often it has been tried.
        head->RetryCount += 1;
        // The id belongs to the queue entry, so a retry sends the same one again.
        server->SaveGame(
            request, head->RequestId,
            [this, alive](const Server::RespSaveGame& answer) {
                if (alive) OnServerSaved(answer);
            },
            onError);
    } else if (auto* transactions = dynamic_cast<ApplyTransactionsRequest*>(head.get())) {
        Server::ReqApplyTransactions request;
        request.game_id = _meta.Id;
        // This is the save's progress at the time of sending, whereas file changes carry the
        // progress they were queued with.
        request.progress = _meta.Progress;
        request.version = _meta.Version;
        request.force = transactions->Force;
        request.save_counter = _meta.SaveCounter;
        request.is_admin_save = _meta.IsAdminSave;
        request.transactions = transactions->Transactions;
        head->RetryCount += 1;
        server->ApplyResourceTransactions(
            request,
            [this, alive](const Server::RespApplyTransactions& answer) {
                if (alive) OnServerTransactionApplied(answer);
            },
            onError);
    }
}

void FilesystemServer::OnServerSaved(const Server::RespSaveGame& answer) {
    Hollowgate::Log("[FS]" + ID() + " OnServerSaved");
    if (_requestQueue.empty()) return;
    auto taken = _requestQueue.front();
    // Removed before the result is handled, so that ProcessSaveRequest finds the next request at
    // the front.
    _requestQueue.pop_front();
    switch (answer.result) {
        case 0: {
            // The counter must rise before the next request copies it: at 7, an accepted save
            // makes it 8, and the next request sends 8.
            _meta.SaveCounter += 1;
            Hollowgate::Log(fmt::format("[FS]{} save counter: {}", ID(), _meta.SaveCounter));
            // The follow-up goes out at once; the spacing applies only to a save request entering
            // an empty queue.
            if (!_requestQueue.empty()) ProcessSaveRequest();
            taken->Finish(true, &answer);
            if (answer.has_events)
                if (auto* hg = Hollowgate::Instance(); hg != nullptr && hg->GetUserEventsSystem() != nullptr)
                    hg->GetUserEventsSystem()->UpdateUserEvents();
            return;
        }
        case 1:
            // The caller learns of the failure first, then the listeners receive the backend's
            // game. The rest of the queue is not sent from here.
            taken->Finish(false, &answer);
            if (!answer.game) {
                // Without the newer game there is nothing to switch to; the player's save stays.
                Hollowgate::ReportError("ASSERT", "RespSaveGame should contain game");
                return;
            }
            OnNeedReload.Raise(answer.game);
            return;
        case 2:
            taken->Finish(false, &answer);
            // Handled like result 1, except that the event carries no game.
            OnNeedReload.Raise(std::nullopt);
            return;
        default:
            // Neither the caller nor the queue may stall behind an answer nobody can read.
            taken->Finish(false, &answer);
            if (!_requestQueue.empty()) ProcessSaveRequest();
            throw std::runtime_error("Unknown resp.result: " + std::to_string(answer.result));
    }
}

void FilesystemServer::OnServerTransactionApplied(const Server::RespApplyTransactions& answer) {
    // The counters are replaced by the state in the answer, not adjusted by its changes. This
    // happens before OnServerSaved runs the request's callback, which therefore sees the new
    // values.
    _resources.clear();
    if (answer.state.items)
        for (const auto& pair : *answer.state.items) _resources.push_back(pair);
    ResourcesChanged.Raise();
    OnServerSaved(answer);
}

bool FilesystemServer::OnServerSaveError(const ServerError& error) {
    if (_requestQueue.empty()) return false;
    Hollowgate::Log("[FS]" + ID() + " save request error: " + ::Hollowgate::ToString(error.Kind) + ": " +
                    _requestQueue.front()->RequestId.ToString());
    bool dropped = false;
    // RetryCount counts sends, so failures of the first and second send leave the request queued
    // and the third drops it.
    if (_requestQueue.front()->RetryCount > 2) {
        auto taken = _requestQueue.front();
        _requestQueue.pop_front();
        taken->Finish(false, nullptr);
        dropped = true;
    }
    if (_requestQueue.empty()) return false;
    auto alive = weak_from_this().lock();
    switch (error.Kind) {
        case ServerErrorKind::ConnectionError:
            // The later call sends whatever is then at the front: the same request again, or the
            // next one if this one was just dropped.
            if (auto* server = Server::Instance())
                server->TryLater(
                    [this, alive] {
                        if (alive) ProcessSaveRequest();
                    },
                    1.0, nullptr);
            break;
        case ServerErrorKind::ProtocolError:
            // A protocol error drops the request at its first failure. If the retry limit has
            // already removed it, the front is now a different request that must not be thrown
            // away with it.
            if (!dropped) {
                auto taken = _requestQueue.front();
                _requestQueue.pop_front();
                taken->Finish(false, nullptr);
            }
            if (!_requestQueue.empty()) ProcessSaveRequest();
            break;
        default: throw std::out_of_range("Kind");
    }
    return false;
}

void FilesystemServer::TrySetNickname(const std::string& nickname, std::function<void(bool)> callback) {
    auto alive = weak_from_this().lock();
    Server::ChangeNickname(
        nickname,
        [this, alive, nickname, callback](bool result) {
            // The local nickname changes only after the backend has accepted the new one.
            if (result && alive) _meta.Nickname = nickname;
            if (callback) callback(result);
        },
        [callback](const ServerError& error) {
            platform::Log::Error("failed to change nickname: {}", error.ToString());
            if (callback) callback(false);
            return false;
        });
}

void FilesystemServer::ApplyResourceTransactions(std::vector<std::string> names,
                                                 std::function<void(const ResourceChanges&)> onSuccess,
                                                 std::function<void()> onError) {
    auto request = std::make_shared<ApplyTransactionsRequest>();
    request->Transactions = std::move(names);
    request->Callback = [onSuccess, onError](bool success, const ResourceChanges* changes) {
        if (success) {
            // A success without changes is reported, yet the caller still gets its answer, with an
            // empty set.
            if (changes == nullptr) Hollowgate::ReportError("ASSERT", "transactions changes is null");
            if (onSuccess) onSuccess(changes != nullptr ? *changes : ResourceChanges{});
        } else if (onError) {
            onError();
        }
    };
    _requestQueue.push_back(request);
    // A size of 1 means nothing is ahead to trigger the sending, so it is started here, without
    // the spacing that saves observe.
    if (_requestQueue.size() == 1)
        if (auto* hg = Hollowgate::Instance()) {
            auto alive = weak_from_this().lock();
            hg->StartInNextFrames(
                [this, alive] {
                    if (alive) ProcessSaveRequest();
                },
                1);
        }
}

}  // namespace Hollowgate::HGStorage
