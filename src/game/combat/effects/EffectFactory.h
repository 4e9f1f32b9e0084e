#pragma once
// The one way to build a live effect from its descriptor. Each effect kind registers the class that
// stands for it; a kind that nobody registered is an error, so Create never returns none.

#include "game/combat/effects/AbstractEffect.h"

#include <functional>
#include <memory>
#include <string>

namespace Game {

class EffectFactory {
public:
    using Creator = std::function<std::shared_ptr<AbstractEffect>(
        std::shared_ptr<const VOCombatEffect> effectData, std::shared_ptr<const EffectDesc> desc, EffectSource source)>;

    // A new effect of the descriptor's kind, with the kind's configuration row.
    static std::shared_ptr<AbstractEffect> Create(std::shared_ptr<const EffectDesc> desc, EffectSourceType type);

    // Makes a kind known; a second registration of a kind replaces the first.
    static void Register(std::string kind, Creator creator);
    static bool IsRegistered(const std::string& kind);
};

}  // namespace Game
