#pragma once
// The three skill slots of a unit.

namespace Game {

enum class SkillType : int { Attack = 0, Ultimate = 1, Active = 2 };

}  // namespace Game
