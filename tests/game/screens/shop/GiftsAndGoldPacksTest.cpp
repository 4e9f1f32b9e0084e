/*
 * Checks the gifts claimed by watching an advert and the gold packs sold for crystals. Opening the
 * shop creates a set of three gifts and starts a five-hour countdown to the next set. A press on a
 * gift starts an advert whose reward arrives only while Settle runs, so a test can act in between,
 * by tapping again or closing the shop. The last test puts a reward that cannot be unpacked into a
 * gold pack, a chest offer and a loot box, and checks that each price comes back.
 */
#include "ShopFixture.h"

#include "game/app/AdsHelper.h"
#include "game/config/VOCost.h"

#include <gtest/gtest.h>

#include <set>

using namespace Game;

namespace shop_test {

namespace {

AdsBonus& Slot(ShopDialog& page, int index) { return *page.AdsBonuses()->m_Items.at(static_cast<std::size_t>(index)); }

// Joins kind and count, so two gifts of the same kind but different amounts count as different
// gifts.
std::string Key(const CostPtr& reward) { return reward->Kind + " x" + std::to_string(reward->Count()); }

}  // namespace

TEST_F(ShopTest, TheFirstVisitMakesThreeNewGiftsAndAClaimPaysOne) {
    // No countdown exists before the shop has been opened; the first Open creates the gifts and
    // the timer together.
    EXPECT_FALSE(ShopMediator::CalcRemainingTimeForNewAdsBonuses().has_value());
    auto& page = Open();
    const auto& row = *page.AdsBonuses();
    ASSERT_EQ(row.Data->Items.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Shown(Slot(page, i).m_NewIcon));
        EXPECT_TRUE(Shown(Slot(page, i).m_ShowAdsButton));
        EXPECT_FALSE(Shown(Slot(page, i).m_TakenMark));
    }
    // 5 hours are 18000 seconds; the tolerance covers the time that passes while the dialog
    // settles.
    EXPECT_NEAR(*ShopMediator::CalcRemainingTimeForNewAdsBonuses(), 18000, 2);
    EXPECT_EQ(Text(row.m_TimerText.TryGet()), "New gifts in 05 : 00 : 00");

    // The second gift, for an advert. A quick second tap starts a second advert; the gift pays once.
    const CostPtr reward = row.Data->Items[1].Reward;
    // A prefix test: rfind from position 0 can match only at the start. Such a reward is unpacked
    // into concrete hero cards, so the count of its own kind does not move and the exact check
    // below is skipped for it.
    const bool packed = reward->Kind.rfind("hero_card_random", 0) == 0;
    const int before = Count(reward->Kind);
    Press(*Slot(page, 1).ShowAdsButton());
    Press(*Slot(page, 1).ShowAdsButton());
    Settle();
    EXPECT_TRUE(shop->IsAdsBonusAdViewed(1));
    EXPECT_FALSE(shop->IsAdsBonusAdViewed(0));
    if (!packed) EXPECT_EQ(Count(reward->Kind), before + reward->Count());
    ASSERT_NE(CanvasManager::FindYouReceivedDialog(), nullptr);
    EXPECT_GE(CanvasManager::FindYouReceivedDialog()->GetItemCount(), 1);
    EXPECT_TRUE(Shown(Slot(page, 1).m_TakenMark));
    EXPECT_FALSE(Shown(Slot(page, 1).m_ShowAdsButton));
    // One claim clears the new mark on all three gifts, not just on the one taken.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Shown(Slot(page, i).m_NewIcon));

    // A claimed gift cannot be claimed again from an out-of-date view.
    auto mediator = std::static_pointer_cast<ShopMediator>(page.Mediator);
    // Calls the handler directly because the claimed slot no longer shows its button. The refusal
    // is a logic_error, so a caller cannot mistake it for a claim that paid.
    EXPECT_THROW(mediator->OnAdsBonusesItemShowAdsClicked(*page.AdsBonuses(), Slot(page, 1)), std::logic_error);
}

TEST_F(ShopTest, ACountdownReachingZeroWithTheShopOpenMakesAFreshSet) {
    auto& page = Open();
    std::set<std::string> old;
    // The keys are collected before anything is claimed, so the old set is complete when the new
    // one is compared with it.
    for (const auto& reward : shop->AdsBonusesRewards()) old.insert(Key(reward));
    Press(*Slot(page, 0).ShowAdsButton());
    Settle();
    CanvasManager::CloseAllDialogs();
    // The first page was closed with the other dialogs, so everything below must go through this
    // new reference.
    auto& again = Open();

    // Moves the clock past the end of the countdown while the shop is open. With 17998 seconds
    // left, for example, the jump of 18000 leaves -2.
    clock->SetWallClock(clock->WallClockUnixSeconds() + 18000);
    EXPECT_LE(*ShopMediator::CalcRemainingTimeForNewAdsBonuses(), 0);
    EXPECT_TRUE(ShopMediator::HasNewAdsBonuses());
    // The new set is made by the ticker that runs once a second, not by the clock change, so
    // enough frames must pass for it to fire.
    RunFrames(130);
    ASSERT_EQ(again.AdsBonuses()->Data->Items.size(), 3u);
    for (const auto& item : again.AdsBonuses()->Data->Items) {
        EXPECT_FALSE(item.IsAdViewed);
        EXPECT_TRUE(item.HasNewIcon);
        EXPECT_FALSE(old.contains(Key(item.Reward))) << Key(item.Reward);
    }
    EXPECT_NEAR(*ShopMediator::CalcRemainingTimeForNewAdsBonuses(), 18000, 3);
}

TEST_F(ShopTest, AGiftWhoseAdvertEndsAfterTheShopClosedIsGivenAndTouchesNoClosedView) {
    auto& page = Open();
    const CostPtr reward = page.AdsBonuses()->Data->Items[0].Reward;
    Press(*Slot(page, 0).ShowAdsButton());
    // The castle changes mode before the advert has paid.
    CanvasManager::CloseAllDialogs();
    Settle();
    EXPECT_TRUE(shop->IsAdsBonusAdViewed(0));
    EXPECT_EQ(Find<ShopDialog>(), nullptr);
    ASSERT_NE(CanvasManager::FindYouReceivedDialog(), nullptr);
    EXPECT_EQ(CanvasManager::FindYouReceivedDialog()->data.size(), 1u);
}

TEST_F(ShopTest, AGoldPackIsPaidInCrystalsOrTheShopSaysWhatIsMissing) {
    auto& page = Open();
    auto& pack = *page.GoldPacks()[0];
    ASSERT_EQ(pack.Data->Kind, "sh_building_resource_1");
    EXPECT_EQ(Text(pack.m_CountLabel.TryGet()), "500");
    EXPECT_EQ(Text(pack.m_PriceText.TryGet()), "50");
    EXPECT_EQ(pack.m_PriceIcon->Item->Id, "Assets/2D/Rares/Rares.spriteatlasv2[diamond_blue]");

    // One crystal short of the price of 50: neither purse may change and no reward dialog may
    // open. Below, exactly 50 is enough and leaves 0.
    SetCount("crystal", 49);
    const int gold = Count("gold_coin");
    Press(*pack.BuyButton());
    Settle();
    EXPECT_EQ(Count("crystal"), 49);
    EXPECT_EQ(Count("gold_coin"), gold);
    EXPECT_EQ(CanvasManager::FindYouReceivedDialog(), nullptr);

    SetCount("crystal", 50);
    Press(*pack.BuyButton());
    Settle();
    EXPECT_EQ(Count("crystal"), 0);
    EXPECT_EQ(Count("gold_coin"), gold + 500);
    EXPECT_EQ(Received(), std::vector<std::string>{"gold_coin x500"});
}

}  // namespace shop_test

namespace shop_test {

// A bundle that cannot be unpacked (a random item of a category the tables do not know) fails its delivery;
// whatever was paid for it comes back, and nothing counts as bought.
TEST_F(ShopTest, EveryPaidDeliveryThatFailsGivesThePriceBack) {
    // The same unpackable reward is put into all three kinds of purchase. The failure leaves the
    // press as an exception, so the price must already be back when Press returns.
    const auto broken = std::make_shared<VOCost>("equip_randomly", 1);
    auto& page = Open();
    SetCount("crystal", 500);
    // Without keys the loot box has to be paid in crystals, so all three refunds can be read from
    // the one count of 500.
    SetCount("key_lb_chest_2", 0);
    const int gold = Count("gold_coin");

    auto& pack = *page.GoldPacks()[0];
    pack.Data->Reward = broken;
    EXPECT_ANY_THROW(Press(*pack.BuyButton()));
    EXPECT_EQ(Count("crystal"), 500) << "gold pack";

    auto& offer = *page.ChestOffers()[0];
    // A good reward stands before the broken one. If rewards were added one by one as they were
    // unpacked, the 1000 gold would stay with the player, which the gold check at the end would
    // catch.
    offer.Data->Conf->Rewards = CostList{std::make_shared<VOCost>("gold_coin", 1000), broken};
    EXPECT_ANY_THROW(Press(*offer.m_OpenForPriceButton));
    EXPECT_EQ(Count("crystal"), 500) << "chest offer";
    EXPECT_TRUE(shop->PurchasedChests().empty());

    auto& chest = *Card("lb_chest_2").Data->Conf;
    // All three reward fields are broken, so the delivery fails whichever of them this opening
    // uses.
    chest.InitReward = broken;
    chest.NormalReward = {broken};
    chest.CoolReward = broken;
    EXPECT_ANY_THROW(Press(*Card("lb_chest_2").m_OpenForPriceButton));
    EXPECT_EQ(Count("crystal"), 500) << "loot box";

    // Nothing of the broken bundles was given either.
    EXPECT_EQ(Count("gold_coin"), gold);
    Settle();
    EXPECT_EQ(CanvasManager::FindYouReceivedDialog(), nullptr);
}

}  // namespace shop_test
