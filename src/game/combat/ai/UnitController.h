#pragma once
// The AI of one unit on the board. Here: the unit it controls, which passives read when a cast ends.

#include "platform/core/Object.h"

namespace Game {

class Unit;

class UnitController {
public:
    void Init(Unit& unit) { _unit = platform::Handle<Unit>(&unit); }
    Unit& GetUnit() const { return *_unit; }
    const platform::Handle<Unit>& UnitHandle() const { return _unit; }

private:
    platform::Handle<Unit> _unit;
};

}  // namespace Game
