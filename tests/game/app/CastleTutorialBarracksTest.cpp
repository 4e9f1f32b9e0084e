// The first castle tutorial's steps inside the barracks, played by finger: each points at its control,
// lets only that through, and leads on to the next, out to the squad.

#include "../screens/barracks/BarracksFixture.h"

#include "game/screens/barracks/HeroUpgrade.h"
#include "game/ui/PressWidgets.h"
#include "game/ui/TutorialPanel.h"

namespace barracks_test {
namespace {

using Game::CastleTutorialStep;

// Drives the tutorial with taps and, at each barracks step, checks the current step, the panel's
// target and what lies on top at the control's screen position. A tap completes the current step,
// so the checks form a chain, and a wrong step stops the test before the later taps lose their
// meaning. The pointing check reads the barracks view, so it can be used only once that view has
// been found.
class CastleTutorialBarracks : public BarracksTest {
protected:
    Game::TutorialPanel& Panel() { return *Game::CanvasManager::Instance().TutorialPanel(); }
    // True when something other than the tutorial's blocker is on top at the widget's position;
    // that object need not be the widget itself. The widget must sit on a RectTransform, as the
    // cast is unchecked.
    bool Reaches(const platform::Component& widget) {
        auto* top = TopAt(ScreenOf(static_cast<const platform::RectTransform&>(widget.GetTransform())));
        return top != nullptr && top != &Panel().tutorialBlocker->GetGameObject();
    }
    // The step's hint is up and points at the control: the finger reaches it, and not the hero paging.
    void ExpectPointedAt(const platform::UIBehaviour& control) {
        RunFrames(3);
        EXPECT_EQ(Panel().RaycastTarget.TryGet(), &control.GetRectTransform());
        EXPECT_TRUE(Reaches(control));
        EXPECT_FALSE(Reaches(*view->NextHeroButton()));
    }
};

TEST_F(CastleTutorialBarracks, EveryBarracksStepPointsAtItsControlAndLeadsOnToTheSquad) {
    StartStores(false);
    tutorial->SetSteps(Game::CombatTutorialStep::Completed, CastleTutorialStep::SelectMageForest,
                       Game::Castle2TutorialStep::SelectPaladin);
    castle->TryCompleteMap(0);
    // Exactly the cards for level 1, so the mage can be unlocked at the upgrade step.
    user->Resources().Change("hr_mage_forest", Game::Conf::GetHero("hr_mage_forest", 1)->Cards);
    // The armour steps need a piece to equip and the means to raise it; lacking either, the
    // tutorial passes over what cannot be done and goes on to ToLobby.
    Give("ar_padded_vest");
    Rich();
    OpenCastle();
    RunFrames(2);
    Game::Unit* mage = nullptr;
    for (auto* unit : manager->SortedUnits())
        if (Game::CastleManager::KindOf(*unit) == "hr_mage_forest") mage = unit;
    ASSERT_NE(mage, nullptr);
    // This tap completes SelectMageForest and opens the barracks, so the mediator and its view are
    // looked up only afterwards.
    Tap(GrabPoint(*mage));
    RunFrames(2);
    mediator = Game::CanvasManager::FindMediator<Game::BarracksMediator>();
    ASSERT_TRUE(mediator);
    view = mediator->Dialog.TryGet();
    ASSERT_NE(view, nullptr);

    ASSERT_EQ(tutorial->CastleTutorialStep(), CastleTutorialStep::OpenUpgradeHint);
    ExpectPointedAt(*view->HeroCard()->Button());
    Tap(*view->HeroCard()->Button());
    ASSERT_EQ(tutorial->CastleTutorialStep(), CastleTutorialStep::UpgradeHero);
    ExpectPointedAt(*view->HeroUpgradeHint()->UpgradeButton());
    Tap(*view->HeroUpgradeHint()->UpgradeButton());
    // For a hero not yet owned, the upgrade button performs the unlock, using the cards given
    // above.
    EXPECT_TRUE(barracks->IsUnlockedHero("hr_mage_forest"));
    ASSERT_EQ(tutorial->CastleTutorialStep(), CastleTutorialStep::EnterArmors);
    ExpectPointedAt(*view->HeroPanel()->ArmorSlot());
    TapSlot(Game::EquipmentType::Armor);
    ASSERT_EQ(tutorial->CastleTutorialStep(), CastleTutorialStep::EquipArmor);
    ExpectPointedAt(*Storage().EquipButton());
    Tap(*Storage().EquipButton());
    ASSERT_EQ(tutorial->CastleTutorialStep(), CastleTutorialStep::EnterUpgrade);
    ExpectPointedAt(*Storage().UpgradeButton());
    Tap(*Storage().UpgradeButton());
    ASSERT_EQ(tutorial->CastleTutorialStep(), CastleTutorialStep::UpgradeArmor);
    ExpectPointedAt(*Upgrade().UpgradeButton());
    Tap(*Upgrade().UpgradeButton());
    ASSERT_EQ(tutorial->CastleTutorialStep(), CastleTutorialStep::ToLobby);
    // The last target lies outside the barracks view, in the hud's menu. Tapping it leads back to
    // the squad, which shows as the scene variant turning to Battle.
    RunFrames(3);
    auto& battle = *hud->MainMenu().battleButton;
    EXPECT_EQ(Panel().RaycastTarget.TryGet(), &battle.GetRectTransform());
    Tap(battle);
    EXPECT_EQ(tutorial->CastleTutorialStep(), CastleTutorialStep::SetFirstHero);
    EXPECT_EQ(Game::Castle::Instance().CastleSceneVariant(), Game::CastleSceneVariant::Battle);
}

}  // namespace
}  // namespace barracks_test
