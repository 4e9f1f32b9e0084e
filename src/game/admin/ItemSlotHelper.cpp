/*
 * Spreads a flat list of rewards over row containers. RefreshRewardRows cuts the list into
 * consecutive slices, and RefreshRewardRow gives a slice to the item pool together with that row's
 * cell handles. Those handles live in the caller's rowCells, so nothing is remembered here between
 * calls.
 */
#include "game/admin/ItemSlotHelper.h"

#include "game/config/VOCost.h"
#include "game/ui/UIGrid.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace Game {

void ItemSlotHelper::RefreshRewardRows(const Prototype& prototype, int itemsPerRow,
                                       const std::vector<ItemSlotDataPtr>& rewards,
                                       const std::vector<platform::GameObject*>& rows,
                                       std::vector<std::vector<platform::Handle<ItemSlot>>>& rowCells,
                                       const InitItem& onInitItem) {
    // The outer list only grows, so handles already held for a row keep their index.
    if (rowCells.size() < rows.size()) rowCells.resize(rows.size());
    // An itemsPerRow of zero or less counts as one.
    const auto perRow = static_cast<std::size_t>(std::max(itemsPerRow, 1));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A null row still uses up its slice: the rewards at its index are not moved on to the
        // next row.
        if (rows[i] == nullptr) continue;
        // Both ends are clamped to the list. With 7 rewards and 3 per row the slices are 0 to 3, 3
        // to 6 and 6 to 7; a fourth row starts at min(9, 7) = 7 and gets none. Rewards beyond the
        // last row are not shown.
        const std::size_t first = std::min(i * perRow, rewards.size());
        const std::size_t last = std::min(first + perRow, rewards.size());
        const std::vector<ItemSlotDataPtr> records(rewards.begin() + static_cast<std::ptrdiff_t>(first),
                                                   rewards.begin() + static_cast<std::ptrdiff_t>(last));
        RefreshRewardRow(prototype, *rows[i], rowCells[i], records, onInitItem);
    }
}

void ItemSlotHelper::RefreshRewardRow(const Prototype& prototype, platform::GameObject& container,
                                      std::vector<platform::Handle<ItemSlot>>& cells,
                                      const std::vector<ItemSlotDataPtr>& records, const InitItem& onInitItem) {
    // A row without records is hidden, but the pool below still runs for it with the empty list.
    container.SetActive(!records.empty());
    ItemPoolUtils::RefreshItemPool<ItemSlot, ItemSlotDataPtr>(
        cells, records, prototype, container, [](ItemSlot& cell, const ItemSlotDataPtr& data) { cell.Assign(data); },
        onInitItem);
}

std::vector<ItemSlotDataPtr> ItemSlotHelper::Test_CreateDataCost(int count, bool detailedCount, bool detailedHint) {
    const VOCost crystal("crystal", 1);
    const VORangeCost energy("energy", 5, 10);
    const VOChanceCost gold("gold_coin", 123, 3);
    const VOCost* costs[] = {&crystal, &energy, &gold};
    std::vector<ItemSlotDataPtr> records;
    for (int i = 0; i < count; ++i)
        records.push_back(ItemSlot::CreateDataCost(*costs[i % 3], detailedCount, detailedHint));
    return records;
}

}  // namespace Game
