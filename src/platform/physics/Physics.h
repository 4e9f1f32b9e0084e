#pragma once
// The little physics the game needs: box colliders on objects and rays cast against them, so that a
// finger finds the ground under it and the pointer finds the board object it touches. Colliders do not
// move anything; they only answer rays.

#include "platform/render/Camera.h"
#include "platform/scene/Component.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

class Collider;

struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
};

// A box in its object's local space (scaled, turned and moved with the object).
class Collider : public Component {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    // A trigger takes no part in ray casts that ignore triggers.
    bool isTrigger = false;

    // Where the ray enters the box within the distance, or none (a ray starting inside hits nothing).
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const;

    // Enabled colliders on active objects, in the order they were enabled.
    static const std::vector<Collider*>& EnabledColliders();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class Physics {
public:
    // The nearest hit of a collider whose object's layer is in the mask.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                             bool hitTriggers = false);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                              bool hitTriggers = false);
};

}  // namespace platform
