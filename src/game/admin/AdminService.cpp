/*
 * Keeps one registered service disabled until Activate runs, at once in the editor and otherwise
 * from the backend's admin callback. From then on Update watches touches and mouse buttons for the
 * gesture, which flips _isActive and raises the shared event. Outside the editor activation leaves
 * the tools off, so the gesture can then show them. Enabled means that activation has happened,
 * IsActive that the tools are switched on; IsEnabled answers false while no service is registered.
 */
#include "game/admin/AdminService.h"

#include "hollowgate/core/Hollowgate.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"

#include <fmt/format.h>

namespace Game {

using HG = Hollowgate::Hollowgate;

std::uint64_t AdminService::FeaturesChanged::Add(std::function<void(bool)> handler) {
    // The handler learns the present state before it is stored, so a late subscriber needs no
    // query of its own.
    handler(IsEnabled());
    return _event.Add(std::move(handler));
}

std::uint64_t AdminService::FeaturesChanged::Add(const platform::Object& owner, std::function<void(bool)> handler) {
    handler(IsEnabled());
    return _event.Add(owner, std::move(handler));
}

AdminService::FeaturesChanged& AdminService::EvAdminFeaturesChanged() {
    static FeaturesChanged event;
    return event;
}

bool AdminService::IsEnabled() {
    const auto* service = _instance.TryGet();
    return service != nullptr && service->IsActive();
}

bool AdminService::IsEditor() {
    if (!_runningInEditor) return false;
    const auto* service = _instance.TryGet();
    // The override matters only inside the editor, where it can make the answer false; in the game
    // the check above has already returned.
    if (service != nullptr && service->m_OverrideIsEditor) return service->m_OverriddenIsEditor;
    return true;
}

bool AdminService::IsDebugDevice() { return HG::IsAdmin(); }

bool AdminService::IsDebugDeviceOrEditor() { return IsEditor() || HG::IsAdmin(); }

void AdminService::ToogleActive() {
    auto* service = _instance.TryGet();
    if (service == nullptr) return;
    service->_isActive = !service->_isActive;
    EvAdminFeaturesChanged().Raise(service->_isActive);
}

void AdminService::OnActivated(std::function<void()> callback) {
    const auto* service = _instance.TryGet();
    if (service != nullptr && service->Enabled()) {
        callback();
        return;
    }
    _onActivated.push_back(std::move(callback));
}

void AdminService::SetIsActive(bool active) {
    if (_isActive == active) return;
    _isActive = active;
    EvAdminFeaturesChanged().Raise(active);
}

std::string AdminService::Describe() const { return GetGameObject().Name() + " (AdminService)"; }

void AdminService::Awake() {
    if (auto* other = _instance.TryGet(); other != nullptr && other != this) {
        platform::Log::Warning("already has {0}='{1}', this={2}", "_instance", other->Describe(), Describe());
        return;
    }
    _instance = platform::Handle<AdminService>(this);
    // Dormant: no per-frame work until the backend grants the rights.
    SetEnabled(false);
    if (IsEditor()) {
        Activate(true);
        return;
    }
    const platform::Handle<AdminService> self(this);
    HG::OnAdminActivated([self] {
        if (auto* service = self.TryGet()) {
            platform::Log::Info("[adminservice] AwakeCallback");
            service->Activate(IsEditor());
        }
    });
}

void AdminService::Activate(bool active) {
    HG::AdminLog(fmt::format("[adminservice] Activate AdminService: {0}", active ? "True" : "False"));
    if (Enabled()) {
        platform::Log::Warning("AdminService has already been activated.");
        return;
    }
    // Enabling comes first, so a handler or callback below that calls OnActivated runs its
    // function at once and adds nothing to the queue being drained.
    SetEnabled(true);
    SetIsActive(active);
    auto pending = std::move(_onActivated);
    _onActivated.clear();
    for (auto& callback : pending) callback();
}

void AdminService::Update() {
    CheckTouches();
    CheckMouse();
}

void AdminService::CheckTouches() {
    int onScreen = 0;
    for (int i = 0; i < platform::Input::TouchCount(); ++i) {
        const auto phase = platform::Input::GetTouch(i).phase;
        if (phase != platform::TouchPhase::Ended && phase != platform::TouchPhase::Canceled) ++onScreen;
    }
    const bool pressed = onScreen >= _requiredTouchFingers;
    if (_wasTouching && !pressed) {
        const double now = platform::Time::UnscaledNow();
        // A tap counts when the fingers lift. With the default 0.8 s, releases at 10.0, 10.5 and
        // 11.2 count 1, 2, 3 and succeed; a third at 11.4 comes 0.9 s after the second and starts
        // again at 1.
        _tapCount = now - _lastTapTime > _tapTimeout ? 1 : _tapCount + 1;
        _lastTapTime = now;
        if (_tapCount >= _requiredTaps) {
            _tapCount = 0;
            OnInputSuccess();
        }
    }
    _wasTouching = pressed;
}

void AdminService::CheckMouse() {
    const bool both = platform::Input::GetMouseButton(platform::PointerButton::Left) &&
                      platform::Input::GetMouseButton(platform::PointerButton::Right);
    // Fires once, when the first of the two buttons goes up, so holding both does not toggle on
    // every frame.
    if (_bothMouseButtonsWereDown && !both) OnInputSuccess();
    _bothMouseButtonsWereDown = both;
}

void AdminService::OnInputSuccess() {
    HG::AdminLog("[adminservice] OnInputSuccess");
    if (!IsDebugDeviceOrEditor()) return;
    _isActive = !_isActive;
    EvAdminFeaturesChanged().Raise(_isActive);
    if (_isActive) HG::SendEvent("ADMIN_PANEL_SHOWN");
}

void AdminService::OnDestroy() {
    auto* registered = _instance.TryGet();
    // A duplicate that Awake turned away must leave the other service's registration in place, so
    // only the registered one clears it.
    if (registered != this) {
        platform::Log::Warning("other {0}='{1}', this={2}", "_instance",
                               registered != nullptr ? registered->Describe() : std::string("null"), Describe());
        return;
    }
    _instance.Reset();
}

}  // namespace Game
