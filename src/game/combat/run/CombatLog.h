#pragma once
// How much damage each unit dealt and took in the round in progress, physical and magical apart, with
// each unit's kind, stars and side, for the combat HUD's damage table.

#include "game/combat/effects/UnitDamageData.h"
#include "platform/core/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace Game {

class Unit;

struct CombatLogRecord {
    std::int32_t PhysicalDamage = 0;
    std::int32_t MagicalDamage = 0;
};

class CombatLog {
public:
    const platform::OrderedMap<int, std::string>& UnitsDict() const { return _unitsDict; }
    const platform::OrderedMap<int, std::optional<int>>& UnitStarsDict() const { return _unitStarsDict; }
    const std::set<int>& PlayerUnitsList() const { return _playerUnitsList; }
    const platform::OrderedMap<int, CombatLogRecord>& DamageDealtDict() const { return _damageDealtDict; }
    const platform::OrderedMap<int, CombatLogRecord>& DamageTakenDict() const { return _damageTakenDict; }

    void AddDamageDealt(const Unit& unit, const UnitDamageData& hit);
    void AddDamageTaken(const Unit& unit, const UnitDamageData& hit);
    static void UpdateRecord(CombatLogRecord& record, DamageScaling scaling, int value);
    void Clear();

private:
    void AddTo(platform::OrderedMap<int, CombatLogRecord>& table, const Unit& unit, DamageScaling scaling, int value);

    platform::OrderedMap<int, std::string> _unitsDict;
    platform::OrderedMap<int, std::optional<int>> _unitStarsDict;
    std::set<int> _playerUnitsList;
    platform::OrderedMap<int, CombatLogRecord> _damageDealtDict;
    platform::OrderedMap<int, CombatLogRecord> _damageTakenDict;
};

}  // namespace Game
