#include "game/app/MainManager.h"

#include "game/config/ArgumentOutOfRangeError.h"
#include "game/ui/CanvasManager.h"
#include "platform/scene/Scene.h"

namespace Game {

const char* MainManager::SceneName(SceneVariance scene) {
    switch (scene) {
        case SceneVariance::Castle: return "Castle";
        case SceneVariance::Combat: return "Combat";
        case SceneVariance::None: break;
    }
    throw ArgumentOutOfRangeError("sceneVariance", "");
}

platform::Task<void> MainManager::ChangeScene(SceneVariance target, std::shared_ptr<ISceneArgs> args) {
    if (CanvasManager::HasInstance()) CanvasManager::CloseAllDialogs();
    if (_currentScene != SceneVariance::None)
        co_await platform::SceneManager::UnloadSceneAsync(SceneName(_currentScene));
    _currentScene = target;
    if (target == SceneVariance::None) co_return;
    platform::Scene* scene = co_await platform::SceneManager::LoadSceneAsync(SceneName(target));
    platform::Handle<platform::Component> main;
    for (const auto& root : scene->Roots())
        if (!main && !root->IsDestroyed())
            main = platform::Handle<platform::Component>(
                dynamic_cast<platform::Component*>(root->GetComponent<IMainSceneComponent>()));
    if (!main) throw platform::MissingObjectError("ChangeScene: the scene has no main component");
    co_await dynamic_cast<IMainSceneComponent&>(*main).Init(args);
    dynamic_cast<IMainSceneComponent&>(*main).Play(args).Forget();
}

}  // namespace Game
