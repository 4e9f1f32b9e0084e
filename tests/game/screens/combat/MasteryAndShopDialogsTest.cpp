// The mastery choice, the mastery list and the in-run shop, played through taps on the real frame loop.
#include "RunDialogsFixture.h"

#include "game/app/AdsHelper.h"
#include "game/config/QuestRecords.h"
#include "game/config/References.h"
#include "game/screens/combat/MasteryDialogs.h"
#include "game/screens/combat/ShopItemsDialog.h"
#include "game/ui/InfoPanels.h"
#include "game/ui/ItemSlot.h"
#include "game/ui/Theme.h"
#include "game/ui/UIText.h"

using namespace Game;

namespace combat_screens_test {

namespace {

// Mastery kinds that have names in the language files.
const std::vector<std::string>& Kinds() {
    // Six kinds make two full offers of three, so a reroll can replace every card without
    // repeating one.
    static const std::vector<std::string> kinds{"ms_sharpness", "ms_arcana", "ms_vigour",
                                                "ms_stoneskin", "ms_haste",  "ms_precision"};
    return kinds;
}

// A missing button counts as one that cannot be pressed.
bool Interactable(AdsButton* button) { return button != nullptr && button->Button()->Interactable(); }

// Empty slots and inactive cards are skipped and the order on screen is kept, so the result can be
// compared directly with the manager's offer.
std::vector<std::string> CardKinds(const SelectMasteryDialog& dialog) {
    std::vector<std::string> kinds;
    for (const auto& item : dialog._masteryItems)
        if (item && item->GetGameObject().ActiveSelf()) kinds.push_back(item->Data.MasteryConf->Kind);
    return kinds;
}

}  // namespace

// Tests fill the mastery table first and then call Open, which draws the offer, shows it and
// counts the choices reported by the mediator. Cards are compared with the manager's offer because
// the draw decides which mastery lands on which card.
class MasteryDialogTest : public RunDialogsTest {
protected:
    // Opens the choice on the manager's offer, as the round does, and listens for the choice.
    SelectMasteryDialog& Open() {
        // The offer has to be drawn before the dialog is shown, since the dialog is given the
        // manager's list. The mediator exists only once the dialog is shown, so subscribing comes
        // after that.
        manager->GenerateNewMasteries();
        ui->ShowSelectMasteryDialog(2, manager->SelectMasteryItems());
        mediator = CanvasManager::FindMediator<SelectMasteryMediator>();
        subscription = mediator->MasterySelected.Subscribe([this] { ++selected; });
        Settle();
        return *CanvasManager::FindDialog<SelectMasteryDialog>(0);
    }
    std::shared_ptr<SelectMasteryMediator> mediator;
    platform::Subscription subscription;
    // Counts choices over the whole test, across repeated calls of Open, so a test that opens a
    // second offer resets it first.
    int selected = 0;
};

TEST_F(MasteryDialogTest, CardsFollowTheOfferAndADoubleTapOnOneChoosesItOnce) {
    Mastery("ms_sharpness", TRarity::Common, MasteryType::Coins, 10);
    Mastery("ms_arcana", TRarity::Rare, MasteryType::Effect);
    Mastery("ms_vigour", TRarity::Epic, MasteryType::Coins, 25);
    auto& dialog = Open();
    const auto& offer = manager->SelectMasteryItems();
    ASSERT_EQ(offer.size(), 3u);
    // With three masteries in the table all three are offered, but their order is the draw's. The
    // expected kinds are therefore read from the offer, not from the order they were added in.
    std::vector<std::string> expected;
    for (const auto& row : offer) expected.push_back(row->Kind);
    EXPECT_EQ(CardKinds(dialog), expected);
    for (const auto& item : dialog._masteryItems) {
        const auto rarity = static_cast<int>(item->Data.MasteryConf->Rarity);
        EXPECT_EQ(item->m_BgImage->Color(), Theme::RarityColor(rarity));
    }
    EXPECT_EQ(dialog.m_LevelText->GetText(), "Mastery 2");
    EXPECT_TRUE(Interactable(dialog.UpdateListAdsButton()));

    // The second card: whatever it holds is what is applied.
    const auto second = offer[1];
    // Coins are compared as a difference because a run starts with some. The copied pointer in
    // second keeps the row usable after the choice has emptied the manager's offer.
    const int coinsBefore = manager->Coins();
    auto& card = *dialog._masteryItems[1];
    TapOn(card);
    // The second tap comes after the choice has been made, and must neither report nor pay again.
    TapOn(card);
    EXPECT_EQ(selected, 1);
    EXPECT_TRUE(dialog.IsClosed);
    // If the second card is ms_vigour the coins rise by 25. If it is ms_arcana they stay the same,
    // and the mastery must be the last one in the run's selected list instead.
    EXPECT_EQ(manager->Coins() - coinsBefore, second->Type == MasteryType::Coins ? second->IntValue : 0);
    if (second->Type == MasteryType::Effect) EXPECT_EQ(CombatEnv::Instance().SelectedMasteryItems().back(), second);
    EXPECT_TRUE(manager->SelectMasteryItems().empty());
}

TEST_F(MasteryDialogTest, OneAdvertRerollReplacesTheOfferAndIsThenSpent) {
    // Three of the six go on the cards, which leaves exactly three others for the reroll.
    for (int i = 0; i < 6; ++i) Mastery(Kinds()[i], TRarity::Common, MasteryType::Coins, i + 1);
    auto& dialog = Open();
    const auto before = CardKinds(dialog);
    TapOn(*dialog.UpdateListAdsButton());
    RunFrames(10);  // the advert plays and pays
    const auto after = CardKinds(dialog);
    ASSERT_EQ(after.size(), 3u);
    // No old kind may return: with cards 1, 2 and 3 shown first, only 4, 5 and 6 pass.
    for (const auto& kind : after) EXPECT_EQ(std::count(before.begin(), before.end(), kind), 0) << kind;
    // The reroll is spent while the offer itself stays open for a choice.
    EXPECT_FALSE(Interactable(dialog.UpdateListAdsButton()));
    EXPECT_FALSE(dialog.IsClosed);
}

TEST_F(MasteryDialogTest, ARerollThatFindsNothingNewKeepsTheCardsAndTheChoice) {
    Mastery("ms_sharpness", TRarity::Common, MasteryType::Coins, 3);
    Mastery("ms_arcana", TRarity::Common, MasteryType::Coins, 4);
    Mastery("ms_vigour", TRarity::Common, MasteryType::Coins, 5);
    auto& dialog = Open();
    const auto before = CardKinds(dialog);
    // All three masteries in the table are already on the cards, so the reroll has 3 - 3 = 0 left
    // to draw from. That logs this error and must leave the old offer in place.
    testing_support::ExpectLoggedError("GetRandomMasteries: empty masteries after preparation");
    TapOn(*dialog.UpdateListAdsButton());
    RunFrames(10);
    EXPECT_EQ(CardKinds(dialog), before);
    EXPECT_FALSE(dialog.IsClosed);
    EXPECT_EQ(manager->SelectMasteryItems().size(), 3u);
    const int coins = manager->Coins();
    // The first card may be worth 3, 4 or 5, depending on the draw, so its value is read before
    // the tap that takes it.
    const int value = dialog._masteryItems[0]->Data.MasteryConf->IntValue;
    TapOn(*dialog._masteryItems[0]);
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(manager->Coins(), coins + value);
}

TEST_F(MasteryDialogTest, TheChoiceWaitsForTheRerollsAdvertAndOneThatPaysAfterTheSceneWentGrantsNothing) {
    for (int i = 0; i < 6; ++i) Mastery(Kinds()[i], TRarity::Common, MasteryType::Coins, 1);
    auto& dialog = Open();
    const auto before = CardKinds(dialog);
    TapOn(*dialog.UpdateListAdsButton());
    TapOn(*dialog._masteryItems[0]);  // while the advert plays
    // A tap during the advert is dropped, not held back. The dialog is still open after the
    // reroll, and it takes one more tap to bring the count to 1.
    EXPECT_EQ(selected, 0);
    EXPECT_FALSE(dialog.IsClosed);
    RunFrames(10);
    const auto after = CardKinds(dialog);
    ASSERT_EQ(after.size(), 3u);
    EXPECT_NE(after, before);
    TapOn(*dialog._masteryItems[0]);
    EXPECT_EQ(selected, 1);

    // The scene closes the offer while its advert plays: the run it was for is gone, nothing is rerolled.
    selected = 0;
    auto& again = Open();
    // Copied before the advert starts. The later comparison is between pointers, so it holds only
    // if the very same rows are still on offer.
    const auto offer = manager->SelectMasteryItems();
    TapOn(*again.UpdateListAdsButton());
    CanvasManager::CloseAllDialogs();
    // Forty frames, where ten are enough for an advert to pay in the tests above, so a late reward
    // has time to arrive with the dialog gone.
    RunFrames(40);
    EXPECT_TRUE(manager->SelectMasteryAppliedButtons().empty());
    EXPECT_EQ(manager->SelectMasteryItems(), offer);
    EXPECT_EQ(selected, 0);
}

TEST_F(MasteryDialogTest, WithoutAnOfferTheChoiceReportsAndCloses) {
    // The level is valid and only the list of masteries is empty. The dialog closes itself during
    // the call that shows it, so the list of dialogs is empty without running a frame.
    testing_support::ExpectLoggedError("TryAssignOrClose, bad fields, level: '1', confs: '0'");
    const std::vector<std::shared_ptr<VOCombatMastery>> none;
    ui->ShowSelectMasteryDialog(1, none);
    EXPECT_TRUE(BaseDialog::List().empty());
}

TEST_F(RunDialogsTest, TheMasteryListShowsWhatChangesTheRunAndNeedsSomethingToShow) {
    VODungeonEffect dungeon;
    dungeon.UpsideTarget = UnitTeam::TeamPlayer;
    dungeon.UpsideEffect = std::make_shared<EffectDesc>("inc_phys_damage", std::vector<std::string>{"20"});
    dungeon.DownsideTarget = UnitTeam::TeamEnemy;
    dungeon.DownsideEffect = std::make_shared<EffectDesc>("inc_health", std::vector<std::string>{"15"});
    auto& dialog = CanvasManager::ShowDialog<MasteryListDialog>(ui->masteryListDialog);
    // Only the dungeon effect is given here. It fills both sides: the upside aims at the player's
    // team and the downside at the enemy's.
    dialog.Assign(1, nullptr, &dungeon, nullptr);
    EXPECT_TRUE(dialog.downsidesPanel->ActiveSelf());
    const auto& lang = Hollowgate::Lang::Instance();
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the text begins with the team's name.
    EXPECT_EQ(dialog.downsidesLabel->GetText().rfind(lang.GetString("team_enemy") + ": ", 0), 0u);
    // The upside line has a bullet and a space before the team's name. In UTF-8 that is 3 + 1 = 4
    // bytes, so the name must be found at position 4.
    EXPECT_EQ(dialog.upsidesLabel->GetText().find(lang.GetString("team_player") + ": "), std::string("\u2022 ").size());
    EXPECT_EQ(dialog.masteryLevelLabel->GetText(), "Mastery 1");

    // Two chosen masteries in a campaign run: level 3, one line each, no downside.
    const std::vector<std::shared_ptr<VOCombatMastery>> chosen{
        Mastery("ms_sharpness", TRarity::Common, MasteryType::Coins, 10),
        Mastery("ms_haste", TRarity::Rare, MasteryType::UpgradePull, 1)};
    auto& list = CanvasManager::ShowDialog<MasteryListDialog>(ui->masteryListDialog);
    list.Assign(3, &chosen, nullptr, nullptr);
    EXPECT_FALSE(list.downsidesPanel->ActiveSelf());
    EXPECT_EQ(list.masteryLevelLabel->GetText(), "Mastery 3");
    // One line break means two lines, with none after the last.
    EXPECT_EQ(std::count(list.upsidesLabel->GetText().begin(), list.upsidesLabel->GetText().end(), '\n'), 1);

    auto& empty = CanvasManager::ShowDialog<MasteryListDialog>(ui->masteryListDialog);
    const std::vector<std::shared_ptr<VOCombatMastery>> nothing;
    // The list is passed but holds nothing, and no dungeon stands in for it, so there is nothing
    // to show and Assign throws.
    EXPECT_THROW(empty.Assign(1, &nothing, nullptr, nullptr), std::invalid_argument);
}

// The shop is given functions instead of lists, so it reads the manager's current coins, offers
// and purchases whenever it asks. Tests add items and set the coins before Open, then find a card
// by its price.
class ShopDialogTest : public RunDialogsTest {
protected:
    ShopItemsDialog& Open() {
        manager->GenerateNewShopItems();
        ShopItemsDialogData data;
        data.GetPlayerCoins = [this] { return manager->Coins(); };
        // The explicit reference return matters: a plain lambda would return a copy of the list
        // instead of the manager's own.
        data.GetItems = [this]() -> const auto& { return manager->PurchaseShopItems(); };
        data.GetPurchasedItems = [this]() -> const auto& { return manager->PurchasedShopItems(); };
        data.AppliedButtons = [this]() -> const auto& { return manager->ShopItemsAppliedButtons(); };
        ui->ShowShopItemsDialog(std::move(data));
        mediator = CanvasManager::FindMediator<ShopItemsMediator>();
        subscription = mediator->Completed.Subscribe([this] { ++completed; });
        Settle();
        return *CanvasManager::FindDialog<ShopItemsDialog>(0);
    }
    // The draw decides the order of the cards, so the price identifies one, and a test that uses
    // this gives its items different prices. A reference cannot be empty, hence the throw when
    // nothing matches.
    ShopItem& Card(ShopItemsDialog& dialog, int price) {
        for (const auto& item : dialog._items)
            if (item && item->Data.PriceCoins == price) return *item;
        throw std::runtime_error("no card of that price");
    }
    std::shared_ptr<ShopItemsMediator> mediator;
    platform::Subscription subscription;
    int completed = 0;
};

TEST_F(ShopDialogTest, TheCoinsAdvertPaysOnceAndABoughtOfferStaysOnScreenDisabled) {
    Item(BuffType::Sword, "sword", 6);
    Item(BuffType::Staff, "staff", 2);
    Item(BuffType::Armor, "armor", 9);
    // A run starts with coins of its own; these tests count from 5 and 10.
    manager->ChangeCoins(5 - manager->Coins());
    auto& dialog = Open();
    ASSERT_EQ(dialog._items.size(), 3u);
    auto& sword = Card(dialog, 6);
    // With 5 coins the sword at 6 is one coin short, while the staff at 2 can be bought.
    EXPECT_FALSE(sword.BuyButton()->Interactable());
    EXPECT_TRUE(Card(dialog, 2).BuyButton()->Interactable());

    TapOn(*dialog.GetCoinsAdsButton());
    RunFrames(10);
    // 5 + 6 = 11. The sword's button must come alive without reopening the shop, and the spent
    // coins advert must leave the reroll's advert available.
    EXPECT_EQ(manager->Coins(), 11);
    EXPECT_FALSE(Interactable(dialog.GetCoinsAdsButton()));
    EXPECT_TRUE(Interactable(dialog.UpdateListAdsButton()));
    EXPECT_TRUE(sword.BuyButton()->Interactable());

    // A double tap on buy pays once; the offer stays, marked bought.
    const auto at = CentreOf(*sword.BuyButton());
    // The point is taken once, before the first press, so both taps land on the same spot whatever
    // the first one changes.
    Pointer(platform::PointerEventType::Down, at);
    Pointer(platform::PointerEventType::Up, at);
    Pointer(platform::PointerEventType::Down, at);
    Pointer(platform::PointerEventType::Up, at);
    // 11 - 6 = 5: one payment and one entry among the purchases.
    EXPECT_EQ(manager->Coins(), 5);
    EXPECT_EQ(manager->PurchasedShopItems().size(), 1u);
    EXPECT_TRUE(sword.Data.IsPurchased);
    EXPECT_TRUE(sword.GetGameObject().ActiveSelf());
    EXPECT_FALSE(sword.BuyButton()->Interactable());
    EXPECT_TRUE(sword.m_PurchasedMark->ActiveSelf());
}

TEST_F(ShopDialogTest, ARerollShowsNewOffersOnceAndClosingEndsTheVisitOnce) {
    // Six items in all, three for the first offer and three left for the reroll. The first three
    // share a buff type and differ by their type string.
    for (const char* type : {"sword", "staff", "armor"}) Item(BuffType::Sword, type, 1);
    Item(BuffType::Bow, "bow", 1);
    Item(BuffType::Shield, "shield", 1);
    Item(BuffType::Book, "book", 1);
    manager->ChangeCoins(10 - manager->Coins());
    auto& dialog = Open();
    // This has to be a copy, because the reroll replaces the manager's list and the old offers are
    // still needed for the comparison.
    const auto before = manager->PurchaseShopItems();
    TapOn(*dialog.UpdateListAdsButton());
    RunFrames(10);
    const auto& after = manager->PurchaseShopItems();
    ASSERT_FALSE(after.empty());
    for (const auto& offer : after)
        for (const auto& old : before) EXPECT_NE(offer.Conf, old.Conf);
    EXPECT_FALSE(Interactable(dialog.UpdateListAdsButton()));
    // The first card must show the first new offer, so the cards have been refilled and not only
    // the manager's list.
    EXPECT_EQ(dialog._items.front()->Data.ItemInfo->ItemSlot->Kind,
              ItemSlot::CreateDataKind(after.front().Conf->TypeStr, after.front().Conf->RarityStr));

    const auto at = CentreOf(*dialog.m_CloseButton);
    Pointer(platform::PointerEventType::Down, at);
    Pointer(platform::PointerEventType::Up, at);
    Pointer(platform::PointerEventType::Down, at);
    Pointer(platform::PointerEventType::Up, at);
    // The second tap on the close button must not end the visit again, and ending it clears the
    // manager's offers.
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(dialog.IsClosed);
    EXPECT_TRUE(manager->PurchaseShopItems().empty());
}

TEST_F(ShopDialogTest, TheVisitWaitsForItsAdvertAndOneThatPaysAfterTheSceneWentGrantsNothing) {
    Item(BuffType::Sword, "sword", 4);
    const int start = manager->Coins();
    auto& dialog = Open();
    TapOn(*dialog.GetCoinsAdsButton());
    TapOn(*dialog.m_CloseButton);  // while the advert plays
    // Closing during the advert is ignored and not remembered: the shop is still open after the
    // reward and needs a second tap to close.
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(dialog.IsClosed);
    RunFrames(10);
    EXPECT_EQ(manager->Coins(), start + References::SHOP_ITEMS_ADS_COINS);
    EXPECT_FALSE(Interactable(dialog.GetCoinsAdsButton()));
    TapOn(*dialog.m_CloseButton);
    EXPECT_EQ(completed, 1);

    // The scene closes the shop while its advert plays: the visit is gone, and so are its coins.
    auto& again = Open();
    // Read after the shop has opened, so the advert is the only thing left that could change the
    // coins.
    const int coins = manager->Coins();
    TapOn(*again.GetCoinsAdsButton());
    CanvasManager::CloseAllDialogs();
    RunFrames(40);
    EXPECT_EQ(manager->Coins(), coins);
}

}  // namespace combat_screens_test
