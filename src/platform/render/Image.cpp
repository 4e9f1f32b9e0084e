/*
 * Holds a picture as tightly packed R, G, B, A bytes and moves it to and from PNG files through
 * SDL surfaces. Pixel (x, y) starts at byte (y * width + x) * 4, and the constructor sizes the
 * buffer to match, which the accessors, the flip and the PNG code all rely on.
 */
#include "platform/render/Image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <stdexcept>

namespace platform {

Image::Image(int width, int height) {
    if (width < 0 || height < 0) throw std::invalid_argument("Image: negative size");
    width_ = width;
    height_ = height;
    // Widening before multiplying keeps large sizes from overflowing int. Every pixel starts as
    // transparent black.
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
}

std::uint32_t Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) throw std::out_of_range("Image::At outside the picture");
    const auto* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    // Red ends up in the top byte: bytes 0x11, 0x22, 0x33, 0x44 give 0x11223344. Widening to
    // unsigned first keeps a red of 128 or more from being shifted into the sign bit of an int.
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

void Image::Set(int x, int y, std::uint32_t rgba) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) throw std::out_of_range("Image::Set outside the picture");
    auto* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = static_cast<std::uint8_t>(rgba >> 24);
    p[1] = static_cast<std::uint8_t>(rgba >> 16);
    p[2] = static_cast<std::uint8_t>(rgba >> 8);
    p[3] = static_cast<std::uint8_t>(rgba);
}

// Swaps rows from the outside in through a one-row buffer. With 5 rows, 0 trades with 4 and 1 with
// 3, and the middle row stays.
void Image::FlipVertically() {
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    std::vector<std::uint8_t> tmp(row);
    for (int y = 0; y < height_ / 2; ++y) {
        auto* a = &pixels_[static_cast<std::size_t>(y) * row];
        auto* b = &pixels_[static_cast<std::size_t>(height_ - 1 - y) * row];
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
}

Image Image::LoadPng(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) throw std::runtime_error("Cannot read picture " + path + ": " + IMG_GetError());
    // Whatever format the file has is converted to four bytes a pixel, so the copy below needs to
    // handle just one layout.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) throw std::runtime_error("Cannot convert picture " + path + ": " + SDL_GetError());
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may include padding after the pixels, while
    // pixels_ has none.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&image.pixels_[static_cast<std::size_t>(y) * rgba->w * 4],
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

void Image::SavePng(const std::string& path) const {
    if (Empty()) throw std::runtime_error("Cannot write an empty picture to " + path);
    // ABGR8888 is R,G,B,A in memory order on little-endian machines, which is our layout.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels_.data()), width_,
                                                              height_, 32, width_ * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) throw std::runtime_error("Cannot write picture " + path + ": " + SDL_GetError());
    const int rc = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (rc != 0) throw std::runtime_error("Cannot write picture " + path + ": " + IMG_GetError());
}

}  // namespace platform
