#pragma once
// Another player's save, opened by an administrator: its change sets are applied in memory and gathered,
// and go to the backend as one save only when the administrator sends them.
#include "hollowgate/storage/FilesystemServer.h"

namespace Hollowgate::HGStorage {

class FilesystemGame : public FilesystemServer {
public:
    explicit FilesystemGame(const GameSave& save);
    void SaveData(std::int64_t progress, const ServerRecords::SaveChanges& changes, bool force) override;
    void CommitData(std::function<void(bool)> callback, std::int64_t progress,
                    const ServerRecords::SaveChanges& changes, bool force) override;
    void Save();
    std::string ToString() const override { return "FilesystemGame"; }

private:
    void AccumulateChanges(std::int64_t progress, const ServerRecords::SaveChanges& changes);
    std::optional<ServerRecords::SaveChanges> _accumulatedChanges;
    std::int64_t _accumulatedProgress = 0;
};

// A save built from raw bytes in the administrator panel; it never leaves the device.
class FilesystemAdmin : public FilesystemBase {
public:
    explicit FilesystemAdmin(platform::ByteView bytes);
    void TrySetNickname(const std::string&, std::function<void(bool)> callback) override {
        if (callback) callback(false);
    }
    void SaveData(std::int64_t, const ServerRecords::SaveChanges&, bool) override {}
    void CommitData(std::function<void(bool)> callback, std::int64_t, const ServerRecords::SaveChanges&,
                    bool) override {
        if (callback) callback(true);
    }
    void ApplyResourceTransactions(std::vector<std::string>, std::function<void(const ResourceChanges&)>,
                                   std::function<void()>) override {
        throw std::logic_error("FilesystemAdmin.ApplyResourceTransactions is not implemented");
    }
    std::string ToString() const override { return "FilesystemAdmin"; }
};

}  // namespace Hollowgate::HGStorage
