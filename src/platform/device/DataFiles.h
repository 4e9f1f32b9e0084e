#pragma once
// Files below the application's persistent data directory, with the guarantees the save files need:
// a write goes over the existing bytes from the start without shortening the file, and returns only once
// the bytes are on disk, so a later step can rely on them surviving a crash. Paths are relative to the
// root and may not leave it. Failures throw std::system_error naming the path.

#include "platform/services/Bytes.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class DataFiles {
public:
    struct Entry {
        std::string name;  // the file name alone
        std::filesystem::file_time_type modified;
    };

    explicit DataFiles(std::filesystem::path root);

    const std::filesystem::path& Root() const { return _root; }
    // The absolute path of a relative one; throws std::invalid_argument when it is absolute or climbs out.
    std::filesystem::path Resolve(const std::filesystem::path& relative) const;

    void CreateDirectory(const std::filesystem::path& relative) const;
    bool Exists(const std::filesystem::path& relative) const;
    // Regular files in a folder whose names match a pattern where '*' stands for any run of characters,
    // in no particular order; an absent folder lists nothing.
    std::vector<Entry> List(const std::filesystem::path& folder, std::string_view pattern) const;
    Bytes Read(const std::filesystem::path& relative) const;
    // Creates the file when missing, else writes from its start and leaves any longer tail in place;
    // synced to disk before it returns.
    void WriteOver(const std::filesystem::path& relative, ByteView bytes) const;
    // Replaces the target with a copy of the source, synced to disk.
    void Copy(const std::filesystem::path& from, const std::filesystem::path& to) const;

    static bool Matches(std::string_view name, std::string_view pattern);

private:
    std::filesystem::path _root;
};

}  // namespace platform
