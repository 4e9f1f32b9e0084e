/*
 * Holds the grid as two parallel lists, the cells and their contents, and converts the contents
 * from and to layout text. Start fills both lists together, and SyncCells relies on one index
 * meaning the same cell in each. Clicks, dropdown choices and drop buttons change the selection or
 * the contents and then call SyncCells, which repaints the cells and hands the selected content to
 * GameEditorCanvas. Clicks count only between StartEdit and OnButtonCloseClicked.
 */
#include "game/editor/GameEditor.h"

#include "game/config/LevelRecords.h"
#include "game/editor/EditorCell.h"
#include "game/editor/GameEditorCanvas.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Dropdown.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Game {

namespace {

// What the game adds to a layout's rows to reach the enemy half of the board.
constexpr int EnemyRowOffset = 5;

constexpr glm::vec4 CurrentColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
constexpr glm::vec4 ObstacleColor{1.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 EnemyColor{0.0f, 1.0f, 0.0f, 1.0f};

// Any other word counts as an enemy kind, which gets a caption and may keep drops.
bool HoldsNoEnemy(const std::string& type) { return type == "empty" || type == "obstacle"; }

}  // namespace

// GameEditorCanvas::DropToggles lists its toggles in this same order and is indexed by a word's
// place here, so "armor" at 2 means the third toggle. Change both together.
const std::vector<std::string>& GameEditor::DropWords() {
    static const std::vector<std::string> words{"sword", "staff", "armor", "bow", "shield"};
    return words;
}

void GameEditor::Start() {
    auto* parent = container.TryGet();
    if (parent == nullptr || !cellTemplate) throw std::logic_error("GameEditor: no container or cell template");
    // Row by row: in a grid of 7 by 7 the cell at x 3, y 2 gets index 2 * 7 + 3 = 17. Print
    // follows this order too.
    for (int y = 0; y < _arenaSize.y; ++y)
        for (int x = 0; x < _arenaSize.x; ++x) {
            auto& cell = cellTemplate(*parent);
            cell.Init({x, y}, cellUnit);
            _cellClicks.push_back(
                cell.OnCellClicked.Subscribe(*this, [this](EditorCell& clicked) { OnOnCellClicked(clicked); }));
            _arenaCells.emplace_back(&cell);
            _arenaData.push_back(CellContent{{x, y}, "empty", {}});
        }
    SyncCells();
}

void GameEditor::ReleaseInstance() {
    // The cells may outlive the grid for the rest of the frame; none may call back into it.
    _cellClicks.clear();
    Singleton<GameEditor>::ReleaseInstance();
}

// The pointer leads into _arenaData and holds only while that list does not grow.
GameEditor::CellContent* GameEditor::ContentAt(CellPosition position) {
    for (auto& content : _arenaData)
        if (content.Position == position) return &content;
    return nullptr;
}

GameEditor::CellContent* GameEditor::CurrentContent() {
    auto* cell = currentCell.TryGet();
    return cell != nullptr ? ContentAt(cell->Position()) : nullptr;
}

void GameEditor::LoadLevel(const std::string& layout) {
    Fill(_arenaData, layout);
    SyncCells();
}

void GameEditor::Fill(std::vector<CellContent>& contents, const std::string& layout) {
    // Everything is emptied first, so cells the layout does not name end up empty.
    for (auto& content : contents) {
        content.Type = "empty";
        content.Drops.clear();
    }
    for (const auto& entry : VOLevel::ParseLevel(layout)) {
        // A parsed row of 7 becomes grid row 2; a row of 4 becomes -1, matches no cell and throws.
        const CellPosition position{entry.Position.x, entry.Position.y - EnemyRowOffset};
        auto found = std::find_if(contents.begin(), contents.end(),
                                  [&](const CellContent& content) { return content.Position == position; });
        if (found == contents.end())
            throw std::out_of_range(fmt::format("LoadLevel: the cell {0};{1} of '{2}' lies outside the grid",
                                                position.x, position.y, layout));
        // If a layout names a cell twice, the later entry replaces the earlier one.
        found->Type = entry.Kind;
        found->Drops = entry.Buffs;
    }
}

std::string GameEditor::Print(const std::vector<CellContent>& contents) {
    std::string layout;
    // An enemy kind "wolf" at x 2, y 1 with bow and sword prints as [2;1;wolf;bow;sword]. The set
    // sorts the drops, so equal contents print equal text.
    for (const auto& content : contents) {
        if (content.Type.empty() || content.Type == "empty") continue;
        layout += fmt::format("[{0};{1};{2}", content.Position.x, content.Position.y, content.Type);
        for (const auto& word : content.Drops) layout += ";" + word;
        layout += "]";
    }
    return layout;
}

std::string GameEditor::Normalise(const std::string& layout) const {
    // Works on a copy, so the grid being painted stays untouched.
    auto contents = _arenaData;
    Fill(contents, layout);
    return Print(contents);
}

void GameEditor::SyncCells() {
    const auto* current = currentCell.TryGet();
    for (std::size_t i = 0; i < _arenaCells.size(); ++i) {
        auto* cell = _arenaCells[i].TryGet();
        if (cell == nullptr) continue;
        const auto& content = _arenaData[i];
        cell->SyncQuads(!content.Drops.empty());
        cell->SetCaption(HoldsNoEnemy(content.Type) ? std::string() : content.Type);
        // Tested first, so the selected cell shows its own colour whatever it holds.
        if (cell == current) cell->SetHighlight(true, true, CurrentColor);
        else if (content.Type == "empty")
            cell->SetHighlight(false, false, glm::vec4(1.0f));
        else if (content.Type == "obstacle")
            cell->SetHighlight(true, true, ObstacleColor);
        else
            cell->SetHighlight(true, true, EnemyColor);
    }
    SyncSelected();
}

void GameEditor::SyncSelected() {
    if (auto* content = CurrentContent(); content != nullptr && GameEditorCanvas::HasInstance())
        GameEditorCanvas::Instance().Sync(*content);
}

void GameEditor::OnOnCellClicked(EditorCell& cell) {
    if (!_isEditing) return;
    // Must come before SyncCells, whose call to Sync hides the drop buttons again for a cell
    // without an enemy.
    if (GameEditorCanvas::HasInstance()) GameEditorCanvas::Instance().Show(true);
    currentCell = platform::Handle<EditorCell>(&cell);
    SyncCells();
}

void GameEditor::OnValueChanged(int option) {
    auto* content = CurrentContent();
    if (content == nullptr || !GameEditorCanvas::HasInstance()) return;
    const auto* dropdown = GameEditorCanvas::Instance().ContentDropdown();
    if (dropdown == nullptr || option < 0 || static_cast<std::size_t>(option) >= dropdown->Options().size()) return;
    content->Type = dropdown->Options()[static_cast<std::size_t>(option)].text;
    // Changing one enemy kind into another keeps the drops.
    if (HoldsNoEnemy(content->Type)) content->Drops.clear();
    SyncCells();
}

void GameEditor::OnBuffButtonClicked(const std::string& word) {
    auto* content = CurrentContent();
    if (content == nullptr) return;
    // erase returns 0 when the word was absent, so each click switches the drop on or off.
    if (!content->Drops.erase(word)) content->Drops.insert(word);
    SyncCells();
}

void GameEditor::OnButtonCloseClicked() {
    if (GameEditorCanvas::HasInstance()) GameEditorCanvas::Instance().Show(false);
    // Cleared before SyncCells, so the cell gets back the colour of its content and the canvas is
    // not synced to it.
    currentCell.Reset();
    SyncCells();
    _isEditing = false;
}

std::string GameEditor::PrintMap() const { return Print(_arenaData); }

}  // namespace Game
