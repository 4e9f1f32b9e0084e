/*
 * Turns a text into glyphs with fonts, advances and offsets for a font size of 1. Shape parses the
 * markup, puts the requested font first and hands the result to RunBuilder, which gives each
 * character a font and then cuts the text into runs of one font and one scale. Runs and sprites
 * are appended in text order, which the line breaking depends on.
 */
#include "platform/render/text/TextShaper.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

namespace platform {

namespace {

// Characters that take the font of the character before them rather than choosing their own, so that
// accents stay with their letter and a space does not split a run of fallback glyphs.
bool FollowsPrevious(char32_t c) {
    // Besides the space, these are the combining mark blocks, the variation selectors and the
    // zero-width non-joiner and joiner.
    return c == U' ' || (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFE20 && c <= 0xFE2F) ||
           c == 0x200C || c == 0x200D;
}

// Works in place on a ShapedText that must already hold the parsed characters and, as its first
// font, the requested one. It keeps references, so the text and the library must outlive it.
class RunBuilder {
public:
    RunBuilder(ShapedText& out, const FontLibrary& library, bool kerning)
        : _out(out), _library(library), _kerning(kerning) {}

    void Build() {
        const std::u32string& chars = _out.rich.chars;
        // Indexes into _out.fonts. Newlines and sprites keep 0 and are never shaped.
        std::vector<uint16_t> fontOf(chars.size(), 0);
        for (size_t i = 0; i < chars.size(); ++i) {
            const char32_t c = chars[i];
            if (c == U'\n' || c == RichText::kSpriteChar) continue;
            // At the start of a text or line, or after a sprite, there is no font to take over, so
            // even a space or an accent chooses its own.
            const bool afterText = i > 0 && chars[i - 1] != U'\n' && chars[i - 1] != RichText::kSpriteChar;
            fontOf[i] = (FollowsPrevious(c) && afterText) ? fontOf[i - 1] : FontIndex(c);
        }

        size_t runStart = 0;
        // Goes one step past the last character so that the final run is shaped too.
        for (size_t i = 0; i <= chars.size(); ++i) {
            const bool end = i == chars.size();
            const bool special = !end && (chars[i] == U'\n' || chars[i] == RichText::kSpriteChar);
            const bool changes =
                !end && !special && i > runStart &&
                (fontOf[i] != fontOf[runStart] || _out.rich.styles[i].scale != _out.rich.styles[runStart].scale);
            if (end || special || changes) {
                // Runs before the sprite is added, so that glyphs stay in character order. For
                // "ab\nc" it shapes 0 to 2 at the newline and 3 to 4 at the end. After a final
                // newline the start equals the text's length, hence the bounds check.
                ShapeRun(runStart, i, runStart < fontOf.size() ? fontOf[runStart] : 0);
                runStart = i;
            }
            if (special) {
                if (chars[i] == RichText::kSpriteChar) AddSprite(i);
                runStart = i + 1;
            }
        }
    }

private:
    // Adds a fallback font to the text's list when it is first used, so the list holds only fonts
    // that were chosen. Fonts are matched by address.
    uint16_t FontIndex(char32_t c) {
        const Font& chosen = _library.FontFor(*_out.fonts.front(), c);
        // Getting the requested font back although it lacks the character means that no fallback
        // took over.
        if (&chosen == _out.fonts.front().get() && !chosen.HasChar(c)) WarnMissing(chosen, c);
        for (size_t f = 0; f < _out.fonts.size(); ++f)
            if (_out.fonts[f].get() == &chosen) return static_cast<uint16_t>(f);
        for (const auto& fallback : _library.Fallbacks()) {
            if (fallback.get() == &chosen) {
                _out.fonts.push_back(fallback);
                return static_cast<uint16_t>(_out.fonts.size() - 1);
            }
        }
        return 0;
    }

    void ShapeRun(size_t start, size_t end, uint16_t font) {
        if (end <= start) return;
        const float scale = _out.rich.styles[start].scale;
        // The whole text is passed with a range, since the layout uses each glyph's cluster as an
        // index into all characters, not into the run.
        const auto shaped = _out.fonts[font]->Shape(_out.rich.chars, start, end - start, _kerning);
        for (const auto& g : shaped)
            _out.glyphs.push_back(
                {g.glyph, g.cluster, font, g.advance * scale, g.offsetX * scale, g.offsetY * scale, scale});
    }

    void AddSprite(size_t at) {
        const RichText::CharStyle& style = _out.rich.styles[at];
        const float scale = style.scale;
        // For a sprite the glyph field holds the index into `sprites`, marked by kSpriteFont. The
        // advance uses the same kSpriteSize as the box the layout draws.
        _out.glyphs.push_back({static_cast<uint32_t>(style.sprite), static_cast<uint32_t>(at), ShapedText::kSpriteFont,
                               TextShaper::kSpriteSize * scale, 0.f, 0.f, scale});
    }

    // Once a character, so that a text redrawn every frame does not flood the log.
    static void WarnMissing(const Font& font, char32_t c) {
        // Shared by all texts and keyed by character alone, so a second font lacking the same
        // character logs nothing.
        static std::unordered_set<char32_t> warned;
        if (warned.insert(c).second)
            Log::Warning("no font has character U+{:04X}; '{}' shows a box for it", static_cast<uint32_t>(c),
                         font.Name());
    }

    ShapedText& _out;
    const FontLibrary& _library;
    bool _kerning;
};

}  // namespace

ShapedText TextShaper::Shape(std::string_view text, const std::shared_ptr<const Font>& font, const FontLibrary& fonts,
                             bool richText, bool kerning) {
    if (!font) throw std::invalid_argument("text has no font");
    ShapedText out;
    out.rich = RichText::Parse(text, richText);
    // Index 0 must be the requested font: the layout takes its line metrics from it.
    out.fonts.push_back(font);
    RunBuilder(out, fonts, kerning).Build();
    return out;
}

}  // namespace platform
