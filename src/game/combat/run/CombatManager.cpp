#include "game/combat/run/CombatManager.h"

#include "platform/core/Numbers.h"

namespace Game {

bool CombatManager::RandomTestPercent(float percent) {
    if (percent <= 0.0f) return false;
    return Random.NextDouble() * 100.0 < static_cast<double>(percent);
}

void CombatManager::ChangeCoins(int delta) {
    _coins = platform::Numbers::SaturatingAdd(_coins, delta);
    CoinsChanged.Raise(_coins);
}

}  // namespace Game
