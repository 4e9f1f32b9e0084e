/*
 * Keeps a save's files in memory and turns finished transactions into changes of that map. Ending
 * a transaction checks for conflicts, applies the change set, raises the version and hands the
 * same set to the subclass's SaveData; a commit makes the same check but passes its set to
 * CommitData without touching the map. Both run under the recursive commit lock, which Load and
 * Exists take too. Files read from storage enter at version 0, so the first applied change,
 * stamped 1, already counts as newer.
 */
#include "hollowgate/storage/FilesystemBase.h"

#include "hollowgate/core/Hollowgate.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

namespace Hollowgate::HGStorage {

FilesystemBase::FilesystemBase(FSMeta meta, std::optional<ResourceList> resources)
    : _resources(resources.value_or(ResourceList{})), _meta(std::move(meta)) {}

std::unique_ptr<Transaction> FilesystemBase::CreateTransaction() {
    // Stop only bars new transactions; the completion methods below do not look at it.
    if (Stop) throw std::logic_error("Filesystem is stopped");
    return std::make_unique<Transaction>(*this);
}

std::shared_ptr<File> FilesystemBase::Load(const std::string& path) {
    std::lock_guard lock(_commitLock);
    if (auto* file = _files.TryGet(path)) return *file;
    return nullptr;
}

bool FilesystemBase::Exists(const std::string& path) {
    std::lock_guard lock(_commitLock);
    return _files.contains(path);
}

std::vector<std::shared_ptr<File>> FilesystemBase::FilesCollection() const {
    std::vector<std::shared_ptr<File>> files;
    for (const auto& [path, file] : _files) files.push_back(file);
    return files;
}

std::string FilesystemBase::ToString() const { return "FilesystemBase"; }

bool FilesystemBase::CheckNoConflicts(const Transaction& transaction, std::vector<std::string>& conflicts) const {
    conflicts.clear();
    for (const auto& [path, change] : transaction._workspace) {
        const auto* file = _files.TryGet(path);
        // A transaction that recorded version 3 of a file conflicts once the map holds version 4.
        // A path absent from the map never conflicts.
        if (file != nullptr && (*file)->Version() > change.SnapshotVersion) conflicts.push_back(path);
    }
    if (!conflicts.empty()) platform::Log::Warning("[FS] Conflicts detected on files: {}", fmt::join(conflicts, ", "));
    return conflicts.empty();
}

void FilesystemBase::ApplyChangesToFilesystem(const ServerRecords::SaveChanges& changes,
                                              std::optional<std::int64_t> progress) {
    // Every path is checked before anything changes, so a refused change set leaves the map as it was.
    for (const auto& [path, bytes] : changes.ModifiedFiles) File(this, path, {});
    if (progress) _meta.Progress = *progress;
    for (const auto& path : changes.DeletedFiles) _files.erase(path);
    // The files get the number that CompleteTransactionEnd gives _version afterwards: with
    // _version at 4 they are stamped 5. Writing after deleting means a path in both lists ends up
    // present.
    for (const auto& [path, bytes] : changes.ModifiedFiles)
        _files.Set(path, std::make_shared<File>(this, path, bytes, _version + 1));
    OnSave.Raise(_meta, _files);
}

void FilesystemBase::CompleteTransactionEnd(Transaction& transaction, std::optional<std::int64_t> progress) {
    std::lock_guard lock(_commitLock);
    std::vector<std::string> conflicts;
    if (!CheckNoConflicts(transaction, conflicts)) throw TransactionConflictException(transaction.Id(), conflicts);
    const auto effective = progress.value_or(_meta.Progress);
    const auto changes = transaction.GenerateSaveChanges();
    ApplyChangesToFilesystem(changes, progress);
    _version += 1;
    // Only an explicit progress of 0 forces the save; an absent one does not, even when the stored
    // progress is 0.
    const bool force = progress.has_value() && *progress == 0;
    SaveData(effective, changes, force);
}

void FilesystemBase::CompleteTransactionCommit(Transaction& transaction, std::function<void(bool)> callback,
                                               std::optional<std::int64_t> progress, bool force) {
    std::lock_guard lock(_commitLock);
    std::vector<std::string> conflicts;
    if (!CheckNoConflicts(transaction, conflicts)) {
        platform::Log::Error("[FS] Transaction {} Commit() failed - conflicts on files: {}",
                             transaction.Id().ToStandardString(), fmt::join(conflicts, ", "));
        // A commit reports conflicts through the callback, where ending a transaction throws.
        if (callback) callback(false);
        return;
    }
    CommitData(std::move(callback), progress.value_or(_meta.Progress), transaction.GenerateSaveChanges(), force);
}

void FilesystemBase::ParseData(platform::ByteView bytes, bool) {
    BinaryReader reader(bytes);
    _ParseData(reader);
}

void FilesystemBase::_ParseData(BinaryReader& reader) {
    // With 12 bytes left after the count, 2 files pass the check below and 3 are refused.
    const auto count = reader.U32();
    // Each file needs at least a length byte and a 4-byte size.
    if (count > reader.Remaining() / 5) throw InvalidDataError("the file count is larger than the data");
    for (std::uint32_t i = 0; i < count; ++i) {
        auto path = reader.Text();
        const auto length = reader.U32();
        auto data = reader.Raw(length);
        _files.Set(path, std::make_shared<File>(this, path, platform::Bytes(data.begin(), data.end()), 0));
    }
}

}  // namespace Hollowgate::HGStorage
