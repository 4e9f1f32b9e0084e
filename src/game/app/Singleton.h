#pragma once
// The base of every long-lived service of the game: scene services and player-state stores. The first
// object of a type to wake registers itself as that type's one instance, reached through Instance();
// later copies warn and remove their service component. Nothing is made on demand: a service exists only
// because a scene that holds it was loaded, so code that may run first asks HasInstance().

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

#include <string>
#include <typeinfo>

namespace Game {

template <typename T>
class Singleton : public platform::Component {
public:
    // The registered instance. Asking for a service that does not exist is a fault in the caller, and
    // throws rather than handing out nothing.
    static T& Instance() {
        if (!HasInstance())
            throw platform::MissingObjectError(std::string("Singleton instance missing: ") + typeid(T).name());
        return *_instance.TryGet();
    }
    static bool HasInstance() { return static_cast<bool>(_instance); }

    // When set before the object wakes, its scene object becomes persistent on registration.
    bool m_DontDestroy = false;
    // When set before the object wakes, the component is disabled right after registering: reachable,
    // but it gets no per-frame callbacks.
    bool m_DisabledAfterAwake = false;

protected:
    void Awake() final { RegisterInstance(); }
    void OnDestroy() final { ReleaseInstance(); }

    // The destroy step. Overrides do their own work first and call this last.
    virtual void ReleaseInstance() {
        if (_instance.RawUnchecked() == static_cast<T*>(this)) _instance.Reset();
    }
    // Runs after a successful registration.
    virtual void OnAwake() {}

private:
    void RegisterInstance() {
        T* self = static_cast<T*>(this);
        if (!_instance) {
            _instance = platform::Handle<T>(self);
            GameObject* root = &GetGameObject();
            if (m_DontDestroy) {
                while (root->Parent() != nullptr) root = root->Parent();
                platform::GameObject::DontDestroyOnLoad(*root);
            }
            if (m_DisabledAfterAwake) SetEnabled(false);
            OnAwake();
            return;
        }
        if (_instance.RawUnchecked() != self) {
            platform::Log::Warning("Singleton instance {} already exists. Destroying it.", DisplayText());
            platform::Object::Destroy(this);
            return;
        }
        OnAwake();
    }

    using GameObject = platform::GameObject;
    static inline platform::Handle<T> _instance;
};

}  // namespace Game
