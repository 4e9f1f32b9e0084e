#pragma once
// Glyph images for drawing text, kept on the CPU in square single-channel pages that the renderer uploads
// as textures. Each glyph is a signed distance field rendered once at one pixel size, so text stays crisp
// at every scale and can be outlined by the shader. A glyph keeps its place for the atlas's whole life,
// so laid-out text never needs updating when other glyphs are added; new glyphs mark their page dirty.

#include "platform/render/text/Font.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace platform {

// Where a glyph lies in the atlas and how its image sits on the pen position.
struct AtlasGlyph {
    int page = -1;  // -1: nothing to draw (a space)
    // Texture coordinates of the image's top-left and bottom-right corners; v grows downwards, row 0 of
    // a page being the first row uploaded.
    glm::vec2 uvTopLeft{0.f};
    glm::vec2 uvBottomRight{0.f};
    // The image's top-left corner relative to the pen on the baseline and its size, in ems, y up.
    glm::vec2 offset{0.f};
    glm::vec2 size{0.f};
};

class GlyphAtlas {
public:
    struct Settings {
        int pageSize = 1024;
        int pixelSize = 48;  // the em size glyphs are rendered at
        int spread = 8;      // pixels of distance on each side of an edge that the field holds
    };

    // A region of a page changed since the renderer last took it.
    struct DirtyRect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    GlyphAtlas() : GlyphAtlas(Settings{}) {}
    explicit GlyphAtlas(Settings settings);

    const Settings& GetSettings() const { return _settings; }

    // Renders the glyph into the atlas the first time it is asked for.
    const AtlasGlyph& Get(const Font& font, uint32_t glyph);
    bool Contains(const Font& font, uint32_t glyph) const;

    int PageCount() const { return static_cast<int>(_pages.size()); }
    // pageSize × pageSize bytes, rows from the top.
    std::span<const uint8_t> PagePixels(int page) const;
    // Linear sample of a page at texture coordinates, 0 to 1; what the shader's texture read gives.
    float Sample(int page, glm::vec2 uv) const;

    // The part of a page changed since the last call, and clears it. Nothing when it is clean.
    std::optional<DirtyRect> TakeDirty(int page);
    // Grows by one with every glyph added; the renderer can compare it to skip looking for dirty pages.
    uint64_t Revision() const { return _revision; }

    // The field value at the glyph's edge, 0 to 1.
    static constexpr float kEdgeValue = 128.f / 255.f;
    // How much the field value changes per pixel of the atlas.
    float ValuePerPixel() const { return 128.f / 255.f / static_cast<float>(_settings.spread); }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int x = 0;
    };
    struct Page {
        std::vector<uint8_t> pixels;
        std::vector<Shelf> shelves;
        std::optional<DirtyRect> dirty;
    };

    // Finds room for a width × height image, opening a page when no page has it.
    std::pair<int, glm::ivec2> Place(int width, int height);
    static void AddDirty(Page& page, DirtyRect rect);

    Settings _settings;
    std::vector<Page> _pages;
    std::unordered_map<uint64_t, AtlasGlyph> _glyphs;
    uint64_t _revision = 0;
};

}  // namespace platform
