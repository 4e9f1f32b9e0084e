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
#include <vector>

namespace Game {

class AbstractSkill;
struct BuffTemplate;
struct UnitTemplate;

class MainManager : public Singleton<MainManager> {
public:
    using Progress = std::function<void(float)>;

    // One template the scene's units and items are made from: a unit's figure, one of its skills, or an
    // item's model. Exactly one is set.
    struct SceneTemplate {
        std::shared_ptr<const UnitTemplate> unit;
        std::shared_ptr<AbstractSkill> skill;
        std::shared_ptr<const BuffTemplate> item;
    };

    MainManager() { m_DontDestroy = true; }

    SceneVariance CurrentScene() const { return _currentScene; }
    // The start-up loads the first scene itself and records it here.
    void SetCurrentScene(SceneVariance scene) { _currentScene = scene; }

    // The scene of a main scene ("Castle", "Combat").
    static const char* SceneName(SceneVariance scene);

    platform::Task<void> ChangeScene(SceneVariance target, std::shared_ptr<ISceneArgs> args);
    platform::Task<void> PrewarmCombatScene(Progress progress, SceneVariance scene);
    // What the scene will make units and items from, in warm-up order: for the castle every hero kind's
    // figure; for combat the squad's heroes and the current map's enemies with their skills, then every
    // item of every type and rarity. A kind without templates adds nothing.
    static std::vector<SceneTemplate> GetPrewarmTemplates(SceneVariance scene);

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
