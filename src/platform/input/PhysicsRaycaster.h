#pragma once
// The world's pointer raycaster: it sits on a camera and reports the colliders under the pointer, nearest
// first, below every canvas. Board objects take pointer events through it.

#include "platform/input/PointerRaycaster.h"
#include "platform/render/LayerMask.h"

#include <cstdint>

namespace platform {

class PhysicsRaycaster : public PointerRaycaster {
public:
    // Layers whose colliders take pointer events; those the camera does not draw never do.
    std::uint32_t eventMask = LayerMask::Everything;
    float maxDistance = 100.0f;

    void Raycast(const PointerEventData& pointer, std::vector<RaycastResult>& results) override;
    const Camera* EventCamera() const override;
};

}  // namespace platform
