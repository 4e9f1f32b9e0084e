/*
 * Starts the game's platform layer by layer and takes it down again. Start wraps StartPlatform so
 * that standard exceptions leave it as LaunchError; StartPlatform opens the data folder, installs
 * device services and the framework, opens the window with its renderer, and finally starts the
 * first scene. The window and its event subscription are kept in one process-wide Running object,
 * which Stop empties before it clears the device services and closes the data folder.
 */
#include "game/app/GameApplication.h"

#include "game/app/GameScenes.h"
#include "game/ui/AdvertCard.h"
#include "hollowgate/core/Deployment.h"
#include "hollowgate/core/Hollowgate.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/device/DataDirectory.h"
#include "platform/device/DesktopAdMediation.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/Preferences.h"
#include "platform/input/EventSystem.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/SpriteAssets.h"
#include "platform/render/Window.h"
#include "platform/render/WindowEvents.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasRenderer.h"
#include "platform/ui/TextResources.h"

namespace Game {
namespace {

// What has to live from Start to Stop. The subscription belongs to the window's events and is
// reset before the window.
struct Running {
    std::unique_ptr<platform::Window> window;
    platform::Subscription events;
};

// Created on first use, so GetWindow can be called before Start.
Running& State() {
    static Running running;
    return running;
}

// Body text is Manrope; the few signs it lacks (the up and down triangles) come from DejaVu Sans.
void LoadFonts() {
    auto& fonts = platform::TextResources::Fonts();
    fonts.LoadFolder(platform::AssetCatalogue::Root() / "Fonts");
    // The check for existing fallbacks keeps a second start in the same process from adding the
    // font again.
    if (auto fallback = fonts.Find("DejaVuSans-Bold"); fallback && fonts.Fallbacks().empty())
        fonts.AddFallback(fallback);
    // If the font is not found, the current default stays in place.
    if (auto body = fonts.Find("Manrope-Bold")) platform::TextResources::SetDefaultFont(body);
}

}  // namespace

void GameApplication::Start(const LaunchOptions& options) {
    // LaunchError is itself a std::exception, so its handler has to come first; it passes
    // unchanged, while other standard exceptions are rewrapped with their message. The caller then
    // needs to catch only one type.
    try {
        StartPlatform(options);
    } catch (const LaunchError&) {
        throw;
    } catch (const std::exception& e) {
        throw LaunchError(e.what());
    }
}

void GameApplication::StartPlatform(const LaunchOptions& options) {
    try {
        // Opened first because the device services below are installed on this folder's path.
        platform::DataDirectory::Open(options.dataDir.empty() ? platform::DataDirectory::DefaultPath()
                                                              : options.dataDir);
        platform::AssetCatalogue::CheckRoot();
    } catch (const std::exception& e) {
        throw LaunchError(e.what());
    }
    platform::Preferences::Load();
    (void)platform::DataDirectory::DeviceId();
    // The advert service is fetched from DeviceServices just below, so the desktop set has to be
    // installed by then.
    platform::DeviceServices::InstallDesktop(platform::DataDirectory::Path());
    // The desktop stand-in plays each advert as a card over the game.
    if (auto* ads = dynamic_cast<platform::DesktopAdMediation*>(&platform::DeviceServices::AdMediation()))
        AdvertCard::Install(*ads);
    try {
        // The framework reads its deployment values (made on the first start) before any scene.
        Hollowgate::Hollowgate::Activate();
    } catch (const Hollowgate::DeploymentError& e) {
        throw LaunchError(e.what());
    }

    platform::WindowSettings settings;
    settings.width = options.width;
    settings.height = options.height;
    settings.hidden = options.hiddenWindow;
    // Only a window that opened successfully is stored; if Open throws, the state keeps what it
    // had.
    auto& state = State();
    try {
        state.window = platform::Window::Open(settings);
    } catch (const platform::GraphicsError& e) {
        throw LaunchError(e.what());
    }
    // The pipeline gets a plain pointer while State keeps ownership, which is why Stop detaches it
    // before freeing the window.
    platform::RenderPipeline::Attach(state.window.get());
    state.events = platform::WindowEvents::Attach(*state.window);
    platform::CanvasRenderer::Install();
    platform::SpriteAssets::Register();
    LoadFonts();

    auto& input = platform::GameObject::Create("EventSystem");
    // Keeps the pointer dispatcher alive across scene changes, since it is created only here and
    // not by each scene.
    platform::GameObject::DontDestroyOnLoad(input);
    input.AddComponent<platform::EventSystem>();

    // The first scene brings up the services and runs the start-up behind the loading screen.
    GameScenes::Register();
    // Scenes are loaded by name, so they have to be registered before this call.
    GameScenes::Start();
}

void GameApplication::Stop() {
    // Preferences are saved while the data folder is still open; it is closed last.
    platform::FrameLoop::Guarded("saving preferences", [] { platform::Preferences::Save(); });
    auto& state = State();
    platform::FrameLoop::Shutdown();
    // The subscription and the pipeline both refer to the window, so they let go of it before it
    // is destroyed.
    state.events.Reset();
    platform::RenderPipeline::Attach(nullptr);
    state.window.reset();
    platform::DeviceServices::Clear();
    platform::DataDirectory::Close();
}

// Null before the window has been opened and after Stop.
platform::Window* GameApplication::GetWindow() { return State().window.get(); }

}  // namespace Game
