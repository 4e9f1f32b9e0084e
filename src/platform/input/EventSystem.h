#pragma once
// The pointer dispatcher. Once a frame it takes the injected input events and, for each, finds what lies
// under the pointer and sends it the event: down, up, click (only when the press was not used up by a
// drag or a long press), begin drag (once the pointer moved past the threshold), drag, end drag and
// scroll. Each goes to the first object, from the hit upward, with a handler for it. Typed text and keys
// go to the selected object.

#include "platform/core/Event.h"
#include "platform/input/Input.h"
#include "platform/input/PointerRaycaster.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace platform {

class EventSystem : public Component {
public:
    // The enabled event system, or null.
    static EventSystem* Current();

    // Points (pixels on a screen of density 1) a pointer must move from where it went down before a drag begins.
    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

    // Everything under the point, topmost first.
    void RaycastAll(const PointerEventData& pointer, std::vector<RaycastResult>& results) const;
    // The topmost object under a screen point, or null.
    GameObject* ObjectAt(glm::vec2 screenPoint) const;

    GameObject* Selected() const { return _selected.TryGet(); }
    void SetSelected(GameObject* object);

    // A pointer that is down (or the mouse), or null.
    PointerEventData* Pointer(int pointerId) const;
    bool IsPointerOverGameObject(int pointerId = Input::MouseId) const;

    // Dispatches what was injected since the last call; the frame's input phase calls it.
    void ProcessInput();

    // The first object from `start` upward with an enabled component implementing I, or null.
    template <typename I>
    static GameObject* GetEventHandler(GameObject* start) {
        for (GameObject* object = start; object != nullptr; object = object->Parent())
            if (HasHandler<I>(*object)) return object;
        return nullptr;
    }
    template <typename I>
    static bool HasHandler(const GameObject& object) {
        if (!object.ActiveInHierarchy() || object.IsDestroyed()) return false;
        for (auto* handler : object.GetComponents<I>())
            if (auto* component = dynamic_cast<Component*>(handler);
                component == nullptr || component->IsActiveAndEnabled())
                return true;
        return false;
    }
    // Calls every enabled handler I on the object; false when it has none.
    template <typename I>
    static bool Execute(GameObject* target, const std::function<void(I&)>& call) {
        if (target == nullptr || !HasHandler<I>(*target)) return false;
        for (auto* handler : target->GetComponents<I>()) {
            auto* component = dynamic_cast<Component*>(handler);
            if (component != nullptr && !component->IsActiveAndEnabled()) continue;
            FrameLoop::Guarded("pointer event", [&] { call(*handler); });
        }
        return true;
    }
    // Sends to the first handler from `start` upward; returns the object that took it, or null.
    template <typename I>
    static GameObject* ExecuteHierarchy(GameObject* start, const std::function<void(I&)>& call) {
        GameObject* target = GetEventHandler<I>(start);
        Execute<I>(target, call);
        return target;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    PointerEventData& GetPointer(int pointerId, bool create);
    void Raycast(PointerEventData& pointer);
    void ProcessPointer(const PointerInputEvent& event);
    void Press(PointerEventData& pointer);
    void Move(PointerEventData& pointer);
    void Release(PointerEventData& pointer, bool cancelled);
    void Scroll(PointerEventData& pointer);
    void ProcessText(const TextInputEvent& event);
    void ProcessKey(const KeyInputEvent& event);

    std::map<int, std::shared_ptr<PointerEventData>> _pointers;
    Handle<GameObject> _selected;
    float _dragThreshold = 10.0f;
    Subscription _hook;
};

}  // namespace platform
