/*
 * Loads the quest, login reward, dungeon effect and blessing rows. Each Assign reads its columns
 * through CSV by name; task and team words become enums and throw when unknown, and effect texts
 * become descriptions, which a blessing bonus also turns into an effect object. CheckEqual
 * compares key fields, but for blessings the kind decides whether the row has a key at all.
 */
#include "game/config/QuestRecords.h"

#include "game/combat/effects/EffectDesc.h"
#include "game/combat/effects/EffectFactory.h"
#include "game/config/ArgumentOutOfRangeError.h"
#include "game/config/VOCost.h"
#include "game/config/VORequirement.h"

#include <array>
#include <stdexcept>

namespace Game {
namespace {

// The position of a word is the numeric value of its DailyQuestTask, because VODailyQuest::Assign
// casts the index, so a new word must go in at its enum position. CombatUse and CombatKill are
// absent since their words carry a kind. The array size must match too: a missing word would leave
// a null pointer for the comparison to read.
constexpr std::array<const char*, 22> TaskWords = {
    "watch_ads",
    "combat_complete_map",
    "combat_merge_hero_epic",
    "combat_enemies_killed",
    "combat_physical_damage",
    "combat_magic_damage",
    "combat_holy_damage",
    "combat_poison_dot",
    "combat_ignite_dot",
    "combat_heal",
    "combat_shield_damage",
    "combat_stun",
    "combat_merge_buff_legend",
    "combat_resurrect",
    "combat_complete_level",
    "combat_crit_strikes",
    "combat_crit_damage",
    "combat_pull_hero",
    "combat_expand_squad",
    "castle_spend_energy",
    "forge_merge_equipment",
    "shop_open_chest",
};

UnitTeam ParseTeam(const std::string& word) {
    if (word == "player") return UnitTeam::TeamPlayer;
    if (word == "enemy") return UnitTeam::TeamEnemy;
    throw ArgumentOutOfRangeError("str", "unexpected str: '" + word + "'");
}

}  // namespace

std::string ToString(DailyQuestTask task) {
    static constexpr std::array<const char*, 24> names{"WatchAds",
                                                       "CombatCompleteMap",
                                                       "CombatMergeHeroEpic",
                                                       "CombatEnemiesKilled",
                                                       "CombatPhysicalDamage",
                                                       "CombatMagicDamage",
                                                       "CombatHolyDamage",
                                                       "CombatPoisonDot",
                                                       "CombatIgniteDot",
                                                       "CombatHeal",
                                                       "CombatShieldDamage",
                                                       "CombatStun",
                                                       "CombatMergeBuffLegend",
                                                       "CombatResurrect",
                                                       "CombatCompleteLevel",
                                                       "CombatCritStrikes",
                                                       "CombatCritDamage",
                                                       "CombatPullHero",
                                                       "CombatExpandSquad",
                                                       "CastleSpendEnergy",
                                                       "ForgeMergeEquipment",
                                                       "ShopOpenChest",
                                                       "CombatUse",
                                                       "CombatKill"};
    // A negative value turns into a huge index here, so it too ends as "Unknown".
    const auto index = static_cast<std::size_t>(task);
    return index < names.size() ? names[index] : "Unknown";
}

bool VODailyQuest::Assign() {
    const std::string word = CSV::GetString("task");
    const auto parts = CSV::Split(word, '_');
    bool parsed = false;
    // The third part is required because it holds the kind: "combat_use" alone goes on to the word
    // table, where it matches nothing and throws.
    if (parts.size() >= 3 && parts[0] == "combat" && (parts[1] == "use" || parts[1] == "kill")) {
        Task = parts[1] == "use" ? DailyQuestTask::CombatUse : DailyQuestTask::CombatKill;
        std::string kind = parts[2];
        // A kind may itself contain underscores, so the rest is joined again:
        // "combat_kill_orc_boss" splits into four parts and gives the kind "orc_boss".
        for (std::size_t i = 3; i < parts.size(); ++i) kind += "_" + parts[i];
        Kind = kind;
        parsed = true;
    }
    if (!parsed) {
        for (std::size_t i = 0; i < TaskWords.size() && !parsed; ++i) {
            if (word != TaskWords[i]) continue;
            Task = static_cast<DailyQuestTask>(i);
            parsed = true;
        }
        if (!parsed) throw ArgumentOutOfRangeError("value", "unexpected task: '" + word + "'");
    }
    // Derived from Task, not read from a column, so the two agree after loading.
    IsAdsQuest = Task == DailyQuestTask::WatchAds;
    TaskCount = CSV::GetInt("count");
    ScaleCount = CSV::GetBool("scale_count", false);
    Requirement = CSV::GetRequirement("requirement");
    return true;
}

// Two unset kinds compare equal, so a fixed task has a single key, while kill tasks for different
// kinds remain distinct.
bool VODailyQuest::CheckEqual(const VOEqual& other) const {
    const auto* quest = dynamic_cast<const VODailyQuest*>(&other);
    return quest && quest->Task == Task && quest->Kind == Kind;
}

bool VODailyQuestReward::Assign() {
    Id = CSV::GetInt("id");
    Rarity = CSV::GetRarity("rarity");
    Reward = CSV::GetCost("reward");
    return true;
}

bool VODailyQuestReward::CheckEqual(const VOEqual& other) const {
    const auto* reward = dynamic_cast<const VODailyQuestReward*>(&other);
    return reward && reward->Id == Id;
}

bool VODailyReward::Assign() {
    Day = CSV::GetInt("day");
    Rewards = CSV::GetCostList("rewards");
    return true;
}

bool VODailyReward::CheckEqual(const VOEqual& other) const {
    const auto* reward = dynamic_cast<const VODailyReward*>(&other);
    return reward && reward->Day == Day;
}

// The effects stay descriptions here; unlike in a blessing bonus, no effect object is created from
// them.
bool VODungeonEffect::Assign() {
    Index = CSV::GetInt("index");
    UpsideTarget = ParseTeam(CSV::GetString("upside_target"));
    UpsideEffect = EffectDesc::Parse(CSV::GetString("upside_effect"));
    DownsideTarget = ParseTeam(CSV::GetString("downside_target"));
    DownsideEffect = EffectDesc::Parse(CSV::GetString("downside_effect"));
    return true;
}

bool VODungeonEffect::CheckEqual(const VOEqual& other) const {
    const auto* effect = dynamic_cast<const VODungeonEffect*>(&other);
    return effect && effect->Index == Index;
}

bool VOBlessingBonus::IsExtraBonus() const {
    constexpr std::string_view suffix = "_bonus";
    // The size test must come first: for a shorter kind the subtraction would wrap around and
    // substr would throw. "drop_bonus" is an extra bonus, "bonus" is not.
    return Kind.size() >= suffix.size() && std::string_view(Kind).substr(Kind.size() - suffix.size()) == suffix;
}

bool VOBlessingBonus::Assign() {
    Kind = CSV::GetString("kind");
    Level = CSV::GetInt("level");
    const std::string effect = CSV::GetString("effect");
    // An empty cell is allowed and leaves both effect pointers null in a new record, so users must
    // test them.
    if (!effect.empty()) {
        // The qualification is needed because the member EffectDesc hides the class of that name.
        EffectDesc = Game::EffectDesc::Parse(effect);
        ApplicableEffect = EffectFactory::Create(EffectDesc, EffectSourceType::Buff);
        // Throwing here means that a loaded row with effect text has a non-null ApplicableEffect.
        if (!ApplicableEffect) throw std::invalid_argument("VOBlessingBonus: cant create effect");
    }
    DropsBonus = CSV::GetInt("drops_bonus");
    Requirement = CSV::GetInt("requirement");
    return true;
}

// Testing this row for a main bonus covers both, since an equal Kind makes the other one main too.
// An extra bonus does not even equal itself.
bool VOBlessingBonus::CheckEqual(const VOEqual& other) const {
    const auto* bonus = dynamic_cast<const VOBlessingBonus*>(&other);
    // Only a main bonus has a key; extra bonuses of one kind may stand side by side.
    return bonus && IsMainBonus() && bonus->Kind == Kind && bonus->Level == Level;
}

}  // namespace Game
