// The blessing, played by finger from the castle's HUD: choosing a card, the free, crystal and advert
// activations, what an active blessing shows, and the bar of lifetime activations.

#include "../hub/HubFixture.h"

#include "game/app/AdsHelper.h"
#include "game/screens/blessing/BlessingDialog.h"
#include "game/state/BlessingEnv.h"
#include "game/ui/UIText.h"
#include "platform/ui/Canvas.h"

namespace castle_test {
namespace {

using Game::BlessingActivationStatus;
using Game::BlessingDialog;

// The tests tap through the dialog and then compare three places that must agree: the data behind
// each card, the widgets drawn for it, and the blessing store that counts activations and holds
// the active bonus. To reach a later activation a test ends the running bonus on the store, closes
// the dialog and opens it again, because the cards are locked while a bonus is active. The last
// test needs no castle and checks the arithmetic of the progress bar alone.
class BlessingScreen : public HubTest {
protected:
    // Needs OpenCastle first, since the HUD is looked up there. The returned reference is good
    // only until that dialog is closed, so each reopening must take a new one.
    BlessingDialog& OpenBlessing() {
        EXPECT_TRUE(hud->blessingsButton->GetGameObject().ActiveSelf());
        TapAndSettle(*hud->blessingsButton);
        auto* dialog = Open<BlessingDialog>();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    // The order is what the tests' card indices rely on: 0 activates ad_damage, 1 ad_defence and 2
    // ad_resources.
    static std::vector<Game::BlessingMainBonus*> Cards(const BlessingDialog& dialog) {
        return {dialog.m_MainBonusDamage.TryGet(), dialog.m_MainBonusDefence.TryGet(),
                dialog.m_MainBonusDrops.TryGet()};
    }
    // Selects a card and activates it for free.
    void BlessForFree(BlessingDialog& dialog, int card) {
        // The choice must come before the activation: with no card selected the button only shakes
        // the cards.
        Tap(*Cards(dialog)[static_cast<std::size_t>(card)]->Button());
        Tap(*dialog.FreeBonusActivationButton());
    }
};

TEST_F(BlessingScreen, ANewPlayerSeesThreeCardsAtTheirFirstLevelAndTheFreeButton) {
    StartAll(3);
    OpenCastle();
    auto& dialog = OpenBlessing();
    // In card order. At level 0 a card already describes what level 1 would give, not a zero
    // bonus.
    const std::vector<std::string> descs = {"+10%", "+10%", "+20%"};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& data = Cards(dialog)[i]->Data;
        EXPECT_EQ(data.Level, 0);
        EXPECT_EQ(data.MaxLevel, 5);
        EXPECT_FALSE(data.IsSelected);
        EXPECT_EQ(data.BlessingActivationStatus, BlessingActivationStatus::None);
        EXPECT_EQ(data.Desc, descs[i]);
        EXPECT_EQ(Cards(dialog)[i]->m_ProgressbarText->GetText(), "0/5");
        EXPECT_FALSE(Shown(Cards(dialog)[i]->m_SelectedFrame.TryGet()));
    }
    EXPECT_TRUE(Shown(dialog.FreeBonusActivationButton()));
    EXPECT_FALSE(Shown(dialog.AdBonusActivationButton()));
    EXPECT_TRUE(Shown(dialog.CurrencyBonusActivationButton()));
    EXPECT_EQ(dialog.m_ActivationPriceText->GetText(), "15");
    EXPECT_TRUE(Shown(dialog.m_SelectLabel.TryGet()));
    EXPECT_FALSE(Shown(dialog.m_ActivatedLabel.TryGet()));
    // Six extra bonuses by requirement, all closed, and the bar at its start.
    ASSERT_EQ(dialog.Data.ExtraBonuses.size(), 6u);
    EXPECT_EQ(dialog.Data.ExtraBonuses.front().Kind, "ad_life_bonus");
    EXPECT_EQ(dialog.Data.ExtraBonuses.back().RequiredActivations, 12);
    for (const auto& extra : dialog.Data.ExtraBonuses) EXPECT_FALSE(extra.IsOpened);
    EXPECT_EQ(dialog.m_ProgressMarkLabel->GetText(), "0");
    // The mark starts at zero and moves down as activations add up, so later positions are
    // negative.
    EXPECT_EQ(dialog.m_ProgressMark->AnchoredPosition().y, 0.0f);
}

TEST_F(BlessingScreen, BelowItsRequirementTheButtonIsHidden) {
    StartAll(2);
    OpenCastle();
    EXPECT_FALSE(hud->blessingsButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(hud->blessingsNotification->ActiveSelf());
}

TEST_F(BlessingScreen, ActivatingWithoutAChoiceShakesTheCardsAndActivatesNothing) {
    StartAll(3);
    OpenCastle();
    auto& dialog = OpenBlessing();
    Tap(*dialog.FreeBonusActivationButton());
    // Two frames are enough for the shake to have enlarged the card but not to have finished; the
    // thirty that follow bring it back to its exact size.
    RunFrames(2);
    EXPECT_FALSE(blessing->HasActiveMainBonus());
    EXPECT_EQ(blessing->ActivationsCounter(), 0);
    EXPECT_GT(Cards(dialog)[0]->GetTransform().LocalScale().x, 1.0f);  // mid-shake
    RunFrames(30);
    EXPECT_FLOAT_EQ(Cards(dialog)[0]->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(BlessingScreen, AFreeActivationMakesTheCardActiveAndLocksTheOthers) {
    StartAll(3);
    OpenCastle();
    EXPECT_TRUE(hud->blessingsNotification->ActiveSelf());
    auto& dialog = OpenBlessing();
    Tap(*Cards(dialog)[1]->Button());
    EXPECT_TRUE(Cards(dialog)[1]->Data.IsSelected);
    EXPECT_TRUE(Shown(Cards(dialog)[1]->m_SelectedFrame.TryGet()));
    Tap(*Cards(dialog)[0]->Button());  // a second choice replaces the first
    EXPECT_FALSE(Cards(dialog)[1]->Data.IsSelected);
    Tap(*dialog.FreeBonusActivationButton());

    EXPECT_EQ(blessing->ActiveMainBonusKind().value_or(""), "ad_damage");
    EXPECT_EQ(blessing->ActivationsCounter(), 1);
    // One activation raises the level by one, from 0 to 1 of 5, which the card's bar then shows as
    // 1/5.
    EXPECT_EQ(blessing->GetMainBonus("ad_damage").Level, 1);
    const auto cards = Cards(dialog);
    EXPECT_EQ(cards[0]->Data.BlessingActivationStatus, BlessingActivationStatus::Active);
    EXPECT_EQ(cards[0]->Data.Desc, "+10%");  // what it gives now
    EXPECT_TRUE(Shown(cards[0]->m_SelectedFrame.TryGet()));
    EXPECT_EQ(cards[0]->m_ProgressbarText->GetText(), "1/5");
    EXPECT_FALSE(cards[1]->Button()->Interactable());
    EXPECT_FALSE(cards[2]->Button()->Interactable());
    EXPECT_EQ(cards[1]->Data.Desc, "+10%");  // what its first activation would give
    EXPECT_FALSE(Shown(dialog.m_ActivationPanel.TryGet()));
    EXPECT_TRUE(Shown(dialog.m_ActivatedLabel.TryGet()));
    EXPECT_FALSE(hud->blessingsNotification->ActiveSelf());
    // A tap on a locked card changes nothing.
    Tap(*cards[2]->Button());
    EXPECT_FALSE(cards[2]->Data.IsSelected);

    // Leaving the run ends it; the next opening describes level 2 and, after two, offers the advert.
    blessing->DeactivateMainBonus();
    TapAndSettle(*dialog.CloseBt);
    auto& again = OpenBlessing();
    // While active, the level 1 card read +10%, its current value; with the bonus ended it
    // describes the next level instead, hence +15%.
    EXPECT_EQ(Cards(again)[0]->Data.Desc, "+15%");
    BlessForFree(again, 2);
    // The counter adds up activations over all cards: one of damage and one of drops make 2,
    // though each card is only at level 1.
    EXPECT_EQ(blessing->ActivationsCounter(), 2);
    blessing->DeactivateMainBonus();
    TapAndSettle(*again.CloseBt);
    auto& third = OpenBlessing();
    EXPECT_FALSE(Shown(third.FreeBonusActivationButton()));
    EXPECT_TRUE(Shown(third.AdBonusActivationButton()));
    // Two activations open the first extra bonus; the bar stands at its row.
    EXPECT_TRUE(third.Data.ExtraBonuses.front().IsOpened);
    // Opened and active are separate states: the activations have opened the bonus, but no main
    // bonus is running at this moment.
    EXPECT_FALSE(third.Data.ExtraBonuses.front().IsActive);
    EXPECT_EQ(third.m_ProgressMarkLabel->GetText(), "2");
    EXPECT_LT(third.m_ProgressMark->AnchoredPosition().y, 0.0f);
}

TEST_F(BlessingScreen, CrystalsPayWhenEnoughAndOtherwiseTakeThePlayerToTheShop) {
    StartAll(3);
    // Change takes a difference, so this leaves exactly 14 whatever the player started with, one
    // short of the price of 15.
    user->Resources().Change("crystal", 14 - Crystals());
    OpenCastle();
    auto& dialog = OpenBlessing();
    Tap(*Cards(dialog)[2]->Button());
    Tap(*dialog.CurrencyBonusActivationButton());
    RunFrames(30);
    EXPECT_EQ(Game::Castle::Instance().CastleSceneVariant(), Game::CastleSceneVariant::Shop);
    EXPECT_EQ(Open<BlessingDialog>(), nullptr);
    EXPECT_FALSE(blessing->HasActiveMainBonus());
    EXPECT_EQ(Crystals(), 14);

    // Crystals may be paid even while a free activation is offered.
    user->Resources().Change("crystal", 1);
    // The failed payment left the castle in the shop, so the battle mode has to come back before
    // the HUD's button is used again.
    Game::Castle::Instance().ChangeCastleMode(Game::CastleSceneVariant::Battle, "");
    RunFrames(30);
    auto& again = OpenBlessing();
    ASSERT_TRUE(Shown(again.FreeBonusActivationButton()));
    // The card is chosen again because the earlier choice belonged to the dialog that has closed.
    Tap(*Cards(again)[2]->Button());
    Tap(*again.CurrencyBonusActivationButton());
    // 14 and the one added make exactly 15, so paying the price leaves nothing.
    EXPECT_EQ(Crystals(), 0);
    EXPECT_EQ(blessing->ActiveMainBonusKind().value_or(""), "ad_resources");
    EXPECT_EQ(blessing->DropsBonus(), 20);
}

TEST_F(BlessingScreen, AnAdvertThatPaysAfterTheDialogClosedStillBlesses) {
    StartAll(3);
    OpenCastle();
    // Two free activations come first, because the advert button replaces the free one only after
    // them.
    auto& first = OpenBlessing();
    BlessForFree(first, 0);
    blessing->DeactivateMainBonus();
    TapAndSettle(*first.CloseBt);
    auto& second = OpenBlessing();
    BlessForFree(second, 0);
    blessing->DeactivateMainBonus();
    TapAndSettle(*second.CloseBt);

    auto& dialog = OpenBlessing();
    // The handle turns false once the dialog is destroyed, which lets the test check that it is
    // gone without touching the dangling reference.
    platform::Handle<BlessingDialog> view(&dialog);
    Tap(*Cards(dialog)[1]->Button());
    Tap(*dialog.AdBonusActivationButton());
    Tap(*dialog.CloseBt);  // closed while the advert plays
    RunFrames(60);
    EXPECT_FALSE(view);
    // The card chosen before closing is the one blessed, so the reward doesn't depend on the
    // dialog still existing; the counter goes from 2 to 3.
    EXPECT_EQ(blessing->ActiveMainBonusKind().value_or(""), "ad_defence");
    EXPECT_EQ(blessing->ActivationsCounter(), 3);
}

// Progress is the number of gaps passed plus the fraction of the current gap, divided by the
// number of gaps. For 6 in {0, 3, 10} the first gap is full and 3 of the next 7 are done, giving
// (1 + 3/7) / 2, about 0.71, where a plain 6/10 would give 0.6. Values below the first threshold
// give 0 and values beyond the last give 1.
TEST(BlessingProgress, EachGapTakesAnEqualShareOfTheBar) {
    struct Case {
        std::vector<int> thresholds;
        float current;
        float expected;
    };
    const std::vector<Case> cases = {
        {{0, 3, 10}, 6, (3.0f / 7.0f + 1.0f) / 2.0f},
        {{0, 3, 10}, 0, 0},
        {{0, 3, 10}, -1, 0},
        {{0, 3, 10}, 3, 0.5f},
        {{0, 3, 10}, 10, 1},
        {{0, 3, 10}, 12, 1},
        {{0, 2, 4, 6, 8, 10, 12}, 1, 1.0f / 12.0f},
        {{0, 2, 4, 6, 8, 10, 12}, 5, 2.5f / 6.0f},
    };
    // The current value is printed on failure, to tell which case broke.
    for (const auto& each : cases)
        EXPECT_FLOAT_EQ(BlessingDialog::GetNormalizedProgress(each.thresholds, each.current), each.expected)
            << each.current;
}

}  // namespace
}  // namespace castle_test
