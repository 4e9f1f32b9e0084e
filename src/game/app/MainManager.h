#pragma once
// Switches between the game's two main scenes, the castle and the combat: it closes every dialog,
// unloads the scene that is shown, loads the requested one, prepares its main component and then lets
// it play. It lives for the whole process.

#include "game/app/MainScene.h"
#include "game/app/Singleton.h"

#include <memory>

namespace Game {

class MainManager : public Singleton<MainManager> {
public:
    SceneVariance CurrentScene() const { return _currentScene; }
    void SetCurrentScene(SceneVariance scene) { _currentScene = scene; }

    platform::Task<void> ChangeScene(SceneVariance target, std::shared_ptr<ISceneArgs> args);

    // The scene of a main scene variance ("Castle", "Combat").
    static const char* SceneName(SceneVariance scene);

private:
    SceneVariance _currentScene = SceneVariance::None;
};

}  // namespace Game
