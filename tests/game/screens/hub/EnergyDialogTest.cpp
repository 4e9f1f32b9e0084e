// The energy dialog, opened by finger from the energy counter of the region map: the meter and its bar
// of the time to a full meter, the crystal refill that may pass the top, and the advert's five points.

#include "HubFixture.h"

#include "game/app/AdsHelper.h"
#include "game/app/EntityAdsViewsHelper.h"
#include "game/screens/hub/GetEnergyDialog.h"
#include "game/screens/region_map/EnterLevel.h"
#include "game/screens/region_map/RegionMap.h"
#include "game/ui/SmallWidgets.h"
#include "game/ui/UIText.h"
#include "hollowgate/core/Hollowgate.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/InputField.h"

#include <stdexcept>

namespace castle_test {
namespace {

using Game::GetEnergyDialog;

// Drives the energy dialog through the real screens and compares its labels, bar and buttons with
// the energy and crystals held by the user store. The dialog tests run in one order: StartAll,
// then the starting balances, then OpenCastle, and after that taps through the region map. Taps
// start work that finishes over later frames, so the tests run frames before they read the
// outcome. The last test needs no screens: it drives the advert limiter alone on a clock it moves
// by hand.
class EnergyDialog : public HubTest {
protected:
    void SetEnergy(int count) {
        auto& energy = user->Energy();
        // Change takes a difference, so the wanted count is turned into one: from 20 to 5 it
        // passes -15. Counts above the top, such as 24, are reached the same way.
        energy.Change(count - energy.CurEnergyCount());
    }
    void SetCrystals(int count) { user->Resources().Change("crystal", count - Crystals()); }
    int Energy() { return user->Energy().CurEnergyCount(); }
    // Checks with EXPECT_NE because the ASSERT macros return without a value, which a function
    // returning a reference cannot do.
    GetEnergyDialog& OpenFromMap() {
        TapAndSettle(*hud->playButton);
        auto* map = Open<Game::RegionMapDialog>();
        EXPECT_NE(map, nullptr);
        TapAndSettle(*map->EnergyBlock()->m_AddButton);
        auto* dialog = Open<GetEnergyDialog>();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
};

TEST_F(EnergyDialog, TheBarShowsTheTimeToAFullMeter) {
    StartAll();
    SetEnergy(5);
    OpenCastle();
    auto& dialog = OpenFromMap();
    EXPECT_EQ(dialog.m_CountLabel->GetText(), "5/20");
    const std::int64_t now = user->GetCurrentTimeSecondsLong();
    // At 5 of 20, fifteen points are missing: the first arrives at NextEnergyRestore, the other 14
    // take 600 seconds each.
    const std::int64_t toFull = user->Energy().NextEnergyRestore() - now + 600 * 14;
    ASSERT_GT(toFull, 8400);
    // A whole meter takes 20 * 600 = 12000 seconds. With 9000 seconds left the bar is 1 - 0.75 =
    // 0.25 full, the same as 5/20, and it also moves between two points.
    const float expected = (1.0f - static_cast<float>(toFull) / 12000.0f) * dialog.ProgressbarW();
    EXPECT_NEAR(dialog.m_ProgressbarFiller->SizeDelta().x, expected, 0.5f);
    EXPECT_TRUE(Shown(dialog.m_TimeText.TryGet()));
    EXPECT_TRUE(dialog.ShowAdsButton()->Interactable());
    EXPECT_EQ(dialog.m_BuyRewardLabel->GetText(), "+20");
    EXPECT_EQ(dialog.m_ShowAdsRewardLabel->GetText(), "+5");
    EXPECT_EQ(dialog.m_BuyButtonPriceText->GetText(), "30");
}

TEST_F(EnergyDialog, AFullMeterShowsAFullBarAndOffersNoAdvert) {
    StartAll();
    // Four above the top: the label shows the real count, while the bar stops at its full width.
    SetEnergy(24);
    OpenCastle();
    auto& dialog = OpenFromMap();
    EXPECT_EQ(dialog.m_CountLabel->GetText(), "24/20");
    EXPECT_FLOAT_EQ(dialog.m_ProgressbarFiller->SizeDelta().x, dialog.ProgressbarW());
    EXPECT_FALSE(dialog.ShowAdsButton()->Interactable());
    EXPECT_FALSE(Shown(dialog.m_TimeText.TryGet()));
}

TEST_F(EnergyDialog, ARefillAddsTwentyOnTopAndClosesAndNeedsThirtyCrystals) {
    StartAll();
    SetEnergy(12);
    // One crystal short of the price, so the button must start disabled.
    SetCrystals(29);
    OpenCastle();
    auto& dialog = OpenFromMap();
    EXPECT_FALSE(dialog.BuyButton()->Interactable());
    SetCrystals(30);
    RunFrames(70);  // the next second's refresh
    ASSERT_TRUE(dialog.BuyButton()->Interactable());
    Tap(*dialog.BuyButton());
    // 12 + 20 = 32: the refill is added whole and not cut at 20.
    EXPECT_EQ(Energy(), 32);
    EXPECT_EQ(Crystals(), 0);
    EXPECT_TRUE(dialog.IsClosed);
    RunFrames(30);
    EXPECT_EQ(Open<GetEnergyDialog>(), nullptr);
    // Above the top the meter does not regenerate.
    EXPECT_EQ(user->Energy().NextEnergyRestore(), 0);
}

TEST_F(EnergyDialog, AnAdvertGivesFivePointsEvenWhenItEndsAfterTheDialogClosed) {
    StartAll();
    SetEnergy(3);
    OpenCastle();
    auto& dialog = OpenFromMap();
    Tap(*dialog.ShowAdsButton());
    RunFrames(60);
    EXPECT_EQ(Energy(), 8);
    EXPECT_EQ(user->Energy().EnergyAdsViewsHelper().AdsViewsCounter, 1);
    RunFrames(30);
    EXPECT_EQ(Open<GetEnergyDialog>(), nullptr);

    auto* map = Open<Game::RegionMapDialog>();
    ASSERT_NE(map, nullptr);
    TapAndSettle(*map->EnergyBlock()->m_AddButton);
    auto* second = Open<GetEnergyDialog>();
    ASSERT_NE(second, nullptr);
    // The handle turns false once the dialog is destroyed, so it can be tested after the close,
    // when the raw pointer may no longer be used.
    platform::Handle<GetEnergyDialog> view(second);
    Tap(*second->ShowAdsButton());
    Tap(*second->CloseBt);  // closed while the advert plays
    RunFrames(60);
    EXPECT_FALSE(view);
    // The first advert led from 3 to 8 and this one adds its five without the dialog that started
    // it.
    EXPECT_EQ(Energy(), 13);
}

TEST_F(EnergyDialog, AtTheAdvertLimitTheButtonShowsTheCooldown) {
    StartAll();
    SetEnergy(3);
    auto& limiter = user->Energy().EnergyAdsViewsHelper();
    // A counter at its limit with a start time of now puts the limiter at the beginning of its
    // cooldown, without playing adverts.
    limiter.AdsViewsCounter = limiter.RefAdsViewsLimit;
    limiter.AdsViewsStartTime = user->GetCurrentTimeSecondsLong();
    OpenCastle();
    auto& dialog = OpenFromMap();
    EXPECT_TRUE(Shown(dialog.m_ShowAdsButtonCooldownTimer.TryGet()));
    EXPECT_FALSE(Shown(dialog.m_ShowAdsButton->m_WatchAdsPanel.TryGet()));
    Tap(*dialog.ShowAdsButton());
    RunFrames(60);
    EXPECT_EQ(Energy(), 3);
    EXPECT_FALSE(dialog.IsClosed);
}

TEST_F(EnergyDialog, EnteringALevelWithoutEnoughEnergyOpensTheDialogAndSpendsNothing) {
    StartAll();
    SetEnergy(0);
    OpenCastle();
    TapAndSettle(*hud->playButton);
    auto* map = Open<Game::RegionMapDialog>();
    ASSERT_NE(map, nullptr);
    TapAndSettle(*map->RegionContent()->m_LevelPoints.front()->Button());
    auto* entry = Open<Game::EnterLevelDialog>();
    ASSERT_NE(entry, nullptr);
    TapAndSettle(*entry->EnterButton());
    EXPECT_NE(Open<GetEnergyDialog>(), nullptr);
    // The level's entry dialog stays open beneath the energy dialog.
    EXPECT_FALSE(entry->IsClosed);
    EXPECT_EQ(Energy(), 0);
}

TEST_F(EnergyDialog, TheAdministratorsFieldMovesCrystalsByTheTypedAmountWhicheverWayItIsSigned) {
    StartAll();
    SetCrystals(100);
    OpenCastle();
    auto& dialog = OpenFromMap();
    const int energy = Energy();
    // Without the tools switched on the row stays hidden, and a player without rights is refused.
    EXPECT_FALSE(dialog.m_CheatInputField->GetGameObject().ActiveInHierarchy());
    dialog.m_CheatInputField->SetText("5");
    // The text is a valid number, so the refusal comes from the missing rights. Bad text throws
    // std::invalid_argument, which is not a std::runtime_error.
    EXPECT_THROW(dialog.OnCheatButtonClicked(1), std::runtime_error);
    EXPECT_EQ(Crystals(), 100);

    Hollowgate::Hollowgate::SetIsAdmin(true);
    // The steps share one balance, so their order matters. Only the size of the typed number
    // counts and the button gives the direction: "-7" with 1 goes from 100 to 107, and with -1
    // back to 100.
    const struct {
        const char* typed;
        int sign;
        int crystals;
    } cases[] = {{"5", 1, 105}, {"5", -1, 100}, {"-7", 1, 107}, {"-7", -1, 100}, {"0", 1, 100}};
    for (const auto& step : cases) {
        dialog.m_CheatInputField->SetText(step.typed);
        dialog.OnCheatButtonClicked(step.sign);
        EXPECT_EQ(Crystals(), step.crystals) << step.typed << " with " << step.sign;
    }
    dialog.m_CheatInputField->SetText("many");
    EXPECT_THROW(dialog.OnCheatButtonClicked(1), std::invalid_argument);
    EXPECT_EQ(Crystals(), 100);
    EXPECT_EQ(Energy(), energy);  // crystals, not energy
    // The right is set through a static call, not on the fixture, so it is taken back here for the
    // tests that follow.
    Hollowgate::Hollowgate::SetIsAdmin(false);
}

TEST(EnergyAdvertLimiter, ViewsOpenAWindowThenACooldown) {
    std::int64_t now = 1000;
    // The limiter reads the time through the lambda, which holds a reference to now; assigning now
    // moves its clock.
    Game::EntityAdsViewsHelper limiter("User.Energy", [&now] { return now; }, 10, 10800, 10800, 0, 0);
    // Passing true records a view; passing false only lets the elapsed time take effect.
    limiter.RefreshAdsViews(true);
    EXPECT_EQ(limiter.AdsViewsCounter, 1);
    EXPECT_EQ(limiter.AdsViewsStartTime, 1000);
    // Nine more views a minute apart end at 1000 + 9 * 60 = 1540, well inside the window opened by
    // the first.
    for (int i = 0; i < 9; ++i) {
        now += 60;
        limiter.RefreshAdsViews(true);
    }
    EXPECT_EQ(limiter.AdsViewsCounter, 10);
    EXPECT_EQ(limiter.AdsViewsStartTime, 1540);  // the cooldown runs from the tenth view
    now = 1000 + 10000;
    EXPECT_TRUE(limiter.GetAdsViewsCooldown().first);
    // Exactly 10800 seconds after the tenth view the cooldown is already over, so the end itself
    // counts as expired.
    now = 1540 + 10800;
    limiter.RefreshAdsViews(false);
    EXPECT_EQ(limiter.AdsViewsCounter, 0);

    // Two views and the window runs out without the limit.
    limiter.RefreshAdsViews(true);
    limiter.RefreshAdsViews(true);
    // The new window opened at 12340 and ends at 23140; the two views are forgotten although the
    // limit of ten was not reached.
    now += 10800;
    limiter.RefreshAdsViews(false);
    EXPECT_EQ(limiter.AdsViewsCounter, 0);
}

}  // namespace
}  // namespace castle_test
