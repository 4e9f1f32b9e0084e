/*
 * Rasterises a finished text layout on the CPU. Render widens the rectangle by the glyph and
 * sprite boxes, maps text units with y up to pixel rows counted from the top, and samples the
 * atlas at pixel centres. Each sample becomes a coverage that Canvas blends in premultiplied
 * floats in draw order, and ToImage turns the sum into straight 8-bit colour at the end. The
 * layout and the atlas are only read, and no state is kept between calls.
 */
#include "platform/render/text/TextDebugImage.h"

#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Grows to enclose boxes in text units, y up. The caller starts it at a real rectangle, as there
// is no empty state.
struct Bounds {
    glm::vec2 min;
    glm::vec2 max;

    void Add(glm::vec2 a, glm::vec2 b) {
        min = glm::min(min, glm::min(a, b));
        max = glm::max(max, glm::max(a, b));
    }
};

// A premultiplied picture in floats while drawing.
class Canvas {
public:
    Canvas(int width, int height, glm::vec4 background)
        : _width(width),
          _height(height),
          _pixels(static_cast<size_t>(width) * static_cast<size_t>(height),
                  glm::vec4(glm::vec3(background) * background.a, background.a)) {}

    // Source-over blending. Pixels outside the picture are dropped here, so callers may pass
    // ranges that stick out.
    void Blend(int x, int y, glm::vec4 color, float coverage) {
        if (x < 0 || y < 0 || x >= _width || y >= _height || coverage <= 0.f) return;
        const float alpha = color.a * coverage;
        glm::vec4& p = _pixels[static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)];
        // Both sides are premultiplied: opaque white at coverage 0.5 over opaque black gives
        // colour 0.5 and alpha 0.5 + 1 * 0.5 = 1.
        p = glm::vec4(glm::vec3(color) * alpha, alpha) + p * (1.f - alpha);
    }

    RgbaImage ToImage() const {
        RgbaImage image{_width, _height, {}};
        image.pixels.reserve(_pixels.size() * 4);
        for (const glm::vec4& p : _pixels) {
            // Undoes the premultiplication; a fully transparent pixel has no colour to recover and
            // becomes black instead of dividing by zero.
            const glm::vec3 straight = p.a > 0.f ? glm::vec3(p) / p.a : glm::vec3(0.f);
            const auto byte = [](float v) {
                return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
            };
            image.pixels.push_back(byte(straight.r));
            image.pixels.push_back(byte(straight.g));
            image.pixels.push_back(byte(straight.b));
            image.pixels.push_back(byte(p.a));
        }
        return image;
    }

private:
    int _width;
    int _height;
    std::vector<glm::vec4> _pixels;
};

}  // namespace

glm::vec4 RgbaImage::At(int x, int y) const {
    // The caller keeps x within the row: at() throws only past the end of the whole buffer, and an
    // x equal to width lands on the next row.
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return glm::vec4(pixels.at(i), pixels.at(i + 1), pixels.at(i + 2), pixels.at(i + 3)) / 255.f;
}

// A linear ramp one output pixel wide, centred on the edge. With valuePerPixel 0.1, a value on the
// edge gives 0.5, one 0.05 above gives 1 and one 0.05 below gives 0.
float TextDebugImage::FillCoverage(float value, float valuePerPixel) {
    return std::clamp((value - GlyphAtlas::kEdgeValue) / valuePerPixel + 0.5f, 0.f, 1.f);
}

// The same ramp around the outline's edge. It stays at 1 inside the letter too, and the fill drawn
// later covers that part.
float TextDebugImage::OutlineCoverage(float value, float outlineEdge, float valuePerPixel) {
    return std::clamp((value - outlineEdge) / valuePerPixel + 0.5f, 0.f, 1.f);
}

RgbaImage TextDebugImage::Render(const TextLayoutResult& layout, const GlyphAtlas& atlas, glm::vec2 rect,
                                 float pixelsPerUnit, glm::vec4 background) {
    // The rectangle hangs down from the origin, so its bottom is at -rect.y; a negative side
    // counts as zero.
    Bounds bounds{{0.f, -std::max(rect.y, 0.f)}, {std::max(rect.x, 0.f), 0.f}};
    for (const GlyphQuad& q : layout.glyphs) bounds.Add(q.min, q.max);
    for (const SpriteBox& s : layout.sprites) bounds.Add(s.min, s.max);
    // Rounded up so that a partly covered last pixel is kept: 10.2 units at 2 pixels per unit make
    // 21 pixels, not 20.
    const auto width = static_cast<int>(std::ceil((bounds.max.x - bounds.min.x) * pixelsPerUnit));
    const auto height = static_cast<int>(std::ceil((bounds.max.y - bounds.min.y) * pixelsPerUnit));
    // At least one pixel each way, so an empty text without a rectangle still gives a valid
    // picture.
    Canvas canvas(std::max(width, 1), std::max(height, 1), background);

    // Pixel (px, py) of the picture covers the text-unit point at its centre.
    const auto toUnits = [&](int px, int py) {
        return glm::vec2(bounds.min.x + (static_cast<float>(px) + 0.5f) / pixelsPerUnit,
                         bounds.max.y - (static_cast<float>(py) + 0.5f) / pixelsPerUnit);
    };
    // Returns first column, first row, end column and end row, the ends exclusive. Rows count
    // downwards, so the box's upper y gives the first row. Rounding outwards keeps every pixel the
    // box touches.
    const auto pixelRange = [&](glm::vec2 min, glm::vec2 max) {
        const int x0 = static_cast<int>(std::floor((min.x - bounds.min.x) * pixelsPerUnit));
        const int x1 = static_cast<int>(std::ceil((max.x - bounds.min.x) * pixelsPerUnit));
        const int y0 = static_cast<int>(std::floor((bounds.max.y - max.y) * pixelsPerUnit));
        const int y1 = static_cast<int>(std::ceil((bounds.max.y - min.y) * pixelsPerUnit));
        return glm::ivec4(x0, y0, x1, y1);
    };

    for (const SpriteBox& s : layout.sprites) {
        const glm::ivec4 r = pixelRange(s.min, s.max);
        for (int py = r.y; py < r.w; ++py)
            for (int px = r.x; px < r.z; ++px) canvas.Blend(px, py, s.color, 0.6f);
    }

    // Outlines first and fills over them, so that one glyph's outline never covers its neighbour's fill.
    const float pageSize = static_cast<float>(atlas.GetSettings().pageSize);
    for (int pass = 0; pass < 2; ++pass) {
        for (const GlyphQuad& q : layout.glyphs) {
            const bool outline = pass == 0;
            // An edge at kEdgeValue means no outline; drawing it would only repeat the fill's
            // shape in the outline's colour.
            if (outline && q.outlineEdge >= GlyphAtlas::kEdgeValue) continue;
            const glm::vec2 extent = q.max - q.min;
            if (extent.x <= 0.f || extent.y <= 0.f) continue;
            // How far one output pixel steps through the atlas: a glyph 50 atlas pixels wide drawn
            // 25 pixels wide gives 2, and the field then changes twice as fast per pixel.
            const float atlasPixelsPerPixel =
                (q.uvBottomRight.x - q.uvTopLeft.x) * pageSize / (extent.x * pixelsPerUnit);
            // The floor keeps the divisor in the coverage functions above zero.
            const float valuePerPixel = std::max(atlas.ValuePerPixel() * atlasPixelsPerPixel, 1e-4f);
            const glm::ivec4 r = pixelRange(q.min, q.max);
            for (int py = r.y; py < r.w; ++py) {
                for (int px = r.x; px < r.z; ++px) {
                    const glm::vec2 at = toUnits(px, py);
                    // The range was rounded outwards, so some centres lie outside the quad.
                    // Sampling them would read the atlas beyond this glyph's own area.
                    if (at.x < q.min.x || at.x > q.max.x || at.y < q.min.y || at.y > q.max.y) continue;
                    // t runs down from the quad's top, matching uvTopLeft to uvBottomRight.
                    const glm::vec2 t((at.x - q.min.x) / extent.x, (q.max.y - at.y) / extent.y);
                    const float value = atlas.Sample(q.page, glm::mix(q.uvTopLeft, q.uvBottomRight, t));
                    if (outline)
                        canvas.Blend(px, py, q.outlineColor, OutlineCoverage(value, q.outlineEdge, valuePerPixel));
                    else
                        canvas.Blend(px, py, q.color, FillCoverage(value, valuePerPixel));
                }
            }
        }
    }
    return canvas.ToImage();
}

}  // namespace platform
