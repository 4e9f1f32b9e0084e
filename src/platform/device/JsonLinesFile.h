#pragma once
// An append-only file of JSON records, one a line, in the data directory. The desktop stand-ins for the
// analytics and attribution services write what they would have sent here. When the file passes its
// size limit it is moved aside as "<name>.1" (replacing the older one), so the two together stay bounded.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace platform {

class JsonLinesFile {
public:
    JsonLinesFile(std::filesystem::path path, std::uintmax_t maxBytes);

    // Write failures are swallowed: a stand-in's record must never stop the game.
    void Append(const nlohmann::json& record);

    const std::filesystem::path& Path() const { return _path; }
    // Every record in the current file, in order; lines that do not parse are skipped.
    std::vector<nlohmann::json> ReadAll() const;

private:
    std::filesystem::path _path;
    std::uintmax_t _maxBytes;
};

}  // namespace platform
