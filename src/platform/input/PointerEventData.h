#pragma once
// One pointer as the dispatcher sees it (the mouse, or one finger), and what a raycast found under it.
// Handlers receive it with each event and may change it: a long press clears `eligibleForClick` so the
// release does not click, a scroll view hands `pointerDrag` to its parent. A handler that needs the
// pointer after its call keeps the shared pointer from `shared_from_this`.

#include "platform/core/Object.h"
#include "platform/render/Camera.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>

namespace platform {

class GameObject;
class PointerRaycaster;

enum class PointerButton : std::uint8_t { Left, Right, Middle };

struct RaycastResult {
    Handle<GameObject> gameObject;
    Handle<PointerRaycaster> module;
    // Which layer of the screen the hit is on: overlay canvases above camera canvases above the world.
    int priority = 0;
    int sortingOrder = 0;  // the canvas's sort order
    int depth = 0;         // draw order inside the canvas; higher is on top
    float distance = 0;    // from the camera, for world hits
    glm::vec3 worldPosition{0.0f};
    glm::vec2 screenPosition{0.0f};

    bool IsValid() const { return gameObject.IsAlive(); }
};

class PointerEventData : public std::enable_shared_from_this<PointerEventData> {
public:
    // The mouse's buttons are -1, -2 and -3; fingers count from 0.
    int pointerId = -1;
    PointerButton button = PointerButton::Left;
    glm::vec2 position{0.0f};       // screen pixels, y up
    glm::vec2 delta{0.0f};          // since the last event of this pointer
    glm::vec2 pressPosition{0.0f};  // where it went down
    glm::vec2 scrollDelta{0.0f};    // wheel steps; positive y scrolls up
    bool pressed = false;           // down now
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = -1;

    // What the pointer is over now and what it was over when it went down.
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object that took the press (it gets the up and, maybe, the click) and the one hit first.
    Handle<GameObject> pointerPress;
    Handle<GameObject> rawPointerPress;
    Handle<GameObject> lastPress;
    // The object that takes this pointer's drag events.
    Handle<GameObject> pointerDrag;

    // The camera that sees what the pointer pressed, or null for an overlay canvas.
    const Camera* PressEventCamera() const;
    const Camera* EnterEventCamera() const;
    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

}  // namespace platform
