/*
 * Separates reading a stat block from changing it: IUnitBalance has only const queries, and
 * UnitBalance adds the methods that assign, recalculate and spend. The members start at zero, so
 * Assign and then UpdateStats must run before the current values mean anything. After that the
 * getters return stored results without recalculating, and a change in effects or items shows only
 * after the next UpdateStats.
 */
#pragma once
// A unit's stat block: base values from its record, current values derived from them by the effects,
// items, passives and stars, and the running health, shield and mana of the round. Everything but the
// unit itself reads it through IUnitBalance.

#include "game/combat/effects/UnitDamageData.h"
#include "game/combat/effects/UnitEffects.h"
#include "game/config/HeroRecords.h"

#include <optional>
#include <string>
#include <vector>

namespace Game {

class Unit;
class IUnitData;

class IUnitBalance {
public:
    virtual ~IUnitBalance() = default;
    virtual int MaxHealth() const = 0;
    virtual int Health() const = 0;
    virtual int Defence() const = 0;
    virtual float Evasion() const = 0;
    virtual int Shield() const = 0;
    virtual int PhysicalDamage() const = 0;
    virtual int MagicalDamage() const = 0;
    virtual int Stars() const = 0;
    virtual int Mana() const = 0;
    virtual int ActionSpeed() const = 0;
    virtual int MovementSpeed() const = 0;
    virtual int BuffEfficacy() const = 0;
    virtual int DamageOverTime() const = 0;
    virtual int ManaOnHit() const = 0;
    virtual float CriticalChance() const = 0;
    virtual float CriticalDamage() const = 0;
    // The references returned here and by the two list getters point into the block itself, so
    // they must not outlive it.
    virtual const UnitEffects& GetUnitEffects() const = 0;
    virtual const std::vector<VOSpellHitType>& ResistanceList() const = 0;
    virtual const std::vector<VOSpellHitType>& WeaknessList() const = 0;
    virtual int ApplyResistanceWeakness(int damage, VOSpellHitType hitType) const = 0;
};

class UnitBalance : public IUnitBalance {
public:
    // The mechanics whose percentages count in the layer of the list that holds their effect.
    static const std::vector<EffectMechanic> OrderedModifiers;

    int MaxHealth() const override { return _maxHealth; }
    int Health() const override { return _health; }
    int Defence() const override { return _defence; }
    float Evasion() const override { return _evasion; }
    int Shield() const override { return _shield; }
    int PhysicalDamage() const override { return _physicalDamage; }
    int MagicalDamage() const override { return _magicalDamage; }
    int Stars() const override { return _stars; }
    int Mana() const override { return _mana; }
    int ActionSpeed() const override { return _actionSpeed; }
    int MovementSpeed() const override { return _movementSpeed; }
    int BuffEfficacy() const override { return _buffEfficacy; }
    int DamageOverTime() const override { return _damageOverTime; }
    int ManaOnHit() const override { return _manaOnHit; }
    float CriticalChance() const override { return _criticalChance; }
    float CriticalDamage() const override { return _criticalDamage; }
    const UnitEffects& GetUnitEffects() const override { return _unitEffects; }
    const std::vector<VOSpellHitType>& ResistanceList() const override { return _resistanceList; }
    const std::vector<VOSpellHitType>& WeaknessList() const override { return _weaknessList; }
    int ApplyResistanceWeakness(int damage, VOSpellHitType hitType) const override;

    void Assign(const IUnitData& data);
    // Null effects or items count as none. forceHealth refills health to the new maximum, and
    // initShieldFromDefence sets the shield to the new defence.
    void UpdateStats(Unit* unit, const EffectLists* effects, const BuffList* items, bool forceHealth,
                     bool initShieldFromDefence);
    // Expects freshly reset stats and collected effects, as UpdateStats prepares them; calling it
    // alone would stack the same bonuses again. An override replaces the whole derivation,
    // including the health update and the final clamps.
    virtual void CalcStats(Unit* unit, bool forceHealth, bool initShieldFromDefence);

    void ApplyManaForAttack(int value);
    void ChangeMana(int value);
    // Empties the bar whatever it holds; whether there is enough mana is for the caller to check.
    void SpendManaForUltimate() { _mana = 0; }
    void AddShield(int value);
    // Writes the amounts absorbed and lost back into data, but not IsKill; a death shows as a
    // Health of 0.
    void TakeDamage(UnitDamageData& data);
    int Heal(int value);
    void Resurrect(int value);
    // True as soon as one contribution exists, even one with a value of 0.
    bool HasEffectMechanic(EffectMechanic mechanic) const { return _unitEffects.HasEffectMechanic(mechanic); }
    void Dispose();
    std::optional<std::string> GetDebugInfo() const;

    virtual ~UnitBalance() = default;

private:
    void ResetToBase();
    void OrderPass(EffectOrder order);
    void StarPass();
    void MultiplierPass();
    void FinalClamps(Unit* unit);
    void KeepStatsInRange();
    void DebugLine(const std::string& line);

    int _baseHealth = 0;
    // Never above _maxHealth after a recalculation; 0 means dead, and then only Resurrect or a
    // forced recalculation raises it.
    int _health = 0;
    int _shield = 0;
    int _maxHealth = 0;
    int _baseDefence = 0;
    int _defence = 0;
    // Assign sets this to 0 instead of reading the record, so evasion comes from effects alone.
    float _baseEvasion = 0.0f;
    float _evasion = 0.0f;
    int _basePhysicalDamage = 0;
    int _physicalDamage = 0;
    int _baseMagicalDamage = 0;
    int _magicalDamage = 0;
    int _stars = 0;
    float _baseCriticalChance = 0.0f;
    float _criticalChance = 0.0f;
    float _baseCriticalDamage = 0.0f;
    // No pass limits this one, unlike the critical chance.
    float _criticalDamage = 0.0f;
    int _mana = 0;
    int _baseActionSpeed = 0;
    int _actionSpeed = 0;
    int _buffEfficacy = 0;
    int _damageOverTime = 0;
    int _manaOnHit = 0;
    int _movementSpeed = 0;
    // Rebuilt by UpdateStats and emptied by Dispose, which also lets go of the effects it keeps
    // alive.
    UnitEffects _unitEffects;
    // Copies of the record's lists (which never change), so that a stat block outlives its record.
    std::vector<VOSpellHitType> _resistanceList;
    std::vector<VOSpellHitType> _weaknessList;
    // Written for admins only and cleared at each UpdateStats, so it describes the latest
    // calculation.
    std::string _debugSb;
};

}  // namespace Game
