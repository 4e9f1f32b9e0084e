#pragma once
// The item upgrade panel of the barracks' storage: the item, its stats one level lower and one level
// higher, what the next level costs beside what the player owns, and two long-press buttons. A tap
// raises or lowers the item by one level; a completed long press raises it as far as the player can pay
// or lowers it to level 1, giving back what its levels cost.

#include "game/config/CSV.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIBehaviour.h"

#include <functional>
#include <memory>
#include <vector>

namespace Game {

class Equipment;
class EquipmentSlot;
class ExpandingButton;
class GradeStatBlocks;
class Hero;
class ItemSlot;
class UIButton;
class UIText;
class VOEquipment;
class VOHaveCost;
struct EquipmentSlotData;

struct UpgradePanelData {
    std::shared_ptr<Game::Hero> Hero;
    std::shared_ptr<Equipment> Item;
    std::shared_ptr<VOEquipment> NewData;
    std::shared_ptr<VOEquipment> DowngradeData;
    std::vector<std::shared_ptr<VOHaveCost>> Costs;
    std::shared_ptr<EquipmentSlotData> EquipmentSlot;
};

class UpgradePanel : public platform::UIBehaviour {
public:
    platform::Handle<UIButton> m_CloseButton;
    platform::Handle<UIText> m_NameLabel;
    platform::Handle<Game::EquipmentSlot> m_EquipmentSlot;
    platform::Handle<GradeStatBlocks> m_StatBlocks;
    platform::Handle<ExpandingButton> m_UpgradeButton;
    platform::Handle<ExpandingButton> m_DowngradeButton;
    platform::Handle<UIText> m_NoUpgradeLabel;
    platform::Handle<platform::GameObject> m_ReqResPanel;
    platform::Handle<platform::GameObject> m_ReqResSlots;
    std::function<ItemSlot&(platform::GameObject&)> m_ReqResSlotPrefab;
    std::shared_ptr<UpgradePanelData> Data;

    UIButton* CloseButton() const { return m_CloseButton.TryGet(); }
    ExpandingButton* UpgradeButton() const { return m_UpgradeButton.TryGet(); }
    ExpandingButton* DowngradeButton() const { return m_DowngradeButton.TryGet(); }
    bool IsShown() const { return GetGameObject().ActiveSelf(); }

    static UpgradePanel& Build(platform::GameObject& parent);

    void Show(const std::shared_ptr<UpgradePanelData>& data);
    void Hide();
    void Assign(const std::shared_ptr<UpgradePanelData>& data);
    static std::shared_ptr<Equipment> CreateUpgradeEquipment(const Equipment& item,
                                                             const std::shared_ptr<VOEquipment>& newData);
    static std::shared_ptr<Equipment> CreateDowngradeEquipment(const Equipment& source,
                                                               const std::shared_ptr<VOEquipment>& newData);
    void RefreshReqResSlots(const std::vector<std::shared_ptr<VOHaveCost>>& costs);

private:
    std::vector<platform::Handle<ItemSlot>> _reqResSlots;
    bool _poolReady = false;
};

}  // namespace Game
