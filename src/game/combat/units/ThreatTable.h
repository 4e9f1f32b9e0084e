#pragma once
// A unit's decaying threat per other unit, and its current target. Threat grows when another unit
// damages the unit or when the unit commits an attack, and fades exponentially on every game tick.

#include "platform/core/OrderedMap.h"

namespace Game {

class ThreatTable {
public:
    static constexpr float DistanceK = 0.347f;
    static constexpr float DecayPerSecond = 0.15f;
    static constexpr float ChangeTargetThreshold = 1.2f;

    int CurrentTarget = -1;

    const platform::OrderedMap<int, float>& Threats() const { return _threats; }

    void TickDecay(float dt);
    void AddDamageThreat(int sourceIndex, float damage, float targetMaxHp);
    void AddFlatThreat(int sourceIndex, float value);
    // Raises the source just above every other entry.
    void Taunt(int sourceIndex);

private:
    platform::OrderedMap<int, float> _threats;
};

}  // namespace Game
