// The tutorials' saved progress: only completion is stored, version-1 documents migrate, and the
// administrator option skips every tutorial.
#include "../state/StateFixture.h"

#include <gtest/gtest.h>

using namespace Game;
using namespace state_tests;

namespace {

// Puts a tutorial document into the storage, or none, starts the stores, and compares what the
// manager then holds and writes back.
class TutorialManagerTest : public StateTest {};

TEST_F(TutorialManagerTest, OnlyCompletionIsStoredAndEachFlagRestoresItsTutorial) {
    fs->Put("tutorial", R"({"ContentVersion":2,"IsCombatTutorialComplete":false,)"
                        R"("IsCastleTutorialComplete":true,"IsCastle2TutorialComplete":true})");
    StartGame();
    // An unfinished tutorial starts again at its first step, as the document holds no step, just
    // the flag.
    EXPECT_EQ(tutorial->CombatCurrentStep(), CombatTutorialStep::PullFirstHero);
    EXPECT_EQ(tutorial->CastleTutorialStep(), CastleTutorialStep::Completed);
    EXPECT_EQ(tutorial->Castle2TutorialStep(), Castle2TutorialStep::Completed);
    // One open tutorial is enough.
    EXPECT_TRUE(TutorialManager::IsAnyTutorialActive());
    // The document already has version 2, so nothing is left to do once the other stores are
    // loaded.
    EXPECT_FALSE(tutorial->NeedsLateMigrateVersion1());
}

TEST_F(TutorialManagerTest, AVersionOneDocumentMigratesAndVersionZeroIsRefused) {
    fs->Put("tutorial", R"({"ContentVersion":1,"IsCombatTutorialComplete":true,)"
                        R"("IsCastleTutorialComplete":false,"IsCastle2TutorialComplete":false})");
    StartGame();
    // An old document is accepted. The part of the migration that needs other stores is left
    // pending and reported by NeedsLateMigrateVersion1.
    EXPECT_TRUE(tutorial->SaveLoaded());
    EXPECT_TRUE(tutorial->NeedsLateMigrateVersion1());
    EXPECT_EQ(tutorial->CombatCurrentStep(), CombatTutorialStep::Completed);
    castle->SetCombat(false, false);
    saves->Save(true);
    // The save is written as version 2 with the same three flags, though the late migration was
    // not run here.
    EXPECT_EQ(fs->Text("tutorial"), R"({"ContentVersion":2,"IsCombatTutorialComplete":true,)"
                                    R"("IsCastleTutorialComplete":false,"IsCastle2TutorialComplete":false})");

    DestroyStores();
    // With no ContentVersion the document counts as version 0, which has no migration. The
    // exception passes out through InitializationSuccess, and SaveLoaded stays false.
    fs->Put("tutorial", R"({"IsCombatTutorialComplete":true})");
    CreateStores();
    EXPECT_THROW(saves->InitializationSuccess(*fs), std::out_of_range);
    EXPECT_FALSE(tutorial->SaveLoaded());
}

TEST_F(TutorialManagerTest, TheAdministratorOptionCompletesEveryTutorial) {
    EXPECT_FALSE(TutorialManager::IsAnyTutorialActive());  // no instance yet
    // Set before StartGame, so the option is in place when the tutorial store comes up.
    platform::Preferences::SetInt("AdminDisableTutorial", 1);
    StartGame();
    EXPECT_FALSE(TutorialManager::IsAnyTutorialActive());
    castle->SetCombat(false, false);
    saves->Save(true);
    // No tutorial document was put in, so the three completed flags come from the option and are
    // stored like real progress.
    EXPECT_EQ(fs->Text("tutorial"), R"({"ContentVersion":2,"IsCombatTutorialComplete":true,)"
                                    R"("IsCastleTutorialComplete":true,"IsCastle2TutorialComplete":true})");
}

}  // namespace
