// The funnel stages: each is sent once per save, and the stages already sent travel with the save.
#include "game/app/StatisticsManager.h"

#include "../state/StateFixture.h"

#include <gtest/gtest.h>

using namespace Game;
using namespace state_tests;

namespace {

// Adds the statistics store to the game's stores, so that it is loaded and saved with them through
// the save manager.
class StatisticsManagerTest : public StateTest {
protected:
    // The store is added to the save manager before InitializationSuccess, which hands the stored
    // documents out; added later it would miss its own. The pointer is set anew on each call, as
    // DestroyStores ends the old component.
    void StartWithStatistics() {
        CreateStores();
        statistics = &stores->AddComponent<StatisticsManager>();
        saves->AddStorage(*statistics);
        saves->InitializationSuccess(*fs);
    }
    StatisticsManager* statistics = nullptr;
};

TEST_F(StatisticsManagerTest, AStageIsSentOncePerSaveAndTheSentStagesAreStored) {
    StartWithStatistics();
    EXPECT_TRUE(statistics->IsWaitingForTouch());
    statistics->Touch();
    EXPECT_FALSE(statistics->IsWaitingForTouch());
    statistics->TrySendStatisticsStage(StatisticsStage::Inited);
    statistics->TrySendStatisticsStage(StatisticsStage::Inited);
    EXPECT_TRUE(testing_support::Logged("[Stage] Stage Inited already set!", platform::LogLevel::Info));
    // A map stage counts separately for each map and level, so level 3 is new although the same
    // stage was sent for level 2.
    statistics->TrySendStatisticsMapStage(StatisticsMapStage::FinishLevel, 1, 2);
    statistics->TrySendStatisticsMapStage(StatisticsMapStage::FinishLevel, 1, 3);
    EXPECT_FALSE(testing_support::Logged("already set!", platform::LogLevel::Warning));
    statistics->TrySendStatisticsMapStage(StatisticsMapStage::FinishLevel, 1, 3);
    EXPECT_TRUE(testing_support::Logged("[MapStage] Map Stage FinishLevel on map 1, level 3 already set!",
                                        platform::LogLevel::Info));

    FinishTutorials();
    castle->SetCombat(false, false);
    saves->Save(true);
    // Stage Inited is stored as 10 and FinishLevel as 20. Map 1 holds levels 2 and 3, each with
    // its own list [20]; the repeated sends left no second entry.
    const std::string text = fs->Text("statistics");
    EXPECT_EQ(text, R"({"ContentVersion":1,"SentStagesList":[10],"SentMapStages":{"Keys":[1],"Values":[)"
                    R"({"Keys":[2,3],"Values":[[20],[20]]}]}})");

    // The stores go but fs stays, so the new ones read what was just saved. This manager has not
    // sent the stage itself and can know of it only from the document.
    DestroyStores();
    StartWithStatistics();
    statistics->TrySendStatisticsMapStage(StatisticsMapStage::FinishLevel, 1, 2);
    EXPECT_TRUE(testing_support::Logged("[MapStage] Map Stage FinishLevel on map 1, level 2 already set!",
                                        platform::LogLevel::Info));
    saves->Save(true);
    // Loading and saving again gives the same text, and the refused stage added nothing.
    EXPECT_EQ(fs->Text("statistics"), text);
}

}  // namespace
