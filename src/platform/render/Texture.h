#pragma once
// A picture on the GPU. With rendering off it keeps only its size and name, which is all that
// layout and sprite metrics need.
#include "platform/render/Image.h"

#include <memory>
#include <string>

namespace platform {

enum class TextureFilter { Nearest, Linear };
enum class TextureWrap { Clamp, Repeat };

class Texture {
public:
    Texture(const Image& image, std::string name, TextureFilter filter = TextureFilter::Linear,
            TextureWrap wrap = TextureWrap::Clamp, bool mipmaps = false);
    // A single-channel texture (glyph distance fields); the bytes are one per pixel.
    static std::shared_ptr<Texture> FromAlpha(int width, int height, const std::uint8_t* bytes, std::string name);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Name() const { return name_; }
    unsigned Handle() const { return handle_; }
    // Replaces the whole content; sizes must match.
    void Update(const Image& image);

    // A 1x1 white texture for untextured drawing.
    static const std::shared_ptr<Texture>& White();

private:
    Texture() = default;
    int width_ = 0;
    int height_ = 0;
    std::string name_;
    unsigned handle_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace platform
