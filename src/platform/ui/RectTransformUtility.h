#pragma once
// Conversions between screen points (pixels from the bottom-left) and points on a UI rectangle, through
// the camera that sees its canvas or, for an overlay canvas (no camera), straight on.

#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

#include <glm/glm.hpp>

namespace platform {

class RectTransformUtility {
public:
    // Where the pointer's line of sight meets the rectangle's plane; false when it runs along the plane.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screen, const Camera* camera,
                                                   glm::vec3& world);
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screen, const Camera* camera,
                                                   glm::vec2& local);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screen, const Camera* camera);
    static glm::vec2 WorldToScreenPoint(const Camera* camera, const glm::vec3& world);
};

}  // namespace platform
