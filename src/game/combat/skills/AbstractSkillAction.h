#pragma once
// What a skill does to the units it reaches. Each configured action of a spell becomes one action object
// for one cast: at the hit it captures its amounts from the caster (and rolls its critical), then the
// skill applies it to any number of units, each application deciding by team whether the unit is
// affected. The shared area hit of holy detonations and shield shatter lives here too.

#include "game/combat/board/CellPosition.h"
#include "game/combat/effects/EffectTypes.h"
#include "game/combat/skills/SkillType.h"
#include "game/combat/units/UnitTeam.h"
#include "game/config/HeroRecords.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class Unit;
class VOCombatSpellAction;
namespace VFX {
class VFXSequence;
}

class AbstractSkillAction {
public:
    virtual ~AbstractSkillAction() = default;

    // The action for a configured one, with the spell's hit type.
    static std::unique_ptr<AbstractSkillAction> Create(const VOCombatSpellAction& action, VOSpellHitType hitType);

    VOSpellHitType HitType() const { return _hitType; }
    virtual void SetHitType(VOSpellHitType hitType) { _hitType = hitType; }
    // Takes the caster's values; a preview rolls no critical.
    virtual void Capture(Unit& caster, bool isPreview) = 0;
    // Affects the target when its side fits; true when it did.
    virtual bool Apply(SkillType type, Unit& target) = 0;
    // The numbers of the spell's description, or none.
    virtual std::optional<std::vector<std::string>> GetDescValues() const = 0;

    // The critical rule: stealth always crits (without a bonus) unless criticals are disabled; otherwise
    // the caster's chance is rolled on the shared generator and a critical adds the critical damage.
    static bool GetCritical(const Unit& caster, int& amount);

    // Every targetable unit of another team on the cell or one of its neighbours on the board takes a
    // direct, non-critical, non-evadable hit from the caster; then the effect (a fresh copy, or none)
    // plays on the centre cell.
    static void CastAreaDamage(Unit& caster, CellPosition cell, int damage, DamageScaling scaling,
                               VOSpellHitType hitType, VFX::VFXSequence* effectInstance);

private:
    static void HitArea(Unit& caster, const std::vector<CellPosition>& area, int damage, DamageScaling scaling,
                        VOSpellHitType hitType);

    VOSpellHitType _hitType = VOSpellHitType::None;
};

}  // namespace Game
