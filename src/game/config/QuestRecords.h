#pragma once
// The daily activities and the bonuses around runs: daily and weekly quests and their rewards, the
// login reward, the dungeon's day effects and the blessing bonuses.

#include "game/combat/units/UnitTeam.h"
#include "game/config/CSV.h"
#include "game/config/TRarity.h"
#include "game/config/VOEqual.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Game {

class AbstractEffect;
class EffectDesc;
class VORequirement;

enum class DailyQuestTask : std::int32_t {
    WatchAds = 0,
    CombatCompleteMap = 1,
    CombatMergeHeroEpic = 2,
    CombatEnemiesKilled = 3,
    CombatPhysicalDamage = 4,
    CombatMagicDamage = 5,
    CombatHolyDamage = 6,
    CombatPoisonDot = 7,
    CombatIgniteDot = 8,
    CombatHeal = 9,
    CombatShieldDamage = 10,
    CombatStun = 11,
    CombatMergeBuffLegend = 12,
    CombatResurrect = 13,
    CombatCompleteLevel = 14,
    CombatCritStrikes = 15,
    CombatCritDamage = 16,
    CombatPullHero = 17,
    CombatExpandSquad = 18,
    CastleSpendEnergy = 19,
    ForgeMergeEquipment = 20,
    ShopOpenChest = 21,
    CombatUse = 22,
    CombatKill = 23,
};

// The task's enumeration name, as texts and statistics name it ("CombatKill").
std::string ToString(DailyQuestTask task);

// One quest task of the daily or weekly list. Key: Task and Kind.
class VODailyQuest : public VOEqual {
public:
    bool IsAdsQuest = false;
    DailyQuestTask Task = DailyQuestTask::WatchAds;
    // The unit or spell kind of a use or kill task.
    std::optional<std::string> Kind;
    std::int32_t TaskCount = 0;
    bool ScaleCount = false;
    std::shared_ptr<VORequirement> Requirement;

    bool Assign() override;
    bool CheckEqual(const VOEqual& other) const override;
};

// One reward candidate of the quest lists. Key: Id.
class VODailyQuestReward : public VOEqual {
public:
    std::int32_t Id = 0;
    TRarity Rarity = TRarity::Common;
    CostPtr Reward;

    bool Assign() override;
    bool CheckEqual(const VOEqual& other) const override;
};

// One day of the login reward. Key: Day.
class VODailyReward : public VOEqual {
public:
    std::int32_t Day = 0;
    std::optional<CostList> Rewards = CostList{};

    bool Assign() override;
    bool CheckEqual(const VOEqual& other) const override;
};

// One dungeon day effect: an upside for one team and a downside for another. Key: Index.
class VODungeonEffect : public VOEqual {
public:
    std::int32_t Index = 0;
    UnitTeam UpsideTarget = UnitTeam::TeamPlayer;
    std::shared_ptr<EffectDesc> UpsideEffect;
    UnitTeam DownsideTarget = UnitTeam::TeamPlayer;
    std::shared_ptr<EffectDesc> DownsideEffect;

    bool Assign() override;
    bool CheckEqual(const VOEqual& other) const override;
};

// One blessing bonus and level. A kind ending in "_bonus" is an extra bonus, any other a main bonus.
class VOBlessingBonus : public VOEqual {
public:
    std::string Kind;
    std::int32_t Level = 0;
    std::shared_ptr<Game::EffectDesc> EffectDesc;
    std::shared_ptr<AbstractEffect> ApplicableEffect;
    std::int32_t DropsBonus = 0;
    // For an extra bonus: the blessing activations from which it applies.
    std::int32_t Requirement = 0;

    bool IsExtraBonus() const;
    bool IsMainBonus() const { return !IsExtraBonus(); }

    bool Assign() override;
    bool CheckEqual(const VOEqual& other) const override;
};

}  // namespace Game
