#pragma once
// A piece of behaviour attached to a GameObject. The engine calls, in this order over a component's life:
// Awake (once, as soon as its object is first active), OnEnable (each time it becomes enabled and active),
// Start (once, before its first Update), then every frame FixedUpdate (per fixed step), Update and
// LateUpdate while enabled and active, OnDisable (each time that ends) and OnDestroy (once, if it woke).
// An exception thrown from any of these is logged and the frame goes on.

#include "platform/core/Object.h"

#include <vector>

namespace platform {

class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;

    GameObject& GetGameObject() const;
    Transform& GetTransform() const;
    bool HasGameObject() const { return _gameObject != nullptr; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, with its object active in the hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The object's parent changed (the object moved in the hierarchy).
    virtual void OnTransformParentChanged() {}
    // A child was added, removed or reordered under this object.
    virtual void OnTransformChildrenChanged() {}

    void DestroyNow() override;

private:
    friend class GameObject;
    friend class ComponentRunner;

    void RunAwake();
    void RunEnable();
    void RunDisable();
    void RunStart();
    void RefreshActivation();

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableCalled = false;
    bool _inUpdateList = false;
};

// The engine's per-frame driver of components; the frame loop calls these.
class ComponentRunner {
public:
    static void RunStarts();
    static void RunFixedUpdates();
    static void RunUpdates();
    static void RunLateUpdates();
    static std::size_t ActiveCount();

private:
    friend class Component;
    static void Add(Component* component);
    static void Remove(Component* component);
};

}  // namespace platform
