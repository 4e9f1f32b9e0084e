/*
 * Requests glyphs from an atlas and checks where they land, which parts of a page are reported as
 * changed, and that earlier placements never move. Get places a glyph on its first request and
 * returns the same spot afterwards; TakeDirty hands over a page's changed area and resets it,
 * while Revision tells whether anything was added. Text already laid out holds on to texture
 * coordinates, so a glyph that moved would show the wrong picture.
 */
#include "platform/render/text/GlyphAtlas.h"

#include "TextTestFonts.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(GlyphAtlasTest, GlyphsKeepTheirPlaceAsPagesFillAndMarkWhatChanged) {
    FontLibrary fonts = test::GameFonts();
    const auto font = fonts.Get("Manrope-ExtraBold");
    // Small pages, so that the alphabet needs several.
    GlyphAtlas atlas(GlyphAtlas::Settings{128, 32, 6});

    const uint32_t first = font->GlyphIndex(U'W');
    const AtlasGlyph w = atlas.Get(*font, first);
    ASSERT_EQ(w.page, 0);
    // Taking the area also clears it, so the second call below finds nothing until another glyph
    // is placed on the page.
    const auto dirty = atlas.TakeDirty(0);
    ASSERT_TRUE(dirty.has_value());
    // The dirty area holds the glyph's image.
    EXPECT_LE(dirty->x, static_cast<int>(w.uvTopLeft.x * 128.f));
    EXPECT_LE(dirty->y, static_cast<int>(w.uvTopLeft.y * 128.f));
    EXPECT_GE(dirty->x + dirty->width, static_cast<int>(w.uvBottomRight.x * 128.f));
    EXPECT_GE(dirty->y + dirty->height, static_cast<int>(w.uvBottomRight.y * 128.f));
    EXPECT_FALSE(atlas.TakeDirty(0).has_value());

    // The field is inside the letter above the edge value and outside below it.
    EXPECT_GT(w.size.x, 0.5f);
    // Half a texel in from the corner is the centre of the first texel, which lies in the margin
    // around the letter and must read as outside.
    EXPECT_LT(atlas.Sample(0, w.uvTopLeft + glm::vec2(0.5f / 128.f)), GlyphAtlas::kEdgeValue);

    const uint64_t revision = atlas.Revision();
    std::vector<AtlasGlyph> placed;
    // W is missing on purpose: it is added to the list further down, and a second copy would
    // overlap itself and fail the check.
    for (char32_t c : std::u32string(U"ABCDEFGHIJKLMNOPQRSTUVXYZабвгдеёжзийклмнопрстуфхцчшщъыьэюя"))
        placed.push_back(atlas.Get(*font, font->GlyphIndex(c)));
    EXPECT_GT(atlas.PageCount(), 2);
    EXPECT_GT(atlas.Revision(), revision);

    // Asking again changes nothing, and the first glyph is where it was.
    const AtlasGlyph again = atlas.Get(*font, first);
    EXPECT_EQ(again.page, w.page);
    EXPECT_EQ(again.uvTopLeft, w.uvTopLeft);
    EXPECT_EQ(again.uvBottomRight, w.uvBottomRight);

    // No two glyphs overlap on a page.
    placed.push_back(w);
    for (size_t i = 0; i < placed.size(); ++i) {
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const auto& a = placed[i];
            const auto& b = placed[j];
            // Coordinates are comparable within one page only, and a negative page marks a glyph
            // without an image.
            if (a.page != b.page || a.page < 0) continue;
            // Being separate on one axis is enough. Equal edges count as apart, so neighbours may
            // touch.
            const bool apart = a.uvBottomRight.x <= b.uvTopLeft.x || b.uvBottomRight.x <= a.uvTopLeft.x ||
                               a.uvBottomRight.y <= b.uvTopLeft.y || b.uvBottomRight.y <= a.uvTopLeft.y;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }
    // Starts at 1 because the area of page 0 was already taken above; the later pages have not
    // been asked yet and must still report theirs.
    for (int page = 1; page < atlas.PageCount(); ++page) EXPECT_TRUE(atlas.TakeDirty(page).has_value()) << page;

    // A space has nothing to draw.
    EXPECT_EQ(atlas.Get(*font, font->GlyphIndex(U' ')).page, -1);
}

TEST(GlyphAtlasTest, GlyphsOfDifferentFontsAreKeptApart) {
    FontLibrary fonts = test::GameFonts();
    GlyphAtlas atlas;
    const auto bold = fonts.Get("Manrope-Bold");
    const auto extraBold = fonts.Get("Manrope-ExtraBold");
    const uint32_t glyph = bold->GlyphIndex(U'a');
    // The test means something only if both fonts use the same index: an atlas keyed by index
    // alone would then return the bold letter for both.
    ASSERT_EQ(glyph, extraBold->GlyphIndex(U'a'));
    const AtlasGlyph a = atlas.Get(*bold, glyph);
    const AtlasGlyph b = atlas.Get(*extraBold, glyph);
    EXPECT_NE(a.uvTopLeft, b.uvTopLeft);
    EXPECT_TRUE(atlas.Contains(*bold, glyph));
    // Asking whether a glyph is present must answer for that exact glyph, and the neighbouring
    // index was never requested.
    EXPECT_FALSE(atlas.Contains(*bold, glyph + 1));
}

TEST(GlyphAtlasTest, RejectsSettingsThatCannotHoldAGlyph) {
    EXPECT_THROW(GlyphAtlas(GlyphAtlas::Settings{64, 64, 8}), std::invalid_argument);
}

}  // namespace
}  // namespace platform
