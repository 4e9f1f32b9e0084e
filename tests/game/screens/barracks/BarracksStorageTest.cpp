// The barracks' storage and item upgrade played by finger: opening and switching by the slots,
// selection, equipping (from another hero, moving the level, running out of resources on the way),
// compare mode, new marks, and raising and lowering an item's level.

#include "BarracksFixture.h"

#include "game/config/Conf.h"
#include "game/config/EquipmentRecords.h"
#include "game/screens/app/AlertDialog.h"
#include "game/screens/shop/ReturnsDialog.h"

#include <algorithm>
#include <map>

namespace barracks_test {
namespace {

using Game::EquipmentType;

Game::AlertDialog* OpenAlert() {
    for (const auto& handle : Game::BaseDialog::List())
        if (auto* alert = dynamic_cast<Game::AlertDialog*>(handle.TryGet()); alert != nullptr && !alert->IsClosed)
            return alert;
    return nullptr;
}

// The upgrade costs of the item's rows from one level up to (not including) another.
std::map<std::string, int> UpturnCosts(const Game::Equipment& item, int from, int to) {
    std::map<std::string, int> sum;
    for (int level = from; level < to; ++level)
        for (const auto& cost : *Game::Conf::GetUpturn(item.EquipmentData->Rarity, level)->Cost)
            sum[cost->Kind] += cost->Count();
    return sum;
}

TEST_F(BarracksTest, SlotsOpenSwitchAndCloseTheStorageWithTheWornOrFirstItemSelected) {
    StartStores();
    auto vest = Give("ar_padded_vest");
    auto chain = Give("ar_chain_mail", 4);
    auto sword = Give("wp_iron_sword");
    OpenBarracks();
    mediator->CurrentHero()->EquipItem(vest, false);
    mediator->AssignDialog();

    TapSlot(EquipmentType::Armor);
    ASSERT_TRUE(Storage().IsShown());
    EXPECT_EQ(Storage().Data->SelectEquipment, vest);
    EXPECT_TRUE(Shown(Storage().UnequipButton()));
    EXPECT_FALSE(Shown(Storage().EquipButton()));
    // The other slots are locked while one is chosen.
    EXPECT_TRUE(Slot(EquipmentType::Weapon).EquipmentSlot()->m_Lock->ActiveSelf());
    EXPECT_FALSE(Slot(EquipmentType::Armor).EquipmentSlot()->m_Lock->ActiveSelf());
    // Best first: the level-4 mail before the vest; filler cells make up the visible lines.
    EXPECT_EQ(Storage().Data->EquipmentSlotDatas[0]->Equipment, chain);
    EXPECT_GT(Storage().GetItemCount(), 2);

    TapSlot(EquipmentType::Weapon);
    EXPECT_EQ(Storage().Data->EquipmentType, EquipmentType::Weapon);
    EXPECT_EQ(Storage().Data->SelectEquipment, sword);
    EXPECT_TRUE(Shown(Storage().EquipButton()));
    TapSlot(EquipmentType::Weapon);
    EXPECT_FALSE(Storage().IsShown());

    // With items of the type the details stand where the empty-storage notice would.
    EXPECT_FALSE(Storage().m_EmptyNotice->ActiveSelf());
    // Nothing owned of a type: the notice in place of the details, nothing to equip or upgrade.
    TapSlot(EquipmentType::Boots);
    ASSERT_TRUE(Storage().IsShown());
    EXPECT_FALSE(Storage().Data->SelectEquipment);
    EXPECT_FALSE(Shown(Storage().m_SelectedEquipmentPanel.TryGet()));
    EXPECT_TRUE(Storage().m_EmptyNotice->ActiveSelf());
    EXPECT_FALSE(Storage().EquipButton()->Interactable());
    EXPECT_FALSE(Storage().UpgradeButton()->Interactable());
}

TEST_F(BarracksTest, EquippingAnItemAnotherHeroWearsAsksFirstAndTakesItOff) {
    StartStores();
    auto vest = Give("ar_padded_vest");
    OpenBarracks();
    const auto order = mediator->GetSortedHeroes();
    auto& other = *barracks->Heroes.at(order[1]);
    other.EquipItem(vest, false);
    TapSlot(EquipmentType::Armor);
    ASSERT_EQ(Storage().Data->SelectEquipment, vest);
    Tap(*Storage().EquipButton());
    auto* alert = OpenAlert();
    ASSERT_NE(alert, nullptr);
    // The question has no header, and so no empty ribbon over it.
    EXPECT_FALSE(alert->m_HeaderLabel->GetGameObject().Parent()->ActiveSelf());
    // No leaves everything as it was.
    Tap(*alert->m_NoButton);
    RunFrames(2);
    EXPECT_EQ(other.Armor(), vest);
    Tap(*Storage().EquipButton());
    alert = OpenAlert();
    ASSERT_NE(alert, nullptr);
    Tap(*alert->m_YesButton);
    RunFrames(2);
    EXPECT_EQ(mediator->CurrentHero()->Armor(), vest);
    EXPECT_FALSE(other.Armor());
    EXPECT_TRUE(Shown(Storage().UnequipButton()));
    Tap(*Storage().UnequipButton());
    EXPECT_FALSE(mediator->CurrentHero()->Armor());
}

TEST_F(BarracksTest, EquippingALowerItemCanTakeOverTheWornItemsLevel) {
    StartStores();
    auto worn = Give("ar_padded_vest", 7);
    auto fresh = Give("ar_chain_mail", 3);
    OpenBarracks();
    mediator->CurrentHero()->EquipItem(worn, false);
    Rich();
    TapSlot(EquipmentType::Armor);
    TapItem(fresh);
    Tap(*Storage().EquipButton());
    auto* alert = OpenAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(TextOf(alert->m_HeaderLabel.TryGet()),
              Hollowgate::Lang::Instance().GetString("ask_transfer_level_equip_header"));
    EXPECT_TRUE(alert->m_HeaderLabel->GetGameObject().Parent()->ActiveSelf());
    Tap(*alert->m_YesButton);
    RunFrames(2);
    EXPECT_EQ(worn->Level, 1);
    EXPECT_EQ(fresh->Level, 7);
    EXPECT_EQ(mediator->CurrentHero()->Armor(), fresh);
}

TEST_F(BarracksTest, AMoveOfTheLevelThatRunsShortStopsWhereThePaymentsEndAndStillEquips) {
    StartStores();
    auto worn = Give("ar_padded_vest", 8);
    auto fresh = Give("ar_scale_mail", 1);
    OpenBarracks();
    mediator->CurrentHero()->EquipItem(worn, false);
    // Nothing but what the common vest's seven levels give back, which the rare mail's levels cost more
    // than: the mail rises as far as that pays for.
    const auto refunds = UpturnCosts(*worn, 1, 8);
    int expected = 1;
    while (expected < 8) {
        const auto need = UpturnCosts(*fresh, 1, expected + 1);
        const bool affordable = std::all_of(need.begin(), need.end(), [&refunds](const auto& cost) {
            const auto it = refunds.find(cost.first);
            return it != refunds.end() && it->second >= cost.second;
        });
        if (!affordable) break;
        ++expected;
    }
    ASSERT_LT(expected, 8);
    TapSlot(EquipmentType::Armor);
    TapItem(fresh);
    Tap(*Storage().EquipButton());
    auto* alert = OpenAlert();
    ASSERT_NE(alert, nullptr);
    Tap(*alert->m_YesButton);
    RunFrames(2);
    EXPECT_EQ(worn->Level, 1);
    EXPECT_EQ(fresh->Level, expected);
    EXPECT_EQ(mediator->CurrentHero()->Armor(), fresh);
    EXPECT_TRUE(Shown(Storage().UnequipButton()));
}

TEST_F(BarracksTest, CompareModeShowsEveryItemAtTheWornLevelUntilTheNextRebuild) {
    StartStores();
    auto worn = Give("ar_padded_vest", 9);
    auto other = Give("ar_chain_mail", 2);
    OpenBarracks();
    mediator->CurrentHero()->EquipItem(worn, false);
    TapSlot(EquipmentType::Armor);
    const int before = Game::Equipment::GlobalIndex();
    Tap(*Storage().CompareEquipmentBt());
    ASSERT_TRUE(Storage().Data->IsCompareEquipment);
    EXPECT_TRUE(Storage().m_CompareEquipmentBtActive->ActiveSelf());
    const auto entry = Storage().FindCellData(other);
    ASSERT_TRUE(entry && entry->FakeSource);
    EXPECT_EQ(entry->FakeSource->Level, 9);
    EXPECT_EQ(other->Level, 2);
    EXPECT_EQ(Game::Equipment::GlobalIndex(), before);
    EXPECT_FALSE(barracks->GetEquipment(entry->FakeSource->ItemIndex()) == entry->FakeSource);
    TapItem(other);
    Tap(*Storage().EquipButton());
    auto* alert = OpenAlert();
    ASSERT_NE(alert, nullptr);
    Tap(*alert->m_NoButton);
    RunFrames(2);
    EXPECT_EQ(mediator->CurrentHero()->Armor(), other);
    EXPECT_EQ(other->Level, 2);
    EXPECT_FALSE(Storage().Data->IsCompareEquipment);
}

TEST_F(BarracksTest, ANewItemLosesItsMarkOnceItsCellHasBeenShown) {
    StartStores();
    user->ChangeCost("ar_padded_vest", 1);
    ASSERT_EQ(barracks->GetBarrackNewCount(), 1);
    OpenBarracks();
    EXPECT_TRUE(Slot(EquipmentType::Armor).NewIcon()->GetGameObject().ActiveSelf());
    TapSlot(EquipmentType::Armor);
    EXPECT_EQ(barracks->GetBarrackNewCount(), 0);
    // A free item that fits still marks the empty slot, without a number.
    EXPECT_TRUE(Slot(EquipmentType::Armor).NewIcon()->GetGameObject().ActiveSelf());
}

TEST_F(BarracksTest, TheUpgradePanelRaisesAndLowersTheItemAndFollowsTheChanges) {
    StartStores();
    auto vest = Give("ar_padded_vest", 5);
    OpenBarracks();
    TapSlot(EquipmentType::Armor);
    Tap(*Storage().UpgradeButton());
    ASSERT_TRUE(Upgrade().IsShown());
    EXPECT_FALSE(Upgrade().UpgradeButton()->interactable());
    EXPECT_TRUE(Upgrade().DowngradeButton()->interactable());

    // A tap from level 5 gives back level 4's costs only, with no dialog.
    for (const char* kind : {"gold_coin", "steel"}) user->Resources().Change(kind, -user->GetCostCount(kind));
    const auto one = UpturnCosts(*vest, 4, 5);
    Tap(*Upgrade().DowngradeButton());
    EXPECT_EQ(vest->Level, 4);
    for (const auto& [kind, count] : one) EXPECT_EQ(user->GetCostCount(kind), count) << kind;
    EXPECT_EQ(Game::CanvasManager::FindYouReceivedDialog(), nullptr);

    // Resources for exactly three levels: a long press buys those three.
    const auto three = UpturnCosts(*vest, 4, 7);
    for (const auto& [kind, count] : three) user->Resources().Change(kind, count - user->GetCostCount(kind));
    RunFrames(1);
    mediator->TryAssignUpgradePanel(vest);
    ASSERT_TRUE(Upgrade().UpgradeButton()->interactable());
    Hold(*Upgrade().UpgradeButton());
    EXPECT_EQ(vest->Level, 7);
    for (const auto& [kind, count] : three) EXPECT_EQ(user->GetCostCount(kind), 0) << kind;
    EXPECT_EQ(Upgrade().Data->Item, vest);
    EXPECT_FALSE(Upgrade().UpgradeButton()->interactable());

    // A long press down to level 1 gives back every level and lists it.
    const auto all = UpturnCosts(*vest, 1, 7);
    Hold(*Upgrade().DowngradeButton());
    EXPECT_EQ(vest->Level, 1);
    for (const auto& [kind, count] : all) EXPECT_EQ(user->GetCostCount(kind), count) << kind;
    EXPECT_NE(Game::CanvasManager::FindYouReceivedDialog(), nullptr);
    EXPECT_FALSE(Upgrade().DowngradeButton()->interactable());
}

TEST_F(BarracksTest, AtTheTopLevelThePanelSaysSoAndComparesWithTheItemItself) {
    StartStores();
    Give("ar_padded_vest", Game::References::MaxEquipmentLevel);
    OpenBarracks();
    Rich();
    TapSlot(EquipmentType::Armor);
    Tap(*Storage().UpgradeButton());
    ASSERT_TRUE(Upgrade().IsShown());
    EXPECT_TRUE(Upgrade().m_NoUpgradeLabel->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Upgrade().m_ReqResPanel->ActiveSelf());
    EXPECT_FALSE(Upgrade().UpgradeButton()->interactable());
}

TEST_F(BarracksTest, TheUpgradePanelClosesWhenTheStoragesSelectionChangesOrGoes) {
    StartStores();
    auto vest = Give("ar_padded_vest", 3);
    auto sword = Give("wp_iron_sword", 3);
    OpenBarracks();
    Rich();
    TapSlot(EquipmentType::Armor);
    Tap(*Storage().UpgradeButton());
    ASSERT_TRUE(Upgrade().IsShown());
    // The weapon slot stays in reach: the storage switches, and the panel must not upgrade the sword
    // thinking of the vest.
    TapSlot(EquipmentType::Weapon);
    EXPECT_EQ(Storage().Data->SelectEquipment, sword);
    EXPECT_FALSE(Upgrade().IsShown());
    Tap(*Storage().UpgradeButton());
    ASSERT_TRUE(Upgrade().IsShown());
    // Paging round to a hero still locked closes the storage, and the panel goes with it.
    Tap(*view->PrevHeroButton());
    ASSERT_TRUE(view->IsLockedHero());
    EXPECT_FALSE(Storage().IsShown());
    EXPECT_FALSE(Upgrade().IsShown());
    EXPECT_EQ(vest->Level, 3);
    EXPECT_EQ(sword->Level, 3);
}

}  // namespace
}  // namespace barracks_test
