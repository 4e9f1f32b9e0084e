#pragma once
// The one cell for anything the game counts, gives or prices: a resource, key or equipment item of a
// cost or reward, a combat item of a run, or an empty slot. A screen builds a plain ItemSlotData through
// the factories here and hands it to Assign; the cell loads its background and icon, shows the count
// (in the not-enough colour where the template asks for it) and holds the payload of its hint. Hero
// cards in reward lists have a cell of their own, and reward grids hold both in one grid cell.

#include "game/combat/units/BuffType.h"
#include "game/config/CSV.h"
#include "game/ui/Hints.h"
#include "game/ui/UIGrid.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Game {

class AddressableImage;
class Buff;
class Equipment;
class IBuffData;
class UIButton;
class UIText;
class VOCombatItem;
class VOCost;

struct ItemSlotData {
    bool IsCost = false;
    std::string Kind;
    int Count = 0;
    std::optional<bool> OverrideShowCount;
    std::optional<std::string> OverrideCountStr;
    bool IsHaveCost = false;
    bool UsingNow = false;
    BuffType Type = BuffType::Sword;
    BuffRarity Rarity = BuffRarity::Common;
    std::shared_ptr<Game::HintTriggerData> HintTriggerData;
};

using ItemSlotDataPtr = std::shared_ptr<ItemSlotData>;

class ItemSlot : public platform::UIBehaviour {
public:
    static constexpr const char* SlotAtlas = "EquipmentSlot/EquipmentSlot";
    static constexpr const char* CombatItemAtlas = "Icons/EquipmentsCombat/EquipmentsCombat";

    platform::Handle<AddressableImage> m_Bg;
    platform::Handle<AddressableImage> m_Icon;
    platform::Handle<platform::GameObject> m_CountPanel;
    platform::Handle<UIText> m_CountLabel;
    bool m_HasNotEnoughTextColor = false;
    glm::vec4 m_NotEnoughTextColor{0.941f, 0.322f, 0.31f, 1.0f};
    bool m_HasNotEnoughShopButton = false;
    platform::Handle<UIButton> m_NotEnoughShopButton;
    platform::Handle<UIButton> m_Button;
    platform::Handle<Game::HintTrigger> m_HintTrigger;
    ItemSlotDataPtr Data;

    UIButton* Button() const;
    Game::HintTrigger* HintTrigger() const;

    // A square cell of the given side: rarity tile, icon, count badge, press-and-hold hint.
    static ItemSlot& Build(platform::GameObject& parent, float size = 168, const std::string& name = "ItemSlot");

    static ItemSlotDataPtr CreateData(const IBuffData& buffData);
    static ItemSlotDataPtr CreateData(const Buff& buff);
    static ItemSlotDataPtr CreateData(const VOCombatItem& combatItem,
                                      std::shared_ptr<Game::HintTriggerData> hintTriggerData = nullptr);
    static ItemSlotDataPtr CreateData(const std::shared_ptr<Equipment>& equipment, bool haveHintData = true,
                                      bool usingNow = false);
    static ItemSlotDataPtr CreateDataOrEmpty(const std::shared_ptr<Equipment>& equipment, bool haveHintData = true,
                                             bool usingNow = false);
    static ItemSlotDataPtr
    CreateDataCost(const std::string& kind, int count, std::optional<std::string> overrideCountStr = std::nullopt,
                   std::optional<std::pair<std::string, HintTextType>> overrideHintTitle = std::nullopt);
    static ItemSlotDataPtr CreateDataCost(const VOCost& cost, int dropBonus, bool detailedCount = false,
                                          bool detailedHint = false);
    static ItemSlotDataPtr CreateDataCost(const VOCost& cost, bool detailedCount = false, bool detailedHint = false);

    static std::string CreateDataKind(const std::string& typeStr, const std::string& rarityStr);
    static std::string CreateDataKind(BuffType type, BuffRarity rarity);
    static std::shared_ptr<Game::HintTriggerData>
    CreateHintData(const std::string& kind,
                   const std::optional<std::pair<std::string, HintTextType>>& overrideHintTitle);
    static std::shared_ptr<Game::HintTriggerData> CreateHintData(const std::shared_ptr<Equipment>& equipment);
    static std::optional<std::pair<std::string, HintTextType>> TryGetDetailedHint(const VOCost* cost);
    // The enumeration words that the combat item pictures are named by.
    static std::string TypeWord(BuffType type);
    static std::string RarityWord(BuffRarity rarity);

    void Assign(const ItemSlotDataPtr& data);
    void SetBgActive(bool value);
    // Gives the cell the small shop button of a short gold price, in its upper right corner.
    UIButton& AddNotEnoughShopButton();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ListenShopButton();
    void OnShopClicked();

    std::uint64_t _shopClick = 0;
};

// A hero card of a reward list: the hero's portrait and the number of cards.
class HeroCardSlot : public platform::UIBehaviour {
public:
    platform::Handle<AddressableImage> avatarImage;
    platform::Handle<UIText> countLabel;
    platform::Handle<UIButton> m_Button;
    platform::Handle<HintTrigger> m_HintTrigger;

    static HeroCardSlot& Build(platform::GameObject& parent, float size = 168);
    void Assign(const ItemSlotDataPtr& data);
};

// One entry of a reward grid: a hero card or any other item.
class ItemSlotGridCell : public GridCell {
public:
    platform::Handle<ItemSlot> m_ItemSlot;
    platform::Handle<HeroCardSlot> m_HeroCardSlot;

    static ItemSlotGridCell& Build(platform::GameObject& parent, float size = 168);
    static bool IsHeroCard(const std::string& kind);
    void Assign(const ItemSlotDataPtr& data);
};

}  // namespace Game
