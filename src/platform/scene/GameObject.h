#pragma once
// An object in a scene: a name, a place in the hierarchy, an active flag, a layer, a Transform and the
// components attached to it. A scene owns its root objects and every object owns its children and
// components; destroying an object destroys all of them at the end of the frame.

#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

class Scene;

class GameObject final : public Object {
public:
    // A new active object under the parent, or at the root of the active scene (or the scene being
    // loaded) when there is none. TransformType is Transform or a class derived from it.
    template <typename TransformType = Transform>
    static GameObject& Create(std::string name, GameObject* parent = nullptr) {
        auto object = MakeObject(std::move(name));
        object->AttachTransform(std::make_shared<TransformType>());
        return Adopt(std::move(object), parent);
    }
    template <typename TransformType = Transform>
    static GameObject& Create(std::string name, GameObject& parent) {
        return Create<TransformType>(std::move(name), &parent);
    }

    // Adds a component. It wakes and is enabled at once when this object is active (unless its scene is
    // still being built, in which case it wakes with the scene).
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T& reference = *component;
        Attach(std::move(component));
        return reference;
    }

    Transform& GetTransform() const { return *_transform; }

    // The first component of type T (a class or an interface), or null.
    template <typename T>
    T* GetComponent() const {
        for (const auto& component : _components)
            if (component->IsDestroyed()) continue;
            else if (auto* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : _components)
            if (!component->IsDestroyed())
                if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        return found;
    }
    // On this object, then its ancestors.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* object = this; object != nullptr; object = object->_parent) {
            if (!includeInactive && !object->ActiveInHierarchy()) continue;
            if (auto* found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    // On this object, then its descendants depth first in sibling order.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* found = GetComponent<T>()) return found;
        for (const auto& child : _children)
            if (!child->IsDestroyed())
                if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    GameObject* Parent() const { return _parent; }
    // Moves this object under a new parent (null: the root of its scene). With worldPositionStays the
    // world position, rotation and scale are kept; otherwise the local ones are.
    void SetParent(GameObject* parent, bool worldPositionStays = false);
    std::size_t ChildCount() const { return _children.size(); }
    GameObject& Child(std::size_t index) const;
    const std::vector<std::shared_ptr<GameObject>>& Children() const { return _children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A direct child by name, or a path of names separated by '/'.
    GameObject* Find(std::string_view path) const;
    bool IsChildOf(const GameObject& ancestor) const;

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    int Layer() const { return _layer; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);

    Scene* GetScene() const { return _scene; }

    // Keeps the object (a root) alive across scene unloads, by moving it to the persistent scene.
    static void DontDestroyOnLoad(GameObject& object);
    // The first active object with this name at the root of any loaded scene or below, or null.
    static GameObject* FindByName(std::string_view name);

private:
    friend class Scene;
    friend class SceneManager;
    friend class Component;

    struct Token {};

public:
    explicit GameObject(Token) {}

private:
    static std::shared_ptr<GameObject> MakeObject(std::string name);
    static GameObject& Adopt(std::shared_ptr<GameObject> object, GameObject* parent);
    void AttachTransform(std::shared_ptr<Transform> transform);
    void Attach(std::shared_ptr<Component> component);
    void DestroyNow() override;
    void DetachComponent(Component* component);
    void RemoveChild(GameObject* child);
    void UpdateActiveInHierarchy(bool parentActive);
    void SetSceneRecursively(Scene* scene);
    void NotifyParentChanged();
    void NotifyChildrenChanged();
    void WakeComponents();
    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (const auto& component : _components)
            if (!component->IsDestroyed())
                if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        for (const auto& child : _children)
            if (!child->IsDestroyed()) child->CollectInChildren(found, includeInactive);
    }

    std::shared_ptr<Transform> _transform;
    std::vector<std::shared_ptr<Component>> _components;
    std::vector<std::shared_ptr<GameObject>> _children;
    GameObject* _parent = nullptr;
    Scene* _scene = nullptr;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    int _layer = 0;
};

template <typename T>
T* Component::GetComponent() const {
    return GetGameObject().GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return GetGameObject().GetComponentInParent<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return GetGameObject().GetComponentInChildren<T>(includeInactive);
}

}  // namespace platform
