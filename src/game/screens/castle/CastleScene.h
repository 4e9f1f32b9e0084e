#pragma once
// The castle scene's content: the courtyard with its camera and light, the roster and squad cells'
// template, the heroes' figures, the HUD over it and the bottom menu beside the dialogs.

namespace platform {
class Scene;
}

namespace Game {

class CastleScene {
public:
    static constexpr const char* Name = "Castle";
    // Builds the scene's objects; the scene list registers it under Name.
    static void Build(platform::Scene& scene);
};

}  // namespace Game
