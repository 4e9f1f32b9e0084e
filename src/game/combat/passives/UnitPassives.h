#pragma once
// The passive behaviours a unit kind can be configured with. Each is built from the passive's kind and
// its value, anew for every unit, and keeps its own cooldowns and counters.

#include "game/combat/passives/AbstractUnitPassive.h"
#include "game/combat/units/BuffType.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Game {

class AbstractEffect;
class EffectDesc;

class OnStartManaPassive : public AbstractUnitPassive {
public:
    std::string GetPassiveDesc(Unit& unit) override;
    OnStartManaPassive(std::string kind, std::int32_t mana) : AbstractUnitPassive(std::move(kind)), _mana(mana) {}
    std::int32_t Mana() const { return _mana; }
    void OnStart(Unit& unit) override;

private:
    std::int32_t _mana;
};

class OnStartShieldPassive : public AbstractUnitPassive {
public:
    std::string GetPassiveDesc(Unit& unit) override;
    OnStartShieldPassive(std::string kind, std::int32_t shieldMultiplier)
        : AbstractUnitPassive(std::move(kind)), _shieldMultiplier(shieldMultiplier) {}
    std::int32_t ShieldMultiplier() const { return _shieldMultiplier; }
    void OnStart(Unit& unit) override;

private:
    std::int32_t _shieldMultiplier;
};

// The value is the range in hexes and the cooldown in seconds.
class OnDistanceActive : public AbstractUnitPassive {
public:
    std::string GetPassiveDesc(Unit& unit) override;
    OnDistanceActive(std::string kind, const std::vector<std::string>& value);
    std::int32_t Range() const { return _range; }
    float Cooldown() const { return _cooldown; }
    bool ActiveSkillTrigger(Unit& unit) override;
    void OnSkillCompleted(SkillType type, UnitController& controller, Unit* target) override;

private:
    std::int32_t _range = 0;
    float _cooldown = 0.0f;
    double _activeCooldown = 0.0;
};

class OnCooldownActive : public AbstractUnitPassive {
public:
    std::string GetPassiveDesc(Unit& unit) override;
    OnCooldownActive(std::string kind, float cooldown) : AbstractUnitPassive(std::move(kind)), _cooldown(cooldown) {}
    float Cooldown() const { return _cooldown; }
    void OnStart(Unit& unit) override;
    bool ActiveSkillTrigger(Unit& unit) override;
    void OnSkillCompleted(SkillType type, UnitController& controller, Unit* target) override;

private:
    float _cooldown;
    double _activeCooldown = 0.0;
};

class OnAttackCountActive : public AbstractUnitPassive {
public:
    std::string GetPassiveDesc(Unit& unit) override;
    OnAttackCountActive(std::string kind, std::int32_t attacksToActivate)
        : AbstractUnitPassive(std::move(kind)), _attacksToActivate(attacksToActivate) {}
    std::int32_t AttacksToActivate() const { return _attacksToActivate; }
    bool ActiveSkillTrigger(Unit& unit) override;
    void OnSkillCompleted(SkillType type, UnitController& controller, Unit* target) override;

private:
    std::int32_t _attacksToActivate;
    std::int32_t _attackCount = 0;
    std::int32_t _attackCountUsed = 0;
};

// Adds a permanent effect; the value is its descriptor.
class ApplyEffectPassive : public AbstractUnitPassive {
public:
    std::string GetPassiveDesc(Unit& unit) override;
    ApplyEffectPassive(std::string kind, const std::string& value);
    const std::string& EffectKind() const;
    // A fresh effect for every start, so that its state never carries over into another level.
    EffectPtr OnStartEffect(Unit& unit) override;

private:
    std::shared_ptr<EffectDesc> _effectDesc;
};

class OnDeathFullManaActive : public AbstractUnitPassive {
public:
    std::string GetPassiveDesc(Unit& unit) override;
    explicit OnDeathFullManaActive(std::string kind) : AbstractUnitPassive(std::move(kind)) {}
    // A unit that dies with a full mana bar bursts its active area skill on its own cell.
    void OnDeathCastActive(Unit& unit, AreaSkill* skillTemplate) override;
};

// The value is an item type word and a descriptor: each carried item of that type adds the effect.
class BuffExtraEffectPassive : public AbstractUnitPassive {
public:
    std::string GetPassiveDesc(Unit& unit) override;
    BuffExtraEffectPassive(std::string kind, const std::vector<std::string>& value);
    BuffType Type() const { return _type; }
    const std::shared_ptr<AbstractEffect>& Effect() const { return _effect; }
    EffectPtr GetBuffExtraEffect(BuffType type) const override;

private:
    BuffType _type = BuffType::Sword;
    std::shared_ptr<EffectDesc> _effectDesc;
    std::shared_ptr<AbstractEffect> _effect;
};

class OnMeleeDamageTakenActive : public AbstractUnitPassive {
public:
    std::string GetPassiveDesc(Unit& unit) override;
    OnMeleeDamageTakenActive(std::string kind, std::int32_t cooldown)
        : AbstractUnitPassive(std::move(kind)), _cooldown(static_cast<float>(cooldown)) {}
    float Cooldown() const { return _cooldown; }
    void OnDamageTaken(Unit& attacker, Unit& unit) override;
    bool ActiveSkillTrigger(Unit& unit) override;
    void OnSkillCompleted(SkillType type, UnitController& controller, Unit* target) override;

private:
    float _cooldown;
    double _activeCooldown = 0.0;
    bool _isMeleeDamageTaken = false;
};

class OnKillActive : public AbstractUnitPassive {
public:
    std::string GetPassiveDesc(Unit& unit) override;
    explicit OnKillActive(std::string kind) : AbstractUnitPassive(std::move(kind)) {}
    // Every kill bursts the unit's active area skill on the cell of the unit it killed.
    void OnKillCastActive(Unit& unit, Unit& killed, AreaSkill* skillTemplate) override;
};

}  // namespace Game
