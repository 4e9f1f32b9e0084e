#pragma once
// One feature lock: a number of completed maps, an unlocked hero, a hero's level, any hero's level or a
// number of lost map runs. Read from configuration cells or built as a constant; never changed after.

#include "game/config/CombatDifficulty.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Game {

class VORequirement {
public:
    static inline const std::int32_t UNKNOWN = 0;
    static inline const std::int32_t LEVEL = 1;
    static inline const std::int32_t HERO = 2;
    static inline const std::int32_t HERO_LEVEL = 3;
    static inline const std::int32_t ANY_HERO_LEVEL = 4;
    static inline const std::int32_t DEFEAT = 5;

    std::int32_t Variance = UNKNOWN;
    std::int32_t IntValue = 0;
    std::string StringValue;
    CombatDifficulty DifficultyRequirement = CombatDifficulty::Normal;

    static std::shared_ptr<VORequirement> CreateLevelRequirement(std::int32_t level, CombatDifficulty difficulty);
};

}  // namespace Game
