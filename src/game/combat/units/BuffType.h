#pragma once
// The combat item vocabulary: the six item types and their four rarities.

#include <cstdint>

namespace Game {

enum class BuffType : std::int32_t { Sword = 0, Staff = 1, Armor = 2, Bow = 3, Shield = 4, Book = 5 };
enum class BuffRarity : std::int32_t { Common = 0, Rare = 1, Epic = 2, Legend = 3 };

}  // namespace Game
