#include "platform/render/text/TextDebugImage.h"

#include "TextTestFonts.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <SDL_image.h>

namespace platform {
namespace {

// Saves the picture when EV_TEXT_PREVIEW_DIR names a folder, so that it can be looked at.
void SavePreview(const RgbaImage& image, const std::string& name) {
    const char* folder = std::getenv("EV_TEXT_PREVIEW_DIR");
    if (folder == nullptr) return;
    std::vector<uint8_t> pixels = image.pixels;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), image.width, image.height, 32,
                                                              image.width * 4, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    const std::string path = (std::filesystem::path(folder) / (name + ".png")).string();
    EXPECT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
}

bool Near(glm::vec4 a, glm::vec4 b, float tolerance = 0.03f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

struct Counts {
    int fill = 0;
    int accent = 0;
    int outline = 0;
    int edge = 0;  // neither background nor any pure colour: anti-aliased edge pixels
};

Counts Count(const RgbaImage& image, glm::vec4 background, glm::vec4 fill, glm::vec4 accent, glm::vec4 outline) {
    Counts counts;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const glm::vec4 p = image.At(x, y);
            if (Near(p, fill)) ++counts.fill;
            else if (Near(p, accent))
                ++counts.accent;
            else if (Near(p, outline))
                ++counts.outline;
            else if (!Near(p, background))
                ++counts.edge;
        }
    }
    return counts;
}

TEST(TextDebugImageTest, OutlinedParagraphWithColourTagAndCyrillicIsCrispAtEverySize) {
    const FontLibrary fonts = test::GameFonts();
    GlyphAtlas atlas;
    const glm::vec4 background(0.263f, 0.224f, 0.435f, 1.f);  // raised panel
    const glm::vec4 cream(1.f, 0.957f, 0.863f, 1.f);
    const glm::vec4 gold(1.f, 0.690f, 0.180f, 1.f);
    const glm::vec4 ink(0.106f, 0.090f, 0.188f, 1.f);
    const std::string text = "The ember knight deals <color=#FFB02EFF>120</color> fire damage to every foe "
                             "in a line. Lasts <sprite name=\"icon_time\" tint=1> 3 turns ▲12 ▼3\n"
                             "Рыцарь пепла наносит <color=#FFB02E>120</color> урона огнём. Ёжик съел щи.";

    struct Case {
        const char* font;
        float size;
        float pixelsPerUnit;
    };
    // Body text at its smallest, also as the half-size default window shows it, at three times that, and a
    // ribbon title much larger still.
    for (const auto [font, size, pixelsPerUnit] :
         {Case{"Manrope-ExtraBold", 32.f, 1.f}, Case{"Manrope-ExtraBold", 32.f, 0.5f},
          Case{"Manrope-ExtraBold", 96.f, 1.f}, Case{"Vollkorn-Black", 200.f, 1.f}}) {
        TextStyle style;
        style.font = fonts.Get(font);
        style.size = size;
        style.color = cream;
        style.outlineWidth = size / 10.f;
        style.outlineColor = ink;
        style.align = TextAlign::Center;
        const glm::vec2 rect(size * 20.f, 0.f);
        TextLayout layout;
        layout.Update(size > 100.f ? "Ember Vale: Кузница" : text, style, rect, fonts, atlas);
        const RgbaImage image = TextDebugImage::Render(layout.Result(), atlas, rect, pixelsPerUnit, background);
        SavePreview(image, fmt::format("{}-{}-{}px", font, size, size * pixelsPerUnit));

        const Counts counts = Count(image, background, cream, gold, ink);
        SCOPED_TRACE(fmt::format("{} at {} units, {} pixels a unit", font, size, pixelsPerUnit));
        EXPECT_GT(counts.fill, 0);
        if (size < 100.f) {
            EXPECT_GT(counts.accent, 0);
        }
        EXPECT_GT(counts.outline, 0);
        // Crisp: the blended rim of each shape is about a pixel wide, so it stays well below the solid ink,
        // and shrinks relative to it as the text grows.
        const int solid = counts.fill + counts.accent + counts.outline;
        const float onScreen = size * pixelsPerUnit;
        if (onScreen >= 32.f) {
            EXPECT_LT(counts.edge, solid);
        }
        if (onScreen > 64.f) {
            EXPECT_LT(counts.edge * 4, solid);
        }
    }
}

}  // namespace
}  // namespace platform
