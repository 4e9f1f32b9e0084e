#pragma once
// A unit's stat record as the fight reads it and as merging changes it: kind, team, base stats, stars,
// carried items and the effects it brings into the fight.

#include "game/combat/effects/AbstractEffect.h"
#include "game/combat/units/IBuffData.h"
#include "game/combat/units/UnitTeam.h"
#include "game/config/HeroRecords.h"

#include <memory>
#include <string>
#include <vector>

namespace Game {

class IUnitData {
public:
    virtual ~IUnitData() = default;
    virtual const std::string& Kind() const = 0;
    virtual UnitTeam Team() const = 0;
    virtual int Health() const = 0;
    virtual int PhysicalDamage() const = 0;
    virtual int MagicalDamage() const = 0;
    virtual int Defence() const = 0;
    virtual int ActionSpeed() const = 0;
    virtual int Stars() const = 0;
    virtual float CriticalChance() const = 0;
    virtual float CriticalDamage() const = 0;
    virtual const std::vector<std::shared_ptr<IBuffData>>& Buffs() const = 0;
    virtual const std::vector<EffectPtr>& BaseEffectsList() const = 0;
    virtual const std::vector<EffectPtr>& ArenaEffectsList() const = 0;
    virtual bool CanMerge(const IUnitData& other) const = 0;
    virtual bool CanApplyBuff(const IBuffData& item) const = 0;
    virtual bool CanUpgradeStars() const = 0;
    virtual void UpgradeStars() = 0;
    virtual const std::vector<VOSpellHitType>& ResistanceList() const = 0;
    virtual const std::vector<VOSpellHitType>& WeaknessList() const = 0;
};

}  // namespace Game
