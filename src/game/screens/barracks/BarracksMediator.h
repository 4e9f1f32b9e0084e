#pragma once
// The logic of the barracks screen: which hero is current and in which order heroes page, what the view
// shows of it, and every control of the screen: paging, skills, the story, the item storage with equip,
// take-off, sorting and comparing, the hero upgrade and the item upgrade panel. It also holds the rule of
// which items a hero may wear, which the roster store shares.

#include "game/config/EquipmentType.h"
#include "game/screens/barracks/BarracksDialog.h"
#include "game/state/LevelHeroData.h"
#include "platform/core/Event.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Game {

class BarracksEnv;
class CastleManager;
class Equipment;
class EquipmentSlot;
class Hero;
class HeroEquipmentSlot;
class MainBottomMenu;
class SkillItem;
class Unit;
class UserEnv;
struct StoragePanelData;
struct UpgradePanelData;

class BarracksMediator : public DialogMediator<BarracksDialog> {
public:
    // Shows the returns dialog after every item downgrade, not only after a full one.
    static inline bool ForceShowReturnsDlg = false;

    platform::Handle<Game::UserEnv> UserEnv;
    platform::Handle<Game::BarracksEnv> BarracksEnv;
    platform::Handle<Game::CastleManager> CastleManager;
    platform::Handle<Game::MainBottomMenu> MainBottomMenu;

    // Without a kind, the first hero of the barracks order.
    explicit BarracksMediator(const std::string& heroKind);

    // An item fits a hero when its configured class is "all" or the hero's own class.
    static bool CanUseItem(const Equipment& item, const std::string& heroKind);

    const std::string& CurrentKind() const;
    const std::shared_ptr<Hero>& CurrentHero() const { return _unit.first; }
    bool IsSoonInGame() const;
    bool IsLockedHero() const;

    std::vector<std::string> GetSortedHeroes() const;
    void InitCurrentObj(const std::string& heroKind);
    void AssignDialog(const std::optional<HeroStats::CustomArgs>& args = std::nullopt);
    BarracksDialogData GetDialogData() const;
    void ChangeHero(int dir);
    void Assign3DView();
    void Clear3DView();
    bool TryShowLockedHero();

    // The storage (equip, take off, sort, compare).
    void OnHeroSlotClick(HeroEquipmentSlot& slot, EquipmentType type);
    void ShowStoragePanel(EquipmentType type);
    void HideStoragePanel();
    void AssignStoragePanel(bool keepSelection, bool isCompareEquipment, std::optional<EquipmentType> type);
    void TryAssignStoragePanel(bool keepSelection);
    std::shared_ptr<StoragePanelData> GetStorageData(EquipmentType type, bool keepSelection, bool isCompareEquipment);
    void EquipItemAndRefresh();

    // The item upgrade panel.
    std::shared_ptr<UpgradePanelData> GetUpgradePanelData(const std::shared_ptr<Equipment>& source) const;
    void SaveAndRefreshAfterUpgrade();
    void TryAssignUpgradePanel(const std::shared_ptr<Equipment>& source);

    // Handlers of the controls.
    void OnPrevHeroButtonClick() { ChangeHero(-1); }
    void OnNextHeroButtonClick() { ChangeHero(+1); }
    void OnSkillItemClick(SkillItem& cell);
    void OnHeroUpgradeClick();
    void OnHeroUpgrade();
    void OnHeroHistoryClick();
    // The stats help page, with its way back to the barracks.
    void OnStatItemsButtonClick();
    void OnMainMenuBlockerClicked();
    void OnBarracksNewIconChange();
    void OnStoragePanelCloseClick() { HideStoragePanel(); }
    void OnStoragePanelEquipButtonClick();
    void OnStoragePanelUnequipButtonClick();
    void OnStoragePanelUpgradeButtonClick();
    void OnStoragePanelSortingButtonClick();
    void OnCompareEquipmentBtClick();
    void OnStoragePanelCellClicked();
    void OnStoragePanelNewItemRendered(int itemIndex);
    void OnUpgradeSimpleClicked() { UpgradeEquipment(false); }
    void OnUpgradeLongClicked() { UpgradeEquipment(true); }
    void OnDowngradeSimpleClicked() { DowngradeEquipment(false); }
    void OnDowngradeLongClicked() { DowngradeEquipment(true); }
    void OnUpgradeCloseClicked();

    void OnInit(BarracksDialog& dialog) override;
    void OnShow() override;
    void OnRemove() override;

private:
    struct Listener {
        platform::Handle<platform::Button> Button;
        std::uint64_t Id = 0;
    };

    void Listen(platform::Button* button, std::function<void()> handler);
    void BuildAllowedTargets(BarracksDialog& dialog);
    std::vector<platform::RectTransform*> AllowedTargets() const;
    void UpgradeEquipment(bool isMax);
    void DowngradeEquipment(bool isMax);
    void TransferLevel(const std::shared_ptr<Equipment>& from, const std::shared_ptr<Equipment>& to);
    std::shared_ptr<Equipment> SelectedStorageItem() const;
    // A unit made afresh from the roster hero, so that skill texts carry today's numbers.
    Unit* DescribingUnit();

    std::pair<std::shared_ptr<Hero>, platform::Handle<Unit>> _unit;
    std::vector<SpellInfoPanelData> _skillDatas;
    std::optional<LevelHeroData> _levelHeroData;
    std::vector<platform::Handle<platform::RectTransform>> _skillHintAllowedTargets;

    std::vector<Listener> _listeners;
    std::vector<platform::Subscription> _subscriptions;
    platform::Handle<Unit> _describingUnit;
};

}  // namespace Game
