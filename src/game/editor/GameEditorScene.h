#pragma once
// The level editor's one scene: the panels of the editor's canvas and its hex grid, built from the
// theme's parts, with every control bound to its handler. The game never registers or loads it; only
// the editor program does.

#include <string>

namespace platform {
class Scene;
}

namespace Game {

class GameEditorScene {
public:
    static constexpr const char* Name = "GameEditor";
    // Canvas units per hex radius in the editor's grid.
    static constexpr float CellUnit = 84.0f;

    static void Register();
    static void Build(platform::Scene& scene);
};

}  // namespace Game
