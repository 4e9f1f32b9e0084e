#pragma once
// The side of a unit.

#include <cstdint>

namespace Game {

enum class UnitTeam : std::int32_t { TeamPlayer = 0, TeamEnemy = 1 };

}  // namespace Game
