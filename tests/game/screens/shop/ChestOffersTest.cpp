/*
 * Checks the chest bundles of the shop: which ones are on offer as maps are completed, and what a
 * purchase takes, gives and records. The fixture starts with maps 0 and 1 complete, and a test
 * completes further maps before it asks for the offers or opens the shop. Bundles are bought from
 * the carousel card or from the info dialog's own card, and the result is read from the player's
 * counts, the purchased list and the dialogs left open.
 */
#include "ShopFixture.h"

#include "game/config/ShopRecords.h"
#include "game/config/VOCost.h"

#include <gtest/gtest.h>

#include <set>

using namespace Game;

namespace shop_test {

namespace {

std::vector<std::string> Kinds(const std::vector<OfferData>& offers) {
    std::vector<std::string> kinds;
    for (const auto& offer : offers) kinds.push_back(offer.Kind());
    return kinds;
}

// Returns the shared table row, not a copy, so a test that writes to it changes what the shop
// reads next. An unknown kind gives null, which the callers here dereference unchecked.
std::shared_ptr<VOShopItem> Row(const std::string& kind) {
    for (const auto& row : Conf::ShopItems)
        if (row->Kind() == kind) return row;
    return nullptr;
}

}  // namespace

TEST_F(ShopTest, OffersFollowTheirStartAndStopRequirementsAndHiddenOnesNeverShow) {
    EXPECT_EQ(Kinds(ShopMediator::GetOfferDatas("sh_chest_", nullptr)), std::vector<std::string>{"sh_chest_starter"});
    castle->TryCompleteMap(2);
    EXPECT_EQ(Kinds(ShopMediator::GetOfferDatas("sh_chest_", nullptr)),
              (std::vector<std::string>{"sh_chest_starter", "sh_chest_metals"}));
    castle->TryCompleteMap(3);
    castle->TryCompleteMap(4);
    // Map 5 stops the starter bundle and opens the armoury's.
    EXPECT_EQ(Kinds(ShopMediator::GetOfferDatas("sh_chest_", nullptr)),
              (std::vector<std::string>{"sh_chest_metals", "sh_chest_heroes", "sh_chest_armoury"}));
    Row("sh_chest_heroes")->Hidden = true;
    // A purchased list filters the offers further: metals drops out as bought and heroes as
    // hidden, which leaves the armoury. The null passed above applies no such filter.
    const std::vector<std::string> bought = {"sh_chest_metals"};
    EXPECT_EQ(Kinds(ShopMediator::GetOfferDatas("sh_chest_", &bought)), std::vector<std::string>{"sh_chest_armoury"});
}

TEST_F(ShopTest, BuyingTheOnlyOfferPaysGivesItsBundleAndEmptiesTheCarousel) {
    auto& page = Open();
    auto& card = *page.ChestOffers()[0];
    EXPECT_EQ(Text(card.m_OpenForPriceLabel.TryGet()), "99");
    // One crystal below the price of 99: the press must take nothing and record nothing, and the
    // same card must still sell afterwards.
    SetCount("crystal", 98);
    Press(*card.m_OpenForPriceButton);
    Settle();
    EXPECT_EQ(Count("crystal"), 98);
    EXPECT_TRUE(shop->PurchasedChests().empty());

    SetCount("crystal", 99);
    const int gold = Count("gold_coin");
    Press(*card.m_OpenForPriceButton);
    Settle();
    // The bundle's crystals come on top of the price paid.
    EXPECT_EQ(Count("crystal"), 100);
    EXPECT_EQ(Count("gold_coin"), gold + 1000);
    EXPECT_EQ(Count("key_lb_chest_2"), 1);
    EXPECT_EQ(Received(), (std::vector<std::string>{"crystal x100", "gold_coin x1000", "key_lb_chest_2 x1"}));
    EXPECT_EQ(shop->PurchasedChests(), std::vector<std::string>{"sh_chest_starter"});
    // The starter bundle is the only one open after two maps, so buying it leaves the carousel
    // empty and its panel is switched off.
    EXPECT_FALSE(page.m_ChestOffersPanel->ActiveSelf());

    // Proves that the purchase is saved: after the stores are loaded anew, the bundle must not
    // come back.
    Relaunch();
    EXPECT_FALSE(Open().m_ChestOffersPanel->ActiveSelf());
}

TEST_F(ShopTest, TheInfoDialogListsTheBundleAndSellsItOnce) {
    castle->TryCompleteMap(2);
    castle->TryCompleteMap(3);
    auto& page = Open();
    Offer* heroes = nullptr;
    for (auto* card : page.ChestOffers())
        if (card->Data && card->Data->Kind() == "sh_chest_heroes") heroes = card;
    ASSERT_NE(heroes, nullptr);
    Press(*heroes->m_InfoButton);
    Settle();
    auto* info = Find<ShopInfoOffersDialog>();
    ASSERT_NE(info, nullptr);
    // Listed as configured: the random cards stay one entry.
    EXPECT_EQ(info->GetItemCount(), 2);
    EXPECT_EQ(Text(info->titleText.TryGet()), "Heroes' Bundle");

    // 300 covers the price of 150 twice, so a second sale would show as 0 crystals instead of 150.
    SetCount("crystal", 300);
    const int bard = Count("hr_bard");
    Press(*info->Offer()->m_OpenForPriceButton);
    Settle();
    EXPECT_EQ(Count("crystal"), 150);
    EXPECT_EQ(Count("hr_bard"), bard + 20);
    EXPECT_NE(CanvasManager::FindYouReceivedDialog(), nullptr);
    // The info dialog stays, without a way to buy again; the carousel behind it has lost the offer.
    EXPECT_NE(Find<ShopInfoOffersDialog>(), nullptr);
    EXPECT_FALSE(info->Offer()->m_OpenForPriceButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(Kinds(page.Data.ChestOffers), (std::vector<std::string>{"sh_chest_starter", "sh_chest_metals"}));
    // A press that still reaches the hidden button pays nothing.
    Press(*info->Offer()->m_OpenForPriceButton);
    Settle();
    EXPECT_EQ(Count("crystal"), 150);
    EXPECT_EQ(shop->PurchasedChests().size(), 1u);
}

TEST_F(ShopTest, ARandomItemOfCountTwoGivesTwoDistinctItems) {
    const CostList given = ShopMediator::UnpackAndAddRewards(Row("sh_chest_armoury")->Rewards.value(), true, true);
    // The random item of count two takes the first two places, and the bundle's other rewards
    // follow in order. The size is asserted because the lines below index up to 3.
    ASSERT_EQ(given.size(), 4u);
    EXPECT_NE(given[0]->Kind, given[1]->Kind);
    EXPECT_EQ(given[3]->Kind, "shard_rare");
}

}  // namespace shop_test
