#pragma once
// The castle's forge: a base panel with three workshops (fusion, forging, dismantling), each a panel of
// the same screen, and exactly one of the four in sight. While a workshop is open the bottom menu's own
// Forge button leads back to the base panel. Every workshop ends by showing what was given back and what
// was received.

#include "game/config/CSV.h"
#include "game/config/EquipmentRecords.h"
#include "game/config/EquipmentType.h"
#include "game/config/TRarity.h"
#include "game/ui/BaseDialog.h"
#include "game/ui/EquipmentSlot.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Game {

class BarracksEnv;
class DismantlePanel;
class Equipment;
class ForgePanel;
class FusionPanel;
class UIButton;
class UIGrid;
class UserEnv;
class VOHaveCost;

class ForgeDialog : public BaseDialog {
public:
    platform::Handle<platform::GameObject> BasePanel;
    platform::Handle<UIButton> FusionButton;
    platform::Handle<UIButton> ForgeButton;
    platform::Handle<UIButton> DismantleButton;
    platform::Handle<Game::FusionPanel> FusePanel;
    platform::Handle<platform::GameObject> FuseNewLabel;
    platform::Handle<Game::ForgePanel> ForgePanel;
    platform::Handle<platform::GameObject> ForgeNewLabel;
    platform::Handle<Game::DismantlePanel> DismantlePanel;

    static ForgeDialog& Build(platform::GameObject& parent);
};

class ForgeMediator : public DialogMediator<ForgeDialog> {
public:
    ForgeMediator();

    platform::Handle<Game::BarracksEnv> BarracksEnv;
    platform::Handle<Game::UserEnv> UserEnv;
    std::shared_ptr<std::vector<std::int32_t>> selectedFuseSlots;
    std::optional<EquipmentType> _forgePanelType;
    std::optional<TRarity> _forgePanelRarity;

    void OnShow() override;
    void OnRemove() override;
    void OnInit(ForgeDialog& dialog) override;

    static bool HasForgeNew();
    void SyncFusionNew();
    void SyncForgeNew();
    void SetMenuButton(bool value);
    void ReopenBase();
    void ChangeFusionVisible(bool value);
    void ChangeForgeVisible(bool value);
    void ChangeDismantleVisible(bool value);
    // Both show the returns first, then what was received; an empty list opens nothing.
    void ShowResultDetailed(const CostList& returns, const std::vector<std::shared_ptr<Equipment>>& results);
    void ShowResultDetailed(const CostList& returns, const CostList& results);

    // Fusion.
    std::vector<EquipmentSlotDataPtr> CreateDp() const;
    bool CanFuseAll() const;
    void SelectFuseSlot(EquipmentSlot& slot);
    void TryFuse();
    void ApplyFuse();
    void FuseAll();
    std::vector<std::vector<std::int32_t>> CreateFuseAllSets() const;

    // Forging.
    ForgingType GetForgingType() const;
    static void GetCosts(ForgingType forgingType, std::shared_ptr<VOHaveCost>& rare, std::shared_ptr<VOHaveCost>& epic,
                         std::shared_ptr<VOHaveCost>& legend, std::shared_ptr<VOHaveCost>& ancient);
    void ChangeForgeRarity(TRarity rarity);
    void ChangeForgeType(std::optional<EquipmentType> type);
    void UpdateForgePanelData();
    void ForgeItem();

    // Dismantling.
    std::vector<EquipmentSlotDataPtr> CreateDismantleDp() const;
    void SelectDismantleEquipmentSlot(EquipmentSlot& slot);
    void SelectDismantleEquipmentRarity(TRarity rarity);
    void DismantleSelected();

    // The fusion and dismantle grids show whole rows: the count of cells that fills the visible rows.
    static int VisibleCellCount(UIGrid& grid);

private:
    void OnResourceChanged(const std::string& kind);
    void Listen(UIButton* button, std::function<void()> action);

    std::vector<std::pair<platform::Handle<UIButton>, std::uint64_t>> _listeners;
    std::uint64_t _fuseCellListener = 0;
    std::uint64_t _dismantleCellListener = 0;
    platform::Subscription _resourceChanged;
};

}  // namespace Game
