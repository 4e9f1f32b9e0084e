#pragma once
// A picture for the UI: a rectangle of a texture with its size in pixels and, for nine-slice panels, the
// borders that keep their size when the picture stretches. With rendering off the texture may be absent;
// sizes and borders still drive layout.

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace platform {

class Texture;

struct UISprite {
    std::string name;
    std::shared_ptr<const Texture> texture;  // null draws white
    glm::vec2 size{0.0f};                    // pixels
    // Texture coordinates of the picture's bottom-left and top-right corners.
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{1.0f};
    // Nine-slice borders in pixels: left, bottom, right, top.
    glm::vec4 border{0.0f};
    // Pixels of the picture per canvas unit at the reference resolution.
    float pixelsPerUnit = 1.0f;

    bool HasBorder() const { return border.x + border.y + border.z + border.w > 0; }
};

}  // namespace platform
