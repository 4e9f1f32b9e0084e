/*
 * Each panel class pairs a static Build, which returns the new component for a given parent
 * object, with an Assign that takes a plain record. ItemInfoPanel and UnitInfoPanel take their
 * record through a shared pointer and have a public Data field for it, while SpellInfoPanel takes
 * its records by const reference and declares no such field. The public handles name the child
 * objects to be filled, and private members hold listener state and lists of child components.
 */
#pragma once
// Three description panels that screens place and fill with a small record: a combat item (its cell,
// name, base effect and bonus effects, an optional delete button), one spell or passive of a unit (icon,
// full description, a hint naming the kind of skill), and a combat unit (name, class, portrait, health,
// shield and mana bars, five stats, its spells and passives, stars, resistances and weaknesses).

#include "game/combat/effects/EffectDesc.h"
#include "game/combat/skills/SkillType.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/ItemSlot.h"
#include "platform/core/Event.h"
#include "platform/ui/UIBehaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class RectMask;
}

namespace Game {

class IBuffData;
class ResistanceWeaknessIcon;
class SkillItem;
class StatBlock;
class UIButton;
class UIText;
class Unit;
class VOCombatEffect;
class VOCombatSpell;

// The slot, the effects and the buff are shared pointers, so a record can be made before they are
// known and any of them may be null.
struct ItemInfoPanelData {
    ItemSlotDataPtr ItemSlot;
    bool ShowDeleteButton = false;
    std::shared_ptr<const VOCombatEffect> BaseEffectConf;
    std::string BaseEffectMechanicValue;
    // Both a null pointer and an empty vector can stand here, and code that walks the list has to
    // allow for either.
    std::shared_ptr<const std::vector<std::shared_ptr<const EffectDesc>>> BonusEffects;
    // Not const, unlike the effect records above, so a holder of this record can change the buff
    // object itself.
    std::shared_ptr<IBuffData> BuffData;
};

class ItemInfoPanel : public platform::UIBehaviour {
public:
    platform::Handle<platform::GameObject> m_ContentBg;
    platform::Handle<UIText> m_NameText;
    platform::Handle<Game::ItemSlot> m_ItemSlot;
    platform::Handle<UIButton> m_DeleteButton;
    platform::Handle<StatBlock> m_BaseEffectStatBlock;
    platform::Handle<UIText> m_BonusEffectsText;
    std::shared_ptr<ItemInfoPanelData> Data;

    // Returns the private event by reference so that screens can subscribe. The event hands over
    // the panel, so one handler can serve several panels and read Data from the one clicked.
    platform::Event<ItemInfoPanel&>& DeleteButtonClicked() { return _deleteButtonClicked; }

    static ItemInfoPanel& Build(platform::GameObject& parent, const std::string& name = "ItemInfoPanel");
    void Assign(const std::shared_ptr<ItemInfoPanelData>& data);
    // Static and fed only by the list, so the text can be made without a panel.
    static std::string
    GetBonusEffectsText(const std::shared_ptr<const std::vector<std::shared_ptr<const EffectDesc>>>& bonusEffects);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Event<ItemInfoPanel&> _deleteButtonClicked;
    std::uint64_t _deleteListener = 0;
};

// The member Unit has the same name as its type, so the type must be written Game::Unit here; the
// same goes for SkillType.
struct SpellInfoPanelData {
    platform::Handle<Game::Unit> Unit;
    std::shared_ptr<const VOCombatSpell> SpellConf;
    Game::SkillType SkillType = Game::SkillType::Attack;
    std::string SpellKind() const;
};

// Carries no spell record: the unit together with the flag has to identify the passive, and a bool
// can tell only two apart.
struct PassiveInfoPanelData {
    platform::Handle<Game::Unit> Unit;
    bool IsPassive1 = true;
    std::string SpellKind() const;
};

class SpellInfoPanel : public platform::UIBehaviour {
public:
    platform::Handle<AddressableImage> m_Icon;
    platform::Handle<UIText> m_Text;
    platform::Handle<HintTrigger> m_HintTrigger;
    platform::Handle<platform::GameObject> m_HintTriggerClickArea;

    static SpellInfoPanel& Build(platform::GameObject& parent);
    void Assign(const SpellInfoPanelData& data);
    void AssignPassive(const PassiveInfoPanelData& data);
    static std::string GetLangSubstring(SkillType skillType);
};

// Holds only a handle to the unit and no copied numbers, so health, mana and stats are not frozen
// in the record.
struct UnitInfoPanelData {
    platform::Handle<Game::Unit> Unit;
};

class UnitInfoPanel : public platform::UIBehaviour {
public:
    // One constant for the whole class; the panel has no field for a maximum that differs by unit.
    static constexpr int MaxMana = 100;

    platform::Handle<platform::GameObject> m_ContentBg;
    platform::Handle<UIText> m_NameText;
    platform::Handle<UIText> m_ClassText;
    platform::Handle<AddressableImage> m_AvatarIcon;
    platform::Handle<UIButton> m_ExtraInfoButton;
    platform::Handle<StatBlock> m_PhysicalDamageStatBlock;
    platform::Handle<StatBlock> m_MagicalDamageStatBlock;
    platform::Handle<StatBlock> m_CriticalChanceStatBlock;
    platform::Handle<StatBlock> m_CriticalDamageStatBlock;
    platform::Handle<StatBlock> m_AttackSpeedStatBlock;
    platform::Handle<UIText> m_HealthProgressText;
    platform::Handle<platform::RectMask> m_HealthProgressMask;
    platform::Handle<AddressableImage> m_HealthFiller;
    // There is one filler image, m_HealthFiller, so these two references are alternatives for it.
    SpriteReference m_PlayerHealthFillerRefSprite;
    SpriteReference m_EnemyHealthFillerRefSprite;
    platform::Handle<platform::GameObject> m_ShieldProgressPanel;
    platform::Handle<UIText> m_ShieldProgressText;
    platform::Handle<platform::RectMask> m_ShieldProgressMask;
    platform::Handle<UIText> m_ManaProgressText;
    platform::Handle<platform::RectMask> m_ManaProgressMask;
    platform::Handle<platform::GameObject> m_SpellsContainer;
    platform::Handle<platform::GameObject> m_PassivesContainer;
    std::vector<platform::Handle<platform::GameObject>> m_StarPanels;
    platform::Handle<platform::GameObject> m_ResistancesContainer;
    std::shared_ptr<UnitInfoPanelData> Data;

    UIButton* ExtraInfoButton() const;

    static UnitInfoPanel& Build(platform::GameObject& parent);
    void Assign(const std::shared_ptr<UnitInfoPanelData>& data);
    // Takes a pointer, so a call without a unit can be expressed, whereas
    // RefreshResistanceWeakness takes a reference and needs a real unit.
    void RefreshSpells(Unit* unit);
    void RefreshStars(int stars);
    void RefreshResistanceWeakness(Unit& unit);

private:
    std::vector<platform::Handle<SpellInfoPanel>> _spells;
    std::vector<platform::Handle<SkillItem>> _passives;
    std::vector<platform::Handle<ResistanceWeaknessIcon>> _resistanceWeaknessIcons;
};

}  // namespace Game
