#pragma once
// An offscreen colour target with an optional depth buffer. A camera renders into it and a UI image
// or a material samples its colour like any texture.
#include "platform/render/Image.h"
#include "platform/render/Texture.h"

#include <memory>
#include <string>

namespace platform {

class RenderTexture {
public:
    // depthBits is 0, 16 or 24.
    RenderTexture(int width, int height, int depthBits, std::string name);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    int DepthBits() const { return depthBits_; }
    const std::string& Name() const { return name_; }
    // The colour as a texture to sample.
    const std::shared_ptr<Texture>& ColourTexture() const { return colour_; }

    void Bind();
    // Reads the colour back, top row first; empty with rendering off.
    Image Read();

private:
    int width_;
    int height_;
    int depthBits_;
    std::string name_;
    std::shared_ptr<Texture> colour_;
    unsigned framebuffer_ = 0;
    unsigned depth_ = 0;
};

}  // namespace platform
