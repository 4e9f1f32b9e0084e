#pragma once
// The value records of configured skill actions, built from the blank-separated words of an action's
// value cell when the configuration loads. A missing or malformed word is an error at that time.

#include "game/combat/effects/EffectDesc.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Game {

class ISkillActionData {
public:
    virtual ~ISkillActionData() = default;
};

class DamageSkillData : public ISkillActionData {
public:
    explicit DamageSkillData(const std::vector<std::string>& words);
    explicit DamageSkillData(std::int32_t damageMultiplier) : DamageMultiplier(damageMultiplier) {}
    std::int32_t DamageMultiplier = 0;
};

class ChainDamageSkillData : public ISkillActionData {
public:
    explicit ChainDamageSkillData(const std::vector<std::string>& words);
    std::int32_t DamageMultiplier = 0;
    std::int32_t HitCount = 0;
    std::int32_t HitRange = 0;
    std::int32_t DamageFallback = 0;
};

class HolyDamageSkillData : public ISkillActionData {
public:
    explicit HolyDamageSkillData(const std::vector<std::string>& words);
    std::int32_t DamageMultiplier = 0;
    std::int32_t HolyStacks = 0;
};

class DamageOverTimeSkillData : public ISkillActionData {
public:
    explicit DamageOverTimeSkillData(const std::vector<std::string>& words);
    DamageOverTimeSkillData(std::int32_t damageMultiplier, float damageDuration)
        : DamageMultiplier(damageMultiplier), DamageDuration(damageDuration) {}
    std::int32_t DamageMultiplier = 0;
    float DamageDuration = 0.0f;
};

class EffectSkillData : public ISkillActionData {
public:
    // The words form a descriptor; its kind needs a row in the effect table.
    explicit EffectSkillData(const std::vector<std::string>& words);
    std::shared_ptr<EffectDesc> Desc;
    bool IsNegative = false;
};

class EffectOverTimeSkillData : public ISkillActionData {
public:
    explicit EffectOverTimeSkillData(const std::vector<std::string>& words);
    float Duration = 0.0f;
    std::shared_ptr<EffectDesc> Desc;
};

class HealSkillData : public ISkillActionData {
public:
    explicit HealSkillData(const std::vector<std::string>& words);
    std::int32_t Heal = 0;
};

class HealFromMaxHealthSkillData : public ISkillActionData {
public:
    explicit HealFromMaxHealthSkillData(const std::vector<std::string>& words);
    std::int32_t HealMultiplier = 0;
};

class ShieldSkillData : public ISkillActionData {
public:
    explicit ShieldSkillData(const std::vector<std::string>& words);
    std::int32_t ShieldMultiplier = 0;
};

class BurnManaData : public ISkillActionData {
public:
    explicit BurnManaData(const std::vector<std::string>& words);
    std::int32_t Value = 0;
};

class CleanseData : public ISkillActionData {
public:
    // "buffs" removes positive effects, "debuffs" negative ones.
    explicit CleanseData(const std::vector<std::string>& words);
    bool IsNegative = false;
};

}  // namespace Game
