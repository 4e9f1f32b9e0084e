#pragma once
// The one way to make a live effect: from a descriptor, the kind of source that applies it and the
// source unit, if any.

#include "game/combat/effects/AbstractEffect.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Game {

class Unit;

class EffectFactory {
public:
    using Creator = std::function<EffectPtr(std::shared_ptr<const VOCombatEffect> effectData, EffectDescPtr desc,
                                            EffectSource source)>;

    static EffectPtr Create(const EffectDesc& desc, EffectSourceType type, std::shared_ptr<Unit> unit);
    static EffectPtr Create(const EffectDescPtr& desc, EffectSourceType type, std::shared_ptr<Unit> unit = nullptr);
    // Puts another class in place of a kind's own (tables that need no behaviour from their effects).
    static void Register(std::string kind, Creator creator);
    static bool IsRegistered(const std::string& kind);
    // Every kind the combat builds itself, in name order.
    static std::vector<std::string> BuiltInKinds();
    static bool IsDamageOverTime(const std::string& kind);
    static DamageScaling GetDamageOverTimeScaling(const std::string& kind);
};

}  // namespace Game
