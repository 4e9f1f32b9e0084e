/*
 * Replaces a file in one step: the content goes into a neighbour with ".new" added to its name, is
 * synced, and is then renamed over the target. A failure before the rename leaves the old file as
 * it was.
 */
#include "platform/device/PrivateFile.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

[[noreturn]] void Fail(const std::filesystem::path& file, const char* what) {
    throw std::system_error(errno, std::generic_category(), std::string(what) + " " + file.string());
}

}  // namespace

void PrivateFile::WriteDurably(const std::filesystem::path& file, std::string_view content) {
    // The same folder means the same file system, which rename needs. For "keys.json" this is
    // "keys.json.new".
    const auto temporary = std::filesystem::path(file.string() + ".new");
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) Fail(temporary, "cannot create");
    // An existing leftover may carry wider rights; narrow them before any secret goes in.
    if (::fchmod(fd, 0600) != 0) {
        ::close(fd);
        Fail(temporary, "cannot restrict");
    }
    // write may take fewer bytes than asked: if 6 of 10 go through, the next round sends 4 from
    // offset 6. Empty content skips the loop and gives an empty file.
    std::size_t written = 0;
    while (written < content.size()) {
        const auto n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            Fail(temporary, "cannot write");
        }
        written += static_cast<std::size_t>(n);
    }
    // Must come before the rename, or a power loss could leave the final name pointing at content
    // that never reached the disk.
    if (::fsync(fd) != 0) {
        ::close(fd);
        Fail(temporary, "cannot sync");
    }
    ::close(fd);
    if (::rename(temporary.c_str(), file.c_str()) != 0) Fail(file, "cannot replace");
    // The rename is an entry in the folder, so the folder is synced as well. A bare file name has
    // no parent path and uses the current folder.
    const auto folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

}  // namespace platform
