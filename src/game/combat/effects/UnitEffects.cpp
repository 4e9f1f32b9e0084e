/*
 * Gathers the numbers of a holder's effects into one list per mechanic and answers sums over them.
 * CalcUnitEffects empties the lists, files the holder's own effects, then those of the carried
 * items, whose base effects are first scaled by the result of ItemEfficacy. The queries only read
 * what that call left behind, so they reflect a change in effects only after the next one.
 */
#include "game/combat/effects/UnitEffects.h"

#include "game/combat/passives/AbstractUnitPassive.h"
#include "game/combat/units/IBuffData.h"
#include "game/combat/units/Unit.h"
#include "hollowgate/core/Hollowgate.h"
#include "platform/core/Numbers.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace Game {

namespace {
// Gives the lookup that returns a reference something to refer to when a mechanic is absent.
const std::vector<EffectMechanicValue> NoContributions;

// Asks both passives for an effect to add to an item of this type; either may be missing or have
// none, and a null unit yields an empty list.
std::vector<EffectPtr> PassiveExtras(Unit* unit, BuffType type) {
    std::vector<EffectPtr> extras;
    if (unit == nullptr) return extras;
    for (const auto* passive : {unit->Passive1().get(), unit->Passive2().get()})
        if (passive != nullptr)
            if (auto extra = passive->GetBuffExtraEffect(type)) extras.push_back(std::move(extra));
    return extras;
}

const EffectPtr& RequireBaseEffect(const IBuffData& item) {
    const EffectPtr& base = item.BaseEffect();
    if (!base) throw std::logic_error("UnitEffects: a carried item has no base effect");
    return base;
}
}  // namespace

// Must name the same mechanics as UnitBalance::OrderedModifiers.
bool UnitEffects::IsOrderedModifier(EffectMechanic m) {
    return m == EffectMechanic::ModifyPhysicalDamage || m == EffectMechanic::ModifyMagicalDamage ||
           m == EffectMechanic::ModifyDefence || m == EffectMechanic::ModifyMaxHealth ||
           m == EffectMechanic::ModifyActionSpeed;
}

void UnitEffects::AddMechanic(const EffectPtr& effect, EffectMechanic mechanic, EffectOrder order, float value) {
    // The first contribution creates the entry, which is what HasEffectMechanic tests, so even a
    // value of 0 makes the mechanic present.
    _mechanics[mechanic].push_back(EffectMechanicValue{order, effect, value});
}

void UnitEffects::AddAll(const EffectPtr& effect, EffectOrder listOrder) {
    // In an Arena list, a defence modifier stays in Arena while an evasion modifier moves to
    // Combat.
    for (const auto& [mechanic, value] : effect->EffectMechanics())
        AddMechanic(effect, mechanic, IsOrderedModifier(mechanic) ? listOrder : EffectOrder::Combat, value);
}

// Base effects are left out because they are what the result scales. The total is rounded up once
// at the end: bonuses of 10 and 2.5 give 100 + ceil(12.5) = 113. A passive's extra counts once for
// each item it matches.
int UnitEffects::ItemEfficacy(Unit* unit, const EffectLists* effects, const BuffList* items) {
    float bonus = 0.0f;
    auto addFrom = [&](const EffectPtr& effect) {
        for (const auto& [mechanic, value] : effect->EffectMechanics())
            if (mechanic == EffectMechanic::ModifyBuffEfficacy) bonus += value;
    };
    if (effects)
        for (const auto& [order, list] : *effects)
            for (const auto& effect : list) addFrom(effect);
    if (items)
        for (const auto& item : *items) {
            for (const auto& effect : item->Effects()) addFrom(effect);
            for (const auto& extra : PassiveExtras(unit, item->GetBuffType())) addFrom(extra);
        }
    return platform::Numbers::SaturatingAdd(100, platform::Numbers::SaturatingCast<int>(std::ceil(bonus)));
}

void UnitEffects::CalcUnitEffects(Unit* unit, const EffectLists* effects, const BuffList* items) {
    for (auto& entry : _mechanics) entry.second.clear();
    // Emptied first so that the call rebuilds the lists; otherwise old contributions would be
    // counted again.
    _mechanics.clear();

    if (effects)
        for (const auto& [order, list] : *effects)
            for (const auto& effect : list) AddAll(effect, order);

    if (!items) return;
    // Worked out over all items before any is filed, so an item's place in the list does not
    // change its scaling.
    const int efficacy = ItemEfficacy(unit, effects, items);
    for (const auto& item : *items) {
        const EffectPtr& base = RequireBaseEffect(*item);
        // At an efficacy of 110 a base value of 15 becomes ceil(16.5) = 17. An efficacy bonus in a
        // base effect is still filed, so it reaches the unit's stat without scaling the items.
        for (const auto& [mechanic, value] : base->EffectMechanics())
            AddMechanic(base, mechanic, EffectOrder::Combat, std::ceil(value * static_cast<float>(efficacy) / 100.0f));
        // The item's other effects and the passives' extras go in unscaled.
        for (const auto& effect : item->Effects()) AddAll(effect, EffectOrder::Combat);
        for (const auto& extra : PassiveExtras(unit, item->GetBuffType())) AddAll(extra, EffectOrder::Combat);
    }
}

// The reference is good only until the next rebuild or Clear; the overload with an order returns a
// copy that outlasts both.
const std::vector<EffectMechanicValue>& UnitEffects::GetEffectMechanics(EffectMechanic mechanic) const {
    const auto* list = _mechanics.TryGet(mechanic);
    return list ? *list : NoContributions;
}

std::vector<EffectMechanicValue> UnitEffects::GetEffectMechanics(EffectMechanic mechanic, EffectOrder order) const {
    std::vector<EffectMechanicValue> result;
    for (const auto& value : GetEffectMechanics(mechanic))
        if (value.Order == order) result.push_back(value);
    return result;
}

// Sums across all layers, unlike the overload below, and gives 0 for an absent mechanic.
float UnitEffects::GetMechanicValue(EffectMechanic mechanic) const {
    float sum = 0.0f;
    for (const auto& value : GetEffectMechanics(mechanic)) sum += value.Value;
    return sum;
}

float UnitEffects::GetMechanicValue(EffectMechanic mechanic, EffectOrder order) const {
    float sum = 0.0f;
    for (const auto& value : GetEffectMechanics(mechanic))
        if (value.Order == order) sum += value.Value;
    return sum;
}

std::optional<std::string> UnitEffects::GetDebugString() const {
    if (!Hollowgate::Hollowgate::IsAdmin()) return std::nullopt;
    std::string text;
    for (const auto& [mechanic, list] : _mechanics) {
        if (mechanic == EffectMechanic::Duration) continue;
        text += fmt::format("Mechanic: {}\n", ToString(mechanic));
        for (const auto& value : list)
            text += fmt::format("Value: {} from {} from {}\n", platform::Numbers::Format(value.Value),
                                value.Effect->DescKind(), ToString(value.Order));
    }
    return text;
}

}  // namespace Game
