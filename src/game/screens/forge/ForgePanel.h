#pragma once
// The forge's forging workshop: shards buy a new item of a chosen rarity, of a chosen type or of a random
// one. Rarity buttons sit on the inner ring and type buttons on the outer ring; a path lights up from the
// chosen rarity through the chosen type to the forge button at the bottom.

#include "game/config/EquipmentType.h"
#include "game/config/TRarity.h"
#include "game/config/VOCost.h"
#include "game/ui/UIText.h"
#include "platform/core/Event.h"
#include "platform/ui/UIBehaviour.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class Picture;
class RectTransform;
class Sequence;
}  // namespace platform

namespace Game {

class AddressableImage;
class UIButton;

struct ForgePanelData {
    std::optional<EquipmentType> Type;
    std::optional<TRarity> Rarity;
    std::shared_ptr<VOHaveCost> RareCost;
    std::shared_ptr<VOHaveCost> EpicCost;
    std::shared_ptr<VOHaveCost> LegendCost;
    std::shared_ptr<VOHaveCost> AncientCost;
};

// A rarity or type button of the ring; the rarity buttons carry their price.
class ForgePanelButton : public platform::UIBehaviour {
public:
    platform::Handle<UIButton> Button;
    platform::Handle<platform::GameObject> _inactive;
    platform::Handle<platform::GameObject> _lock;
    platform::Handle<platform::GameObject> _selection;
    platform::Handle<UIText> _label;
    bool _isLocked = false;
    bool _isSelected = false;
    std::shared_ptr<VOHaveCost> _cost;

    // A round node with a picture; with a price, a count under it.
    static ForgePanelButton& Build(const std::string& name, platform::GameObject& parent, const std::string& icon,
                                   glm::vec4 tint, bool withPrice, float size);

    void Assign(bool isLocked, bool isSelected);
    void AssignCost(const std::shared_ptr<VOHaveCost>& price);
    void Refresh();
    void SyncButton();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Subscription _resourceChanged;
};

class ForgePanel : public platform::UIBehaviour {
public:
    platform::Handle<ForgePanelButton> m_CommonShard;
    platform::Handle<ForgePanelButton> m_RareShard;
    platform::Handle<ForgePanelButton> m_EpicShard;
    platform::Handle<ForgePanelButton> m_LegendShard;
    platform::Handle<ForgePanelButton> m_Random;
    platform::Handle<ForgePanelButton> m_Weapon;
    platform::Handle<ForgePanelButton> m_Armor;
    platform::Handle<ForgePanelButton> m_Boots;
    platform::Handle<ForgePanelButton> m_Gloves;
    platform::Handle<ForgePanelButton> m_Helmet;
    platform::Handle<ForgePanelButton> m_Amulet;
    platform::Handle<UIButton> ExitBt;
    platform::Handle<UIButton> ForgeButton;
    platform::Handle<AddressableImage> m_TypeBg;
    platform::Handle<AddressableImage> m_TypeIcon;
    float m_AnimationDuration = 0.9f;
    platform::Handle<platform::Picture> m_InnerCircle;
    platform::Handle<platform::Picture> m_OuterCircle;
    platform::Handle<platform::Picture> m_CommonShardCircle;
    platform::Handle<platform::Picture> m_RareShardCircle;
    platform::Handle<platform::Picture> m_EpicShardCircle;
    platform::Handle<platform::Picture> m_LegendShardCircle;
    platform::Handle<platform::Picture> m_RandomCircle;
    platform::Handle<platform::Picture> m_WeaponCircle;
    platform::Handle<platform::Picture> m_ArmorCircle;
    platform::Handle<platform::Picture> m_BootsCircle;
    platform::Handle<platform::Picture> m_GlovesCircle;
    platform::Handle<platform::Picture> m_HelmetCircle;
    platform::Handle<platform::Picture> m_AmuletCircle;
    platform::Handle<platform::RectTransform> m_FinishMask;
    std::shared_ptr<platform::Sequence> _sequence;
    float _finishMaskH = 0;

    // The panel's tree, hidden; it wakes at once.
    static ForgePanel& Build(platform::GameObject& parent);
    void Wake();

    void AddListeners(const std::function<void(TRarity)>& rarityAction,
                      const std::function<void(std::optional<EquipmentType>)>& typeAction);
    void RemoveListeners();
    void Assign(const ForgePanelData& data);
    void PlayAnimation(const ForgePanelData& data);

    static std::string GetEquipmentIcon(std::optional<EquipmentType> type);
    // Ring positions, clockwise from the gap at the top.
    static int GetRarityStep(TRarity rarity);
    static int GetTypeStep(std::optional<EquipmentType> type);
    static int GetFinishStep() { return 4; }
    // Turns a ring image to start at a and fill the way to b that avoids the gap.
    static void SetupCircleAnimation(platform::Picture& image, int a, int b, float& fillTarget);

protected:
    void OnDestroy() override;

private:
    void StopSequence();
    std::vector<platform::Picture*> RingImages() const;
    platform::Picture* RarityNode(TRarity rarity) const;
    platform::Picture* TypeNode(std::optional<EquipmentType> type) const;

    std::vector<std::pair<platform::Handle<UIButton>, std::uint64_t>> _listeners;
};

}  // namespace Game
