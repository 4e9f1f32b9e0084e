#pragma once
// A component that decides whether a pointer hit on its object, or on anything below it, counts. The
// dispatcher asks the hit object and each of its ancestors; one refusal lets the pointer pass through to
// whatever lies beneath. Dialogs that are busy, blockers with holes and masks implement it.

#include "platform/render/Camera.h"

#include <glm/vec2.hpp>

namespace platform {

class IPointerHitFilter {
public:
    virtual ~IPointerHitFilter() = default;
    // The screen point is in pixels from the bottom-left; the camera is null for an overlay canvas.
    virtual bool AcceptsPointerHit(glm::vec2 screenPoint, const Camera* camera) const = 0;
};

}  // namespace platform
