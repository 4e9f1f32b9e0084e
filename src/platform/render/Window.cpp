#include "platform/render/Window.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace platform {

struct Window::Native {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    ~Native() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        // The video layer and its GL driver stay loaded until the process ends: a driver unloaded early
        // leaves its own allocations unnamed when the leak checker reports at exit.
    }
};

namespace {

void RequestContext(int samples) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 1 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 1 ? samples : 0);
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowSettings& settings) {
    if (settings.width <= 0 || settings.height <= 0) throw GraphicsError("The window size must be positive");
    std::unique_ptr<Window> result(new Window());
    result->logicalSize_ = {settings.width, settings.height};
    if (settings.renderingOff) return result;

    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw GraphicsError(std::string("No display to open a window on: ") + SDL_GetError());
    }
    // With no display the video layer quietly falls back to drawing off screen. That is what tests and
    // the playtest tool ask for by name; a player who gets it would see nothing, so say so instead.
    const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && (requested == nullptr || driver != requested)) {
        throw GraphicsError("No display to open a window on: set DISPLAY or WAYLAND_DISPLAY, or run under a desktop");
    }
    // One reference of our own keeps the GL driver loaded after the last window goes.
    static const bool driverHeld = SDL_GL_LoadLibrary(nullptr) == 0;
    (void)driverHeld;
    auto native = std::make_unique<Native>();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;

    // Multisampling first; a driver that refuses it still gets a plain window.
    int samples = settings.msaaSamples;
    for (int attempt = 0; attempt < 2 && !native->context; ++attempt) {
        if (attempt == 1) samples = 0;
        if (native->window) {
            SDL_DestroyWindow(native->window);
            native->window = nullptr;
        }
        RequestContext(samples);
        native->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          settings.width, settings.height, flags);
        if (!native->window) continue;
        native->context = SDL_GL_CreateContext(native->window);
    }
    if (!native->window) throw GraphicsError(std::string("Cannot open a window: ") + SDL_GetError());
    if (!native->context) {
        throw GraphicsError(std::string("OpenGL ES 3.0 is not available: ") + SDL_GetError());
    }
    SDL_GL_MakeCurrent(native->window, native->context);
    GLint major = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    if (major < 3) throw GraphicsError("OpenGL ES 3.0 is not available: the driver offers an older version");
    SDL_GL_SetSwapInterval(1);

    GLint gotSamples = 0;
    glGetIntegerv(GL_SAMPLES, &gotSamples);
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(native->window, &w, &h);
    result->native_ = std::move(native);
    result->device_.reset(new GraphicsDevice({w, h}, gotSamples));
    return result;
}

Window::~Window() {
    device_.reset();
    native_.reset();
}

glm::ivec2 Window::Size() const {
    if (!native_) return logicalSize_;
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(native_->window, &w, &h);
    return {w, h};
}

glm::ivec2 Window::DrawableSize() const {
    if (!native_) return logicalSize_;
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(native_->window, &w, &h);
    return {w, h};
}

float Window::PixelDensity() const {
    const auto points = Size();
    return points.x > 0 ? static_cast<float>(DrawableSize().x) / static_cast<float>(points.x) : 1.0f;
}

std::uint32_t Window::Id() const { return native_ ? SDL_GetWindowID(native_->window) : 0; }

void Window::SetTitle(const std::string& title) {
    if (native_) SDL_SetWindowTitle(native_->window, title.c_str());
}

void Window::OnResized() {
    if (device_) device_->SetBackBufferSize(DrawableSize());
}

void Window::Present() {
    if (native_) SDL_GL_SwapWindow(native_->window);
}

Image Window::Screenshot() const {
    if (!device_) return {};
    device_->BindTarget(nullptr);
    return device_->ReadPixels();
}

}  // namespace platform
