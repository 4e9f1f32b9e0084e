/*
 * Parses the words of a configured action into typed value records. The numeric records read their
 * words by fixed position through IntWord and FloatWord, which throw on a missing or unreadable
 * word, and ignore extra ones. The effect records pass their words to EffectDesc::Parse. Because
 * errors are thrown from constructors, no half-filled record comes into being.
 */
#include "game/combat/skills/SkillActionData.h"

#include "game/config/ArgumentOutOfRangeError.h"
#include "game/config/CombatRecords.h"
#include "game/config/Conf.h"
#include "platform/core/Numbers.h"

#include <stdexcept>

namespace Game {
namespace {

// The message counts from one: asking for index 1 of a single word reports missing word 2.
const std::string& Word(const std::vector<std::string>& words, std::size_t index) {
    if (index >= words.size())
        throw std::invalid_argument("skill action value: missing word " + std::to_string(index + 1));
    return words[index];
}

std::int32_t IntWord(const std::vector<std::string>& words, std::size_t index) {
    const auto& word = Word(words, index);
    const auto value = platform::Numbers::ParseInt(word);
    if (!value) throw std::invalid_argument("The input string '" + word + "' was not in a correct format.");
    return *value;
}

float FloatWord(const std::vector<std::string>& words, std::size_t index) {
    const auto& word = Word(words, index);
    const auto value = platform::Numbers::ParseFloat(word);
    if (!value) throw std::invalid_argument("The input string '" + word + "' was not in a correct format.");
    return *value;
}

}  // namespace

DamageSkillData::DamageSkillData(const std::vector<std::string>& words) : DamageMultiplier(IntWord(words, 0)) {}

// The words "150 3 2 50" give multiplier 150, 3 hits, range 2 and fallback 50.
ChainDamageSkillData::ChainDamageSkillData(const std::vector<std::string>& words)
    : DamageMultiplier(IntWord(words, 0)),
      HitCount(IntWord(words, 1)),
      HitRange(IntWord(words, 2)),
      DamageFallback(IntWord(words, 3)) {}

HolyDamageSkillData::HolyDamageSkillData(const std::vector<std::string>& words)
    : DamageMultiplier(IntWord(words, 0)), HolyStacks(IntWord(words, 1)) {}

DamageOverTimeSkillData::DamageOverTimeSkillData(const std::vector<std::string>& words)
    : DamageMultiplier(IntWord(words, 0)), DamageDuration(FloatWord(words, 1)) {}

// The descriptor is parsed first because its kind is the key of the table row. The row's sign is
// stored here, so applying the effect needs no further lookup.
EffectSkillData::EffectSkillData(const std::vector<std::string>& words) : Desc(EffectDesc::Parse(words)) {
    const auto row = Conf::GetCombatEffect(Desc->Kind);
    if (!row) throw std::invalid_argument("EffectSkillData: no effect row for '" + Desc->Kind + "'");
    IsNegative = row->IsNegative();
}

EffectOverTimeSkillData::EffectOverTimeSkillData(const std::vector<std::string>& words)
    : Duration(FloatWord(words, 0)) {
    // Called for its check alone: a duration with no descriptor after it fails as a missing word,
    // before an empty list reaches the parser.
    Word(words, 1);
    Desc = EffectDesc::Parse(std::vector<std::string>(words.begin() + 1, words.end()));
}

HealSkillData::HealSkillData(const std::vector<std::string>& words) : Heal(IntWord(words, 0)) {}

HealFromMaxHealthSkillData::HealFromMaxHealthSkillData(const std::vector<std::string>& words)
    : HealMultiplier(IntWord(words, 0)) {}

ShieldSkillData::ShieldSkillData(const std::vector<std::string>& words) : ShieldMultiplier(IntWord(words, 0)) {}

BurnManaData::BurnManaData(const std::vector<std::string>& words) : Value(IntWord(words, 0)) {}

// The flag names the sign of the effects to remove, which CleanseAction also uses to pick the
// side. The match is exact, so any other spelling throws.
CleanseData::CleanseData(const std::vector<std::string>& words) {
    const auto& word = Word(words, 0);
    if (word == "buffs") IsNegative = false;
    else if (word == "debuffs")
        IsNegative = true;
    else
        throw ArgumentOutOfRangeError("type", word);
}

}  // namespace Game
