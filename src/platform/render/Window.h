#pragma once
// The game's one window with its OpenGL ES 3.0 context, or, with rendering off, a window of the
// requested size that exists only on paper. A failure to get a display or the context throws
// GraphicsError with a single line the program prints before it exits.
#include "platform/render/GraphicsDevice.h"

#include <glm/vec2.hpp>

#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

class GraphicsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowSettings {
    std::string title = "Ember Vale";
    int width = 540;  // in points; high-density screens get more pixels
    int height = 960;
    bool renderingOff = false;
    bool hidden = false;
    int msaaSamples = 4;  // dropped silently when the driver offers no multisampling
};

class Window {
public:
    static std::unique_ptr<Window> Open(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool RenderingOff() const { return device_ == nullptr; }
    glm::ivec2 Size() const;          // points
    glm::ivec2 DrawableSize() const;  // pixels
    float PixelDensity() const;
    std::uint32_t Id() const;  // matches the window id of input events; 0 with rendering off
    void SetTitle(const std::string& title);
    // Call when the window reports a size change; keeps the back buffer size current.
    void OnResized();

    GraphicsDevice* Device() { return device_.get(); }
    void Present();
    // The back buffer as a picture (what Present shows next). Empty with rendering off.
    Image Screenshot() const;

private:
    Window() = default;
    struct Native;
    std::unique_ptr<Native> native_;
    std::unique_ptr<GraphicsDevice> device_;
    glm::ivec2 logicalSize_{0, 0};
};

}  // namespace platform
