#include "game/combat/effects/AbstractEffect.h"

namespace Game {

AbstractEffect::AbstractEffect(std::shared_ptr<const VOCombatEffect> effectData, std::shared_ptr<const EffectDesc> desc,
                               EffectSource source)
    : m_EffectIndex(globalIndex++), _effectData(std::move(effectData)), _effectSource(source), _desc(std::move(desc)) {}

}  // namespace Game
