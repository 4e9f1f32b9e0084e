/*
 * Manages one GL texture per object, from upload through replacement of its content to deletion.
 * Each handle is stored with the device generation it was made under, so the destructor can tell
 * whether it still belongs to the current device. With rendering off or no pixels to upload the
 * handle stays 0, and later calls then skip GL.
 */
#include "platform/render/Texture.h"

#include "platform/render/GraphicsDevice.h"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace platform {

Texture::Texture(const Image& image, std::string name, TextureFilter filter, TextureWrap wrap, bool mipmaps)
    : width_(image.Width()), height_(image.Height()), name_(std::move(name)) {
    if (GraphicsDevice::RenderingOff() || image.Empty()) return;
    generation_ = GraphicsDevice::Generation();
    glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    const GLint mag = filter == TextureFilter::Linear ? GL_LINEAR : GL_NEAREST;
    GLint min = mag;
    if (mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        min = filter == TextureFilter::Linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    }
    const GLint w = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // GL's default minifying filter expects mipmaps; without this setting a texture that has none
    // would be incomplete and not sample properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
}

std::shared_ptr<Texture> Texture::FromAlpha(int width, int height, const std::uint8_t* bytes, std::string name) {
    // The default constructor is private, so std::make_shared cannot reach it.
    std::shared_ptr<Texture> t(new Texture());
    t->width_ = width;
    t->height_ = height;
    t->name_ = std::move(name);
    if (GraphicsDevice::RenderingOff() || width <= 0 || height <= 0) return t;
    t->generation_ = GraphicsDevice::Generation();
    glGenTextures(1, &t->handle_);
    glBindTexture(GL_TEXTURE_2D, t->handle_);
    // Rows are tightly packed bytes. Under GL's default alignment of 4, a row 5 pixels wide would
    // be read as if it took 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The value arrives in the shader's red channel; green and blue read 0 and alpha reads 1.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, bytes);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

Texture::~Texture() {
    // Handle numbers mean something only to the device that issued them; deleting an old one could
    // remove an unrelated texture of a newer device.
    if (handle_ != 0 && !GraphicsDevice::RenderingOff() && generation_ == GraphicsDevice::Generation()) {
        glDeleteTextures(1, &handle_);
    }
}

void Texture::Update(const Image& image) {
    // Checked before the handle, so a wrong size throws with rendering off too.
    if (image.Width() != width_ || image.Height() != height_) {
        throw std::invalid_argument("Texture::Update: size differs from " + name_);
    }
    if (handle_ == 0) return;
    glBindTexture(GL_TEXTURE_2D, handle_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
}

const std::shared_ptr<Texture>& Texture::White() {
    // Made on first use under each device; with rendering off it is size only.
    static std::shared_ptr<Texture> white;
    static std::uint32_t generation = 0;
    if (!white || generation != GraphicsDevice::Generation()) {
        Image image(1, 1);
        image.Set(0, 0, 0xFFFFFFFFu);
        white = std::make_shared<Texture>(image, "white", TextureFilter::Nearest);
        generation = GraphicsDevice::Generation();
    }
    // The reference is to the static pointer itself, which a later call may repoint after a device
    // change.
    return white;
}

}  // namespace platform
