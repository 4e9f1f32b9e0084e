/*
 * Declares the data objects that callers fill and the cells that display them, kept apart so that
 * data can be sorted without a cell. A cell shares ownership of its data through a shared_ptr and
 * changes its Selection flag, so everyone holding that object sees the change. Handles to the
 * parts are filled by the static Build functions, and Assign then sets the contents as often as
 * needed. Sort orders are chosen by name through BarracksEquipSortingTypes.
 */
#pragma once
// Owned equipment items as cells (the item cell plus level, up to three stat icons, fusion pips, lock,
// selection frame, new badge and the wearer's portrait), their two sort orders, and the skill and
// passive cells of heroes. GetStatsList is the one place that turns an item into its visible stats, in
// a fixed order of priority.

#include "game/combat/skills/SkillType.h"
#include "game/ui/ItemSlot.h"
#include "game/ui/StatBlock.h"
#include "game/ui/UIGrid.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class AddressableImage;
class AlertSignIcon;
class Equipment;
class UIButton;
class UIText;

struct EquipmentSlotData {
    // The member has the same name as its type, so the type is written with its namespace here and
    // in the members below.
    std::shared_ptr<Game::Equipment> Equipment;
    // Created with the struct, so filling its fields needs no null check unless someone resets it.
    ItemSlotDataPtr ItemSlot = std::make_shared<ItemSlotData>();
    bool Selection = false;
    bool CanUse = true;
    bool IsNew = false;
    std::string AvatarPath;
    // When set, it replaces the real item in what the cell displays, but the comparers still sort
    // by Equipment.
    std::shared_ptr<Game::Equipment> FakeSource;

    const std::shared_ptr<Game::Equipment>& Source() const { return Equipment; }
    // Returns a reference to one of the two members, so it lasts no longer than this struct. The
    // pointer is null when neither item is set.
    const std::shared_ptr<Game::Equipment>& GetFakeOrRealSource() const { return FakeSource ? FakeSource : Equipment; }
};

using EquipmentSlotDataPtr = std::shared_ptr<EquipmentSlotData>;

// One stat icon in the row; it shows which stat the item has, not its value.
class EquipmentSlotStat : public platform::UIBehaviour {
public:
    platform::Handle<AddressableImage> m_Icon;
    void Assign(const std::string& statName);
};

class EquipmentSlot : public GridCell {
public:
    static const std::vector<std::string>& statPriorityList();

    platform::Handle<Game::ItemSlot> m_ItemSlot;
    platform::Handle<platform::GameObject> m_Content;
    platform::Handle<UIText> m_LevelLabel;
    platform::Handle<platform::GameObject> m_Selection;
    platform::Handle<AlertSignIcon> m_NewIcon;
    platform::Handle<platform::GameObject> m_UpgradeIcon;
    platform::Handle<AddressableImage> m_FusionIcon1;
    platform::Handle<AddressableImage> m_FusionIcon2;
    platform::Handle<AddressableImage> m_FusionIcon3;
    platform::Handle<EquipmentSlotStat> m_Stat1;
    platform::Handle<EquipmentSlotStat> m_Stat2;
    platform::Handle<EquipmentSlotStat> m_Stat3;
    platform::Handle<platform::GameObject> m_Lock;
    platform::Handle<platform::GameObject> m_AvatarPanel;
    platform::Handle<AddressableImage> m_AvatarIcon;
    // Null until the first Assign with valid data.
    EquipmentSlotDataPtr Data;

    UIButton* Button() const;
    AlertSignIcon* NewIcon() const;
    // May be null, as may the results of the other part getters.
    platform::GameObject* UpgradeIcon() const { return m_UpgradeIcon.TryGet(); }
    Game::ItemSlot* ItemSlot() const { return m_ItemSlot.TryGet(); }

    static EquipmentSlot& Build(platform::GameObject& parent, float size = 192);

    void Assign(const EquipmentSlotDataPtr& data);
    void AssignSelection(bool selection);
    void AssignInteractable(bool interactable);
    void AssignLock(bool value);

    // Needs no cell, so other code can list an item's stats too. The limit is optional.
    static StatList GetStatsList(const Equipment& source, std::optional<int> maxStatsCount = std::nullopt);
    static std::optional<std::string> GetFusionType(int fusion, int order);
};

class IEquipComparer {
public:
    virtual ~IEquipComparer() = default;
    // Negative when a goes first, positive when b does, 0 when they tie. std::sort needs a bool,
    // so wrap it as Compare(a, b) < 0.
    virtual int Compare(const EquipmentSlotData& a, const EquipmentSlotData& b) const = 0;
};

class RarityEquipComparer : public IEquipComparer {
public:
    int Compare(const EquipmentSlotData& a, const EquipmentSlotData& b) const override;
};

class LevelEquipComparer : public IEquipComparer {
public:
    int Compare(const EquipmentSlotData& a, const EquipmentSlotData& b) const override;
};

class BarracksEquipSortingTypes {
public:
    // These names are the keys that GetComparer accepts; a new order needs a constant here, a
    // branch there and a place in GetNextComparer.
    static constexpr const char* Best = "equip_sort_best";
    static constexpr const char* Level = "equip_sort_level";
    static const RarityEquipComparer& RarityComparer();
    static const LevelEquipComparer& LevelComparer();
    static const IEquipComparer& GetComparer(const std::string& type);
    static std::string GetNextComparer(const std::string& type);
};

struct AbstractSkillItemData {
    virtual ~AbstractSkillItemData() = default;
    // Tells skills from passives through the base pointer without a cast.
    virtual bool IsSkill() const = 0;
    bool Selection = false;
    std::string SpellKind;
    // An empty spell kind marks a free slot, so a data object can exist, and be selected, without
    // a skill in it.
    bool IsEmpty() const { return SpellKind.empty(); }
    bool IsFilled() const { return !IsEmpty(); }
};

struct SkillItemData : AbstractSkillItemData {
    bool IsSkill() const override { return true; }
    Game::SkillType SkillType = Game::SkillType::Attack;
};

struct PassiveSkillItemData : AbstractSkillItemData {
    bool IsSkill() const override { return false; }
    bool IsPassive1 = true;
    std::shared_ptr<Game::HintTriggerData> HintTriggerData;
};

// One cell type serves both skills and passives; only AssignPassive also fills the hint trigger.
class SkillItem : public platform::UIBehaviour {
public:
    platform::Handle<UIButton> m_Button;
    platform::Handle<AddressableImage> m_Icon;
    platform::Handle<platform::GameObject> m_EmptyIcon;
    platform::Handle<platform::GameObject> m_Selection;
    platform::Handle<platform::GameObject> m_Lock;
    platform::Handle<HintTrigger> m_HintTrigger;
    std::shared_ptr<AbstractSkillItemData> Data;

    UIButton* Button() const { return m_Button.TryGet(); }
    AddressableImage* Icon() const { return m_Icon.TryGet(); }
    platform::RectTransform& ItemRect() { return GetRectTransform(); }

    static SkillItem& Build(platform::GameObject& parent, float size = 120);
    void Assign(const std::shared_ptr<SkillItemData>& data);
    void AssignPassive(const std::shared_ptr<PassiveSkillItemData>& data);
    void AssignSelection(bool selection);

private:
    // The part common to both Assign functions, taking the base type since it needs only the spell
    // kind and the selection.
    void Show(const std::shared_ptr<AbstractSkillItemData>& data);
};

}  // namespace Game
