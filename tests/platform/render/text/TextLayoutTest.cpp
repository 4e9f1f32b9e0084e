/*
 * Lays out text against real fonts and checks lines, glyph boxes, sprite boxes and the chosen
 * size. Text goes through shaping, which picks a font and glyph per character, then through
 * wrapping and alignment, and ends as quads whose images live in the atlas. Expected widths are
 * mostly measured with the same layout code on shorter strings, so the tests compare results with
 * each other and not with numbers that depend on the font file. Coordinates start at the
 * rectangle's top left with y pointing up, so baselines below the top are negative.
 */
#include "platform/render/text/TextLayout.h"

#include "TextTestFonts.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

// Each test gets its own fonts and atlas, so glyphs placed by one cannot affect another. Within a
// test all layouts share them.
class TextLayoutTest : public ::testing::Test {
protected:
    TextStyle Style(float size = 32.f) const {
        TextStyle style;
        style.font = fonts.Get("Manrope-ExtraBold");
        style.size = size;
        return style;
    }

    // Uses a new layout on each call, so no result can come from an earlier input, and returns a
    // copy because the layout ends with the call.
    TextLayoutResult Lay(std::string_view text, const TextStyle& style, glm::vec2 rect) {
        TextLayout layout;
        layout.Update(text, style, rect, fonts, atlas);
        return layout.Result();
    }

    // The width of the text on one line, with no limit.
    float Width(std::string_view text, float size = 32.f) {
        // Zero means no limit in that direction. The helper expects exactly one line, so it must
        // not be given text with line breaks.
        const auto result = Lay(text, Style(size), {0.f, 0.f});
        EXPECT_EQ(result.lines.size(), 1U) << text;
        return result.lines.at(0).width;
    }

    FontLibrary fonts = test::GameFonts();
    GlyphAtlas atlas;
};

// Wrapping is stated through text instead of numbers: the limit is the width of one string, and
// each resulting line must be as wide as another. This keeps the table valid if the font's metrics
// change.
struct WrapCase {
    const char* text;
    std::vector<const char*> lines;  // what each wrapped line must measure the same as
    const char* fitsWidthOf;         // the rectangle is a hair wider than this text
};

TEST_F(TextLayoutTest, WrapsAtSpacesHyphensAndInsideOverlongWords) {
    const WrapCase cases[] = {
        {"alpha beta gamma", {"alpha beta", "gamma"}, "alpha beta"},
        {"alpha beta gamma", {"alpha", "beta", "gamma"}, "gamma"},
        {"alpha   beta", {"alpha", "beta"}, "alpha b"},  // the spaces hang at the line's end
        {"well-known fact", {"well-", "known", "fact"}, "well-kn"},
        {"-one -two", {"-one", "-two"}, "-one -t"},      // a leading hyphen is no break
        {"abcdefghij", {"abcd", "efgh", "ij"}, "abcd"},  // too long for any line: by characters
        {"ab abcdefghij", {"ab", "abcd", "efgh", "ij"}, "abcd"},
        {"line one\n\nline three", {"line one", "", "line three"}, "line three"},
        {"Привет мир", {"Привет", "мир"}, "Привет"},
    };
    for (const auto& c : cases) {
        // Half a unit absorbs rounding but is too little for another letter, so "abcd" fits and
        // "abcde" does not.
        const float width = Width(c.fitsWidthOf) + 0.5f;
        const auto result = Lay(c.text, Style(), {width, 0.f});
        ASSERT_EQ(result.lines.size(), c.lines.size()) << c.text;
        for (size_t i = 0; i < c.lines.size(); ++i) {
            // A blank line is compared with zero directly, since there is no text to measure.
            const float expected = *c.lines[i] ? Width(c.lines[i]) : 0.f;
            EXPECT_NEAR(result.lines[i].width, expected, 0.01f) << c.text << " line " << i;
            // Spaces at a break are not part of the line's width; otherwise the line with three
            // spaces after alpha would miss its expected width.
            EXPECT_LE(result.lines[i].width, width) << c.text << " line " << i;
        }
    }
}

TEST_F(TextLayoutTest, LinesStackByTheFontsLineHeightAndScaleWithSize) {
    const Font& font = *fonts.Get("Manrope-ExtraBold");
    for (const float size : {20.f, 32.f, 96.f}) {
        auto style = Style(size);
        style.lineSpacing = 1.25f;
        const auto result = Lay("one\ntwo\nthree", style, {0.f, 0.f});
        ASSERT_EQ(result.lines.size(), 3U);
        // The top of the block is the ascender of the first line, so the first baseline sits one
        // ascender below zero. Font metrics are per unit of size and are multiplied by it.
        EXPECT_NEAR(result.lines[0].baseline, -font.Ascender() * size, 1e-3f);
        EXPECT_NEAR(result.lines[0].baseline - result.lines[1].baseline, 1.25f * font.LineHeight() * size, 1e-3f);
        // Three lines have two gaps of 1.25 line heights, hence 2.5. The ascender above the first
        // baseline and the descender below the last are added; the descender is negative, so
        // subtracting it adds height.
        EXPECT_NEAR(result.size.y, (font.Ascender() - font.Descender() + 2.5f * font.LineHeight()) * size, 1e-3f);
        EXPECT_NEAR(result.size.x, Width("three", size), 1e-3f);
    }
    // The same text at three times the size is three times as wide.
    EXPECT_NEAR(Width("Ember Vale", 96.f), 3.f * Width("Ember Vale", 32.f), 1e-3f);
}

TEST_F(TextLayoutTest, AlignsLinesAndTheBlockInTheRectangle) {
    const float lineWidth = Width("short");
    struct Case {
        TextAlign align;
        TextVerticalAlign vertical;
        float left;
        float top;  // how far the block's top is below the rectangle's
    };
    const glm::vec2 rect(500.f, 300.f);
    // The block's height comes from a layout too, so the expected offsets are simply the space
    // left over, halved when centred.
    const float height = Lay("short", Style(), rect).size.y;
    const Case cases[] = {
        {TextAlign::Left, TextVerticalAlign::Top, 0.f, 0.f},
        {TextAlign::Center, TextVerticalAlign::Middle, (500.f - lineWidth) / 2.f, (300.f - height) / 2.f},
        {TextAlign::Right, TextVerticalAlign::Bottom, 500.f - lineWidth, 300.f - height},
    };
    const Font& font = *fonts.Get("Manrope-ExtraBold");
    for (const auto& c : cases) {
        auto style = Style();
        style.align = c.align;
        style.verticalAlign = c.vertical;
        const auto result = Lay("short", style, rect);
        ASSERT_EQ(result.lines.size(), 1U);
        EXPECT_NEAR(result.lines[0].left, c.left, 1e-3f);
        // The 32 is the default size of Style() and has to change with it.
        EXPECT_NEAR(result.lines[0].baseline, -c.top - font.Ascender() * 32.f, 1e-3f);
        // The glyphs sit where the line says: the first letter's image starts near the line's left.
        ASSERT_FALSE(result.glyphs.empty());
        // Loose on purpose: a glyph's image includes a margin around the letter and the letter's
        // own side spacing, so it does not start exactly at the line's left.
        EXPECT_NEAR(result.glyphs.front().min.x, c.left, 10.f);
    }
}

TEST_F(TextLayoutTest, CyrillicShapesInManropeAndTrianglesComeFromTheFallback) {
    const auto manrope = fonts.Get("Manrope-ExtraBold");
    const std::u32string cyrillic = U"Съешь же ещё этих мягких французских булок, да выпей чаю. ЁЖЗИЙЩЪЫЬЭЮЯ";
    for (char32_t c : cyrillic)
        EXPECT_TRUE(c == U' ' || c == U',' || c == U'.' || manrope->HasChar(c)) << static_cast<uint32_t>(c);

    const ShapedText shaped = TextShaper::Shape("Съешь ещё ▲12 ▼3", manrope, fonts, true, true);
    ASSERT_FALSE(shaped.glyphs.empty());
    // Glyph 0 is the font's box for a missing character. The cluster leads from a glyph back to
    // the character it came from, and the glyph's font index tells which font supplied it, here
    // the fallback for the two triangles alone.
    for (const auto& glyph : shaped.glyphs) {
        EXPECT_NE(glyph.glyph, 0U) << "missing glyph for character "
                                   << static_cast<uint32_t>(shaped.rich.chars[glyph.cluster]);
        const char32_t c = shaped.rich.chars[glyph.cluster];
        const bool triangle = c == U'▲' || c == U'▼';
        EXPECT_EQ(shaped.fonts[glyph.font]->Name(), triangle ? "DejaVuSans-Bold" : "Manrope-ExtraBold")
            << static_cast<uint32_t>(c);
    }
    EXPECT_FALSE(manrope->HasChar(U'▲'));

    // Without the fallback the triangles would be empty boxes.
    FontLibrary alone;
    // A library with this one font has nowhere to fall back to. The character still yields a
    // glyph, the empty box, and its code point is written to the log.
    const auto only = alone.Load("Manrope-ExtraBold", test::kManropeExtraBold);
    const ShapedText boxes = TextShaper::Shape("▲", only, alone, true, true);
    ASSERT_EQ(boxes.glyphs.size(), 1U);
    EXPECT_EQ(boxes.glyphs[0].glyph, 0U);
    EXPECT_TRUE(testing_support::Logged("U+25B2"));
}

TEST_F(TextLayoutTest, InvalidUtf8IsShownAsReplacementCharacters) {
    // Four marks are expected: FF can never start a sequence, C3 is followed by a space, E2 96 is
    // cut off by the zero byte and F0 9F by the end. The explicit length of 4 keeps the zero byte
    // in the string.
    const std::string bytes = std::string("ok \xFF\xC3 \xE2\x96") + std::string("\0end", 4) + "\xF0\x9F";
    const auto result = Lay(bytes, Style(), {200.f, 0.f});
    const ShapedText shaped = TextShaper::Shape(bytes, fonts.Get("Manrope-ExtraBold"), fonts, true, true);
    EXPECT_EQ(std::count(shaped.rich.chars.begin(), shaped.rich.chars.end(), U'\uFFFD'), 4);
    // The replacement character itself needs a real glyph, or bad input would show up as
    // missing-character boxes.
    for (const auto& glyph : shaped.glyphs) EXPECT_NE(glyph.glyph, 0U);
    EXPECT_FALSE(result.glyphs.empty());
}

TEST_F(TextLayoutTest, ColourAndSizeTagsReachTheQuadsAndSpritesGetABox) {
    auto style = Style();
    style.color = {1.f, 0.957f, 0.863f, 1.f};
    style.outlineWidth = 3.f;
    style.outlineColor = {0.106f, 0.09f, 0.188f, 1.f};
    const auto result = Lay("a<color=#F0524FFF>b<sprite name=\"icon_time\" tint=1></color>"
                            "<sprite name=\"icon_gold_coin\"><size=200%>c</size>",
                            style, {0.f, 0.f});
    // Only a, b and c become glyph quads; the sprites are kept in a list of their own.
    ASSERT_EQ(result.glyphs.size(), 3U);
    EXPECT_EQ(result.glyphs[0].color, style.color);
    EXPECT_NEAR(result.glyphs[1].color.r, 0xF0 / 255.f, 1e-6f);
    EXPECT_NEAR(result.glyphs[1].color.g, 0x52 / 255.f, 1e-6f);
    EXPECT_EQ(result.glyphs[2].color, style.color);
    for (const auto& quad : result.glyphs) {
        EXPECT_EQ(quad.outlineColor, style.outlineColor);
        // The distance field falls off outwards, so an outline around the letter ends at a value
        // below that of the letter's edge.
        EXPECT_LT(quad.outlineEdge, GlyphAtlas::kEdgeValue);
    }
    // The outline is as wide in units on the doubled letter, so it is half as far out in the field.
    const float normal = GlyphAtlas::kEdgeValue - result.glyphs[0].outlineEdge;
    // Field values are relative to the glyph's size: 3 units around a letter of size 64 are half
    // as far, in proportion, as around one of size 32.
    const float doubled = GlyphAtlas::kEdgeValue - result.glyphs[2].outlineEdge;
    EXPECT_NEAR(doubled, normal / 2.f, 1e-5f);
    // The doubled letter's image is twice the size of the same letter at the normal size.
    const auto single = Lay("c", style, {0.f, 0.f});
    EXPECT_NEAR(result.glyphs[2].max.x - result.glyphs[2].min.x,
                2.f * (single.glyphs[0].max.x - single.glyphs[0].min.x), 1e-3f);

    ASSERT_EQ(result.sprites.size(), 2U);
    EXPECT_EQ(result.sprites[0].name, "icon_time");
    // The tinted sprite sits inside the colour tag and takes its colour, while the untinted one
    // gets white and so keeps the colours of its picture.
    EXPECT_EQ(result.sprites[0].color, result.glyphs[1].color);
    EXPECT_EQ(result.sprites[1].name, "icon_gold_coin");
    EXPECT_EQ(result.sprites[1].color, glm::vec4(1.f));
    for (const auto& sprite : result.sprites) {
        // A sprite's box is a square as large as the font size, and it reaches both above and
        // below the baseline.
        EXPECT_NEAR(sprite.max.x - sprite.min.x, 32.f, 1e-3f);
        EXPECT_NEAR(sprite.max.y - sprite.min.y, 32.f, 1e-3f);
        EXPECT_LT(sprite.min.y, result.lines[0].baseline);
        EXPECT_GT(sprite.max.y, result.lines[0].baseline);
    }
    // The sprites follow one another and push the next letter along.
    EXPECT_NEAR(result.sprites[1].min.x, result.sprites[0].max.x, 1e-3f);
    EXPECT_GE(result.glyphs[2].max.x, result.sprites[1].max.x);
    // Two sprites of 32 units make the 64, and c counts twice for its 200% size. The measured
    // strings have no outline while this text has one, so the outline must not add to the width.
    EXPECT_NEAR(result.size.x, Width("ab") + 64.f + 2.f * Width("c"), 0.05f);
}

TEST_F(TextLayoutTest, AutoSizePicksTheLargestSizeThatFits) {
    const std::string text = "Defeat the Ember Lord to unlock the forge and its three legendary recipes.";
    struct Case {
        glm::vec2 rect;
        bool wrap;
    };
    // The first two cases may wrap, so height and width both limit them; the last must stay on one
    // line, where a larger size soon runs out of width.
    for (const auto& c : {Case{{400.f, 200.f}, true}, Case{{300.f, 500.f}, true}, Case{{900.f, 120.f}, false}}) {
        auto style = Style();
        style.autoSize = true;
        style.minSize = 10.f;
        style.maxSize = 80.f;
        style.wrap = c.wrap;
        const auto chosen = Lay(text, style, c.rect);
        EXPECT_TRUE(chosen.fits);
        // A size strictly between the limits shows that the rectangle decided it and not the
        // minimum or maximum.
        EXPECT_GT(chosen.fontSize, 10.f);
        EXPECT_LT(chosen.fontSize, 80.f);
        EXPECT_LE(chosen.size.y, c.rect.y + 1e-3f);
        for (const auto& line : chosen.lines) EXPECT_LE(line.width, c.rect.x + 1e-3f);

        // One size up no longer fits.
        style.autoSize = false;
        // Fitting alone would also be true of a size far too small. Failing at one unit more shows
        // that the search stopped within a unit of the largest size.
        style.size = chosen.fontSize + 1.f;
        const auto larger = Lay(text, style, c.rect);
        EXPECT_FALSE(larger.fits) << chosen.fontSize;
    }

    auto style = Style();
    style.autoSize = true;
    style.minSize = 20.f;
    style.maxSize = 60.f;
    // Short text in a large rectangle stops at the maximum instead of growing to fill it.
    EXPECT_EQ(Lay("Go", style, {400.f, 200.f}).fontSize, 60.f);
    // When even the minimum does not fit, the text is still laid out at that size and the result
    // reports it through its fits flag.
    const auto tooBig = Lay(text, style, {100.f, 20.f});
    EXPECT_EQ(tooBig.fontSize, 20.f);
    EXPECT_FALSE(tooBig.fits);
}

TEST_F(TextLayoutTest, UnchangedInputIsNotLaidOutAgain) {
    TextLayout layout;
    auto style = Style();
    const glm::vec2 rect(300.f, 100.f);
    // A layout that has never been updated matches no input, so the first Update does the work and
    // returns true.
    EXPECT_FALSE(layout.IsUpToDate("Hello", style, rect));
    EXPECT_TRUE(layout.Update("Hello", style, rect, fonts, atlas));
    const uint64_t revision = layout.Revision();
    const auto atlasRevision = atlas.Revision();

    // The same text from another string is the same input.
    const std::string again = std::string("Hel") + "lo";
    EXPECT_TRUE(layout.IsUpToDate(again, style, rect));
    for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(layout.Update(again, style, rect, fonts, atlas));
    EXPECT_EQ(layout.Revision(), revision);
    // A skipped update must leave the atlas alone too, since a higher revision would signal a
    // change that did not happen.
    EXPECT_EQ(atlas.Revision(), atlasRevision);

    // Any change of text, style or rectangle lays it out again.
    EXPECT_TRUE(layout.Update("Hello", style, {250.f, 100.f}, fonts, atlas));
    // Colour moves no glyph, but it is stored in the quads, so a change of colour alone has to
    // rebuild them.
    style.color = {1.f, 0.f, 0.f, 1.f};
    EXPECT_TRUE(layout.Update("Hello", style, {250.f, 100.f}, fonts, atlas));
    EXPECT_EQ(layout.Result().glyphs.front().color, style.color);
    EXPECT_TRUE(layout.Update("Hello!", style, {250.f, 100.f}, fonts, atlas));
    // One step each for the new rectangle, the new colour and the new text; the skipped updates
    // added none.
    EXPECT_EQ(layout.Revision(), revision + 3);
}

TEST_F(TextLayoutTest, KerningCanBeSwitchedOff) {
    // A and V slope alike and are drawn closer together by kerning, and the large size makes the
    // difference plain.
    auto style = Style(100.f);
    const float kerned = Lay("AV", style, {0.f, 0.f}).size.x;
    style.kerning = false;
    const float plain = Lay("AV", style, {0.f, 0.f}).size.x;
    EXPECT_LT(kerned, plain);
}

TEST_F(TextLayoutTest, MissingFontsAreErrors) {
    EXPECT_THROW(fonts.Load("Nothing", "/nonexistent/font.ttf"), std::runtime_error);
    // Get treats an unknown name as an error and throws, while Find returns null, so a caller that
    // can do without the font should use Find.
    EXPECT_THROW((void)fonts.Get("Nothing"), std::out_of_range);
    EXPECT_EQ(fonts.Find("Nothing"), nullptr);
    TextLayout layout;
    // This style was never given a font, and the layout refuses it instead of picking one by
    // itself.
    EXPECT_THROW(layout.Update("x", TextStyle{}, {0.f, 0.f}, fonts, atlas), std::invalid_argument);
}

}  // namespace
}  // namespace platform
