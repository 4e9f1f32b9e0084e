#pragma once
// The folder where the game keeps everything of the player's: saves, preferences, the device id and the
// files of the phone stand-ins. By default it follows the XDG rules ($XDG_DATA_HOME/ember-vale, else
// ~/.local/share/ember-vale); --data-dir chooses another. One game at a time may use a folder.

#include <filesystem>
#include <stdexcept>
#include <string>

namespace platform {

class DataDirectoryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DataDirectory {
public:
    static std::filesystem::path DefaultPath();

    // Makes the folder if needed, checks that it can be written and takes its lock. Throws
    // DataDirectoryError with a message fit for the player when any of that fails, or when another game
    // holds the folder.
    static void Open(const std::filesystem::path& path);
    // Releases the lock; the folder stays the current one.
    static void Close();
    static bool IsOpen();
    static const std::filesystem::path& Path();
    static std::filesystem::path File(std::string_view relative) { return Path() / std::filesystem::path(relative); }

    // An id made once for this device and kept in the folder: without a stable id no save would ever be
    // found again. A damaged id file is set aside and a new id made.
    static const std::string& DeviceId();

    // Writes a whole file so that a crash at any moment leaves either the old or the new content: a new
    // file is written, synced and renamed over the old one.
    static void WriteFileDurably(const std::filesystem::path& file, std::string_view content);
    // Moves a damaged file aside (to name.damaged-N) so that it is kept for a look but no longer read.
    static std::filesystem::path SetAside(const std::filesystem::path& file);
};

}  // namespace platform
