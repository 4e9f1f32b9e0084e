#pragma once
// The base of every live effect: the descriptor it was made from, the configuration row of its kind,
// where it came from, and a number unique to it by which units find and remove it.

#include "game/combat/effects/EffectDesc.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Game {

class VOCombatEffect;

class AbstractEffect {
public:
    AbstractEffect(std::shared_ptr<const VOCombatEffect> effectData, std::shared_ptr<const EffectDesc> desc,
                   EffectSource source);
    virtual ~AbstractEffect() = default;
    AbstractEffect(const AbstractEffect&) = delete;
    AbstractEffect& operator=(const AbstractEffect&) = delete;

    std::int32_t EffectIndex() const { return m_EffectIndex; }
    // The row of the kind in the effect table, or none when the table has no row for it.
    const std::shared_ptr<const VOCombatEffect>& EffectData() const { return _effectData; }
    const EffectDesc& Desc() const { return *_desc; }
    const std::string& DescKind() const { return _desc->Kind; }
    const EffectSource& Source() const { return _effectSource; }

private:
    static inline std::int32_t globalIndex = 0;

    std::int32_t m_EffectIndex;
    std::shared_ptr<const VOCombatEffect> _effectData;
    EffectSource _effectSource;
    std::shared_ptr<const EffectDesc> _desc;
};

}  // namespace Game
