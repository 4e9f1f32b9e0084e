#pragma once
// Text laid out in a rectangle: lines broken to its width, aligned, optionally sized to fit, and turned
// into quads for the renderer, which draws the glyphs from the glyph atlas and the inline sprites from its
// sprite atlases. A layout keeps its result and is worked out again only when its text, style or
// rectangle changes, so an unchanged screen shapes no text.
//
// Positions are in the text's units with y up and the origin at the rectangle's top-left corner, so
// everything lies at y <= 0 in a top-aligned text.

#include "platform/render/text/FontLibrary.h"
#include "platform/render/text/GlyphAtlas.h"
#include "platform/render/text/TextShaper.h"
#include "platform/render/text/TextStyle.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One glyph to draw: a rectangle textured from an atlas page. The page holds distance-field values; the
// glyph's fill ends where the value falls to GlyphAtlas::kEdgeValue and its outline where it falls to
// `outlineEdge` (equal to kEdgeValue when there is no outline). With v the linearly filtered value and
// w its change across one screen pixel (the length of its screen derivatives), a pixel's coverage is
// clamp((v - edge) / w + 0.5, 0, 1) for each edge; TextDebugImage does the same arithmetic on the CPU.
// Drawing a text's outlines before its fills keeps thick outlines off the neighbouring letters.
struct GlyphQuad {
    int page = 0;
    glm::vec2 min{0.f};  // bottom-left corner
    glm::vec2 max{0.f};  // top-right corner
    glm::vec2 uvTopLeft{0.f};
    glm::vec2 uvBottomRight{0.f};
    glm::vec4 color{1.f};
    glm::vec4 outlineColor{0.f};
    float outlineEdge = GlyphAtlas::kEdgeValue;
};

// An inline sprite from a <sprite> tag: the named picture drawn into the box, multiplied by `color`
// (the text's colour when the tag asks for a tint, else white).
struct SpriteBox {
    std::string name;
    glm::vec2 min{0.f};
    glm::vec2 max{0.f};
    glm::vec4 color{1.f};
};

struct TextLine {
    float width = 0.f;  // without the spaces it ends with
    float baseline = 0.f;
    float left = 0.f;  // where the line starts after alignment
};

struct TextLayoutResult {
    std::vector<GlyphQuad> glyphs;
    std::vector<SpriteBox> sprites;
    std::vector<TextLine> lines;
    // The text's own extent: its widest line and its height from the first line's ascender to the last
    // line's descender. The UI sizes content-driven boxes to it.
    glm::vec2 size{0.f};
    // The font size used; differs from the style's when auto-sizing.
    float fontSize = 0.f;
    // False when the text is larger than the rectangle even at its smallest size.
    bool fits = true;
};

class TextLayout {
public:
    // A rectangle side of 0 or less has no limit: no wrapping and alignment to the text's own width, or no
    // vertical limit and alignment to the top.
    bool IsUpToDate(std::string_view text, const TextStyle& style, glm::vec2 rect) const;

    // Lays the text out unless it already is for these arguments; returns whether it did the work.
    // Glyphs missing from the atlas are rendered into it. Throws std::invalid_argument when the style has
    // no font.
    bool Update(std::string_view text, const TextStyle& style, glm::vec2 rect, const FontLibrary& fonts,
                GlyphAtlas& atlas);

    const TextLayoutResult& Result() const { return _result; }
    // Grows each time the layout is worked out anew, so the renderer knows to rebuild its vertices.
    uint64_t Revision() const { return _revision; }

private:
    struct Break;
    std::vector<Break> BreakLines(float size, float width, bool wrap) const;
    bool Fits(const std::vector<Break>& lines, float size, glm::vec2 rect) const;
    float ChooseSize(const TextStyle& style, glm::vec2 rect) const;
    void Build(const TextStyle& style, float size, glm::vec2 rect, GlyphAtlas& atlas);

    bool _laidOut = false;
    std::string _text;
    TextStyle _style;
    glm::vec2 _rect{0.f};
    ShapedText _shaped;
    TextLayoutResult _result;
    uint64_t _revision = 0;
};

}  // namespace platform
