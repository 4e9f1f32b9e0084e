// What a player sees when the game cannot start: a broken table puts its message on the loading screen
// with a retry button, and once the table is mended a tap on retry starts the game.

#include "journeys/JourneyFixture.h"

#include "game/app/Loader.h"

#include <filesystem>
#include <fstream>

namespace journey {
namespace {

TEST_F(JourneyTest, ABrokenTableShowsItsMessageAndARetrySucceedsOnceItIsRepaired) {
    const auto assets = UseCopyOfAssets();
    const auto table = assets / "conf" / "rewards_scaling.csv";
    const auto good = root / "rewards_scaling.csv";
    std::filesystem::copy_file(table, good);
    // A row without the columns the game reads it by.
    std::ofstream(table, std::ios::trunc) << "min_lvl,max_lvl\n2,10\n";

    Play(
        [&](Player& player) {
            player.Wait("RetryButton");
            const std::string message = Game::Loader::Instance().Text();
            EXPECT_NE(message.find("ValidateRewardsScaling: failed"), std::string::npos) << message;

            // Retrying with nothing mended fails the same way, with the button still there.
            player.Tap("RetryButton");
            player.Wait("RetryButton");
            EXPECT_EQ(Game::Loader::Instance().Text(), message);

            std::filesystem::copy_file(good, table, std::filesystem::copy_options::overwrite_existing);
            player.Tap("RetryButton");
            player.WaitForScene(Game::SceneVariance::Combat);
            player.Wait("PullHeroButton");
        },
        {"Preload failed"});
}

}  // namespace
}  // namespace journey
