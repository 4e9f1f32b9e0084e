/*
 * Leads the developer from the project folder to a map and level, hands the chosen layout to
 * GameEditor and puts the painted text back into its row on saving. CheckProjectPath has to
 * succeed first, since it sets the file paths. A choice then runs down a chain:
 * PopulateLevelsDropdown calls OnSelectMapInput, which calls OnSelectLevelInput, which calls
 * OpenLevel, so the current numbers and the grid stay in step. In the other direction GameEditor
 * calls Sync with the selected cell's content, and the controls are set without notifying so that
 * showing a cell does not count as an edit.
 */
#include "game/editor/GameEditorCanvas.h"

#include "game/config/ArgumentOutOfRangeError.h"
#include "game/editor/EditorCell.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "platform/device/Preferences.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace Game {

namespace {

// An unset or destroyed object is skipped, so a panel may be absent.
void SetActive(const platform::Handle<platform::GameObject>& object, bool value) {
    if (auto* target = object.TryGet()) target->SetActive(value);
}

bool HoldsNoEnemy(const std::string& type) { return type == "empty" || type == "obstacle"; }

// Returns the number written in the chosen option, not its place: if the third option reads "12",
// the result is 12. Gives -1 when nothing valid is chosen, and needs options whose text is a
// number.
int OptionNumber(const platform::Dropdown& dropdown) {
    const int value = dropdown.Value();
    if (value < 0 || static_cast<std::size_t>(value) >= dropdown.Options().size()) return -1;
    return std::stoi(dropdown.Options()[static_cast<std::size_t>(value)].text);
}

}  // namespace

void GameEditorCanvas::Start() { StartSequence().Forget(); }

platform::Task<void> GameEditorCanvas::StartSequence() {
    SetActive(loadPanel, true);
    // The load panel gets a frame on screen before the project's files are read in one go.
    co_await platform::NextFrame();
    // Stays unset when no path was saved, and CheckProjectPath then asks for the folder without an
    // error message.
    std::optional<std::string> stored;
    if (platform::Preferences::HasKey(PathPreference)) stored = platform::Preferences::GetString(PathPreference);
    if (auto* input = projectPathInput.TryGet(); input != nullptr && stored) input->SetTextWithoutNotify(*stored);
    CheckProjectPath(stored);
    SetActive(loadPanel, false);
}

void GameEditorCanvas::Show(bool value) {
    SetActive(buttonsContainer, value);
    SetActive(buffsContainer, value);
}

// The order must match GameEditor::DropWords, because Sync picks a toggle by the word's index.
// Entries may be null.
std::vector<platform::Toggle*> GameEditorCanvas::DropToggles() const {
    return {swordToggle.TryGet(), staffToggle.TryGet(), armorToggle.TryGet(), bowToggle.TryGet(),
            shieldToggle.TryGet()};
}

void GameEditorCanvas::Sync(const GameEditor::CellContent& content) {
    auto find = [&]() -> int {
        const auto* dropdown = contentDropdown.TryGet();
        if (dropdown == nullptr) return -1;
        const auto& options = dropdown->Options();
        for (std::size_t i = 0; i < options.size(); ++i)
            if (options[i].text == content.Type) return static_cast<int>(i);
        return -1;
    };
    int option = find();
    // The dropdown lists one enemy category at a time. A kind missing from it may belong to the
    // other, so the pair is flipped, the list refilled and the search repeated. If it is still not
    // found, the dropdown keeps its value.
    if (option < 0 && normalEnemiesToggle) {
        FlipEnemyToggle();
        option = find();
    }
    if (auto* dropdown = contentDropdown.TryGet(); dropdown != nullptr && option >= 0)
        dropdown->SetValueWithoutNotify(option);

    if (HoldsNoEnemy(content.Type)) {
        SetActive(buffsContainer, false);
        return;
    }
    SetActive(buffsContainer, true);
    const auto toggles = DropToggles();
    // All are switched off first, so no drop of the previously selected cell stays ticked.
    for (auto* toggle : toggles)
        if (toggle != nullptr) toggle->SetIsOnWithoutNotify(false);
    const auto& words = GameEditor::DropWords();
    for (const auto& drop : content.Drops) {
        const auto word = std::find(words.begin(), words.end(), drop);
        if (word == words.end()) throw ArgumentOutOfRangeError("drop", "unexpected drop: '" + drop + "'");
        // For "bow" the index is 3, which is bowToggle.
        if (auto* toggle = toggles[static_cast<std::size_t>(word - words.begin())]) toggle->SetIsOnWithoutNotify(true);
    }
}

void GameEditorCanvas::FlipEnemyToggle() {
    auto* normal = normalEnemiesToggle.TryGet();
    auto* elite = eliteEnemiesToggle.TryGet();
    // Turning one of the pair on turns the other off, which the pair reports; this is no choice of the
    // developer's, so the selected cell keeps its enemy.
    _flipping = true;
    if (normal != nullptr && !normal->IsOn()) normal->SetIsOnWithoutNotify(true);
    else if (elite != nullptr && !elite->IsOn())
        elite->SetIsOnWithoutNotify(true);
    _flipping = false;
    // Called directly, because OnNormalEnemiesToggleChanged does not refill the list while
    // _flipping is set.
    PopulateEnemiesDropdown();
}

void GameEditorCanvas::PopulateEnemiesDropdown() {
    auto* dropdown = contentDropdown.TryGet();
    auto* normal = normalEnemiesToggle.TryGet();
    auto* elite = eliteEnemiesToggle.TryGet();
    const bool normalOn = normal != nullptr && normal->IsOn();
    // These two must stay at 0 and 1: the reset and obstacle buttons choose them by number.
    std::vector<std::string> texts{"empty", "obstacle"};
    // Each category other than "normal" goes into the list shown while the normal toggle is off.
    for (const auto& [kind, category] : ReadEnemies())
        if ((category == "normal") == normalOn) texts.push_back(kind);
    if (dropdown != nullptr) {
        dropdown->ClearOptions();
        dropdown->AddOptions(texts);
    }
    // The toggle that is on cannot be clicked, so the developer changes category only by turning
    // on the other one.
    if (normal != nullptr) normal->SetInteractable(!normal->IsOn());
    if (elite != nullptr) elite->SetInteractable(!elite->IsOn());
}

void GameEditorCanvas::OnNormalEnemiesToggleChanged() {
    if (_flipping) return;
    // The text is copied now, since refilling the dropdown discards its options.
    std::optional<std::string> selected;
    if (const auto* dropdown = contentDropdown.TryGet()) {
        const int value = dropdown->Value();
        if (value >= 0 && static_cast<std::size_t>(value) < dropdown->Options().size())
            selected = dropdown->Options()[static_cast<std::size_t>(value)].text;
    }
    PopulateEnemiesDropdown();
    if (!selected || HoldsNoEnemy(*selected)) return;
    auto* dropdown = contentDropdown.TryGet();
    if (dropdown == nullptr) return;
    for (const auto& option : dropdown->Options())
        if (option.text == *selected) return;
    // The chosen kind is not in the new list, so the selected cell is set to empty, which also
    // clears its drops.
    dropdown->SetValueWithoutNotify(0);
    if (GameEditor::HasInstance()) GameEditor::Instance().OnValueChanged(0);
}

bool GameEditorCanvas::CheckProjectPath(const std::optional<std::string>& path) {
    Show(false);
    SetActive(savePanel, false);
    SetActive(editorPanel, false);
    SetActive(selectLevelPanel, false);
    // The folder question is put up before any check, so each refusal can simply return; only
    // success hides it again.
    SetActive(projectPathPanel, true);
    auto refuse = [&](const std::string& why) {
        if (auto* status = projectPathStatus.TryGet()) status->SetText(why);
        return false;
    };
    if (!path || path->empty()) return refuse("");
    namespace fs = std::filesystem;
    // With an error code, a path that cannot be examined counts as missing and raises no
    // exception.
    std::error_code error;
    const fs::path root(*path);
    if (!fs::is_directory(root, error)) return refuse("There is no folder " + *path);
    // All three files must be there before any stored path changes, so a refused folder leaves the
    // previous paths in place.
    for (const char* file : {EnemiesFile, LevelsFile, DungeonFile})
        if (!fs::is_regular_file(root / file, error)) return refuse(std::string("The folder has no ") + file);

    _pathToEnemies = (root / EnemiesFile).string();
    _pathToLevels = (root / LevelsFile).string();
    _pathToDungeon = (root / DungeonFile).string();
    if (auto* status = projectPathStatus.TryGet()) status->SetText("");
    PopulateEnemiesDropdown();
    PopulateLevelsDropdown(false);
    UpdateInterface();
    SetActive(selectLevelPanel, true);
    SetActive(projectPathPanel, false);
    return true;
}

void GameEditorCanvas::OnCheckProjectPathButton() {
    const auto* input = projectPathInput.TryGet();
    const std::string path = input != nullptr ? input->GetText() : std::string();
    // Only an accepted path is remembered for the next start.
    if (!CheckProjectPath(path)) return;
    platform::Preferences::SetString(PathPreference, path);
    platform::Preferences::Save();
}

void GameEditorCanvas::ChangeProject() {
    // With the key gone, StartSequence finds no path and asks again. The input field keeps its old
    // text.
    platform::Preferences::DeleteKey(PathPreference);
    platform::Preferences::Save();
    StartSequence().Forget();
}

void GameEditorCanvas::PopulateLevelsDropdown(bool resetInput) {
    auto* maps = selectMapInput.TryGet();
    auto* levels = selectLevelInput.TryGet();
    if (maps != nullptr) maps->ClearOptions();
    if (levels != nullptr) levels->ClearOptions();
    _maps.clear();
    auto file = ReadLevelsFile(GetLevelsPath());
    _maps = std::move(file.maps);
    _header = std::move(file.header);
    _lineBreak = std::move(file.lineBreak);
    _tail = std::move(file.tail);
    _levelBase = file.levelBase;

    std::vector<std::string> texts;
    // With maps 3, 5 and 8 and map 5 current, this becomes 1. It stays 0 when the current map is
    // not in the file.
    int selected = 0;
    for (const auto& [map, rows] : _maps) {
        if (map == _currentMap) selected = static_cast<int>(texts.size());
        texts.push_back(std::to_string(map));
    }
    if (maps != nullptr) {
        maps->AddOptions(texts);
        maps->SetValueWithoutNotify(resetInput ? 0 : selected);
    }
    // The value was set without notifying, so the rest of the chain is started by hand, once.
    OnSelectMapInput();
}

void GameEditorCanvas::OnSelectMapInput() {
    if (const auto* maps = selectMapInput.TryGet(); maps != nullptr && !maps->Options().empty())
        _currentMap = OptionNumber(*maps);
    auto* levels = selectLevelInput.TryGet();
    if (levels != nullptr) {
        levels->ClearOptions();
        std::vector<std::string> texts;
        if (const auto* rows = _maps.TryGet(_currentMap))
            for (const auto& [index, row] : *rows) texts.push_back(std::to_string(index));
        levels->AddOptions(texts);
        // A change of map starts at the first level listed, whichever level was open before.
        levels->SetValueWithoutNotify(0);
    }
    OnSelectLevelInput();
    UpdateInterface();
}

void GameEditorCanvas::OnSelectLevelInput() {
    if (const auto* levels = selectLevelInput.TryGet(); levels != nullptr && !levels->Options().empty())
        _currentLevel = OptionNumber(*levels);
    OpenLevel();
}

// Null when the map or the level is not in _maps; callers then use an empty layout.
const GameEditorCanvas::LevelRow* GameEditorCanvas::CurrentRow() const {
    const auto* rows = _maps.TryGet(_currentMap);
    return rows != nullptr ? rows->TryGet(_currentLevel) : nullptr;
}

void GameEditorCanvas::OpenLevel() {
    const auto* row = CurrentRow();
    if (auto* title = editorTitle.TryGet())
        title->SetText(
            fmt::format("{0} {1}, level {2}", _isDungeon ? "Dungeon stage" : "Map", _currentMap, _currentLevel));
    if (GameEditor::HasInstance()) GameEditor::Instance().LoadLevel(row != nullptr ? row->layout : std::string());
}

void GameEditorCanvas::UpdateInterface() {
    if (auto* button = plusMapButton.TryGet()) button->SetInteractable(!_isDungeon);
    const auto* rows = _maps.TryGet(_currentMap);
    // A map's last remaining level cannot be removed.
    if (auto* button = minusLevelButton.TryGet()) button->SetInteractable(rows != nullptr && rows->size() > 1);
}

void GameEditorCanvas::OnDungeonToggleChanged(bool value) {
    // Set before the refill, because OpenLevel reads it for the title. The refill starts at the
    // first map, since the current number belongs to the other list.
    _isDungeon = value;
    PopulateLevelsDropdown(true);
    UpdateInterface();
}

bool GameEditorCanvas::HasUnsavedChanges() const {
    if (!GameEditor::HasInstance()) return false;
    const auto& editor = GameEditor::Instance();
    const auto* row = CurrentRow();
    // The stored layout as the grid would print it, so that a row written in another order of cells
    // does not count as changed.
    const std::string stored = row != nullptr ? editor.Normalise(row->layout) : std::string();
    return editor.PrintMap() != stored;
}

void GameEditorCanvas::OnOpenMapButton() {
    SetActive(selectLevelPanel, false);
    SetActive(editorPanel, true);
    if (GameEditor::HasInstance()) GameEditor::Instance().StartEdit();
}

void GameEditorCanvas::OnExitButton() {
    // While the question is open the selection and the painted grid are kept, so OnBackButton can
    // carry on where the developer left off.
    if (HasUnsavedChanges()) {
        SetActive(savePanel, true);
    } else {
        if (GameEditor::HasInstance()) GameEditor::Instance().OnButtonCloseClicked();
        SetActive(selectLevelPanel, true);
    }
    SetActive(editorPanel, false);
}

void GameEditorCanvas::OnBackButton() {
    SetActive(editorPanel, true);
    SetActive(savePanel, false);
    if (GameEditor::HasInstance()) GameEditor::Instance().StartEdit();
}

void GameEditorCanvas::OnSaveButton() {
    if (GetLevelsPath().empty()) return;
    // Stored before the grid is closed; HasUnsavedChanges compares with this row from now on.
    if (GameEditor::HasInstance()) _maps[_currentMap][_currentLevel].layout = GameEditor::Instance().PrintMap();
    Write();
    if (GameEditor::HasInstance()) GameEditor::Instance().OnButtonCloseClicked();
    SetActive(editorPanel, false);
    SetActive(savePanel, false);
    SetActive(selectLevelPanel, true);
}

void GameEditorCanvas::OnDontSaveButton() {
    // Loading the stored row again is what throws the painted changes away.
    OpenLevel();
    if (GameEditor::HasInstance()) GameEditor::Instance().OnButtonCloseClicked();
    SetActive(editorPanel, false);
    SetActive(selectLevelPanel, true);
    SetActive(savePanel, false);
}

void GameEditorCanvas::OnAddObstacleButton() {
    auto* dropdown = contentDropdown.TryGet();
    if (dropdown == nullptr || dropdown->Options().size() < 2) return;
    // Option 1 is "obstacle". The dropdown is set without notifying, so the grid is told directly,
    // and it ignores the call when no cell is selected.
    dropdown->SetValueWithoutNotify(1);
    if (GameEditor::HasInstance()) GameEditor::Instance().OnValueChanged(1);
}

void GameEditorCanvas::OnResetToEmptyButton() {
    auto* dropdown = contentDropdown.TryGet();
    if (dropdown == nullptr || dropdown->Options().empty()) return;
    // Option 0 is "empty", so the cell loses its drops as well.
    dropdown->SetValueWithoutNotify(0);
    if (GameEditor::HasInstance()) GameEditor::Instance().OnValueChanged(0);
}

}  // namespace Game
