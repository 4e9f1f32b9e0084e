#pragma once
// The common body of every kind of save filesystem: the file map, the resource counters, the metadata,
// the change version and the application of transactions. The kinds decide what an applied change set
// does beyond memory (a local file, a backend request, nothing).
#include "hollowgate/server/ServerRecords.h"
#include "hollowgate/storage/FSMeta.h"
#include "hollowgate/storage/IFilesystem.h"
#include "hollowgate/storage/Transaction.h"
#include "platform/core/Event.h"
#include "platform/core/OrderedMap.h"

#include <mutex>

namespace Hollowgate::HGStorage {

using FileMap = platform::OrderedMap<std::string, std::shared_ptr<File>>;

// Filesystems are always held by shared pointers: a request in flight keeps its filesystem alive after
// the storage replaced it, so that its answer still lands.
class FilesystemBase : public IFilesystem, public std::enable_shared_from_this<FilesystemBase> {
public:
    explicit FilesystemBase(FSMeta meta, std::optional<ResourceList> resources = std::nullopt);
    ~FilesystemBase() override = default;

    std::unique_ptr<Transaction> CreateTransaction() override;
    std::shared_ptr<File> Load(const std::string& path) override;
    bool Exists(const std::string& path) override;
    Guid GameId() const override { return _meta.Id; }
    std::string ID() const override { return GuidExt::Stringify(_meta.Id); }
    std::int64_t Progress() const override { return _meta.Progress; }
    std::optional<std::string> Nickname() const override { return _meta.Nickname; }
    void SetNickname(std::optional<std::string> nickname) { _meta.Nickname = std::move(nickname); }
    std::vector<std::shared_ptr<File>> FilesCollection() const override;
    const ResourceList& Resources() const override { return _resources; }

    virtual void SaveData(std::int64_t progress, const ServerRecords::SaveChanges& changes, bool force) = 0;
    virtual void CommitData(std::function<void(bool)> callback, std::int64_t progress,
                            const ServerRecords::SaveChanges& changes, bool force) = 0;
    virtual std::string ToString() const;

    void CompleteTransactionEnd(Transaction& transaction, std::optional<std::int64_t> progress);
    void CompleteTransactionCommit(Transaction& transaction, std::function<void(bool)> callback,
                                   std::optional<std::int64_t> progress, bool force);
    bool CheckNoConflicts(const Transaction& transaction, std::vector<std::string>& conflicts) const;
    void ApplyChangesToFilesystem(const ServerRecords::SaveChanges& changes, std::optional<std::int64_t> progress);
    // Reads the files section of the payload format into the map.
    void ParseData(platform::ByteView bytes, bool fromFile);
    void _ParseData(BinaryReader& reader);
    // Puts a file as it came from storage or the backend (version 0) into the map.
    void PutStoredFile(const std::string& path, platform::Bytes bytes) {
        _files.Set(path, std::make_shared<File>(this, path, std::move(bytes), 0));
    }

    std::int32_t CurrentVersion() const { return _version; }
    FSMeta& meta() { return _meta; }
    const FSMeta& meta() const { return _meta; }
    const FileMap& Files() const { return _files; }
    bool Stop = false;
    std::recursive_mutex& CommitLock() { return _commitLock; }

    platform::Event<const FSMeta&, const FileMap&> OnSave;
    platform::Event<> ResourcesChanged;

protected:
    friend class Transaction;
    std::int32_t _version = 0;
    std::recursive_mutex _commitLock;
    FileMap _files;
    ResourceList _resources;
    FSMeta _meta;
};

}  // namespace Hollowgate::HGStorage
