/*
 * Runs each launch of the game in a new process and carries its result back to the test as an exit
 * status. SetUp makes a fresh folder per test, and the launches share it, so saves and notes
 * written by one can be read by the next. Player passes its waits to the playtest helpers, bound
 * to the driver that lives for that one launch.
 */
#include "journeys/JourneyFixture.h"

#include "CampaignSteps.h"
#include "NewProcess.h"

#include "game/app/Loader.h"
#include "game/app/MainManager.h"
#include "platform/assets/AssetCatalogue.h"
#include "support/TestSupport.h"

#include <fmt/format.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include <unistd.h>

namespace journey {

namespace fs = std::filesystem;

void Player::TapWhenShown(const std::string& target, double seconds) {
    playtest::TapWhenShown(_driver, target, seconds);
}

void Player::WaitUntil(const std::function<bool()>& condition, const std::string& description, double seconds) {
    playtest::WaitUntil(_driver, condition, description, seconds);
}

void Player::WaitForScene(Game::SceneVariance scene, double seconds) {
    playtest::WaitForScene(_driver, scene, seconds);
}

std::string Player::Tree() {
    std::ostringstream out;
    _driver.Tree(out);
    return out.str();
}

void JourneyTest::SetUp() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps runs of the same test at the same time out of each other's folders.
    root = fs::temp_directory_path() / fmt::format("ev-journey-{}-{}", test->name(), ::getpid());
    fs::remove_all(root);
    dataDir = root / "data";
    fs::create_directories(dataDir);
    fs::create_directories(root / "notes");
    options.dataDir = dataDir;
}

void JourneyTest::TearDown() {
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

bool JourneyTest::Play(const std::function<void(Player&)>& steps, const std::vector<std::string>& expectedErrors) {
    const auto outcome = playtest::RunInNewProcess([&] {
        for (const auto& fragment : expectedErrors) testing_support::ExpectLoggedError(fragment);
        {
            // This block ends the driver's life before the log is checked below, so errors logged
            // during its destruction count too; the catch sits inside it because Tree still needs
            // the driver.
            playtest::Driver driver(options);
            Player player(driver);
            try {
                steps(player);
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what() << "\nOn screen:\n" << player.Tree();
            }
        }
        // The errors this launch expected must have come in this launch.
        testing_support::LogGuard::Instance().End();
        return ::testing::Test::HasFailure() ? 1 : 0;
    });
    EXPECT_TRUE(outcome.Succeeded()) << outcome.Describe();
    return outcome.Succeeded();
}

void JourneyTest::Note(const std::string& key, const std::string& value) const {
    // The temporary stream closes at the end of the statement, so the note is on disk before the
    // launch can end.
    std::ofstream(root / "notes" / key, std::ios::binary | std::ios::trunc) << value;
}

std::string JourneyTest::Noted(const std::string& key) const {
    std::ifstream in(root / "notes" / key, std::ios::binary);
    if (!in) throw std::runtime_error("nothing was noted as '" + key + "'");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

fs::path JourneyTest::UseCopyOfAssets() {
    const fs::path source = platform::AssetCatalogue::Root();
    const fs::path copy = root / "Assets";
    for (auto it = fs::recursive_directory_iterator(source); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path relative = fs::relative(it->path(), source);
        const fs::path target = copy / relative;
        if (it->is_directory()) {
            fs::create_directories(target);
            continue;
        }
        // Pictures and sounds are shared with the build; the tables are real copies, free to break.
        std::error_code linked;
        // A hard link shares its bytes with the source, so editing one would change the build's
        // file; conf/combat/levels.csv starts with conf and is copied instead. When linking fails,
        // as across file systems, the file is copied too.
        if (*relative.begin() != "conf") fs::create_hard_link(it->path(), target, linked);
        if (*relative.begin() == "conf" || linked) fs::copy_file(it->path(), target);
    }
    // Only drivers built after this see the copy, so call it before Play.
    options.assetRoot = copy;
    return copy;
}

}  // namespace journey
