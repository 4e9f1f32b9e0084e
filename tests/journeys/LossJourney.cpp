// A run that goes wrong before it goes right: on the second map a lone hero takes two levels and a mastery,
// then loses every try of the third; the squad comes back for crystals, the coins the defeats left buy
// heroes that win the level and open the in-run shop, and what the run holds then (tries, coins, the
// bought item) is what the next start of the game shows.

#include "journeys/JourneyFixture.h"
#include "journeys/RunSteps.h"

#include "game/app/TutorialManager.h"
#include "game/combat/units/Buff.h"
#include "game/state/CastleEnv.h"
#include "game/state/CombatEnv.h"
#include "game/state/SaveManager.h"
#include "game/state/UserEnv.h"
#include "game/ui/BaseDialog.h"

#include <string>

namespace journey {
namespace {

std::string TopDialog() {
    const auto& open = Game::BaseDialog::List();
    if (open.empty() || open.back().TryGet() == nullptr) return {};
    return open.back()->GetGameObject().Name();
}

bool DialogOpen(const std::string& fragment) { return TopDialog().find(fragment) != std::string::npos; }

std::string RunSummary() {
    const auto& run = Game::CombatEnv::Instance();
    return "coins " + std::to_string(run.Coins()) + ", tries " + std::to_string(run.Tries()) + ", resurrected " +
           std::to_string(run.WasResurrection()) + ", masteries " + std::to_string(run.SelectedMasteryItems().size()) +
           ", level " + std::to_string(run.CurrentLevel()) + ", items waiting " +
           std::to_string(run.DropBuffer().size()) + ", board " + BoardAsSeen();
}

// The run's items that no hero wears: on the bench and waiting for a free cell.
std::size_t ItemsHeld() {
    const auto& run = Game::CombatEnv::Instance();
    std::size_t held = run.DropBuffer().size();
    for (const auto& source : run.SourceObjects())
        if (dynamic_cast<const Game::BuffSource*>(source.get()) != nullptr) ++held;
    return held;
}

// Runs the game on after a round until its first dialog opens, which is when the round has been settled.
void WaitForOutcome(Player& player) {
    player.WaitUntil([] { return !Game::BaseDialog::List().empty(); }, "the round's outcome");
}

// Every coin into heroes while the bench takes them, merged where they can be.
void SpendOnSquad(Player& player) {
    auto& run = Game::CombatEnv::Instance();
    for (int pull = 0; pull < 14 && run.Coins() >= 3 && player.Shown("PullHeroButton"); ++pull) {
        const int coins = run.Coins();
        player.Tap("PullHeroButton");
        player.Advance(0.5);
        if (run.Coins() == coins) break;
    }
    player.TapWhenShown("MergeHeroesButton");
    player.Advance(1.0);
}

int Crystals() { return Game::UserEnv::Instance().GetCostCount("crystal"); }

TEST_F(JourneyTest, ALostRunComesBackForCrystalsMastersShopsAndKeepsItsCountsAcrossARestart) {
    // A player past the tutorials who has won the first map and holds the resurrection's price.
    ASSERT_TRUE(Play([](Player& player) {
        player.WaitForScene(Game::SceneVariance::Combat);
        Game::TutorialManager::Instance().SetSteps(Game::CombatTutorialStep::Completed,
                                                   Game::CastleTutorialStep::Completed,
                                                   Game::Castle2TutorialStep::Completed);
        auto& castle = Game::CastleEnv::Instance();
        castle.TryCompleteMap(0);
        castle.SetCombat(false, true);
        Game::UserEnv::Instance().Resources().Set("crystal", 25);
        Game::SaveManager::Instance().Save(true);
        player.Quit();
    }));

    ASSERT_TRUE(Play([this](Player& player) {
        player.WaitForScene(Game::SceneVariance::Castle);
        player.TapWhenShown("PlayButton");
        player.TapWhenShown("LevelPoint2");
        player.TapWhenShown("EnterButton");
        player.WaitForScene(Game::SceneVariance::Combat);
        auto& run = Game::CombatEnv::Instance();
        ASSERT_EQ(run.CurrentMap(), 1);
        ASSERT_EQ(run.Tries(), 3);

        // A lone hero still takes the first two levels; the second ends in a mastery choice, made by finger.
        player.TapWhenShown("PullHeroButton");
        player.Advance(1.0);
        FightRound(player);
        WaitForOutcome(player);
        ASSERT_EQ(run.Tries(), 3) << "the lone hero lost the first level";
        ContinueAfterRound(player);
        ASSERT_EQ(run.CurrentLevel(), 1);
        FightRound(player);
        WaitForOutcome(player);
        ASSERT_EQ(run.Tries(), 3) << "the lone hero lost the second level";
        player.TapWhenShown("ContinueButton");
        player.WaitUntil([] { return DialogOpen("SelectMastery"); }, "the mastery choice");
        player.TapWhenShown("MasteryCard0");
        player.WaitUntil(ReadyForRound, "the board after the mastery");
        ASSERT_EQ(run.CurrentLevel(), 2);

        // The third level is too much for it: every try is lost, each leaving 8 coins behind.
        const int startCoins = run.Coins();
        for (int lost = 1; lost <= 3; ++lost) {
            FightRound(player);
            WaitForOutcome(player);
            EXPECT_EQ(run.Tries(), 3 - lost);
            EXPECT_EQ(run.Coins(), startCoins + 8 * lost);
            EXPECT_EQ(run.CurrentLevel(), 2);
            if (lost < 3) ContinueAfterRound(player);
        }

        // The last try gone: the offer to come back, paid in crystals.
        ASSERT_TRUE(DialogOpen("Resurrection")) << TopDialog();
        EXPECT_FALSE(Game::CastleEnv::Instance().InCombat());
        player.TapWhenShown("ResurrectForCrystalsButton");
        EXPECT_EQ(Crystals(), 5);
        EXPECT_EQ(run.Tries(), 1);
        EXPECT_TRUE(run.WasResurrection());
        EXPECT_TRUE(Game::CastleEnv::Instance().InCombat());
        ContinueAfterRound(player);
        ASSERT_TRUE(ReadyForRound());

        // What the defeats left buys a squad that takes the level.
        SpendOnSquad(player);
        // The third level won opens the in-run shop: buy the first offer, then go on.
        FightRound(player);
        WaitForOutcome(player);
        ASSERT_EQ(run.Tries(), 1) << "the squad lost the third level";
        player.TapWhenShown("ContinueButton");
        player.WaitUntil([] { return DialogOpen("ShopItems"); }, "the in-run shop");
        const int beforePurchase = run.Coins();
        const auto itemsBefore = ItemsHeld();
        player.TapWhenShown("BuyButton");
        EXPECT_LT(run.Coins(), beforePurchase) << "the shop took no coins";
        player.TapWhenShown("CloseButton");
        player.WaitUntil(ReadyForRound, "the board after the shop");
        EXPECT_EQ(run.CurrentLevel(), 3);
        // The bought item came onto the bench with the level, or waits for a free cell.
        EXPECT_EQ(ItemsHeld(), itemsBefore + 1);
        Note("run", RunSummary());
        player.Quit();
    }));

    ASSERT_TRUE(Play([this](Player& player) {
        player.WaitForScene(Game::SceneVariance::Combat);
        player.Wait("PlayButton");
        EXPECT_TRUE(Game::CastleEnv::Instance().InCombat());
        EXPECT_EQ(RunSummary(), Noted("run"));
        EXPECT_EQ(Crystals(), 5);
    }));
}

}  // namespace
}  // namespace journey
