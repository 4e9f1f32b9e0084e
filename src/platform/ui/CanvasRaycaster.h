#pragma once
// The pointer raycaster of a root canvas: reports every graphic under the pointer that takes hits, with
// its canvas's sort order and its place in the draw order, after asking each hit's filters (masks, canvas
// groups, busy dialogs) whether the hit counts.

#include "platform/input/PointerRaycaster.h"

namespace platform {

class Canvas;
class GameObject;

class CanvasRaycaster : public PointerRaycaster {
public:
    void Raycast(const PointerEventData& pointer, std::vector<RaycastResult>& results) override;
    int Priority() const override;
    int SortOrder() const override;
    const Camera* EventCamera() const override;
    void PrepareForRaycast() override;

    // Whether the object and each of its ancestors accept a pointer hit at this screen point.
    static bool FiltersAccept(const GameObject& hit, glm::vec2 screenPoint, const Camera* camera);
};

}  // namespace platform
