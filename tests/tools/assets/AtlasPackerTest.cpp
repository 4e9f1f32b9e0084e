/*
 * Checks that sprites are laid out with padding, drawn with their edges repeated into it, and
 * described by an index the game's own parser accepts. The packer tests go from sizes to a layout
 * and then to a composed atlas, comparing positions and pixels with the inputs. The config tests
 * join parsed settings, a layout and a list of names into JSON. Rects, images and names correspond
 * by position in their lists, so their order must agree throughout.
 */
#include "AtlasPacker.h"

#include "AtlasConfig.h"

#include "platform/assets/SpriteAtlasIndex.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace tools {
namespace {

// A sprite filled with one colour whose four edges each have a colour of their own, so that the
// extruded ring can be told apart from the inside.
RgbaImage EdgedSprite(int w, int h, std::uint8_t id) {
    // Red holds the id, green marks the left column with 1 and the right with 2, and blue does the
    // same for the top and bottom rows. A row 5 wide has greens 1, 0, 0, 0, 2. In a sprite one
    // pixel wide or high the first edge wins, giving 1.
    RgbaImage image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = image.At(x, y);
            p[0] = id;
            p[1] = static_cast<std::uint8_t>(x == 0 ? 1 : x == w - 1 ? 2 : 0);
            p[2] = static_cast<std::uint8_t>(y == 0 ? 1 : y == h - 1 ? 2 : 0);
            p[3] = 255;
        }
    }
    return image;
}

// Both rects grow by pad, so neighbours need a gap of twice the pad, one ring for each. With pad
// 2, a rect ending at x = 12 is clear of one starting at 16 (14 < 14 is false) but overlaps one
// starting at 15 (13 < 14).
bool Overlap(const PackedRect& a, const PackedRect& b, int pad) {
    return a.x - pad < b.x + b.width + pad && b.x - pad < a.x + a.width + pad && a.y - pad < b.y + b.height + pad &&
           b.y - pad < a.y + a.height + pad;
}

TEST(AtlasPacker, PadsSpritesApartInsideTheAtlas) {
    const std::vector<AtlasPacker::Size> sizes = {{96, 100}, {40, 40}, {40, 12}, {200, 30}, {1, 1},
                                                  {64, 64},  {64, 64}, {10, 90}, {33, 17},  {128, 8}};
    const AtlasPacker packer(2);
    const AtlasLayout layout = packer.Pack(sizes);
    ASSERT_EQ(layout.rects.size(), sizes.size());
    long long spriteArea = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const PackedRect& r = layout.rects[i];
        EXPECT_EQ(r.width, sizes[i].width);
        EXPECT_EQ(r.height, sizes[i].height);
        // The outer ring must also lie inside the atlas, or extruding a sprite at the border would
        // write outside the image.
        EXPECT_GE(r.x, 2);
        EXPECT_GE(r.y, 2);
        EXPECT_LE(r.x + r.width + 2, layout.width);
        EXPECT_LE(r.y + r.height + 2, layout.height);
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(Overlap(r, layout.rects[j], 2)) << "sprites " << i << " and " << j;
        }
        spriteArea += static_cast<long long>(r.width) * r.height;
    }
    // Shelves waste some room, but the atlas should not be mostly empty.
    EXPECT_LT(static_cast<long long>(layout.width) * layout.height, spriteArea * 3);

    // Packing the same sizes again must give the same positions. The two 64 by 64 entries are a
    // tie, where an unsteady order could swap them.
    const AtlasLayout again = packer.Pack(sizes);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        EXPECT_EQ(again.rects[i].x, layout.rects[i].x);
        EXPECT_EQ(again.rects[i].y, layout.rects[i].y);
    }
}

TEST(AtlasPacker, RefusesWhatCannotBePacked) {
    const AtlasPacker packer(2, 256);
    // Padding counts on both sides: 253 + 2 + 2 = 257 is over the limit of 256, while the 252
    // accepted below fills it exactly. Twenty sprites of 100 by 100 fit one by one but not
    // together. A zero size is a bad argument rather than a lack of room, hence the other
    // exception type.
    EXPECT_THROW(packer.Pack(std::vector<AtlasPacker::Size>{{253, 10}}), std::runtime_error);
    EXPECT_THROW(packer.Pack(std::vector<AtlasPacker::Size>(20, {100, 100})), std::runtime_error);
    EXPECT_THROW(packer.Pack(std::vector<AtlasPacker::Size>{{0, 10}}), std::invalid_argument);
    EXPECT_NO_THROW(packer.Pack(std::vector<AtlasPacker::Size>{{252, 252}}));
}

TEST(AtlasPacker, ExtrudesEdgesIntoThePaddingWithoutBleeding) {
    const int pad = 2;
    const std::vector<RgbaImage> images = {EdgedSprite(5, 4, 10), EdgedSprite(3, 6, 20), EdgedSprite(7, 2, 30),
                                           EdgedSprite(1, 1, 40)};
    std::vector<AtlasPacker::Size> sizes;
    for (const RgbaImage& image : images) {
        sizes.push_back({image.width, image.height});
    }
    const AtlasPacker packer(pad);
    const AtlasLayout layout = packer.Pack(sizes);
    const RgbaImage atlas = packer.Compose(layout, images);

    // The walk covers each sprite and its ring, corners included. The 1 by 1 sprite must therefore
    // become a 5 by 5 block of one colour.
    for (std::size_t i = 0; i < images.size(); ++i) {
        const PackedRect& r = layout.rects[i];
        for (int y = r.y - pad; y < r.y + r.height + pad; ++y) {
            for (int x = r.x - pad; x < r.x + r.width + pad; ++x) {
                // Clamping maps a ring pixel to the nearest sprite pixel. For the sprite 5 wide,
                // offsets -2 and -1 read column 0, and offsets 5 and 6 read column 4.
                const int sx = std::clamp(x - r.x, 0, r.width - 1);
                const int sy = std::clamp(y - r.y, 0, r.height - 1);
                const std::uint8_t* got = atlas.At(x, y);
                const std::uint8_t* want = images[i].At(sx, sy);
                ASSERT_TRUE(std::equal(got, got + 4, want)) << "sprite " << i << " at " << x << "," << y;
            }
        }
    }

    // Only the first image differs from the layout, 4 wide instead of 5, so a single mismatch has
    // to be enough to refuse the whole set.
    const std::vector<RgbaImage> wrong = {EdgedSprite(4, 4, 1), EdgedSprite(3, 6, 2), EdgedSprite(7, 2, 3),
                                          EdgedSprite(1, 1, 4)};
    EXPECT_THROW(packer.Compose(layout, wrong), std::invalid_argument);
}

TEST(AtlasConfig, WritesAnIndexThatTheGameReads) {
    const AtlasConfig config = AtlasConfig::Parse(R"({
      "atlas": "UI/Theme/Theme", "scale": 2,
      "sprites": {"panel": {"border": {"left": 12, "right": 12, "top": 10, "bottom": 14.5},
                            "pivot": {"x": 0.5, "y": 0}}}
    })");
    EXPECT_EQ(config.AtlasPath(), "UI/Theme/Theme");
    // The config has no entry for "badge", which must still reach the index, without a sliced
    // border.
    const std::vector<std::string> names = {"panel", "badge"};
    const AtlasLayout layout = AtlasPacker().Pack(std::vector<AtlasPacker::Size>{{96, 100}, {30, 30}});
    const nlohmann::json json = config.BuildIndex(layout, names, "Theme.spriteatlasv2.png");

    // Going through text and the game's parser ties the writer to the format that is really read,
    // not just to the JSON object in memory.
    const platform::SpriteAtlasIndex index = platform::SpriteAtlasIndex::Parse(json.dump());
    EXPECT_EQ(index.ImageFile(), "Theme.spriteatlasv2.png");
    EXPECT_EQ(index.Width(), layout.width);
    EXPECT_FLOAT_EQ(index.PixelsPerUnit(), 2.0f);
    const auto* panel = index.Find("panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->rect.x, layout.rects[0].x);
    EXPECT_EQ(panel->rect.y, layout.rects[0].y);
    // Borders are given in source units and stored in pixels of the scaled picture.
    EXPECT_EQ(panel->border.left, 24);
    // 14.5 * 2 = 29 holds only if scaling comes before any rounding to whole pixels; rounding
    // first would give 28 or 30.
    EXPECT_EQ(panel->border.bottom, 29);
    EXPECT_EQ(panel->border.top, 20);
    EXPECT_FLOAT_EQ(panel->pivotY, 0.0f);
    const auto* badge = index.Find("badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->border.IsSliced());
}

TEST(AtlasConfig, RejectsSettingsThatCannotHold) {
    const AtlasLayout one = AtlasPacker().Pack(std::vector<AtlasPacker::Size>{{20, 20}});
    // Parsing succeeds here because the sprite names are not known yet. The misspelt entry can
    // only be caught in BuildIndex(), where it matches no name.
    const AtlasConfig typo = AtlasConfig::Parse(R"({"atlas": "A/A", "sprites": {"pannel": {}}})");
    EXPECT_THROW(typo.BuildIndex(one, {"panel"}, "A.png"), std::runtime_error);
    // Borders of 11 + 10 = 21 leave no middle in a sprite 20 wide. This too needs the layout, so
    // it fails while building the index.
    const AtlasConfig wide =
        AtlasConfig::Parse(R"({"atlas": "A/A", "sprites": {"panel": {"border": {"left": 11, "right": 10}}}})");
    EXPECT_THROW(wide.BuildIndex(one, {"panel"}, "A.png"), std::runtime_error);
    const AtlasLayout two = AtlasPacker().Pack(std::vector<AtlasPacker::Size>{{20, 20}, {20, 20}});
    // Sprites are looked up by name, so two with the same name could not be told apart.
    EXPECT_THROW(AtlasConfig::Parse(R"({"atlas": "A/A"})").BuildIndex(two, {"x", "x"}, "A.png"), std::runtime_error);

    // Each text is well-formed JSON, so the refusal has to come from checking the values: a path
    // that climbs out, an absolute or empty one, a zero scale, a negative border, and no atlas at
    // all.
    for (const char* bad :
         {R"({"atlas": "../outside"})", R"({"atlas": "/abs"})", R"({"atlas": ""})", R"({"atlas": "A/A", "scale": 0})",
          R"({"atlas": "A/A", "sprites": {"p": {"border": {"left": -1}}}})", R"({"scale": 1})"}) {
        EXPECT_ANY_THROW(AtlasConfig::Parse(bad)) << bad;
    }
}

}  // namespace
}  // namespace tools
