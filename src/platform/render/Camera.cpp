/*
 * Keeps the list of enabled cameras and converts between world points, target pixels and rays.
 * OnEnable and OnDisable maintain the list, from which Main picks one camera and AllCameras
 * derives the drawing order. The screen conversions share PixelRect and the view-projection
 * matrix, so they agree with each other on viewport and aspect. ScreenToWorldPoint and
 * ScreenPointToGround both build on ScreenPointToRay.
 */
#include "platform/render/Camera.h"

#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Plain pointers in the order of enabling, without ownership: a camera must leave through
// OnDisable before it is destroyed.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

// The normal must not be zero, as it is scaled to unit length. An upward plane through (0, 2, 0)
// gets distance -2.
Plane Plane::Through(const glm::vec3& normal, const glm::vec3& point) {
    const glm::vec3 n = glm::normalize(normal);
    return {n, -glm::dot(n, point)};
}

// From a height of 5 straight down to the plane at 0, denom is -1 and t is 5. The negated
// comparison turns away NaN as well as planes behind or exactly at the origin.
std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float denom = glm::dot(normal, ray.direction);
    if (std::fabs(denom) < 1e-6f) return std::nullopt;
    const float t = -(glm::dot(normal, ray.origin) + distance) / denom;
    if (!(t > 0.0f)) return std::nullopt;
    return t;
}

void Camera::OnEnable() { EnabledCameras().push_back(this); }

void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

// A camera marked main wins even if it draws to a texture; only the fallback asks for a screen
// camera. Null when neither search finds one.
Camera* Camera::Main() {
    for (Camera* c : EnabledCameras()) {
        if (c->isMain && c->IsActiveAndEnabled()) return c;
    }
    for (Camera* c : EnabledCameras()) {
        if (!c->targetTexture && c->IsActiveAndEnabled()) return c;
    }
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> cameras;
    for (Camera* c : EnabledCameras()) {
        if (c->IsActiveAndEnabled()) cameras.push_back(c);
    }
    // Insertion keeps cameras of equal depth in the order they were enabled.
    for (std::size_t i = 1; i < cameras.size(); ++i) {
        for (std::size_t j = i; j > 0 && cameras[j]->depth < cameras[j - 1]->depth; --j)
            std::swap(cameras[j], cameras[j - 1]);
    }
    return cameras;
}

glm::ivec2 Camera::TargetSize() const {
    if (targetTexture) return {targetTexture->Width(), targetTexture->Height()};
    return Screen::Size();
}

// Clamps both corners rather than the size, so a viewport reaching past the target is cut off: x
// 0.75 with width 0.5 on 1000 pixels starts at 750 and is 250 wide.
glm::vec4 Camera::PixelRect() const {
    const glm::vec2 size(TargetSize());
    const glm::vec2 min = glm::clamp(glm::vec2(viewport.x, viewport.y), 0.0f, 1.0f);
    const glm::vec2 max = glm::clamp(glm::vec2(viewport.x + viewport.z, viewport.y + viewport.w), 0.0f, 1.0f);
    return {min * size, (max - min) * size};
}

float Camera::Aspect() const {
    const glm::vec4 r = PixelRect();
    return r.w > 0.0f ? r.z / r.w : 1.0f;
}

// Built from position and rotation alone, so the object's scale doesn't distort the view.
glm::mat4 Camera::ViewMatrix() const {
    const auto& t = GetTransform();
    const glm::mat4 world = glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    // The scene looks along +Z with +X to the right; GL looks along -Z, hence the mirror in Z.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(world);
}

glm::mat4 Camera::ProjectionMatrix() const {
    const float aspect = Aspect();
    if (orthographic) {
        const float h = orthographicSize;
        return glm::ortho(-h * aspect, h * aspect, -h, h, nearClip, farClip);
    }
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

// Unprojects the pixel at both clip depths; the division by w is what makes this right for
// perspective. The ray starts on the near plane, not at the camera. An empty rectangle counts as
// its centre.
Ray Camera::ScreenPointToRay(glm::vec2 screenPoint) const {
    const glm::vec4 r = PixelRect();
    const glm::vec2 ndc{r.z > 0.0f ? (screenPoint.x - r.x) / r.z * 2.0f - 1.0f : 0.0f,
                        r.w > 0.0f ? (screenPoint.y - r.y) / r.w * 2.0f - 1.0f : 0.0f};
    const glm::mat4 inv = glm::inverse(ViewProjection());
    glm::vec4 nearPoint = inv * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inv * glm::vec4(ndc, 1.0f, 1.0f);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    return {glm::vec3(nearPoint), glm::normalize(glm::vec3(farPoint - nearPoint))};
}

// Behind a perspective camera w is negative and x and y come out mirrored, so check that z is
// positive before using them.
glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec4 clip = ViewProjection() * glm::vec4(world, 1.0f);
    const glm::vec4 r = PixelRect();
    const float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    const glm::vec2 ndc = glm::vec2(clip) / w;
    const auto& t = GetTransform();
    return {r.x + (ndc.x * 0.5f + 0.5f) * r.z, r.y + (ndc.y * 0.5f + 0.5f) * r.w,
            glm::dot(world - t.Position(), t.Forward())};
}

// The ray already starts at the near plane, so that depth is taken off first: for z 5 and a near
// clip of 0.1, a central ray goes on for 4.9.
glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const Ray ray = ScreenPointToRay(glm::vec2(screen));
    const auto& t = GetTransform();
    const glm::vec3 forward = t.Forward();
    const float along = glm::dot(ray.direction, forward);
    const float start = glm::dot(ray.origin - t.Position(), forward);
    return ray.GetPoint(std::fabs(along) > 1e-9f ? (screen.z - start) / along : 0.0f);
}

std::optional<glm::vec3> Camera::ScreenPointToGround(glm::vec2 screenPoint, float height) const {
    const Ray ray = ScreenPointToRay(screenPoint);
    const auto hit = Plane::Through({0.0f, 1.0f, 0.0f}, {0.0f, height, 0.0f}).Raycast(ray);
    if (!hit) return std::nullopt;
    return ray.GetPoint(*hit);
}

}  // namespace platform
