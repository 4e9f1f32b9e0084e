/*
 * Collects writes and deletions in a workspace keyed by path and hands them to the parent
 * filesystem in one go. Reads look in the workspace first and then in the parent, so a transaction
 * sees its own changes before the parent does. A path has one entry, which keeps the version found
 * at its first change. End, Commit or Rollback completes the transaction, and from then on reads
 * and changes throw.
 */
#include "hollowgate/storage/Transaction.h"

#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/storage/FilesystemBase.h"
#include "platform/core/Environment.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

#include <filesystem>

namespace Hollowgate::HGStorage {
namespace {

// Hours, minutes and seconds: 3725 seconds give 01:02:05.
std::string Clock(std::chrono::seconds duration) {
    const auto total = duration.count();
    return fmt::format("{:02}:{:02}:{:02}", total / 3600, (total / 60) % 60, total % 60);
}

}  // namespace

// The base class is initialized first, so the message is built from the list before it is moved
// into ConflictedFiles.
TransactionConflictException::TransactionConflictException(const Guid& id, std::vector<std::string> files)
    : std::runtime_error(fmt::format("Transaction {0} failed - conflicts on files: {1}", id.ToStandardString(),
                                     fmt::join(files, ", "))),
      TransactionId(id),
      ConflictedFiles(std::move(files)) {}

TransactionTimeoutException::TransactionTimeoutException(const Guid& id, std::chrono::seconds timeout)
    : std::runtime_error(
          fmt::format("Transaction {0} exceeded timeout of {1}", id.ToStandardString(), Clock(timeout))) {}

// The parent is held by reference and must outlive the transaction. The timeout counts from here.
Transaction::Transaction(FilesystemBase& parent)
    : _parentFS(parent), _id(Guid::NewGuid()), _createdAt(platform::Environment::WallClockUnixSeconds()) {
    Hollowgate::Log(fmt::format("[Transaction] Created {}", _id.ToStandardString()));
}

Transaction::~Transaction() { Dispose(); }

// With the default five minutes an age of 300 seconds passes and 301 throws. The throw does not
// complete an expired transaction; it still has to be rolled back or disposed.
void Transaction::CheckOpen() const {
    if (_isCompleted)
        throw std::logic_error(fmt::format("Transaction {} is already completed", _id.ToStandardString()));
    if (platform::Environment::WallClockUnixSeconds() - _createdAt > static_cast<double>(Timeout.count()))
        throw TransactionTimeoutException(_id, Timeout);
}

bool Transaction::Exists(const std::string& path) {
    CheckOpen();
    // A path deleted here counts as missing even while the parent still has it.
    if (const auto* change = _workspace.TryGet(path)) return !change->IsDeleted;
    return _parentFS.Exists(path);
}

std::shared_ptr<File> Transaction::Load(const std::string& path) {
    CheckOpen();
    if (const auto* change = _workspace.TryGet(path)) {
        if (change->IsDeleted) return nullptr;
        // Each call builds a new File from a copy of the pending bytes, so a later Write does not
        // alter one already handed out.
        return std::make_shared<File>(nullptr, path, change->NewData.value_or(platform::Bytes{}), 0);
    }
    return _parentFS.Load(path);
}

void Transaction::Write(const std::string& path, platform::Bytes data) {
    CheckOpen();
    if (path.find('#') != std::string::npos) File(nullptr, path, {});  // refuses the name before anything changes
    // A further change to the same path reuses its entry, so OriginalFile and SnapshotVersion
    // still date from the first one.
    if (auto* change = _workspace.TryGet(path)) {
        if (change->IsDeleted) {
            change->IsDeleted = false;
            change->Type = FileChangeType::Modified;
        }
        change->NewData = std::move(data);
        return;
    }
    FileChange change;
    change.OriginalFile = _parentFS.Load(path);
    // A new file has no version yet, so the filesystem's own version is recorded instead.
    change.SnapshotVersion = change.OriginalFile ? change.OriginalFile->Version() : _parentFS._version;
    change.Type = change.OriginalFile ? FileChangeType::Modified : FileChangeType::Created;
    change.NewData = std::move(data);
    change.Path = path;
    _workspace.Set(path, std::move(change));
}

// A path without a pending entry must exist in the parent; otherwise the call throws and records
// nothing.
void Transaction::Delete(const std::string& path) {
    CheckOpen();
    if (auto* change = _workspace.TryGet(path)) {
        change->IsDeleted = true;
        change->Type = FileChangeType::Deleted;
        return;
    }
    auto file = _parentFS.Load(path);
    if (!file)
        throw std::filesystem::filesystem_error("Cannot delete non-existent file '" + path + "'",
                                                std::make_error_code(std::errc::no_such_file_or_directory));
    FileChange change;
    change.Type = FileChangeType::Deleted;
    change.OriginalFile = file;
    change.SnapshotVersion = file->Version();
    change.Path = path;
    change.IsDeleted = true;
    _workspace.Set(path, std::move(change));
}

// Does not look at the timeout, unlike Write; an expired transaction is refused when it ends.
void Transaction::SetProgress(std::int64_t progress) {
    if (_isCompleted)
        throw std::logic_error(fmt::format("Transaction {} is already completed", _id.ToStandardString()));
    if (progress < 0) throw std::invalid_argument("Progress cannot be negative");
    _progress = progress;
}

// Zero differs from a progress that was never set, which is handed to the parent as an empty
// optional.
void Transaction::ResetProgress() {
    if (_isCompleted)
        throw std::logic_error(fmt::format("Transaction {} is already completed", _id.ToStandardString()));
    _progress = 0;
}

void Transaction::End() {
    CheckOpen();
    // Set before the parent runs, so if the parent throws, this transaction stays completed and
    // cannot be ended again.
    _isCompleted = true;
    Hollowgate::Log(fmt::format("[Transaction] {} End() with {} changes", _id.ToStandardString(), _workspace.size()));
    _parentFS.CompleteTransactionEnd(*this, _progress);
}

void Transaction::Commit(std::function<void(bool)> callback, bool forceSave) {
    CheckOpen();
    _isCompleted = true;
    Hollowgate::Log(
        fmt::format("[Transaction] {} Commit() with {} changes", _id.ToStandardString(), _workspace.size()));
    _parentFS.CompleteTransactionCommit(*this, std::move(callback), _progress, forceSave);
}

// Does nothing after completion, so it cannot undo an End or a Commit.
void Transaction::Rollback() {
    if (_isCompleted) return;
    _isCompleted = true;
    _workspace.clear();
    Hollowgate::Log(fmt::format("[Transaction] {} Rolled back", _id.ToStandardString()));
}

// May be called repeatedly: after End it only clears the workspace, and the destructor's later
// call finds nothing left to do.
void Transaction::Dispose() {
    if (!_isCompleted) {
        platform::Log::Warning("[Transaction] {} disposed without completion - auto-rollback", _id.ToStandardString());
        Rollback();
    }
    _workspace.clear();
}

// Puts each path in one of the two lists. It must run before Dispose or Rollback, which empty the
// workspace. An entry without data is passed on as an empty file.
ServerRecords::SaveChanges Transaction::GenerateSaveChanges() const {
    ServerRecords::SaveChanges changes;
    for (const auto& [path, change] : _workspace) {
        if (change.IsDeleted) changes.DeletedFiles.push_back(path);
        else
            changes.ModifiedFiles.Set(path, change.NewData.value_or(platform::Bytes{}));
    }
    return changes;
}

}  // namespace Hollowgate::HGStorage
