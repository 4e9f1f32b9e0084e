#pragma once
// Switches between the two main scenes, the castle and combat, behind the loading screen: closes the
// dialogs, unloads the scene that is shown, loads the one asked for, prepares it, warms its effects with
// the bar showing the progress, removes the loading screen and lets the scene play. Switches run one at a
// time: a switch asked for while another runs starts when that one has ended. A switch that fails leaves
// its message on the loading screen.

#include "game/app/MainScene.h"
#include "game/app/Singleton.h"
#include "game/combat/vfx/VFXWarmupHandler.h"
#include "platform/core/Task.h"

#include <functional>
#include <memory>

namespace Game {

class MainManager : public Singleton<MainManager> {
public:
    using Progress = std::function<void(float)>;

    MainManager() { m_DontDestroy = true; }

    SceneVariance CurrentScene() const { return _currentScene; }
    // The start-up loads the first scene itself and records it here.
    void SetCurrentScene(SceneVariance scene) { _currentScene = scene; }

    // The scene of a main scene ("Castle", "Combat").
    static const char* SceneName(SceneVariance scene);

    platform::Task<void> ChangeScene(SceneVariance target, std::shared_ptr<ISceneArgs> args);
    platform::Task<void> PrewarmCombatScene(Progress progress, SceneVariance scene);

    // Whether a switch is running or waiting.
    bool IsChanging() const { return _pending > 0; }

private:
    platform::Task<void> RunChange(SceneVariance target, std::shared_ptr<ISceneArgs> args);

    VFXWarmupHandler _warmupHandler;
    SceneVariance _currentScene = SceneVariance::None;
    // The last switch asked for; the next one waits for it.
    platform::Task<void> _lastChange;
    int _pending = 0;
};

}  // namespace Game
