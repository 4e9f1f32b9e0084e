/*
 * Gives enum values readable names, for messages such as the factory's error for an unknown kind.
 * Mechanics are looked up by position in a table, while orders and source types go through a
 * switch. A value outside its enum yields Unknown instead of failing, and the returned views point
 * at string literals, so they stay valid after the call.
 */
#include "game/combat/effects/EffectTypes.h"

#include <array>

namespace Game {

std::string_view ToString(EffectMechanic mechanic) {
    // Position is the only link to the enum: ModifyDefence is 5, so its name must stand at index
    // 5. A mechanic inserted in the middle needs its name at the same place, and the size must
    // grow with it. A size too large for the list would leave empty names at the end.
    static constexpr std::array<std::string_view, 25> names{"Duration",
                                                            "Incapacitation",
                                                            "ModifyPhysicalDamage",
                                                            "ModifyMagicalDamage",
                                                            "ModifyMaxHealth",
                                                            "ModifyDefence",
                                                            "ModifyEvasion",
                                                            "ModifyActionSpeed",
                                                            "ModifyCriticalChance",
                                                            "ModifyCriticalDamage",
                                                            "MultiplyEvasion",
                                                            "MultiplyCriticalChance",
                                                            "ModifyBuffEfficacy",
                                                            "ModifyDamageOverTime",
                                                            "ModifyManaOnHit",
                                                            "DisableCritical",
                                                            "Stealth",
                                                            "LowPriorityTarget",
                                                            "OnHit",
                                                            "OnKill",
                                                            "OnTick",
                                                            "OnTakeDamage",
                                                            "Resurrection",
                                                            "Block",
                                                            "ShieldShatter"};
    // The cast turns a negative value into a very large index, so the single comparison below
    // rejects both ends.
    const auto index = static_cast<std::size_t>(mechanic);
    return index < names.size() ? names[index] : std::string_view("Unknown");
}

std::string_view ToString(EffectOrder order) {
    switch (order) {
        case EffectOrder::Base: return "Base";
        case EffectOrder::Arena: return "Arena";
        case EffectOrder::Combat: return "Combat";
    }
    // Reached only by a number cast to the enum that matches no enumerator. Leaving out a default
    // case lets compilers warn when a new enumerator has no name.
    return "Unknown";
}

std::string_view ToString(EffectSourceType type) {
    switch (type) {
        case EffectSourceType::Attack: return "Attack";
        case EffectSourceType::Ultimate: return "Ultimate";
        case EffectSourceType::Active: return "Active";
        case EffectSourceType::Proc: return "Proc";
        case EffectSourceType::Buff: return "Buff";
    }
    return "Unknown";
}

}  // namespace Game
