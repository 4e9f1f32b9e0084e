// A run that goes wrong before it goes right: on the second map a lone hero fights until it has lost every
// try, the squad comes back for crystals, the coins the defeats left buy heroes, a mastery is chosen and
// the in-run shop sells an item, and what the run holds then (tries, coins, the bought item) is what the
// next start of the game shows.

#include "journeys/JourneyFixture.h"
#include "journeys/RunSteps.h"

#include "game/combat/units/Buff.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitManager.h"
#include "game/state/CastleEnv.h"
#include "game/state/CombatEnv.h"
#include "game/state/UserEnv.h"
#include "game/ui/BaseDialog.h"

#include <fstream>
#include <sstream>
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

// Every coin but the kept ones into heroes while the bench takes them, merged where they can be.
void SpendOnSquad(Player& player, int keep) {
    auto& run = Game::CombatEnv::Instance();
    for (int pull = 0; pull < 14 && run.Coins() >= 3 + keep && player.Shown("PullHeroButton"); ++pull) {
        const int coins = run.Coins();
        player.Tap("PullHeroButton");
        player.Advance(0.5);
        if (run.Coins() == coins) break;
    }
    player.TapWhenShown("MergeHeroesButton");
    player.Advance(1.0);
}

// The cell of a hero that a finger can reach, as the finger names it; empty when none.
std::string ReachableHero(const Player& player) {
    for (const Game::Unit* unit : Game::UnitManager::Instance().GetPlayerUnits()) {
        const std::string cell =
            "cell:" + std::to_string(unit->Position().x) + "," + std::to_string(unit->Position().y);
        if (player.Shown(cell)) return cell;
    }
    return {};
}

std::size_t Heroes() { return Game::UnitManager::Instance().GetPlayerUnits().size(); }

// A hero let go over the sale hint's first half is sold alone.
void SellOneHero(Player& player) {
    auto& run = Game::CombatEnv::Instance();
    const std::string hero = ReachableHero(player);
    ASSERT_FALSE(hero.empty()) << BoardAsSeen();
    const int coins = run.Coins();
    const auto heroes = Heroes();
    player.Drag(hero, "zone:sell");
    player.Advance(1.0);
    EXPECT_EQ(Heroes(), heroes - 1) << BoardAsSeen();
    EXPECT_GT(run.Coins(), coins);
}

int Crystals() { return Game::UserEnv::Instance().GetCostCount("crystal"); }

TEST_F(JourneyTest, ALostRunComesBackForCrystalsMastersShopsAndKeepsItsCountsAcrossARestart) {
    // Crits are not seeded, so a lone hero may take any level of the second map; its last level is made a
    // wall of wolves here, so that the run surely loses its tries before the map is won.
    const auto levels = UseCopyOfAssets() / "conf" / "combat" / "levels.csv";
    std::string table;
    {
        std::ifstream in(levels, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        table = text.str();
    }
    const std::string last = "\n2,3,";
    const auto at = table.find(last);
    ASSERT_NE(at, std::string::npos);
    std::string wall;
    for (int column = 0; column < 7; ++column)
        for (int row : {0, 5}) wall += "[" + std::to_string(column) + ";" + std::to_string(row) + ";en_wolf]";
    table.insert(at + last.size(), wall);
    std::ofstream(levels, std::ios::binary | std::ios::trunc) << table;

    // A player past the tutorials who has won the first map and holds the resurrection's price.
    ASSERT_TRUE(Play([](Player& player) {
        player.WaitForScene(Game::SceneVariance::Combat);
        Game::UserEnv::Instance().Resources().Set("crystal", 25);
        SetUpPastTheTutorialsWithTheFirstMapWon();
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

        // A lone hero fights on until its tries run out, at the wall or earlier.
        // After the comeback every coin but the shop's goes into heroes and one hero is sold by finger over the
        // sale hint. The run goes on until it has lost its tries, come back, chosen a mastery and bought in the
        // shop.
        player.TapWhenShown("PullHeroButton");
        player.Advance(1.0);
        bool mastered = false;
        bool shopped = false;
        bool sold = false;
        for (int round = 0; round < 12 && !(run.WasResurrection() && mastered && shopped); ++round) {
            if (run.WasResurrection()) SpendOnSquad(player, shopped ? 0 : 12);
            if (run.WasResurrection() && !sold) {
                SellOneHero(player);
                sold = true;
            }
            const int tries = run.Tries();
            const int coins = run.Coins();
            const int level = run.CurrentLevel();
            FightRound(player);
            WaitForOutcome(player);
            if (run.Tries() < tries) {
                // A lost try leaves 8 coins (a mastery may add to them) and the same level.
                EXPECT_EQ(run.Tries(), tries - 1);
                EXPECT_GE(run.Coins(), coins + 8);
                EXPECT_EQ(run.CurrentLevel(), level);
                if (run.Tries() == 0) {
                    // The last try gone: the offer to come back, paid in crystals.
                    ASSERT_TRUE(DialogOpen("Resurrection")) << TopDialog();
                    ASSERT_FALSE(run.WasResurrection()) << "the squad lost after its comeback";
                    EXPECT_FALSE(Game::CastleEnv::Instance().InCombat());
                    player.TapWhenShown("ResurrectForCrystalsButton");
                    EXPECT_EQ(Crystals(), 5);
                    EXPECT_EQ(run.Tries(), 1);
                    EXPECT_TRUE(run.WasResurrection());
                    EXPECT_TRUE(Game::CastleEnv::Instance().InCombat());
                }
                ContinueAfterRound(player);
                ASSERT_TRUE(ReadyForRound());
                continue;
            }
            ASSERT_LT(level + 1, 4) << "the map was won before the run lost its tries";
            player.TapWhenShown("ContinueButton");
            player.WaitUntil([] { return ReadyForRound() || DialogOpen("SelectMastery") || DialogOpen("ShopItems"); },
                             "what follows a won level");
            if (DialogOpen("SelectMastery")) {
                player.TapWhenShown("MasteryCard0");
                mastered = true;
            } else if (DialogOpen("ShopItems")) {
                // Buy the first offer, then go on: the item joins the run.
                const int beforePurchase = run.Coins();
                const auto itemsBefore = ItemsHeld();
                player.TapWhenShown("BuyButton");
                EXPECT_LT(run.Coins(), beforePurchase) << "the shop took no coins";
                player.TapWhenShown("CloseButton");
                player.WaitUntil(ReadyForRound, "the board after the shop");
                // The bought item came onto the bench with the level, or waits for a free cell.
                EXPECT_EQ(ItemsHeld(), itemsBefore + 1);
                shopped = true;
            }
            player.WaitUntil(ReadyForRound, "the board for the next level");
            EXPECT_EQ(run.CurrentLevel(), level + 1);
        }
        ASSERT_TRUE(run.WasResurrection() && mastered && shopped)
            << "resurrected " << run.WasResurrection() << ", mastery " << mastered << ", shop " << shopped;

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
