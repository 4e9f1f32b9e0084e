/*
 * Turns a unit's base values into its current stats and applies damage, healing and mana to the
 * result. UpdateStats drives a recalculation: it resets the current values to the base, has
 * UnitEffects collect the contributions, then CalcStats runs the passes, each on the rounded
 * result of the one before. Health, shield and mana are not part of the reset, so they carry over
 * from one recalculation to the next. Between recalculations TakeDamage, Heal and the mana methods
 * change them directly.
 */
#include "game/combat/effects/UnitBalance.h"

#include "game/combat/units/IUnitData.h"
#include "game/combat/units/Unit.h"
#include "game/config/Conf.h"
#include "hollowgate/core/Hollowgate.h"
#include "platform/core/Numbers.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Game {

using platform::Numbers::SaturatingAdd;
using platform::Numbers::SaturatingCast;

// The same five mechanics are spelled out again in UnitEffects::IsOrderedModifier, so a change
// here needs the same change there.
const std::vector<EffectMechanic> UnitBalance::OrderedModifiers{
    EffectMechanic::ModifyPhysicalDamage, EffectMechanic::ModifyMagicalDamage, EffectMechanic::ModifyDefence,
    EffectMechanic::ModifyMaxHealth, EffectMechanic::ModifyActionSpeed};

namespace {

// A percentage of a stat, rounded up in single precision (so a decrease rounds toward zero).
int PercentOf(int stat, float percent) {
    // A stat of 25 at +10 percent gains ceil(2.5) = 3, while at -10 percent it loses only 2,
    // because ceil(-2.5) is -2.
    return SaturatingCast<int>(std::ceil(static_cast<float>(stat) * percent / 100.0f));
}

int AddPercent(int stat, float percent) { return SaturatingAdd(stat, PercentOf(stat, percent)); }

int AddPoints(int stat, float points) { return SaturatingAdd(stat, SaturatingCast<int>(std::ceil(points))); }

// Unlike the percentage helpers, this applies no ceil before the cast.
int Scale(int stat, float factor) { return SaturatingCast<int>(static_cast<float>(stat) * factor); }

bool Contains(const std::vector<VOSpellHitType>& list, VOSpellHitType type) {
    return std::find(list.begin(), list.end(), type) != list.end();
}

// The scan goes on after a match so that a duplicate row is caught; both a missing and a repeated
// star count throw.
const VOHeroMerge& StarRow(int stars) {
    const VOHeroMerge* found = nullptr;
    for (const auto& row : Conf::HeroMergeList) {
        if (row->Stars != stars) continue;
        if (found != nullptr)
            throw std::logic_error("UnitBalance: several hero merge rows for " + std::to_string(stars) + " stars");
        found = row.get();
    }
    if (found == nullptr)
        throw std::logic_error("UnitBalance: no hero merge row for " + std::to_string(stars) + " stars");
    return *found;
}

}  // namespace

// Resistance is tested first, so a type in both lists counts as resisted. Rounding favours the tag
// in each case: 25 damage becomes floor(17.5) = 17 when resisted and ceil(32.5) = 33 against a
// weakness.
int UnitBalance::ApplyResistanceWeakness(int damage, VOSpellHitType hitType) const {
    if (Contains(_resistanceList, hitType)) return SaturatingCast<int>(std::floor(static_cast<float>(damage) * 0.7f));
    if (Contains(_weaknessList, hitType)) return SaturatingCast<int>(std::ceil(static_cast<float>(damage) * 1.3f));
    return damage;
}

// Fills the base values only; the current ones stay stale until UpdateStats runs. Health starts at
// 0 in a new block, so the first UpdateStats needs forceHealth to fill it.
void UnitBalance::Assign(const IUnitData& data) {
    _baseHealth = data.Health();
    _basePhysicalDamage = data.PhysicalDamage();
    _baseMagicalDamage = data.MagicalDamage();
    _baseDefence = data.Defence();
    _baseCriticalChance = data.CriticalChance();
    _baseCriticalDamage = data.CriticalDamage();
    _baseActionSpeed = data.ActionSpeed();
    _stars = data.Stars();
    _resistanceList = data.ResistanceList();
    _weaknessList = data.WeaknessList();
    _baseEvasion = 0.0f;
    _mana = 0;
}

void UnitBalance::DebugLine(const std::string& line) {
    if (!Hollowgate::Hollowgate::IsAdmin()) return;
    _debugSb += line;
    _debugSb += '\n';
}

void UnitBalance::ResetToBase() {
    _evasion = _baseEvasion;
    _physicalDamage = _basePhysicalDamage;
    _magicalDamage = _baseMagicalDamage;
    _criticalChance = _baseCriticalChance;
    _criticalDamage = _baseCriticalDamage;
    _maxHealth = _baseHealth;
    _defence = _baseDefence;
    _actionSpeed = _baseActionSpeed;
    // These four are percentages with 100 as neutral: at 100, ApplyManaForAttack passes its value
    // on unchanged.
    _buffEfficacy = 100;
    _damageOverTime = 100;
    _manaOnHit = 100;
    _movementSpeed = 100;
}

void UnitBalance::UpdateStats(Unit* unit, const EffectLists* effects, const BuffList* items, bool forceHealth,
                              bool initShieldFromDefence) {
    if (Hollowgate::Hollowgate::IsAdmin()) _debugSb.clear();
    // Without the reset the effects would be applied again on top of the previous result. The
    // contributions must be collected before CalcStats, whose passes read them.
    ResetToBase();
    _unitEffects.CalcUnitEffects(unit, effects, items);
    CalcStats(unit, forceHealth, initShieldFromDefence);
}

// Stacked decreases may not turn damage or defence negative or leave a unit without health to lose.
void UnitBalance::KeepStatsInRange() {
    _physicalDamage = std::max(_physicalDamage, 0);
    _magicalDamage = std::max(_magicalDamage, 0);
    _defence = std::max(_defence, 0);
    _maxHealth = std::max(_maxHealth, 1);
}

// Percentages of one layer are summed before they are applied, while layers compound. On a stat of
// 100, two bonuses of 10 percent in one layer give 120, but one in each of two layers gives 110
// and then 121.
void UnitBalance::OrderPass(EffectOrder order) {
    const auto sum = [&](EffectMechanic mechanic) { return _unitEffects.GetMechanicValue(mechanic, order); };
    _physicalDamage = AddPercent(_physicalDamage, sum(EffectMechanic::ModifyPhysicalDamage));
    _magicalDamage = AddPercent(_magicalDamage, sum(EffectMechanic::ModifyMagicalDamage));
    _defence = AddPercent(_defence, sum(EffectMechanic::ModifyDefence));
    _maxHealth = AddPercent(_maxHealth, sum(EffectMechanic::ModifyMaxHealth));
    // CalcUnitEffects files everything outside the five ordered modifiers under Combat, so this
    // and the other plain additions below add 0 in the Base and Arena passes.
    _evasion += sum(EffectMechanic::ModifyEvasion);
    const float actionSpeed = sum(EffectMechanic::ModifyActionSpeed);
    _actionSpeed = AddPercent(_actionSpeed, actionSpeed);
    _movementSpeed = AddPercent(_movementSpeed, actionSpeed);
    _criticalChance += sum(EffectMechanic::ModifyCriticalChance);
    _criticalDamage += sum(EffectMechanic::ModifyCriticalDamage);
    _buffEfficacy = AddPoints(_buffEfficacy, sum(EffectMechanic::ModifyBuffEfficacy));
    _damageOverTime = AddPoints(_damageOverTime, sum(EffectMechanic::ModifyDamageOverTime));
    _manaOnHit = AddPoints(_manaOnHit, sum(EffectMechanic::ModifyManaOnHit));
    KeepStatsInRange();
}

void UnitBalance::StarPass() {
    const VOHeroMerge& row = StarRow(_stars);
    _maxHealth = Scale(_maxHealth, row.HealthScale);
    _physicalDamage = Scale(_physicalDamage, row.PhysicalDamageScale);
    _magicalDamage = Scale(_magicalDamage, row.MagicalDamageScale);
    _defence = Scale(_defence, row.DefenceScale);
    // A small scale could bring max health to 0, so the limits are applied again before the Combat
    // layer.
    KeepStatsInRange();
}

void UnitBalance::MultiplierPass() {
    // Adds a percentage of the value reached so far, summed over all layers: an evasion of 20 with
    // a multiplier of 50 becomes 30. It may exceed the cap here, since FinalClamps cuts it
    // afterwards.
    _evasion += _unitEffects.GetMechanicValue(EffectMechanic::MultiplyEvasion) * _evasion / 100.0f;
    _criticalChance += _unitEffects.GetMechanicValue(EffectMechanic::MultiplyCriticalChance) * _criticalChance / 100.0f;
}

void UnitBalance::FinalClamps(Unit*) {
    _criticalChance = std::clamp(_criticalChance, 0.0f, 70.0f);
    _movementSpeed = std::clamp(_movementSpeed, 20, 100);
    _evasion = std::clamp(_evasion, 0.0f, 70.0f);
    _actionSpeed = std::clamp(_actionSpeed, 20, 500);
    // Both overrides come after the clamps on purpose of order: stealth doubles the clamped speed
    // and so reaches 40 to 200. Only the presence of the mechanic counts, not its value.
    if (HasEffectMechanic(EffectMechanic::Stealth)) _movementSpeed *= 2;
    if (HasEffectMechanic(EffectMechanic::DisableCritical)) _criticalChance = 0.0f;
}

void UnitBalance::CalcStats(Unit* unit, bool forceHealth, bool initShieldFromDefence) {
    OrderPass(EffectOrder::Base);
    OrderPass(EffectOrder::Arena);
    // Star scaling applies to the player's team alone and sits between two layers: 100 with +10
    // percent in Arena is 110, a scale of 2 makes it 220, and +10 percent in Combat ends at 242.
    if (unit != nullptr && unit->Team() == UnitTeam::TeamPlayer) StarPass();
    OrderPass(EffectOrder::Combat);
    MultiplierPass();
    DebugLine("EFFECT MECHANICS:");
    if (auto breakdown = _unitEffects.GetDebugString()) DebugLine(*breakdown);
    // The shield is replaced, not increased, by the defence left after all passes.
    if (initShieldFromDefence) _shield = _defence;
    // Without forceHealth a lower maximum cuts health but a higher one does not heal: 80 health
    // under a new maximum of 60 becomes 60, and stays 60 when the maximum returns to 100.
    _health = forceHealth ? _maxHealth : std::min(_health, _maxHealth);
    FinalClamps(unit);
}

void UnitBalance::ApplyManaForAttack(int value) {
    // The product is taken in 64 bits because two ints can overflow 32. A value of 10 at 150 mana
    // on hit gives 15.
    const std::int64_t product = static_cast<std::int64_t>(value) * _manaOnHit;
    const int gain = SaturatingCast<int>(static_cast<float>(product) / 100.0f);
    ChangeMana(gain);
}

// Mana stays within 0 to 100 and the excess is lost: 95 plus 10 gives 100.
void UnitBalance::ChangeMana(int value) { _mana = std::clamp(SaturatingAdd(_mana, value), 0, 100); }

void UnitBalance::AddShield(int value) { _shield = SaturatingAdd(_shield, value); }

// A dead unit leaves the hit record untouched. Otherwise the shield pays first and health the
// rest: 50 damage against a shield of 30 takes 30 and then 20. DamageApplied is added to, while
// the shield and health amounts are overwritten.
void UnitBalance::TakeDamage(UnitDamageData& data) {
    if (_health <= 0) return;
    int damage = ApplyResistanceWeakness(data.Damage, data.HitType);
    if (!data.IgnoreShield && _shield > 0) {
        const int absorbed = std::clamp(damage, 0, _shield);
        _shield -= absorbed;
        data.ShieldDamageApplied = absorbed;
        data.DamageApplied = SaturatingAdd(data.DamageApplied, absorbed);
        damage -= absorbed;
    }
    // Capped at the health left, so damage beyond a kill is not reported as applied.
    const int taken = std::clamp(damage, 0, _health);
    _health -= taken;
    data.DamageApplied = SaturatingAdd(data.DamageApplied, taken);
    data.HealthDamageApplied = taken;
}

int UnitBalance::Heal(int value) {
    if (_health <= 0) return 0;
    // Returns what was really restored, not what was asked. The inner max keeps the upper bound of
    // the clamp from falling below its lower one, which std::clamp does not allow.
    const int healed = std::clamp(value, 0, std::max(_maxHealth - _health, 0));
    _health += healed;
    return healed;
}

void UnitBalance::Resurrect(int value) {
    if (_health > 0) throw std::logic_error("Cannot resurrect alive unit");
    // The value is capped by the current maximum, so the stats must be calculated first; a value
    // of 0 leaves the unit dead.
    _health = std::clamp(value, 0, _maxHealth);
}

void UnitBalance::Dispose() {
    // With health at 0, later calls to TakeDamage and Heal do nothing.
    _health = 0;
    _unitEffects.Clear();
}

std::optional<std::string> UnitBalance::GetDebugInfo() const {
    if (!Hollowgate::Hollowgate::IsAdmin()) return std::nullopt;
    return _debugSb;
}

}  // namespace Game
