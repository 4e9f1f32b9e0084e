/*
 * Fills the equipment, fusion, forging and upgrade records from the CSV columns and defines which
 * rows count as the same key. Each Assign reads its columns by name, and bad specials or words end
 * in an exception, not in a false result. A special's cell is parsed into an EffectDesc, its kind
 * is looked up through Conf::GetCombatEffect, and EffectFactory then builds the live effect. The
 * combat effect rows must therefore be available before equipment or fusion rows are read, and
 * equipment before fusion.
 */
#include "game/config/EquipmentRecords.h"

#include "game/combat/effects/EffectDesc.h"
#include "game/combat/effects/EffectFactory.h"
#include "game/config/ArgumentOutOfRangeError.h"
#include "game/config/CombatRecords.h"
#include "game/config/Conf.h"
#include "game/config/VOCost.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/LangHelper.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Game {
namespace {

// Matches exact lower-case words; anything else, an empty cell included, throws. ToString below
// returns capitalised names, so its output cannot be read back here.
ForgingType ParseForgingType(const std::string& word) {
    if (word == "random") return ForgingType::Random;
    if (word == "specific") return ForgingType::Specific;
    if (word == "weapon") return ForgingType::Weapon;
    throw ArgumentOutOfRangeError("type", "unexpected type: '" + word + "'");
}

// A fusion special: none for an empty cell, else a descriptor of a known kind with its live effect.
void ReadFusionSpecial(const char* column, std::shared_ptr<EffectDesc>& desc, std::shared_ptr<AbstractEffect>& effect) {
    const std::string cell = CSV::GetString(column);
    // Leaves both outputs untouched, so in a new record they stay null.
    if (cell.empty()) return;
    desc = EffectDesc::Parse(cell);
    // The kind must have a conf row before an effect is built from it. Unlike
    // VOEquipment::AssignSpecial, this path sets no condition on the row's category.
    if (!Conf::GetCombatEffect(desc->Kind))
        throw std::invalid_argument("VOFusionSpecial.GetSpecial: null conf data for '" + cell + "', key: '" + column +
                                    "'");
    effect = EffectFactory::Create(desc, EffectSourceType::Buff);
    if (!effect)
        throw std::invalid_argument("VOFusionSpecial.GetSpecial: cant create effect for '" + cell + "', key: '" +
                                    column + "'");
}

}  // namespace

// Returns the descriptor for the caller's own field and also appends it, with its effect, to the
// two arrays. Null means an empty cell, which adds nothing, so a row with only "special_2" has
// that special at index 0.
std::shared_ptr<EffectDesc> VOEquipment::AssignSpecial(const char* column) {
    const std::string cell = CSV::GetString(column);
    if (cell.empty()) return nullptr;
    auto desc = EffectDesc::Parse(cell);
    const auto row = Conf::GetCombatEffect(desc->Kind);
    if (!row)
        throw std::invalid_argument("AssignSpecial: null conf data for '" + desc->Kind + "', key: '" + column + "'");
    // Gear may carry only effects of the Positive category; any other category stops the load with
    // the kind and column in the message.
    if (row->Category != EffectCategory::Positive)
        throw std::invalid_argument(fmt::format(
            "VOEquipment.AssignSpecial: cant create effect because bad Category: '{0}', Kind: '{1}', key: '{2}'",
            ToString(row->Category), desc->Kind, column));
    _specialEffectDescArr.push_back(desc);
    auto effect = EffectFactory::Create(desc, EffectSourceType::Buff);
    if (!effect)
        throw std::invalid_argument("VOEquipment.AssignSpecial: cant create effect for '" + desc->Kind + "', key: '" +
                                    column + "'");
    // Descriptor and effect are appended in step, so the same index in both arrays means the same
    // special.
    _specialEffectArr.push_back(std::move(effect));
    return desc;
}

std::optional<std::string> VOEquipment::GetSpecialEquipmentString() const {
    if (_specialEffectDescArr.empty()) return std::nullopt;
    const glm::vec4 valueColor = CanvasManager::SkillDescValueColor();
    std::string text;
    for (const auto& desc : _specialEffectDescArr) {
        // The line break goes in front of each description after the first, so the text does not
        // end with one.
        if (!text.empty()) text += '\n';
        text += LangHelper::GetEffectDesc(*desc, valueColor);
    }
    return text;
}

bool VOEquipment::Assign() {
    Kind = CSV::GetString("kind");
    Level = CSV::GetInt("level");
    Rarity = CSV::GetRarity("rarity");
    Class = CSV::GetString("class");
    Health = CSV::GetInt("health");
    Defence = CSV::GetInt("defence");
    DamagePhysical = CSV::GetInt("damage_physical");
    DamageMagical = CSV::GetInt("damage_magical");
    ActionSpeed = CSV::GetInt("action_speed");
    CriticalChance = CSV::GetFloat("crit_chance");
    CriticalDamage = CSV::GetFloat("crit_damage");
    // The order of these two calls sets the order of the arrays and thus of the description lines.
    // Each call appends and nothing here clears the arrays, so a second Assign on one record would
    // list its specials twice.
    SpecialEffectDesc = AssignSpecial("special");
    Special2EffectDesc = AssignSpecial("special_2");
    Set = CSV::GetNullString("set");
    return true;
}

// The pointer form of dynamic_cast gives null for another record type, so such a comparison is
// false and does not throw. The same kind at levels 1 and 2 makes two different rows.
bool VOEquipment::CheckEqual(const VOEqual& other) const {
    const auto* equipment = dynamic_cast<const VOEquipment*>(&other);
    return equipment && equipment->Kind == Kind && equipment->Level == Level;
}

bool VOFusionSpecial::Assign() {
    Kind = CSV::GetString("kind");
    // A fusion row is accepted only for a kind that has an equipment conf; this is checked before
    // any special is read.
    if (!VOCost::FindEquipmentConf(Kind))
        throw std::invalid_argument("VOFusionSpecial.Assign: null conf data for '" + Kind + "'");
    ReadFusionSpecial("special1", Special1Desc, Special1Effect);
    ReadFusionSpecial("special2", Special2Desc, Special2Effect);
    ReadFusionSpecial("special3", Special3Desc, Special3Effect);
    ReadFusionSpecial("special4", Special4Desc, Special4Effect);
    return true;
}

// Kind alone is the key, so two rows for one kind are equal whatever their specials.
bool VOFusionSpecial::CheckEqual(const VOEqual& other) const {
    const auto* fusion = dynamic_cast<const VOFusionSpecial*>(&other);
    return fusion && fusion->Kind == Kind;
}

std::string ToString(ForgingType type) {
    switch (type) {
        case ForgingType::Random: return "Random";
        case ForgingType::Specific: return "Specific";
        case ForgingType::Weapon: return "Weapon";
    }
    // Reached only by a value outside the enumerators, which is printed as its number: 7 gives
    // "7".
    return std::to_string(static_cast<int>(type));
}

bool VOForging::Assign() {
    Type = ParseForgingType(CSV::GetString("type"));
    Rarity = CSV::GetRarity("rarity");
    Cost = CSV::GetCost("cost");
    return true;
}

// Cost is not part of the key: two prices for the same type and rarity count as the same row.
bool VOForging::CheckEqual(const VOEqual& other) const {
    const auto* forging = dynamic_cast<const VOForging*>(&other);
    return forging && forging->Type == Type && forging->Rarity == Rarity;
}

bool VOUpturn::Assign() {
    Rarity = CSV::GetRarity("rarity");
    Level = CSV::GetInt("level");
    // An upgrade price is read as a list of costs, where forging takes a single one.
    Cost = CSV::GetCostList("resources");
    return true;
}

// Level is the level being raised, so one rarity has a separate row for each step.
bool VOUpturn::CheckEqual(const VOEqual& other) const {
    const auto* upturn = dynamic_cast<const VOUpturn*>(&other);
    return upturn && upturn->Rarity == Rarity && upturn->Level == Level;
}

}  // namespace Game
