// The combat tutorial's steps, and what a player of the first save version is given once every store has
// loaded.
#include "../state/RosterFixture.h"

#include "game/app/TutorialManager.h"
#include "game/state/CastleEnv.h"
#include "platform/services/Bytes.h"

#include <gtest/gtest.h>

using namespace Game;

namespace {

// Adds castle and tutorial stores to the roster fixture, since the late migration writes into the
// squad, the barracks and the user's resources.
class TutorialStepsTest : public roster_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        auto& object = platform::GameObject::Create("tutorial");
        castle = &object.AddComponent<CastleEnv>();
        tutorial = &object.AddComponent<TutorialManager>();
        tutorial->RegisterFileName();
        // No save is loaded in SetUp, so Clear brings both stores to their starting state by hand.
        castle->Clear();
        tutorial->Clear();
    }
    CastleEnv* castle = nullptr;
    TutorialManager* tutorial = nullptr;
};

TEST_F(TutorialStepsTest, TheCombatTutorialMovesOnlyPastItsCurrentStepAndEndsCompleted) {
    // The first step is PullFirstHero, so a later one can be neither completed nor skipped to.
    EXPECT_FALSE(tutorial->TryCompleteCombatStep(CombatTutorialStep::DragHero));
    tutorial->TryShowCombatStep(CombatTutorialStep::StartCombat);  // not current: nothing
    EXPECT_EQ(tutorial->CombatCurrentStep(), CombatTutorialStep::PullFirstHero);
    // The list is in the order of play. The second completion of a step is refused, because the
    // first has already moved the tutorial on.
    for (auto step : {CombatTutorialStep::PullFirstHero, CombatTutorialStep::DragHero, CombatTutorialStep::StartCombat,
                      CombatTutorialStep::EquipBuff, CombatTutorialStep::PullSecondHero,
                      CombatTutorialStep::MergeHeroes, CombatTutorialStep::StartSecondCombat}) {
        tutorial->TryShowCombatStep(step);
        EXPECT_TRUE(tutorial->TryCompleteCombatStep(step)) << static_cast<int>(step);
        EXPECT_FALSE(tutorial->TryCompleteCombatStep(step)) << static_cast<int>(step);
    }
    EXPECT_EQ(tutorial->CombatCurrentStep(), CombatTutorialStep::Completed);
    // Completed is an end mark and no step to play, so passing it in throws instead of returning
    // false. std::out_of_range derives from std::logic_error, so the next check is the narrower
    // one.
    EXPECT_THROW(tutorial->TryCompleteCombatStep(CombatTutorialStep::Completed), std::logic_error);
    EXPECT_THROW(tutorial->TryShowCombatStep(CombatTutorialStep::Completed), std::out_of_range);
}

TEST_F(TutorialStepsTest, AFirstVersionPlayerGetsTheTutorialHeroesOfTheProgressReached) {
    // The three flags and the number of maps are what goes in; the heroes and card counts are what
    // the migration should leave.
    struct Case {
        bool combat, castleDone, castle2Done;
        int mapsCompleted;
        bool mage, paladin;
        int mageCards, paladinCards;
    };
    // The mage is unlocked once the castle tutorial is done, the paladin once the second castle
    // tutorial is. A player still short of the mage but past combat gets 20 mage cards. One short
    // of the paladin gets 30 paladin cards with two maps completed and none with one, as the
    // second and third rows show.
    for (const auto& c : std::vector<Case>{
             {true, true, true, 2, true, true, 0, 0},
             {true, true, false, 2, true, false, 0, 30},
             {true, true, false, 1, true, false, 0, 0},
             {true, false, false, 1, false, false, 20, 0},
             {false, false, false, 0, false, false, 0, 0},
         }) {
        // The cases share one set of stores; without the reset, heroes and cards from one case
        // would show up in the next.
        barracks->ResetContent();
        user->Clear();
        castle->Clear();
        for (int map = 0; map < c.mapsCompleted; ++map) castle->TryCompleteMap(map);
        // Loaded straight into the store, without a save manager, so the late migration has to be
        // called by hand, after the maps it looks at are completed.
        tutorial->LoadBytes(platform::ToBytes(std::string(R"({"ContentVersion":1,"IsCombatTutorialComplete":)") +
                                              (c.combat ? "true" : "false") + R"(,"IsCastleTutorialComplete":)" +
                                              (c.castleDone ? "true" : "false") + R"(,"IsCastle2TutorialComplete":)" +
                                              (c.castle2Done ? "true" : "false") + "}"));
        tutorial->LateMigrateTutorial();
        tutorial->LateMigrateTutorial();  // once only
        const auto& squad = castle->SelectedUnits();
        EXPECT_EQ(barracks->IsUnlockedHero("hr_mage_forest"), c.mage) << c.mapsCompleted;
        EXPECT_EQ(barracks->IsUnlockedHero("hr_paladin"), c.paladin) << c.mapsCompleted;
        // An unlocked hero also joins the squad, the mage in slot 3 and the paladin in slot 4. The
        // size is checked first because the squad may be shorter; a missing slot then counts as
        // "not there".
        EXPECT_EQ(squad.size() > 3 && squad[3] == std::optional<std::string>("hr_mage_forest"), c.mage);
        EXPECT_EQ(squad.size() > 4 && squad[4] == std::optional<std::string>("hr_paladin"), c.paladin);
        // Had the second call granted again, the fourth case would show 40 cards instead of 20.
        EXPECT_EQ(user->Resources().GetCount("hr_mage_forest"), c.mageCards);
        EXPECT_EQ(user->Resources().GetCount("hr_paladin"), c.paladinCards);
        EXPECT_FALSE(tutorial->NeedsLateMigrateVersion1());
    }
}

}  // namespace
