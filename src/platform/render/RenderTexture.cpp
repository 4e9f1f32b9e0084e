/*
 * Builds a framebuffer around a colour texture, with a depth renderbuffer when asked for, and
 * reads its pixels back. The constructor makes the GL objects once. Bind and Read then test the
 * framebuffer name, which stays 0 with rendering off, so neither touches the GPU in that case.
 * Construction and Read leave framebuffer 0 bound, so a caller in the middle of drawing to another
 * target has to bind it again.
 */
#include "platform/render/RenderTexture.h"

#include "platform/render/GraphicsDevice.h"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace platform {

RenderTexture::RenderTexture(int width, int height, int depthBits, std::string name)
    : width_(width), height_(height), depthBits_(depthBits), name_(std::move(name)) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("RenderTexture " + name_ + ": size must be positive");
    if (depthBits != 0 && depthBits != 16 && depthBits != 24) {
        throw std::invalid_argument("RenderTexture " + name_ + ": depth must be 0, 16 or 24 bits");
    }
    colour_ = std::make_shared<Texture>(Image(width, height), name_);
    // The colour texture and the sizes are set by now, so ColourTexture has something to return
    // even with rendering off.
    if (GraphicsDevice::RenderingOff()) return;
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_->Handle(), 0);
    if (depthBits > 0) {
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, depthBits == 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24, width,
                              height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }
    // The status is taken while the framebuffer is still bound; the throw waits until framebuffer
    // 0 is back.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) throw std::runtime_error("RenderTexture " + name_ + " is incomplete");
}

RenderTexture::~RenderTexture() {
    if (GraphicsDevice::RenderingOff()) return;
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
}

void RenderTexture::Bind() {
    if (framebuffer_) glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

Image RenderTexture::Read() {
    if (!framebuffer_) return {};
    Image image(width_, height_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // glReadPixels delivers the bottom row first.
    image.FlipVertically();
    return image;
}

}  // namespace platform
