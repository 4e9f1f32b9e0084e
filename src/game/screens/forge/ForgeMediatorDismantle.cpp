// The forge's dismantling: the list of unworn items, picking, and turning the picked items into shards.

#include "game/screens/forge/DismantlePanel.h"
#include "game/screens/forge/ForgeDialog.h"
#include "game/state/BarracksEnv.h"
#include "game/state/Equipment.h"
#include "game/state/Hero.h"
#include "game/ui/ItemSlot.h"
#include "platform/core/StableSort.h"

#include <algorithm>

namespace Game {

namespace {

// An item without EquipmentData counts as Common here, so the sort below can compare items without
// meeting a null pointer.
TRarity RarityOf(const EquipmentSlotData& data) {
    return data.Equipment && data.Equipment->EquipmentData ? data.Equipment->EquipmentData->Rarity : TRarity::Common;
}

}  // namespace

// Leaves out Ancient and worn items, sorts the rest by rising rarity and then pads the list with
// empty cells. Without a dialog or a grid the padding is skipped and only real items come back.
std::vector<EquipmentSlotDataPtr> ForgeMediator::CreateDismantleDp() const {
    const auto& barracks = *BarracksEnv;
    std::vector<EquipmentSlotDataPtr> list;
    for (const auto& [index, item] : barracks.EquipmentsByIndex) {
        if (item->EquipmentData && item->EquipmentData->Rarity == TRarity::Ancient) continue;
        const bool worn = std::any_of(barracks.Heroes.begin(), barracks.Heroes.end(), [index](const auto& entry) {
            return entry.second->HaveEquipmentWithIndex(index);
        });
        if (worn) continue;
        auto data = std::make_shared<EquipmentSlotData>();
        data->Equipment = item;
        data->ItemSlot = ItemSlot::CreateDataOrEmpty(item, true, false);
        data->IsNew =
            std::find(barracks.NewIndexList.begin(), barracks.NewIndexList.end(), index) != barracks.NewIndexList.end();
        list.push_back(std::move(data));
    }
    // The sort must come before the padding: an empty cell counts as Common in RarityOf and would
    // land ahead of the Rare items. Being stable, it keeps items of one rarity in the order of
    // EquipmentsByIndex.
    platform::StableSort(list, [](const EquipmentSlotDataPtr& a, const EquipmentSlotDataPtr& b) {
        return static_cast<int>(RarityOf(*a)) < static_cast<int>(RarityOf(*b));
    });
    auto* panel = Dialog ? Dialog->DismantlePanel.TryGet() : nullptr;
    if (panel != nullptr && panel->m_Grid) {
        // At least 1, because the row arithmetic below divides by it.
        const int perRow = std::max(1, panel->m_Grid->m_GridSize);
        const int items = static_cast<int>(list.size());
        // With 5 cells a row and 20 visible, 12 items get 8 empty cells. 23 items give -3 here, so
        // the rule below adds 5 * (4 + 1) - 23 = 2.
        int n = VisibleCellCount(*panel->m_Grid) - items;
        // A list that fills the view still ends on a whole row, or on an empty one after a full row.
        if (n < 1) n = perRow * (items / perRow + 1) - items;
        for (int i = 0; i < n; ++i) {
            auto empty = std::make_shared<EquipmentSlotData>();
            empty->ItemSlot = ItemSlot::CreateDataOrEmpty(nullptr, true, false);
            list.push_back(std::move(empty));
        }
    }
    return list;
}

void ForgeMediator::SelectDismantleEquipmentSlot(EquipmentSlot& slot) {
    // Padding cells carry no Equipment, so picking one ends here.
    if (!slot.Data || !slot.Data->Equipment) return;
    auto* panel = Dialog->DismantlePanel.TryGet();
    if (panel == nullptr) return;
    panel->ChangeItemSelection(slot);
    // The rewards are worked out for the whole selection, so they must be asked for after the
    // panel has changed it.
    const auto rewards = BarracksEnv->GetDismantleRewards(panel->SelectedIndexes());
    panel->AssignReward(&rewards);
}

void ForgeMediator::SelectDismantleEquipmentRarity(TRarity rarity) {
    auto* panel = Dialog->DismantlePanel.TryGet();
    if (panel == nullptr) return;
    // A rarity whose items are all selected is cleared by the same press that would otherwise
    // select them. A rarity outside the four cases is always added.
    bool isAdd = true;
    switch (rarity) {
        case TRarity::Common: isAdd = !panel->AllCommonSelected; break;
        case TRarity::Rare: isAdd = !panel->AllRareSelected; break;
        case TRarity::Epic: isAdd = !panel->AllEpicSelected; break;
        case TRarity::Legend: isAdd = !panel->AllLegendSelected; break;
        default: break;
    }
    panel->ChangeItemSelection(rarity, isAdd);
    const auto rewards = BarracksEnv->GetDismantleRewards(panel->SelectedIndexes());
    panel->AssignReward(&rewards);
}

void ForgeMediator::DismantleSelected() {
    auto* panel = Dialog->DismantlePanel.TryGet();
    if (panel == nullptr) return;
    // Read before the items are dismantled and kept by value, so the call works on a list of its
    // own.
    const std::vector<std::int32_t> selection = panel->SelectedIndexes();
    auto [rewards, refunds] = BarracksEnv->DismantleEquipment(selection);
    ChangeDismantleVisible(true);
    ShowResultDetailed(refunds, rewards);
}

}  // namespace Game
