#pragma once
// The combat scene as the game loads it: the scene's main component with the board manager, the arena
// under the board's root, the unit registry, the HUD canvas with its dialog service and timer.

namespace platform {
class Scene;
}

namespace Game {

class CombatScene {
public:
    static constexpr const char* Name = "Combat";
    static void Build(platform::Scene& scene);
    // Makes the scene known to the scene loader under its name.
    static void Register();
};

}  // namespace Game
