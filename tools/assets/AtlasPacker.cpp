#include "AtlasPacker.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace tools {

RgbaImage::RgbaImage(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4, 0) {}

AtlasPacker::AtlasPacker(int padding, int maxSide) : _padding(padding), _maxSide(maxSide) {}

namespace {

int NextPowerOfTwo(int v) {
    int p = 1;
    while (p < v) {
        p *= 2;
    }
    return p;
}

int RoundUpTo4(int v) { return (v + 3) / 4 * 4; }

}  // namespace

// Lays sprites left to right on shelves; a sprite that does not fit the row opens a new shelf.
// Returns the used height, or INT_MAX when some sprite is wider than the atlas.
int AtlasPacker::ShelfHeight(std::span<const Size> sizes, const std::vector<std::size_t>& order, int width,
                             std::vector<PackedRect>* rects) const {
    int x = 0;
    int shelfTop = 0;
    int shelfHeight = 0;
    for (std::size_t index : order) {
        const int cellW = sizes[index].width + 2 * _padding;
        const int cellH = sizes[index].height + 2 * _padding;
        if (cellW > width) {
            return std::numeric_limits<int>::max();
        }
        if (x + cellW > width) {
            shelfTop += shelfHeight;
            x = 0;
            shelfHeight = 0;
        }
        if (rects != nullptr) {
            (*rects)[index] = PackedRect{x + _padding, shelfTop + _padding, sizes[index].width, sizes[index].height};
        }
        x += cellW;
        shelfHeight = std::max(shelfHeight, cellH);
    }
    return shelfTop + shelfHeight;
}

AtlasLayout AtlasPacker::Pack(std::span<const Size> sizes) const {
    int widest = 1;
    for (const Size& s : sizes) {
        if (s.width <= 0 || s.height <= 0) {
            throw std::invalid_argument(fmt::format("sprite of size {}x{} cannot be packed", s.width, s.height));
        }
        widest = std::max(widest, s.width + 2 * _padding);
    }

    // Tallest first keeps shelves full; ties fall back to input order so that output is stable.
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (sizes[a].height != sizes[b].height) {
            return sizes[a].height > sizes[b].height;
        }
        if (sizes[a].width != sizes[b].width) {
            return sizes[a].width > sizes[b].width;
        }
        return a < b;
    });

    int bestWidth = 0;
    int bestHeight = 0;
    long long bestArea = std::numeric_limits<long long>::max();
    for (int width = NextPowerOfTwo(widest); width <= _maxSide; width *= 2) {
        const int used = ShelfHeight(sizes, order, width, nullptr);
        if (used == std::numeric_limits<int>::max()) {
            continue;
        }
        const int height = std::max(4, RoundUpTo4(used));
        if (height > _maxSide) {
            continue;
        }
        const long long area = static_cast<long long>(width) * height;
        // Equal areas prefer the squarer atlas.
        if (area < bestArea || (area == bestArea && std::abs(width - height) < std::abs(bestWidth - bestHeight))) {
            bestArea = area;
            bestWidth = width;
            bestHeight = height;
        }
    }
    if (bestWidth == 0) {
        throw std::runtime_error(fmt::format("sprites do not fit in an atlas of {}x{}", _maxSide, _maxSide));
    }

    AtlasLayout layout;
    layout.width = bestWidth;
    layout.height = bestHeight;
    layout.rects.resize(sizes.size());
    ShelfHeight(sizes, order, bestWidth, &layout.rects);
    return layout;
}

RgbaImage AtlasPacker::Compose(const AtlasLayout& layout, std::span<const RgbaImage> images) const {
    if (images.size() != layout.rects.size()) {
        throw std::invalid_argument("layout and images differ in count");
    }
    RgbaImage atlas(layout.width, layout.height);
    for (std::size_t i = 0; i < images.size(); ++i) {
        const RgbaImage& image = images[i];
        const PackedRect& rect = layout.rects[i];
        if (image.width != rect.width || image.height != rect.height ||
            image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
            throw std::invalid_argument("image does not match its packed rectangle");
        }
        // Every pixel of the padded cell takes the nearest pixel of the sprite: inside that is the
        // pixel itself, in the ring it is the closest edge or corner pixel.
        for (int dy = -_padding; dy < rect.height + _padding; ++dy) {
            const int sy = std::clamp(dy, 0, rect.height - 1);
            for (int dx = -_padding; dx < rect.width + _padding; ++dx) {
                const int sx = std::clamp(dx, 0, rect.width - 1);
                std::memcpy(atlas.At(rect.x + dx, rect.y + dy), image.At(sx, sy), 4);
            }
        }
    }
    return atlas;
}

}  // namespace tools
