#pragma once
// The passive behaviours a unit kind can be configured with. Each is built from the passive's kind and
// its value, parsed when the unit is built.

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
    OnStartManaPassive(std::string kind, std::int32_t mana) : AbstractUnitPassive(std::move(kind)), _mana(mana) {}
    std::int32_t Mana() const { return _mana; }

private:
    std::int32_t _mana;
};

class OnStartShieldPassive : public AbstractUnitPassive {
public:
    OnStartShieldPassive(std::string kind, std::int32_t shieldMultiplier)
        : AbstractUnitPassive(std::move(kind)), _shieldMultiplier(shieldMultiplier) {}
    std::int32_t ShieldMultiplier() const { return _shieldMultiplier; }

private:
    std::int32_t _shieldMultiplier;
};

// The value is the range in hexes and the cooldown in seconds.
class OnDistanceActive : public AbstractUnitPassive {
public:
    OnDistanceActive(std::string kind, const std::vector<std::string>& value);
    std::int32_t Range() const { return _range; }
    float Cooldown() const { return _cooldown; }

private:
    std::int32_t _range = 0;
    float _cooldown = 0.0f;
};

class OnCooldownActive : public AbstractUnitPassive {
public:
    OnCooldownActive(std::string kind, float cooldown) : AbstractUnitPassive(std::move(kind)), _cooldown(cooldown) {}
    float Cooldown() const { return _cooldown; }

private:
    float _cooldown;
};

class OnAttackCountActive : public AbstractUnitPassive {
public:
    OnAttackCountActive(std::string kind, std::int32_t attacksToActivate)
        : AbstractUnitPassive(std::move(kind)), _attacksToActivate(attacksToActivate) {}
    std::int32_t AttacksToActivate() const { return _attacksToActivate; }

private:
    std::int32_t _attacksToActivate;
};

// Adds a permanent effect; the value is its descriptor.
class ApplyEffectPassive : public AbstractUnitPassive {
public:
    ApplyEffectPassive(std::string kind, const std::string& value);
    const std::string& EffectKind() const;

private:
    std::shared_ptr<EffectDesc> _effectDesc;
};

class OnDeathFullManaActive : public AbstractUnitPassive {
public:
    explicit OnDeathFullManaActive(std::string kind) : AbstractUnitPassive(std::move(kind)) {}
};

// The value is an item type word and a descriptor: each carried item of that type adds the effect.
class BuffExtraEffectPassive : public AbstractUnitPassive {
public:
    BuffExtraEffectPassive(std::string kind, const std::vector<std::string>& value);
    BuffType Type() const { return _type; }
    const std::shared_ptr<AbstractEffect>& Effect() const { return _effect; }

private:
    BuffType _type = BuffType::Sword;
    std::shared_ptr<EffectDesc> _effectDesc;
    std::shared_ptr<AbstractEffect> _effect;
};

class OnMeleeDamageTakenActive : public AbstractUnitPassive {
public:
    OnMeleeDamageTakenActive(std::string kind, std::int32_t cooldown)
        : AbstractUnitPassive(std::move(kind)), _cooldown(static_cast<float>(cooldown)) {}
    float Cooldown() const { return _cooldown; }

private:
    float _cooldown;
};

class OnKillActive : public AbstractUnitPassive {
public:
    explicit OnKillActive(std::string kind) : AbstractUnitPassive(std::move(kind)) {}
};

}  // namespace Game
