#pragma once
// Turns an amount per second into whole amounts per game tick, carrying the fractions over.

#include "game/combat/run/Combat.h"

#include <cmath>

namespace Game {

class DamageOverTimeAccumulator {
public:
    explicit DamageOverTimeAccumulator(int amountPerSecond)
        : _damagePerTick(Combat::GameTickDelay * static_cast<float>(amountPerSecond)) {}

    int Tick() {
        _damageBuffer += _damagePerTick;
        const float whole = std::floor(_damageBuffer);
        if (whole <= 0.0f) return 0;
        _damageBuffer -= whole;
        return static_cast<int>(whole);
    }

private:
    float _damagePerTick;
    float _damageBuffer = 0.0f;
};

}  // namespace Game
