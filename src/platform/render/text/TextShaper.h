#pragma once
// Turns marked-up text into glyphs: reads the tags, picks for each character the text's font or the first
// fallback that has it, and shapes each run of one font and size. The glyphs are in ems of the text's
// size, so one shaping serves every size, width and alignment.

#include "platform/render/text/FontLibrary.h"
#include "platform/render/text/RichText.h"

#include <memory>
#include <string_view>
#include <vector>

namespace platform {

struct ShapedText {
    // `font` of a glyph that stands for an inline sprite; its `glyph` is then the sprite's index.
    static constexpr uint16_t kSpriteFont = 0xFFFF;

    struct Glyph {
        uint32_t glyph = 0;
        uint32_t cluster = 0;  // index into rich.chars
        uint16_t font = 0;     // index into fonts
        // In ems of the text's size, the character's size tag already applied.
        float advance = 0.f;
        float offsetX = 0.f;
        float offsetY = 0.f;
        float scale = 1.f;  // the character's size tag
    };

    RichText rich;
    std::vector<std::shared_ptr<const Font>> fonts;  // the text's own font first
    std::vector<Glyph> glyphs;                       // in text order; a newline has none
};

class TextShaper {
public:
    // An inline sprite is a square as tall as the font size, centred between ascender and descender.
    static constexpr float kSpriteSize = 1.f;

    static ShapedText Shape(std::string_view text, const std::shared_ptr<const Font>& font, const FontLibrary& fonts,
                            bool richText, bool kerning);
};

}  // namespace platform
