#pragma once
// One hit from a dealer to a receiver: what the dealer sends, and what the receiver writes back about
// what the hit did.

#include "game/combat/effects/EffectTypes.h"
#include "game/config/HeroRecords.h"

namespace Game {

struct UnitDamageData {
    DamageScaling Scaling = DamageScaling::None;
    VOSpellHitType HitType = VOSpellHitType::None;
    bool IsDirectHit = false;
    bool IsCriticalHit = false;
    bool IgnoreShield = false;
    bool CanEvade = false;
    int Damage = 0;
    int DamageApplied = 0;
    int HealthDamageApplied = 0;
    int ShieldDamageApplied = 0;
    bool IsEvaded = false;
    bool IsBlocked = false;
    bool IsKill = false;
    bool IsDot = false;
    DOTType DotType = DOTType::Default;

    static UnitDamageData Create(DamageScaling scaling, VOSpellHitType hitType, bool isDirectHit, bool isCriticalHit,
                                 bool ignoreShield, bool canEvade, int damage) {
        UnitDamageData data;
        data.Scaling = scaling;
        data.HitType = hitType;
        data.IsDirectHit = isDirectHit;
        data.IsCriticalHit = isCriticalHit;
        data.IgnoreShield = ignoreShield;
        data.CanEvade = canEvade;
        data.Damage = damage;
        return data;
    }
};

}  // namespace Game
