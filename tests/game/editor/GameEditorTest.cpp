// The level editor played by taps: painting cells, the panels' flow, the table changes and what a write
// leaves of the file.

#include "EditorFixture.h"

#include "game/config/LevelRecords.h"
#include "game/ui/UIButton.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"

#include <gmock/gmock.h>

namespace editor_test {
namespace {

using Game::GameEditorCanvas;
using ::testing::ElementsAre;

// A campaign table counting its levels from 1, with three maps.
const char* const ThreeMaps = "map,index,level\n"
                              "1,1,[1;1;en_wolf]\n"
                              "1,2,[2;2;en_wolf]\n"
                              "1,3,[3;3;en_wolf]\n"
                              "2,1,[4;4;en_goblin]\n"
                              "3,1,[5;5;en_goblin]\n"
                              "3,2,[6;6;en_goblin]\n";

bool IsOn(platform::GameObject& object) { return object.GetComponent<platform::Toggle>()->IsOn(); }
bool Interactable(platform::GameObject& object) { return object.GetComponent<platform::Selectable>()->Interactable(); }

TEST_F(EditorTest, PaintedCellsPrintAsTheGameReadsThem) {
    Open("map,index,level\n1,0,\n");
    Edit(1, 0);
    TapCell(2, 0);
    TapNamed("AddObstacleButton");
    TapCell(3, 1);
    Choose("ContentDropdown", "en_goblin");
    TapNamed("SwordToggle");

    EXPECT_EQ(editor->PrintMap(), "[2;0;obstacle][3;1;en_goblin;sword]");
    const auto read = Game::VOLevel::ParseLevel(editor->PrintMap());
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1].Kind, "en_goblin");
    EXPECT_EQ(read[1].Position, (Game::CellPosition{3, 6}));
    EXPECT_THAT(read[1].Buffs, ElementsAre("sword"));

    // The selected cell is yellow, the obstacle red, and the enemy green once another cell is selected.
    auto* obstacle = editor->Cells()[2].TryGet();
    EXPECT_EQ(obstacle->FillColor(), glm::vec4(1, 0, 0, 1));
    auto* enemy = editor->Cells()[7 + 3].TryGet();
    EXPECT_EQ(enemy->FillColor(), glm::vec4(1, 235.0f / 255.0f, 4.0f / 255.0f, 1));
    EXPECT_TRUE(enemy->IsSpawnShown());
    TapCell(0, 0);
    EXPECT_EQ(enemy->FillColor(), glm::vec4(0, 1, 0, 1));
    EXPECT_FALSE(editor->Cells()[1].TryGet()->IsFillShown());
}

TEST_F(EditorTest, ATapWhereTwoCellsBoxesOverlapGoesToTheHexItFallsIn) {
    Open("map,index,level\n1,0,\n");
    Edit(1, 0);
    // Inside the hex of cell 0,0 and inside the box, not the hex, of cell 1,0, which lies on top.
    const auto& cell = Named("EditorCell_0_0").GetTransform();
    const glm::vec2 centre =
        static_cast<const platform::RectTransform&>(cell).RectIn(editorCanvas->GetTransform()).Center();
    const float unit = Game::GameEditorScene::CellUnit;
    Tap(centre + glm::vec2(0.6f * unit, 0.1f * unit));
    ASSERT_NE(editor->CurrentCell(), nullptr);
    EXPECT_EQ(editor->CurrentCell()->Position(), (Game::CellPosition{0, 0}));
}

TEST_F(EditorTest, DropsFollowTheTogglesAndGoWithTheEnemy) {
    Open("map,index,level\n1,0,[3;1;en_wolf;bow;sword]\n");
    Edit(1, 0);
    TapCell(3, 1);
    // The cell's drops are shown on the toggles.
    EXPECT_TRUE(IsOn(Named("SwordToggle")));
    EXPECT_TRUE(IsOn(Named("BowToggle")));
    EXPECT_FALSE(IsOn(Named("StaffToggle")));

    TapNamed("StaffToggle");
    TapNamed("StaffToggle");
    TapNamed("SwordToggle");
    EXPECT_THAT(At(3, 1).Drops, ElementsAre("bow"));

    TapNamed("AddObstacleButton");
    EXPECT_EQ(At(3, 1).Type, "obstacle");
    EXPECT_TRUE(At(3, 1).Drops.empty());
    EXPECT_FALSE(Shown(editorCanvas->buffsContainer));
}

TEST_F(EditorTest, ClicksOutsideEditingChangeNothing) {
    Open("map,index,level\n1,0,[3;1;en_wolf]\n");
    TapNamed("OpenMapButton");
    TapNamed("ExitButton");
    // Back on the selection: the grid is not being edited, and the cells lie under the panel anyway.
    editor->OnOnCellClicked(*editor->Cells()[0].TryGet());
    EXPECT_EQ(editor->CurrentCell(), nullptr);
    EXPECT_FALSE(Shown(editorCanvas->buttonsContainer));
}

TEST_F(EditorTest, LeavingWithChangesAsksFirst) {
    const std::string table = "map,index,level\n1,0,[3;3;en_wolf][1;1;en_goblin]\n";
    Open(table);
    Edit(1, 0);
    // The stored groups are in another order than the grid prints them; that is no change.
    TapNamed("ExitButton");
    EXPECT_TRUE(Shown(editorCanvas->selectLevelPanel));
    EXPECT_FALSE(Shown(editorCanvas->savePanel));

    TapNamed("OpenMapButton");
    TapCell(5, 5);
    TapNamed("AddObstacleButton");
    TapNamed("ExitButton");
    EXPECT_TRUE(Shown(editorCanvas->savePanel));
    EXPECT_FALSE(Shown(editorCanvas->editorPanel));

    TapNamed("BackButton");
    EXPECT_TRUE(Shown(editorCanvas->editorPanel));
    TapNamed("ExitButton");
    TapNamed("DontSaveButton");
    EXPECT_TRUE(Shown(editorCanvas->selectLevelPanel));
    EXPECT_EQ(At(5, 5).Type, "empty");
    EXPECT_EQ(Levels(), table);

    TapNamed("OpenMapButton");
    TapCell(5, 5);
    TapNamed("AddObstacleButton");
    TapNamed("ExitButton");
    TapNamed("SaveButton");
    EXPECT_TRUE(Shown(editorCanvas->selectLevelPanel));
    EXPECT_EQ(Levels(), "map,index,level\n1,0,[1;1;en_goblin][3;3;en_wolf][5;5;obstacle]\n");
}

TEST_F(EditorTest, DeletingALevelRenumbersTheRestAndRewritesTheFile) {
    Open(ThreeMaps);
    Choose("SelectMapInput", "1");
    Choose("SelectLevelInput", "2");
    TapNamed("MinusLevelButton");
    EXPECT_EQ(Levels(), "map,index,level\n"
                        "1,1,[1;1;en_wolf]\n"
                        "1,2,[3;3;en_wolf]\n"
                        "2,1,[4;4;en_goblin]\n"
                        "3,1,[5;5;en_goblin]\n"
                        "3,2,[6;6;en_goblin]\n");

    // The only level of map 2 goes with its map; map 3 becomes map 2 and stays the one in hand.
    Choose("SelectMapInput", "2");
    EXPECT_FALSE(Interactable(Named("MinusLevelButton")));
    editorCanvas->DeleteButton();
    EXPECT_EQ(Levels(), "map,index,level\n"
                        "1,1,[1;1;en_wolf]\n"
                        "1,2,[3;3;en_wolf]\n"
                        "2,1,[5;5;en_goblin]\n"
                        "2,2,[6;6;en_goblin]\n");
    EXPECT_EQ(editorCanvas->CurrentMap(), 2);
    EXPECT_EQ(At(5, 5).Type, "en_goblin");
}

TEST_F(EditorTest, MapsOutOfOrderKeepTheirOrderUntilTheFirstDeletion) {
    Open("map,index,level\n2,0,[1;1;en_wolf]\n1,0,[2;2;en_wolf]\n1,1,[3;3;en_wolf]\n");
    TapNamed("NewLevelButton");
    // Map 1 is the one in hand; its new level goes after its others, still below map 2's rows.
    EXPECT_EQ(Levels(), "map,index,level\n2,0,[1;1;en_wolf]\n1,0,[2;2;en_wolf]\n1,1,[3;3;en_wolf]\n1,2,\n");
    // Deleting its first level renumbers the rest from 0, and the maps come in ascending order.
    TapNamed("MinusLevelButton");
    EXPECT_EQ(Levels(), "map,index,level\n1,0,[3;3;en_wolf]\n1,1,\n2,0,[1;1;en_wolf]\n");
}

TEST_F(EditorTest, TableButtonsOfferOnlyWhatTheTableAllows) {
    const std::string single = "map,index,level\n1,0,[1;1;en_wolf]\n";
    Open(single);
    EXPECT_FALSE(Interactable(Named("MinusLevelButton")));
    EXPECT_TRUE(Interactable(Named("PlusMapButton")));
    editorCanvas->DeleteButton();
    EXPECT_EQ(Levels(), single);

    TapNamed("DungeonToggle");
    EXPECT_TRUE(editorCanvas->IsDungeon());
    EXPECT_FALSE(Interactable(Named("PlusMapButton")));
    EXPECT_TRUE(Interactable(Named("MinusLevelButton")));
    EXPECT_EQ(editor->PrintMap(), "[2;1;en_wolf]");
}

TEST_F(EditorTest, NewMapsAndLevelsTakeTheNextNumberAfterTheHighest) {
    Open("map,index,level\n1,0,[1;1;en_wolf]\n1,2,[2;2;en_wolf]\n3,0,[3;3;en_wolf]\n");
    TapNamed("NewLevelButton");
    TapNamed("PlusMapButton");
    EXPECT_EQ(Levels(), "map,index,level\n"
                        "1,0,[1;1;en_wolf]\n1,2,[2;2;en_wolf]\n1,3,\n"
                        "3,0,[3;3;en_wolf]\n"
                        "4,0,\n");
    EXPECT_EQ(editorCanvas->CurrentMap(), 4);
    EXPECT_EQ(editor->PrintMap(), "");
}

TEST_F(EditorTest, AWriteLeavesTheParkedTailAndExtraCellsAsTheyWere) {
    const std::string head = "map,index,level,note\r\n";
    const std::string kept = "1,1, [4;4;en_wolf] ,boss wave,2\r\n";
    const std::string tail = "\r\n// parked for later\r\n1,5,[1;1;en_ogre]\r\n";
    Open(head + "1,0,[1;1;en_wolf],first\r\n" + kept + tail);
    // The parked row is no level of the table.
    EXPECT_EQ(editorCanvas->Maps().at(1).size(), 2u);

    Edit(1, 0);
    TapCell(2, 2);
    TapNamed("AddObstacleButton");
    TapNamed("ExitButton");
    TapNamed("SaveButton");
    EXPECT_EQ(Levels(), head + "1,0,[1;1;en_wolf][2;2;obstacle],first\r\n" + kept + tail);
    // The file was replaced whole; nothing of the write is left beside it.
    EXPECT_THAT(std::vector<std::filesystem::path>(std::filesystem::directory_iterator(LevelsPath().parent_path()), {}),
                ::testing::Not(::testing::Contains(std::filesystem::path(LevelsPath().string() + ".new"))));
}

TEST_F(EditorTest, SwitchingTheCategoryDropsAnEnemyThatIsNotInIt) {
    Open("map,index,level\n1,0,[3;4;en_treant][1;1;en_wolf]\n");
    Edit(1, 0);
    EXPECT_TRUE(IsOn(Named("NormalEnemiesToggle")));
    EXPECT_FALSE(Interactable(Named("NormalEnemiesToggle")));
    // Selecting the boss shows the other category, and the boss stays.
    TapCell(3, 4);
    EXPECT_TRUE(IsOn(Named("EliteEnemiesToggle")));
    EXPECT_EQ(At(3, 4).Type, "en_treant");
    const auto& options = editorCanvas->ContentDropdown()->Options();
    ASSERT_EQ(options.size(), 4u);
    EXPECT_EQ(options[2].text, "en_ogre");

    TapNamed("NormalEnemiesToggle");
    EXPECT_EQ(At(3, 4).Type, "empty");
    EXPECT_EQ(editor->PrintMap(), "[1;1;en_wolf]");
}

TEST_F(EditorTest, TheProjectFolderIsCheckedAndRemembered) {
    WriteFile(project / GameEditorCanvas::EnemiesFile, Enemies);
    WriteFile(LevelsPath(), "map,index,level\n1,0,\n");
    StartEditor();
    EXPECT_TRUE(Shown(editorCanvas->projectPathPanel));
    EXPECT_FALSE(Shown(editorCanvas->loadPanel));

    // The dungeon table is missing.
    auto& input = *Named("ProjectPathInput").GetComponent<platform::InputField>();
    input.SetText(project.string());
    TapNamed("CheckProjectPathButton");
    EXPECT_TRUE(Shown(editorCanvas->projectPathPanel));
    EXPECT_FALSE(platform::Preferences::HasKey(GameEditorCanvas::PathPreference));

    WriteFile(DungeonPath(), "map,index,level\n1,0,\n");
    TapNamed("CheckProjectPathButton");
    EXPECT_TRUE(Shown(editorCanvas->selectLevelPanel));
    EXPECT_EQ(platform::Preferences::GetString(GameEditorCanvas::PathPreference), project.string());

    TapNamed("ChangeProjectButton");
    RunFrames(2);
    EXPECT_TRUE(Shown(editorCanvas->projectPathPanel));
    EXPECT_FALSE(platform::Preferences::HasKey(GameEditorCanvas::PathPreference));
}

TEST_F(EditorTest, ATableWithARepeatedLevelIsNotOpened) {
    testing_support::ExpectLoggedError("The level 0 of map 1");
    Open("map,index,level\n1,0,[1;1;en_wolf]\n1,0,[2;2;en_wolf]\n");
    EXPECT_TRUE(editorCanvas->Maps().empty());
}

}  // namespace
}  // namespace editor_test
