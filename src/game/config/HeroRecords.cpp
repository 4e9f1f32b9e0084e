/*
 * Fills hero, hero merge and enemy records from CSV columns and defines their keys. The word
 * parsers differ in strictness: an unknown enemy type throws, while an unknown hit type becomes
 * None and is judged later. VOEnemy::Assign is the only one here that can return false, after it
 * has read all its columns and compared the two hit type lists.
 */
#include "game/config/HeroRecords.h"

#include "game/config/ArgumentOutOfRangeError.h"
#include "game/config/CSV.h"

#include <algorithm>

namespace Game {
namespace {

// Keeps one entry for each word, in cell order and with unknown words as None, so the list size
// reflects the words written: "fire;cold" gives Fire and Cold. An empty cell gives an empty list.
std::vector<VOSpellHitType> ReadHitTypeList(std::string_view column) {
    std::vector<VOSpellHitType> list;
    const std::string text = CSV::GetString(column);
    if (text.empty()) return list;
    for (const auto& word : CSV::Split(text, ';')) list.push_back(ParseSpellHitType(word));
    return list;
}

VOEnemyType ParseEnemyType(const std::string& word) {
    if (word == "normal") return VOEnemyType::Normal;
    if (word == "elite") return VOEnemyType::Elite;
    if (word == "boss") return VOEnemyType::Boss;
    throw ArgumentOutOfRangeError("str", "unexpected str: '" + word + "'");
}

bool Contains(const std::vector<VOSpellHitType>& list, VOSpellHitType type) {
    return std::find(list.begin(), list.end(), type) != list.end();
}

}  // namespace

// Never throws: a misspelt or capitalised word such as "Fire" gives None, so callers must handle
// that value.
VOSpellHitType ParseSpellHitType(const std::string& word) {
    if (word == "fire") return VOSpellHitType::Fire;
    if (word == "cold") return VOSpellHitType::Cold;
    if (word == "poison") return VOSpellHitType::Poison;
    if (word == "physical") return VOSpellHitType::Physical;
    if (word == "magical") return VOSpellHitType::Magical;
    if (word == "holy") return VOSpellHitType::Holy;
    return VOSpellHitType::None;
}

bool VOHero::Assign() {
    Kind = CSV::GetString("kind");
    Class = CSV::GetString("class");
    Level = CSV::GetInt("level");
    DamagePhysical = CSV::GetInt("damage_physical");
    DamageMagical = CSV::GetInt("damage_magical");
    ActionSpeed = CSV::GetInt("action_speed");
    MoveSpeed = CSV::GetInt("move_speed");
    Health = CSV::GetInt("health");
    Defence = CSV::GetInt("defence");
    CriticalChance = CSV::GetFloat("crit_chance");
    CriticalDamage = CSV::GetFloat("crit_damage");
    Cards = CSV::GetInt("cards");
    SoonInGame = CSV::GetBool("soon_in_game", false);
    return true;
}

// Each level of a hero is its own row, so Kind alone does not identify one.
bool VOHero::CheckEqual(const VOEqual& other) const {
    const auto* hero = dynamic_cast<const VOHero*>(&other);
    return hero && hero->Kind == Kind && hero->Level == Level;
}

bool VOHeroMerge::Assign() {
    Stars = CSV::GetInt("stars");
    HealthScale = CSV::GetFloat("health_scale");
    DefenceScale = CSV::GetFloat("defence_scale");
    PhysicalDamageScale = CSV::GetFloat("physical_damage_scale");
    MagicalDamageScale = CSV::GetFloat("magical_damage_scale");
    return true;
}

// Stars is the whole key; two rows with the same stars are equal even if their scales differ.
bool VOHeroMerge::CheckEqual(const VOEqual& other) const {
    const auto* merge = dynamic_cast<const VOHeroMerge*>(&other);
    return merge && merge->Stars == Stars;
}

bool VOEnemy::Assign() {
    Kind = CSV::GetString("kind");
    // An unknown type word throws here, before the remaining columns are read.
    Type = ParseEnemyType(CSV::GetString("type"));
    DamagePhysical = CSV::GetInt("damage_physical");
    DamageMagical = CSV::GetInt("damage_magical");
    ActionSpeed = CSV::GetInt("action_speed");
    Health = CSV::GetInt("health");
    Defence = CSV::GetInt("defence");
    MoveSpeed = CSV::GetInt("move_speed");
    SpecialHit = CSV::GetInt("special_hit");
    Special = CSV::GetNullString("special");
    SpecialRarity = CSV::GetRarity("special_rarity");
    ResistanceList = ReadHitTypeList("resistance");
    WeaknessList = ReadHitTypeList("weakness");
    // An enemy resists at most one hit type and is weak to at most one; two unrecognised words (both
    // None) in the two lists collide.
    if (ResistanceList.size() > 1 || WeaknessList.size() > 1) return false;
    // Each list holds at most one entry by now, so this is true only when both hold the same type.
    const bool shared = std::any_of(ResistanceList.begin(), ResistanceList.end(),
                                    [&](VOSpellHitType type) { return Contains(WeaknessList, type); });
    const bool holdsNone =
        Contains(ResistanceList, VOSpellHitType::None) || Contains(WeaknessList, VOSpellHitType::None);
    // Both conditions are needed to reject. Unknown words in both columns share None and fail. An
    // unknown word against "fire" shares nothing and passes, and "fire" in both columns passes
    // because None is absent.
    return !(shared && holdsNone);
}

// Type and stats are outside the key, so one kind cannot have separate normal and boss rows that
// compare as different.
bool VOEnemy::CheckEqual(const VOEqual& other) const {
    const auto* enemy = dynamic_cast<const VOEnemy*>(&other);
    return enemy && enemy->Kind == Kind;
}

}  // namespace Game
