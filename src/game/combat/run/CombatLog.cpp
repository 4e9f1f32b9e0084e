/*
 * Adds up the damage of a round per unit, keyed by ObjectIndex. Both entry points go through
 * AddTo, which notes the unit's details and then adds the value to the chosen table.
 */
#include "game/combat/run/CombatLog.h"

#include "game/combat/units/Unit.h"
#include "game/config/ArgumentOutOfRangeError.h"
#include "platform/core/Numbers.h"

namespace Game {

void CombatLog::AddDamageDealt(const Unit& unit, const UnitDamageData& hit) {
    // Damage dealt counts hit.Damage, while damage taken counts hit.DamageApplied, so the two
    // tables need not add up to the same total.
    AddTo(_damageDealtDict, unit, hit.Scaling, hit.Damage);
}

void CombatLog::AddDamageTaken(const Unit& unit, const UnitDamageData& hit) {
    AddTo(_damageTakenDict, unit, hit.Scaling, hit.DamageApplied);
}

void CombatLog::AddTo(platform::OrderedMap<int, CombatLogRecord>& table, const Unit& unit, DamageScaling scaling,
                      int value) {
    const int key = unit.ObjectIndex();
    const UnitData* data = unit.Data();
    // The first kind seen for a key stays, while the stars below are overwritten by each hit.
    if (data != nullptr) _unitsDict.TryAdd(key, data->Kind());
    if (unit.Team() == UnitTeam::TeamPlayer) _playerUnitsList.insert(key);
    _unitStarsDict.Set(key, data != nullptr ? std::optional<int>(data->Stars()) : std::nullopt);
    UpdateRecord(table[key], scaling, value);
}

// None is counted as magical and Holy as physical. Sums stop at the integer limit instead of
// wrapping, and a scaling not listed throws.
void CombatLog::UpdateRecord(CombatLogRecord& record, DamageScaling scaling, int value) {
    switch (scaling) {
        case DamageScaling::None:
        case DamageScaling::Magical:
            record.MagicalDamage = platform::Numbers::SaturatingAdd(record.MagicalDamage, value);
            return;
        case DamageScaling::Physical:
        case DamageScaling::Holy:
            record.PhysicalDamage = platform::Numbers::SaturatingAdd(record.PhysicalDamage, value);
            return;
    }
    throw ArgumentOutOfRangeError("scaling", "");
}

void CombatLog::Clear() {
    _unitsDict.clear();
    _unitStarsDict.clear();
    _playerUnitsList.clear();
    _damageDealtDict.clear();
    _damageTakenDict.clear();
}

}  // namespace Game
