#pragma once
// The index of a packed sprite atlas: which rectangle of the atlas image holds each named sprite, with
// its nine-slice borders and pivot. The asset build writes it beside the image as "<atlas>.spriteatlasv2";
// this reads it and splits sprite addresses of the form "<atlas>.spriteatlasv2[<sprite>]".

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

class SpriteAtlasIndex {
public:
    // Pixel rectangle inside the atlas image; x and y are the top-left corner, rows counted downwards.
    struct Rect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    // Nine-slice borders in pixels; all zero for a sprite that is not sliced.
    struct Border {
        int left = 0;
        int bottom = 0;
        int right = 0;
        int top = 0;

        bool IsSliced() const { return left + bottom + right + top > 0; }
    };

    struct Sprite {
        std::string name;
        Rect rect;
        Border border;
        float pivotX = 0.5f;  // fraction of the width from the left edge
        float pivotY = 0.5f;  // fraction of the height from the bottom edge
    };

    // An address split at the atlas: the index file's path and the sprite's name.
    struct Address {
        std::string indexPath;
        std::string spriteName;
    };

    static constexpr std::string_view Extension = ".spriteatlasv2";

    // Throws std::runtime_error, naming the fault, on malformed text or on a sprite outside the image.
    static SpriteAtlasIndex Parse(std::string_view json);

    // The address's atlas part and sprite name, or none when the address names a plain picture.
    // Throws for an atlas address with an empty sprite name or text after the closing bracket.
    static std::optional<Address> SplitAddress(std::string_view address);

    // The image file, relative to the folder of the index.
    const std::string& ImageFile() const { return _imageFile; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    const std::vector<Sprite>& Sprites() const { return _sprites; }

    // The sprite of that name, or null when the atlas has none.
    const Sprite* Find(std::string_view name) const;

private:
    std::string _imageFile;
    int _width = 0;
    int _height = 0;
    float _pixelsPerUnit = 1;
    std::vector<Sprite> _sprites;
    std::unordered_map<std::string, std::size_t> _byName;
};

}  // namespace platform
