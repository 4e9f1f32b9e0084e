#pragma once
// How a text looks and flows in its rectangle: font, size, colour, outline, alignment, wrapping and
// auto-sizing. Lengths are in the text's own units (canvas units in the UI).

#include "platform/render/text/Font.h"

#include <glm/vec4.hpp>

#include <memory>

namespace platform {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    std::shared_ptr<const Font> font;
    float size = 32.f;
    glm::vec4 color{1.f};
    // Drawn around every glyph, in text units whatever the glyph's size; the atlas's spread bounds it.
    float outlineWidth = 0.f;
    glm::vec4 outlineColor{0.f, 0.f, 0.f, 1.f};
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    // Multiplies the font's own distance between baselines.
    float lineSpacing = 1.f;
    // Breaks lines that would pass the rectangle's width.
    bool wrap = true;
    // Uses the largest whole size from minSize to maxSize at which the text fits the rectangle, in place
    // of `size`.
    bool autoSize = false;
    float minSize = 12.f;
    float maxSize = 72.f;
    // Reads the markup tags; off for text the player typed, which is shown as it stands.
    bool richText = true;
    bool kerning = true;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace platform
