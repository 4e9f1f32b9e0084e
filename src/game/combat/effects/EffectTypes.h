#pragma once
// The vocabularies of effects: the mechanics under which effects store their numbers, the layers in
// which they count, the damage kinds, the damage-over-time types and where an effect came from.

#include <cstdint>
#include <string_view>

namespace Game {

enum class EffectMechanic : std::int32_t {
    Duration = 0,
    Incapacitation = 1,
    ModifyPhysicalDamage = 2,
    ModifyMagicalDamage = 3,
    ModifyMaxHealth = 4,
    ModifyDefence = 5,
    ModifyEvasion = 6,
    ModifyActionSpeed = 7,
    ModifyCriticalChance = 8,
    ModifyCriticalDamage = 9,
    MultiplyEvasion = 10,
    MultiplyCriticalChance = 11,
    ModifyBuffEfficacy = 12,
    ModifyDamageOverTime = 13,
    ModifyManaOnHit = 14,
    DisableCritical = 15,
    Stealth = 16,
    LowPriorityTarget = 17,
    OnHit = 18,
    OnKill = 19,
    OnTick = 20,
    OnTakeDamage = 21,
    Resurrection = 22,
    Block = 23,
    ShieldShatter = 24,
};

enum class EffectOrder : std::int32_t { Base = 0, Arena = 1, Combat = 2 };

enum class DamageScaling : std::int32_t { None = 0, Physical = 1, Magical = 2, Holy = 3 };

enum class DOTType : std::int32_t { Default = 0, Ignite = 1, Poison = 2 };

enum class EffectSourceType : std::int32_t { Attack = 0, Ultimate = 1, Active = 2, Proc = 3, Buff = 4 };

std::string_view ToString(EffectMechanic mechanic);
std::string_view ToString(EffectOrder order);
std::string_view ToString(EffectSourceType type);

}  // namespace Game
