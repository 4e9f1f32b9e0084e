#include "platform/render/Sprite.h"

#include "platform/render/RenderTexture.h"

namespace platform {

Sprite Sprite::Whole(std::shared_ptr<Texture> texture, std::string name) {
    Sprite s;
    s.name = name.empty() && texture ? texture->Name() : std::move(name);
    if (texture) s.size = {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    // Pictures are uploaded top row first, so the bottom of the picture is at v = 1.
    s.uv = {0.0f, 1.0f, 1.0f, 0.0f};
    s.texture = std::move(texture);
    return s;
}

Sprite Sprite::FromPixels(std::shared_ptr<Texture> texture, std::string name, int x, int y, int width, int height,
                          glm::vec4 border) {
    Sprite s;
    s.name = std::move(name);
    s.size = {static_cast<float>(width), static_cast<float>(height)};
    s.border = border;
    if (texture && texture->Width() > 0 && texture->Height() > 0) {
        const float tw = static_cast<float>(texture->Width());
        const float th = static_cast<float>(texture->Height());
        // Textures are uploaded top row first, so v grows downwards in the picture.
        s.uv = {static_cast<float>(x) / tw, static_cast<float>(y + height) / th, static_cast<float>(x + width) / tw,
                static_cast<float>(y) / th};
    }
    s.texture = std::move(texture);
    return s;
}

}  // namespace platform

namespace platform {

Sprite Sprite::OfRenderTexture(const RenderTexture& target, std::string name) {
    Sprite s;
    s.name = std::move(name);
    s.texture = target.ColourTexture();
    s.size = {static_cast<float>(target.Width()), static_cast<float>(target.Height())};
    s.uv = {0.0f, 0.0f, 1.0f, 1.0f};  // rendered rows run bottom up
    return s;
}

}  // namespace platform
