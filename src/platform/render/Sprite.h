#pragma once
// A picture cut from an atlas: its texture, where it lies in it, its size in pixels, the borders
// that a nine-slice keeps unstretched and its pivot. Metrics work with rendering off.
#include "platform/render/Texture.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>

namespace platform {

class RenderTexture;

struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};  // u0, v0 (bottom left), u1, v1 (top right)
    glm::vec2 size{0.0f};                  // pixels
    glm::vec4 border{0.0f};                // left, bottom, right, top in pixels
    glm::vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;

    bool HasBorder() const { return border.x > 0.0f || border.y > 0.0f || border.z > 0.0f || border.w > 0.0f; }
    // A sprite covering a whole texture.
    static Sprite Whole(std::shared_ptr<Texture> texture, std::string name = {});
    // What a camera rendered into a render texture, the right way up.
    static Sprite OfRenderTexture(const RenderTexture& target, std::string name = {});
    // A sprite of a pixel rectangle (x, y from the top left, as atlases list them).
    static Sprite FromPixels(std::shared_ptr<Texture> texture, std::string name, int x, int y, int width, int height,
                             glm::vec4 border = glm::vec4(0.0f));
};

}  // namespace platform
