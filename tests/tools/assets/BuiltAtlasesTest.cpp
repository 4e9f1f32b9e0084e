// Checks the atlases that the asset build wrote: each index reads, names an image that exists with the
// index's size, and the theme has every part that the screens draw.

#include "BuiltFiles.h"

#include "platform/assets/SpriteAtlasIndex.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

using built_files::PngSize;
using built_files::ReadFile;

TEST(BuiltAtlases, EveryIndexMatchesItsImage) {
    const fs::path root = fs::path(EV_BUILT_ASSETS) / "2D";
    int atlases = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != platform::SpriteAtlasIndex::Extension) {
            continue;
        }
        ++atlases;
        const auto index = platform::SpriteAtlasIndex::Parse(ReadFile(entry.path()));
        const fs::path image = entry.path().parent_path() / index.ImageFile();
        ASSERT_TRUE(fs::exists(image)) << image;
        EXPECT_EQ(PngSize(image), std::make_pair(index.Width(), index.Height())) << image;
        EXPECT_FALSE(index.Sprites().empty()) << entry.path();
    }
    EXPECT_GE(atlases, 1);
}

TEST(BuiltAtlases, ThemeHasEverySlicedPart) {
    const fs::path path = fs::path(EV_BUILT_ASSETS) / "2D/UI/Theme/Theme.spriteatlasv2";
    ASSERT_TRUE(fs::exists(path));
    const auto index = platform::SpriteAtlasIndex::Parse(ReadFile(path));
    for (const char* part :
         {"panel", "panel_raised", "well", "button_main", "button_main_pressed", "button_confirm",
          "button_confirm_pressed", "button_advert", "button_advert_pressed", "button_danger", "button_danger_pressed",
          "tab", "tab_active", "cell", "bar_frame", "bar_fill", "badge", "ribbon"}) {
        const auto* sprite = index.Find(part);
        ASSERT_NE(sprite, nullptr) << part;
        EXPECT_TRUE(sprite->border.IsSliced()) << part;
    }
    // A button and its pressed form swap in place, so they must share size and borders.
    for (const char* colour : {"main", "confirm", "advert", "danger"}) {
        const auto* up = index.Find(std::string("button_") + colour);
        const auto* down = index.Find(std::string("button_") + colour + "_pressed");
        EXPECT_EQ(up->rect.width, down->rect.width) << colour;
        EXPECT_EQ(up->rect.height, down->rect.height) << colour;
        EXPECT_EQ(up->border.top, down->border.top) << colour;
        EXPECT_EQ(up->border.bottom, down->border.bottom) << colour;
    }
}

}  // namespace
