#pragma once
// Reading what the asset build wrote: a file's bytes, and a PNG's size from its header chunk.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

namespace built_files {

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Width and height from a PNG's header chunk; {0, 0} for anything that is not a PNG.
inline std::pair<int, int> PngSize(const std::filesystem::path& path) {
    const std::string bytes = ReadFile(path);
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0 || bytes.compare(12, 4, "IHDR") != 0) return {0, 0};
    auto be32 = [&](std::size_t at) {
        return static_cast<int>(
            (static_cast<unsigned char>(bytes[at]) << 24) | (static_cast<unsigned char>(bytes[at + 1]) << 16) |
            (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]));
    };
    return {be32(16), be32(20)};
}

}  // namespace built_files
