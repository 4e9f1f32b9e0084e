#pragma once
// Draws a laid-out text into a picture on the CPU, with the same distance-field arithmetic as the text
// shader, so that text can be looked at and checked without a GPU. Sprites show as flat boxes of their colour.

#include "platform/render/text/GlyphAtlas.h"
#include "platform/render/text/TextLayout.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace platform {

// 8-bit RGBA, rows from the top, not premultiplied.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    glm::vec4 At(int x, int y) const;
};

class TextDebugImage {
public:
    // Covers the rectangle (the rectangle's top-left corner at the picture's) and whatever of the text lies
    // outside it, at `pixelsPerUnit`, over an opaque background.
    static RgbaImage Render(const TextLayoutResult& layout, const GlyphAtlas& atlas, glm::vec2 rect,
                            float pixelsPerUnit, glm::vec4 background);

    // The coverage of a glyph's fill and of its outline at a field value, where `valuePerPixel` is how much the
    // value changes across one output pixel. The shader does the same with the value's screen derivatives.
    static float FillCoverage(float value, float valuePerPixel);
    static float OutlineCoverage(float value, float outlineEdge, float valuePerPixel);
};

}  // namespace platform
