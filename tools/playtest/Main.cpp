// ember-vale-playtest: plays the real game off screen on a virtual clock, only through pointer events.
//   ember-vale-playtest [--data-dir DIR] [--seed N] [--size WxH] [--lang CODE] run SCRIPT|-
//   ember-vale-playtest [options] gallery DIR
//   ember-vale-playtest [options] campaign [--maps N] [--no-upgrades]
//   ember-vale-playtest [options] monkey --seed N --steps N [--from new|late|both]
// Any error the game logs makes the exit code non-zero.

#include "Campaign.h"
#include "Monkey.h"
#include "NewProcess.h"
#include "PlaytestDriver.h"
#include "PlaytestScript.h"

#include "platform/core/Log.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>

namespace {

// A path of "-" reads standard input to its end. A file that cannot be opened throws, while an
// empty one gives an empty string.
std::string ReadScript(const std::string& path) {
    std::stringstream text;
    if (path == "-") {
        text << std::cin.rdbuf();
    } else {
        std::ifstream file(path);
        if (!file) throw playtest::ScriptError("cannot read the script '" + path + "'");
        text << file.rdbuf();
    }
    return text.str();
}

// The whole text is parsed before the driver is built, so a script that does not parse never gets
// as far as playing its first lines.
void RunScript(const playtest::DriverOptions& options, const std::string& text, std::ostream& out,
               const std::filesystem::path& shotsFolder = {}) {
    const auto commands = playtest::ParseScript(text);
    auto playing = options;
    // The backend is a driver option and has to be set before the driver exists, so a Backend
    // command counts here when it is the script's first.
    if (!commands.empty() && commands.front().kind == playtest::CommandKind::Backend) playing.adminBackend = true;
    playtest::Driver driver(playing);
    for (auto command : commands) {
        // The loop holds a copy of the command, so its path can be rewritten. With the folder
        // "out", a shot named "a.png" goes to "out/a.png"; with no folder the name stays as
        // written.
        if (command.kind == playtest::CommandKind::Shot && !shotsFolder.empty())
            command.arguments[0] = (shotsFolder / command.arguments[0]).string();
        driver.Execute(command, out);
    }
}

// Plays a script to its end: 0 when every line worked and the game logged no error.
int PlayScript(const playtest::DriverOptions& options, const std::string& text,
               const std::filesystem::path& shotsFolder = {}) {
    try {
        RunScript(options, text, std::cout, shotsFolder);
    } catch (const std::exception& e) {
        std::cerr << "ember-vale-playtest: " << e.what() << '\n';
        return 1;
    }
    // Counted after RunScript has returned and its driver is gone, so errors logged while the game
    // shuts down fail the script too.
    const auto errors = platform::Log::Count(platform::LogLevel::Error);
    if (errors > 0) {
        std::cerr << fmt::format("ember-vale-playtest: the game logged {} error{}\n", errors, errors == 1 ? "" : "s");
        return 1;
    }
    return 0;
}

}  // namespace

// Reads the shared options, then runs the one subcommand named. The exit code is 0 for success, 1
// for a failure or logged errors, 2 for a malformed size or insets and 3 for a campaign that a map
// stopped; CLI11 supplies its own codes for arguments it rejects.
int main(int argc, char** argv) {
    playtest::DriverOptions options;
    std::string size;
    std::string script;
    std::string galleryDir;
    std::string dataDir;

    CLI::App app{"Plays Ember Vale through pointer events on a virtual clock"};
    app.add_option("--data-dir", dataDir, "Data folder to play in (default: a fresh temporary one)");
    app.add_option("--seed", options.seed, "Seed of the virtual environment");
    app.add_option("--size", size, "Screen size as WxH (default 540x960)");
    app.add_option("--lang", options.language, "Language the device reports, such as en or ru");
    std::string insets;
    app.add_option("--insets", insets, "Pixels that notches take from the edges, as LEFT,TOP,RIGHT,BOTTOM");
    auto* run = app.add_subcommand("run", "Run a script of commands (- reads standard input)");
    run->add_option("SCRIPT", script)->required();
    auto* gallery = app.add_subcommand("gallery", "Write a named picture of every screen and notable state");
    gallery->add_option("DIR", galleryDir)->required();
    playtest::CampaignOptions campaign;
    auto* campaignCommand =
        app.add_subcommand("campaign", "Play the campaign from a new game as a player would, and print each map's "
                                       "runs, game days and fight lengths (exit 3: a map stopped it)");
    campaignCommand->add_option("--maps", campaign.maps, "Maps to win (default 12)")->check(CLI::Range(1, 12));
    campaignCommand->add_option("--max-attempts", campaign.maxAttempts, "Runs on one map before giving up");
    campaignCommand->add_flag("--no-upgrades", campaign.noUpgrades, "Never raise heroes or items, never merge");
    campaignCommand->add_flag("--verbose", campaign.verbose, "A line for every run and castle visit");
    playtest::MonkeyOptions monkeyOptions;
    auto* monkey = app.add_subcommand("monkey", "Touch anything at random and check that the game stays sound");
    // Lets options that the subcommand does not know reach the parent, so "monkey --seed 7 --steps
    // 100" works although --seed belongs to the app.
    monkey->fallthrough();
    monkey->add_option("--steps", monkeyOptions.steps, "Steps to play (default 1000)");
    monkey->add_option("--from", monkeyOptions.from, "Saves to play from: new, late or both (default)")
        ->check(CLI::IsMember({"new", "late", "both"}));
    monkey->add_option("--patience", monkeyOptions.patience, "Steps on one screen before trying every way out");
    monkey->add_option("--restart-every", monkeyOptions.restartEvery, "One step in this many restarts the game");
    monkey->add_option("--work-dir", monkeyOptions.workDir, "Folder for the data and the journal (default: temporary)");
    // Exactly one subcommand gets through, which is why the gallery at the end of main runs
    // without a test of its own.
    app.require_subcommand(1);
    CLI11_PARSE(app, argc, argv);

    if (!size.empty()) {
        std::smatch match;
        // The whole text must match and each side has two to five digits, so stoi cannot overflow:
        // 540x960 passes, 5x960 does not.
        if (!std::regex_match(size, match, std::regex(R"((\d{2,5})x(\d{2,5}))"))) {
            std::cerr << "ember-vale-playtest: --size must look like 540x960\n";
            return 2;
        }
        options.width = std::stoi(match[1]);
        options.height = std::stoi(match[2]);
    }
    if (!insets.empty()) {
        std::smatch match;
        if (!std::regex_match(insets, match, std::regex(R"((\d{1,4}),(\d{1,4}),(\d{1,4}),(\d{1,4}))"))) {
            std::cerr << "ember-vale-playtest: --insets must look like 0,60,0,40\n";
            return 2;
        }
        // Group 0 is the whole match, so the numbers start at group 1. "0,60,0,40" puts 60 at the
        // top and 40 at the bottom.
        for (std::size_t i = 0; i < 4; ++i) options.insets[i] = std::stoi(match[i + 1]);
    }
    options.dataDir = dataDir;

    if (campaignCommand->parsed()) {
        campaign.driver = options;
        // Progress goes to standard error, which keeps standard output for the result table.
        const auto record = playtest::PlayCampaign(campaign, std::cerr);
        std::cout << fmt::format("campaign: seed {}{}\n", options.seed, campaign.noUpgrades ? ", no upgrades" : "");
        playtest::PrintCampaign(record, std::cout);
        const auto errors = platform::Log::Count(platform::LogLevel::Error);
        if (errors > 0)
            std::cerr << fmt::format("ember-vale-playtest: the game logged {} error{}\n", errors,
                                     errors == 1 ? "" : "s");
        // Getting stuck or logging an error outranks a map that was not beaten, so 3 is returned
        // only when neither happened.
        if (record.stuck || errors > 0) return 1;
        return record.stoppedBy.empty() ? 0 : 3;
    }
    if (monkey->parsed()) {
        // Every launch of the monkey builds driver options of its own, so the shared ones it needs
        // are handed over one by one.
        monkeyOptions.seed = options.seed;
        monkeyOptions.width = options.width;
        monkeyOptions.height = options.height;
        monkeyOptions.language = options.language;
        const auto summary = playtest::RunMonkey(monkeyOptions, std::cout);
        // The game runs in other processes here, so its logged errors arrive as findings and this
        // process's log count is not consulted.
        return summary.findings.empty() ? 0 : 1;
    }
    if (run->parsed()) {
        std::string text;
        try {
            text = ReadScript(script);
        } catch (const std::exception& e) {
            std::cerr << "ember-vale-playtest: " << e.what() << '\n';
            return 1;
        }
        return PlayScript(options, text);
    }
    // Each gallery script plays from a fresh start, in a process of its own, and saves its pictures into DIR.
    std::filesystem::create_directories(galleryDir);
    std::vector<std::filesystem::path> scripts;
    for (const auto& entry : std::filesystem::directory_iterator(EV_GALLERY_DIR))
        if (entry.path().extension() == ".txt") scripts.push_back(entry.path());
    // A directory iterator gives no fixed order; sorting makes the gallery run the same way each
    // time.
    std::sort(scripts.begin(), scripts.end());
    int failed = 0;
    for (const auto& path : scripts) {
        auto fresh = options;
        // An empty folder name asks for a fresh temporary one, so no script sees another's save
        // even when --data-dir was given.
        fresh.dataDir.clear();
        // The log's error count and the game's singletons belong to a process, so one script's
        // errors cannot fail the next, and a crash costs one script rather than the whole gallery.
        const auto outcome =
            playtest::RunInNewProcess([&] { return PlayScript(fresh, ReadScript(path.string()), galleryDir); });
        if (!outcome.Succeeded()) ++failed;
        std::cout << "gallery: " << path.stem().string()
                  << (outcome.Succeeded() ? "" : " FAILED: " + outcome.Describe()) << std::endl;
    }
    if (failed > 0) {
        std::cerr << fmt::format("ember-vale-playtest: {} of {} gallery scripts failed\n", failed, scripts.size());
        return 1;
    }
    return 0;
}
