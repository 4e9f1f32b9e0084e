/*
 * Keeps a list of enabled box colliders and answers rays against it. Colliders enter and leave the
 * list through OnEnable and OnDisable. RaycastAll filters it by trigger flag and layer, tests each
 * remaining box and sorts the hits by world distance; the single-hit Raycast takes the front of
 * that result, so it costs as much as asking for every hit.
 */
#include "platform/physics/Physics.h"

#include "platform/core/StableSort.h"
#include "platform/render/LayerMask.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {

// The list holds plain pointers and owns nothing, so a collider has to leave it before it is
// destroyed.
std::vector<Collider*>& EnabledList() {
    static std::vector<Collider*> colliders;
    return colliders;
}

}  // namespace

const std::vector<Collider*>& Collider::EnabledColliders() { return EnabledList(); }

void Collider::OnEnable() { EnabledList().push_back(this); }

void Collider::OnDisable() { std::erase(EnabledList(), this); }

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) const {
    // Into the box's own space, where it is axis aligned; distances are measured back in the world.
    const glm::mat4& toWorld = GetTransform().LocalToWorld();
    const glm::mat4 toLocal = glm::inverse(toWorld);
    const glm::vec3 origin = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f)) - center;
    const glm::vec3 direction = glm::vec3(toLocal * glm::vec4(ray.direction, 0.0f));
    const glm::vec3 half = size * 0.5f;
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces never crosses them: it misses if it starts outside
        // them, otherwise the other axes decide.
        if (std::fabs(direction[axis]) < 1e-8f) {
            if (origin[axis] < -half[axis] || origin[axis] > half[axis]) return std::nullopt;
            continue;
        }
        float t0 = (-half[axis] - origin[axis]) / direction[axis];
        float t1 = (half[axis] - origin[axis]) / direction[axis];
        if (t0 > t1) std::swap(t0, t1);
        // The latest entry and the earliest exit bound the part inside the box. For a unit box at
        // the origin and a ray from z = -5 along +Z, t0 is 4.5 and t1 is 5.5, so the ray enters at
        // 4.5 through the face with normal -Z.
        if (t0 > enter) {
            enter = t0;
            enterAxis = axis;
        }
        exit = std::min(exit, t1);
        if (enter > exit) return std::nullopt;
    }
    // A negative entry means the box is behind the start or around it.
    if (enterAxis < 0 || enter < 0.0f) return std::nullopt;
    glm::vec3 localNormal(0.0f);
    localNormal[enterAxis] = direction[enterAxis] > 0.0f ? -1.0f : 1.0f;
    const glm::vec3 localPoint = origin + direction * enter + center;
    RaycastHit hit;
    hit.point = glm::vec3(toWorld * glm::vec4(localPoint, 1.0f));
    // Normals go through the inverse transpose, which keeps them perpendicular to the face under
    // uneven scale.
    hit.normal = glm::normalize(glm::vec3(glm::transpose(toLocal) * glm::vec4(localNormal, 0.0f)));
    hit.distance = glm::length(hit.point - ray.origin);
    hit.collider = const_cast<Collider*>(this);
    if (hit.distance > maxDistance) return std::nullopt;
    return hit;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                            bool hitTriggers) {
    std::vector<RaycastHit> hits;
    // This is a copy, so the loop does not depend on the shared list staying unchanged.
    const auto colliders = Collider::EnabledColliders();
    for (const Collider* collider : colliders) {
        if (collider->isTrigger && !hitTriggers) continue;
        if ((LayerMask::Bit(collider->GetGameObject().Layer()) & layerMask) == 0) continue;
        if (auto hit = collider->Raycast(ray, maxDistance)) hits.push_back(*hit);
    }
    StableSort(hits, [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                           bool hitTriggers) {
    auto hits = RaycastAll(ray, maxDistance, layerMask, hitTriggers);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

}  // namespace platform
