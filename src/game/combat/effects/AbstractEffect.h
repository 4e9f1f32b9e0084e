#pragma once
// A live effect: its numbers by mechanic, its remaining life in combat ticks, and the hooks through
// which it reacts to its unit's life. Effects are made only by EffectFactory from a descriptor.

#include "game/combat/effects/EffectDesc.h"
#include "game/combat/effects/EffectSource.h"
#include "game/combat/effects/EffectTypes.h"
#include "game/combat/effects/UnitDamageData.h"
#include "game/config/CombatRecords.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Game {

class Unit;

class AbstractEffect : public std::enable_shared_from_this<AbstractEffect> {
public:
    using MechanicList = std::vector<std::pair<EffectMechanic, float>>;

    AbstractEffect(std::shared_ptr<const VOCombatEffect> data, EffectDescPtr desc, EffectSource source);
    virtual ~AbstractEffect() = default;
    AbstractEffect(const AbstractEffect&) = delete;
    AbstractEffect& operator=(const AbstractEffect&) = delete;

    bool IsActive() const { return _isActive; }
    int EffectIndex() const { return m_EffectIndex; }
    const std::shared_ptr<const VOCombatEffect>& EffectData() const { return _effectData; }
    const EffectSource& Source() const { return _effectSource; }
    int SourceUnitIndex() const { return _effectSource.SourceIndex.value_or(-1); }
    const EffectDescPtr& Desc() const { return _desc; }
    const std::string& DescKind() const { return _desc->Kind; }
    const MechanicList& EffectMechanics() const { return _effectMechanics; }
    bool RequiresRecalc() const { return _requiresRecalc; }

    virtual bool BlockedByShield() const { return false; }
    virtual bool BlockedByBlock() const { return false; }
    virtual void TickEffect(Unit& unit);
    virtual void OnActivate(Unit& unit);
    virtual void OnDeactivate(Unit& unit);
    virtual void OnHit(Unit& attacker, Unit& target, UnitDamageData& data);
    // True when the effect is used up and its unit removes it.
    virtual bool OnTakeDamage(Unit& unit);
    virtual void OnKill(Unit& killer);
    virtual std::string GetEffectString() const;
    // Refreshes this effect from a newer one of the same kind and source; false asks for a replacement.
    virtual bool ReapplyEffect(AbstractEffect& newer);

    void Activate(Unit& unit);
    void Deactivate(Unit& unit);
    // Runs one tick; true when the effect has run out.
    bool Tick(Unit& unit);
    bool IsEqual(const AbstractEffect& other) const;
    bool HasSameDescValues(const AbstractEffect& other) const;
    bool TryReapplyEffect(AbstractEffect& newer);
    void ResetDurationFrom(const AbstractEffect& other);

    void AddMechanic(EffectMechanic mechanic, float value);
    // Seconds become ticks of the combat clock, halves to even, at least two.
    void AddDuration(float seconds);
    bool HasMechanic(EffectMechanic mechanic) const;
    float GetMechanic(EffectMechanic mechanic) const;
    void SetMechanic(EffectMechanic mechanic, float value);

    bool HasValue(std::size_t index) const;
    float GetValue(std::size_t index) const;
    const std::string& GetValueString(std::size_t index) const;

    static int DurationTicks(float seconds);

protected:
    float* FindMechanic(EffectMechanic mechanic);
    const float* FindMechanic(EffectMechanic mechanic) const;

    bool _requiresRecalc = false;

private:
    static inline int globalIndex = 0;

    bool _isActive = false;
    int m_EffectIndex;
    std::shared_ptr<const VOCombatEffect> _effectData;
    EffectSource _effectSource;
    EffectDescPtr _desc;
    MechanicList _effectMechanics;
};

using EffectPtr = std::shared_ptr<AbstractEffect>;

}  // namespace Game
