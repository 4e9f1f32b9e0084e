#pragma once
// Small value widgets shared by the panels and screens: one stat row (icon, value, a hint naming the
// stat), a pooled list of stat rows for an item or any list of (stat, value), stat rows that also show
// by how much a value would fall or rise, the barracks' stat row with its change arrow, and the icon of a
// hit type a unit resists or is weak against. Stat names are the item stat words ("damage",
// "magic_damage", "heal", "shield", "crit", "crit_rate", "speed_attack"), which are also the names of
// the stat pictures.

#include "game/config/HeroRecords.h"
#include "platform/ui/UIBehaviour.h"

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class AddressableImage;
class Equipment;
class HintTrigger;
class UIText;
class VOCombatEffect;
struct UITextStyle;

// A stat's value as the rows take it: empty, int, float or double.
using StatValue = std::any;
using StatList = std::vector<std::pair<std::string, StatValue>>;

class StatBlock : public platform::UIBehaviour {
public:
    static constexpr const char* StatIconsAtlas = "Combat/StatIcons/StatIcons";

    platform::Handle<UIText> m_Text;
    platform::Handle<AddressableImage> m_Icon;
    platform::Handle<HintTrigger> m_HintTrigger;
    platform::Handle<platform::GameObject> m_HintTriggerClickArea;

    // A row of an icon and a value, the whole row holding its hint.
    static StatBlock& Build(platform::GameObject& parent, float height = 72, const std::string& name = "StatBlock");

    void Assign(const std::string& type, const std::string& value);
    void Assign(const std::string& type, const StatValue& value);
    void Assign(const VOCombatEffect& effect, const std::string& value);
    void AssignValue(const std::string& value, const std::string& hintKind);
    void AssignValue(int value, const std::string& hintKind);
    void AssignHintTrigger(const std::string& hintKind);

    static std::string GetValueStr(const std::string& type, const StatValue& value);
    static std::string HandleUnknownValue(const std::string& type, const StatValue& value);
    // One decimal at most, no trailing zero, a point as the mark: 12, 0.5, 1.2.
    static std::string FormatOneDecimal(double value);
};

class StatBlocks : public platform::UIBehaviour {
public:
    platform::Handle<platform::GameObject> m_Container;

    static StatBlocks& Build(platform::GameObject& parent);
    void Assign(const StatList& stats);
    void Assign(const Equipment& equipment);
    void Clear();

private:
    std::vector<platform::Handle<StatBlock>> _items;
};

// A stat row of the barracks: the value and an arrow with the change it would take.
class StatItem : public platform::UIBehaviour {
public:
    platform::Handle<UIText> m_ValueLabel;
    platform::Handle<UIText> m_IncValueLabel;
    platform::Handle<UIText> m_DecValueLabel;

    UIText* ValueLabel() const { return m_ValueLabel.TryGet(); }
    UIText* IncValueLabel() const { return m_IncValueLabel.TryGet(); }
    UIText* DecValueLabel() const { return m_DecValueLabel.TryGet(); }

    static StatItem& Build(platform::GameObject& parent, const std::string& name = "StatItem");
    void Assign(int value, std::optional<int> delta, bool isPercent);
    void Assign(double value, std::optional<double> delta, bool isPercent);
};

class GradeStatBlock : public platform::UIBehaviour {
public:
    platform::Handle<StatBlock> m_StatBlock;
    platform::Handle<StatItem> m_StatItem;
    platform::Handle<platform::GameObject> m_StatBlockDowngradeContainer;
    platform::Handle<platform::GameObject> m_StatBlockUpgradeContainer;

    static GradeStatBlock& Build(platform::GameObject& parent);
    void Assign(const std::string& type, const StatValue& value, const StatValue& decValue, const StatValue& incValue,
                bool hideEmptyContainers);

private:
    bool RefreshChangeLabel(UIText& label, const std::shared_ptr<const UITextStyle>& style,
                            const std::shared_ptr<const UITextStyle>& otherStyle, const std::string& type,
                            const StatValue& value, const StatValue& newValue, bool hideMinus);
    std::shared_ptr<const UITextStyle> _defaultDecStyle;
    std::shared_ptr<const UITextStyle> _defaultIncStyle;
    bool _stylesTaken = false;
};

struct GradeStatEntry {
    std::string Type;
    StatValue Value;
    StatValue DecValue;
    StatValue IncValue;
};

class GradeStatBlocks : public platform::UIBehaviour {
public:
    platform::Handle<platform::GameObject> m_Container;
    bool m_HideEmptyContainers = true;

    static GradeStatBlocks& Build(platform::GameObject& parent);
    void Assign(const std::vector<GradeStatEntry>& stats);
    void Assign(const Equipment* equipment, const Equipment* decEquipment, const Equipment* incEquipment);
    void Clear();

private:
    std::vector<platform::Handle<GradeStatBlock>> _items;
};

struct ResistanceWeaknessData {
    VOSpellHitType Type = VOSpellHitType::None;
    bool IsResistance = true;
    bool HasHint = true;
};

class ResistanceWeaknessIcon : public platform::UIBehaviour {
public:
    platform::Handle<platform::GameObject> resistanceDecor;
    platform::Handle<platform::GameObject> weaknessDecor;
    platform::Handle<AddressableImage> icon;
    platform::Handle<HintTrigger> m_HintTrigger;

    static ResistanceWeaknessIcon& Build(platform::GameObject& parent, float size = 84);
    void Assign(const ResistanceWeaknessData& data);
    // The percentage by which the damage changes: 30 for both with the shipped multipliers.
    static int DamageChangePercent(bool isResistance);
};

}  // namespace Game
