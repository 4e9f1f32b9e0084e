#pragma once
// The level editor on a bench: a small project folder of fixture tables in a temporary folder, the
// editor's scene loaded over it, and taps on its controls and cells where a finger would land.

#include "game/editor/EditorCell.h"
#include "game/editor/GameEditor.h"
#include "game/editor/GameEditorCanvas.h"
#include "game/editor/GameEditorScene.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/device/Preferences.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTestScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

namespace editor_test {

// Four enemies: two ordinary, an elite and a boss, as the configuration names their categories.
inline const char* const Enemies = "kind,type,damage_physical\n"
                                   "en_wolf,normal,16\n"
                                   "en_goblin,normal,14\n"
                                   "en_ogre,elite,30\n"
                                   "en_treant,boss,30\n";

class EditorTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        platform::AssetCatalogue::SetRoot(platform::AssetCatalogue::DefaultRoot());
        platform::Preferences::Reset();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Of this process too: the same test may run at once from another build.
        project =
            std::filesystem::temp_directory_path() / (std::string("ember-vale-editor-") + test->test_suite_name() +
                                                      "-" + test->name() + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(project);
        std::filesystem::create_directories(project / "Assets/conf/combat");
        std::filesystem::create_directories(project / "Assets/conf/dungeon");
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(project, ignored);
        UiTest::TearDown();
    }

    static void WriteFile(const std::filesystem::path& file, const std::string& text) {
        std::ofstream out(file, std::ios::binary);
        out << text;
    }
    static std::string ReadFile(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::filesystem::path LevelsPath() const { return project / Game::GameEditorCanvas::LevelsFile; }
    std::filesystem::path DungeonPath() const { return project / Game::GameEditorCanvas::DungeonFile; }
    std::string Levels() const { return ReadFile(LevelsPath()); }

    // Writes the project's three tables and opens the editor on it, as a stored folder would.
    void Open(const std::string& levels,
              const std::string& dungeon = "map,index,level\n1,0,[2;1;en_wolf]\n1,1,[4;1;en_wolf]\n",
              const std::string& enemies = Enemies) {
        WriteFile(project / Game::GameEditorCanvas::EnemiesFile, enemies);
        WriteFile(LevelsPath(), levels);
        WriteFile(DungeonPath(), dungeon);
        platform::Preferences::SetString(Game::GameEditorCanvas::PathPreference, project.string());
        StartEditor();
    }
    void StartEditor() {
        if (!platform::SceneManager::IsRegistered(Game::GameEditorScene::Name)) Game::GameEditorScene::Register();
        auto load = platform::SceneManager::LoadSceneAsync(Game::GameEditorScene::Name);
        RunFrames(3);
        ASSERT_TRUE(load.IsCompleted());
        editorCanvas = &Game::GameEditorCanvas::Instance();
        editor = &Game::GameEditor::Instance();
    }

    platform::GameObject& Named(const std::string& name) {
        auto* found = FindIn(editorCanvas->GetGameObject(), name);
        if (found == nullptr) throw std::runtime_error("no object named " + name);
        return *found;
    }
    bool Shown(const platform::Handle<platform::GameObject>& panel) const {
        const auto* object = panel.TryGet();
        return object != nullptr && object->ActiveInHierarchy();
    }

    // A tap in the middle of a named control, which must be what a finger there would touch.
    void TapNamed(const std::string& name) { TapObject(Named(name)); }
    void TapObject(platform::GameObject& object) {
        const auto* rect = object.GetComponent<platform::RectTransform>();
        ASSERT_NE(rect, nullptr) << object.Name();
        const glm::vec2 at = rect->RectIn(editorCanvas->GetTransform()).Center();
        auto* top = TopAt(at);
        ASSERT_TRUE(top != nullptr && (top == &object || top->IsChildOf(object)))
            << object.Name() << " is covered by " << (top != nullptr ? top->Name() : std::string("nothing"));
        Tap(at);
    }
    void TapCell(int x, int y) { TapNamed("EditorCell_" + std::to_string(x) + "_" + std::to_string(y)); }
    // Opens a drop-down and taps the row of the option with this text.
    void Choose(const std::string& dropdown, const std::string& option) {
        auto& object = Named(dropdown);
        auto* control = object.GetComponent<platform::Dropdown>();
        ASSERT_NE(control, nullptr) << dropdown;
        TapObject(object);
        int index = -1;
        for (std::size_t i = 0; i < control->Options().size(); ++i)
            if (control->Options()[i].text == option) index = static_cast<int>(i);
        ASSERT_GE(index, 0) << option << " is no option of " << dropdown;
        auto* row = control->ItemObject(index);
        ASSERT_NE(row, nullptr);
        const auto* rect = row->GetComponent<platform::RectTransform>();
        Tap(rect->RectIn(editorCanvas->GetTransform()).Center());
    }
    // Opens a level for painting: the map and level chosen by their numbers, then the edit button.
    void Edit(int map, int level) {
        Choose("SelectMapInput", std::to_string(map));
        Choose("SelectLevelInput", std::to_string(level));
        TapNamed("OpenMapButton");
    }

    Game::GameEditor::CellContent& At(int x, int y) { return *editor->ContentAt({x, y}); }

    std::filesystem::path project;
    Game::GameEditorCanvas* editorCanvas = nullptr;
    Game::GameEditor* editor = nullptr;

private:
    static platform::GameObject* FindIn(platform::GameObject& root, const std::string& name) {
        for (const auto& child : root.Children()) {
            if (child->IsDestroyed()) continue;
            if (child->Name() == name) return child.get();
            if (auto* found = FindIn(*child, name)) return found;
        }
        return nullptr;
    }
};

}  // namespace editor_test
