/*
 * Carries a component through its life callbacks and keeps the shared list from which the
 * per-frame calls are made. RefreshActivation compares the enabled flag and the object's activity
 * with what has already been called, and runs Awake, OnEnable or OnDisable to match. Enabling puts
 * the component on the list and disabling takes it off; the runner then makes the pending Start
 * calls and walks the list for each kind of update.
 */
#include "platform/scene/Component.h"

#include "platform/core/Log.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <algorithm>

namespace platform {
namespace {

// Components receive per-frame calls in the order they were enabled.
struct UpdateList {
    std::vector<Component*> entries;
    std::vector<Component*> pendingStart;
    // Counts the entries that are not null; entries.size() also includes the gaps Remove leaves
    // until the next compaction.
    std::size_t live = 0;
    bool dirty = false;
};

UpdateList& List() {
    static UpdateList list;
    return list;
}

template <typename F>
void Guard(Component& component, const char* callback, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error("Exception in {}.{}: {}", component.DisplayText(), callback, e.what());
    } catch (...) {
        Log::Error("Exception in {}.{}: unknown", component.DisplayText(), callback);
    }
}

}  // namespace

GameObject& Component::GetGameObject() const {
    if (_gameObject == nullptr) throw MissingObjectError("Component has no GameObject");
    return *_gameObject;
}

Transform& Component::GetTransform() const { return GetGameObject().GetTransform(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled || IsDestroyed()) return;
    _enabled = enabled;
    RefreshActivation();
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && !IsDestroyed() && _gameObject != nullptr && _gameObject->ActiveInHierarchy() && _enableCalled;
}

void Component::RunAwake() {
    if (_awoken || IsDestroyed()) return;
    // Set before the call, so that an Awake that leads back into RefreshActivation does not run
    // twice.
    _awoken = true;
    Guard(*this, "Awake", [&] { Awake(); });
}

void Component::RunEnable() {
    if (_enableCalled || IsDestroyed()) return;
    _enableCalled = true;
    // Joins the list before OnEnable runs, so that a component that disables itself there is taken
    // off again; added afterwards, it would stay listed while disabled.
    ComponentRunner::Add(this);
    Guard(*this, "OnEnable", [&] { OnEnable(); });
}

void Component::RunDisable() {
    if (!_enableCalled) return;
    _enableCalled = false;
    ComponentRunner::Remove(this);
    Guard(*this, "OnDisable", [&] { OnDisable(); });
}

void Component::RunStart() {
    if (_started || !_enableCalled || IsDestroyed()) return;
    _started = true;
    Guard(*this, "Start", [&] { Start(); });
}

// Brings the callbacks in line with the enabled flag and the object's activity.
void Component::RefreshActivation() {
    if (IsDestroyed() || _gameObject == nullptr) return;
    const bool active = _gameObject->ActiveInHierarchy();
    const Scene* scene = _gameObject->GetScene();
    // Nothing wakes while the scene is being built; a later refresh, such as the one in
    // GameObject::WakeComponents, catches up.
    if (scene != nullptr && scene->IsBuilding()) return;
    if (active && !_awoken) RunAwake();
    // Awake may have destroyed this component or asked for its destruction, and then OnEnable must
    // not follow.
    if (IsDestroyed() || IsDestroyRequested()) return;
    const bool shouldRun = active && _enabled && _awoken;
    if (shouldRun && !_enableCalled) RunEnable();
    else if (!shouldRun && _enableCalled)
        RunDisable();
}

void Component::DestroyNow() {
    if (IsDestroyed()) return;
    if (_gameObject != nullptr && !_gameObject->IsDestroyed() && &_gameObject->GetTransform() == this) {
        Log::Error("A Transform goes only with its GameObject: {}", DisplayText());
        return;
    }
    RunDisable();
    if (_awoken) Guard(*this, "OnDestroy", [&] { OnDestroy(); });
    Object::DestroyNow();
    ComponentRunner::Remove(this);
    // Comes last, because the object's list may hold the last reference to this component.
    if (_gameObject != nullptr) _gameObject->DetachComponent(this);
}

void ComponentRunner::Add(Component* component) {
    auto& list = List();
    if (component->_inUpdateList) return;
    component->_inUpdateList = true;
    list.entries.push_back(component);
    ++list.live;
    // A component disabled before its Start lost its place in pendingStart, so enabling it again
    // queues it anew.
    if (!component->_started) list.pendingStart.push_back(component);
}

void ComponentRunner::Remove(Component* component) {
    if (!component->_inUpdateList) return;
    component->_inUpdateList = false;
    auto& list = List();
    // Nulls the entry instead of erasing it, so that a pass in progress keeps its indices:
    // removing B from A, B, C leaves A, null, C.
    std::replace(list.entries.begin(), list.entries.end(), component, static_cast<Component*>(nullptr));
    std::replace(list.pendingStart.begin(), list.pendingStart.end(), component, static_cast<Component*>(nullptr));
    --list.live;
    list.dirty = true;
}

void ComponentRunner::RunStarts() {
    auto& list = List();
    // Starts may enable further components; those start in this pass as well.
    for (std::size_t i = 0; i < list.pendingStart.size(); ++i) {
        Component* component = list.pendingStart[i];
        if (component != nullptr) component->RunStart();
    }
    list.pendingStart.clear();
}

namespace {

template <typename F>
void ForEachRunning(const char* callback, F&& call) {
    auto& list = List();
    // Components enabled during the pass wait for the next frame; those disabled are skipped.
    const std::size_t count = list.entries.size();
    // Goes by index because a callback may enable components, and the push_back in Add can
    // reallocate the vector.
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = list.entries[i];
        if (component == nullptr || !component->IsActiveAndEnabled()) continue;
        call(*component);
    }
    if (list.dirty) {
        std::erase(list.entries, static_cast<Component*>(nullptr));
        list.dirty = false;
    }
    (void)callback;
}

}  // namespace

void ComponentRunner::RunFixedUpdates() {
    ForEachRunning("FixedUpdate", [](Component& c) {
        // Fixed steps come before RunStarts in a frame, so a newly enabled component gets no
        // FixedUpdate until the frame after its Start.
        if (!c._started) return;
        Guard(c, "FixedUpdate", [&] { c.FixedUpdate(); });
    });
}

void ComponentRunner::RunUpdates() {
    ForEachRunning("Update", [](Component& c) {
        if (!c._started) return;
        Guard(c, "Update", [&] { c.Update(); });
    });
}

void ComponentRunner::RunLateUpdates() {
    ForEachRunning("LateUpdate", [](Component& c) {
        // A component enabled after this frame's RunStarts, for instance by a timer, is already
        // listed but has to wait for its Start.
        if (!c._started) return;
        Guard(c, "LateUpdate", [&] { c.LateUpdate(); });
    });
}

std::size_t ComponentRunner::ActiveCount() { return List().live; }

}  // namespace platform
