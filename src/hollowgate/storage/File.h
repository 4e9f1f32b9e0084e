#pragma once
// One stored file of a save and one pending change of a transaction. A file's version is 0 when it came
// from storage or the backend, else the filesystem version of the change set that wrote it; transactions
// compare it to find conflicts.
#include "platform/core/Event.h"
#include "platform/services/Bytes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace Hollowgate::HGStorage {

class FilesystemBase;

class File {
public:
    File(FilesystemBase* parent, std::string path, platform::Bytes data, std::int32_t version = 0)
        : _parent(parent), _data(std::move(data)), _path(std::move(path)), _version(version) {
        if (_path.find('#') != std::string::npos)
            throw std::invalid_argument("The file name contains invalid characters. The \"#\" character is reserved as "
                                        "a special character and cannot be "
                                        "used in the file name.");
    }
    const platform::Bytes& Data() const { return _data; }
    const std::string& Path() const { return _path; }
    std::int32_t Version() const { return _version; }
    FilesystemBase* Parent() const { return _parent; }
    void Write(platform::Bytes data) {
        _data = std::move(data);
        OnDataChanged.Raise(_data);
    }
    platform::Event<const platform::Bytes&> OnDataChanged;

private:
    FilesystemBase* _parent;
    platform::Bytes _data;
    std::string _path;
    std::int32_t _version;
};

enum class FileChangeType : int { Created = 0, Modified = 1, Deleted = 2 };

struct FileChange {
    FileChangeType Type = FileChangeType::Created;
    std::shared_ptr<File> OriginalFile;
    std::int32_t SnapshotVersion = 0;
    std::optional<platform::Bytes> NewData;
    std::string Path;
    bool IsDeleted = false;
};

}  // namespace Hollowgate::HGStorage
