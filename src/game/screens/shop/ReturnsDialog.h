#pragma once
// What the player received: a grid of rewards (resources, keys, cards, items), its twin for owned
// equipment items, and the opened chest with its loot. Each keeps the list it was given and closes by
// its button; the dialog below stays visible behind the dim.

#include "game/config/CSV.h"
#include "game/config/TRarity.h"
#include "game/ui/EquipmentSlot.h"
#include "game/ui/ItemSlot.h"
#include "game/ui/UIGrid.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class AddressableImage;
class Equipment;
class UIButton;
class UIText;
class VOShopLootBox;

class ReturnsDialog : public GridBaseDialog<ItemSlotGridCell> {
public:
    platform::Handle<UIText> m_TitleLabel;
    platform::Handle<UIText> m_ButtonLabel;
    platform::Handle<UIGrid> m_Grid;
    CostList data;

    static ReturnsDialog& Build(platform::GameObject& parent, const std::string& titleKey);
    void Assign(const CostList* rewards, const std::string& overrideTitleText, const std::string& overrideButtonText);

    int GetItemCount() override { return static_cast<int>(data.size()); }
    void OnCreateCellT(ItemSlotGridCell*) override {}
    void OnDestroyCellT(ItemSlotGridCell*) override {}
    void SetCellT(ItemSlotGridCell* cell, int index) override;

protected:
    void Awake() override;
};

class ReturnsEquipmentDialog : public GridBaseDialog<EquipmentSlot> {
public:
    platform::Handle<UIText> m_TitleLabel;
    platform::Handle<UIText> m_ButtonLabel;
    platform::Handle<UIGrid> m_Grid;
    std::vector<EquipmentSlotDataPtr> data;

    static ReturnsEquipmentDialog& Build(platform::GameObject& parent);
    void Assign(const std::vector<std::shared_ptr<Equipment>>* items, const std::string& overrideTitleText,
                const std::string& overrideButtonText);
    void Assign(std::vector<EquipmentSlotDataPtr> items, const std::string& overrideTitleText,
                const std::string& overrideButtonText);

    int GetItemCount() override { return static_cast<int>(data.size()); }
    void OnCreateCellT(EquipmentSlot*) override {}
    void OnDestroyCellT(EquipmentSlot*) override {}
    void SetCellT(EquipmentSlot* cell, int index) override;

protected:
    void Awake() override;
};

class ShopOpenChestDialog : public GridBaseDialog<ItemSlotGridCell> {
public:
    platform::Handle<AddressableImage> chestIcon;
    platform::Handle<AddressableImage> pileIcon;
    platform::Handle<UIGrid> chestGrid;

    static ShopOpenChestDialog& Build(platform::GameObject& parent);
    static TRarity GetChestRarity(const VOShopLootBox& chest);
    void Assign(TRarity chestRarity, const CostList& rewards);
    // The loot it shows, as it was given.
    const CostList& Data() const { return _data; }

    int GetItemCount() override { return static_cast<int>(_data.size()); }
    void OnCreateCellT(ItemSlotGridCell*) override {}
    void OnDestroyCellT(ItemSlotGridCell*) override {}
    void SetCellT(ItemSlotGridCell* cell, int index) override;

protected:
    void Awake() override;

private:
    CostList _data;
};

}  // namespace Game
