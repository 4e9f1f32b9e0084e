/*
 * Builds the table of pages for the dialogs of a combat run, filled from the loaded Conf tables
 * and a few fixed numbers, with no combat running. Offer and Shop pick their rows on first use and
 * keep them in static storage, so the dialogs can be given references that stay valid after the
 * page function returns. Rewards makes a new list at each call. The round result pages pass
 * nullptr as their first argument, and the resurrection page passes callbacks that do nothing.
 */
#include "CombatPages.h"

#include "game/combat/effects/EffectDesc.h"
#include "game/combat/run/CombatManager.h"
#include "game/config/CombatRecords.h"
#include "game/config/Conf.h"
#include "game/config/QuestRecords.h"
#include "game/config/VOCost.h"
#include "game/screens/combat/MasteryDialogs.h"
#include "game/screens/combat/RoundDialogs.h"
#include "game/screens/combat/ShopItemsDialog.h"
#include "game/ui/CanvasManager.h"

#include <algorithm>

using namespace Game;

namespace ui_gallery {

namespace {

// The first mastery of each type that the table has, so the page shows every kind of card.
const std::vector<std::shared_ptr<VOCombatMastery>>& Offer() {
    static std::vector<std::shared_ptr<VOCombatMastery>> offer;
    // An empty result isn't kept as final: if the table had no match, the next call searches
    // again.
    if (!offer.empty()) return offer;
    for (auto type : {MasteryType::Effect, MasteryType::Coins, MasteryType::UpgradePull}) {
        auto it = std::find_if(Conf::CombatMasteries.begin(), Conf::CombatMasteries.end(),
                               [type](const auto& row) { return row->Type == type; });
        // A type with no row is left out, so the offer can hold fewer than three masteries.
        if (it != Conf::CombatMasteries.end()) offer.push_back(*it);
    }
    return offer;
}

// Returns the first row in table order that matches both values, or null if there is none. Shop
// relies on the null to skip a pick.
std::shared_ptr<VOCombatItem> FindItem(BuffType type, BuffRarity rarity) {
    for (const auto& row : Conf::CombatItems)
        if (row->Type == type && row->Rarity == rarity) return row;
    return nullptr;
}

// The first bonuses the table allows for an item type, as an epic or legendary offer carries them.
std::vector<std::shared_ptr<EffectDesc>> Bonuses(BuffType type, std::size_t count) {
    std::vector<std::shared_ptr<EffectDesc>> bonuses;
    // Rows without an effect are passed over and don't use up the count. A count of 0 gives an
    // empty list, and a table with too few matching rows gives a shorter one.
    for (const auto& row : Conf::CombatItemBonuses)
        if (bonuses.size() < count && row->Type == type && row->CandidateBonusEffect)
            bonuses.push_back(row->CandidateBonusEffect);
    return bonuses;
}

// Holds the lists that the shop dialog's getters return by reference, so it has to outlive the
// page function. The used list starts with the button for coins from ads, which the dialog thus
// gets as already applied.
struct ShopState {
    std::vector<CombatManager::ShopItemData> offers;
    std::vector<CombatManager::ShopItemData> bought;
    std::vector<ExtraButtonType> used{ExtraButtonType::GetCoinsForAds};
};

ShopState& Shop() {
    static ShopState state;
    // Filled once. If no pick was found, the lists are built again on the next call; bought is
    // then empty as well, so nothing is entered twice.
    if (!state.offers.empty()) return state;
    const std::pair<BuffType, BuffRarity> picks[] = {{BuffType::Sword, BuffRarity::Common},
                                                     {BuffType::Staff, BuffRarity::Epic},
                                                     {BuffType::Armor, BuffRarity::Rare}};
    // Only the epic staff asks for a bonus: the common sword and the rare armor pass a count of 0.
    // A pick that the table lacks is dropped.
    for (const auto& [type, rarity] : picks)
        if (auto row = FindItem(type, rarity))
            state.offers.push_back({row, Bonuses(type, rarity == BuffRarity::Epic ? 1 : 0)});
    // The first offer found is also listed as bought, so one item appears in both lists: the
    // sword, or the next pick if the table has no such sword.
    if (!state.offers.empty()) state.bought.push_back(state.offers.front());
    return state;
}

// The order matters: the full defeat page takes the first two entries.
CostList Rewards() {
    return {std::make_shared<VOCost>("gold_coin", 450), std::make_shared<VOCost>("crystal", 15),
            std::make_shared<VOCost>("key_lb_chest_1", 1), std::make_shared<VOCost>("shard_rare", 2)};
}

}  // namespace

std::vector<Page> CombatPages() {
    return {
        {"combat_mastery", [](CanvasManager& ui) { ui.ShowSelectMasteryDialog(2, Offer()); }},
        {"combat_mastery_list",
         [](CanvasManager& ui) {
             auto& dialog = CanvasManager::ShowDialog<MasteryListDialog>(ui.masteryListDialog);
             // A borrowed pointer to a row that the table owns, or null when the table is empty.
             const VODungeonEffect* dungeon =
                 Conf::DungeonEffects.empty() ? nullptr : Conf::DungeonEffects.front().get();
             std::vector<std::shared_ptr<VOCombatMastery>> chosen;
             for (const auto& row : Offer())
                 if (row->Type == MasteryType::Effect) chosen.push_back(row);
             // Offer has at most one mastery of the Effect type, so the first argument is 2 when
             // it was found and 1 when it wasn't.
             dialog.Assign(static_cast<int>(chosen.size()) + 1, &chosen, dungeon, nullptr);
         }},
        {"combat_shop",
         [](CanvasManager& ui) {
             ShopItemsDialogData data;
             data.GetPlayerCoins = [] { return 7; };
             // The stated return type makes these getters hand out the static lists themselves;
             // with plain deduction each would return a copy.
             data.GetItems = []() -> const auto& { return Shop().offers; };
             data.GetPurchasedItems = []() -> const auto& { return Shop().bought; };
             data.AppliedButtons = []() -> const auto& { return Shop().used; };
             ui.ShowShopItemsDialog(std::move(data));
         }},
        {"combat_resurrection", [](CanvasManager& ui) { ui.ShowResurrectionDialog([] {}, [] {}); }},
        {"combat_stage_victory", [](CanvasManager& ui) { ui.ShowStageVictoryCombatDialog(nullptr); }},
        {"combat_attempt_defeat", [](CanvasManager& ui) { ui.ShowAttemptDefeatCombatDialog(nullptr); }},
        {"combat_level_victory", [](CanvasManager& ui) { ui.ShowLevelVictoryCombatDialog(nullptr, Rewards()); }},
        {"combat_full_defeat",
         [](CanvasManager& ui) {
             const auto rewards = Rewards();
             // Keeps 450 gold_coin and 15 crystal. The list is named first because both iterators
             // must come from the same one, and each call to Rewards makes another.
             ui.ShowFullDefeatCombatDialog(nullptr, CostList(rewards.begin(), rewards.begin() + 2));
         }},
    };
}

}  // namespace ui_gallery
