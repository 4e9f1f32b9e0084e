#pragma once
// One of up to two passives of a hero kind: a small object with state of its own, built anew for every
// unit, that reacts to the unit's life in a round through hooks called by the unit, its AI and the
// combat manager. The base does nothing.

#include "game/combat/effects/AbstractEffect.h"
#include "game/combat/skills/SkillType.h"
#include "game/combat/units/IBuffData.h"

#include <memory>
#include <string>

namespace Game {

class Unit;
class UnitController;
class AbstractSkill;
class AreaSkill;

class AbstractUnitPassive {
public:
    explicit AbstractUnitPassive(std::string passiveKind) : PassiveKind(std::move(passiveKind)) {}
    virtual ~AbstractUnitPassive() = default;

    std::string PassiveKind;

    virtual void OnStart(Unit&) {}
    virtual EffectPtr OnStartEffect(Unit&) { return nullptr; }
    virtual void OnSkillCompleted(SkillType, UnitController&, Unit*) {}
    virtual void OnDeathCastActive(Unit&, AreaSkill*) {}
    virtual void OnKillCastActive(Unit&, Unit&, AreaSkill*) {}
    virtual void OnDamageTaken(Unit&, Unit&) {}
    virtual bool ActiveSkillTrigger(Unit&) { return false; }
    virtual EffectPtr GetBuffExtraEffect(BuffType) const { return nullptr; }
    virtual std::string GetPassiveDesc(Unit& unit);
};

}  // namespace Game
