#pragma once
// A combat item as the rest of the fight sees it: its type and rarity, its base effect (none for a
// book) and its bonus effects, and the merge rules between two items.

#include "game/combat/effects/AbstractEffect.h"

#include <memory>
#include <vector>

namespace Game {

enum class BuffType : int { Sword = 0, Staff = 1, Armor = 2, Bow = 3, Shield = 4, Book = 5 };
enum class BuffRarity : int { Common = 0, Rare = 1, Epic = 2, Legend = 3 };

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
