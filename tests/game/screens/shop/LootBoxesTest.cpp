/*
 * Checks the loot boxes of the shop: how an opening is priced and paid, what it gives, how the
 * counters and advert time-outs move, and what the info dialogs say. A test usually opens the
 * shop, takes a card by its kind, sets the purse, presses and settles, then compares the card's
 * labels with the saved counters and the counts. Card looks in the shop opened last, so a card
 * reference taken before a close must be fetched again after the next Open. Several tests edit the
 * configured rows, and do so before opening the dialog that shows them.
 */
#include "ShopFixture.h"

#include "game/app/AdsHelper.h"
#include "game/config/ShopRecords.h"
#include "game/config/SpellRecords.h"
#include "game/config/VOCost.h"
#include "game/screens/app/AlertDialog.h"
#include "game/ui/AddressableImage.h"

#include <gtest/gtest.h>

#include <set>

using namespace Game;

namespace shop_test {

namespace {

// Gives an empty string both for a missing image and for one with no picture set, so a comparison
// fails instead of dereferencing null.
std::string Icon(const platform::Handle<AddressableImage>& image) {
    return image && image->Item ? image->Item->Id : std::string();
}

std::string RaresIcon(const std::string& name) { return "Assets/2D/Rares/Rares.spriteatlasv2[" + name + "]"; }

// The row is shared with the configuration, so a change made through it reaches the next shop that
// is opened.
std::shared_ptr<VOShopLootBox> LootBoxRow(const std::string& kind) {
    for (const auto& row : Conf::ShopLootBoxes)
        if (row->Kind == kind) return row;
    return nullptr;
}

}  // namespace

TEST_F(ShopTest, AChestIsPaidInItsKeysWhileThereAreAnyThenInCrystals) {
    auto& page = Open();
    auto& chest = Card("lb_chest_2");
    SetCount("key_lb_chest_2", 3);
    // While keys pay, the label shows how many the player has, not the price: 3 before the opening
    // and 2 after it.
    EXPECT_EQ(Text(chest.m_OpenForPriceText.TryGet()), "3");
    EXPECT_EQ(Icon(chest.m_OpenForPriceIcon), RaresIcon("key_lb_chest_2"));
    EXPECT_TRUE(Shown(chest.m_OpenForPriceInfoIcon));

    Press(*chest.m_OpenForPriceButton);
    Settle();
    EXPECT_EQ(Count("key_lb_chest_2"), 2);
    auto* opened = Find<ShopOpenChestDialog>();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->GetItemCount(), 3);
    EXPECT_EQ(Text(chest.m_OpenForPriceText.TryGet()), "2");
    CanvasManager::CloseAllDialogs();
    Open();
    auto& again = Card("lb_chest_2");
    EXPECT_EQ(Text(again.m_ProgressbarText.TryGet()), "1/5");

    // With the last key gone the open card switches to its crystal price by itself. No reopening
    // or Settle is needed, because the label follows the count.
    SetCount("key_lb_chest_2", 0);
    EXPECT_EQ(Text(again.m_OpenForPriceText.TryGet()), "90");
    EXPECT_EQ(Icon(again.m_OpenForPriceIcon), RaresIcon("diamond_blue"));
    EXPECT_FALSE(Shown(again.m_OpenForPriceInfoIcon));

    // One crystal below the price of 90. The counter stays at 1 from the key opening, so the
    // refused press counted as no opening.
    SetCount("crystal", 89);
    Press(*again.m_OpenForPriceButton);
    Settle();
    EXPECT_EQ(Count("crystal"), 89);
    EXPECT_EQ(shop->FindLootBox("lb_chest_2")->OpenCounter, 1);
    EXPECT_EQ(Find<ShopOpenChestDialog>(), nullptr);
    (void)page;
}

TEST_F(ShopTest, ABoxWithOnlyOnePriceAsksForItWhenItCannotBePaid) {
    SetCount("crystal", 10);
    Open();
    auto& pile = Card("lb_gold");
    // The price is returned even though 10 crystals cannot pay 30, so the button still has
    // something to ask for. The second value is empty in this case.
    const auto [price, owned] = ShopMediator::GetLootBoxOpenPrice(*pile.Data->Conf);
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->Kind, "crystal");
    EXPECT_EQ(price->Count(), 30);
    EXPECT_FALSE(owned.has_value());
    EXPECT_EQ(Text(pile.m_OpenForPriceText.TryGet()), "30");
    Press(*pile.m_OpenForPriceButton);
    Settle();
    EXPECT_EQ(Count("crystal"), 10);
    EXPECT_EQ(shop->FindLootBox("lb_gold")->OpenCounter, 0);
}

// The heroes' box costs 60 crystals while the player has them, else 150: its button follows the purse, and
// a tap pays what the button says and shows the crystals it costs, never the crystals at hand.
TEST_F(ShopTest, ABoxPricedInCrystalsShowsThePriceThatStandsAsTheCrystalsChange) {
    SetCount("crystal", 500);
    Open();
    auto& heroes = Card("lb_heroes");
    EXPECT_EQ(Text(heroes.m_OpenForPriceText.TryGet()), "60");
    // The limit is the cheaper price itself: 59 crystals bring up 150, which the player cannot pay
    // either, while 60 or more bring back 60.
    SetCount("crystal", 59);
    EXPECT_EQ(Text(heroes.m_OpenForPriceText.TryGet()), "150");
    SetCount("crystal", 200);
    EXPECT_EQ(Text(heroes.m_OpenForPriceText.TryGet()), "60");
    Press(*heroes.m_OpenForPriceButton);
    Settle();
    // 200 - 60 = 140. A charge at the other price would have left 50.
    EXPECT_EQ(Count("crystal"), 140);
}

// The gold pile is bought for crystals, not keys: it opens, pays once and shows its pile with the gold.
TEST_F(ShopTest, TheGoldPileOpensForCrystalsAndShowsItsGold) {
    SetCount("crystal", 100);
    Open();
    const int gold = Count("gold_coin");
    Press(*Card("lb_gold").m_OpenForPriceButton);
    Settle();
    EXPECT_EQ(Count("crystal"), 70);
    auto* opened = Find<ShopOpenChestDialog>();
    ASSERT_NE(opened, nullptr);
    ASSERT_EQ(opened->Data().size(), 1u);
    EXPECT_EQ(opened->Data()[0]->Kind, "gold_coin");
    // The size of the pile is drawn, so the gold added is compared with what the dialog shows
    // instead of a fixed number.
    EXPECT_EQ(Count("gold_coin"), gold + opened->Data()[0]->Count());
    EXPECT_TRUE(opened->pileIcon->GetGameObject().ActiveSelf());
    EXPECT_EQ(shop->FindLootBox("lb_gold")->OpenCounter, 1);
}

TEST_F(ShopTest, TheFirstOpeningGivesTheFirstRewardAndEveryTenthTheBonus) {
    Open();
    auto& heroes = Card("lb_heroes");
    // Exactly ten openings at the lower price of 60. The tenth starts with 60 left, which still
    // qualifies, so a single charge of 150 would spoil the final count of 0.
    SetCount("crystal", 60 * 10);
    EXPECT_EQ(Text(heroes.m_ProgressbarText.TryGet()), "0/10");
    Press(*heroes.m_OpenForPriceButton);
    Settle();
    // The first chest ever holds the forest mage's cards, and nothing else.
    EXPECT_EQ(Received(), std::vector<std::string>{"hr_mage_forest x5"});
    EXPECT_EQ(Text(heroes.m_ProgressbarText.TryGet()), "1/10");
    // Starts at 2 because the first opening was made above. Each round closes the reward and the
    // shop, so the card is looked up again every time.
    for (int i = 2; i <= 10; ++i) {
        CanvasManager::CloseAllDialogs();
        Open();
        Press(*Card("lb_heroes").m_OpenForPriceButton);
        Settle();
    }
    EXPECT_EQ(Count("crystal"), 0);
    // The tenth opening completes a round: the full counter goes up by one and the progress starts
    // again at 0/10 instead of standing at 10/10.
    EXPECT_EQ(shop->FindLootBox("lb_heroes")->FullOpenCounter, 1);
    EXPECT_EQ(Text(Card("lb_heroes").m_ProgressbarText.TryGet()), "0/10");

    // The counters are the saved ones.
    Relaunch();
    Open();
    EXPECT_EQ(Text(Card("lb_heroes").m_ProgressbarText.TryGet()), "0/10");
    EXPECT_EQ(shop->FindLootBox("lb_heroes")->FullOpenCounter, 1);
}

TEST_F(ShopTest, AnAdvertOpeningStartsATimeOutThatTheCardCountsDown) {
    Open();
    auto& wooden = Card("lb_chest_0");
    ASSERT_TRUE(wooden.m_HasOpenForAdsButton);
    // A new box waits for its first free opening.
    if (wooden.Data->AdsTimeoutEndTime()) {
        // Press raises the click handler directly, so it gets through although the button is not
        // interactable. During the wait the handler answers with an alert and opens nothing.
        EXPECT_FALSE(wooden.m_OpenForAdsButton->Button()->IsInteractable());
        Press(*wooden.m_OpenForAdsButton->Button());
        Settle();
        EXPECT_EQ(Find<AlertDialog>() != nullptr, true);
        CanvasManager::CloseAllDialogs();
        // Moves past the initial wait, and the frames that follow let the ticker notice it. The
        // assertion after this block holds the test to that, whichever way the branch went.
        clock->SetWallClock(clock->WallClockUnixSeconds() + 601);
        RunFrames(70);
        Open();
    }
    auto& ready = Card("lb_chest_0");
    EXPECT_FALSE(ready.Data->AdsTimeoutEndTime().has_value());
    EXPECT_TRUE(ready.m_OpenForAdsButton->Button()->IsInteractable());
    EXPECT_TRUE(Shown(ready.m_AdsReadyIcon));

    // Two quick taps start two adverts; the box opens once.
    Press(*ready.m_OpenForAdsButton->Button());
    Press(*ready.m_OpenForAdsButton->Button());
    Settle();
    EXPECT_EQ(shop->FindLootBox("lb_chest_0")->OpenCounter, 1);
    // The end time is absolute, in the same seconds as Now(): the opening sets it 4 hours, or
    // 14400 seconds, ahead.
    EXPECT_NEAR(*ready.Data->AdsTimeoutEndTime(), Now() + 4 * 3600, 2);
    EXPECT_FALSE(ready.m_OpenForAdsButton->Button()->IsInteractable());
    EXPECT_FALSE(Shown(ready.m_AdsReadyIcon));
    EXPECT_TRUE(Shown(ready.m_OpenForAdsTimerText));
    CanvasManager::CloseAllDialogs();
    // The time-out must outlast the dialog: a newly opened shop shows the running timer again.
    Open();
    auto& waiting = Card("lb_chest_0");
    const std::string first = Text(waiting.m_OpenForAdsTimerText.TryGet());
    EXPECT_FALSE(first.empty());

    // A tap during the time-out only explains it.
    Press(*waiting.m_OpenForAdsButton->Button());
    Settle();
    EXPECT_NE(Find<AlertDialog>(), nullptr);
    EXPECT_EQ(shop->FindLootBox("lb_chest_0")->OpenCounter, 1);
    // Closes only the alert. The shop stays open, so the waiting card remains valid and can be
    // watched while its time-out ends.
    Find<AlertDialog>()->Close();
    Settle();

    // When it runs out the card is rebuilt with the button usable again.
    clock->SetWallClock(clock->WallClockUnixSeconds() + 4 * 3600);
    // The ticker has to run before the card changes; moving the clock alone does not refresh it.
    RunFrames(70);
    EXPECT_FALSE(waiting.Data->AdsTimeoutEndTime().has_value());
    EXPECT_TRUE(waiting.m_OpenForAdsButton->Button()->IsInteractable());
    EXPECT_FALSE(Shown(waiting.m_OpenForAdsTimerText));
}

TEST_F(ShopTest, AnEquipmentChestsInfoListsEveryItemItMayHoldAndOpensTheChestToo) {
    // A chest of rare and epic draws; its rare item is made a 12.5 % draw.
    auto& page = Open();
    auto& card = Card("lb_chest_2");
    ASSERT_EQ(card.Data->Conf->NormalReward[4]->Kind, "equip_random_rare");
    // Chances are stored in tenths of a percent, at the same index as their reward: 125 means 12.5
    // %, shown rounded as 13%. The value is set before the info dialog opens, because the dialog
    // works out its data from it.
    card.Data->Conf->RewardProbabilityScaled[4] = 125;
    Press(*card.m_InfoButton);
    Settle();
    auto* info = Find<ShopInfoChestDialog>();
    ASSERT_NE(info, nullptr);
    const auto& data = info->Data();
    EXPECT_EQ(data.ContainsItems, 3);
    EXPECT_EQ(data.Rarity, TRarity::Epic);
    ASSERT_FALSE(data.Items.empty());
    std::vector<std::string> epic;
    std::vector<std::string> rare;
    // Builds the expected list from the configuration: all epic items by equipment type, then all
    // rare ones by type. The comparison below therefore checks the order as well as the contents,
    // without fixing item names in the test.
    for (int t = 0; t <= static_cast<int>(EquipmentType::Special); ++t) {
        for (const auto& kind : Conf::GetEquipmentList(static_cast<EquipmentType>(t), TRarity::Epic, ""))
            epic.push_back(kind);
        for (const auto& kind : Conf::GetEquipmentList(static_cast<EquipmentType>(t), TRarity::Rare, ""))
            rare.push_back(kind);
    }
    std::vector<std::string> listed;
    for (const auto& item : data.Items) listed.push_back(item->Kind);
    std::vector<std::string> expected = epic;
    expected.insert(expected.end(), rare.begin(), rare.end());
    EXPECT_EQ(listed, expected);
    // Gold, silver, shards and cards are no items: only the rare item has a chance to show.
    ASSERT_EQ(data.ProbabilitiesInfo.size(), 1u);
    EXPECT_EQ(data.ProbabilitiesInfo.front(), std::make_pair(TRarity::Rare, std::string("13%")));
    // The slots are indexed by rarity: slot 0, for common, stays hidden for want of a chance, and
    // slot 1 carries the rare one.
    EXPECT_FALSE(info->raritySlots[0].rarityCommonSlot->ActiveSelf());
    EXPECT_TRUE(info->raritySlots[1].rarityCommonSlot->ActiveSelf());
    EXPECT_EQ(Text(info->raritySlots[1].rarityCommonLabel.TryGet()), "13%");
    EXPECT_EQ(Text(info->m_ContainsText.TryGet()), "Contains 3 items");
    EXPECT_TRUE(info->m_TitleEpicBg->ActiveSelf());
    EXPECT_FALSE(info->m_TitleRareBg->ActiveSelf());

    // Opening from the info dialog pays once and refreshes the shop's own card.
    SetCount("key_lb_chest_2", 1);
    // The info dialog has a loot box card of its own. Its purchase must also reach the card in the
    // shop behind it, which the progress of 1/5 shows.
    Press(*info->LootBox()->m_OpenForPriceButton);
    Settle();
    EXPECT_EQ(Count("key_lb_chest_2"), 0);
    EXPECT_EQ(Text(Card("lb_chest_2").m_ProgressbarText.TryGet()), "1/5");
    EXPECT_NE(Find<ShopOpenChestDialog>(), nullptr);
    (void)page;
}

// The shipped pile has no bonus, and its info says nothing of one; with a bonus it says how often.
TEST_F(ShopTest, AGoldPilesInfoSaysWhatAPileGives) {
    Open();
    Press(*Card("lb_gold").m_IconButton);
    Settle();
    auto* info = Find<ShopInfoPileDialog>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(Text(info->DescLabel()), "Each pile holds from 200 gold.");
    // The shop is closed before the row is edited, so the next Open and its info dialog are built
    // from the changed row.
    Close();

    auto& conf = *LootBoxRow("lb_gold");
    conf.CoolReward = std::make_shared<VOCost>("gold_coin", 1000);
    conf.CoolRewardOpenCount = 5;
    Open();
    Press(*Card("lb_gold").m_IconButton);
    Settle();
    info = Find<ShopInfoPileDialog>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(Text(info->DescLabel()), "Each pile holds from 200 gold. Every 5 openings: 1000 gold more.");
}

TEST_F(ShopTest, RewardTextsShowTheirPictureInlineAndNeverItsPath) {
    Open();
    auto& label = *Card("lb_heroes").m_CoolRewardDescText;
    EXPECT_EQ(Text(&label), "Bonus:<sprite name=\"icon_hero_card_random\"> 20 cards every 10 openings");
    // The label serves as a scratch target: each call replaces its whole text, whatever box the
    // label belongs to. Here 3 comes from the reward's count and 4 from the text argument.
    LootBox::RefreshRewardLabel(label, VOShopLootBoxType::SpellCard, VOCost("card_random_epic", 3), "4", true);
    EXPECT_EQ(label.GetText(), "Bonus:<sprite name=\"icon_card_bit_epic\"> 3 cards every 4 openings");
    LootBox::RefreshRewardLabel(label, VOShopLootBoxType::GoldCoin, VOCost("gold_coin", 200), "", false);
    EXPECT_EQ(label.GetText(), "From 200 gold a pile");
    EXPECT_EQ(label.GetText().find("Icons/"), std::string::npos);
    EXPECT_EQ(LootBox::GetItemStr("equip_random_epic", false), "Epic item");
    // A kind with no item text comes back between question marks, so the gap is visible on screen
    // instead of blank.
    EXPECT_EQ(LootBox::GetItemStr("gold_coin", false), "?gold_coin?");
    EXPECT_EQ(LootBox::GetItemRarity("card_random_legend"), TRarity::Legend);
}

// The shipped tables sell no spell cards; this box and its three spells are the test's own.
TEST_F(ShopTest, ASpellCardBoxShowsItsCardsRarestFirst) {
    // Deliberately neither in rising nor in falling order of rarity, so the epic, rare, common
    // order expected below can only come from sorting.
    const std::pair<const char*, TRarity> spells[] = {
        {"sp_test_common", TRarity::Common}, {"sp_test_epic", TRarity::Epic}, {"sp_test_rare", TRarity::Rare}};
    // With the table emptied, each rarity has exactly one spell to draw, which makes the received
    // kinds certain. Each spell gets two levels, and the result must still name it once.
    Conf::CombatPlayerSpells.clear();
    for (const auto& [kind, rarity] : spells)
        for (int level = 1; level <= 2; ++level) {
            auto spell = std::make_shared<VOCombatPlayerSpell>();
            spell->Kind = kind;
            spell->Rarity = rarity;
            spell->Level = level;
            Conf::CombatPlayerSpells.push_back(spell);
        }
    auto box = std::make_shared<VOShopLootBox>();
    box->Kind = "lb_spells";
    box->Group = ShopEnv::SpellCardsLootBoxesGroupKind;
    box->LootBoxType = VOShopLootBoxType::SpellCard;
    box->NormalReward = {std::make_shared<VOCost>("card_random_common", 1),
                         std::make_shared<VOCost>("card_random_epic", 1),
                         std::make_shared<VOCost>("card_random_rare", 1)};
    // One chance for each normal reward, in the same order; together they make 1000, the whole.
    box->RewardProbabilityScaled = {400, 300, 300};
    box->CoolReward = std::make_shared<VOCost>("card_random_epic", 2);
    box->CoolRewardOpenCount = 5;
    box->OpenPrice1 = std::make_shared<VOCost>("crystal", 40);
    Conf::ShopLootBoxes.push_back(box);

    // Neither the box nor its test spells have texts or pictures of their own.
    for (const char* missing : {"missing text key 'lb_spells'", "[sp_test_epic]", "[sp_test_rare]", "[sp_test_common]"})
        testing_support::ExpectLoggedError(missing);
    // The expected log errors are announced before this, because building the card is already
    // enough to look up the box's text.
    auto& page = Open();
    EXPECT_TRUE(page.m_LootBoxGroups.back()->ActiveSelf());
    SetCount("crystal", 40);
    Press(*Card("lb_spells").m_OpenForPriceButton);
    Settle();
    EXPECT_EQ(Count("crystal"), 0);
    EXPECT_EQ(Received(), (std::vector<std::string>{"sp_test_epic x1", "sp_test_rare x1", "sp_test_common x1"}));
    EXPECT_EQ(Count("sp_test_epic"), 1);
}

}  // namespace shop_test

namespace shop_test {

// The chest's info dialog lets go of its card through whichever shop is open when it closes: a shop that
// closed under it is not kept alive for it.
TEST_F(ShopTest, AChestInfoClosingAfterTheShopKeepsNothingOfThatShop) {
    auto& page = Open();
    // A weak pointer watches the mediator without keeping it alive, so it expires only when no
    // owner is left.
    const std::weak_ptr<BaseDialogMediator> firstShop = page.Mediator;
    ASSERT_FALSE(firstShop.expired());
    Press(*Card("lb_chest_2").m_InfoButton);
    Settle();
    auto* info = Find<ShopInfoChestDialog>();
    ASSERT_NE(info, nullptr);
    // Closes the shop alone. The page reference must not be used after this; the info dialog stays
    // and is now the top one.
    page.Close();
    Settle();
    // Expires only if the info dialog, still open, holds no owning pointer to the mediator of the
    // closed shop.
    EXPECT_TRUE(firstShop.expired());
    EXPECT_EQ(Top(), info->GetGameObject().Name());
    // No shop is open at this point, so closing has to cope with finding none.
    info->Close();
    Settle();
    EXPECT_EQ(Find<ShopInfoChestDialog>(), nullptr);
}

}  // namespace shop_test
