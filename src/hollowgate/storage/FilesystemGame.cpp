/*
 * Gathers change sets in memory and sends them to the backend as one save when Save is called.
 * SaveData and CommitData both lead to AccumulateChanges, which folds each new set into the
 * pending one, and Save hands that set to the base class's _SaveData.
 */
#include "hollowgate/storage/FilesystemGame.h"

#include "hollowgate/core/Hollowgate.h"

namespace Hollowgate::HGStorage {

FilesystemGame::FilesystemGame(const GameSave& save) : FilesystemServer(save) {
    _meta.IsAdminSave = true;
    _accumulatedProgress = save.progress;
}

void FilesystemGame::SaveData(std::int64_t progress, const ServerRecords::SaveChanges& changes, bool) {
    AccumulateChanges(progress, changes);
}

void FilesystemGame::CommitData(std::function<void(bool)> callback, std::int64_t progress,
                                const ServerRecords::SaveChanges& changes, bool) {
    AccumulateChanges(progress, changes);
    // True here means the changes were gathered, not that the backend has stored them.
    if (callback) callback(true);
}

void FilesystemGame::AccumulateChanges(std::int64_t progress, const ServerRecords::SaveChanges& changes) {
    _accumulatedProgress = progress;
    if (!_accumulatedChanges) {
        _accumulatedChanges = changes;
        return;
    }
    auto& target = *_accumulatedChanges;
    for (const auto& [path, bytes] : changes.ModifiedFiles) {
        target.ModifiedFiles.Set(path, bytes);
        // A file written again after its deletion must leave the deleted list, or the set would
        // both store and delete it.
        std::erase(target.DeletedFiles, path);
    }
    for (const auto& path : changes.DeletedFiles)
        if (std::find(target.DeletedFiles.begin(), target.DeletedFiles.end(), path) == target.DeletedFiles.end())
            target.DeletedFiles.push_back(path);
}

void FilesystemGame::Save() {
    if (!_accumulatedChanges || !_accumulatedChanges->HasChanges()) return;
    auto changes = std::move(*_accumulatedChanges);
    // Cleared before sending, so later changes start a new set.
    _accumulatedChanges.reset();
    _SaveData(_accumulatedProgress, changes, false, nullptr);
}

FilesystemAdmin::FilesystemAdmin(platform::ByteView bytes)
    : FilesystemBase(FSMeta(Guid{}, std::string("<fake device id>"), std::string(), 0, 0, FSMeta::FS_VERSION, 0)) {
    ParseData(bytes, false);
}

}  // namespace Hollowgate::HGStorage
