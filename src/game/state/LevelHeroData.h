#pragma once
// A hero's level as the castle and the barracks show it: its level (0 while locked), whether it is at
// the top, and the cards needed to unlock it or to reach the next level.

#include <cstdint>

namespace Game {

class LevelHeroData {
public:
    std::int32_t Level = 0;
    bool IsMaxLevel = false;
    std::int32_t CardsRequired = 0;

    bool IsUnlockRequired() const { return Level == 0; }
};

}  // namespace Game
