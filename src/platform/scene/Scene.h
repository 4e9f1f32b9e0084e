#pragma once
// Named scenes. A scene is built by the function registered under its name, loaded additively beside the
// others and unloaded as a whole. One extra scene keeps the persistent objects, which survive every unload.

#include "platform/core/Task.h"
#include "platform/scene/GameObject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Scene {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    bool IsLoaded() const { return _loaded; }
    bool IsBuilding() const { return _building; }
    const std::vector<std::shared_ptr<GameObject>>& Roots() const { return _roots; }
    // A root object by name, or null.
    GameObject* FindRoot(std::string_view name) const;

    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& root : _roots)
            if (!root->IsDestroyed())
                if (auto* found = root->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }

private:
    friend class SceneManager;
    friend class GameObject;
    void AddRoot(std::shared_ptr<GameObject> object, int index = -1);
    std::shared_ptr<GameObject> RemoveRoot(GameObject* object);

    std::string _name;
    std::vector<std::shared_ptr<GameObject>> _roots;
    bool _loaded = false;
    bool _building = false;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    static constexpr const char* PersistentSceneName = "DontDestroyOnLoad";

    // The builder creates the scene's objects; they wake together once it returns.
    static void Register(std::string name, Builder builder);
    static bool IsRegistered(const std::string& name);

    // Loads a scene beside the loaded ones at the start of the next frame and completes once its objects
    // woke. Fails when no scene of that name is registered or its builder throws (nothing of it stays).
    static Task<Scene*> LoadSceneAsync(std::string name);
    // Destroys every object of the scene and completes at the end of that frame.
    static Task<void> UnloadSceneAsync(std::string name);

    static Scene* GetScene(std::string_view name);
    static std::vector<Scene*> LoadedScenes();
    // Objects created with no parent go to the active scene (or to the scene being built).
    static Scene& ActiveScene();
    static void SetActiveScene(Scene& scene);
    static Scene& PersistentScene();

    // The first component of type T in any loaded scene, persistent objects included.
    template <typename T>
    static T* FindObjectOfType(bool includeInactive = false) {
        for (Scene* scene : LoadedScenes())
            if (auto* found = scene->FindObjectOfType<T>(includeInactive)) return found;
        return nullptr;
    }

    // Runs the loads asked for since the last frame; the frame loop calls this.
    static void ProcessLoads();
    // Drops scenes whose unload finished; the frame loop calls this after destructions.
    static void ProcessUnloads();
    // Destroys every scene, persistent one included, at once. For exit and between tests.
    static void UnloadAllNow();

private:
    friend class GameObject;
    static Scene* BuildingScene();
};

}  // namespace platform
