// Ember Vale: the game's entry point. It reads the options, starts the game and runs the frame loop
// until the player quits.

#include "game/app/GameApplication.h"
#include "platform/device/DeepLinks.h"
#include "platform/scene/Application.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <regex>

namespace {

// One clear line, then a non-zero exit: how every start-up failure reaches the player.
int Fail(const std::string& message) {
    std::fprintf(stderr, "ember-vale: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    Game::LaunchOptions options;
    std::string dataDir;
    std::string size;
    std::string deepLink;
    CLI::App app{"Ember Vale: a hex-board auto-battler"};
    app.set_version_flag("--version", std::string("Ember Vale ") + EV_VERSION);
    app.add_option("--data-dir", dataDir, "Folder for saves and settings (default: the XDG data folder)");
    app.add_option("--size", size, "Window size as WxH, for example 540x960");
    app.add_option("--deep-link", deepLink, "Open the game with this link, as a tapped link would");
    try {
        // CLI11 signals --help and --version by exceptions that derive from ParseError, so their
        // handlers must come before the general one. For them app.exit prints the text and gives a
        // zero exit code.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        return Fail(e.what() + std::string(" (see --help)"));
    }

    // Without --size the defaults in options stay. The whole text must match, and at most five
    // digits a side keep std::stoi within range: 540x960 gives 540 and 960.
    if (!size.empty()) {
        std::smatch match;
        if (!std::regex_match(size, match, std::regex(R"((\d{2,5})x(\d{2,5}))")))
            return Fail("--size must look like 540x960, not '" + size + "'");
        options.width = std::stoi(match[1]);
        options.height = std::stoi(match[2]);
    }
    options.dataDir = dataDir;
    // The link is handed over before Start, so it is already in place while the game starts up.
    if (!deepLink.empty()) platform::DeepLinks::SetLaunchLink(deepLink);

    try {
        Game::GameApplication::Start(options);
    } catch (const Game::LaunchError& e) {
        return Fail(e.what());
    }
    platform::Application::InstallSignalHandlers();
    // The exit code is held until Stop has run, since the game is taken down only after the frame
    // loop ends.
    const int code = platform::Application::Run();
    Game::GameApplication::Stop();
    return code;
}
