#pragma once
// The difficulties whose balance and reward tables the configuration loads; only Normal exists.

#include <cstdint>
#include <string>

namespace Game {

enum class CombatDifficulty : std::int32_t { Normal = 0 };

// The enumeration name ("Normal"); tables are found under its lower-case form.
std::string ToString(CombatDifficulty difficulty);

}  // namespace Game
