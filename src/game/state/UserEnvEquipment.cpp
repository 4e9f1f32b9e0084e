// The user store's item operations: fusing, forging, paying for item levels and refunding them.

#include "game/config/Conf.h"
#include "game/config/ConfUtils.h"
#include "game/config/References.h"
#include "game/config/VOCost.h"
#include "game/state/BarracksEnv.h"
#include "game/state/Equipment.h"
#include "game/state/UserEnv.h"
#include "platform/core/StableSort.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace Game {
namespace {

// Every number must name an owned item, and no item may be named twice: fusing an item with itself or
// paying its shards twice would follow.
std::vector<std::shared_ptr<Equipment>> OwnedItems(const std::vector<std::int32_t>& itemIndexes,
                                                   const char* operation) {
    // The result keeps the order of the given numbers, which later decides ties between equal
    // levels. The set serves only to detect repeats.
    std::set<std::int32_t> seen;
    std::vector<std::shared_ptr<Equipment>> items;
    for (std::int32_t index : itemIndexes) {
        if (!seen.insert(index).second)
            throw std::invalid_argument(fmt::format("{0}: item {1} selected twice", operation, index));
        auto item = BarracksEnv::Instance().GetEquipment(index);
        if (!item) throw std::invalid_argument(fmt::format("{0}: item {1} doesn't exist", operation, index));
        items.push_back(std::move(item));
    }
    return items;
}

// Highest level first; equal levels keep the given order.
void SortByLevel(std::vector<std::shared_ptr<Equipment>>& items) {
    // Callers rely on the front item being the one that counts most: levels 3, 7, 3 become 7, 3,
    // 3, with the earlier chosen 3 still ahead of the other.
    platform::StableSort(items, [](const auto& a, const auto& b) { return a->Level > b->Level; });
}

}  // namespace

// Takes exactly three different owned items of one kind and one fusion grade below the maximum.
// All these checks come before the first downgrade, so a refused selection changes nothing.
std::pair<std::shared_ptr<Equipment>, CostList> UserEnv::FuseEquipment(const std::vector<std::int32_t>& itemIndexes) {
    if (itemIndexes.size() != 3)
        throw std::invalid_argument(fmt::format("Called fuse equipment with {0} slots selected", itemIndexes.size()));
    auto items = OwnedItems(itemIndexes, "FuseEquipment");
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i]->Fusion >= References::FUSION_MAX) throw std::runtime_error("Equipment fusion is already max");
        // Comparing each item with the first is enough to prove all three equal.
        if (i > 0 && (items[i]->Kind != items[0]->Kind || items[i]->Fusion != items[0]->Fusion))
            throw std::runtime_error("Selected items for fuse mismatch");
    }
    SortByLevel(items);
    CostList refund;
    // The front item keeps its levels; the other two go back to level 1. DowngradeEquipment has
    // already given their costs to the player, so the list collected here is a report for the
    // caller and must not be given again.
    for (std::size_t i = 1; i < items.size(); ++i)
        for (const auto& cost : DowngradeEquipment(items[i], false)) VOCost::AddCostToList(refund, *cost, false);
    auto fused = BarracksEnv::Instance().FuseEquipment(items);
    return {fused, refund};
}

// Names the heroes, apart from the receiver, who own a selected item. Unknown item numbers are
// skipped here, not refused as in FuseEquipment.
std::vector<std::string> UserEnv::GetFuseHeroAlert(const std::vector<std::int32_t>& itemIndexes) const {
    std::vector<std::shared_ptr<Equipment>> items;
    for (std::int32_t index : itemIndexes)
        if (auto item = BarracksEnv::Instance().GetEquipment(index)) items.push_back(item);
    SortByLevel(items);
    std::vector<std::string> heroes;
    std::optional<std::string> receiver;
    for (const auto& item : items) {
        auto owner = BarracksEnv::Instance().GetOwner(item);
        if (!owner) continue;
        // The receiver is the first owner met in level order, even when the top item has none.
        // Owners none, A, B give B; owners A, A, B also give only B, and each hero is listed once.
        if (!receiver) {
            receiver = owner;
            continue;
        }
        if (*owner != *receiver && std::find(heroes.begin(), heroes.end(), *owner) == heroes.end())
            heroes.push_back(*owner);
    }
    return heroes;
}

std::shared_ptr<Equipment> UserEnv::ForgeEquipment(ForgingType forgingType, std::optional<EquipmentType> type,
                                                   std::optional<TRarity> rarity) {
    // An empty rarity doesn't equal All, so it passes this test and is caught by the next one.
    if (rarity == TRarity::All) throw std::runtime_error("Cant use forge: rarity incorrect");
    if (!rarity) throw std::runtime_error("Cant use forge: equipment rarity incorrect");
    // The type and a kind to draw are settled before the price is taken, so a refusal costs nothing.
    if (forgingType == ForgingType::Random)
        type = static_cast<EquipmentType>(ConfUtils::Random().Next(0, Equipment::EquipmentTypeLength()));
    if (!type) throw std::runtime_error("Cant use forge: equipment type incorrect");
    if (Conf::GetEquipmentList(Conf::GetEquipmentList(*type), *rarity).empty())
        throw std::runtime_error("Cant use forge: equipment type incorrect");
    auto row = Conf::GetForging(forgingType, *rarity);
    // Payment is the last step that can refuse here, and a row without a cost is refused too,
    // never forged for free.
    if (!row->Cost || !_resources.TrySpend(*row->Cost)) throw std::runtime_error("Cant use forge: payment");
    return BarracksEnv::Instance().ForgeEquipment(*rarity, 0, *type);
}

// Buys one level, or with toMax as many as the player can afford. The level is counted locally and
// the item is raised once at the end: from level 3 with means for two steps, rows 3 and 4 are paid
// and the item is raised by 2.
void UserEnv::PayEquipmentUpgrade(std::int32_t itemIndex, bool toMax) {
    auto item = OwnedItems({itemIndex}, "PayEquipmentUpgrade").front();
    std::int32_t level = item->Level;
    std::int32_t paid = 0;
    while (level < References::MaxEquipmentLevel && item->EquipmentData) {
        auto upturn = Conf::GetUpturn(item->EquipmentData->Rarity, level);
        if (!upturn || !upturn->Cost) break;
        CostList grouped;
        // The whole price of a step is checked before any of it is taken, so a step is never half
        // paid. The list is new in each round, keeping earlier prices out.
        if (!_resources.IsEnoughAll(*upturn->Cost, grouped)) break;
        for (const auto& cost : grouped) _resources.Change(cost->Kind, -cost->Count());
        ++level;
        ++paid;
        if (!toMax) break;
    }
    // Reached with nothing paid at the maximum level, without a price row or without enough
    // resources. Running out after at least one step is a success.
    if (paid == 0) throw std::runtime_error("Cant pay for equipment upgrade");
    item->UpgradeEquipment(paid);
}

// Refunds the steps from the top down, gives them to the player and returns the same list for
// display. A missing item or one at level 1 gives an empty list.
CostList UserEnv::DowngradeEquipment(const std::shared_ptr<Equipment>& item, bool toPrevLevel) {
    CostList refund;
    if (!item || item->Level <= 1) return refund;
    std::int32_t level = item->Level;
    const std::int32_t target = toPrevLevel ? std::max(level - 1, 1) : 1;
    const TRarity rarity = item->EquipmentData ? item->EquipmentData->Rarity : TRarity::Common;
    while (target < level) {
        // The step up to a level was priced by the row of the level below it, hence level - 1.
        // Going from 4 to 1 refunds rows 3, 2 and 1; going back one level refunds row 3 alone.
        if (auto upturn = Conf::GetUpturn(rarity, level - 1); upturn && upturn->Cost)
            for (const auto& cost : *upturn->Cost) VOCost::AddCostToList(refund, *cost, false);
        --level;
    }
    GiveRewards(ConfUtils::Random(), refund);
    // By now level equals the target. The item is passed the level reached, while UpgradeEquipment
    // is passed a number of steps.
    item->DowngradeEquipment(level);
    return refund;
}

CostList UserEnv::DowngradeEquipment(std::int32_t itemIndex, bool toPrevLevel) {
    // An unknown number throws here, whereas the overload taking an item answers null with an
    // empty refund.
    return DowngradeEquipment(OwnedItems({itemIndex}, "DowngradeEquipment").front(), toPrevLevel);
}

}  // namespace Game
