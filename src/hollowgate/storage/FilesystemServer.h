#pragma once
// A save mirrored to the backend: every applied change set goes into a queue of save requests with one in
// flight at a time; change sets that arrive while the last request is unsent merge into it; sends are
// spaced by the settings' minimum and retried a bounded number of times. The backend's answer confirms
// the save, reports a newer game on the server, or orders a fresh save, and then the storage replaces
// the current filesystem.
#include "hollowgate/server/Server.h"
#include "hollowgate/storage/FilesystemBase.h"

#include <deque>

namespace Hollowgate::HGStorage {

class FilesystemServer : public FilesystemBase {
public:
    struct SaveRequest {
        virtual ~SaveRequest() = default;
        Server::RequestId RequestId = Server::RequestId::GetNext();
        bool Force = false;
        std::int32_t RetryCount = 0;
        virtual void Finish(bool success, const Server::RespSaveGame* answer) = 0;
    };
    struct SaveFilesRequest : SaveRequest {
        std::int64_t Progress = 0;
        ServerRecords::SaveChanges FileChanges;
        std::function<void(bool)> Callback;
        void Finish(bool success, const Server::RespSaveGame*) override {
            if (Callback) Callback(success);
        }
    };
    struct ApplyTransactionsRequest : SaveRequest {
        std::vector<std::string> Transactions;
        std::function<void(bool, const ResourceChanges*)> Callback;
        void Finish(bool success, const Server::RespSaveGame* answer) override;
    };

    FilesystemServer(FSMeta meta, std::optional<ResourceList> resources);
    explicit FilesystemServer(const GameSave& save);

    void SaveData(std::int64_t progress, const ServerRecords::SaveChanges& changes, bool force) override;
    void CommitData(std::function<void(bool)> callback, std::int64_t progress,
                    const ServerRecords::SaveChanges& changes, bool force) override;
    void TrySetNickname(const std::string& nickname, std::function<void(bool)> callback) override;
    void ApplyResourceTransactions(std::vector<std::string> names,
                                   std::function<void(const ResourceChanges&)> onSuccess,
                                   std::function<void()> onError) override;
    std::string ToString() const override { return "FilesystemServer"; }

    // Raised with the server's save, or none for a fresh save, when the backend asks for a reload.
    platform::Event<const std::optional<GameSave>&> OnNeedReload;

    std::size_t QueueLength() const { return _requestQueue.size(); }

protected:
    void _SaveData(std::int64_t progress, const ServerRecords::SaveChanges& changes, bool force,
                   std::function<void(bool)> callback);
    void MergeSaveChanges(SaveFilesRequest& queued, const ServerRecords::SaveChanges& changes, std::int64_t progress,
                          bool force, std::function<void(bool)> callback);
    void StartDelayTimer(double seconds);
    void ProcessSaveRequest();
    void OnServerSaved(const Server::RespSaveGame& answer);
    void OnServerTransactionApplied(const Server::RespApplyTransactions& answer);
    bool OnServerSaveError(const ServerError& error);

private:
    std::deque<std::shared_ptr<SaveRequest>> _requestQueue;
    std::optional<double> _lastRequestSentTime;
    bool _delayTimerActive = false;
};

}  // namespace Hollowgate::HGStorage
