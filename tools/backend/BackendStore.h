#pragma once
// Where the stand-in backend keeps what must outlive it: its signing key, the players' saves and the
// administrators' snapshots, in one SQLite file. Every statement is prepared with bound values.
#include "hollowgate/server/ServerRecords.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace backend {

struct StoredSave {
    Hollowgate::GameSave save;
    std::string profile;
};

struct Snapshot {
    platform::Bytes id;
    std::string name;
    std::string comment;
    platform::Bytes data;
    std::int64_t timestampMs = 0;
};

class BackendStore {
public:
    // ":memory:" keeps everything in memory (tests).
    explicit BackendStore(const std::string& file);
    ~BackendStore();
    BackendStore(const BackendStore&) = delete;
    BackendStore& operator=(const BackendStore&) = delete;

    std::optional<std::string> Setting(const std::string& key);
    void SetSetting(const std::string& key, const std::string& value);

    std::optional<StoredSave> SaveById(const std::string& id);
    std::optional<StoredSave> LatestSaveOfProfile(const std::string& profile);
    std::optional<StoredSave> LatestSaveOfSocial(const std::string& socialId);
    void PutSave(const StoredSave& stored);

    void PutSnapshot(const Snapshot& snapshot);
    std::optional<Snapshot> SnapshotById(const platform::Bytes& id);
    std::vector<Snapshot> LatestSnapshots(int count);
    std::vector<Snapshot> SearchSnapshots(const std::string& pattern);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace backend
