// Ember Vale: the game's entry point. It reads the options, opens the player's data folder and the
// game's assets, and runs the frame loop until the game quits.

#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Log.h"
#include "platform/device/DataDirectory.h"
#include "platform/device/Preferences.h"
#include "platform/scene/Application.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <regex>

namespace {

struct Options {
    std::string dataDir;
    std::string size;
    int width = 540;
    int height = 960;
};

// One clear line, then a non-zero exit: how every start-up failure reaches the player.
int Fail(const std::string& message) {
    std::fprintf(stderr, "ember-vale: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app{"Ember Vale: a hex-board auto-battler"};
    app.set_version_flag("--version", std::string("Ember Vale ") + EV_VERSION);
    app.add_option("--data-dir", options.dataDir, "Folder for saves and settings (default: the XDG data folder)");
    app.add_option("--size", options.size, "Window size as WxH, for example 540x960");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        return Fail(e.what() + std::string(" (see --help)"));
    }

    if (!options.size.empty()) {
        std::smatch match;
        if (!std::regex_match(options.size, match, std::regex(R"((\d{2,5})x(\d{2,5}))")))
            return Fail("--size must look like 540x960, not '" + options.size + "'");
        options.width = std::stoi(match[1]);
        options.height = std::stoi(match[2]);
    }

    try {
        platform::DataDirectory::Open(options.dataDir.empty() ? platform::DataDirectory::DefaultPath()
                                                              : std::filesystem::path(options.dataDir));
        platform::AssetCatalogue::CheckRoot();
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    platform::Preferences::Load();
    (void)platform::DataDirectory::DeviceId();
    platform::Application::InstallSignalHandlers();
    return platform::Application::Run();
}
