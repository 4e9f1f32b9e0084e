#pragma once
// A source of pointer hits. Each enabled raycaster registers itself with the dispatcher, which asks all
// of them and takes the topmost hit: canvases by layer and sort order first, the world below them. A
// world raycaster (the board's hex picker, a camera ray into the scene) derives from this and reports
// hits with their distance.

#include "platform/input/PointerEventData.h"
#include "platform/scene/Component.h"

#include <vector>

namespace platform {

class PointerRaycaster : public Component {
public:
    static constexpr int WorldPriority = 0;
    static constexpr int CameraCanvasPriority = 1;
    static constexpr int OverlayCanvasPriority = 2;

    // Appends what lies under the pointer, each with this raycaster as its module.
    virtual void Raycast(const PointerEventData& pointer, std::vector<RaycastResult>& results) = 0;
    // Which layer of the screen its hits are on; see the constants.
    virtual int Priority() const { return WorldPriority; }
    virtual int SortOrder() const { return 0; }
    // The camera through which it sees, or null for an overlay canvas.
    virtual const Camera* EventCamera() const { return nullptr; }

    // Brings what it tests up to date (a canvas runs its pending layout) before a dispatch raycasts.
    virtual void PrepareForRaycast() {}

    // Enabled raycasters, in the order they were enabled.
    static std::vector<PointerRaycaster*> All();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
