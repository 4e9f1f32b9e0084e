#pragma once
// The base of every long-lived service component of the game. The first object of a service type that
// wakes registers itself as the one instance everybody reaches through Instance; later copies log a
// warning and remove their service component.

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

#include <typeinfo>

namespace Game {

template <typename T>
class Singleton : public platform::Component {
public:
    // The registered instance; asking while there is none is a broken invariant.
    static T& Instance() {
        if (!HasInstance()) throw platform::MissingObjectError(std::string("Singleton: no instance of ") + typeid(T).name());
        return *_instance;
    }
    static bool HasInstance() { return _instance != nullptr && !_instance->IsDestroyed(); }

    // Set on the scene object before it wakes.
    bool m_DontDestroy = false;
    bool m_DisabledAfterAwake = false;

protected:
    void Awake() override { RegisterInstance(); }
    void OnDestroy() override { ReleaseInstance(); }

    virtual void ReleaseInstance() {
        if (_instance == this) _instance = nullptr;
    }
    virtual void OnAwake() {}

private:
    void RegisterInstance() {
        if (!HasInstance()) {
            _instance = static_cast<T*>(this);
            if (m_DontDestroy && GetGameObject().Parent() == nullptr) platform::GameObject::DontDestroyOnLoad(GetGameObject());
            if (m_DisabledAfterAwake) SetEnabled(false);
            OnAwake();
            return;
        }
        if (_instance != this) {
            platform::Log::Warning("Singleton instance {} already exists. Destroying it.", DisplayText());
            Destroy(this);
            return;
        }
        OnAwake();
    }

    static inline T* _instance = nullptr;
};

}  // namespace Game
