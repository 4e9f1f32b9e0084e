#pragma once
// The game's scenes by name. "Preload" is the first scene: the framework, the services and the player
// state stores, which stay for the whole process, and the start-up chain. "Load" is the loading screen.
// The main scenes "Castle" and "Combat" are registered by their own folders' builders.

namespace Game {

class GameScenes {
public:
    // Registers the scenes this folder builds; registering again replaces them.
    static void Register();
    // Loads the first scene, which starts the game.
    static void Start();
};

}  // namespace Game
