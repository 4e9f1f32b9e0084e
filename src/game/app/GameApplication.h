#pragma once
// Brings the game's platform up and down: the player's data folder, the assets, stored preferences, the
// phone's stand-in services, the framework's deployment values, the window with its renderer and event
// pump, the canvases' renderer, fonts and the pointer dispatcher. The
// game program and the playtest tool start the game through here, so both run exactly the same game.

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace platform {
class Window;
}

namespace Game {

struct LaunchOptions {
    std::filesystem::path dataDir;  // empty: the default data folder
    int width = 540;
    int height = 960;
    bool hiddenWindow = false;  // drawn off screen, as the playtest tool does
};

// A start-up failure, with one line fit to show the player.
class LaunchError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class GameApplication {
public:
    // Throws LaunchError when the data folder, the assets, the display or the graphics are unusable.
    static void Start(const LaunchOptions& options);
    // Closes the window and frees every scene; preferences are written first.
    static void Stop();
    static platform::Window* GetWindow();
};

}  // namespace Game
