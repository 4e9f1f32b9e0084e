/*
 * The classes differ mainly in when they act. Some override nothing and only carry the mechanics
 * the factory adds, while others override hooks for activation, ticks, hits, kills or damage
 * taken. Row, descriptor and source pass through to the base class, and a class that needs more
 * adds constructor arguments or private fields that last between calls. The two over-time effects
 * share a scaling layer and each keep an accumulator for fractions.
 */
#pragma once
// The effect classes that EffectFactory makes from descriptors: stat changes, flags, damage and healing
// over time, stun, block charges, on-hit, on-kill and low-health reactions, holy stacks, shield shatter
// and the round's time-out.

#include "game/combat/effects/AbstractEffect.h"
#include "game/combat/effects/DamageOverTimeAccumulator.h"

#include <cstdint>
#include <optional>

namespace Game {

// The sign of the amount is set by the factory, not here; what sets this class apart from its
// decreasing twin is the activation step.
class IncreaseStatEffect : public AbstractEffect {
public:
    using AbstractEffect::AbstractEffect;
    // A raised maximum health also heals by the same share.
    void OnActivate(Unit& unit) override;
};

// Amounts arrive already negated: dec_health 10 is stored as -10. No activation step of its own
// goes with it.
class DecreaseStatEffect : public AbstractEffect {
public:
    using AbstractEffect::AbstractEffect;
};

// The descriptor can give such an effect a duration but no strength, since the factory stores a
// fixed -1 under its mechanic.
class GenericMechanicEffect : public AbstractEffect {
public:
    using AbstractEffect::AbstractEffect;
};

class ScalingEffect : public AbstractEffect {
public:
    ScalingEffect(std::shared_ptr<const VOCombatEffect> data, EffectDescPtr desc, EffectSource source,
                  DamageScaling scaling)
        : AbstractEffect(std::move(data), std::move(desc), std::move(source)), _scaling(scaling) {}

    DamageScaling Scaling() const { return _scaling; }
    // 100 for no scaling, else the unit's current damage stat of that kind.
    static int GetScaling(const Unit& unit, DamageScaling scaling);
    // Uses the effect's own scaling, but leaves it to the caller to choose whose stats are read.
    int GetScaling(const Unit& unit) const { return GetScaling(unit, _scaling); }

private:
    DamageScaling _scaling;
};

// The damage type and the hit type are separate from the scaling: physical_dot_ignite and
// magical_dot_ignite are both Ignite with Fire hits and differ only in the stat they scale with.
class DamageOverTimeEffect : public ScalingEffect {
public:
    DamageOverTimeEffect(std::shared_ptr<const VOCombatEffect> data, EffectDescPtr desc, EffectSource source,
                         DamageScaling scaling, DOTType type, VOSpellHitType hitType)
        : ScalingEffect(std::move(data), std::move(desc), std::move(source), scaling), _type(type), _hitType(hitType) {}

    DOTType Type() const { return _type; }
    bool BlockedByShield() const override { return true; }
    void TickEffect(Unit& unit) override;

    // Being static, this can work out damage from a descriptor alone, without a live effect.
    static int CalcDamagePerSecond(const EffectDesc& desc, const Unit& source, DamageScaling scaling,
                                   VOSpellHitType hitType, const Unit* target);
    static float GetEffectPower(const EffectDesc& desc);

private:
    // Empty after construction, so it must be filled before its first use. It has to survive
    // between ticks: at 0.4 per tick it yields 0, 0, then 1 with 0.2 kept, while a fresh one each
    // tick would yield 0 forever.
    std::optional<DamageOverTimeAccumulator> _accumulator;
    DOTType _type;
    VOSpellHitType _hitType;
};

class HealOverTimeEffect : public ScalingEffect {
public:
    // Passing None makes GetScaling return 100, so the healing does not follow a damage stat.
    HealOverTimeEffect(std::shared_ptr<const VOCombatEffect> data, EffectDescPtr desc, EffectSource source)
        : ScalingEffect(std::move(data), std::move(desc), std::move(source), DamageScaling::None) {}
    void TickEffect(Unit& unit) override;

private:
    std::optional<DamageOverTimeAccumulator> _accumulator;
};

class OnHitLifestealEffect : public AbstractEffect {
public:
    using AbstractEffect::AbstractEffect;
    void OnHit(Unit& attacker, Unit& target, UnitDamageData& data) override;
};

class OnHitApplyEffectEffect : public AbstractEffect {
public:
    OnHitApplyEffectEffect(std::shared_ptr<const VOCombatEffect> data, EffectDescPtr desc, EffectSource source);
    void OnHit(Unit& attacker, Unit& target, UnitDamageData& data) override;
    std::string GetEffectString() const override;
    const EffectDescPtr& NestedDesc() const { return _effectDesc; }

private:
    // This is a descriptor, not a live effect: it has no source or running duration until an
    // effect is made from it.
    EffectDescPtr _effectDesc;
};

class OnKillCoinEffect : public AbstractEffect {
public:
    using AbstractEffect::AbstractEffect;
    void OnKill(Unit& killer) override;
};

class OnKillHealEffect : public AbstractEffect {
public:
    using AbstractEffect::AbstractEffect;
    void OnKill(Unit& killer) override;
};

class OnTakeHitMaxHeal : public AbstractEffect {
public:
    using AbstractEffect::AbstractEffect;
    bool OnTakeDamage(Unit& unit) override;
};

class OnTakeHitShield : public AbstractEffect {
public:
    OnTakeHitShield(std::shared_ptr<const VOCombatEffect> data, EffectDescPtr desc, EffectSource source);
    bool OnTakeDamage(Unit& unit) override;

private:
    int _cooldown = 0;
    int _shieldMultiplier = 0;
    double _applyTimestamp = 0.0;
};

class ElvenArcherDexterityEffect : public AbstractEffect {
public:
    using AbstractEffect::AbstractEffect;
};

class HolyStackEffect : public AbstractEffect {
public:
    // The factory takes the duration from here, so the descriptor cannot change it.
    static constexpr float HOLY_STACK_DURATION = 5.0f;
    static constexpr int HOLY_STACK_EFFECT = 5;
    static constexpr int HOLY_STACK_LIMIT = 5;
    static constexpr int HOLY_STACK_DAMAGE = 25;

    using AbstractEffect::AbstractEffect;
    // True once the stacks pass the limit: the effect is about to detonate.
    bool AddHolyStacks(int count, int damage);
    int StackDamage() const;
    int StackCount() const { return _stackCount; }

private:
    // Making the effect adds no stacks; the first ones have to come through AddHolyStacks.
    int _stackCount = 0;
    int _stackDamage = 0;
};

class StunEffect : public AbstractEffect {
public:
    using AbstractEffect::AbstractEffect;
    // Block and shield are separate questions: a stun answers yes to block, damage over time
    // answers yes to shield.
    bool BlockedByBlock() const override { return true; }
    void OnActivate(Unit& unit) override;
    void OnDeactivate(Unit& unit) override;
};

class ResurrectEffect : public AbstractEffect {
public:
    using AbstractEffect::AbstractEffect;
};

// There is no counter field here. The factory stores the first value under Block, so block 3
// starts from 3.
class BlockEffect : public AbstractEffect {
public:
    using AbstractEffect::AbstractEffect;
    // Takes one charge; true when none is left.
    bool SpendCharge();
    bool ReapplyEffect(AbstractEffect& newer) override;
};

class ShieldShatterEffect : public AbstractEffect {
public:
    using AbstractEffect::AbstractEffect;
    void OnShieldDamage(int damage);
    void OnShieldBreak(Unit& caster);
    int Damage() const { return _damage; }

private:
    int _damage = 0;
    VOSpellHitType _hitType = VOSpellHitType::None;
};

// The factory adds neither a mechanic nor a duration for this one; its timing and step count live
// in its own fields.
class TimeoutEffect : public AbstractEffect {
public:
    TimeoutEffect(std::shared_ptr<const VOCombatEffect> data, EffectDescPtr desc, EffectSource source);
    void TickEffect(Unit& unit) override;
    void SyncEffect();
    int Steps() const { return _count; }

private:
    std::uint64_t _next = 0;
    std::uint64_t _interval = 0;
    int _count = 0;
};

}  // namespace Game
