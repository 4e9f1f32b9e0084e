// How a unit holds its effects: admission, refresh and replacement, removal, the per-tick walk, the
// damage-over-time numbers shown once a second, and the looks that follow the effects.

#include "game/combat/effects/CombatEffects.h"
#include "game/combat/run/Combat.h"
#include "game/combat/run/CombatManager.h"
#include "game/combat/units/Unit.h"
#include "game/combat/vfx/UnitVFXPrefabs.h"
#include "game/config/QuestRecords.h"
#include "game/state/DailyQuestsEnv.h"
#include "game/ui/FlyTextPanel.h"
#include "hollowgate/core/Hollowgate.h"
#include "platform/core/StableSort.h"

#include <fmt/format.h>

namespace Game {

bool Unit::HasUnitVFX(const std::string& kind) const {
    return UnitVFXPrefabs::HasInstance() && UnitVFXPrefabs::Instance().HasVFX(kind);
}

// Rebuilds the balance from the held effects and the carried items; a unit without data passes a
// null item list. In placement mode the health flag is forced on, whatever the caller asked for.
void Unit::UpdateStats(bool forceHealth, bool initShieldFromDefence) {
    const BuffList* items = _data ? &_data->Buffs() : nullptr;
    _balance.UpdateStats(this, &_effects, items, forceHealth || IsPlacementMode(), initShieldFromDefence);
    // The stealth look goes with the last stealth effect, however that effect ended.
    if (_stealthLookShown && !_balance.HasEffectMechanic(EffectMechanic::Stealth)) SetStealthLookShown(false);
}

// Admission runs through the gates first, then the quest count, then the combat list, where an
// equal effect already held is either refreshed in place or removed to make room for the new one.
void Unit::AddCombatEffect(const EffectPtr& effect, bool initShield, bool ignoreTargetable) {
    if (!effect) return;
    if (!IsTargetable() && !ignoreTargetable) return;
    // A shield-stopped effect is refused while any shield is left, so a Shield() of 1 turns it
    // away and 0 lets it through to the next gate.
    if (effect->BlockedByShield() && _balance.Shield() > 0) return;
    if (effect->BlockedByBlock() && _balance.HasEffectMechanic(EffectMechanic::Block)) return;
    // Missing data is only reported; the effect is still added, since UpdateStats can work without
    // an item list.
    if (_data == nullptr)
        Hollowgate::Hollowgate::ReportError("Target.Data",
                                            fmt::format("AddEffect: Caught target data null, {}", ObjectIndex()));
    // A stun on an enemy counts for the daily quests, also when it only refreshes one already there.
    if (_team == UnitTeam::TeamEnemy && dynamic_cast<const StunEffect*>(effect.get()) != nullptr &&
        DailyQuestsEnv::HasInstance())
        DailyQuestsEnv::Instance().TryProgressTask(DailyQuestTask::CombatStun, 1);
    // Holds the unit until the method returns, because the effect code called below may change the
    // board.
    const auto self = SharedFrom<Unit>();
    auto& combat = _effects.at(EffectOrder::Combat);
    for (const auto& existing : combat) {
        if (!existing->IsEqual(*effect)) continue;
        // RemoveEffect erases the very list entry that the loop variable refers to, so a copy of
        // the pointer is kept. The erase also invalidates the loop's iterators, which is why the
        // loop must break right after it.
        const EffectPtr held = existing;
        if (held->TryReapplyEffect(*effect)) {
            UpdateStats(false, initShield);
            return;
        }
        RemoveEffect(held->EffectIndex());
        break;
    }
    // The effect joins the list before the recalculation, so the stats already include it when
    // Activate runs.
    _effects.at(EffectOrder::Combat).push_back(effect);
    UpdateStats(false, initShield);
    effect->Activate(*this);
    if (HasUnitVFX(effect->DescKind())) SyncVFX();
}

// Searches the combat, arena and base lists in turn and stops at the first match. It does not call
// UpdateStats, so a caller has to do so afterwards, as AddCombatEffect and the tick handler do.
void Unit::RemoveEffect(int effectIndex) {
    for (const EffectOrder order : {EffectOrder::Combat, EffectOrder::Arena, EffectOrder::Base}) {
        auto& list = _effects.at(order);
        auto found =
            std::find_if(list.begin(), list.end(), [&](const EffectPtr& e) { return e->EffectIndex() == effectIndex; });
        if (found == list.end()) continue;
        // The copy keeps the effect alive past the erase, and erasing first means Deactivate and
        // SyncVFX already see the list without it.
        const EffectPtr effect = *found;
        list.erase(found);
        effect->Deactivate(*this);
        if (HasUnitVFX(effect->DescKind())) SyncVFX();
        return;
    }
}

void Unit::OnGameTick(float tickLength) {
    GameTickEffectsHandler(tickLength);
    GameTickDotDamageHandler(tickLength);
}

void Unit::GameTickEffectsHandler(float) {
    if (!IsTargetable()) return;
    if (!CombatManager::HasInstance() || !CombatManager::Instance().IsPlaying()) return;
    const auto self = SharedFrom<Unit>();
    // Cleared only once the guards above have passed, so a skipped tick leaves the last value
    // standing.
    _hasPoisonEffect = false;
    // The walk goes over its own list of shared pointers, so that ticks and removals can change
    // the effect lists without disturbing it.
    std::vector<EffectPtr> timed;
    for (const auto& contribution : _balance.GetUnitEffects().GetEffectMechanics(EffectMechanic::Duration))
        timed.push_back(contribution.Effect);
    // Damage over time ticks first and the rest keep their order: stun, dot A, haste, dot B
    // becomes dot A, dot B, stun, haste.
    platform::StableSort(timed, [](const EffectPtr& a, const EffectPtr& b) {
        const bool aDot = dynamic_cast<DamageOverTimeEffect*>(a.get()) != nullptr;
        const bool bDot = dynamic_cast<DamageOverTimeEffect*>(b.get()) != nullptr;
        return aDot && !bDot;
    });
    bool changed = false;
    for (const auto& effect : timed) {
        // Asked again before each effect, as an earlier tick may have left the unit untargetable.
        if (!IsTargetable()) break;
        // The copied list can still hold an effect that ended earlier in this same walk.
        if (!effect->IsActive()) continue;
        const bool ended = effect->Tick(*this);
        if (effect->RequiresRecalc()) changed = true;
        if (ended) {
            RemoveEffect(effect->EffectIndex());
            changed = true;
        }
    }
    // One recalculation covers the whole walk, however many effects ended or asked for it.
    if (changed) UpdateStats(false, false);
}

void Unit::GameTickDotDamageHandler(float) {
    if (IsDead()) return;
    // With 10 ticks a second, counters 0, 10 and 20 would show the numbers and 11 to 19 would only
    // let them add up.
    if (Combat::CurrentTickCounter() % Combat::TicksPerSecond == 0) ShowDotDamage();
}

void Unit::ShowDotDamage() {
    // Each type's sum of the last second becomes one number on screen.
    const float maxHealth = static_cast<float>(_balance.MaxHealth());
    for (auto& [type, amount] : _accumulatedDotDamage) {
        if (amount == 0) continue;
        // The hit's share of full health: 50 damage on 200 gives 0.25, and a maximum of 0 gives 0
        // instead of a division by zero.
        const float punch = maxHealth > 0 ? static_cast<float>(amount) / maxHealth : 0.0f;
        ShowFlyText(std::to_string(amount), FlyTextPanel::GetDotType(type), punch);
        // The loop binds by reference, so this empties the stored sum and the next second starts
        // from nothing.
        amount = 0;
    }
}

// Rebuilds the looks from the combat list alone, naming each kind once, so two effects of one kind
// ask for one visual. In placement mode it changes nothing, so the looks need another call once
// that mode ends.
void Unit::SyncVFX() {
    if (IsPlacementMode()) return;
    std::vector<std::string> kinds;
    for (const auto& effect : _effects.at(EffectOrder::Combat)) {
        const auto& kind = effect->DescKind();
        if (HasUnitVFX(kind) && std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
    }
    UpdateVFX(kinds);
    ApplyStealth();
    if (!_balance.HasEffectMechanic(EffectMechanic::Stealth)) SetStealthLookShown(false);
}

}  // namespace Game
