#include "platform/render/text/GlyphAtlas.h"

#include "platform/core/Log.h"

#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {

namespace {

uint64_t Key(const Font& font, uint32_t glyph) { return (static_cast<uint64_t>(font.Id()) << 32U) | glyph; }

// Empty texels between images, so that linear filtering never reads a neighbour.
constexpr int kGap = 1;

}  // namespace

GlyphAtlas::GlyphAtlas(Settings settings) : _settings(settings) {
    if (_settings.pageSize < 64 || _settings.pixelSize < 4 || _settings.spread < 1 ||
        _settings.pixelSize + 2 * _settings.spread + 2 * kGap > _settings.pageSize)
        throw std::invalid_argument("glyph atlas settings do not fit a page");
}

bool GlyphAtlas::Contains(const Font& font, uint32_t glyph) const { return _glyphs.contains(Key(font, glyph)); }

const AtlasGlyph& GlyphAtlas::Get(const Font& font, uint32_t glyph) {
    const uint64_t key = Key(font, glyph);
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;

    AtlasGlyph entry;
    Font::SdfImage image = font.RenderSdf(glyph, _settings.pixelSize, _settings.spread);
    // A glyph bigger than a page (a wild outline) is left undrawn rather than overflowing it.
    const int limit = _settings.pageSize - 2 * kGap;
    if (image.width > limit || image.height > limit) {
        Log::Warning("font '{}': glyph {} is too large for the glyph atlas", font.Name(), glyph);
    } else if (image.width > 0 && image.height > 0) {
        const auto [pageIndex, at] = Place(image.width, image.height);
        Page& page = _pages[static_cast<size_t>(pageIndex)];
        const int size = _settings.pageSize;
        for (int row = 0; row < image.height; ++row) {
            const auto source = image.pixels.begin() + static_cast<ptrdiff_t>(row) * image.width;
            std::copy(source, source + image.width,
                      page.pixels.begin() + static_cast<ptrdiff_t>(at.y + row) * size + at.x);
        }
        AddDirty(page, {at.x, at.y, image.width, image.height});
        const auto pageSize = static_cast<float>(size);
        const auto em = static_cast<float>(_settings.pixelSize);
        entry.page = pageIndex;
        entry.uvTopLeft = glm::vec2(at) / pageSize;
        entry.uvBottomRight = glm::vec2(at + glm::ivec2(image.width, image.height)) / pageSize;
        entry.offset = glm::vec2(static_cast<float>(image.left), static_cast<float>(image.top)) / em;
        entry.size = glm::vec2(static_cast<float>(image.width), static_cast<float>(image.height)) / em;
    }
    ++_revision;
    return _glyphs.emplace(key, entry).first->second;
}

std::pair<int, glm::ivec2> GlyphAtlas::Place(int width, int height) {
    const int size = _settings.pageSize;
    const int w = width + kGap;
    const int h = height + kGap;
    for (size_t p = 0; p < _pages.size(); ++p) {
        Page& page = _pages[p];
        // The lowest shelf that is tall enough but not wastefully so; glyphs of one size share shelves.
        for (Shelf& shelf : page.shelves) {
            if (shelf.height >= h && shelf.height <= h + h / 3 + 2 && shelf.x + w <= size) {
                const glm::ivec2 at(shelf.x, shelf.y);
                shelf.x += w;
                return {static_cast<int>(p), at};
            }
        }
        const int top = page.shelves.empty() ? kGap : page.shelves.back().y + page.shelves.back().height;
        if (top + h <= size) {
            page.shelves.push_back({top, h, kGap + w});
            return {static_cast<int>(p), glm::ivec2(kGap, top)};
        }
    }
    Page page;
    page.pixels.assign(static_cast<size_t>(size) * static_cast<size_t>(size), 0);
    page.shelves.push_back({kGap, h, kGap + w});
    _pages.push_back(std::move(page));
    return {static_cast<int>(_pages.size()) - 1, glm::ivec2(kGap, kGap)};
}

void GlyphAtlas::AddDirty(Page& page, DirtyRect rect) {
    if (!page.dirty) {
        page.dirty = rect;
        return;
    }
    DirtyRect& d = *page.dirty;
    const int x1 = std::max(d.x + d.width, rect.x + rect.width);
    const int y1 = std::max(d.y + d.height, rect.y + rect.height);
    d.x = std::min(d.x, rect.x);
    d.y = std::min(d.y, rect.y);
    d.width = x1 - d.x;
    d.height = y1 - d.y;
}

std::span<const uint8_t> GlyphAtlas::PagePixels(int page) const { return _pages.at(static_cast<size_t>(page)).pixels; }

std::optional<GlyphAtlas::DirtyRect> GlyphAtlas::TakeDirty(int page) {
    Page& p = _pages.at(static_cast<size_t>(page));
    auto dirty = p.dirty;
    p.dirty.reset();
    return dirty;
}

float GlyphAtlas::Sample(int page, glm::vec2 uv) const {
    const auto& pixels = _pages.at(static_cast<size_t>(page)).pixels;
    const int size = _settings.pageSize;
    // Texel centres lie at half-texel positions, as on the GPU; outside the page reads as the border.
    const auto extent = static_cast<float>(size);
    const float x = std::clamp(uv.x * extent - 0.5f, -1.f, extent);
    const float y = std::clamp(uv.y * extent - 0.5f, -1.f, extent);
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const auto texel = [&](int tx, int ty) {
        tx = std::clamp(tx, 0, size - 1);
        ty = std::clamp(ty, 0, size - 1);
        return static_cast<float>(
            pixels[static_cast<size_t>(ty) * static_cast<size_t>(size) + static_cast<size_t>(tx)]);
    };
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const float ax = x - fx;
    const float ay = y - fy;
    const float top = texel(ix, iy) * (1.f - ax) + texel(ix + 1, iy) * ax;
    const float bottom = texel(ix, iy + 1) * (1.f - ax) + texel(ix + 1, iy + 1) * ax;
    return (top * (1.f - ay) + bottom * ay) / 255.f;
}

}  // namespace platform
