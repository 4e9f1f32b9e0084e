#pragma once
// The barracks' item storage: a scrolling grid of every owned item of one slot type in the player's
// sort order, the details of the selected item, and the buttons to equip, take off, upgrade, change the
// order and compare everything at the level of the worn item. Cells clear their items' new marks as
// they come into view.

#include "game/config/EquipmentType.h"
#include "game/ui/UIGrid.h"
#include "platform/core/Event.h"
#include "platform/scene/GameObject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Game {

class Equipment;
class EquipmentSlot;
class StatBlocks;
class UIButton;
class UIText;
struct EquipmentSlotData;

struct StoragePanelData {
    EquipmentType EquipmentType = EquipmentType::Weapon;
    std::vector<std::shared_ptr<EquipmentSlotData>> EquipmentSlotDatas;
    std::function<bool(const Equipment&)> CanUse;
    std::shared_ptr<Equipment> UsingEquipment;
    std::shared_ptr<Equipment> SelectEquipment;
    bool IsCompareEquipment = false;
    float vScroll = 1;
    bool isIndex = false;

    std::shared_ptr<EquipmentSlotData> GetUsingEquipmentSlot() const { return SlotOf(UsingEquipment); }
    std::shared_ptr<EquipmentSlotData> GetSelectEquipmentSlot() const { return SlotOf(SelectEquipment); }

private:
    std::shared_ptr<EquipmentSlotData> SlotOf(const std::shared_ptr<Equipment>& item) const;
};

struct SelectedEquipmentPanelData {
    std::shared_ptr<EquipmentSlotData> EquipmentSlot;
};

class SelectedEquipmentPanel : public platform::UIBehaviour {
public:
    platform::Handle<UIText> m_NameText;
    platform::Handle<Game::EquipmentSlot> m_EquipmentSlot;
    platform::Handle<StatBlocks> m_StatBlocks;
    platform::Handle<UIText> m_BonusEffectsText;
    std::shared_ptr<SelectedEquipmentPanelData> Data;

    static SelectedEquipmentPanel& Build(platform::GameObject& parent);
    void Assign(const std::shared_ptr<SelectedEquipmentPanelData>& data);
};

class StoragePanel : public platform::UIBehaviour, public IGridDataSource {
public:
    platform::Handle<UIButton> m_CloseButton;
    platform::Handle<UIButton> m_EquipButton;
    platform::Handle<UIButton> m_UnequipButton;
    platform::Handle<UIButton> m_UpgradeButton;
    platform::Handle<UIButton> m_SortingButton;
    platform::Handle<UIButton> m_CompareEquipmentBt;
    platform::Handle<UIGrid> m_Grid;
    platform::Handle<Game::SelectedEquipmentPanel> m_SelectedEquipmentPanel;
    platform::Handle<UIText> m_CurrentSortingLabel;
    platform::Handle<platform::GameObject> m_CompareEquipmentBtActive;
    // Stands in the details' place while the storage holds nothing of the slot's type.
    platform::Handle<platform::GameObject> m_EmptyNotice;
    std::shared_ptr<StoragePanelData> Data;

    platform::Event<int> NewItemRendered;
    platform::Event<EquipmentSlot&> CellClicked;

    UIButton* CloseButton() const { return m_CloseButton.TryGet(); }
    UIButton* EquipButton() const { return m_EquipButton.TryGet(); }
    UIButton* UnequipButton() const { return m_UnequipButton.TryGet(); }
    UIButton* UpgradeButton() const { return m_UpgradeButton.TryGet(); }
    UIButton* SortingButton() const { return m_SortingButton.TryGet(); }
    UIButton* CompareEquipmentBt() const { return m_CompareEquipmentBt.TryGet(); }
    UIGrid* Grid() const { return m_Grid.TryGet(); }
    bool IsShown() const { return GetGameObject().ActiveSelf(); }

    static StoragePanel& Build(platform::GameObject& parent);

    void Assign(const std::shared_ptr<StoragePanelData>& data);
    void Hide();
    void SyncApplyButtons();
    void RefreshSelectedEquipmentPanel();
    void SelectCell(EquipmentSlot& cell);
    void UnselectCell();
    EquipmentSlot* FindCell(const std::shared_ptr<Equipment>& item) const;
    std::shared_ptr<EquipmentSlotData> FindCellData(const std::shared_ptr<Equipment>& item) const;

    void OnCreateCellT(EquipmentSlot* cell);
    void OnDestroyCellT(EquipmentSlot* cell);
    void SetCellT(EquipmentSlot* cell, int index);
    int GetItemCount() override;
    void OnCreateCell(GridCell& cell) override;
    void OnDestroyCell(GridCell& cell) override;
    void SetCell(GridCell& cell, int index) override;

    // Lays the grid out once, with as many columns as whole cells fit the laid-out view.
    void InitGrid();

private:
    void OnCellClick(EquipmentSlot& cell);
    std::vector<std::pair<platform::Handle<EquipmentSlot>, std::uint64_t>> _cellListeners;
};

}  // namespace Game
