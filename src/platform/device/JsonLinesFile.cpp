/*
 * Opens the file anew for each call, so Append and ReadAll share nothing but the file itself.
 */
#include "platform/device/JsonLinesFile.h"

#include <fstream>
#include <system_error>

namespace platform {

JsonLinesFile::JsonLinesFile(std::filesystem::path path, std::uintmax_t maxBytes)
    : _path(std::move(path)), _maxBytes(maxBytes) {}

void JsonLinesFile::Append(const nlohmann::json& record) {
    // dump escapes line breaks inside strings, so a record always stays on one line.
    std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::error_code error;
    std::filesystem::create_directories(_path.parent_path(), error);
    auto size = std::filesystem::file_size(_path, error);
    // Checked before writing: with a limit of 100, a file of 90 bytes is moved aside before a line
    // of 20 is added. A missing file sets the error and skips the move.
    if (!error && size + line.size() > _maxBytes) {
        auto older = _path;
        older += ".1";
        std::filesystem::rename(_path, older, error);
    }
    std::ofstream out(_path, std::ios::binary | std::ios::app);
    out << line;
}

std::vector<nlohmann::json> JsonLinesFile::ReadAll() const {
    std::vector<nlohmann::json> records;
    std::ifstream in(_path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        auto record = nlohmann::json::parse(line, nullptr, false);
        if (!record.is_discarded()) {
            records.push_back(std::move(record));
        }
    }
    return records;
}

}  // namespace platform
