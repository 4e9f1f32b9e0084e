#pragma once
// An optimistic change to a save: it remembers the version of every file it writes or deletes and is
// refused at the end when another change reached such a file first. Ending it applies all its writes to
// the save in memory and writes the local file before it returns.
#include "hollowgate/core/Guid.h"
#include "hollowgate/server/ServerRecords.h"
#include "hollowgate/storage/File.h"
#include "platform/core/OrderedMap.h"

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Hollowgate::HGStorage {

class FilesystemBase;

class TransactionConflictException : public std::runtime_error {
public:
    TransactionConflictException(const Guid& id, std::vector<std::string> files);
    Guid TransactionId;
    std::vector<std::string> ConflictedFiles;
};

class TransactionTimeoutException : public std::runtime_error {
public:
    TransactionTimeoutException(const Guid& id, std::chrono::seconds timeout);
};

class Transaction {
public:
    explicit Transaction(FilesystemBase& parent);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool Exists(const std::string& path);
    std::shared_ptr<File> Load(const std::string& path);
    void Write(const std::string& path, platform::Bytes data);
    void Delete(const std::string& path);
    void SetProgress(std::int64_t progress);
    void ResetProgress();
    std::optional<std::int64_t> GetProgress() const { return _progress; }
    void End();
    void Commit(std::function<void(bool)> callback, bool forceSave);
    void Rollback();
    void Dispose();
    ServerRecords::SaveChanges GenerateSaveChanges() const;

    const Guid& Id() const { return _id; }
    bool IsCompleted() const { return _isCompleted; }
    bool HasChanges() const { return !_workspace.empty(); }
    const platform::OrderedMap<std::string, FileChange>& PendingChanges() const { return _workspace; }
    std::chrono::seconds Timeout{std::chrono::minutes(5)};

private:
    friend class FilesystemBase;
    void CheckOpen() const;

    FilesystemBase& _parentFS;
    platform::OrderedMap<std::string, FileChange> _workspace;
    Guid _id;
    double _createdAt;
    bool _isCompleted = false;
    std::optional<std::int64_t> _progress;
};

}  // namespace Hollowgate::HGStorage
