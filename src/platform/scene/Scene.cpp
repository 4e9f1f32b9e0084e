/*
 * Keeps the scenes of the process and carries out loads and unloads in two steps. A request checks
 * the name and queues an entry holding its task; ProcessLoads or ProcessUnloads later does the
 * work and completes that task. One registry owns the scenes, while the active pointer, the
 * building stack and queued unloads only borrow them. Objects point back at their scene too, so
 * their destruction has to run before the scene is freed.
 */
#include "platform/scene/Scene.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace platform {
namespace {

struct PendingLoad {
    std::string name;
    TaskCompletionSource<Scene*> done;
};

struct PendingUnload {
    Scene* scene;
    TaskCompletionSource<void> done;
};

struct SceneRegistry {
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    std::vector<std::unique_ptr<Scene>> scenes;  // in load order; the persistent scene is kept apart
    std::unique_ptr<Scene> persistent;
    std::unique_ptr<Scene> untitled;  // where objects go before any scene is loaded
    Scene* active = nullptr;
    // Used as a stack: the last entry is the scene whose builder is running.
    std::vector<Scene*> building;
    std::vector<PendingLoad> loads;
    std::vector<PendingUnload> unloads;
};

SceneRegistry& Registry() {
    static SceneRegistry registry;
    return registry;
}

void DestroyRoots(Scene& scene) {
    auto roots = scene.Roots();
    for (const auto& root : roots) Object::Destroy(root.get());
}

}  // namespace

GameObject* Scene::FindRoot(std::string_view name) const {
    for (const auto& root : _roots)
        if (!root->IsDestroyed() && root->Name() == name) return root.get();
    return nullptr;
}

// An index outside 0 to the root count appends, so the default -1 means last. With three roots, 1
// inserts before the second, while 3 and 7 both end up last.
void Scene::AddRoot(std::shared_ptr<GameObject> object, int index) {
    if (index < 0 || index > static_cast<int>(_roots.size())) _roots.push_back(std::move(object));
    else
        _roots.insert(_roots.begin() + index, std::move(object));
}

std::shared_ptr<GameObject> Scene::RemoveRoot(GameObject* object) {
    auto it = std::find_if(_roots.begin(), _roots.end(), [object](const auto& r) { return r.get() == object; });
    if (it == _roots.end()) return nullptr;
    auto taken = *it;
    _roots.erase(it);
    return taken;
}

void SceneManager::Register(std::string name, Builder builder) {
    Registry().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) { return Registry().builders.contains(name); }

// An unknown name gives a failed task, not a throw. Each call queues its own load: asking twice
// for one name builds two scenes, and GetScene then returns the earlier.
Task<Scene*> SceneManager::LoadSceneAsync(std::string name) {
    auto& registry = Registry();
    if (!registry.builders.contains(name))
        return FromException<Scene*>(
            std::make_exception_ptr(std::runtime_error("Scene '" + name + "' is not registered")));
    registry.loads.push_back(PendingLoad{std::move(name), {}});
    return registry.loads.back().done.GetTask();
}

Task<void> SceneManager::UnloadSceneAsync(std::string name) {
    Scene* scene = GetScene(name);
    if (scene == nullptr || scene == Registry().persistent.get())
        return FromException(std::make_exception_ptr(std::runtime_error("Scene '" + name + "' is not loaded")));
    // Hides the scene from GetScene and LoadedScenes at once, so a repeated request cannot queue
    // it twice; the Scene itself lives on until ProcessUnloads.
    scene->_loaded = false;
    DestroyRoots(*scene);
    Registry().unloads.push_back(PendingUnload{scene, {}});
    return Registry().unloads.back().done.GetTask();
}

Scene* SceneManager::GetScene(std::string_view name) {
    for (auto& scene : Registry().scenes)
        if (scene->_loaded && scene->Name() == name) return scene.get();
    if (name == PersistentSceneName) return &PersistentScene();
    return nullptr;
}

// The order decides which match FindObjectOfType returns: untitled first, then scenes in load
// order, persistent last. Scenes being built or unloaded are left out.
std::vector<Scene*> SceneManager::LoadedScenes() {
    std::vector<Scene*> loaded;
    auto& registry = Registry();
    if (registry.untitled) loaded.push_back(registry.untitled.get());
    for (auto& scene : registry.scenes)
        if (scene->_loaded) loaded.push_back(scene.get());
    if (registry.persistent) loaded.push_back(registry.persistent.get());
    return loaded;
}

Scene& SceneManager::ActiveScene() {
    auto& registry = Registry();
    if (registry.active != nullptr) return *registry.active;
    if (!registry.untitled) {
        // Not stored in active, so while that stays null the next scene to load becomes active.
        registry.untitled = std::make_unique<Scene>("Untitled");
        registry.untitled->_loaded = true;
    }
    return *registry.untitled;
}

void SceneManager::SetActiveScene(Scene& scene) { Registry().active = &scene; }

Scene& SceneManager::PersistentScene() {
    auto& registry = Registry();
    if (!registry.persistent) {
        registry.persistent = std::make_unique<Scene>(PersistentSceneName);
        registry.persistent->_loaded = true;
    }
    return *registry.persistent;
}

Scene* SceneManager::BuildingScene() {
    auto& building = Registry().building;
    return building.empty() ? nullptr : building.back();
}

void SceneManager::ProcessLoads() {
    auto& registry = Registry();
    // Takes the queue first: a load requested by a builder or a waking object lands in the emptied
    // list and waits for the next call.
    auto loads = std::move(registry.loads);
    registry.loads.clear();
    for (auto& load : loads) {
        auto owned = std::make_unique<Scene>(load.name);
        Scene* scene = owned.get();
        registry.scenes.push_back(std::move(owned));
        scene->_building = true;
        registry.building.push_back(scene);
        std::exception_ptr failure;
        try {
            registry.builders.at(load.name)(*scene);
        } catch (...) {
            failure = std::current_exception();
        }
        registry.building.pop_back();
        scene->_building = false;
        if (failure) {
            // Nothing of a scene that failed to build stays behind.
            DestroyRoots(*scene);
            // Needed now because the objects keep a plain pointer to the scene that the next line
            // frees.
            ProcessPendingDestroys();
            std::erase_if(registry.scenes, [scene](const auto& s) { return s.get() == scene; });
            load.done.SetException(failure);
            continue;
        }
        // Set before waking, so that components can already find this scene through GetScene; the
        // task completes only afterwards.
        scene->_loaded = true;
        if (registry.active == nullptr) registry.active = scene;
        auto roots = scene->Roots();
        for (const auto& root : roots) root->WakeComponents();
        load.done.SetResult(scene);
    }
}

void SceneManager::ProcessUnloads() {
    auto& registry = Registry();
    auto unloads = std::move(registry.unloads);
    registry.unloads.clear();
    for (auto& unload : unloads) {
        Scene* scene = unload.scene;
        if (registry.active == scene) registry.active = nullptr;
        // Keeps the scene alive past its removal from the list; it is freed when this pass ends,
        // after the task completes.
        std::unique_ptr<Scene> keep;
        for (auto& owned : registry.scenes)
            if (owned.get() == scene) keep = std::move(owned);
        std::erase(registry.scenes, nullptr);
        // The loop does not stop at a match, so the last loaded scene wins: of A, B and C,
        // unloading an active B makes C active. With none left, active stays null.
        if (registry.active == nullptr)
            for (auto& other : registry.scenes)
                if (other->_loaded) registry.active = other.get();
        unload.done.SetResult();
    }
}

// Objects go first, then waiting unloads succeed and waiting loads are cancelled, and the scenes
// are freed last. Registered builders stay.
void SceneManager::UnloadAllNow() {
    auto& registry = Registry();
    for (auto& scene : registry.scenes) DestroyRoots(*scene);
    if (registry.untitled) DestroyRoots(*registry.untitled);
    if (registry.persistent) DestroyRoots(*registry.persistent);
    ProcessPendingDestroys();
    for (auto& unload : registry.unloads) unload.done.TrySetResult();
    registry.unloads.clear();
    for (auto& load : registry.loads) load.done.TrySetCanceled();
    registry.loads.clear();
    registry.scenes.clear();
    registry.untitled.reset();
    registry.persistent.reset();
    registry.active = nullptr;
}

}  // namespace platform
