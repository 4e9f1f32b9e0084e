// The resurrection offer and the four result dialogs, played through taps on the real frame loop.
#include "game/screens/combat/RoundDialogs.h"

#include "RunDialogsFixture.h"

#include "game/app/AdsHelper.h"
#include "game/config/References.h"
#include "game/config/VOCost.h"
#include "game/state/UserEnv.h"
#include "game/ui/ItemSlot.h"
#include "game/ui/UIText.h"

using namespace Game;

namespace combat_screens_test {

// Open hands the dialog two actions that only count, one for the resurrection and one for the
// close. From the counts and the order they ran in, the tests tell a resurrection from giving up.
class ResurrectionTest : public RunDialogsTest {
protected:
    ResurrectionDialog& Open() {
        auto& dialog = ui->ShowResurrectionDialog(
            [this] {
                ++resurrections;
                // Records whether the dialog could still be found while the resurrection ran: 1
                // for yes, 0 for no, and -1 if it never ran.
                openWhenResurrected = !CanvasManager::FindDialog<ResurrectionDialog>(0) ? 0 : 1;
            },
            [this] {
                // Stores how many resurrections had happened when the close ran. A list of just 1
                // means one close, after one resurrection; a 0 would mean the close came first.
                order.push_back(resurrections);
                ++closes;
            });
        Settle();
        return dialog;
    }
    // The resources take a change and not a total, so the difference is applied: with 35 in hand
    // and 20 wanted, the change is -15.
    void SetCrystals(int count) {
        auto& resources = UserEnv::Instance().Resources();
        resources.Change("crystal", count - resources.GetCount("crystal"));
    }
    int resurrections = 0;
    int closes = 0;
    int openWhenResurrected = -1;
    std::vector<int> order;
};

TEST_F(ResurrectionTest, ExactlyThePriceInCrystalsResurrectsOnceAndTheCloseActionRunsAfterIt) {
    SetCrystals(20);
    auto& dialog = Open();
    EXPECT_EQ(dialog.m_ResurrectForCrystalsLabel->GetText(), "20");
    EXPECT_EQ(dialog.m_LoseCoinReward->m_CountLabel->GetText(), "8");
    const auto at = CentreOf(*dialog.ResurrectForCrystalsButton());
    // The same point is pressed twice, so the second tap arrives when the first has already paid
    // and closed the offer.
    Pointer(platform::PointerEventType::Down, at);
    Pointer(platform::PointerEventType::Up, at);
    Pointer(platform::PointerEventType::Down, at);
    Pointer(platform::PointerEventType::Up, at);
    EXPECT_EQ(resurrections, 1);
    EXPECT_EQ(UserEnv::Instance().Resources().GetCount("crystal"), 0);
    EXPECT_TRUE(dialog.IsClosed);
    EXPECT_EQ(order, std::vector<int>{1});  // closed after the resurrection, once
}

TEST_F(ResurrectionTest, TooFewCrystalsKeepTheOfferOpenAndTakeNothing) {
    // One crystal below the price of 20.
    SetCrystals(19);
    auto& dialog = Open();
    TapOn(*dialog.ResurrectForCrystalsButton());
    EXPECT_EQ(resurrections, 0);
    EXPECT_EQ(UserEnv::Instance().Resources().GetCount("crystal"), 19);
    EXPECT_FALSE(dialog.IsClosed);
    // The refused payment leaves the close button working, and giving up runs the close action
    // without a resurrection.
    TapOn(*dialog.CloseButton());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(resurrections, 0);
}

TEST_F(ResurrectionTest, ARunThatAlreadyRoseAgainCanOnlyGiveUp) {
    SetCrystals(100);
    // 100 crystals would pay the price of 20 five times, so a lack of crystals cannot be what
    // disables the buttons.
    CombatEnv::Instance().Resurrect();
    auto& dialog = Open();
    EXPECT_FALSE(dialog.ResurrectForCrystalsButton()->Interactable());
    EXPECT_FALSE(dialog.ResurrectForAdsButton()->Button()->Interactable());
    TapOn(*dialog.ResurrectForCrystalsButton());
    TapOn(*dialog.ResurrectForAdsButton());
    // Ten frames are enough for an advert to pay, so one started by the tap above would show up in
    // the count.
    RunFrames(10);
    EXPECT_EQ(resurrections, 0);
    EXPECT_EQ(UserEnv::Instance().Resources().GetCount("crystal"), 100);
    TapOn(*dialog.CloseButton());
    EXPECT_EQ(closes, 1);
}

TEST_F(ResurrectionTest, TheAdvertResurrectsWhenItPays) {
    auto& dialog = Open();
    TapOn(*dialog.ResurrectForAdsButton());
    EXPECT_EQ(resurrections, 0);  // nothing before the advert has paid
    RunFrames(10);
    EXPECT_EQ(resurrections, 1);
    // The reward runs while the offer still exists; the offer closes only afterwards, which is why
    // the recorded order is 1.
    EXPECT_EQ(openWhenResurrected, 1);
    EXPECT_TRUE(dialog.IsClosed);
    EXPECT_EQ(order, std::vector<int>{1});
}

// Giving up waits for the advert that may bring the squad back. When the scene takes the offer away
// meanwhile, the run is gone and a late reward resurrects nothing.
TEST_F(ResurrectionTest, GivingUpWaitsForTheAdvertAndOneThatPaysAfterTheSceneWentResurrectsNothing) {
    auto& dialog = Open();
    TapOn(*dialog.ResurrectForAdsButton());
    // Pressed directly, without going through the pointer.
    dialog.CloseButton()->Press();
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(dialog.IsClosed);
    RunFrames(10);
    EXPECT_EQ(resurrections, 1);
    EXPECT_EQ(closes, 1);

    // Reset so that the second offer is judged by its own counts.
    resurrections = 0;
    closes = 0;
    auto& again = Open();
    TapOn(*again.ResurrectForAdsButton());
    CanvasManager::CloseAllDialogs();
    // Closing everything runs the close action at once, before another frame. The reward that
    // comes later must neither resurrect nor run the close again.
    EXPECT_EQ(closes, 1);
    RunFrames(40);
    EXPECT_EQ(resurrections, 0);
    EXPECT_EQ(closes, 1);
}

class ResultDialogTest : public RunDialogsTest {
protected:
    CombatResultDialog& Shown() { return *CanvasManager::FindDialog<CombatResultDialog>(0); }
    // A grid can hold cells that show nothing, so only active cells bound to an entry count. A
    // dialog without a grid also gives 0, so the existence of the grid has to be checked
    // separately where that matters.
    static int LiveCells(const CombatResultDialog& dialog) {
        int live = 0;
        if (auto* grid = dialog.m_Grid.TryGet())
            for (const auto& cell : grid->ReadCellList())
                if (cell && cell->DataSourceIndex >= 0 && cell->GetGameObject().ActiveSelf()) ++live;
        return live;
    }
};

TEST_F(ResultDialogTest, EachTemplateShowsItsRewardsAndContinueClosesOnceAfterItsAnimation) {
    int closed = 0;
    ui->ShowAttemptDefeatCombatDialog([&closed] { ++closed; });
    auto& defeat = Shown();
    EXPECT_FALSE(defeat.m_Grid);
    EXPECT_TRUE(defeat.m_HasLoseCoinReward);
    EXPECT_EQ(defeat.m_LoseCoinReward->m_CountLabel->GetText(), "8");
    Settle();
    const auto at = CentreOf(*defeat.m_ContinueButton);
    Pointer(platform::PointerEventType::Down, at);
    Pointer(platform::PointerEventType::Up, at);
    Pointer(platform::PointerEventType::Down, at);
    Pointer(platform::PointerEventType::Up, at);
    EXPECT_EQ(closed, 0);  // the dialog closes when its hide has played
    // The handle turns false when the object is destroyed, so it can be asked after the frames
    // have run, when the dialog reference may no longer be used.
    const platform::Handle<platform::GameObject> object(&defeat.GetGameObject());
    RunFrames(30);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(BaseDialog::List().empty());
    // Hidden by its own animation, the closed dialog is only taken away: it is not hidden a second time.
    EXPECT_FALSE(object);
    EXPECT_FALSE(testing_support::Logged("DialogAnimator has no active animator", platform::LogLevel::Warning));

    // A result dialog also accepts having no close action.
    ui->ShowStageVictoryCombatDialog(nullptr);
    EXPECT_FALSE(Shown().m_Grid);
    EXPECT_FALSE(Shown().m_HasLoseCoinReward);
    CanvasManager::CloseAllDialogs();

    const CostList rewards{std::make_shared<VOCost>("gold_coin", 120), std::make_shared<VOCost>("crystal", 5)};
    ui->ShowLevelVictoryCombatDialog(nullptr, rewards);
    // Two frames let the grid create and fill its cells before they are counted, one for each of
    // the two rewards.
    RunFrames(2);
    EXPECT_EQ(LiveCells(Shown()), 2);
    CanvasManager::CloseAllDialogs();

    // The first tutorial run's lost map: an empty grid.
    ui->ShowFullDefeatCombatDialog(nullptr, CostList{});
    RunFrames(2);
    // Checked first, because a missing grid would also count as 0 cells.
    ASSERT_TRUE(Shown().m_Grid);
    EXPECT_EQ(LiveCells(Shown()), 0);
}

TEST_F(ResultDialogTest, TheAnimationEventOfAClosedResultDoesNothing) {
    int closed = 0;
    ui->ShowStageVictoryCombatDialog([&closed] { ++closed; });
    auto& dialog = Shown();
    Settle();
    TapOn(*dialog.m_ContinueButton);   // the hide starts
    CanvasManager::CloseAllDialogs();  // and the scene closes everything meanwhile
    // The scene's closing runs the close action right away, without waiting for the hide that has
    // begun.
    EXPECT_EQ(closed, 1);
    // The animation's end is called by hand before another frame runs, so it reaches a dialog that
    // is closed already. The frames after it give the real animation time to finish too, and the
    // count must stay at 1.
    EXPECT_NO_THROW(dialog.OnHideAnimationFinished());
    RunFrames(30);
    EXPECT_EQ(closed, 1);
}

}  // namespace combat_screens_test
