/*
 * Casts a ray from a screen point onto a rectangle's plane and brings the hit into the rectangle's
 * local space for containment tests. The three screen-point methods build on one another, and a
 * failure in the first is passed up as false.
 */
#include "platform/ui/RectTransformUtility.h"

#include <cmath>

namespace platform {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screen,
                                                              const Camera* camera, glm::vec3& world) {
    Ray ray;
    if (camera != nullptr) {
        ray = camera->ScreenPointToRay(screen);
    } else {
        // An overlay canvas lies in screen space itself: look straight at it.
        ray.origin = {screen.x, screen.y, -100000.0f};
        ray.direction = {0, 0, 1};
    }
    // The plane goes through the rectangle's position, facing along its rotated z axis.
    const glm::vec3 normal = rect.Rotation() * glm::vec3(0, 0, 1);
    const float facing = glm::dot(ray.direction, normal);
    // A ray almost parallel to the plane would divide by nearly zero; world is left unwritten, so
    // callers must check the result.
    if (std::abs(facing) < 1e-6f) return false;
    // Distance along the ray: for an unrotated overlay rectangle at z 0 it is 100000, and the hit
    // is the screen point itself.
    const float t = glm::dot(rect.Position() - ray.origin, normal) / facing;
    world = ray.origin + ray.direction * t;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screen,
                                                              const Camera* camera, glm::vec2& local) {
    glm::vec3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
    local = glm::vec2(rect.InverseTransformPoint(world));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screen,
                                                        const Camera* camera) {
    glm::vec2 local;
    return ScreenPointToLocalPointInRectangle(rect, screen, camera, local) && rect.GetRect().Contains(local);
}

glm::vec2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const glm::vec3& world) {
    if (camera == nullptr) return glm::vec2(world);
    return glm::vec2(camera->WorldToScreenPoint(world));
}

}  // namespace platform
