// The day's activities by finger: a player with three quests done opens the first chest, takes a quest's
// reward and the day's login reward, and finds all three taken, and paid, after the game restarts.

#include "journeys/CastleSteps.h"
#include "journeys/JourneyFixture.h"

#include "game/state/DailyQuestsEnv.h"
#include "game/state/DailyRewardEnv.h"
#include "game/state/UserEnv.h"

#include <fmt/format.h>

#include <string>

namespace journey {
namespace {

// What the day's board and calendar hold: rewards taken, chests, the login day.
std::string Taken() {
    const auto& quests = Game::DailyQuestsEnv::Instance();
    int rewards = 0;
    for (const auto& quest : quests.Quests()) rewards += quest.IsRewardTaken ? 1 : 0;
    std::string chests;
    for (const auto state : quests.GetCompletionChestStates(false)) chests += std::to_string(static_cast<int>(state));
    const auto& login = Game::DailyRewardEnv::Instance();
    return fmt::format("quest rewards {}, chests {}, login day {}{}", rewards, chests, login.CurrentIndex(),
                       login.DailyBonusAvailable() ? " open" : " taken");
}

std::string Wallet() { return Game::UserEnv::Instance().Resources().Debug_GetStorage(';'); }

// Takes with the first take button in view and closes what it received; the wallet must have grown.
void TakeAndClose(Player& player) {
    const std::string before = Wallet();
    player.TapWhenShown("TakeButton");
    player.TapWhenShown("OkButton");
    EXPECT_NE(Wallet(), before);
}

TEST_F(JourneyTest, AChestAQuestRewardAndTheLoginRewardAreTakenOnceAndKeptAcrossARestart) {
    ASSERT_TRUE(Play([](Player& player) {
        StartPastTheTutorials(player, 3, [] {
            auto& quests = Game::DailyQuestsEnv::Instance();
            const auto board = quests.Quests();
            for (std::size_t i = 0; i < 3 && i < board.size(); ++i)
                quests.TryProgressTask(board[i].QuestData->Task, board[i].TargetCount, board[i].QuestData->Kind);
        });
    }));

    ASSERT_TRUE(Play([this](Player& player) {
        WaitForCastle(player);
        EXPECT_EQ(Taken(), "quest rewards 0, chests 100, login day 0 open");
        player.TapWhenShown("HubButton");
        // The board opens on the quests, with something to take: the first chest leads the row.
        TakeAndClose(player);
        EXPECT_EQ(Taken(), "quest rewards 0, chests 200, login day 0 open");
        TakeAndClose(player);
        EXPECT_EQ(Taken(), "quest rewards 1, chests 200, login day 0 open");
        player.Tap("DailyRewardsTab");
        TakeAndClose(player);
        EXPECT_EQ(Taken(), "quest rewards 1, chests 200, login day 1 taken");
        Note("wallet", Wallet());
        player.Quit();
    }));

    ASSERT_TRUE(Play([this](Player& player) {
        WaitForCastle(player);
        EXPECT_EQ(Taken(), "quest rewards 1, chests 200, login day 1 taken");
        EXPECT_EQ(Wallet(), Noted("wallet"));
        player.Quit();
    }));
}

}  // namespace
}  // namespace journey
