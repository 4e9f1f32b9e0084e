#pragma once
// The per-mechanic sum of everything that affects one holder: for each mechanic, the numbers of the
// effects that carry it, each with the effect that gave it and the layer it counts in. Rebuilt in place
// at every stat recalculation; between two rebuilds it is a snapshot.

#include "game/combat/effects/AbstractEffect.h"
#include "platform/core/OrderedMap.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class Unit;
class IBuffData;

struct EffectMechanicValue {
    EffectOrder Order = EffectOrder::Combat;
    EffectPtr Effect;  // kept alive so that a walk over a copy never meets a freed effect
    float Value = 0.0f;
};

using EffectList = std::vector<EffectPtr>;
using EffectLists = platform::OrderedMap<EffectOrder, EffectList>;
using BuffList = std::vector<std::shared_ptr<IBuffData>>;

class UnitEffects {
public:
    // The five mechanics that count in the layer of the list their effect lives in.
    static bool IsOrderedModifier(EffectMechanic mechanic);

    void CalcUnitEffects(Unit* unit, const EffectLists* effects, const BuffList* items);
    void AddMechanic(const EffectPtr& effect, EffectMechanic mechanic, EffectOrder order, float value);
    void Clear() { _mechanics.clear(); }

    // The mechanic's contributions in order; empty when absent.
    const std::vector<EffectMechanicValue>& GetEffectMechanics(EffectMechanic mechanic) const;
    std::vector<EffectMechanicValue> GetEffectMechanics(EffectMechanic mechanic, EffectOrder order) const;
    float GetMechanicValue(EffectMechanic mechanic) const;
    float GetMechanicValue(EffectMechanic mechanic, EffectOrder order) const;
    bool HasEffectMechanic(EffectMechanic mechanic) const { return _mechanics.contains(mechanic); }
    std::optional<std::string> GetDebugString() const;

    // The efficacy that scales the carried items' base effects: 100 plus every buff-efficacy bonus that
    // does not come from an item's base effect, so the fight and the hero screen agree.
    static int ItemEfficacy(Unit* unit, const EffectLists* effects, const BuffList* items);

private:
    void AddAll(const EffectPtr& effect, EffectOrder listOrder);

    platform::OrderedMap<EffectMechanic, std::vector<EffectMechanicValue>> _mechanics;
};

}  // namespace Game
