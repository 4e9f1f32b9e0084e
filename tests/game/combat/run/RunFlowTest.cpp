// A run played on the shipped tables as a player plays it: levels won and lost, tries, the resurrection,
// a mastery, the map's rewards, a run resumed after the game was quit, and a run lost before the castle
// tutorial starting over.
#include "RunFixture.h"

#include "game/combat/board/HexagonalCell.h"
#include "game/combat/effects/UnitDamageData.h"
#include "game/combat/units/BuffData.h"
#include "game/config/VOCost.h"
#include "game/screens/combat/CombatUI.h"
#include "game/screens/combat/MasteryDialogs.h"
#include "game/screens/combat/RoundDialogs.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "hollowgate/core/Hollowgate.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;

class RunFlowTest : public run_test::RunTest {
protected:
    // A round with nobody on the player's side is lost at once.
    void LoseRound() {
        ASSERT_TRUE(UnitManager::Instance().GetPlayerUnits().empty());
        PlayRound();
    }

    // Pulls a squad and merges what merges, so that the level can be won.
    void PrepareSquad() {
        PullAll();
        scene->OnMergeSpawnHeroes();
        RunFrames(5, 0.05);
    }

    // Wins level 2 with what the coins buy and goes on until its mastery offer shows; tells the coins held
    // when the win was announced.
    void PlayLevel2ToItsMasteryOffer(int* coinsAtWin = nullptr) {
        PrepareSquad();
        PlayRound();
        ASSERT_NE(TopDialog<CombatResultDialog>(), nullptr) << "level 2 was lost: " << DescribeBoard();
        if (coinsAtWin != nullptr) *coinsAtWin = combat->Coins();
        CloseTopDialog();
        RunUntil([&] { return TopDialog<SelectMasteryDialog>() != nullptr; });
    }

    // Items of the run of that type and rarity, on the board or waiting for a bench cell.
    int CountItems(BuffType type, BuffRarity rarity) const {
        int count = 0;
        for (const auto& object : combat->SourceObjects())
            if (auto item = std::dynamic_pointer_cast<BuffSource>(object))
                if (item->Data->GetBuffType() == type && item->Data->GetBuffRarity() == rarity) ++count;
        for (const auto& item : combat->DropBuffer())
            if (item->Data->GetBuffType() == type && item->Data->GetBuffRarity() == rarity) ++count;
        return count;
    }

    // Plays a round whose enemies, and with them the player's units when asked, all fall at once in its
    // first frame.
    void EndRoundAtOnce(bool playerFallsToo) {
        ASSERT_FALSE(UnitManager::Instance().GetPlayerUnits().empty());
        scene->PlayAsync().Forget();
        RunFrames(1, 0.05);
        ASSERT_TRUE(manager->IsPlaying());
        const auto units = UnitManager::Instance().GetUnitsShared();
        for (const auto& unit : units) {
            if (!unit || unit->IsDead() || (unit->Team() == UnitTeam::TeamPlayer && !playerFallsToo)) continue;
            auto hit = UnitDamageData::Create(DamageScaling::Physical, VOSpellHitType::None, false, false, true, false,
                                              1'000'000);
            unit->TakeDamage(*unit, hit);
        }
        RunUntil([&] { return !manager->IsPlaying() && (!BaseDialog::List().empty() || scene->IsPlacementMode()); });
    }

    // A player's knight on a placement cell.
    Unit& AddKnight(CellPosition cell) {
        auto source = combat->GetUnitSource("hr_knight", 1);
        source->Position = cell;
        combat->AddSourceObject(source);
        return manager->AddUnit(*source, false, false);
    }

    int Count(const CostList& costs, const std::string& kind) const {
        int count = 0;
        for (const auto& cost : costs)
            if (cost->Kind == kind) count += cost->Count();
        return count;
    }
};

TEST_F(RunFlowTest, AMapIsPlayedThroughLossesAResurrectionAMasteryAndItsRewards) {
    StartRun(0);
    LoadScene();
    EXPECT_EQ(combat->Tries(), 3);
    EXPECT_EQ(combat->Coins(), 6);

    // Three lost rounds: each costs a try and pays 8 coins; the last one offers the resurrection.
    LoseRound();
    EXPECT_EQ(combat->Tries(), 2);
    EXPECT_EQ(combat->Coins(), 14);
    ASSERT_NE(TopDialog<CombatResultDialog>(), nullptr);
    CloseTopDialog();
    RunUntil([&] { return scene->IsPlacementMode() && BaseDialog::List().empty(); });
    LoseRound();
    CloseTopDialog();
    RunUntil([&] { return scene->IsPlacementMode(); });
    LoseRound();
    EXPECT_EQ(combat->Tries(), 0);
    ASSERT_NE(TopDialog<ResurrectionDialog>(), nullptr);
    // Quitting now would forfeit the run: the castle no longer counts it as in progress.
    EXPECT_FALSE(castle->InCombat());
    user->Resources().Add("crystal", 20);
    TopDialog<ResurrectionDialog>()->ResurrectForCrystalsButton()->Press();
    RunUntil([&] { return scene->IsPlacementMode() && BaseDialog::List().empty(); });
    EXPECT_EQ(combat->Tries(), 1);
    EXPECT_TRUE(combat->WasResurrection());
    EXPECT_TRUE(castle->InCombat());
    EXPECT_EQ(combat->CurrentLevel(), 0);

    // Level 1: its coins and its enemy's sword come with the win, and the run moves on at once.
    PrepareSquad();
    const int coinsBefore = combat->Coins();
    const auto stage1 = Conf::GetLevelStage(1, 1);
    PlayRound();
    ASSERT_NE(TopDialog<CombatResultDialog>(), nullptr) << "level 1 was lost: " << DescribeBoard();
    EXPECT_EQ(combat->Coins(), coinsBefore + stage1->WinCoinReward);
    EXPECT_EQ(combat->CurrentLevel(), 1);
    ASSERT_EQ(combat->DropBuffer().size(), 1u);
    EXPECT_EQ(combat->DropBuffer()[0]->Data->GetBuffType(), BuffType::Sword);
    CloseTopDialog();
    RunUntil([&] { return scene->IsPlacementMode() && BaseDialog::List().empty(); });
    EXPECT_TRUE(combat->DropBuffer().empty());

    // Level 2 offers three masteries; the round waits for the choice.
    ASSERT_NO_FATAL_FAILURE(PlayLevel2ToItsMasteryOffer());
    EXPECT_EQ(manager->SelectMasteryItems().size(), 3u);
    TopDialog<SelectMasteryDialog>()->_masteryItems.front()->Button()->Press();
    RunUntil([&] { return scene->IsPlacementMode() && BaseDialog::List().empty(); });
    EXPECT_EQ(combat->CurrentLevel(), 2);

    // The last level wins the map: the map's rewards, once, and the run is over for the castle.
    PrepareSquad();
    const int gold = user->Resources().GetCount("gold_coin");
    PlayRound();
    auto* victory = TopDialog<CombatResultDialog>();
    ASSERT_NE(victory, nullptr) << "level 3 was lost: " << DescribeBoard();
    EXPECT_FALSE(castle->InCombat());
    EXPECT_GT(user->Resources().GetCount("gold_coin"), gold);
    EXPECT_EQ(castle->MaxMapCompletedNumber(), 1);
}

// The combat tutorial has the player fight map 1's first level with one 1-star knight on the cell it
// shows; that fight must always be won.
TEST_F(RunFlowTest, MapOnesFirstLevelFallsToOneKnightOnTheTutorialCell) {
    StartRun(0);
    LoadScene();
    auto source = combat->GetUnitSource("hr_knight", 1);
    ASSERT_NE(source, nullptr);
    source->Position = TutorialManager::CombatTutorialEndPosition;
    combat->AddSourceObject(source);
    manager->AddUnit(*source, false, false);
    PlayRound();
    ASSERT_NE(TopDialog<CombatResultDialog>(), nullptr) << "the knight lost: " << DescribeBoard();
    EXPECT_EQ(combat->CurrentLevel(), 1);
    EXPECT_EQ(combat->Tries(), 3);
}

TEST_F(RunFlowTest, ARunQuitMidLevelComesBackWithTheSameBoardCoinsAndTries) {
    StartRun(0);
    LoadScene();
    LoseRound();
    CloseTopDialog();
    RunUntil([&] { return scene->IsPlacementMode() && BaseDialog::List().empty(); });
    PullAll();
    const std::string board = DescribeBoard();
    const int coins = combat->Coins();
    const int tries = combat->Tries();
    saves->Save(true);

    RestartGame();
    EXPECT_EQ(DescribeBoard(), board);
    EXPECT_EQ(combat->Coins(), coins);
    EXPECT_EQ(combat->Tries(), tries);
}

TEST_F(RunFlowTest, ALevelsRewardsCountOnceWhenTheGameIsQuitDuringTheWinDialogs) {
    StartRun(0);
    LoadScene();
    // Coins for a squad that wins the first level.
    manager->ChangeCoins(24);
    PrepareSquad();
    const int coins = combat->Coins();
    PlayRound();
    ASSERT_NE(TopDialog<CombatResultDialog>(), nullptr) << "level 1 was lost: " << DescribeBoard();
    // An autosave while the stage-victory dialog is open, then the game is quit.
    saves->Save(true);
    RestartGame();
    EXPECT_EQ(combat->CurrentLevel(), 1);
    EXPECT_EQ(combat->Coins(), coins + Conf::GetLevelStage(1, 1)->WinCoinReward);
    EXPECT_EQ(CountItems(BuffType::Sword, BuffRarity::Common), 1);

    // The shop of the next visit: a purchase saved mid-visit keeps the item with the coins paid for it.
    const auto shopStage = std::make_shared<VOLevelStage>();
    shopStage->Stage = VOLevelStageType::ShopGain;
    combat->ChangeCoins(100);
    // Quitting the game cancels the scene's waits, as the scene does when it goes.
    platform::CancellationTokenSource quit;
    auto visit = manager->TryShowSelectBonusOnWinAsync(shopStage, quit.Token());
    RunFrames(2, 0.05);
    ASSERT_FALSE(manager->PurchaseShopItems().empty());
    const auto bought = manager->PurchaseShopItems()[0].Conf;
    const int price = bought->ShopPriceCoins;
    const int before = combat->Coins();
    const int owned = CountItems(bought->Type, bought->Rarity);
    manager->BuyShopItem(0);
    EXPECT_FALSE(visit.IsCompleted());
    saves->Save(true);
    quit.Cancel();
    RunFrames(1, 0.05);
    RestartGame();
    EXPECT_EQ(combat->Coins(), before - price);
    EXPECT_EQ(CountItems(bought->Type, bought->Rarity), owned + 1);
}

TEST_F(RunFlowTest, AMasteryOfferLeftOpenByQuittingComesBackWithItsLevelAndTheChoiceSettlesTheLevel) {
    // Map 1's second level ends with a mastery offer.
    ASSERT_EQ(Conf::GetLevelStage(1, 2)->Stage, VOLevelStageType::Mastery);
    const auto reward = Conf::GetLevelStage(1, 2)->WinCoinReward;
    StartRun(0);
    combat->NextLevel();
    LoadScene();
    manager->ChangeCoins(40);
    int coins = 0;
    ASSERT_NO_FATAL_FAILURE(PlayLevel2ToItsMasteryOffer(&coins));
    // Until the choice the level stands as it was, whatever is saved meanwhile.
    EXPECT_EQ(combat->CurrentLevel(), 1);
    EXPECT_EQ(combat->Coins(), coins);
    saves->Save(true);
    RestartGame();
    EXPECT_EQ(combat->CurrentLevel(), 1);
    EXPECT_EQ(combat->Coins(), coins);
    EXPECT_TRUE(combat->SelectedMasteryItems().empty());
    EXPECT_TRUE(combat->DropBuffer().empty());

    // The level is played again and its offer comes back; the choice pays the level in the same step.
    ASSERT_NO_FATAL_FAILURE(PlayLevel2ToItsMasteryOffer());
    const int before = combat->Coins();
    const auto chosen = manager->SelectMasteryItems().front();
    TopDialog<SelectMasteryDialog>()->_masteryItems.front()->Button()->Press();
    EXPECT_EQ(combat->CurrentLevel(), 2);
    EXPECT_EQ(combat->Coins(), before + reward + (chosen->Type == MasteryType::Coins ? chosen->IntValue : 0));
    RunUntil([&] { return scene->IsPlacementMode() && BaseDialog::List().empty(); });
    EXPECT_EQ(combat->CurrentLevel(), 2);
}

TEST_F(RunFlowTest, ARunLostBeforeTheCastleTutorialStartsAgainAsARealRun) {
    tutorial->SetSteps(CombatTutorialStep::Completed, CastleTutorialStep::SelectMageForest,
                       Castle2TutorialStep::SelectPaladin);
    StartRun(0);
    LoadScene();
    for (int i = 0; i < 2; ++i) {
        LoseRound();
        CloseTopDialog();
        RunUntil([&] { return scene->IsPlacementMode() && BaseDialog::List().empty(); });
    }
    LoseRound();
    ASSERT_NE(TopDialog<ResurrectionDialog>(), nullptr);
    TopDialog<ResurrectionDialog>()->CloseButton()->Press();
    RunUntil([&] { return TopDialog<CombatResultDialog>() != nullptr; });
    // The run starts over on the first map with a seed of its own, in progress, saved.
    EXPECT_TRUE(combat->HasSeed());
    EXPECT_EQ(combat->CurrentMap(), 0);
    EXPECT_EQ(combat->CurrentLevel(), 0);
    EXPECT_EQ(combat->Tries(), 3);
    EXPECT_TRUE(castle->InCombat());
    CloseTopDialog();
    RunUntil([&] { return scene->IsPlacementMode() && BaseDialog::List().empty(); });
    EXPECT_EQ(manager->EnemyBuffs().size(), 1u);
    const std::string board = DescribeBoard();
    std::vector<int> draws;
    for (int i = 0; i < 5; ++i) draws.push_back(manager->Random.Next(1'000'000));

    // Quitting while the tutorial is played again brings back the new run, not the lost one, and its first
    // board draws what the live game drew.
    RestartGame();
    EXPECT_EQ(combat->CurrentMap(), 0);
    EXPECT_EQ(combat->CurrentLevel(), 0);
    EXPECT_EQ(combat->Tries(), 3);
    EXPECT_EQ(combat->Coins(), 6);
    EXPECT_FALSE(combat->WasResurrection());
    EXPECT_TRUE(castle->InCombat());
    EXPECT_EQ(DescribeBoard(), board);
    std::vector<int> loaded;
    for (int i = 0; i < 5; ++i) loaded.push_back(manager->Random.Next(1'000'000));
    EXPECT_EQ(loaded, draws);
}

TEST_F(RunFlowTest, BothSidesFallingTogetherWinTheLevelAndTheMapsLastLevelPaysNoCoinsOrItems) {
    StartRun(0);
    LoadScene();
    AddKnight({3, 3});
    const int coins = combat->Coins();
    EndRoundAtOnce(true);
    ASSERT_NE(TopDialog<CombatResultDialog>(), nullptr);
    EXPECT_EQ(combat->CurrentLevel(), 1);
    EXPECT_EQ(combat->Tries(), 3);
    EXPECT_EQ(combat->Coins(), coins + Conf::GetLevelStage(1, 1)->WinCoinReward);

    // The last level: the map's rewards come from the result, the level itself pays nothing.
    UnloadScene();
    StartRun(0);
    const int levels = static_cast<int>(
        std::count_if(Conf::Levels.begin(), Conf::Levels.end(), [](const auto& row) { return row->Map == 1; }));
    for (int i = 1; i < levels; ++i) combat->NextLevel();
    LoadScene();
    AddKnight({3, 3});
    ASSERT_FALSE(manager->EnemyBuffs().empty());
    const int before = combat->Coins();
    const auto buffered = combat->DropBuffer().size();
    EndRoundAtOnce(false);
    auto* victory = TopDialog<CombatResultDialog>();
    ASSERT_NE(victory, nullptr);
    EXPECT_EQ(victory->GetGameObject().Name(), "LevelVictoryCombatDialog");
    EXPECT_FALSE(victory->_dataRewards.empty());
    EXPECT_EQ(combat->Coins(), before);
    EXPECT_EQ(combat->DropBuffer().size(), buffered);
}

TEST_F(RunFlowTest, ALostTutorialFightReportsItsErrorAndStartsTheRunOverOnTheFirstMap) {
    tutorial->SetSteps(CombatTutorialStep::StartCombat, CastleTutorialStep::SelectMageForest,
                       Castle2TutorialStep::SelectPaladin);
    StartRun(0);
    LoadScene();
    manager->ChangeCoins(30);
    testing_support::ExpectLoggedError("Tutorial combat must end with level victory");
    LoseRound();
    auto* defeat = TopDialog<CombatResultDialog>();
    ASSERT_NE(defeat, nullptr);
    EXPECT_EQ(defeat->GetGameObject().Name(), "FullDefeatCombatDialog");
    EXPECT_TRUE(defeat->_dataRewards.empty());
    // A real new run on the first map, in progress: a seed of its own, full tries, the starting coins.
    EXPECT_TRUE(combat->HasSeed());
    EXPECT_EQ(combat->CurrentMap(), 0);
    EXPECT_EQ(combat->CurrentLevel(), 0);
    EXPECT_EQ(combat->Tries(), 3);
    EXPECT_EQ(combat->Coins(), 6);
    EXPECT_TRUE(castle->InCombat());
    EXPECT_EQ(tutorial->CombatCurrentStep(), CombatTutorialStep::PullFirstHero);
    CloseTopDialog();
    RunUntil([&] { return scene->IsPlacementMode() && !manager->IsPlaying(); });
    EXPECT_TRUE(UnitManager::Instance().GetPlayerUnits().empty());
    EXPECT_FALSE(UnitManager::Instance().GetUnits().empty());
}

TEST_F(RunFlowTest, ItemsTakenOffAHeroThatFillTheBenchTurnThePullOff) {
    StartRun(0);
    LoadScene();
    Hollowgate::Hollowgate::SetIsAdmin(true);
    manager->ChangeCoins(30);
    auto source = combat->GetUnitSource("hr_knight", 1);
    source->Position = {3, 3};
    source->Data->ApplyBuff(std::make_shared<BuffData>(BuffType::Sword, BuffRarity::Common));
    combat->AddSourceObject(source);
    auto& knight = manager->AddUnit(*source, false, false);
    // Items on every bench cell but one.
    const auto freeCells = [] {
        int count = 0;
        for (int x = 0; x < ArenaManager::Instance().ArenaSize().x; ++x)
            for (int y = 0; y < 2; ++y)
                if (const auto* cell = ArenaManager::Instance().GetCellAt({x, y}); cell != nullptr && !cell->Occupied())
                    ++count;
        return count;
    };
    while (freeCells() > 1) manager->AddBuff();
    auto* pull = scene->CombatUI()->pullHeroButton.TryGet();
    ASSERT_NE(pull, nullptr);
    EXPECT_TRUE(pull->Interactable());
    manager->RemoveBuffs(knight, std::nullopt, true);
    EXPECT_TRUE(knight.Data()->Buffs().empty());
    EXPECT_FALSE(ArenaManager::Instance().HasFreeSpawnPosition());
    EXPECT_FALSE(pull->Interactable());
}

TEST_F(RunFlowTest, MapRewardsRollRangesAndChancesEachTime) {
    StartRun(0);
    LoadScene();
    int withCrystals = 0;
    const int runs = 40;
    for (int i = 0; i < runs; ++i) {
        manager->Random.Reseed(i + 1);
        const auto given = scene->CalcAndSaveRewards(true, CombatStartInfo(1, 3, false));
        // Three step prizes of 5 and the map's 60 gold, summed into one cost; the first win adds 40.
        EXPECT_EQ(Count(given, "gold_coin"), i == 0 ? 115 : 75);
        if (Count(given, "crystal") > 0) ++withCrystals;
    }
    // The crystals are a 50 % chance of the map prize, not a sure thing.
    EXPECT_GT(withCrystals, 0);
    EXPECT_LT(withCrystals, runs);
    // A lost run pays the step prize of each level completed.
    const auto lost = scene->CalcAndSaveRewards(false, CombatStartInfo(1, 3, false));
    EXPECT_EQ(Count(lost, "gold_coin"), 10);
    EXPECT_THROW(scene->CalcAndSaveRewards(true, CombatStartInfo(-1, 1, true)), std::logic_error);
}

}  // namespace
