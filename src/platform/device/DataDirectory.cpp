/*
 * Claims a data folder by an flock on a .lock file inside it, then serves the path, the device id
 * and durable writes from one process-wide state. Open has to come first: Path throws until a
 * folder has been set, and DeviceId finds its file through Path. The state has no mutex of its
 * own, so calls that change it must not overlap.
 */
#include "platform/device/DataDirectory.h"

#include "platform/core/Environment.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {
namespace fs = std::filesystem;
namespace {

struct DirectoryState {
    fs::path path;
    int lockFd = -1;
    std::string deviceId;
};

DirectoryState& State() {
    static DirectoryState state;
    return state;
}

// Accepts exactly 32 hex digits, the form DeviceId writes, so a truncated or empty first line
// counts as damage.
bool IsValidDeviceId(const std::string& id) {
    if (id.size() != 32) return false;
    for (char c : id)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

fs::path DataDirectory::DefaultPath() {
    // A relative XDG_DATA_HOME is ignored, as the XDG rules ask: with the value "data" and
    // HOME=/home/player the result is /home/player/.local/share/ember-vale.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/')
        return fs::path(xdg) / "ember-vale";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return fs::path(home) / ".local" / "share" / "ember-vale";
    return fs::current_path() / "ember-vale-data";
}

void DataDirectory::Open(const fs::path& path) {
    // The old lock goes first, because flock treats two opens of one file as rivals even within a
    // process, so reopening the same folder would otherwise be refused. If a later step throws, no
    // folder is locked.
    Close();
    std::error_code error;
    fs::create_directories(path, error);
    if (error || !fs::is_directory(path))
        throw DataDirectoryError(fmt::format("Cannot use the data folder '{}': {}", path.string(),
                                             error ? error.message() : "it is not a folder"));
    if (::access(path.c_str(), W_OK | X_OK) != 0)
        throw DataDirectoryError(fmt::format("Cannot write to the data folder '{}'", path.string()));

    const fs::path lockFile = path / ".lock";
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        throw DataDirectoryError(
            fmt::format("Cannot write to the data folder '{}': {}", path.string(), std::strerror(errno)));
    // LOCK_NB makes a held lock fail at once instead of waiting. The lock belongs to the open
    // descriptor and not to the file's presence, so a .lock file left by a crash blocks nobody.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        throw DataDirectoryError(
            fmt::format("Another Ember Vale is already running with the data folder '{}'", path.string()));
    }
    auto& state = State();
    // Made absolute so that a later change of working directory does not move the folder.
    state.path = fs::absolute(path);
    state.lockFd = fd;
    // The id belongs to the folder, so the cached one must not carry over to the next.
    state.deviceId.clear();
}

void DataDirectory::Close() {
    auto& state = State();
    if (state.lockFd >= 0) {
        // Closing, not unlocking: a forked child holds the same lock, and must not release it.
        ::close(state.lockFd);
        state.lockFd = -1;
    }
}

// Goes by the lock, not the path: after Close this is false while Path still answers.
bool DataDirectory::IsOpen() { return State().lockFd >= 0; }

const fs::path& DataDirectory::Path() {
    if (State().path.empty()) throw DataDirectoryError("The data folder is not open");
    return State().path;
}

const std::string& DataDirectory::DeviceId() {
    auto& state = State();
    if (!state.deviceId.empty()) return state.deviceId;
    const fs::path file = File("device-id");
    if (fs::exists(file)) {
        std::ifstream in(file);
        std::string id;
        std::getline(in, id);
        if (IsValidDeviceId(id)) {
            state.deviceId = id;
            return state.deviceId;
        }
        Log::Error("The device id file is damaged; it was set aside as '{}'", SetAside(file).string());
    }
    // Two 64-bit values, each padded to 16 digits, make the 32 that IsValidDeviceId wants. Without
    // the padding a small value such as 0x2a would shorten the id, and the next start would reject
    // it.
    state.deviceId = fmt::format("{:016x}{:016x}", Environment::Entropy64(), Environment::Entropy64());
    WriteFileDurably(file, state.deviceId + "\n");
    return state.deviceId;
}

void DataDirectory::WriteFileDurably(const fs::path& file, std::string_view content) {
    // The temporary file sits beside the target, which keeps the rename within one file system.
    // O_TRUNC below drops whatever an interrupted write left in it.
    const fs::path temporary = file.string() + ".new";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        throw DataDirectoryError(fmt::format("Cannot write '{}': {}", temporary.string(), std::strerror(errno)));
    std::size_t written = 0;
    while (written < content.size()) {
        // A write may take only part: if 20 of 33 bytes go out, the next round starts at offset 20
        // with 13 left.
        const auto n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Kept before close, which may change errno.
            const std::string reason = std::strerror(errno);
            ::close(fd);
            throw DataDirectoryError(fmt::format("Cannot write '{}': {}", temporary.string(), reason));
        }
        written += static_cast<std::size_t>(n);
    }
    // The content must be on disk before the rename, or a crash could leave the new name on
    // missing data.
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    if (!synced)
        throw DataDirectoryError(fmt::format("Cannot write '{}': {}", temporary.string(), std::strerror(errno)));
    std::error_code error;
    fs::rename(temporary, file, error);
    if (error) throw DataDirectoryError(fmt::format("Cannot replace '{}': {}", file.string(), error.message()));
    // The rename itself is durable only once the folder is synced.
    const int dir = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

fs::path DataDirectory::SetAside(const fs::path& file) {
    // Takes the first free number, so earlier damaged copies are kept: with .damaged-1 present the
    // file becomes .damaged-2. An empty path means that the rename failed and the file is still in
    // place.
    for (int n = 1;; ++n) {
        fs::path aside = file.string() + ".damaged-" + std::to_string(n);
        if (fs::exists(aside)) continue;
        std::error_code error;
        fs::rename(file, aside, error);
        return error ? fs::path() : aside;
    }
}

}  // namespace platform
