#pragma once
// The one way to make a live effect: from a descriptor, the kind of source that applies it and the
// source unit, if any.

#include "game/combat/effects/AbstractEffect.h"

#include <memory>
#include <string>

namespace Game {

class Unit;

class EffectFactory {
public:
    static EffectPtr Create(const EffectDesc& desc, EffectSourceType type, std::shared_ptr<Unit> unit);
    static EffectPtr Create(const EffectDescPtr& desc, EffectSourceType type, std::shared_ptr<Unit> unit);
    static bool IsDamageOverTime(const std::string& kind);
    static DamageScaling GetDamageOverTimeScaling(const std::string& kind);
};

}  // namespace Game
