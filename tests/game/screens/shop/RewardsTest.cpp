/*
 * Checks how rewards are shown and unpacked, on the plain dialog fixture instead of the whole
 * shop. Dialogs are opened through the manager with reward lists made in the test, then their
 * texts, cells and pictures are read. The last test needs no dialog: it loads the shipped tables
 * and looks at the list that random rewards turn into.
 */
#include "../../ui/UiFixture.h"
#include "../ShippedTables.h"

#include "game/config/Conf.h"
#include "game/config/ShopRecords.h"
#include "game/config/VOCost.h"
#include "game/screens/shop/ReturnsDialog.h"
#include "game/screens/shop/ShopMediator.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/UIText.h"
#include "hollowgate/lang/Lang.h"
#include "platform/ui/Selectable.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <set>

using namespace Game;

namespace ui_game_test {

// Puts the tests in English, because they compare whole texts. Language state is global, so it is
// reset before the base set-up and the locale is chosen once that is done.
class RewardsTest : public DialogTest {
protected:
    void SetUp() override {
        Hollowgate::Lang::ResetForTests();
        DialogTest::SetUp();
        Hollowgate::Lang::SetLocale(Hollowgate::Lang::Locale::EN);
    }
};

TEST_F(RewardsTest, TheReceivedListKeepsTheDialogBelowAndShowsOneCellAReward) {
    manager->ShowSettingsDialog();
    const CostList rewards = {std::make_shared<VOCost>("gold_coin", 500), std::make_shared<VOCost>("crystal", 3)};
    auto& received = manager->ShowYouReceivedDialog(rewards);
    RunFrames(2);
    EXPECT_EQ(received.m_TitleLabel->GetText(), "You received");
    EXPECT_EQ(received.m_ButtonLabel->GetText(), "Great!");
    EXPECT_EQ(received.GetItemCount(), 2);
    // The grid may hold cells that show no entry; these have a negative index and are left out of
    // the count.
    int live = 0;
    for (const auto& cell : received.m_Grid->ReadCellList())
        if (cell && cell->DataSourceIndex >= 0) ++live;
    EXPECT_EQ(live, 2);
    EXPECT_TRUE(BaseDialog::List().front()->GetGameObject().ActiveSelf());  // the settings stay in sight
    EXPECT_EQ(CanvasManager::FindYouReceivedDialog(), &received);

    // A tap on its button just as it appears, the second of a quick double tap on whatever opened it,
    // leaves it open; a moment later the button closes it.
    TapOn(*received.CloseBt);
    // Two frames are too few for the button to work; the further 30 carry the dialog past that
    // short guard.
    RunFrames(2);
    EXPECT_EQ(CanvasManager::FindYouReceivedDialog(), &received);
    RunFrames(30);
    TapOn(*received.CloseBt);
    RunFrames(30);
    EXPECT_EQ(CanvasManager::FindYouReceivedDialog(), nullptr);

    auto& empty = manager->ShowReturnsDialog({}, "Returned", "");
    EXPECT_EQ(empty.GetItemCount(), 0);
    EXPECT_EQ(empty.m_TitleLabel->GetText(), "Returned");
    EXPECT_EQ(empty.m_ButtonLabel->GetText(), "Great!");  // the template's own text stays
}

TEST_F(RewardsTest, AChestShowsItsRarityOrTheGoldPile) {
    VOShopLootBox chest;
    // A box with no price counts as common. Otherwise the rarity is looked up from the key in the
    // first price, and a price that is no chest key, such as gold, throws out_of_range.
    EXPECT_EQ(ShopOpenChestDialog::GetChestRarity(chest), TRarity::Common);
    chest.OpenPrice1 = std::make_shared<VOCost>("key_lb_chest_3", 1);
    EXPECT_EQ(ShopOpenChestDialog::GetChestRarity(chest), TRarity::Legend);
    chest.OpenPrice1 = std::make_shared<VOCost>("gold_coin", 1);
    EXPECT_THROW(ShopOpenChestDialog::GetChestRarity(chest), std::out_of_range);

    // Takes the gold price away again, as it would make the rarity lookup throw; without a price
    // the common picture is used.
    chest.OpenPrice1 = nullptr;
    manager->ShowShopOpenChestDialog(chest, {std::make_shared<VOCost>("steel", 40)});
    auto* opened = CanvasManager::FindDialog<ShopOpenChestDialog>(0);
    ASSERT_NE(opened, nullptr);
    EXPECT_FALSE(opened->pileIcon->GetGameObject().ActiveSelf());
    ASSERT_NE(opened->chestIcon->Item, nullptr);
    EXPECT_EQ(opened->chestIcon->Item->Id,
              "Assets/2D/Shop/ShopItemChest/ShopItemChest.spriteatlasv2[chest_common_openeffect]");
    // The contents decide the picture: a reward of gold alone shows the pile and hides the chest,
    // even though an epic rarity is passed.
    opened->Assign(TRarity::Epic, {std::make_shared<VOCost>("gold_coin", 900)});
    EXPECT_TRUE(opened->pileIcon->GetGameObject().ActiveSelf());
    EXPECT_FALSE(opened->chestIcon->GetGameObject().ActiveSelf());
}

TEST_F(RewardsTest, UnpackingNeverRepeatsAnItemOrASpellCardAndPassesConcreteRewardsThrough) {
    // Random kinds are drawn from the configured items and spells, so the tables must be loaded
    // before anything is unpacked.
    screens_test::LoadShippedTables();
    const CostList unpacked = ShopMediator::UnpackAndAddRewards(
        CostList{std::make_shared<VOCost>("equip_random", 3), std::make_shared<VOCost>("gold_coin", 500)}, false, true);
    // equip_random of count 3 becomes three entries of count 1, and the gold stays one entry: 3 +
    // 1 = 4. The entries keep the order of the input, so the gold is at index 3.
    ASSERT_EQ(unpacked.size(), 4u);
    std::set<std::string> kinds;
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(unpacked[i]->Count(), 1);
        kinds.insert(unpacked[i]->Kind);
    }
    // A set drops duplicates, so three kinds from three entries means that no item was repeated.
    EXPECT_EQ(kinds.size(), 3u);
    EXPECT_EQ(unpacked[3]->Kind, "gold_coin");
    EXPECT_EQ(unpacked[3]->Count(), 500);

    // Spell cards: one level-1 spell of the rarity a card, none repeated while others remain.
    const CostList cards =
        ShopMediator::UnpackAndAddRewards(std::make_shared<VOCost>("card_random_rare", 2), false, true);
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_NE(cards[0]->Kind, cards[1]->Kind);
    for (const auto& card : cards) {
        EXPECT_EQ(card->Count(), 1);
        // Looking the kind up at level 1 proves that the card names a real spell, and the rarity
        // check that it was drawn from the rare ones.
        const auto spell = Conf::GetCombatPlayerSpell(card->Kind, 1);
        ASSERT_NE(spell, nullptr) << card->Kind;
        EXPECT_EQ(spell->Rarity, TRarity::Rare);
    }
}

}  // namespace ui_game_test
