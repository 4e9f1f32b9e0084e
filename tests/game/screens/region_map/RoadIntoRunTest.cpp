// The road from the castle into a run, played by finger: the play button opens the region map, a level
// point opens the level entry, the arrows step through the region's open levels, and Enter pays the
// energy once and asks for the combat scene.

#include "../castle/CastleFixture.h"

#include "game/config/LevelRecords.h"
#include "game/config/VOCost.h"
#include "game/screens/hub/GetEnergyDialog.h"
#include "game/screens/region_map/EnterLevel.h"
#include "game/screens/region_map/RegionMap.h"
#include "game/state/UserEnergyController.h"
#include "game/ui/SmallWidgets.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "platform/ui/ScrollRect.h"

namespace castle_test {
namespace {

template <typename T>
T* OpenDialog() {
    return Game::CanvasManager::FindDialog<T>(0);
}

Game::LevelPoint& PointOf(Game::RegionMapDialog& map, int level) {
    return *map.RegionContent()->m_LevelPoints.at(static_cast<std::size_t>(level - 1));
}

class RoadIntoRun : public CastleTest {
protected:
    Game::RegionMapDialog& OpenMap() {
        Tap(*hud->playButton);
        RunFrames(30);  // the map's show animation
        auto* map = OpenDialog<Game::RegionMapDialog>();
        EXPECT_NE(map, nullptr);
        return *map;
    }
    // A new player's castle with its map open and the first level's entry tapped open.
    Game::EnterLevelDialog* OpenFirstLevelEntry() {
        StartStores();
        OpenCastle();
        Tap(*PointOf(OpenMap(), 1).Button());
        return OpenDialog<Game::EnterLevelDialog>();
    }
    int Energy() { return user->Energy().CurEnergyCount(); }
    // A rebuilt dialog takes a few frames to lay itself out again.
    void Settle() { RunFrames(10); }
};

TEST_F(RoadIntoRun, ThePlayButtonOpensTheMapOnTheNextLevelAndClosingItBringsTheCastleBack) {
    StartStores();
    castle->TryCompleteMap(0);
    castle->TryCompleteMap(1);
    castle->TryCompleteMap(2);
    OpenCastle();
    auto& map = OpenMap();
    EXPECT_FALSE(Game::Castle::Instance().castleContent->ActiveSelf());
    EXPECT_FALSE(hud->GetGameObject().ActiveSelf());
    for (int level = 1; level <= 12; ++level) {
        const auto& data = *PointOf(map, level).Data;
        EXPECT_EQ(data.LevelNumber, level);
        EXPECT_EQ(data.IsLocked, level > 4) << level;
        EXPECT_EQ(data.IsHighlight, level == 4) << level;
    }
    EXPECT_TRUE(map.m_ScrollView->Vertical());
    Tap(*map.CloseBt);
    RunFrames(30);
    EXPECT_EQ(OpenDialog<Game::RegionMapDialog>(), nullptr);
    EXPECT_TRUE(Game::Castle::Instance().castleContent->ActiveSelf());
    EXPECT_TRUE(hud->GetGameObject().ActiveSelf());
}

// The castle tutorial locks the map's scroll, so the second map's point must be on screen as it opens.
TEST_F(RoadIntoRun, DuringTheTutorialTheMapCannotScrollAndShowsMapTwo) {
    StartStores(false);
    tutorial->SetSteps(Game::CombatTutorialStep::Completed, Game::CastleTutorialStep::ToBattle,
                       Game::Castle2TutorialStep::SelectPaladin);
    castle->TryCompleteMap(0);
    OpenCastle();
    auto& map = OpenMap();
    EXPECT_EQ(tutorial->CastleTutorialStep(), Game::CastleTutorialStep::ToMap2);
    EXPECT_FALSE(map.m_ScrollView->Vertical());
    auto& second = PointOf(map, 2);
    EXPECT_TRUE(second.Data->IsHighlight);
    const glm::vec2 at = ScreenOf(second.GetRectTransform());
    EXPECT_GT(at.y, 0.0f);
    EXPECT_LT(at.y, 1920.0f - 300.0f);  // below the map's header
    EXPECT_EQ(TopAt(at), &second.Button()->GetGameObject());

    Tap(*second.Button());
    auto* entry = OpenDialog<Game::EnterLevelDialog>();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(tutorial->CastleTutorialStep(), Game::CastleTutorialStep::EnterBattle);
    RunFrames(2);  // the tutorial's pointer opens its way through the overlay a frame after the dialog shows
    Tap(*entry->EnterButton());
    EXPECT_EQ(tutorial->CastleTutorialStep(), Game::CastleTutorialStep::Completed);
}

TEST_F(RoadIntoRun, ALockedPointOpensNothing) {
    StartStores();
    OpenCastle();
    auto& map = OpenMap();
    Tap(*PointOf(map, 3).Button());
    EXPECT_EQ(OpenDialog<Game::EnterLevelDialog>(), nullptr);
}

TEST_F(RoadIntoRun, TheArrowsStepThroughTheOpenLevelsOfTheRegion) {
    StartStores();
    castle->TryCompleteMap(0);  // map 2 is the next one
    OpenCastle();
    auto& map = OpenMap();
    Tap(*PointOf(map, 1).Button());
    RunFrames(30);
    auto* entry = OpenDialog<Game::EnterLevelDialog>();
    ASSERT_NE(entry, nullptr);
    // The map's energy hides while the entry is open; the map itself stays in sight behind it.
    EXPECT_FALSE(map.EnergyBlock()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(map.GetGameObject().ActiveSelf());
    EXPECT_EQ(entry->Data().LevelNumber, 1);
    EXPECT_FALSE(entry->PrevButton()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(entry->NextButton()->GetGameObject().ActiveSelf());
    auto shows = [&](const Game::EnterLevelDialog& dialog, const std::string& kind) {
        return std::any_of(dialog.Data().Rewards.begin(), dialog.Data().Rewards.end(),
                           [&](const auto& reward) { return reward.Cost->Kind == kind; });
    };
    EXPECT_EQ(entry->EnterPriceEnergy(), 2);
    EXPECT_FALSE(entry->Data().Rewards.empty());

    Tap(ScreenOf(entry->NextButton()->GetRectTransform()));
    EXPECT_EQ(entry->Data().LevelNumber, 2);
    EXPECT_TRUE(entry->PrevButton()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(entry->NextButton()->GetGameObject().ActiveSelf());  // map 3 is not open yet
    EXPECT_EQ(entry->EnterPriceEnergy(), 3);
    const auto secondClear = Game::Conf::GetRewards(Game::CombatDifficulty::Normal, 2)->OneTimeReward;
    // Map 2 has not been won yet: its first-clear reward is offered.
    ASSERT_TRUE(secondClear && !secondClear->empty());
    EXPECT_TRUE(shows(*entry, secondClear->front()->Kind));
    Settle();
    Tap(ScreenOf(entry->PrevButton()->GetRectTransform()));
    EXPECT_EQ(entry->Data().LevelNumber, 1);

    Settle();
    Tap(*entry->CloseBt);
    RunFrames(30);
    EXPECT_TRUE(map.EnergyBlock()->GetGameObject().ActiveSelf());
}

TEST_F(RoadIntoRun, EnterPaysTheEnergyOnceAndAsksForTheCombatScene) {
    auto* entry = OpenFirstLevelEntry();
    ASSERT_NE(entry, nullptr);
    const int before = Energy();
    const int price = entry->EnterPriceEnergy();
    ASSERT_GE(before, price);
    const glm::vec2 enter = ScreenOf(entry->EnterButton()->GetRectTransform());
    const int inits = CombatStandIn::inits;
    // A second tap lands before the scene change has taken the dialog away.
    Pointer(platform::PointerEventType::Down, enter);
    Pointer(platform::PointerEventType::Up, enter);
    Pointer(platform::PointerEventType::Down, enter);
    Pointer(platform::PointerEventType::Up, enter);
    EXPECT_EQ(Energy(), before - price);
    EXPECT_TRUE(castle->InCombat());
    EXPECT_EQ(combat->CurrentMap(), 0);
    for (int frame = 0; frame < 600 && CombatStandIn::inits == inits; ++frame) RunFrames(1);
    EXPECT_EQ(mainManager->CurrentScene(), Game::SceneVariance::Combat);
    EXPECT_EQ(CombatStandIn::inits, inits + 1);
    EXPECT_EQ(Energy(), before - price);
}

TEST_F(RoadIntoRun, WithoutEnoughEnergyEnterSpendsNothing) {
    auto* entry = OpenFirstLevelEntry();
    ASSERT_NE(entry, nullptr);
    user->Energy().Change(-Energy() + entry->EnterPriceEnergy() - 1);
    const int before = Energy();
    Tap(*entry->EnterButton());
    EXPECT_EQ(Energy(), before);
    EXPECT_FALSE(castle->InCombat());
    EXPECT_NE(OpenDialog<Game::EnterLevelDialog>(), nullptr);
    // The energy dialog opens over the entry and the map, both still in sight under it.
    ASSERT_NE(OpenDialog<Game::GetEnergyDialog>(), nullptr);
    EXPECT_TRUE(entry->GetGameObject().ActiveSelf());
    auto* map = OpenDialog<Game::RegionMapDialog>();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace castle_test
