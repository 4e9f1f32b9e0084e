// The combat tutorial's hints on the real combat scene: where the overlay points, which touches it lets
// through, the drag hint's endless movement, the delayed last hint, and a reset that drops what was
// still waiting to appear.

#include "../combat/run/RunFixture.h"

#include "game/combat/board/ArenaManager.h"
#include "game/combat/board/HexagonalCell.h"
#include "game/screens/combat/CombatUI.h"
#include "game/ui/TutorialPanel.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "hollowgate/lang/Lang.h"
#include "platform/animation/Tweens.h"
#include "platform/input/EventSystem.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransformUtility.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;

class CombatTutorialHints : public run_test::RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        events = platform::EventSystem::Current();
    }
    // The first fight of a new player, its first hint given time to appear.
    void StartTutorial(CombatTutorialStep step) {
        tutorial->SetSteps(step, CastleTutorialStep::SelectMageForest, Castle2TutorialStep::SelectPaladin);
        StartRun(0);
        LoadScene();
        RunFrames(2, 0.05);
    }
    TutorialPanel& Panel() { return *CanvasManager::Instance().TutorialPanel(); }
    CombatUI& Hud() { return *scene->CombatUI(); }
    platform::GameObject& Blocker() { return Panel().tutorialBlocker->GetGameObject(); }
    bool Blocking() { return Blocker().ActiveInHierarchy() && Panel().tutorialBlocker->IsActiveAndEnabled(); }

    static glm::vec2 ScreenOf(const platform::RectTransform& rect) {
        const auto corners = rect.WorldCorners();
        return platform::RectTransformUtility::WorldToScreenPoint(nullptr, (corners[0] + corners[2]) * 0.5f);
    }
    static glm::vec2 ScreenOfCell(CellPosition cell) {
        const auto world = ArenaManager::Instance().GetCellAt(cell)->GetTransform().Position();
        const glm::vec3 screen = platform::Camera::Main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    // Whether a finger at the widget's middle reaches it rather than the blocker.
    bool Reaches(const platform::Component& widget) {
        auto* top = events->ObjectAt(ScreenOf(static_cast<const platform::RectTransform&>(widget.GetTransform())));
        return top != nullptr && top != &Blocker();
    }
    std::string BubbleText() { return Panel().tutorialBubbleText->GetText(); }

    platform::EventSystem* events = nullptr;
};

TEST_F(CombatTutorialHints, EachHintOfTheFirstFightPointsAtItsTargetAndCatchesEveryOtherTouch) {
    StartTutorial(CombatTutorialStep::PullFirstHero);
    auto& panel = Panel();
    ASSERT_TRUE(Blocking());
    EXPECT_EQ(panel.RaycastTarget.TryGet(), &Hud().pullHeroButton->GetRectTransform());
    EXPECT_TRUE(panel.tutorialTap->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Reaches(*Hud().pullHeroButton));
    EXPECT_FALSE(Reaches(*Hud().playDemoButton));
    EXPECT_FALSE(Reaches(*Hud().sortButton));
    // The settings stay reachable through an opening.
    EXPECT_TRUE(Reaches(*Hud().settingsButton));
    EXPECT_EQ(BubbleText(), Hollowgate::Lang::Instance().GetString("tutorial_combat_pull_first"));
    // The dim covers the screen round the opening.
    EXPECT_GT(panel.tutorialBlocker->Geometry().size(), 4U);

    scene->OnPullHero();
    RunFrames(2, 0.05);
    ASSERT_EQ(tutorial->CombatCurrentStep(), CombatTutorialStep::DragHero);
    EXPECT_FALSE(panel.tutorialTap->GetGameObject().ActiveSelf());
    EXPECT_TRUE(panel.tutorialHold->GetGameObject().ActiveSelf());
    EXPECT_TRUE(platform::Tweens::IsTweening(*panel.tutorialHold));
    EXPECT_EQ(panel.RaycastTarget.TryGet(), panel.tutorialHoldRect.TryGet());
    // The opening lies on the start cell, where the hero stands, and only there.
    const glm::vec2 opening = ScreenOf(*panel.tutorialHoldRect);
    EXPECT_LT(glm::distance(opening, ScreenOfCell(TutorialManager::CombatTutorialStartPosition)), 2.0f);
    EXPECT_NE(events->ObjectAt(ScreenOfCell(TutorialManager::CombatTutorialStartPosition)), &Blocker());
    EXPECT_EQ(events->ObjectAt(ScreenOfCell(TutorialManager::CombatTutorialEndPosition)), &Blocker());
    EXPECT_FALSE(Reaches(*Hud().pullHeroButton));

    // Reset hides everything and stops the endless movement.
    tutorial->Reset();
    RunFrames(1, 0.05);
    EXPECT_FALSE(Blocker().ActiveSelf());
    EXPECT_FALSE(panel.tutorialHold->GetGameObject().ActiveSelf());
    EXPECT_FALSE(platform::Tweens::IsTweening(*panel.tutorialHold));
    EXPECT_TRUE(Reaches(*Hud().playDemoButton));
}

TEST_F(CombatTutorialHints, AResetDropsAHintThatWasStillWaitingForItsFrame) {
    StartTutorial(CombatTutorialStep::DragHero);
    // The drag hint of a step shown again and reset within the same frame never appears.
    tutorial->TryShowCombatStep(CombatTutorialStep::DragHero);
    tutorial->Reset();
    RunFrames(3, 0.05);
    EXPECT_FALSE(Blocker().ActiveSelf());
    EXPECT_FALSE(Panel().tutorialHold->GetGameObject().ActiveSelf());
    EXPECT_FALSE(platform::Tweens::IsTweening(*Panel().tutorialHold));
    EXPECT_FALSE(Panel().HasTapTarget());
}

TEST_F(CombatTutorialHints, TheLastHintWaitsFiveSecondsOfGameTimeAndBlocksNothing) {
    StartTutorial(CombatTutorialStep::StartSecondCombat);
    tutorial->TryShowCombatStep(CombatTutorialStep::StartSecondCombat);
    // The fight runs faster than the clock, so five seconds of game time pass within four.
    RunFrames(60, 0.05);
    EXPECT_FALSE(Panel().HasTapTarget());
    RunFrames(30, 0.05);
    ASSERT_TRUE(Panel().HasTapTarget());
    EXPECT_EQ(Panel().RaycastTarget.TryGet(), &Hud().playDemoButton->GetRectTransform());
    EXPECT_FALSE(Blocking());
    EXPECT_TRUE(Reaches(*Hud().sortButton));

    // Started before the five seconds are up, the round leaves nothing to point at.
    tutorial->SetSteps(CombatTutorialStep::StartSecondCombat, CastleTutorialStep::SelectMageForest,
                       Castle2TutorialStep::SelectPaladin);
    tutorial->TryShowCombatStep(CombatTutorialStep::StartSecondCombat);
    RunFrames(20, 0.05);
    EXPECT_TRUE(tutorial->TryCompleteCombatStep(CombatTutorialStep::StartSecondCombat));
    RunFrames(100, 0.05);
    EXPECT_FALSE(Panel().HasTapTarget());
    EXPECT_FALSE(Blocker().ActiveSelf());
}

}  // namespace
