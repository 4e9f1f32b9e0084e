// A layout painted in the level editor, written into a copy of the game's tables, is the board the game
// then sets up: the enemies stand where they were painted, and every other row of the table is as it was.

#include "../combat/run/RunFixture.h"

#include "game/combat/board/ArenaManager.h"
#include "game/editor/EditorCell.h"
#include "game/editor/GameEditor.h"
#include "game/editor/GameEditorCanvas.h"
#include "game/editor/GameEditorScene.h"
#include "platform/device/Preferences.h"
#include "platform/ui/Dropdown.h"

#include <gmock/gmock.h>

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

using Game::GameEditor;
using Game::GameEditorCanvas;

// Binary mode keeps line endings as they are stored, so a changed ending would show in the
// comparison; a file that can't be opened reads as an empty text.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A final newline adds no empty line at the end, so texts with and without one give the same list;
// a "\r" stays on its line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Works the editor through its handlers instead of by taps, so cells and panels need not lie under
// a pointer; the scene must be loaded before Select or Paint is used.
class EditedLevelTest : public run_test::RunTest {
protected:
    // Runs even when an assertion ended the test early, so the copied tables go too; the error
    // code keeps a failed removal from throwing.
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(project, ignored);
        RunTest::TearDown();
    }

    // Cells are held by handles that may be empty, hence the null check. A position without a cell
    // clicks nothing and leaves the earlier selection.
    void Select(GameEditor& editor, Game::CellPosition position) {
        for (const auto& handle : editor.Cells())
            if (auto* cell = handle.TryGet(); cell != nullptr && cell->Position() == position)
                editor.OnOnCellClicked(*cell);
    }
    // Selecting comes first because the drop-down acts on the selected cell, and its options can
    // change with the selection. A kind that is not offered leaves the cell as it was, which the
    // last assertion reports.
    void Paint(GameEditor& editor, GameEditorCanvas& canvas, Game::CellPosition position, const std::string& kind) {
        Select(editor, position);
        const auto& options = canvas.ContentDropdown()->Options();
        for (std::size_t i = 0; i < options.size(); ++i)
            if (options[i].text == kind) editor.OnValueChanged(static_cast<int>(i));
        ASSERT_EQ(editor.ContentAt(position)->Type, kind);
    }

    std::filesystem::path project;
};

TEST_F(EditedLevelTest, APaintedLayoutIsPlayedWhereItWasPainted) {
    // The process number keeps simultaneous runs apart; the removal below clears what an earlier
    // process with the same number may have left.
    project = std::filesystem::temp_directory_path() / ("ember-vale-edited-level-" + std::to_string(::getpid()));
    std::filesystem::remove_all(project);
    std::filesystem::create_directories(project / "Assets");
    std::filesystem::copy(std::filesystem::path(EV_SOURCE_ASSETS) / "conf", project / "Assets/conf",
                          std::filesystem::copy_options::recursive);
    const auto levels = project / GameEditorCanvas::LevelsFile;
    // Read before the editor opens, so it holds the rows as copied.
    const auto before = Lines(ReadFile(levels));

    // The editor opens on the first level of map 1, the first fight of the campaign.
    platform::Preferences::SetString(GameEditorCanvas::PathPreference, project.string());
    Game::GameEditorScene::Register();
    auto load = platform::SceneManager::LoadSceneAsync(Game::GameEditorScene::Name);
    RunUntil([&] { return load.IsCompleted() && GameEditorCanvas::HasInstance(); });
    RunFrames(2);
    auto& canvas = GameEditorCanvas::Instance();
    auto& editor = GameEditor::Instance();
    ASSERT_EQ(canvas.CurrentMap(), 1);
    ASSERT_EQ(canvas.CurrentLevel(), 0);
    canvas.OnOpenMapButton();
    // Loops over a copy, since each reset changes the contents being walked.
    for (const auto& content : std::vector(editor.Contents()))
        if (content.Type != "empty") {
            Select(editor, content.Position);
            canvas.OnResetToEmptyButton();
        }
    Paint(editor, canvas, {5, 0}, "en_wolf");
    Paint(editor, canvas, {1, 2}, "en_goblin");
    // The drop goes to the cell still selected, the goblin's at 1,2, so this must come before the
    // next Select.
    editor.OnBuffButtonClicked("sword");
    Select(editor, {3, 3});
    canvas.OnAddObstacleButton();
    // Leaving with unsaved changes brings up the save question; the save button then answers it
    // and writes the table.
    canvas.OnExitButton();
    canvas.OnSaveButton();

    const auto after = Lines(ReadFile(levels));
    // Stops here on a difference, because the loop indexes both lists by the same number.
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        // True only for a row that begins with map 1, level 0. Its groups come out by grid row,
        // then column, whatever the painting order.
        if (before[i].rfind("1,0,", 0) == 0)
            EXPECT_EQ(after[i], "1,0,[5;0;en_wolf][1;2;en_goblin;sword][3;3;obstacle]");
        else
            EXPECT_EQ(after[i], before[i]) << "line " << i + 1;
    }
    auto unload = platform::SceneManager::UnloadSceneAsync(Game::GameEditorScene::Name);
    RunUntil([&] { return unload.IsCompleted(); });

    // The game reads the project's tables, then plays the first level of map 1.
    Game::ABTestReference::CSV_LIST.clear();
    // The root points at the project only while the tables load: its Assets folder holds nothing
    // but conf, so the scene needs the default root back.
    platform::AssetCatalogue::SetRoot(project / "Assets");
    auto tables = Game::Conf::Init("a", std::nullopt);
    ASSERT_TRUE(tables.IsCompleted());
    tables.Result();
    platform::AssetCatalogue::SetRoot(platform::AssetCatalogue::DefaultRoot());
    StartRun(0);
    LoadScene();

    // Sorted by kind, so the order of the units doesn't matter; this works because each painted
    // kind appears once.
    std::map<std::string, std::string> enemies;
    for (auto* unit : Game::UnitManager::Instance().GetUnits()) {
        if (unit->Team() != Game::UnitTeam::TeamEnemy) continue;
        std::string items;
        for (const auto& item : unit->Data()->Buffs()) items += std::to_string(static_cast<int>(item->GetBuffType()));
        enemies[unit->Data()->Kind()] = std::to_string(unit->Position().x) + "," + std::to_string(unit->Position().y) +
                                        (items.empty() ? "" : " items " + items);
    }
    // The board puts a painted row five further up: 5,0 becomes 5,5 and 1,2 becomes 1,7. The
    // goblin's sword is item type 0.
    EXPECT_THAT(enemies,
                ::testing::ElementsAre(::testing::Pair("en_goblin", "1,7 items 0"), ::testing::Pair("en_wolf", "5,5")));
    // Obstacles are looked up on the arena, not among the units; the one painted at 3,3 is at 3,8
    // by the same shift of five.
    EXPECT_NE(Game::ArenaManager::Instance().GetObstacleAt({3, 8}), nullptr);
}

}  // namespace
