/*
 * Builds the table of pages for the shop dialog, most of them the same shop scrolled to a
 * different section. OpenShop does the shared work: it creates the stores, shows the dialog, runs
 * two frames and scrolls. The info pages then raise a card button's click event to open a further
 * dialog on top. The spell-card page first adds a loot box to the shared Conf table, which has to
 * happen before the shop opens.
 */
#include "ShopPages.h"

#include "game/app/TutorialManager.h"
#include "game/config/Conf.h"
#include "game/config/ShopRecords.h"
#include "game/config/SpellRecords.h"
#include "game/config/VOCost.h"
#include "game/screens/shop/ShopDialog.h"
#include "game/state/BarracksEnv.h"
#include "game/state/CastleEnv.h"
#include "game/state/ShopEnv.h"
#include "game/state/UserEnv.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "game/ui/UITimeTicker.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"

using namespace Game;

namespace ui_gallery {

namespace {

// A player who has finished four maps, with a few keys and crystals; one chest waits for its free opening.
void Stores() {
    auto& stores = platform::GameObject::Create("Stores");
    auto& user = stores.AddComponent<UserEnv>();
    auto& shop = stores.AddComponent<ShopEnv>();
    auto& barracks = stores.AddComponent<BarracksEnv>();
    auto& castle = stores.AddComponent<CastleEnv>();
    auto& tutorial = stores.AddComponent<TutorialManager>();
    // No save is loaded here: Clear gives every store its starting state, and it must run before
    // the maps and resources below are set, or it would wipe them.
    for (IStorage* store : std::initializer_list<IStorage*>{&user, &shop, &barracks, &castle, &tutorial})
        store->Clear();
    // Completes maps 0 to 3, in ascending order.
    for (int map = 0; map < 4; ++map) castle.TryCompleteMap(map);
    user.Resources().Set("crystal", 240);
    user.Resources().Set("key_lb_chest_1", 2);
    user.Resources().Set("key_lb_chest_2", 1);
    // Not one of the storages, so it is left out of the list that gets cleared.
    stores.AddComponent<UITimeTicker>();
}

// Steps the frame loop count times by 1/60 of a second, so two frames are about 33 milliseconds of
// game time.
void Frames(int count) {
    for (int i = 0; i < count; ++i) platform::FrameLoop::RunFrame(1.0 / 60.0);
}

// Creates the stores itself, so a page must not call Stores as well. The frames run before the
// scroll, which needs the dialog's sections in place. The returned reference lets a page go on to
// press buttons.
ShopDialog& OpenShop(CanvasManager& ui, ShopSectionType section) {
    Stores();
    auto& shop = ui.ShowShopDialog(std::nullopt);
    Frames(2);
    shop.ScrollToSection(section);
    return shop;
}

// A spell-card box of the page's own: the shipped tables sell none.
void SpellCardBox() {
    // The Conf table is shared and keeps the added box after the page is gone. This check keeps a
    // second visit from adding it twice, and leaves a table that already has such a box as it is.
    if (std::any_of(Conf::ShopLootBoxes.begin(), Conf::ShopLootBoxes.end(),
                    [](const auto& box) { return box->Kind == "lb_spells"; }))
        return;
    auto box = std::make_shared<VOShopLootBox>();
    box->Kind = "lb_spells";
    box->Group = ShopEnv::SpellCardsLootBoxesGroupKind;
    box->LootBoxType = VOShopLootBoxType::SpellCard;
    box->NormalReward = {std::make_shared<VOCost>("card_random_common", 2),
                         std::make_shared<VOCost>("card_random_rare", 1)};
    // One weight for each entry of NormalReward, in the same order: 700 and 300 out of 1000 give
    // the common cards 70% and the rare card 30%.
    box->RewardProbabilityScaled = {700, 300};
    box->CoolReward = std::make_shared<VOCost>("card_random_epic", 2);
    box->CoolRewardOpenCount = 5;
    box->OpenPrice1 = std::make_shared<VOCost>("crystal", 40);
    Conf::ShopLootBoxes.push_back(box);
}

}  // namespace

std::vector<Page> ShopPages() {
    return {
        {"shop_gifts", [](CanvasManager& ui) { OpenShop(ui, ShopSectionType::None); }},
        {"shop_offers", [](CanvasManager& ui) { OpenShop(ui, ShopSectionType::Offers); }},
        {"shop_gold_packs", [](CanvasManager& ui) { OpenShop(ui, ShopSectionType::GoldPacks); }},
        {"shop_chests", [](CanvasManager& ui) { OpenShop(ui, ShopSectionType::Chests); }},
        {"shop_gold_box", [](CanvasManager& ui) { OpenShop(ui, ShopSectionType::GoldBox); }},
        {"shop_hero_cards", [](CanvasManager& ui) { OpenShop(ui, ShopSectionType::Heroes); }},
        {"shop_spell_cards",
         [](CanvasManager& ui) {
             // Must come before OpenShop, so that the box is in the table when the dialog is
             // built.
             SpellCardBox();
             auto& shop = OpenShop(ui, ShopSectionType::None);
             // The spell-card group has no anchor of its own: the page's is borrowed to reach it.
             if (auto* group = shop.m_LootBoxGroups.back().TryGet()) {
                 // Replaces all the sections of this one dialog, so afterwards Offers is the only
                 // section it can scroll to, and it leads to the spell-card group.
                 shop.m_Sections = {
                     {ShopSectionType::Offers, platform::Handle<platform::RectTransform>(
                                                   static_cast<platform::RectTransform*>(&group->GetTransform()))}};
                 shop.ScrollToSection(ShopSectionType::Offers);
             }
         }},
        {"shop_chest_info",
         [](CanvasManager& ui) {
             auto& shop = OpenShop(ui, ShopSectionType::Chests);
             Frames(2);
             // The card is used without a check, so the table must contain lb_chest_2.
             shop.FindLootBoxCard("lb_chest_2")->m_InfoButton->Clicked().Raise();
         }},
        {"shop_pile_info",
         [](CanvasManager& ui) {
             auto& shop = OpenShop(ui, ShopSectionType::GoldBox);
             Frames(2);
             shop.FindLootBoxCard("lb_gold")->m_IconButton->Clicked().Raise();
         }},
        {"shop_offer_info",
         [](CanvasManager& ui) {
             auto& shop = OpenShop(ui, ShopSectionType::Offers);
             Frames(2);
             // Cards without data are skipped. If no card has this kind, nothing is tapped and the
             // page shows just the offers.
             for (auto* card : shop.ChestOffers())
                 if (card->Data && card->Data->Kind() == "sh_chest_heroes") card->m_InfoButton->Clicked().Raise();
         }},
        {"shop_opened_pile",
         [](CanvasManager& ui) {
             OpenShop(ui, ShopSectionType::GoldBox);
             // A default box is enough, because the rewards to show are passed separately. Nothing
             // is bought, so the stores keep their amounts.
             VOShopLootBox pile;
             ui.ShowShopOpenChestDialog(pile, CostList{std::make_shared<VOCost>("gold_coin", 500)});
         }},
    };
}

}  // namespace ui_gallery
