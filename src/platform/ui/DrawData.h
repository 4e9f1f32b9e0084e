#pragma once
// What the UI hands the renderer: per canvas, in the order to draw them, a list of textured quads in the
// root canvas's units. Quads inside a rectangular mask arrive already cut to it when they are upright;
// a quad that is turned keeps the mask's rectangle in `clip` for the renderer to scissor. Nothing here
// touches the GPU, so all of it is built and tested with rendering off.

#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class Texture;
class RenderTexture;
class Canvas;

enum class UIMaterial : std::uint8_t {
    Sprite,         // a texture (or white) times the vertex colour
    SdfText,        // a glyph atlas page read as a distance field, with an optional outline
    RenderTexture,  // what a camera rendered
};

struct UIVertex {
    glm::vec2 position{0.0f};
    glm::vec2 uv{0.0f};
    glm::vec4 color{1.0f};
};

struct UIQuad {
    // Bottom-left, top-left, top-right, bottom-right; drawn as the triangles 0-1-2 and 2-3-0.
    std::array<UIVertex, 4> vertices;
    UIMaterial material = UIMaterial::Sprite;
    std::shared_ptr<const Texture> texture;              // Sprite; null means white
    std::shared_ptr<const RenderTexture> renderTexture;  // RenderTexture
    int glyphPage = -1;                                  // SdfText: the page of the text glyph atlas
    glm::vec4 outlineColor{0.0f};                        // SdfText
    float outlineEdge = 0.0f;                            // SdfText: field value where the outline ends
    std::optional<UIRect> clip;                          // root canvas units; see above
};

enum class CanvasRenderMode : std::uint8_t {
    ScreenSpaceOverlay,  // drawn over everything; a canvas unit maps to screen pixels by the scale factor
    ScreenSpaceCamera,   // a plane in the world before a camera, drawn with that camera
};

struct CanvasDrawList {
    const Canvas* canvas = nullptr;  // valid for the frame it was collected in
    int sortOrder = 0;
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    const Camera* camera = nullptr;  // for ScreenSpaceCamera
    // From root canvas units to world space; for an overlay canvas world space is screen pixels, y up.
    glm::mat4 canvasToWorld{1.0f};
    std::vector<UIQuad> quads;
    // Grows whenever the quads change, so the renderer can keep its vertex buffer otherwise.
    std::uint64_t revision = 0;
};

}  // namespace platform
