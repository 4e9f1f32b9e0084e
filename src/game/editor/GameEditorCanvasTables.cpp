// The level editor's files: reading the enemies and levels tables of the project, and the changes to the
// working table that write the levels file back.

#include "game/config/CSV.h"
#include "game/editor/GameEditorCanvas.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/device/DataDirectory.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace Game {

namespace {

// Binary mode keeps the carriage returns, which writing unchanged rows back byte for byte depends
// on. A file that cannot be opened throws, so an empty result means that the file really was
// empty.
std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("Cannot read '" + path + "'");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A line of a file as read, with where it starts; the line keeps a carriage return that ends it.
struct Line {
    std::size_t start;
    std::string text;
};

// Text that ends in a line break yields one more, empty line that starts at text.size(): "a\n"
// gives "a" at 0 and "" at 2, while "a" gives one line. ReadLevelsFile uses the start offsets to
// cut off the tail.
std::vector<Line> SplitLines(const std::string& text) {
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const auto end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back({start, text.substr(start)});
            break;
        }
        lines.push_back({start, text.substr(start, end - start)});
        start = end + 1;
    }
    if (start == text.size()) lines.push_back({start, ""});
    return lines;
}

std::string WithoutCarriageReturn(const std::string& line) {
    return !line.empty() && line.back() == '\r' ? line.substr(0, line.size() - 1) : line;
}

// The game stops reading a table at a blank line or a comment line; what follows is parked there.
bool EndsTable(const std::string& line) {
    const auto trimmed = CSV::Trim(line);
    return trimmed.empty() || trimmed.substr(0, 2) == "//";
}

// Blanks around the number are allowed; a cell that still does not parse ends the whole read with
// an exception.
int ParseNumber(const std::string& cell, const std::string& what, const std::string& line) {
    const auto value = platform::Numbers::ParseInt(CSV::Trim(cell));
    if (!value)
        throw std::invalid_argument(fmt::format("The {0} '{1}' in '{2}' is not a whole number", what, cell, line));
    return *value;
}

std::string RowLine(int map, int index, const GameEditorCanvas::LevelRow& row) {
    return fmt::format("{0},{1},{2}{3}", map, index, row.layout, row.extraCells);
}

}  // namespace

GameEditorCanvas::TableFile GameEditorCanvas::ReadLevelsFile(const std::string& path) {
    TableFile file;
    const std::string text = ReadWholeFile(path);
    if (text.empty()) return file;
    const auto lines = SplitLines(text);
    file.header = lines.front().text;
    if (!file.header.empty() && file.header.back() == '\r') file.lineBreak = "\r\n";
    std::optional<int> lowestIndex;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string line = WithoutCarriageReturn(lines[i].text);
        if (EndsTable(line)) {
            file.tail = text.substr(lines[i].start);
            break;
        }
        const auto cells = CSV::Split(line, ',');
        if (cells.size() < 3) {
            platform::Log::Warning("The level editor skips the row '{}' of {}: it has fewer than three cells", line,
                                   path);
            continue;
        }
        const int map = ParseNumber(cells[0], "map", line);
        const int index = ParseNumber(cells[1], "level index", line);
        LevelRow row;
        row.layout = std::string(CSV::Trim(cells[2]));
        // The lengths of the three raw cells plus the two commas between them: in 1,0,abc,x that
        // is 1 + 1 + 3 + 2 = 7, and the rest of the line from there is ,x. Trimmed lengths would
        // shift the cut wherever a cell has spaces.
        const std::size_t afterLayout = cells[0].size() + cells[1].size() + cells[2].size() + 2;
        row.extraCells = line.substr(afterLayout);
        row.original = lines[i].text;
        row.originalMap = map;
        row.originalIndex = index;
        row.originalLayout = row.layout;
        // A second row for the same map and index is an error, since the table can hold just one
        // of the two.
        if (!file.maps[map].TryAdd(index, std::move(row)))
            throw std::invalid_argument(fmt::format("The level {0} of map {1} is in {2} twice", index, map, path));
        lowestIndex = std::min(lowestIndex.value_or(index), index);
    }
    // The game's tables count levels from 0; a table that counts from 1 keeps doing so.
    file.levelBase = lowestIndex.value_or(0);
    return file;
}

std::string GameEditorCanvas::PrintLevelsFile(const TableFile& file) {
    // The header keeps its own carriage return, as do the rows written as read.
    std::string text = file.header + "\n";
    for (const auto& [map, levels] : file.maps)
        for (const auto& [index, row] : levels) {
            // A row is printed from its parts as soon as its map, index or layout differs from
            // what was read. A row added in the editor has no original text and takes that way
            // too.
            const bool asRead = row.original && map == row.originalMap && index == row.originalIndex &&
                                row.layout == row.originalLayout;
            text += asRead ? *row.original + "\n" : RowLine(map, index, row) + file.lineBreak;
        }
    return text + file.tail;
}

std::vector<std::pair<std::string, std::string>> GameEditorCanvas::ReadEnemies() const {
    std::vector<std::pair<std::string, std::string>> enemies;
    const auto lines = SplitLines(ReadWholeFile(_pathToEnemies));
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string line = WithoutCarriageReturn(lines[i].text);
        if (EndsTable(line)) break;
        const auto cells = CSV::Split(line, ',');
        if (CSV::Trim(cells[0]).empty()) continue;
        if (cells.size() < 2)
            throw std::invalid_argument(
                fmt::format("The enemy row '{0}' of {1} has no category", line, _pathToEnemies));
        enemies.emplace_back(std::string(CSV::Trim(cells[0])), std::string(CSV::Trim(cells[1])));
    }
    return enemies;
}

void GameEditorCanvas::Write() {
    TableFile file;
    file.header = _header;
    file.lineBreak = _lineBreak;
    file.tail = _tail;
    file.maps = _maps;
    const std::string& path = GetLevelsPath();
    std::error_code error;
    // Read before the write, because the file that replaces the old one need not have its
    // permissions. If they cannot be read, none are set, and a failure to set them does not throw.
    const auto permissions = std::filesystem::status(path, error).permissions();
    // The new text goes to a file of its own that replaces the table only once it is whole.
    platform::DataDirectory::WriteFileDurably(path, PrintLevelsFile(file));
    if (!error) std::filesystem::permissions(path, permissions, error);
    OpenLevel();
}

// Numbers the maps from 1 and the levels of each from _levelBase without gaps, and drops maps that
// have no levels. With base 0, map 1 with level 0 and map 3 with levels 0 and 2 become map 1 with
// 0 and map 2 with 0 and 1. Sorting makes the new numbers follow the old ones in ascending order,
// whatever order the table iterates in.
void GameEditorCanvas::ReindexMaps() {
    std::vector<int> mapNumbers;
    for (const auto& [map, levels] : _maps) mapNumbers.push_back(map);
    std::sort(mapNumbers.begin(), mapNumbers.end());
    LevelTable renumbered;
    int nextMap = 1;
    for (const int map : mapNumbers) {
        const auto& levels = _maps.at(map);
        if (levels.empty()) continue;
        std::vector<int> indexes;
        for (const auto& [index, row] : levels) indexes.push_back(index);
        std::sort(indexes.begin(), indexes.end());
        auto& target = renumbered[nextMap];
        int nextIndex = _levelBase;
        for (const int index : indexes) target.Set(nextIndex++, levels.at(index));
        ++nextMap;
    }
    _maps = std::move(renumbered);
}

void GameEditorCanvas::NewMapButton() {
    int highest = 0;
    for (const auto& [map, levels] : _maps) highest = std::max(highest, map);
    const int map = highest + 1;
    _maps[map].Set(_levelBase, LevelRow{});
    _currentMap = map;
    _currentLevel = _levelBase;
    Write();
    PopulateLevelsDropdown(false);
}

void GameEditorCanvas::NewLevelButton() {
    // The subscript adds the map if the table has none with this number, and its first level then
    // gets _levelBase. Otherwise the new level follows the highest index: 0, 1 and 4 give 5.
    auto& levels = _maps[_currentMap];
    std::optional<int> highest;
    for (const auto& [index, row] : levels) highest = std::max(highest.value_or(index), index);
    const int index = highest ? *highest + 1 : _levelBase;
    levels.Set(index, LevelRow{});
    _currentLevel = index;
    Write();
    PopulateLevelsDropdown(false);
    UpdateInterface();
}

void GameEditorCanvas::DeleteButton() {
    auto* levels = _maps.TryGet(_currentMap);
    if (levels == nullptr || !levels->contains(_currentLevel)) return;
    if (_maps.size() == 1 && levels->size() == 1) return;

    // Where the current map and level stand among those that remain, counted in ascending order: after
    // the renumbering that is what their numbers become.
    levels->erase(_currentLevel);
    int mapsBefore = 0;
    int mapsLeft = 0;
    for (const auto& [map, rest] : _maps) {
        if (rest.empty()) continue;
        ++mapsLeft;
        if (map < _currentMap) ++mapsBefore;
    }
    int levelsBefore = 0;
    for (const auto& [index, row] : *levels)
        if (index < _currentLevel) ++levelsBefore;
    // Taken now, because ReindexMaps replaces _maps and the levels pointer is no longer valid
    // after it.
    const int levelsLeft = static_cast<int>(levels->size());
    ReindexMaps();
    if (levelsLeft > 0) {
        _currentMap = mapsBefore + 1;
        // Selects the level that followed the deleted one, or the last if none did. With base 0
        // and levels 0 to 3, deleting 1 selects 1, which was 2, and deleting 3 selects 2.
        _currentLevel = _levelBase + std::min(levelsBefore, levelsLeft - 1);
    } else {
        // The current map has no levels left and is gone, so the map after it has taken its
        // number; if there was none, the last map is chosen. Of maps 1 to 3, emptying 2 selects
        // the former 3 as number 2, and emptying 3 selects 2. The last level of that map becomes
        // the current one.
        _currentMap = std::max(0, std::min(mapsBefore + 1, mapsLeft));
        const auto* now = _maps.TryGet(_currentMap);
        _currentLevel = _levelBase + (now != nullptr ? static_cast<int>(now->size()) - 1 : 0);
    }
    Write();
    PopulateLevelsDropdown(false);
    UpdateInterface();
}

}  // namespace Game
