#pragma once
// A combat item as the rest of the fight sees it: its type and rarity, its base effect (none for a
// book) and its bonus effects, and the merge rules between two items.

#include "game/combat/effects/AbstractEffect.h"
#include "game/combat/units/BuffType.h"

#include <memory>
#include <vector>

namespace Game {

class IBuffData {
public:
    virtual ~IBuffData() = default;
    // Named with Get because a member may not share its name with the type it returns.
    virtual BuffType GetBuffType() const = 0;
    virtual BuffRarity GetBuffRarity() const = 0;
    virtual const EffectPtr& BaseEffect() const = 0;
    virtual const std::vector<EffectPtr>& Effects() const = 0;
    virtual bool CanMerge(const IBuffData& other) const = 0;
    virtual void Upgrade(const IBuffData& other) = 0;
    // The highest star count a book still raises.
    virtual int GetBookBuffLimit() const = 0;
};

}  // namespace Game
