#pragma once
// A view of the scene from its object's transform (looking along +Z, +Y up): orthographic or
// perspective, drawing the layers of its culling mask into a viewport of the screen or into a
// render texture, in order of depth. Screen points are pixels from the bottom left, y up, as
// pointer positions are; rays through them find the board's ground plane.
#include "platform/render/RenderTexture.h"
#include "platform/scene/Component.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A plane of points p with dot(normal, p) + distance = 0.
struct Plane {
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;
    static Plane Through(const glm::vec3& normal, const glm::vec3& point);
    // The distance along the ray to the plane, when it meets the plane in front of its origin; none
    // when the ray runs parallel to the plane or the plane lies behind.
    std::optional<float> Raycast(const Ray& ray) const;
};

enum class CameraClear { SolidColour, DepthOnly, Nothing };

class Camera : public Component {
public:
    bool orthographic = true;
    float orthographicSize = 5.0f;  // half the height of the view, in world units
    float fieldOfView = 40.0f;      // vertical, degrees
    float nearClip = 0.1f;
    float farClip = 100.0f;
    glm::vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};  // x, y, width, height as parts of the target
    CameraClear clearFlags = CameraClear::SolidColour;
    glm::vec4 backgroundColour{0.16f, 0.13f, 0.25f, 1.0f};
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    float depth = 0.0f;  // cameras draw from low depth to high
    bool isMain = false;
    std::shared_ptr<RenderTexture> targetTexture;  // none: the screen

    // The camera marked main that is enabled, else the first enabled one drawing to the screen.
    static Camera* Main();
    // Enabled cameras in the order they draw.
    static std::vector<Camera*> AllCameras();

    // Pixels of the target: the render texture's or the screen's.
    glm::ivec2 TargetSize() const;
    // The viewport in pixels: x, y, width, height.
    glm::vec4 PixelRect() const;
    float Aspect() const;

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    glm::mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    Ray ScreenPointToRay(glm::vec2 screenPoint) const;
    // x and y in pixels, z the distance in front of the camera.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    // Where the ray through a screen point meets the horizontal plane at a height.
    std::optional<glm::vec3> ScreenPointToGround(glm::vec2 screenPoint, float height = 0.0f) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
