// ember-vale-editor: the level editor, a program of its own beside the game. It opens a window with the
// editor's scene, where a developer points it at the project folder and paints the levels' layouts.
//   ember-vale-editor [--data-dir DIR] [--size WxH]
//   ember-vale-editor --pictures DIR --project FOLDER   draws each panel off screen into DIR and quits

#include "game/editor/EditorCell.h"
#include "game/editor/GameEditor.h"
#include "game/editor/GameEditorCanvas.h"
#include "game/editor/GameEditorScene.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/device/DataDirectory.h"
#include "platform/device/Preferences.h"
#include "platform/input/EventSystem.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/SpriteAssets.h"
#include "platform/render/Window.h"
#include "platform/render/WindowEvents.h"
#include "platform/scene/Application.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasRenderer.h"
#include "platform/ui/Dropdown.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>

#include <unistd.h>

namespace {

// Returns 1, so that main can print the reason and leave with a failing exit code in a single
// return statement.
int Fail(const std::string& message) {
    std::fprintf(stderr, "ember-vale-editor: %s\n", message.c_str());
    return 1;
}

// Passes each frame the same step of 1/60 whatever the real time, so three frames always count as
// a twentieth of a second.
void Frames(int count) {
    for (int i = 0; i < count; ++i) platform::FrameLoop::RunFrame(1.0 / 60);
}

// Runs three frames first, so that a panel switched on just before the call is in the shot. An
// empty shot throws, which ends the whole run through the catch in main.
void Picture(const std::filesystem::path& folder, const std::string& name) {
    Frames(3);
    const auto shot = platform::RenderPipeline::Screenshot();
    if (shot.Empty()) throw std::runtime_error("nothing was drawn for " + name);
    const auto file = folder / (name + ".png");
    shot.SavePng(file.string());
    std::printf("%s\n", file.string().c_str());
}

// Each panel as a developer meets it: the folder question, the level choice, a level being painted with
// an enemy selected, and the question on leaving with changes. The level is not written.
void DrawPictures(const std::filesystem::path& folder, const std::string& project) {
    using Game::GameEditor;
    using Game::GameEditorCanvas;
    std::filesystem::create_directories(folder);
    // The scene loads asynchronously and the canvas's StartSequence waits a frame before it checks
    // the stored path. Both must be over here, or that check would later change the panel being
    // drawn.
    Frames(5);
    auto& canvas = GameEditorCanvas::Instance();
    // An empty path is refused without a message, which leaves the bare folder question on screen.
    canvas.CheckProjectPath(std::string());
    Picture(folder, "editor-project-path");
    if (!canvas.CheckProjectPath(project)) throw std::runtime_error("the project folder was refused: " + project);
    Picture(folder, "editor-select-level");
    // Option 2 is the third map, so a project with fewer than three maps keeps the one already
    // chosen.
    if (auto* maps = canvas.selectMapInput.TryGet(); maps != nullptr && maps->Options().size() > 2) {
        maps->SetValue(2);
        Frames(1);
    }
    // This also starts editing; without it the click sent to a cell further down would be ignored.
    canvas.OnOpenMapButton();
    auto& editor = GameEditor::Instance();
    GameEditor::CellContent* enemy = nullptr;
    // The loop does not stop at the first match, so the last enemy in the grid's order is taken.
    // The pointer stays null in a level without enemies, and then no cell is selected.
    for (const auto& content : editor.Contents())
        if (content.Type != "empty" && content.Type != "obstacle") enemy = editor.ContentAt(content.Position);
    const auto& cells = editor.Cells();
    for (const auto& handle : cells)
        if (auto* cell = handle.TryGet(); cell != nullptr && enemy != nullptr && cell->Position() == enemy->Position)
            editor.OnOnCellClicked(*cell);
    Picture(folder, "editor-level");
    if (auto* dropdown = canvas.ContentDropdown()) {
        dropdown->Show();
        Picture(folder, "editor-content-list");
        dropdown->Hide();
    }
    // Turning the selected enemy into an obstacle makes the grid differ from the stored row, and
    // only then does the exit button raise the save question.
    canvas.OnAddObstacleButton();
    canvas.OnExitButton();
    Picture(folder, "editor-save-question");
}

}  // namespace

int main(int argc, char** argv) {
    std::string dataDir;
    std::string size;
    std::string pictures;
    std::string project;
    CLI::App app{"Ember Vale level editor"};
    app.add_option("--data-dir", dataDir, "Folder for the editor's settings (default: beside the game's data)");
    app.add_option("--size", size, "Window size as WxH, for example 540x960");
    app.add_option("--pictures", pictures, "Draw each panel into this folder off screen, then quit");
    app.add_option("--project", project, "The project folder to draw the pictures with");
    // CallForHelp is itself a ParseError, so it must be caught first; otherwise --help would be
    // reported as a mistake.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        return Fail(e.what() + std::string(" (see --help)"));
    }
    platform::WindowSettings settings;
    settings.title = "Ember Vale level editor";
    if (!size.empty()) {
        std::smatch match;
        // The whole text must match: 540x960 gives 540 and 960, while 5x960 is refused. At most
        // five digits a side also keeps std::stoi within range.
        if (!std::regex_match(size, match, std::regex(R"((\d{2,5})x(\d{2,5}))")))
            return Fail("--size must look like 540x960, not '" + size + "'");
        settings.width = std::stoi(match[1]);
        settings.height = std::stoi(match[2]);
    }
    const bool drawing = !pictures.empty();
    if (drawing && project.empty()) return Fail("--pictures needs --project");
    std::filesystem::path data = dataDir;
    if (drawing) {
        // Off screen, with settings of its own that the pictures leave behind.
        if (std::getenv("SDL_VIDEODRIVER") == nullptr) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        settings.hidden = true;
        // The process number keeps two runs at once apart. This replaces any --data-dir, so the
        // folder deleted at the end is not one the user named.
        data = std::filesystem::temp_directory_path() / ("ember-vale-editor-" + std::to_string(::getpid()));
    } else if (data.empty()) {
        data = platform::DataDirectory::DefaultPath().parent_path() / "ember-vale-editor";
    }

    // Declared outside the try block because both must live until the ordered shutdown at the end
    // of main.
    std::unique_ptr<platform::Window> window;
    platform::Subscription events;
    try {
        platform::DataDirectory::Open(data);
        platform::AssetCatalogue::CheckRoot();
        platform::Preferences::Load();
        window = platform::Window::Open(settings);
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    // The pipeline gets a plain pointer while main keeps ownership, so it has to be detached
    // before the window is destroyed.
    platform::RenderPipeline::Attach(window.get());
    events = platform::WindowEvents::Attach(*window);
    platform::CanvasRenderer::Install();
    platform::SpriteAssets::Register();
    auto& input = platform::GameObject::Create("EventSystem");
    // Keeps the input object alive when the editor's scene is loaded after it.
    platform::GameObject::DontDestroyOnLoad(input);
    input.AddComponent<platform::EventSystem>();
    // The scene is loaded by name, so it must be registered first.
    Game::GameEditorScene::Register();
    platform::SceneManager::LoadSceneAsync(Game::GameEditorScene::Name).Forget();

    int code = 0;
    if (drawing) {
        try {
            DrawPictures(pictures, project);
        } catch (const std::exception& e) {
            code = Fail(e.what());
        }
    } else {
        platform::Application::InstallSignalHandlers();
        code = platform::Application::Run();
    }
    // Shutdown runs against the order of the start: preferences are saved while the data directory
    // is still open, and the events and the pipeline let go of the window before it is destroyed.
    platform::FrameLoop::Guarded("saving preferences", [] { platform::Preferences::Save(); });
    platform::FrameLoop::Shutdown();
    events.Reset();
    platform::RenderPipeline::Attach(nullptr);
    window.reset();
    platform::DataDirectory::Close();
    if (drawing) {
        // With an error code, a folder that cannot be deleted raises no exception and leaves the
        // exit code as it was.
        std::error_code ignored;
        std::filesystem::remove_all(data, ignored);
    }
    return code;
}
