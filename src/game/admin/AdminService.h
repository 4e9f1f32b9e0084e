#pragma once
// The switch of the administrator's tools. It stays dormant until the backend grants this player
// administrator rights (at once when running inside the editor), then watches for a hidden gesture, a
// triple tap with three or more fingers or both mouse buttons released after being held together, and
// turns the tools on and off. The panel and the cheat controls follow its EvAdminFeaturesChanged event.

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace Game {

class AdminService : public platform::Component {
public:
    // Its handlers are called once with the current state when they subscribe.
    class FeaturesChanged {
    public:
        std::uint64_t Add(std::function<void(bool)> handler);
        std::uint64_t Add(const platform::Object& owner, std::function<void(bool)> handler);
        void Remove(std::uint64_t id) { _event.Remove(id); }
        void Raise(bool active) const { _event.Raise(active); }

    private:
        platform::Event<bool> _event;
    };

    bool m_OverrideIsEditor = false;
    bool m_OverriddenIsEditor = false;
    int _requiredTouchFingers = 3;
    int _requiredTaps = 3;
    float _tapTimeout = 0.8f;

    static bool IsEnabled();
    static bool IsEditor();
    static bool IsDebugDevice();
    static bool IsDebugDeviceOrEditor();
    static void ToogleActive();
    static void OnActivated(std::function<void()> callback);
    static FeaturesChanged& EvAdminFeaturesChanged();
    static AdminService* Instance() { return _instance.TryGet(); }
    // Whether this process is the editor; the game never is. The editor program sets it at start.
    static void SetRunningInEditor(bool inEditor) { _runningInEditor = inEditor; }

    bool IsActive() const { return _isActive; }
    void SetIsActive(bool active);
    void Activate(bool active);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CheckTouches();
    void CheckMouse();
    void OnInputSuccess();
    std::string Describe() const;

    int _tapCount = 0;
    double _lastTapTime = -1e9;
    bool _wasTouching = false;
    bool _bothMouseButtonsWereDown = false;
    bool _isActive = false;

    static inline platform::Handle<AdminService> _instance;
    static inline std::vector<std::function<void()>> _onActivated;
    static inline bool _runningInEditor = false;
};

}  // namespace Game
