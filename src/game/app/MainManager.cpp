#include "game/app/MainManager.h"

#include "game/app/Loader.h"
#include "game/combat/vfx/UnitVFXPrefabs.h"
#include "game/config/ArgumentOutOfRangeError.h"
#include "game/ui/CanvasManager.h"
#include "platform/core/Log.h"
#include "platform/scene/FrameLoop.h"

#include <fmt/format.h>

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
    // One switch at a time: this one starts once the one asked for before it has ended, however it ended.
    platform::Task<void> previous = _lastChange;
    platform::TaskCompletionSource<void> done;
    _lastChange = done.GetTask();
    ++_pending;
    if (previous.IsValid() && !previous.IsCompleted()) co_await previous;

    std::exception_ptr failure;
    try {
        co_await RunChange(target, std::move(args));
    } catch (...) {
        failure = std::current_exception();
    }
    --_pending;
    done.SetResult();
    if (!failure) co_return;

    // The loading screen stays up; it tells the player what went wrong instead of standing mute.
    std::string message = "Scene change failed";
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
    }
    if (Loader::HasInstance()) {
        Loader::Instance().SetText(message);
        Loader::Instance().SetProgress(0.0f);
    }
    std::rethrow_exception(failure);
}

platform::Task<void> MainManager::RunChange(SceneVariance target, std::shared_ptr<ISceneArgs> args) {
    co_await Loader::Show();
    if (CanvasManager::HasInstance()) CanvasManager::CloseAllDialogs();

    switch (_currentScene) {
        case SceneVariance::None: break;
        case SceneVariance::Castle: co_await Loader::UnloadCastle(); break;
        case SceneVariance::Combat: co_await Loader::UnloadCombat(); break;
        default:
            throw ArgumentOutOfRangeError("sceneVariance",
                                          fmt::format("Unknown scene {}", static_cast<std::int32_t>(target)));
    }
    _currentScene = target;

    IMainSceneComponent* component = nullptr;
    switch (target) {
        case SceneVariance::None: co_return;
        case SceneVariance::Castle: component = co_await Loader::LoadCastle(); break;
        case SceneVariance::Combat: component = co_await Loader::LoadCombat(); break;
        default: throw std::out_of_range("Specified argument was out of the range of valid values.");
    }
    co_await component->Init(args);
    co_await Loader::PrewarmShaders(_currentScene);
    co_await Loader::Hide();
    component->Play(args).Forget();
}

platform::Task<void> MainManager::PrewarmCombatScene(Progress progress, SceneVariance scene) {
    // There is no shader variant collection to compile ahead here: shaders are built when the renderer
    // starts. What does stall a first frame are particle effects and the units' special materials.
    VFXAssetSet assets = _warmupHandler.CollectUniqueAssetsFromScenes();
    std::vector<std::shared_ptr<platform::Material>> materials;
    if (scene == SceneVariance::Combat && UnitVFXPrefabs::HasInstance()) {
        auto& prefabs = UnitVFXPrefabs::Instance();
        assets.AddAll(_warmupHandler.CollectUniqueAssetsFromPrefabs(prefabs.GetPrewarmList()));
        for (const auto& material : {prefabs.DissolveMaterial(), prefabs.StealthMaterial()})
            if (material) materials.push_back(material);
    }
    std::exception_ptr failure;
    try {
        co_await _warmupHandler.WarmupAssetsAsync(std::move(assets), std::move(progress));
        if (!materials.empty()) co_await _warmupHandler.WarmupMaterialsOffscreenAsync(std::move(materials));
        co_await platform::NextFrame();
    } catch (...) {
        failure = std::current_exception();
    }
    _warmupHandler.Dispose();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Game
