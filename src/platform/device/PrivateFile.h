#pragma once
// Files that hold secrets, such as the keys of the deployment settings: readable and writable by the
// owner alone from the moment they exist, and written durably (a new file, synced, renamed over the old).
#include <filesystem>
#include <string_view>

namespace platform {

class PrivateFile {
public:
    // Throws std::system_error naming the file when it cannot be written.
    static void WriteDurably(const std::filesystem::path& file, std::string_view content);
};

}  // namespace platform
