/*
 * Keeps the threat scores: damage and flat amounts add up, decay scales all entries by one factor,
 * and a taunt overrides a score.
 */
#include "game/combat/units/ThreatTable.h"

#include <algorithm>
#include <cmath>

namespace Game {

void ThreatTable::TickDecay(float dt) {
    // Clamped, so a negative dt cannot make threat grow.
    const float factor = std::exp(-DecayPerSecond * std::max(dt, 0.0f));
    for (auto& entry : _threats) entry.second *= factor;
}

void ThreatTable::AddDamageThreat(int sourceIndex, float damage, float targetMaxHp) {
    AddFlatThreat(sourceIndex, damage / targetMaxHp);
}

void ThreatTable::AddFlatThreat(int sourceIndex, float value) { _threats[sourceIndex] += value; }

void ThreatTable::Taunt(int sourceIndex) {
    if (_threats.empty()) {
        _threats.Set(sourceIndex, 0.01f);
        return;
    }
    // The source's own entry counts too: with 0.25 on top, it gets 0.26.
    float highest = _threats.begin()->second;
    for (const auto& entry : _threats) highest = std::max(highest, entry.second);
    _threats.Set(sourceIndex, highest + 0.01f);
}

}  // namespace Game
