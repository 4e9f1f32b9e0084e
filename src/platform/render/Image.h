#pragma once
// An RGBA picture in memory, eight bits a channel, rows top to bottom. Screenshots, atlases and
// generated textures pass through it; loading and saving PNG work with rendering off.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class Image {
public:
    Image() = default;
    Image(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    std::vector<std::uint8_t>& Pixels() { return pixels_; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }

    // Pixel access; throws std::out_of_range outside the picture.
    std::uint32_t At(int x, int y) const;  // 0xRRGGBBAA
    void Set(int x, int y, std::uint32_t rgba);

    void FlipVertically();

    // Throws std::runtime_error naming the file when it cannot be read or written.
    static Image LoadPng(const std::string& path);
    void SavePng(const std::string& path) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace platform
