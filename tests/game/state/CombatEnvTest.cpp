// The run in progress: new runs, coins and board places, object indexes, and a run that survives a restart.
#include "StateFixture.h"

#include <gtest/gtest.h>

using namespace Game;
using namespace state_tests;

namespace {

class CombatEnvTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        StartGame();
    }
    void ExpectError(const std::function<void()>& action, const std::string& message) {
        try {
            action();
            ADD_FAILURE() << "expected: " << message;
        } catch (const std::exception& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
};

TEST_F(CombatEnvTest, ANewRunStartsWithItsCoinsTriesPlacesAndAFreshSeed) {
    EXPECT_FALSE(combat->HasSeed());
    ExpectError([&] { (void)combat->Seed(); }, "Seed is not ready");
    combat->InitMap(2);
    EXPECT_EQ(combat->CurrentMap(), 2);
    EXPECT_EQ(combat->Coins(), 6);
    EXPECT_EQ(combat->Tries(), 3);
    EXPECT_EQ(combat->PlacementLimit(), 3);
    EXPECT_FALSE(combat->InDungeon());
    EXPECT_TRUE(combat->HasSeed());
    combat->InitDungeon();
    EXPECT_EQ(combat->CurrentMap(), -1);
    EXPECT_TRUE(combat->InDungeon());
    EXPECT_EQ(combat->CurrentLevel(), 0);
}

TEST_F(CombatEnvTest, BoardPlacesCostMoreEachTimeUntilTheBoardIsFull) {
    combat->InitMap(0);
    combat->ChangeCoins(200);
    const std::int32_t prices[] = {5, 10, 20, 40, 60};
    for (std::int32_t price : prices) {
        EXPECT_EQ(combat->GetBuyPlacementLimitCost(), price);
        combat->BuyPlacementLimit();
    }
    EXPECT_EQ(combat->PlacementLimit(), 8);
    EXPECT_EQ(combat->GetBuyPlacementLimitCost(), 0);
    ExpectError([&] { combat->BuyPlacementLimit(); }, "BuyPlacementLimit: cost = 0 for limit 8+1");

    combat->InitMap(0);
    combat->ChangeCoins(-2);
    ExpectError([&] { combat->BuyPlacementLimit(); }, "BuyPlacementLimit: cant pay cost 5");
    ExpectError([&] { combat->ChangeCoins(-5); }, "Coins cannot be negative");
    EXPECT_EQ(combat->Coins(), 4);
    EXPECT_EQ(combat->PlacementLimit(), 3);
}

TEST_F(CombatEnvTest, ObjectIndexesOnlyMoveForward) {
    const auto first = combat->HandleIndex();
    EXPECT_EQ(combat->HandleIndex(), first + 1);
    EXPECT_EQ(combat->HandleIndex(first + 10), first + 10);
    EXPECT_GT(combat->HandleIndex(), first + 10);
    ExpectError([&] { combat->HandleIndex(first); }, "UnitManager index must be greater than global index");
}

TEST_F(CombatEnvTest, ARunFlagWithoutARunStartsTheFirstMapInsteadOfFailing) {
    combat->Clear();
    EXPECT_TRUE(castle->InCombat());
    combat->EnsureRun();
    EXPECT_TRUE(combat->HasSeed());
    EXPECT_EQ(combat->CurrentMap(), 0);
    const auto seed = combat->Seed();
    combat->EnsureRun();  // a run in progress is left alone
    EXPECT_EQ(combat->Seed(), seed);
}

TEST_F(CombatEnvTest, APlayerInARunIsWrittenReadBackAndWrittenAgainUnchanged) {
    FinishTutorials();
    combat->InitMap(3);
    combat->NextLevel();
    combat->ChangeCoins(14);
    combat->ChangeTries(-1);
    combat->BuyPlacementLimit();
    combat->Resurrect();
    user->Resources().Add("crystal", 40);
    castle->TryCompleteMap(2);
    saves->Save(true);
    const std::string combatText = fs->Text("combat");
    EXPECT_NE(combatText.find(R"("masteryBonuses":[])"), std::string::npos);

    Restart();
    EXPECT_TRUE(castle->InCombat());
    EXPECT_EQ(combat->CurrentMap(), 3);
    EXPECT_EQ(combat->CurrentLevel(), 1);
    EXPECT_EQ(combat->Coins(), 15);
    EXPECT_EQ(combat->Tries(), 2);
    EXPECT_EQ(combat->PlacementLimit(), 4);
    EXPECT_TRUE(combat->WasResurrection());
    const std::string users = fs->Text("user");
    const std::string castles = fs->Text("castle");
    saves->Save(true);
    EXPECT_EQ(fs->Text("combat"), combatText);
    EXPECT_EQ(fs->Text("user"), users);
    EXPECT_EQ(fs->Text("castle"), castles);
}

TEST_F(CombatEnvTest, AMasteryTheTablesNoLongerHaveIsReportedAndSkipped) {
    DestroyStores();
    fs->Put("combat", R"({"ContentVersion":1,"Seed":77,"Coins":3,"Tries":1,"PlacementLimit":3,"CurrentMap":1,)"
                      R"("CurrentLevel":2,"masteryBonuses":[{"Item1":"gone","Item2":2}],"InDungeon":false})");
    testing_support::ExpectLoggedError("unknown mastery 'gone' of rarity 2");
    StartGame();
    EXPECT_TRUE(combat->SaveLoaded());
    EXPECT_EQ(combat->Seed(), 77);
    EXPECT_TRUE(combat->SelectedMasteryItems().empty());
}

}  // namespace
