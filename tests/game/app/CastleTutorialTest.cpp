// The castle tutorials played by finger on the castle scene: each hint outside the barracks points at its
// target and lets only that through; a tutorial started again after a restart skips what the save shows
// done or out of reach; the second tutorial waits for two maps and still starts past them.

#include "../screens/castle/CastleFixture.h"

#include "game/config/References.h"
#include "game/screens/castle/MainBottomMenu.h"
#include "game/screens/region_map/EnterLevel.h"
#include "game/screens/region_map/RegionMap.h"
#include "game/state/Equipment.h"
#include "game/state/Hero.h"
#include "game/ui/TutorialPanel.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"

namespace castle_test {
namespace {

using Game::Castle2TutorialStep;
using Game::CastleTutorialStep;
using Game::CombatTutorialStep;

class CastleTutorial : public CastleTest {
protected:
    Game::TutorialPanel& Panel() { return *Game::CanvasManager::Instance().TutorialPanel(); }
    platform::GameObject& Blocker() { return Panel().tutorialBlocker->GetGameObject(); }
    // Whether a finger there reaches the game rather than the tutorial's blocker.
    bool Reaches(glm::vec2 at) { return TopAt(at) != nullptr && TopAt(at) != &Blocker(); }
    bool Reaches(const platform::Component& widget) {
        return Reaches(ScreenOf(static_cast<const platform::RectTransform&>(widget.GetTransform())));
    }
    Game::Unit* Figure(const std::string& kind) {
        for (auto* unit : manager->SortedUnits())
            if (Game::CastleManager::KindOf(*unit) == kind) return unit;
        return nullptr;
    }
    template <typename T>
    T* Open() {
        return Game::CanvasManager::FindDialog<T>(0);
    }
    void Steps(CastleTutorialStep castleStep, Castle2TutorialStep castle2Step) {
        tutorial->SetSteps(CombatTutorialStep::Completed, castleStep, castle2Step);
    }
};

TEST_F(CastleTutorial, OutsideTheBarracksEachHintLetsOnlyItsTargetThrough) {
    StartStores(false);
    Steps(CastleTutorialStep::SelectMageForest, Castle2TutorialStep::SelectPaladin);
    castle->TryCompleteMap(0);
    Unlock("hr_mage_forest");
    OpenCastle();
    RunFrames(2);

    // The mage's figure, wherever it stands, and nothing else.
    auto* mage = Figure("hr_mage_forest");
    ASSERT_NE(mage, nullptr);
    ASSERT_TRUE(Blocker().ActiveSelf());
    EXPECT_TRUE(Panel().HasTapTarget());
    EXPECT_TRUE(Reaches(GrabPoint(*mage)));
    EXPECT_FALSE(Reaches(GrabPoint(*Figure("hr_knight"))));
    EXPECT_FALSE(Reaches(*hud->playButton));
    EXPECT_TRUE(Reaches(*hud->settingsButton));
    Tap(GrabPoint(*mage));
    EXPECT_EQ(Game::Castle::Instance().CastleSceneVariant(), Game::CastleSceneVariant::Lobby);
    // The mage is unlocked already and no armour is owned: the barracks steps have nothing to ask, and
    // the tutorial goes straight on to the bottom menu's battle button, with the hand above it.
    EXPECT_EQ(tutorial->CastleTutorialStep(), CastleTutorialStep::ToLobby);
    RunFrames(2);
    auto& battle = *hud->MainMenu().battleButton;
    EXPECT_EQ(Panel().RaycastTarget.TryGet(), &battle.GetRectTransform());
    EXPECT_GT(ScreenOf(*Panel().tutorialTap).y, ScreenOf(battle.GetRectTransform()).y);
    Tap(battle);
    ASSERT_EQ(tutorial->CastleTutorialStep(), CastleTutorialStep::SetFirstHero);
    RunFrames(30);  // the barracks closes

    // The drag from the mage's cell to the fourth squad cell: it can start only on the mage.
    EXPECT_TRUE(Panel().tutorialHold->GetGameObject().ActiveSelf());
    mage = Figure("hr_mage_forest");
    EXPECT_TRUE(Reaches(GrabPoint(*mage)));
    EXPECT_FALSE(Reaches(ScreenOf(SquadCell(3))));
    DragFigure(*mage, SquadCell(3));
    ASSERT_EQ(tutorial->CastleTutorialStep(), CastleTutorialStep::ToBattle);
    EXPECT_EQ(castle->SelectedUnits()[3], std::optional<std::string>("hr_mage_forest"));
    RunFrames(2);

    // The play button, the second map's point and the enter button, each in its turn.
    EXPECT_TRUE(Reaches(*hud->playButton));
    EXPECT_FALSE(Reaches(GrabPoint(*Figure("hr_knight"))));
    Tap(*hud->playButton);
    RunFrames(30);
    auto* map = Open<Game::RegionMapDialog>();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(tutorial->CastleTutorialStep(), CastleTutorialStep::ToMap2);
    auto& second = *map->RegionContent()->m_LevelPoints.at(1);
    EXPECT_EQ(Panel().RaycastTarget.TryGet(), &second.Button()->GetRectTransform());
    EXPECT_FALSE(Reaches(*map->RegionContent()->m_LevelPoints.at(0)->Button()));
    Tap(*second.Button());
    RunFrames(30);
    auto* entry = Open<Game::EnterLevelDialog>();
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(tutorial->CastleTutorialStep(), CastleTutorialStep::EnterBattle);
    EXPECT_TRUE(Reaches(*entry->EnterButton()));
    Tap(*entry->EnterButton());
    EXPECT_EQ(tutorial->CastleTutorialStep(), CastleTutorialStep::Completed);
    EXPECT_FALSE(Blocker().ActiveSelf());
}

// A tutorial starts again at its first step after a restart, but the save keeps what it did.
TEST_F(CastleTutorial, AStepTheSaveShowsDoneOrOutOfReachCompletesByItself) {
    StartStores(false);
    castle->TryCompleteMap(0);
    castle->TryCompleteMap(1);
    Unlock("hr_mage_forest");
    // The mage's cards are spent and no armour is owned: the barracks steps have nothing left to do.
    Steps(CastleTutorialStep::OpenUpgradeHint, Castle2TutorialStep::SelectPaladin);
    tutorial->TryShowCastleStep(CastleTutorialStep::OpenUpgradeHint);
    EXPECT_EQ(tutorial->CastleTutorialStep(), CastleTutorialStep::ToLobby);

    // With the cards for a level the upgrade waits for the player.
    user->Resources().Change("hr_mage_forest", Game::Conf::GetHero("hr_mage_forest", 2)->Cards);
    Steps(CastleTutorialStep::OpenUpgradeHint, Castle2TutorialStep::SelectPaladin);
    tutorial->TryShowCastleStep(CastleTutorialStep::OpenUpgradeHint);
    EXPECT_EQ(tutorial->CastleTutorialStep(), CastleTutorialStep::OpenUpgradeHint);

    // The mage already in its squad cell.
    castle->SelectUnit(3, "hr_mage_forest");
    Steps(CastleTutorialStep::SetFirstHero, Castle2TutorialStep::SelectPaladin);
    tutorial->TryShowCastleStep(CastleTutorialStep::SetFirstHero);
    EXPECT_EQ(tutorial->CastleTutorialStep(), CastleTutorialStep::ToBattle);

    // The paladin unlocked without spare cards, then already in the fifth cell: the tutorial ends.
    Unlock("hr_paladin");
    Steps(CastleTutorialStep::Completed, Castle2TutorialStep::OpenUpgradeHint);
    tutorial->TryShowCastle2Step(Castle2TutorialStep::OpenUpgradeHint);
    EXPECT_EQ(tutorial->Castle2TutorialStep(), Castle2TutorialStep::ToLobby);
    castle->SelectUnit(4, "hr_paladin");
    Steps(CastleTutorialStep::Completed, Castle2TutorialStep::SetSecondHero);
    tutorial->TryShowCastle2Step(Castle2TutorialStep::SetSecondHero);
    EXPECT_EQ(tutorial->Castle2TutorialStep(), Castle2TutorialStep::Completed);

    // Shown again, a step that is not current does nothing; the finished tutorial throws on completion.
    tutorial->TryShowCastle2Step(Castle2TutorialStep::SetSecondHero);
    EXPECT_FALSE(tutorial->TryCompleteCastle2Step(Castle2TutorialStep::SetSecondHero));
    EXPECT_THROW(tutorial->TryCompleteCastle2Step(Castle2TutorialStep::Completed), std::logic_error);
}

// The armour step asks only for a raise the player can still make: a worn armour raised already, at its
// last level, or whose next level the purse cannot pay, lets the tutorial go on to the squad.
TEST_F(CastleTutorial, TheArmourRaiseCompletesByItselfWhenDoneOrOutOfReach) {
    struct Case {
        const char* name;
        int level;
        bool rich;
        CastleTutorialStep expected;
    };
    const Case cases[] = {
        {"a fresh armour and the means", 1, true, CastleTutorialStep::EnterUpgrade},
        {"a fresh armour and an empty purse", 1, false, CastleTutorialStep::ToLobby},
        {"an armour raised already", 2, true, CastleTutorialStep::ToLobby},
        {"an armour at its last level", Game::References::MaxEquipmentLevel, true, CastleTutorialStep::ToLobby},
    };
    StartStores(false);
    castle->TryCompleteMap(0);
    Unlock("hr_mage_forest");
    auto& mage = *barracks->Heroes.TryGet("hr_mage_forest")->get();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mage.RemoveItemByType(Game::EquipmentType::Armor);
        for (const auto& kind : {"steel", "gold_coin"}) user->Resources().Set(kind, c.rich ? 1000000 : 0);
        mage.EquipItem(barracks->AddEquipment(Game::EquipmentType::Armor, "ar_leaf_robe", c.level, 0), false);
        Steps(CastleTutorialStep::EnterUpgrade, Castle2TutorialStep::SelectPaladin);
        tutorial->TryShowCastleStep(CastleTutorialStep::EnterUpgrade);
        EXPECT_EQ(tutorial->CastleTutorialStep(), c.expected);
        // Shown at the panel's step, the same answer.
        Steps(CastleTutorialStep::UpgradeArmor, Castle2TutorialStep::SelectPaladin);
        tutorial->TryShowCastleStep(CastleTutorialStep::UpgradeArmor);
        EXPECT_EQ(tutorial->CastleTutorialStep(), c.expected == CastleTutorialStep::EnterUpgrade
                                                      ? CastleTutorialStep::UpgradeArmor
                                                      : CastleTutorialStep::ToLobby);
    }
}

// The number of completed maps the castle opens with.
class SecondTutorialStart : public CastleTutorial, public ::testing::WithParamInterface<int> {};

TEST_P(SecondTutorialStart, WaitsForTwoMapsAndStillStartsPastThem) {
    const int maps = GetParam();
    StartStores(false);
    Steps(CastleTutorialStep::Completed, Castle2TutorialStep::SelectPaladin);
    for (int map = 0; map < maps; ++map) castle->TryCompleteMap(map);
    // The paladin's unlock cards, which the second map pays.
    user->Resources().Change("hr_paladin", Game::Conf::GetHero("hr_paladin", 1)->Cards);
    OpenCastle();
    RunFrames(2);
    auto* paladin = Figure("hr_paladin");
    ASSERT_NE(paladin, nullptr);
    EXPECT_EQ(Blocker().ActiveSelf(), maps >= 2);
    if (maps < 2) return;
    EXPECT_TRUE(Reaches(GrabPoint(*paladin)));
    EXPECT_FALSE(Reaches(GrabPoint(*Figure("hr_knight"))));
    Tap(GrabPoint(*paladin));
    EXPECT_EQ(tutorial->Castle2TutorialStep(), Castle2TutorialStep::OpenUpgradeHint);
}

INSTANTIATE_TEST_SUITE_P(Castle, SecondTutorialStart, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace castle_test
