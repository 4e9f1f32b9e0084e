/*
 * Fills the combat records from the current CSV row and turns their words into enumerations,
 * effect descriptions and passive objects. The table parser calls Assign on a fresh record while
 * the header and row are set, then has the records already kept compare themselves with it through
 * CheckEqual, so Assign must have filled the key fields by then. Unknown item type and rarity
 * words fall back to defaults in VOCombatItem, while unknown mastery, category and passive words
 * throw out of the parse. Passive values stay text until GetPassive builds an object from them.
 */
#include "game/config/CombatRecords.h"

#include "game/combat/effects/EffectDesc.h"
#include "game/combat/passives/UnitPassives.h"
#include "game/config/ArgumentOutOfRangeError.h"
#include "game/config/CSV.h"
#include "platform/core/Numbers.h"

#include <stdexcept>

namespace Game {
namespace {

// Unlike CSV::GetInt, this puts no default in place of empty text; the text goes to the parser as
// it is, and a failed parse throws.
std::int32_t StrictInt(const std::string& text) {
    const auto value = platform::Numbers::ParseInt(text);
    if (!value) throw std::invalid_argument("The input string '" + text + "' was not in a correct format.");
    return *value;
}

float StrictFloat(const std::string& text) {
    const auto value = platform::Numbers::ParseFloat(text);
    if (!value) throw std::invalid_argument("The input string '" + text + "' was not in a correct format.");
    return *value;
}

MasteryType ParseMasteryType(const std::string& word) {
    if (word == "effect") return MasteryType::Effect;
    if (word == "stars") return MasteryType::Stars;
    if (word == "coins") return MasteryType::Coins;
    if (word == "upgrade_pull") return MasteryType::UpgradePull;
    throw ArgumentOutOfRangeError("typeStr", "unexpected typeStr: '" + word + "'");
}

// The table can name just these two of the eight categories; any other word, even one like
// "permanent", throws.
EffectCategory ParseCategory(const std::string& word) {
    if (word == "positive") return EffectCategory::Positive;
    if (word == "negative") return EffectCategory::Negative;
    throw ArgumentOutOfRangeError("category", "unexpected category: '" + word + "'");
}

}  // namespace

const platform::OrderedMap<std::string, BuffRarity>& VOCombatItem::RarityStringToTypeDict() {
    static const auto table = [] {
        platform::OrderedMap<std::string, BuffRarity> map;
        map.Set("common", BuffRarity::Common);
        map.Set("rare", BuffRarity::Rare);
        map.Set("epic", BuffRarity::Epic);
        map.Set("legend", BuffRarity::Legend);
        return map;
    }();
    return table;
}

// Word parsing and GetTypeStr share this table, so a new type needs one entry here. A second word
// for the same type would parse, but would make GetTypeStr throw.
const platform::OrderedMap<std::string, BuffType>& VOCombatItem::ItemStringToTypeDict() {
    static const auto table = [] {
        platform::OrderedMap<std::string, BuffType> map;
        map.Set("armor", BuffType::Armor);
        map.Set("staff", BuffType::Staff);
        map.Set("sword", BuffType::Sword);
        map.Set("bow", BuffType::Bow);
        map.Set("shield", BuffType::Shield);
        map.Set("book", BuffType::Book);
        return map;
    }();
    return table;
}

std::string VOCombatItem::GetTypeStr(BuffType type) {
    std::optional<std::string> found;
    // The walk goes on after a match, because stopping at the first would hide a second word for
    // the same type.
    for (const auto& [word, value] : ItemStringToTypeDict()) {
        if (value != type) continue;
        if (found) throw std::logic_error("GetTypeStr: two words for one type");
        found = word;
    }
    if (!found) throw std::logic_error("GetTypeStr: no word for type " + std::to_string(static_cast<int>(type)));
    return *found;
}

std::string VOCombatItem::GetRarityStr(BuffRarity rarity) {
    std::optional<std::string> found;
    for (const auto& [word, value] : RarityStringToTypeDict()) {
        if (value != rarity) continue;
        if (found) throw std::logic_error("GetRarityStr: two words for one rarity");
        found = word;
    }
    if (!found) throw std::logic_error("GetRarityStr: no word for rarity " + std::to_string(static_cast<int>(rarity)));
    return *found;
}

std::optional<VOCombatItem::ParsedTuple> VOCombatItem::ParseTypeAndRarity(const std::string& text) {
    const auto parts = CSV::Split(text, '_');
    // Both words must match the tables exactly. "bow" gives one part and "bow_epic_2" three, so
    // both are refused here, while "_epic" passes the count and fails on its empty type word.
    if (parts.size() != 2) return std::nullopt;
    const auto* type = ItemStringToTypeDict().TryGet(parts[0]);
    const auto* rarity = RarityStringToTypeDict().TryGet(parts[1]);
    if (!type || !rarity) return std::nullopt;
    return ParsedTuple{*type, *rarity, parts[0], parts[1]};
}

bool VOCombatItem::Assign() {
    TypeStr = CSV::GetString("item_type");
    const auto* type = ItemStringToTypeDict().TryGet(TypeStr);
    // TypeStr keeps the cell's word even when it is unknown and Type falls back, so the two can
    // differ: "axe" leaves TypeStr "axe" with Type Sword. The key uses Type, not the word.
    Type = type ? *type : BuffType::Sword;
    RarityStr = CSV::GetString("item_rarity");
    const auto* rarity = RarityStringToTypeDict().TryGet(RarityStr);
    Rarity = rarity ? *rarity : BuffRarity::Common;
    const std::string effect = CSV::GetString("effect");
    Effect = effect.empty() ? nullptr : EffectDesc::Parse(effect);
    ShopDropWeight = CSV::GetInt("shop_drop_weight");
    ShopPriceCoins = CSV::GetInt("shop_price_coins");
    return true;
}

// A record of another class fails the cast and counts as different. When this returns true the
// parser drops the newer row, so the first row of a type and rarity stays.
bool VOCombatItem::CheckEqual(const VOEqual& other) const {
    const auto* item = dynamic_cast<const VOCombatItem*>(&other);
    return item && item->Type == Type && item->Rarity == Rarity;
}

bool VOCombatItemBonus::Assign() {
    ItemKind = CSV::GetString("item_kind");
    CandidateBonusEffect = EffectDesc::Parse(CSV::GetString("candidate_bonus_effect"));
    const auto parsed = VOCombatItem::ParseTypeAndRarity(ItemKind);
    // There is no fallback here, unlike in VOCombatItem: an item kind that does not split into a
    // known type and rarity throws.
    if (!parsed) throw std::logic_error("Nullable object must have a value. item_kind: '" + ItemKind + "'");
    Type = parsed->Type;
    Rarity = parsed->Rarity;
    return true;
}

bool VOCombatMastery::Assign() {
    Kind = CSV::GetString("kind");
    Rarity = CSV::GetRarity("rarity");
    Type = ParseMasteryType(CSV::GetString("type"));
    // Type decides how the value cell is read, so it must be parsed first. A "coins" row with the
    // value 50 sets IntValue to 50 and leaves Effect null; a "stars" row does not read the cell at
    // all.
    switch (Type) {
        case MasteryType::Effect: Effect = EffectDesc::Parse(CSV::GetString("value")); break;
        case MasteryType::Coins:
        case MasteryType::UpgradePull: IntValue = StrictInt(CSV::GetString("value")); break;
        case MasteryType::Stars: break;
    }
    return true;
}

bool VOCombatMastery::CheckEqual(const VOEqual& other) const {
    const auto* mastery = dynamic_cast<const VOCombatMastery*>(&other);
    return mastery && mastery->Kind == Kind && mastery->Rarity == Rarity;
}

std::string ToString(EffectCategory category) {
    switch (category) {
        case EffectCategory::Permanent: return "Permanent";
        case EffectCategory::Positive: return "Positive";
        case EffectCategory::Negative: return "Negative";
        case EffectCategory::NegativeLocked: return "NegativeLocked";
        case EffectCategory::Mastery: return "Mastery";
        case EffectCategory::Sphere: return "Sphere";
        case EffectCategory::Blessing: return "Blessing";
        case EffectCategory::Passive: return "Passive";
    }
    // A value outside the enumeration gives its number as text instead of throwing, so 9 comes
    // back as "9".
    return std::to_string(static_cast<int>(category));
}

bool VOCombatEffect::CheckEffectDesc(const EffectDesc& desc) const { return desc.Kind == Kind; }

bool VOCombatEffect::Assign() {
    Kind = CSV::GetString("kind");
    Category = ParseCategory(CSV::GetString("category"));
    Icon = CSV::GetString("icon");
    return true;
}

PassiveType VOPassive::ParsePassiveType(const std::string& word) {
    // A new passive needs a word here, an enumerator and a case in GetPassive; without the case,
    // its rows would load and building the passive would throw.
    static const std::pair<const char*, PassiveType> words[] = {
        {"on_start_mana", PassiveType::OnStartMana},
        {"on_start_shield", PassiveType::OnStartShield},
        {"on_distance_active", PassiveType::OnDistanceActive},
        {"on_cooldown_active", PassiveType::OnCooldownActive},
        {"on_attack_count_active", PassiveType::OnAttackCountActive},
        {"apply_effect", PassiveType::ApplyEffect},
        {"on_death_full_mana_active", PassiveType::OnDeathFullManaActive},
        {"buff_extra_effect", PassiveType::BuffExtraEffect},
        {"on_melee_damage_taken_active", PassiveType::OnMeleeDamageTakenActive},
        {"on_kill_active", PassiveType::OnKillActive},
    };
    for (const auto& [text, type] : words)
        if (word == text) return type;
    throw ArgumentOutOfRangeError("str", "unexpected str: '" + word + "'");
}

std::unique_ptr<AbstractUnitPassive> VOPassive::GetPassive(PassiveType type, const std::string& value,
                                                           const std::string& kind) {
    // The type decides what the value text means: a whole number, a fraction, a list split at ';',
    // or raw text for ApplyEffect. OnDeathFullManaActive and OnKillActive ignore it. An empty list
    // value still passes one empty string on.
    switch (type) {
        case PassiveType::OnStartMana: return std::make_unique<OnStartManaPassive>(kind, StrictInt(value));
        case PassiveType::OnStartShield: return std::make_unique<OnStartShieldPassive>(kind, StrictInt(value));
        case PassiveType::OnDistanceActive: return std::make_unique<OnDistanceActive>(kind, CSV::Split(value, ';'));
        case PassiveType::OnCooldownActive: return std::make_unique<OnCooldownActive>(kind, StrictFloat(value));
        case PassiveType::OnAttackCountActive: return std::make_unique<OnAttackCountActive>(kind, StrictInt(value));
        case PassiveType::ApplyEffect: return std::make_unique<ApplyEffectPassive>(kind, value);
        case PassiveType::OnDeathFullManaActive: return std::make_unique<OnDeathFullManaActive>(kind);
        case PassiveType::BuffExtraEffect:
            return std::make_unique<BuffExtraEffectPassive>(kind, CSV::Split(value, ';'));
        case PassiveType::OnMeleeDamageTakenActive:
            return std::make_unique<OnMeleeDamageTakenActive>(kind, StrictInt(value));
        case PassiveType::OnKillActive: return std::make_unique<OnKillActive>(kind);
    }
    throw ArgumentOutOfRangeError("type", "");
}

std::unique_ptr<AbstractUnitPassive> VOPassive::GetPassive1() const {
    // The kind marks whether the slot is used. Passive1 cannot, since an unused slot keeps its
    // initial OnStartMana.
    if (Passive1Kind.empty()) return nullptr;
    return GetPassive(Passive1, Passive1Value, Passive1Kind);
}

std::unique_ptr<AbstractUnitPassive> VOPassive::GetPassive2() const {
    if (Passive2Kind.empty()) return nullptr;
    return GetPassive(Passive2, Passive2Value, Passive2Kind);
}

bool VOPassive::Assign() {
    Kind = CSV::GetString("kind");
    Passive1Kind = CSV::GetString("passive1_kind");
    // The type word is parsed only for a used slot, so a row without a passive may leave these
    // cells empty without making ParsePassiveType throw.
    if (!Passive1Kind.empty()) {
        Passive1 = ParsePassiveType(CSV::GetString("passive1"));
        Passive1Value = CSV::GetString("passive1_value");
    }
    // This slot does not depend on the first: a row may fill it and leave the first empty.
    Passive2Kind = CSV::GetString("passive2_kind");
    if (!Passive2Kind.empty()) {
        Passive2 = ParsePassiveType(CSV::GetString("passive2"));
        Passive2Value = CSV::GetString("passive2_value");
    }
    return true;
}

bool VOPassive::CheckEqual(const VOEqual& other) const {
    const auto* passive = dynamic_cast<const VOPassive*>(&other);
    // Only the unit kind counts, so a second row for it is dropped even when its passives differ.
    return passive && passive->Kind == Kind;
}

}  // namespace Game
