/*
 * Turns a text into positioned quads and sprite boxes, and skips the work while the inputs stay
 * the same. Update shapes the text when needed, picks a font size and calls Build, which breaks
 * the lines, places the baselines, aligns and fills the result. Shaped advances are per unit of
 * font size, so trying another size only multiplies and never shapes again. ChooseSize and Build
 * share BreakLines and Fits, so the size chosen is judged by the same lines that are then drawn.
 */
#include "platform/render/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {

namespace {

// Room for rounding when comparing a line's width with the rectangle's.
constexpr float kSlack = 1e-3f;

// The ideographic space U+3000 counts as well; the no-break space does not, so a line never breaks
// at it.
bool IsSpace(char32_t c) { return c == U' ' || c == 0x3000; }

// Hyphen-minus, hyphen, en dash and em dash. The non-breaking hyphen U+2011 is left out on purpose
// of the break rule below.
bool IsHyphen(char32_t c) { return c == U'-' || c == 0x2010 || c == 0x2013 || c == 0x2014; }

// Zero, negative, infinite and NaN sides all mean no limit.
bool HasLimit(float side) { return side > 0.f && std::isfinite(side); }

}  // namespace

// One line: its glyphs, its characters, and the width and largest size tag of what it holds.
struct TextLayout::Break {
    // A half-open range of the shaped glyphs. It includes the spaces at the line's end, which
    // `width` leaves out.
    size_t glyphBegin = 0;
    size_t glyphEnd = 0;
    size_t charBegin = 0;
    float width = 0.f;
    float scale = 1.f;
};

// _laidOut is needed because the stored inputs start at default values that a first call could
// match. The font library and the atlas are not compared, so a change in them alone does not cause
// a new layout.
bool TextLayout::IsUpToDate(std::string_view text, const TextStyle& style, glm::vec2 rect) const {
    return _laidOut && rect == _rect && style == _style && text == _text;
}

bool TextLayout::Update(std::string_view text, const TextStyle& style, glm::vec2 rect, const FontLibrary& fonts,
                        GlyphAtlas& atlas) {
    if (IsUpToDate(text, style, rect)) return false;
    // Thrown before any member changes, so an earlier layout stays as it was.
    if (!style.font) throw std::invalid_argument("text style has no font");
    // A new width, size or colour reuses the glyphs; only new text or a new font shapes again.
    const bool reshape = !_laidOut || text != _text || style.font != _style.font || style.richText != _style.richText ||
                         style.kerning != _style.kerning;
    if (reshape) _shaped = TextShaper::Shape(text, style.font, fonts, style.richText, style.kerning);
    _text = text;
    // Must be stored before the size is chosen, because Fits reads the line spacing from _style.
    _style = style;
    _rect = rect;
    _laidOut = true;
    const float size = style.autoSize ? ChooseSize(style, rect) : std::max(style.size, 0.f);
    Build(style, size, rect, atlas);
    ++_revision;
    return true;
}

// Greedy line breaking, one paragraph at a time. It relies on glyphs being in character order,
// with `cluster` the index of their character. At least one line comes back even for empty text,
// and Fits and Build rely on that when they take the first and last line.
std::vector<TextLayout::Break> TextLayout::BreakLines(float size, float width, bool wrap) const {
    const std::u32string& chars = _shaped.rich.chars;
    const auto& glyphs = _shaped.glyphs;
    const auto& styles = _shaped.rich.styles;
    std::vector<Break> lines;
    const bool limited = wrap && HasLimit(width);

    // A break may come after a run of spaces, or after a hyphen that joins two words.
    const auto breaksBefore = [&](size_t c, size_t paragraphStart) {
        if (c <= paragraphStart || c >= chars.size() || IsSpace(chars[c])) return false;
        if (IsSpace(chars[c - 1])) return true;
        // The hyphen needs a non-space before it in the same paragraph: "well-known" may break
        // before the k, but " -5" keeps its sign.
        return IsHyphen(chars[c - 1]) && c >= paragraphStart + 2 && !IsSpace(chars[c - 2]) && chars[c] != U'\n';
    };

    const auto finish = [&](size_t glyphBegin, size_t glyphEnd, size_t charBegin, size_t charEnd) {
        // The scale starts at 0, not 1, so that a line made up wholly of 50% text gets 0.5 from
        // the maximum below.
        Break line{glyphBegin, glyphEnd, charBegin, 0.f, 0.f};
        // Spaces at the end take no part in the width, so they neither shift an aligned line nor
        // make it too wide.
        size_t trimmed = glyphEnd;
        while (trimmed > glyphBegin && IsSpace(chars[glyphs[trimmed - 1].cluster])) --trimmed;
        for (size_t g = glyphBegin; g < trimmed; ++g) line.width += glyphs[g].advance * size;
        for (size_t c = charBegin; c < charEnd; ++c) line.scale = std::max(line.scale, styles[c].scale);
        if (charEnd == charBegin)  // an empty line takes the size in force where it stands
            line.scale = charBegin < styles.size() ? styles[charBegin].scale
                                                   : (charBegin > 0 ? styles[charBegin - 1].scale : 1.f);
        lines.push_back(line);
    };

    size_t g = 0;
    size_t paragraphStart = 0;
    // The comparison includes the end of the text, so a final newline yields one more, empty line.
    while (paragraphStart <= chars.size()) {
        size_t paragraphEnd = chars.find(U'\n', paragraphStart);
        if (paragraphEnd == std::u32string::npos) paragraphEnd = chars.size();
        size_t lineGlyph = g;
        size_t lineChar = paragraphStart;
        size_t breakGlyph = 0;  // 0 or below lineGlyph: no break seen on this line yet
        bool haveBreak = false;
        float pen = 0.f;
        while (g < glyphs.size() && glyphs[g].cluster < paragraphEnd) {
            const uint32_t cluster = glyphs[g].cluster;
            // Only the first glyph of a cluster may start a line; the others just move the pen,
            // which keeps the glyphs of one cluster together.
            const bool startsCluster = g == 0 || glyphs[g - 1].cluster != cluster;
            if (!startsCluster) {
                pen += glyphs[g].advance * size;
                ++g;
                continue;
            }
            if (g > lineGlyph && breaksBefore(cluster, paragraphStart)) {
                breakGlyph = g;
                haveBreak = true;
            }
            float clusterWidth = 0.f;
            for (size_t k = g; k < glyphs.size() && glyphs[k].cluster == cluster; ++k)
                clusterWidth += glyphs[k].advance * size;
            // Spaces may run past the edge without a break, and a line keeps at least one cluster,
            // so a very narrow rectangle still makes progress. With width 13 and characters 3
            // wide, "ab cd" reaches 12 after the c, and the d would make 15.
            if (limited && g > lineGlyph && !IsSpace(chars[cluster]) && pen + clusterWidth > width + kSlack) {
                // At the last break when there is one; a word longer than the line breaks where it overflows.
                const size_t at = haveBreak ? breakGlyph : g;
                const size_t atChar = glyphs[at].cluster;
                finish(lineGlyph, at, lineChar, atChar);
                pen = 0.f;
                // What follows the break moves to the new line with its width. In the example
                // above the line breaks before the c, and the pen restarts at 3.
                for (size_t k = at; k < g; ++k) pen += glyphs[k].advance * size;
                lineGlyph = at;
                lineChar = atChar;
                haveBreak = false;
            }
            pen += glyphs[g].advance * size;
            ++g;
        }
        finish(lineGlyph, g, lineChar, paragraphEnd);
        paragraphStart = paragraphEnd + 1;
    }
    return lines;
}

// The height must be worked out as Build does it, or auto-sizing would choose by other measures
// than the text is drawn with.
bool TextLayout::Fits(const std::vector<Break>& lines, float size, glm::vec2 rect) const {
    const Font& font = *_shaped.fonts.front();
    if (HasLimit(rect.x))
        for (const Break& line : lines)
            if (line.width > rect.x + kSlack) return false;
    if (!HasLimit(rect.y)) return true;
    float height = font.Ascender() * lines.front().scale * size - font.Descender() * lines.back().scale * size;
    // The taller of two neighbouring lines sets the gap between them: spacing 1, line height 1.2,
    // scales 1 and 1.5 at size 20 give 36 units.
    for (size_t i = 1; i < lines.size(); ++i)
        height += _style.lineSpacing * font.LineHeight() * std::max(lines[i - 1].scale, lines[i].scale) * size;
    return height <= rect.y + kSlack;
}

// Finds the largest whole size that fits, accepting the two limits in either order. For 10 to 40
// with 18 the largest fit, it tries 40, 10, 25, 17, 21, 19 and 18.
float TextLayout::ChooseSize(const TextStyle& style, glm::vec2 rect) const {
    float low = std::ceil(std::max(std::min(style.minSize, style.maxSize), 1.f));
    float high = std::floor(std::max(style.minSize, style.maxSize));
    // Happens when no whole size lies between the limits: 12.2 to 12.8 gives low 13 and high 12,
    // and 13 is used.
    if (high < low) return low;
    const auto fits = [&](float size) { return Fits(BreakLines(size, rect.x, style.wrap), size, rect); };
    if (fits(high)) return high;
    // The smallest size is used even though the text overflows; Build then reports that in `fits`.
    if (!fits(low)) return low;
    // low fits and high does not; bisect on whole sizes.
    while (high - low > 1.f) {
        const float middle = std::floor((low + high) / 2.f);
        if (fits(middle)) low = middle;
        else
            high = middle;
    }
    return low;
}

void TextLayout::Build(const TextStyle& style, float size, glm::vec2 rect, GlyphAtlas& atlas) {
    _result = TextLayoutResult{};
    _result.fontSize = size;
    const std::vector<Break> lines = BreakLines(size, rect.x, style.wrap);
    _result.fits = Fits(lines, size, rect);
    const Font& primary = *_shaped.fonts.front();

    // Baselines, from the first line's ascender down.
    _result.lines.resize(lines.size());
    float baseline = -primary.Ascender() * lines.front().scale * size;
    float widest = 0.f;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            baseline -= style.lineSpacing * primary.LineHeight() * std::max(lines[i - 1].scale, lines[i].scale) * size;
        _result.lines[i].baseline = baseline;
        _result.lines[i].width = lines[i].width;
        widest = std::max(widest, lines[i].width);
    }
    const float height = -baseline - primary.Descender() * lines.back().scale * size;
    _result.size = {widest, height};

    // Without a width limit the lines align to the widest one, so a short centred line sits in the
    // middle of the longest.
    const float alignWidth = HasLimit(rect.x) ? rect.x : widest;
    const float horizontal = style.align == TextAlign::Left ? 0.f : (style.align == TextAlign::Center ? 0.5f : 1.f);
    float top = 0.f;
    if (HasLimit(rect.y)) {
        // With a rectangle 100 high and text 40 high, the middle shifts down by 30 and the bottom
        // by 60. Text taller than the rectangle gets a positive shift, so the centred kind sticks
        // out equally above and below.
        if (style.verticalAlign == TextVerticalAlign::Middle) top = -(rect.y - height) / 2.f;
        else if (style.verticalAlign == TextVerticalAlign::Bottom)
            top = -(rect.y - height);
    }

    const auto& rich = _shaped.rich;
    const auto colorOf = [&](uint32_t cluster) {
        const int index = rich.styles[cluster].color;
        return index >= 0 ? rich.colors[static_cast<size_t>(index)] : style.color;
    };
    const float em = static_cast<float>(atlas.GetSettings().pixelSize);
    const float maxOutlinePixels = static_cast<float>(atlas.GetSettings().spread) - 1.f;

    for (size_t i = 0; i < lines.size(); ++i) {
        TextLine& line = _result.lines[i];
        line.left = (alignWidth - line.width) * horizontal;
        // Added only now, because the height that `top` depends on was measured from the unshifted
        // baselines.
        line.baseline += top;
        float pen = line.left;
        for (size_t g = lines[i].glyphBegin; g < lines[i].glyphEnd; ++g) {
            const ShapedText::Glyph& glyph = _shaped.glyphs[g];
            // The shaper has already multiplied advances and offsets by the size tag's scale, so
            // those take `size` alone, while images and sprites take this product.
            const float glyphSize = glyph.scale * size;
            if (glyph.font == ShapedText::kSpriteFont) {
                const float side = TextShaper::kSpriteSize * glyphSize;
                // Centres the sprite between the primary font's ascender and descender at the
                // sprite's own scale.
                const float middle = line.baseline + (primary.Ascender() + primary.Descender()) / 2.f * glyphSize;
                const RichTextSprite& sprite = rich.sprites[glyph.glyph];
                _result.sprites.push_back({sprite.name,
                                           {pen, middle - side / 2.f},
                                           {pen + side, middle + side / 2.f},
                                           sprite.tint ? colorOf(glyph.cluster) : glm::vec4(1.f)});
            } else if (glyphSize > 0.f) {
                // The size is above zero here, which the division for the outline below needs.
                const AtlasGlyph& image = atlas.Get(*_shaped.fonts[glyph.font], glyph.glyph);
                // A negative page adds no quad, but the pen still advances after it.
                if (image.page >= 0) {
                    GlyphQuad quad;
                    quad.page = image.page;
                    const glm::vec2 origin(pen + glyph.offsetX * size, line.baseline + glyph.offsetY * size);
                    // The image's offset names its top-left corner with y up, so the bottom is the
                    // offset less the height.
                    quad.min = origin + glm::vec2(image.offset.x, image.offset.y - image.size.y) * glyphSize;
                    quad.max = origin + glm::vec2(image.offset.x + image.size.x, image.offset.y) * glyphSize;
                    quad.uvTopLeft = image.uvTopLeft;
                    quad.uvBottomRight = image.uvBottomRight;
                    quad.color = colorOf(glyph.cluster);
                    quad.outlineColor = style.outlineColor;
                    // The outline is as wide in text units on every glyph; in atlas pixels that depends on
                    // the glyph's size, and the field only reaches `spread` pixels out.
                    const float outlinePixels =
                        std::clamp(std::max(style.outlineWidth, 0.f) / glyphSize * em, 0.f, maxOutlinePixels);
                    // For a 64-pixel em, a glyph of size 32 and an outline 1 unit wide, the
                    // outline is 2 atlas pixels, so its edge lies two pixels' worth of field value
                    // below the fill's.
                    quad.outlineEdge = GlyphAtlas::kEdgeValue - outlinePixels * atlas.ValuePerPixel();
                    _result.glyphs.push_back(quad);
                }
            }
            pen += glyph.advance * size;
        }
    }
}

}  // namespace platform
