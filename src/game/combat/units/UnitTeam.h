#pragma once
// The side a unit fights for.

namespace Game {

enum class UnitTeam : int { TeamPlayer = 0, TeamEnemy = 1 };

}  // namespace Game
