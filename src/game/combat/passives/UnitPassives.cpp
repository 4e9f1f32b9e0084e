/*
 * Gives the configured passives their behaviour: bonuses at the start of a fight, conditions for
 * casting the active skill, and effects supplied to the unit or for its items. The trigger
 * passives work in two halves: ActiveSkillTrigger answers whether the skill may fire and changes
 * nothing, and OnSkillCompleted then restarts the cooldown or marks the count as spent. A cooldown
 * is kept as the moment it ends, compared with Now(), so nothing has to be counted down per tick.
 * Malformed configuration throws from the constructors.
 */
#include "game/combat/passives/UnitPassives.h"

#include "game/combat/ai/UnitController.h"
#include "game/combat/board/Hexagonal.h"
#include "game/combat/effects/EffectDesc.h"
#include "game/combat/effects/EffectFactory.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitManager.h"
#include "game/config/CombatRecords.h"
#include "platform/core/Numbers.h"
#include "platform/core/Time.h"

#include <stdexcept>

namespace Game {
namespace {

// Returns a reference into value, so the vector must outlive its use. The message counts parts
// from 1: index 0 is reported as part 1.
const std::string& Part(const std::vector<std::string>& value, std::size_t index, const std::string& kind) {
    if (index >= value.size())
        throw std::invalid_argument("passive " + kind + ": missing value part " + std::to_string(index + 1));
    return value[index];
}

// Passive cooldowns run on the engine's scaled clock, not on combat ticks.
double Now() { return platform::Time::Now(); }

}  // namespace

void OnStartManaPassive::OnStart(Unit& unit) { unit.ChangeMana(_mana); }

void OnStartShieldPassive::OnStart(Unit& unit) {
    const float share = static_cast<float>(_shieldMultiplier) / 100.0f;
    // The multiplier is a percentage of defence: 50 with a defence of 30 gives 0.5 * 30 = 15
    // shield.
    unit.AddShield(platform::Numbers::SaturatingCast<int>(share * static_cast<float>(unit.Balance().Defence())));
}

OnDistanceActive::OnDistanceActive(std::string kind, const std::vector<std::string>& value)
    : AbstractUnitPassive(std::move(kind)) {
    // PassiveKind is read here because kind has already been moved into the base.
    const auto range = platform::Numbers::ParseInt(Part(value, 0, PassiveKind));
    const auto cooldown = platform::Numbers::ParseFloat(Part(value, 1, PassiveKind));
    if (!range || !cooldown) throw std::invalid_argument("passive " + PassiveKind + ": malformed value");
    _range = *range;
    _cooldown = *cooldown;
}

bool OnDistanceActive::ActiveSkillTrigger(Unit& unit) {
    // _activeCooldown starts at 0, so the cooldown holds nothing back until an active skill has
    // completed once.
    if (Now() < _activeCooldown || !UnitManager::HasInstance()) return false;
    for (const Unit* other : UnitManager::Instance().GetUnits()) {
        if (other == &unit || other->Team() == unit.Team() || !other->IsTargetable()) continue;
        if (other->Balance().GetUnitEffects().HasEffectMechanic(EffectMechanic::Stealth)) continue;
        // The range is inclusive: with _range 2 an enemy two hexes away triggers, one at three
        // does not.
        if (Hexagonal::HexDistance(other->OccupiedPosition(), unit.OccupiedPosition()) <= _range) return true;
    }
    return false;
}

void OnDistanceActive::OnSkillCompleted(SkillType type, UnitController& controller, Unit* target) {
    if (type != SkillType::Active) return;
    _activeCooldown = Now() + _cooldown;
    if (target != nullptr && controller.UnitHandle()) controller.GetUnit().ForceCurrentTarget(target->ObjectIndex());
}

// Unlike the distance passive, this one makes the unit wait a full cooldown before its first cast.
void OnCooldownActive::OnStart(Unit&) { _activeCooldown = Now() + _cooldown; }

bool OnCooldownActive::ActiveSkillTrigger(Unit&) { return Now() >= _activeCooldown; }

void OnCooldownActive::OnSkillCompleted(SkillType type, UnitController&, Unit*) {
    if (type == SkillType::Active) _activeCooldown = Now() + _cooldown;
}

bool OnAttackCountActive::ActiveSkillTrigger(Unit&) {
    // A count already used must not fire again, and the check on _attacksToActivate keeps the
    // modulo below from dividing by zero. With 3, attacks 1 and 2 leave a remainder, attack 3
    // fires, and the completed skill sets the used count to 3, which blocks it until attack 6.
    if (_attackCount == _attackCountUsed || _attacksToActivate <= 0) return false;
    return _attackCount % _attacksToActivate == 0;
}

void OnAttackCountActive::OnSkillCompleted(SkillType type, UnitController&, Unit*) {
    if (type == SkillType::Attack) _attackCount += 1;
    else if (type == SkillType::Active)
        _attackCountUsed = _attackCount;
}

ApplyEffectPassive::ApplyEffectPassive(std::string kind, const std::string& value)
    : AbstractUnitPassive(std::move(kind)), _effectDesc(EffectDesc::Parse(value)) {}

const std::string& ApplyEffectPassive::EffectKind() const { return _effectDesc->Kind; }

EffectPtr ApplyEffectPassive::OnStartEffect(Unit& unit) {
    return EffectFactory::Create(_effectDesc, EffectSourceType::Active, unit.SharedFrom<Unit>());
}

BuffExtraEffectPassive::BuffExtraEffectPassive(std::string kind, const std::vector<std::string>& value)
    : AbstractUnitPassive(std::move(kind)) {
    const auto* type = VOCombatItem::ItemStringToTypeDict().TryGet(Part(value, 0, PassiveKind));
    if (type == nullptr)
        throw std::invalid_argument("passive " + PassiveKind + ": unknown item type '" + value[0] + "'");
    _type = *type;
    _effectDesc = EffectDesc::Parse(Part(value, 1, PassiveKind));
    // Built once and handed out by GetBuffExtraEffect on each match, whereas ApplyEffectPassive
    // creates a new effect per start.
    _effect = EffectFactory::Create(_effectDesc, EffectSourceType::Buff);
}

EffectPtr BuffExtraEffectPassive::GetBuffExtraEffect(BuffType type) const { return type == _type ? _effect : nullptr; }

void OnMeleeDamageTakenActive::OnDamageTaken(Unit& attacker, Unit& unit) {
    // Hits taken during the cooldown are not remembered; one that lands after it sets the flag,
    // which stays up until an active skill completes.
    if (_isMeleeDamageTaken || attacker.IsDead() || unit.IsDead() || Now() < _activeCooldown) return;
    if (Hexagonal::HexDistance(attacker.OccupiedPosition(), unit.OccupiedPosition()) <= 1) _isMeleeDamageTaken = true;
}

bool OnMeleeDamageTakenActive::ActiveSkillTrigger(Unit&) { return _isMeleeDamageTaken && Now() >= _activeCooldown; }

void OnMeleeDamageTakenActive::OnSkillCompleted(SkillType type, UnitController&, Unit*) {
    if (type != SkillType::Active) return;
    _isMeleeDamageTaken = false;
    _activeCooldown = Now() + _cooldown;
}

}  // namespace Game
