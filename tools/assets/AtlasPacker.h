#pragma once
// Packs many small sprite images into one atlas image. Sprites sit on shelves sorted by height, each
// surrounded by a padding ring filled with copies of its own edge pixels, so that filtering at a
// sprite's border never samples its neighbour.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tools {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // rows top to bottom, four bytes a pixel

    RgbaImage() = default;
    RgbaImage(int w, int h);
    std::uint8_t* At(int x, int y) { return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
    const std::uint8_t* At(int x, int y) const { return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
};

struct PackedRect {
    int x = 0;  // left column of the sprite itself, padding excluded
    int y = 0;  // top row
    int width = 0;
    int height = 0;
};

struct AtlasLayout {
    int width = 0;
    int height = 0;
    std::vector<PackedRect> rects;  // one for each input, in input order
};

class AtlasPacker {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };

    explicit AtlasPacker(int padding = 2, int maxSide = 4096);

    // Chooses the atlas width that wastes the least area; throws when the sprites cannot fit in
    // maxSide x maxSide or a size is not positive.
    AtlasLayout Pack(std::span<const Size> sizes) const;

    // Copies each image to its rectangle and extrudes its edges into the padding around it.
    RgbaImage Compose(const AtlasLayout& layout, std::span<const RgbaImage> images) const;

private:
    int ShelfHeight(std::span<const Size> sizes, const std::vector<std::size_t>& order, int width,
                    std::vector<PackedRect>* rects) const;

    int _padding;
    int _maxSide;
};

}  // namespace tools
