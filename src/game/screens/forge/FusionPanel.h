#pragma once
// The forge's fusion workshop: a grid of every owned item, three places for the items to fuse and a
// preview of the result with its stat changes and the fusion specials it gains. Which cells may be picked
// follows from the items already picked: one kind, one fusion level, at most three.

#include "game/config/TRarity.h"
#include "game/screens/forge/ForgeLayout.h"
#include "game/ui/EquipmentSlot.h"
#include "game/ui/UIGrid.h"
#include "platform/core/Event.h"
#include "platform/core/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Game {

class Equipment;
class GradeStatBlocks;
class MergeStatList;
class UIButton;

struct FusionDecorVariant {
    TRarity Rarity = TRarity::Common;
    platform::Handle<platform::GameObject> Decor;
};

class FusionPanel : public platform::UIBehaviour, public IGridDataSource {
public:
    FusionPanel();

    platform::Handle<UIGrid> FuseGrid;
    platform::Handle<UIButton> FuseBt;
    platform::Handle<UIButton> FuseAllBt;
    platform::Handle<UIButton> ExitBt;
    std::vector<FusionDecorVariant> DecorVariants;
    platform::Handle<EquipmentSlot> Slot1;
    platform::Handle<EquipmentSlot> Slot2;
    platform::Handle<EquipmentSlot> Slot3;
    platform::Handle<EquipmentSlot> Result;
    platform::Handle<platform::GameObject> FusionFill;
    platform::Handle<GradeStatBlocks> ResultStatsBlock;
    platform::Handle<Game::MergeStatList> MergeStatList;
    std::vector<platform::Handle<EquipmentSlot>> Slots;
    std::vector<EquipmentSlotDataPtr> StorageList;
    platform::OrderedMap<std::string, platform::OrderedMap<std::int32_t, int>> fusableMap;
    std::vector<std::int32_t> InteractableIndexList;
    // After the first selection this is the mediator's own list: emptying one empties the other.
    std::shared_ptr<std::vector<std::int32_t>> SelectedIndexList;
    EquipmentSlotDataPtr resultData;
    RarityEquipComparer comparer;
    platform::Event<EquipmentSlot&> CellClicked;

    // The panel's tree, hidden; it wakes at once.
    static FusionPanel& Build(platform::GameObject& parent);
    // Builds the slot list, the preview's scratch item and the grid; runs once.
    void Wake();

    void Assign(const std::vector<EquipmentSlotDataPtr>& items, bool canFuseAll);
    void Clear();
    void SetSelectedItems(const std::shared_ptr<std::vector<std::int32_t>>& indexes);
    bool CanFuse(const EquipmentSlotData& data) const;
    // The grid's order: items before empty cells, fusable items first, then by rarity.
    int Compare(const EquipmentSlotData& a, const EquipmentSlotData& b) const;

    int GetItemCount() override;
    void OnCreateCell(GridCell& cell) override;
    void OnDestroyCell(GridCell& cell) override;
    void SetCell(GridCell& cell, int index) override;

    const EquipmentSlotDataPtr& Empty() const { return _empty; }
    bool IsFuseFillShown() const { return _fuseReady; }

protected:
    void OnDestroy() override;

private:
    void OnCellClick(EquipmentSlot& cell);
    void RefreshInteractable();
    void ConfigureCell(EquipmentSlot& cell) const;
    void ConfigureCells();
    void ShowDecor(TRarity rarity);
    void SetFuseReady(bool ready);

    EquipmentSlotDataPtr _empty;
    std::shared_ptr<Equipment> _scratch;
    platform::Handle<platform::GameObject> _hint;
    bool _awake = false;
    bool _fuseReady = false;
    ForgeLayout::CellClicks _cellClicks;
};

}  // namespace Game
