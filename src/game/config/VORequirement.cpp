/*
 * Builds a level lock: Variance selects LEVEL, IntValue carries the level, and StringValue stays
 * empty because this kind does not set it.
 */
#include "game/config/VORequirement.h"

namespace Game {

std::shared_ptr<VORequirement> VORequirement::CreateLevelRequirement(std::int32_t level, CombatDifficulty difficulty) {
    auto requirement = std::make_shared<VORequirement>();
    requirement->Variance = LEVEL;
    requirement->IntValue = level;
    requirement->DifficultyRequirement = difficulty;
    return requirement;
}

}  // namespace Game
