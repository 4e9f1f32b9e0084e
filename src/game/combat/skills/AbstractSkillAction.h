#pragma once
// What a skill does to the units it reaches. Here: the shared area hit around one cell that holy
// detonations and shield shatter deal.

#include "game/combat/board/CellPosition.h"
#include "game/combat/effects/EffectTypes.h"
#include "game/config/HeroRecords.h"

namespace Game {

class Unit;

class AbstractSkillAction {
public:
    virtual ~AbstractSkillAction() = default;

    // Every targetable unit of another team on the cell or one of its neighbours on the board takes a
    // direct, non-critical, non-evadable hit from the caster.
    static void CastAreaDamage(Unit& caster, CellPosition cell, int damage, DamageScaling scaling,
                               VOSpellHitType hitType);
};

}  // namespace Game
