/*
 * Loads spell rows in two stages. Assign keeps the action and value cells as raw text, and
 * ParseSpellActions later turns them into typed actions, so Actions stays empty until that second
 * call. ActionTable links the three views of an action: its word in the table, its SpellAction
 * value and its priority. VOCombatPlayerSpell adds level, casting and hero restrictions on top of
 * the shared columns.
 */
#include "game/config/SpellRecords.h"

#include "game/combat/skills/SkillActionData.h"
#include "game/config/ArgumentOutOfRangeError.h"
#include "game/config/CSV.h"
#include "game/config/VORequirement.h"
#include "platform/core/StableSort.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Game {
namespace {

struct ActionInfo {
    const char* Word;
    std::int32_t Priority;
};

// The position of a row is the numeric value of its SpellAction, so rows must stay in the order of
// that enum, and a new action goes into both at the same place. Lower priorities sort first. Keep
// the array size equal to the number of rows: unfilled entries would have a null Word, which must
// not be compared with a string.
constexpr std::array<ActionInfo, 34> ActionTable = {{
    {"target_physical_damage", 0},
    {"target_magical_damage", 0},
    {"target_physical_chain", 0},
    {"target_magical_chain", 0},
    {"target_effect", 1},
    {"target_holy_damage", 0},
    {"target_burn_mana", 1},
    {"target_taunt", 1},
    {"target_cleanse", 2},
    {"area_physical_dot", 0},
    {"area_magical_dot", 0},
    {"area_eot", 1},
    {"target_heal", 2},
    {"self_shield", 3},
    {"target_heal_from_max_health", 2},
    {"mana_on_kill", 10},
    {"phys_damage", 0},
    {"magick_damage", 0},
    {"holy_damage", 0},
    {"bleeding_damage", 0},
    {"phys_shield_damage", 0},
    {"phys_lifesteal_damage", 0},
    {"effect_target", 1},
    {"effect_self", 1},
    {"heal_self", 2},
    {"heal_target", 2},
    {"shield_self", 3},
    {"shield_target", 3},
    {"recover_ap", 3},
    {"summon", 3},
    {"exile", 3},
    {"cleanse", 3},
    {"kill", 3},
    {"custom", 4},
}};

// An empty cell gives an empty list, which ListAllows treats as no restriction.
std::vector<std::string> ReadList(std::string_view column) {
    const std::string text = CSV::GetString(column);
    if (text.empty()) return {};
    return CSV::Split(text, ';');
}

VOAnimationSpeedType ParseSpeed(const std::string& word) {
    if (word == "normal") return VOAnimationSpeedType::Normal;
    if (word == "fast") return VOAnimationSpeedType::Fast;
    if (word == "long") return VOAnimationSpeedType::Long;
    throw ArgumentOutOfRangeError("str", "unexpected str: '" + word + "'");
}

VOSpellTargeting ParseTargeting(const std::string& word) {
    if (word == "self") return VOSpellTargeting::Self;
    if (word == "wounded_ally") return VOSpellTargeting::WoundedAlly;
    if (word == "enemy") return VOSpellTargeting::Enemy;
    if (word == "closest_enemy") return VOSpellTargeting::ClosestEnemy;
    if (word == "ranged_enemy") return VOSpellTargeting::RangedEnemy;
    throw ArgumentOutOfRangeError("str", "unexpected str: '" + word + "'");
}

// Any other word, including an empty one, means None, while ParseSpeed and ParseTargeting throw in
// that case.
VOSpellType ParseSpellType(const std::string& word) {
    if (word == "physical") return VOSpellType::Physical;
    if (word == "magic") return VOSpellType::Magic;
    return VOSpellType::None;
}

// An empty list allows every value; otherwise the match must be exact, including case.
bool ListAllows(const std::vector<std::string>& list, const std::string& value) {
    return list.empty() || std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// Converts the matching row's index straight into the enum: "target_effect" is at index 4 and
// becomes the SpellAction with value 4.
SpellAction VOCombatSpellAction::ParseSpellValueAction(const std::string& text) {
    for (std::size_t i = 0; i < ActionTable.size(); ++i)
        if (text == ActionTable[i].Word) return static_cast<SpellAction>(i);
    throw ArgumentOutOfRangeError("str", "unexpected str: '" + text + "'");
}

std::shared_ptr<VOCombatSpellAction> VOCombatSpellAction::Parse(const std::string& actionText,
                                                                const std::string& valueText) {
    auto action = std::make_shared<VOCombatSpellAction>();
    action->Action = ParseSpellValueAction(actionText);
    // The value cell is split at spaces, and the data class chosen by the action interprets the
    // words.
    const auto words = CSV::Split(valueText, ' ');
    switch (action->Action) {
        case SpellAction::TargetPhysicalDamage:
        case SpellAction::TargetMagicalDamage: action->ActionValue = std::make_shared<DamageSkillData>(words); break;
        case SpellAction::TargetPhysicalChain:
        case SpellAction::TargetMagicalChain:
            action->ActionValue = std::make_shared<ChainDamageSkillData>(words);
            break;
        case SpellAction::TargetEffect: action->ActionValue = std::make_shared<EffectSkillData>(words); break;
        case SpellAction::TargetHolyDamage: action->ActionValue = std::make_shared<HolyDamageSkillData>(words); break;
        case SpellAction::TargetBurnMana: action->ActionValue = std::make_shared<BurnManaData>(words); break;
        case SpellAction::TargetTaunt:
        // These two actions take no parameters: the value text is ignored and ActionValue keeps
        // its default, so readers must check it before use.
        case SpellAction::ManaOnKill: break;
        case SpellAction::TargetCleanse: action->ActionValue = std::make_shared<CleanseData>(words); break;
        case SpellAction::AreaPhysicalDamageOverTime:
        case SpellAction::AreaMagicalDamageOverTime:
            action->ActionValue = std::make_shared<DamageOverTimeSkillData>(words);
            break;
        case SpellAction::AreaEffectOverTime:
            action->ActionValue = std::make_shared<EffectOverTimeSkillData>(words);
            break;
        case SpellAction::TargetHeal: action->ActionValue = std::make_shared<HealSkillData>(words); break;
        case SpellAction::SelfShield: action->ActionValue = std::make_shared<ShieldSkillData>(words); break;
        case SpellAction::TargetHealFromMaxHealth:
            action->ActionValue = std::make_shared<HealFromMaxHealthSkillData>(words);
            break;
        // Being in ActionTable is not enough to be parsed. Words from "phys_damage" onwards, such
        // as "summon", have a priority but no case here, so a spell using one throws.
        default: throw ArgumentOutOfRangeError("Action", "unsupported spell action: '" + actionText + "'");
    }
    return action;
}

bool VOCombatSpell::Assign() {
    Kind = CSV::GetString("kind");
    for (int n = 1; n <= 98; ++n) {
        const std::string actionColumn = "action" + std::to_string(n);
        // Stops at the first missing header, so the action columns must be numbered without gaps:
        // with action1 and action3 alone, action3 is not read. Without headers the spell has no
        // actions.
        if (!CSV::Headers || std::find(CSV::Headers->begin(), CSV::Headers->end(), actionColumn) == CSV::Headers->end())
            break;
        const std::string action = CSV::GetString(actionColumn);
        // An empty cell is skipped but the scan goes on. Action and value are pushed together, so
        // the two lists stay aligned even when their indexes no longer match the column numbers.
        if (action.empty()) continue;
        RawActions.push_back(action);
        RawValues.push_back(CSV::GetString("value" + std::to_string(n)));
    }
    Rarity = CSV::GetRarity("rarity");
    HitType = ParseSpellHitType(CSV::GetString("hit_type"));
    return true;
}

// Clearing first makes repeated calls give the same result. If an action fails to parse, the
// exception leaves Actions partly filled and UnsortedActions as it was.
void VOCombatSpell::ParseSpellActions() {
    Actions.clear();
    for (std::size_t i = 0; i < RawActions.size(); ++i) {
        if (RawActions[i].empty()) continue;
        Actions.push_back(VOCombatSpellAction::Parse(RawActions[i], RawValues[i]));
    }
    // Must come before the sort to keep the column order. The copy shares the action objects, so a
    // change to one is visible through both lists.
    UnsortedActions = Actions;
    // Heal (2), effect (1) and damage (0) end up as damage, effect, heal. Stability matters
    // because many actions share a priority and must then keep their column order.
    platform::StableSort(Actions, [](const auto& a, const auto& b) {
        return GetActionPriority(a->Action) < GetActionPriority(b->Action);
    });
}

std::int32_t VOCombatSpell::GetActionPriority(SpellAction action) {
    const auto index = static_cast<std::int32_t>(action);
    // The enum value is used as an array index, so one outside the table is rejected before the
    // access.
    if (index < 0 || index >= static_cast<std::int32_t>(ActionTable.size()))
        throw ArgumentOutOfRangeError("action", "");
    return ActionTable[static_cast<std::size_t>(index)].Priority;
}

std::optional<std::string> VOCombatSpell::GetSpellHitTypeIcon(VOSpellHitType type) {
    switch (type) {
        case VOSpellHitType::Fire: return "fire";
        case VOSpellHitType::Cold: return "freezing";
        case VOSpellHitType::Poison: return "poison";
        case VOSpellHitType::Physical: return "damage";
        case VOSpellHitType::Magical: return "magic";
        case VOSpellHitType::Holy: return "holy_damage";
        case VOSpellHitType::None: return std::nullopt;
    }
    // Reached by a value that matches no enumerator, for instance one made by a cast.
    return std::nullopt;
}

bool VOCombatPlayerSpell::IsOkHeroClass(const std::string& heroClass) const { return ListAllows(HeroClass, heroClass); }

// Looks at the subclass list alone; the class restriction needs a separate call to IsOkHeroClass.
bool VOCombatPlayerSpell::IsOkHeroClassSubclass(const std::string& heroKind) const {
    return ListAllows(HeroSubclass, heroKind);
}

bool VOCombatPlayerSpell::Assign() {
    // Runs first because it fills Kind, which the error message below uses, and collects the raw
    // actions.
    VOCombatSpell::Assign();
    Level = CSV::GetInt("level");
    Mana = CSV::GetInt("mana");
    SpeedCast = ParseSpeed(CSV::GetString("speed_cast"));
    HeroClass = ReadList("class");
    HeroSubclass = ReadList("subclass");
    Requirement = CSV::GetRequirement("requirement");
    Targeting = ParseTargeting(CSV::GetString("targeting"));
    Distance = CSV::GetInt("distance");
    Type = ParseSpellType(CSV::GetString("type"));
    Enabled = CSV::GetBool("enabled", false);
    Power = CSV::GetInt("power");
    // A subclass restriction is accepted only together with a class restriction, so a row that
    // fills "subclass" and leaves "class" empty stops the load.
    if (!HeroSubclass.empty() && HeroClass.empty())
        throw std::invalid_argument(fmt::format("VOCombatSpell has subclass but no class: {0}/{1}", Kind, Level));
    return true;
}

// The key is kind plus level, so levels 1 and 2 of one spell are different records.
bool VOCombatPlayerSpell::CheckEqual(const VOEqual& other) const {
    const auto* spell = dynamic_cast<const VOCombatPlayerSpell*>(&other);
    return spell && spell->Kind == Kind && spell->Level == Level;
}

}  // namespace Game
