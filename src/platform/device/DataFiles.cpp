/*
 * Reads, lists and writes files below a root folder, using POSIX descriptors so that a write can
 * be synced before it returns. The public methods pass their relative path through Resolve, which
 * rejects it before the disk is touched. WriteOver and Copy share WriteFile and differ only in
 * whether the old content is cut off first. An object holds nothing but the root, so no call
 * depends on an earlier one.
 */
#include "platform/device/DataFiles.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

// Takes the error as a number so that errno values and std::error_code values end in the same kind
// of exception.
[[noreturn]] void Fail(int error, const std::string& what, const std::filesystem::path& path) {
    throw std::system_error(error, std::generic_category(), what + " " + path.string());
}

// Closes the descriptor on every path out.
class Descriptor {
public:
    // A negative descriptor from a failed open is accepted; callers test Get before using it.
    explicit Descriptor(int fd) : _fd(fd) {}
    ~Descriptor() {
        if (_fd >= 0) {
            ::close(_fd);
        }
    }
    // A copy would close the same descriptor number twice, perhaps after it had been given to
    // another file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return _fd; }
    // Closing can report a write that failed late; it counts as a failed write.
    int Close() { return ::close(std::exchange(_fd, -1)); }

private:
    int _fd;
};

// Loops because write may take fewer bytes than offered; the view shrinks by what was taken until
// it is empty. An empty view writes nothing.
void WriteAll(int fd, ByteView bytes, const std::filesystem::path& path) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail(errno, "writing", path);
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
}

// A new file's name is only durable once its folder is synced as well.
void SyncFolderOf(const std::filesystem::path& path) {
    Descriptor folder(::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Best effort: a folder that cannot be opened or synced raises no error here.
    if (folder.Get() >= 0) {
        ::fsync(folder.Get());
    }
}

void WriteFile(const std::filesystem::path& path, ByteView bytes, int flags) {
    // Asked before the open, since O_CREAT makes the file and the answer would then always be yes.
    // It decides whether the folder needs a sync too.
    bool existed = std::filesystem::exists(path);
    // With flags 0, writing 3 bytes over a 10-byte file leaves the last 7 old bytes in place; with
    // O_TRUNC the file ends up 3 bytes long.
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0600));
    if (file.Get() < 0) {
        Fail(errno, "opening for writing", path);
    }
    WriteAll(file.Get(), bytes, path);
    if (::fsync(file.Get()) != 0) {
        Fail(errno, "syncing", path);
    }
    if (file.Close() != 0) {
        Fail(errno, "closing", path);
    }
    if (!existed) {
        SyncFolderOf(path);
    }
}

}  // namespace

DataFiles::DataFiles(std::filesystem::path root) : _root(std::move(root)) {}

std::filesystem::path DataFiles::Resolve(const std::filesystem::path& relative) const {
    if (relative.empty() || relative.is_absolute() || relative.has_root_name()) {
        throw std::invalid_argument("not a path below the data directory: " + relative.string());
    }
    // Compares whole path parts, so "a..b" is a valid name, while "a/../b" is refused even though
    // it would stay below the root.
    for (const auto& part : relative) {
        if (part == "..") {
            throw std::invalid_argument("not a path below the data directory: " + relative.string());
        }
    }
    return _root / relative;
}

void DataFiles::CreateDirectory(const std::filesystem::path& relative) const {
    std::error_code error;
    std::filesystem::create_directories(Resolve(relative), error);
    if (error) {
        Fail(error.value(), "creating the folder", Resolve(relative));
    }
}

bool DataFiles::Exists(const std::filesystem::path& relative) const {
    std::error_code error;
    // A status that cannot be read counts as absent; a path that Resolve refuses still throws.
    return std::filesystem::exists(Resolve(relative), error);
}

bool DataFiles::Matches(std::string_view name, std::string_view pattern) {
    // Greedy matching with one remembered star, enough for patterns like "*.data".
    std::size_t n = 0, p = 0, star = std::string_view::npos, resume = 0;
    // Matching "aab" against "*ab": the star first takes nothing and 'a' matches, then 'b' meets
    // the second 'a' and fails. The star takes one character more, matching resumes at index 1,
    // and "ab" fits.
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (p < pattern.size() && pattern[p] == name[n]) {
            ++p;
            ++n;
        } else if (star != std::string_view::npos) {
            // Back to just after the star, which now swallows one more character of the name.
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    // Stars left at the end may stand for nothing, so "save" matches "save*".
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

std::vector<DataFiles::Entry> DataFiles::List(const std::filesystem::path& folder, std::string_view pattern) const {
    std::vector<Entry> entries;
    std::error_code error;
    auto path = Resolve(folder);
    if (!std::filesystem::is_directory(path, error)) {
        return entries;
    }
    for (const auto& item : std::filesystem::directory_iterator(path, error)) {
        // Errors on one item stay apart from the folder's own error: a file that vanishes during
        // the listing does not make the whole call fail.
        std::error_code itemError;
        std::string name = item.path().filename().string();
        if (item.is_regular_file(itemError) && Matches(name, pattern)) {
            entries.push_back({name, item.last_write_time(itemError)});
        }
    }
    // Set when the folder could not be opened, in which case the loop had no items. A failure
    // while stepping on throws from the iterator itself.
    if (error) {
        Fail(error.value(), "listing", path);
    }
    return entries;
}

Bytes DataFiles::Read(const std::filesystem::path& relative) const {
    auto path = Resolve(relative);
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) {
        Fail(errno, "opening", path);
    }
    Bytes bytes;
    std::uint8_t buffer[64 * 1024];
    for (;;) {
        ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail(errno, "reading", path);
        }
        // Only a count of zero means the end; a short read just goes round again. An empty file
        // gives empty bytes.
        if (count == 0) {
            return bytes;
        }
        bytes.insert(bytes.end(), buffer, buffer + count);
    }
}

void DataFiles::WriteOver(const std::filesystem::path& relative, ByteView bytes) const {
    WriteFile(Resolve(relative), bytes, 0);
}

void DataFiles::Copy(const std::filesystem::path& from, const std::filesystem::path& to) const {
    // The source is read completely before the target is opened, so a missing or unreadable source
    // leaves the target as it was.
    Bytes bytes = Read(from);
    WriteFile(Resolve(to), bytes, O_TRUNC);
}

}  // namespace platform
