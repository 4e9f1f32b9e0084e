#pragma once
// The level editor's panels and files: the project folder, the choice of a map and a level of the
// campaign or the dungeon table, the controls that paint the selected cell, and the save question. It
// keeps the chosen levels table as a working copy and writes the whole file back at every addition,
// deletion and save, leaving every row it did not change exactly as it was.

#include "game/app/Singleton.h"
#include "game/editor/GameEditor.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Task.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {
class Dropdown;
class InputField;
class Toggle;
}  // namespace platform

namespace Game {

class UIButton;
class UIText;

class GameEditorCanvas : public Singleton<GameEditorCanvas> {
public:
    static constexpr const char* PathPreference = "GameEditorPathToProject";
    static constexpr const char* EnemiesFile = "Assets/conf/combat/enemy.csv";
    static constexpr const char* LevelsFile = "Assets/conf/combat/levels.csv";
    static constexpr const char* DungeonFile = "Assets/conf/dungeon/dungeon_levels.csv";

    // One level of the working table. A row read from the file keeps its text, so that it is written
    // back byte for byte for as long as its numbers and layout stay as read.
    struct LevelRow {
        std::string layout;
        std::string extraCells;  // the cells after the layout, with their leading comma
        std::optional<std::string> original;
        int originalMap = 0;
        int originalIndex = 0;
        std::string originalLayout;
    };
    using LevelTable = platform::OrderedMap<int, platform::OrderedMap<int, LevelRow>>;

    platform::Handle<platform::GameObject> loadPanel;
    platform::Handle<platform::GameObject> projectPathPanel;
    platform::Handle<platform::InputField> projectPathInput;
    platform::Handle<UIText> projectPathStatus;
    platform::Handle<platform::GameObject> selectLevelPanel;
    platform::Handle<platform::Dropdown> selectMapInput;
    platform::Handle<platform::Dropdown> selectLevelInput;
    platform::Handle<platform::Toggle> dungeonToggle;
    platform::Handle<UIButton> plusMapButton;
    platform::Handle<UIButton> minusLevelButton;
    platform::Handle<platform::GameObject> savePanel;
    platform::Handle<platform::GameObject> editorPanel;
    platform::Handle<UIText> editorTitle;
    platform::Handle<platform::Dropdown> contentDropdown;
    platform::Handle<platform::Toggle> normalEnemiesToggle;
    platform::Handle<platform::Toggle> eliteEnemiesToggle;
    platform::Handle<platform::Toggle> swordToggle;
    platform::Handle<platform::Toggle> staffToggle;
    platform::Handle<platform::Toggle> armorToggle;
    platform::Handle<platform::Toggle> bowToggle;
    platform::Handle<platform::Toggle> shieldToggle;
    platform::Handle<platform::GameObject> buttonsContainer;
    platform::Handle<platform::GameObject> buffsContainer;

    platform::Dropdown* ContentDropdown() const { return contentDropdown.TryGet(); }

    // Shows or hides the controls of the selected cell.
    void Show(bool value);
    void Sync(const GameEditor::CellContent& content);
    bool CheckProjectPath(const std::optional<std::string>& path);
    const std::string& GetLevelsPath() const { return _isDungeon ? _pathToDungeon : _pathToLevels; }
    void PopulateEnemiesDropdown();
    void PopulateLevelsDropdown(bool resetInput);
    void UpdateInterface();
    void OpenLevel();
    bool HasUnsavedChanges() const;
    void FlipEnemyToggle();
    void ReindexMaps();
    void Write();

    // Handlers of the panels' controls.
    void ChangeProject();
    void OnCheckProjectPathButton();
    void OnNormalEnemiesToggleChanged();
    void OnDungeonToggleChanged(bool value);
    void OnSelectMapInput();
    void OnSelectLevelInput();
    void OnOpenMapButton();
    void OnExitButton();
    void OnBackButton();
    void OnSaveButton();
    void OnDontSaveButton();
    void OnAddObstacleButton();
    void OnResetToEmptyButton();
    void NewMapButton();
    void NewLevelButton();
    void DeleteButton();

    const LevelTable& Maps() const { return _maps; }
    int CurrentMap() const { return _currentMap; }
    int CurrentLevel() const { return _currentLevel; }
    bool IsDungeon() const { return _isDungeon; }

    // The table of a levels file and what lies around its rows; the header, the line break and the
    // lines from the one that ends the table onwards are kept as read.
    struct TableFile {
        std::string header = "map,index,level";
        std::string lineBreak = "\n";
        std::string tail;
        int levelBase = 0;
        LevelTable maps;
    };
    static TableFile ReadLevelsFile(const std::string& path);
    static std::string PrintLevelsFile(const TableFile& file);

protected:
    void Start() override;

private:
    platform::Task<void> StartSequence();
    const LevelRow* CurrentRow() const;
    std::vector<platform::Toggle*> DropToggles() const;
    std::vector<std::pair<std::string, std::string>> ReadEnemies() const;

    std::string _pathToLevels;
    std::string _pathToDungeon;
    std::string _pathToEnemies;
    LevelTable _maps;
    // What the file holds besides its rows, written back around them.
    std::string _header = "map,index,level";
    std::string _lineBreak = "\n";
    std::string _tail;
    int _levelBase = 0;
    int _currentMap = 1;
    int _currentLevel = 1;
    bool _isDungeon = false;
    bool _flipping = false;
};

}  // namespace Game
