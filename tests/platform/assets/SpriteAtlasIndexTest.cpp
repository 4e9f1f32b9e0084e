/*
 * Checks how a sprite atlas index is parsed from JSON, how sprites are looked up by name, and how
 * an address of the form atlas[sprite] is split. One well-formed index covers explicit values and
 * defaults, while a table of broken ones ties each rejection to a word in its error message. All
 * functions are called directly on strings, so no image or file is needed.
 */
#include "platform/assets/SpriteAtlasIndex.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// The badge fills the image exactly to its far corner: 102 + 154 = 256 across and 2 + 126 = 128
// down. One pixel more would be outside.
const char* const kIndex = R"({
  "image": "Theme.spriteatlasv2.png", "width": 256, "height": 128, "pixelsPerUnit": 2,
  "sprites": {
    "panel": {"x": 2, "y": 2, "width": 96, "height": 100,
              "border": {"left": 30, "bottom": 40, "right": 31, "top": 20},
              "pivot": {"x": 0.5, "y": 0.25}},
    "badge": {"x": 102, "y": 2, "width": 154, "height": 126}
  }
})";

TEST(SpriteAtlasIndex, ReadsSpritesWithBordersAndPivots) {
    const SpriteAtlasIndex index = SpriteAtlasIndex::Parse(kIndex);
    EXPECT_EQ(index.ImageFile(), "Theme.spriteatlasv2.png");
    EXPECT_EQ(index.Width(), 256);
    EXPECT_EQ(index.Height(), 128);
    EXPECT_FLOAT_EQ(index.PixelsPerUnit(), 2.0f);
    ASSERT_EQ(index.Sprites().size(), 2u);

    const SpriteAtlasIndex::Sprite* panel = index.Find("panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->rect.x, 2);
    EXPECT_EQ(panel->rect.y, 2);
    EXPECT_EQ(panel->rect.width, 96);
    EXPECT_EQ(panel->rect.height, 100);
    EXPECT_EQ(panel->border.left, 30);
    EXPECT_EQ(panel->border.bottom, 40);
    EXPECT_EQ(panel->border.right, 31);
    EXPECT_EQ(panel->border.top, 20);
    EXPECT_TRUE(panel->border.IsSliced());
    EXPECT_FLOAT_EQ(panel->pivotY, 0.25f);

    // A sprite that gives neither borders nor pivot is unsliced and centred; it may touch the image's edge.
    const SpriteAtlasIndex::Sprite* badge = index.Find("badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->border.IsSliced());
    EXPECT_FLOAT_EQ(badge->pivotX, 0.5f);
    EXPECT_FLOAT_EQ(badge->pivotY, 0.5f);

    // Names match by exact case, and an unknown name gives a null pointer rather than an
    // exception.
    EXPECT_EQ(index.Find("Panel"), nullptr);
    EXPECT_EQ(index.Find(""), nullptr);
}

TEST(SpriteAtlasIndex, RejectsMalformedIndexes) {
    // Leaves the document, the sprite table and the value of "s" open; each case that uses it adds
    // the sprite object and closes the other two, hence the run of braces at its end.
    const std::string head = R"({"image": "a.png", "width": 64, "height": 64, "sprites": {"s": )";
    // The fault is a piece of the expected message, so a case can't pass by failing for another
    // reason. In a 64 pixel image, x 60 + width 5 = 65 is outside. With y at 2147483647, adding
    // the height overflows a 32-bit int, so the bounds check must not wrap round. Borders of 6 + 5
    // = 11 don't fit a width of 10.
    const struct {
        std::string json;
        std::string fault;
    } cases[] = {
        {"not json", "parse"},
        {R"({"width": 64, "height": 64, "sprites": {}})", "image"},
        {R"({"image": "", "width": 64, "height": 64, "sprites": {}})", "empty"},
        {R"({"image": "a.png", "width": 0, "height": 64, "sprites": {}})", "width"},
        {R"({"image": "a.png", "width": 64, "height": 64, "sprites": []})", "sprites"},
        {R"({"image": "a.png", "width": 64, "height": 64, "pixelsPerUnit": 0, "sprites": {}})", "pixelsPerUnit"},
        {head + R"({"x": 60, "y": 0, "width": 5, "height": 5}}})", "outside"},
        {head + R"({"x": 0, "y": 2147483647, "width": 5, "height": 5}}})", "outside"},
        {head + R"({"x": -1, "y": 0, "width": 5, "height": 5}}})", "'x'"},
        {head + R"({"x": 0, "y": 0, "width": 5.5, "height": 5}}})", "whole"},
        {head + R"({"x": 0, "y": 0, "width": 0, "height": 5}}})", "'width'"},
        {head + R"({"x": 0, "y": 0, "height": 5}}})", "width"},
        {head +
             R"({"x": 0, "y": 0, "width": 10, "height": 10, "border": {"left": 6, "bottom": 0, "right": 5, "top": 0}}}})",
         "borders"},
        {head + R"({"x": 0, "y": 0, "width": 10, "height": 10, "pivot": {"x": "half"}}}})", "number"},
    };
    for (const auto& c : cases) {
        try {
            // Reaching the next line means the bad index was accepted. An exception of a type not
            // derived from std::runtime_error isn't caught here and fails the test too.
            SpriteAtlasIndex::Parse(c.json);
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << c.json << " -> " << e.what();
        }
    }
}

TEST(SpriteAtlasIndex, SplitsAtlasAddresses) {
    const auto slot =
        SpriteAtlasIndex::SplitAddress("Assets/2D/EquipmentSlot/EquipmentSlot.spriteatlasv2[slot_common]");
    ASSERT_TRUE(slot.has_value());
    EXPECT_EQ(slot->indexPath, "Assets/2D/EquipmentSlot/EquipmentSlot.spriteatlasv2");
    EXPECT_EQ(slot->spriteName, "slot_common");

    // A plain image path or a folder is a valid address that names no atlas sprite, so the result
    // is empty and nothing is thrown.
    EXPECT_FALSE(SpriteAtlasIndex::SplitAddress("Assets/2D/Icons/Equipments/eq_sword_1.png").has_value());
    EXPECT_FALSE(SpriteAtlasIndex::SplitAddress("Assets/2D/").has_value());

    // Once the atlas suffix is followed by a bracket, the rest must be a non-empty name and a
    // closing bracket at the very end; otherwise it is an error, not an empty result.
    for (const char* bad : {"Assets/2D/A/A.spriteatlasv2[]", "Assets/2D/A/A.spriteatlasv2[open",
                            "Assets/2D/A/A.spriteatlasv2[name]tail"}) {
        EXPECT_THROW(SpriteAtlasIndex::SplitAddress(bad), std::runtime_error) << bad;
    }
}

}  // namespace
}  // namespace platform
