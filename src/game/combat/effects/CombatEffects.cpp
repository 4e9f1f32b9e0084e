/*
 * Gives each concrete effect its behaviour through the hooks of AbstractEffect. Effects over time
 * build an accumulator on their first tick and then pay out whatever whole amount it yields; hit,
 * kill and damage hooks turn a percentage or a flat mechanic into healing, coins, shields or a
 * further effect. Stacking effects rewrite mechanics that must already be declared, because
 * SetMechanic throws on a missing one. The timeout effect follows the global combat tick counter
 * and keeps itself alive by topping up its own duration.
 */
#include "game/combat/effects/CombatEffects.h"

#include "game/combat/effects/EffectFactory.h"
#include "game/combat/run/Combat.h"
#include "game/combat/run/CombatManager.h"
#include "game/combat/skills/AbstractSkillAction.h"
#include "game/combat/units/Unit.h"
#include "game/combat/vfx/UnitVFXPrefabs.h"
#include "game/config/ArgumentOutOfRangeError.h"
#include "game/config/References.h"
#include "platform/core/Numbers.h"
#include "platform/core/Time.h"

#include <cmath>
#include <stdexcept>

namespace Game {

using platform::Numbers::SaturatingCast;

namespace {
int Truncate(float value) { return SaturatingCast<int>(value); }
}  // namespace

void IncreaseStatEffect::OnActivate(Unit& unit) {
    if (HasMechanic(EffectMechanic::ModifyMaxHealth))
        unit.HealPercent(Truncate(GetMechanic(EffectMechanic::ModifyMaxHealth)), false, false, false);
}

int ScalingEffect::GetScaling(const Unit& unit, DamageScaling scaling) {
    switch (scaling) {
        // A result of 100 makes an unscaled power a plain number, since callers divide the power
        // by 100: 40 stays 40.
        case DamageScaling::None: return 100;
        case DamageScaling::Physical: return unit.Balance().PhysicalDamage();
        case DamageScaling::Magical: return unit.Balance().MagicalDamage();
        default: throw ArgumentOutOfRangeError("scaling", "");
    }
}

// A missing or unreadable power throws, so a broken descriptor cannot pass as an effect that deals
// no damage.
float DamageOverTimeEffect::GetEffectPower(const EffectDesc& desc) {
    if (desc.ValueCount() < 1)
        throw std::invalid_argument("DamageOverTimeEffect: no power value in '" + desc.Kind + "'");
    auto value = platform::Numbers::ParseFloat((*desc.Values)[0]);
    if (!value) throw std::invalid_argument("DamageOverTimeEffect: power of '" + desc.Kind + "' is not a number");
    return *value;
}

int DamageOverTimeEffect::CalcDamagePerSecond(const EffectDesc& desc, const Unit& source, DamageScaling scaling,
                                              VOSpellHitType hitType, const Unit* target) {
    const float s = static_cast<float>(ScalingEffect::GetScaling(source, scaling));
    const float overTime = static_cast<float>(source.Balance().DamageOverTime()) / 100.0f;
    // Power 50, a scaling stat of 200 and a damage-over-time stat of 150 give 0.5 * 200 * 1.5 =
    // 150 per second before resistance.
    int dps = Truncate(GetEffectPower(desc) / 100.0f * s * overTime);
    // Without a target, or with no hit type, the result is the raw rate.
    if (hitType != VOSpellHitType::None && target != nullptr)
        dps = target->Balance().ApplyResistanceWeakness(dps, hitType);
    return dps;
}

void DamageOverTimeEffect::TickEffect(Unit& unit) {
    const auto& source = Source().Source;
    if (!source) throw std::logic_error("DamageOverTimeEffect: no source unit");
    // The rate is fixed on the first tick from the source's and target's stats of that moment;
    // later changes to either do not alter it.
    if (!_accumulator) _accumulator.emplace(CalcDamagePerSecond(*Desc(), *source, Scaling(), _hitType, &unit));
    // Runs on every tick, including those on which the accumulator yields no damage.
    if (_type == DOTType::Poison) unit.UpdatePoisonTick();
    const int damage = _accumulator->Tick();
    if (damage <= 0) return;
    // Resistance or weakness is already part of the rate, so the hit carries no hit type of its
    // own.
    auto hit = UnitDamageData::Create(Scaling(), VOSpellHitType::None, false, false, true, false, damage);
    hit.IsDot = true;
    hit.DotType = _type;
    source->ApplyDamage(&unit, hit);
}

void HealOverTimeEffect::TickEffect(Unit& unit) {
    if (!_accumulator) _accumulator.emplace(Truncate(GetValue(0) / 100.0f * 100.0f));
    const int amount = _accumulator->Tick();
    if (amount > 0) unit.HealPercent(amount, false, true, false);
}

void OnHitLifestealEffect::OnHit(Unit& attacker, Unit&, UnitDamageData& data) {
    // The share is taken from the damage that reached health: 25 percent of 120 heals 30.
    const float share = GetMechanic(EffectMechanic::OnHit) / 100.0f;
    attacker.Heal(Truncate(share * static_cast<float>(data.HealthDamageApplied)), false, true, true);
}

OnHitApplyEffectEffect::OnHitApplyEffectEffect(std::shared_ptr<const VOCombatEffect> data, EffectDescPtr desc,
                                               EffectSource source)
    : AbstractEffect(std::move(data), std::move(desc), std::move(source)),
      _effectDesc(EffectDesc::Parse(GetValueString(1))) {}

void OnHitApplyEffectEffect::OnHit(Unit& attacker, Unit& target, UnitDamageData&) {
    if (!CombatManager::HasInstance()) return;
    if (!CombatManager::Instance().RandomTestPercent(GetMechanic(EffectMechanic::OnHit))) return;
    // The attacker becomes the source of the new effect, and a fresh effect is created for each
    // successful roll.
    target.AddCombatEffect(EffectFactory::Create(*_effectDesc, EffectSourceType::Proc, attacker.SharedFrom<Unit>()),
                           false, false);
}

std::string OnHitApplyEffectEffect::GetEffectString() const {
    std::string text = DescKind() + ": " + _effectDesc->Kind + " ";
    if (_effectDesc->Values)
        for (std::size_t i = 0; i < _effectDesc->Values->size(); ++i) {
            if (i > 0) text += ", ";
            text += (*_effectDesc->Values)[i];
        }
    return text;
}

// Coins go to the player alone, so kills by other teams change nothing.
void OnKillCoinEffect::OnKill(Unit& killer) {
    if (killer.Team() != UnitTeam::TeamPlayer || !CombatManager::HasInstance()) return;
    CombatManager::Instance().ChangeCoins(Truncate(GetMechanic(EffectMechanic::OnKill)));
}

void OnKillHealEffect::OnKill(Unit& killer) {
    killer.HealPercent(Truncate(GetMechanic(EffectMechanic::OnKill)), false, true, true);
}

bool OnTakeHitMaxHeal::OnTakeDamage(Unit& unit) {
    unit.HealPercent(100, false, true, true);
    // Returning true makes this a single use: the unit removes the effect after the heal.
    return true;
}

OnTakeHitShield::OnTakeHitShield(std::shared_ptr<const VOCombatEffect> data, EffectDescPtr desc, EffectSource source)
    : AbstractEffect(std::move(data), std::move(desc), std::move(source)) {
    // The descriptor's values are read in order as the mechanic's number, the shield percentage
    // and the cooldown; a missing or non-numeric one throws.
    AddMechanic(EffectMechanic::OnTakeDamage, GetValue(0));
    _shieldMultiplier = Truncate(GetValue(1));
    _cooldown = Truncate(GetValue(2));
}

bool OnTakeHitShield::OnTakeDamage(Unit& unit) {
    const double now = platform::Time::Now();
    // With a cooldown of 5, a shield given at time 12 allows the next from 17. Hits in between
    // leave the timestamp alone, so they do not prolong the wait.
    if (now >= _applyTimestamp + _cooldown) {
        _applyTimestamp = now;
        const float share = static_cast<float>(_shieldMultiplier) / 100.0f;
        // A multiplier of 50 and a defence of 80 give a shield of 40.
        unit.AddShield(Truncate(share * static_cast<float>(unit.Balance().Defence())));
    }
    return false;
}

bool HolyStackEffect::AddHolyStacks(int count, int damage) {
    _stackCount = platform::Numbers::SaturatingAdd(_stackCount, count);
    _stackDamage = platform::Numbers::SaturatingAdd(_stackDamage, damage);
    // Reaching the limit returns true with the new totals stored but the reductions and duration
    // left as they were.
    if (_stackCount > HOLY_STACK_LIMIT - 1) return true;
    // The reduction is computed from the whole stack count and replaces the previous one, so
    // repeated calls do not compound it.
    const float reduction = static_cast<float>(-HOLY_STACK_EFFECT * _stackCount);
    SetMechanic(EffectMechanic::ModifyPhysicalDamage, reduction);
    SetMechanic(EffectMechanic::ModifyMagicalDamage, reduction);
    SetMechanic(EffectMechanic::ModifyDefence, reduction);
    SetMechanic(EffectMechanic::Duration, static_cast<float>(Truncate(HOLY_STACK_DURATION / Combat::GameTickDelay)));
    return false;
}

int HolyStackEffect::StackDamage() const {
    return Truncate(static_cast<float>(_stackDamage) * (static_cast<float>(HOLY_STACK_DAMAGE) / 100.0f));
}

void StunEffect::OnActivate(Unit& unit) { unit.Incapacitate(); }

// The unit recovers only when no other stun still holds it.
void StunEffect::OnDeactivate(Unit& unit) {
    // An inactive stun does not count. Deactivate has already cleared this effect's own flag, and
    // the pointer test excludes it as well.
    for (const auto& effect : unit.EffectsOf(EffectOrder::Combat))
        if (effect.get() != this && effect->IsActive() && dynamic_cast<StunEffect*>(effect.get()) != nullptr) return;
    unit.RecoverIncapacitate();
}

bool BlockEffect::SpendCharge() {
    // With 2 charges the first call leaves 1 and returns false; the second leaves 0 and returns
    // true, meaning the block is spent.
    const float charges = GetMechanic(EffectMechanic::Block) - 1.0f;
    SetMechanic(EffectMechanic::Block, charges);
    return charges <= 0.0f;
}

// Adds the newer charges instead of refreshing the duration as the base does: 1 left plus 3 new
// makes 4.
bool BlockEffect::ReapplyEffect(AbstractEffect& newer) {
    SetMechanic(EffectMechanic::Block, GetMechanic(EffectMechanic::Block) + newer.GetMechanic(EffectMechanic::Block));
    return true;
}

void ShieldShatterEffect::OnShieldDamage(int damage) { _damage = platform::Numbers::SaturatingAdd(_damage, damage); }

void ShieldShatterEffect::OnShieldBreak(Unit& caster) {
    const int amount = Truncate(GetMechanic(EffectMechanic::ShieldShatter) / 100.0f * static_cast<float>(_damage));
    // Reset before the cast, so damage recorded from here on counts towards the next break. At 50
    // percent, 300 absorbed damage becomes a blast of 150.
    _damage = 0;
    AbstractSkillAction::CastAreaDamage(
        caster, caster.OccupiedPosition(), amount, DamageScaling::Physical, _hitType,
        UnitVFXPrefabs::HasInstance() ? UnitVFXPrefabs::Instance().GetShieldShatterVFXInstance() : nullptr);
}

TimeoutEffect::TimeoutEffect(std::shared_ptr<const VOCombatEffect> data, EffectDescPtr desc, EffectSource source)
    : AbstractEffect(std::move(data), std::move(desc), std::move(source)) {
    const float interval = static_cast<float>(References::COMBAT_TIMEOUT_BUFF_INTERVAL) / Combat::GameTickDelay;
    // Rounded up to whole ticks and kept at one or more, so that each step in SyncEffect moves the
    // next threshold forward.
    _interval = std::max<std::uint64_t>(1, static_cast<std::uint64_t>(std::ceil(interval)));
    // Both mechanics must exist before SyncEffect runs, as it overwrites them through SetMechanic.
    AddMechanic(EffectMechanic::ModifyPhysicalDamage, -1.0f);
    AddMechanic(EffectMechanic::ModifyMagicalDamage, -1.0f);
    // A duration is needed even though the effect renews itself, because Tick skips TickEffect for
    // effects without one.
    AddDuration(1.0f);
    SyncEffect();
}

void TimeoutEffect::SyncEffect() {
    const std::uint64_t counter = Combat::CurrentTickCounter();
    if (counter < _next) return;
    // Counted from the current tick, not the old threshold: with an interval of 10, a step taken
    // at tick 43 sets the next for 53, and skipped intervals are not made up.
    _next = counter + _interval;
    _count += 1;
    // The bonus is the total for all steps so far, so it replaces the stored value; the third step
    // gives three times the base buff.
    const float bonus = static_cast<float>(References::COMBAT_TIMEOUT_BUFF * _count);
    SetMechanic(EffectMechanic::ModifyPhysicalDamage, bonus);
    SetMechanic(EffectMechanic::ModifyMagicalDamage, bonus);
    _requiresRecalc = true;
}

void TimeoutEffect::TickEffect(Unit&) {
    SyncEffect();
    // Offsets the one tick that Tick subtracts straight after this hook, so the duration stays
    // level and the effect does not run out.
    SetMechanic(EffectMechanic::Duration, GetMechanic(EffectMechanic::Duration) + 1.0f);
}

}  // namespace Game
