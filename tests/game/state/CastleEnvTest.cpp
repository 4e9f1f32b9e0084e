// The castle store: the squad slots open with completed maps, first completions pay once, and its document
// must hold five slots.
#include "StateFixture.h"

#include "game/state/BarracksEnv.h"

#include <gtest/gtest.h>

using namespace Game;
using namespace state_tests;

namespace {

class CastleEnvTest : public StateTest {
protected:
    // The barracks joins the stores only after the game has started, so it is reset by hand here.
    void SetUp() override {
        StateTest::SetUp();
        StartGame();
        barracks = &stores->AddComponent<BarracksEnv>();
        barracks->ResetContent();
    }
    // Expects the exact message and then compares the whole squad with a copy taken beforehand, so
    // a refused selection may not leave a partial change behind.
    void ExpectSelectFails(std::int32_t slot, const std::string& kind, const std::string& message) {
        const auto before = castle->SelectedUnits();
        try {
            castle->SelectUnit(slot, kind);
            ADD_FAILURE() << "selected " << kind << " into " << slot;
        } catch (const std::exception& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
        EXPECT_EQ(castle->SelectedUnits(), before);
    }
    BarracksEnv* barracks = nullptr;
};

TEST_F(CastleEnvTest, ANewPlayerStartsInARunWithTheStartingSquadAndNoAlerts) {
    EXPECT_TRUE(castle->InCombat());
    EXPECT_EQ(castle->SelectedUnits(), (std::vector<std::optional<std::string>>{
                                           "hr_knight", "hr_nerida", "hr_knight_holy", std::nullopt, std::nullopt}));
    EXPECT_EQ(castle->MenuAlerts().size(), 5u);
    for (const auto& [variant, flag] : castle->MenuAlerts()) EXPECT_FALSE(flag);
    // -1 stands for no completed map, since 0 is the index of the first one.
    EXPECT_EQ(castle->MaxMapCompletedIndex(), -1);
}

TEST_F(CastleEnvTest, SlotsFourAndFiveOpenWithTheFirstAndSecondCompletedMap) {
    barracks->UnlockTutorialHeroes(true, true);
    // Calls take an index from 0 while the locked message counts slots from 1, so index 3 is
    // reported as slot 4.
    ExpectSelectFails(3, "hr_mage_forest", "CastleEnv.SetUnit: error cannot select slot 4: locked");
    // hr_knight_holy already stands at index 2, and a hero may not fill two slots. The out of
    // range index 5 below gets the same wording.
    ExpectSelectFails(0, "hr_knight_holy", "CastleEnv.SetUnit: error index 0 with kind hr_knight_holy");
    ExpectSelectFails(5, "hr_mage_forest", "CastleEnv.SetUnit: error index 5 with kind hr_mage_forest");
    ExpectSelectFails(1, "hr_rogue", "CastleEnv.SetUnit: error cannot select unit hr_rogue");
    // Completing map 0 opens index 3 only; index 4 stays locked until map 1 is done.
    EXPECT_TRUE(castle->TryCompleteMap(0));
    castle->SelectUnit(3, "hr_mage_forest");
    EXPECT_EQ(castle->GetSelectedIndex("hr_mage_forest"), 3);
    ExpectSelectFails(4, "hr_paladin", "CastleEnv.SetUnit: error cannot select slot 5: locked");
    EXPECT_TRUE(castle->TryCompleteMap(1));
    castle->SelectUnit(4, "hr_paladin");
    EXPECT_EQ(castle->GetSelectedIndex("hr_paladin"), 4);
}

TEST_F(CastleEnvTest, AFirstCompletionPaysOnceAndTheHighestMapOnlyGrows) {
    castle->TryCompleteMap(4);
    // Map 2 is below the best map, 4, yet this is its first completion, so it returns true and
    // leaves the maximum alone. The repeat returns false.
    EXPECT_TRUE(castle->TryCompleteMap(2));
    EXPECT_EQ(castle->MaxMapCompletedIndex(), 4);
    EXPECT_FALSE(castle->TryCompleteMap(2));
    // The list keeps the order of completion and is not sorted.
    EXPECT_EQ(castle->OneTimeRewardsCompleted(), (std::vector<std::int32_t>{4, 2}));
    EXPECT_THROW(castle->Cheat_SetMapCompleted(0), std::runtime_error);
}

TEST_F(CastleEnvTest, ValidationEmptiesSlotsOfLockedHeroesAndKeepsFiveSlots) {
    // This fills slot index 3 and records map 0, but the hero is not unlocked in the barracks,
    // which is why ValidateUnits takes it out again.
    castle->UnlockTutorialHeroes(true, true, false, false);
    EXPECT_EQ(castle->GetSelectedIndex("hr_mage_forest"), 3);
    EXPECT_EQ(castle->OneTimeRewardsCompleted(), std::vector<std::int32_t>{0});
    castle->ValidateUnits();
    // A rejected hero leaves an empty slot in its place; erasing the entry would shift the others
    // and break the five slot rule.
    EXPECT_EQ(castle->SelectedUnits().size(), 5u);
    EXPECT_FALSE(castle->SelectedUnits()[3].has_value());
    EXPECT_EQ(castle->SelectedUnits()[0], "hr_knight");
}

TEST_F(CastleEnvTest, DocumentsNeedFiveSlotsAndMayLackAlerts) {
    // The running stores go first, so that the next start reads the document put in their place.
    DestroyStores();
    fs->Put("castle", R"({"ContentVersion":1,"InCombat":false,"MaxMapCompleted":1,)"
                      R"("SelectedUnits":["hr_knight",null,"hr_nerida",null,null],"OneTimeRewardsCompleted":[0,1]})");
    StartGame();
    EXPECT_TRUE(castle->SaveLoaded());
    EXPECT_FALSE(castle->InCombat());
    EXPECT_EQ(castle->MenuAlerts().size(), 5u);
    EXPECT_FALSE(castle->SelectedUnits()[1].has_value());
    castle->SetMenuAlert(CastleSceneVariant::Shop, true);
    FinishTutorials();
    saves->Save(true);
    // The alerts are written as two parallel arrays, where a value belongs to the key at the same
    // position. Shop is key 0, hence the single true in front.
    EXPECT_NE(fs->Text("castle").find(R"("MenuAlerts":{"Keys":[0,1,2,3,4],"Values":[true,false,false,false,false]})"),
              std::string::npos);

    DestroyStores();
    // Four slots, one too few. The load step is called directly, so the exception can be pinned to
    // it.
    fs->Put("castle", R"({"ContentVersion":1,"SelectedUnits":["hr_knight",null,null,null]})");
    CreateStores();
    EXPECT_THROW(saves->InitializationSuccess(*fs), std::runtime_error);
    EXPECT_FALSE(saves->IsLoaded());
}

}  // namespace
