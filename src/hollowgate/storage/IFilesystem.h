#pragma once
// What the game sees of a save: files by path, read from memory at once, changed only through
// transactions; the save's id, progress, nickname and resource counters.
#include "hollowgate/core/Guid.h"
#include "hollowgate/storage/File.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Hollowgate::HGStorage {

class Transaction;

using ResourceList = std::vector<std::pair<std::string, std::uint64_t>>;
using ResourceChanges = std::vector<std::pair<std::string, std::int32_t>>;

class IFilesystem {
public:
    virtual ~IFilesystem() = default;
    virtual std::unique_ptr<Transaction> CreateTransaction() = 0;
    virtual std::shared_ptr<File> Load(const std::string& path) = 0;
    virtual bool Exists(const std::string& path) = 0;
    virtual Guid GameId() const = 0;
    virtual std::string ID() const = 0;
    virtual std::int64_t Progress() const = 0;
    virtual std::optional<std::string> Nickname() const = 0;
    virtual std::vector<std::shared_ptr<File>> FilesCollection() const = 0;
    virtual const ResourceList& Resources() const = 0;
    virtual void ApplyResourceTransactions(std::vector<std::string> names,
                                           std::function<void(const ResourceChanges&)> onSuccess,
                                           std::function<void()> onError) = 0;
    virtual void TrySetNickname(const std::string& nickname, std::function<void(bool)> callback) = 0;
};

}  // namespace Hollowgate::HGStorage
