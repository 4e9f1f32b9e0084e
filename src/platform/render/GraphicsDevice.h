#pragma once
// The drawing context of the window: frame bracketing, render target binding, read-back and the
// frame statistics. With rendering off there is no device (Current() is null) and every draw path
// in the render layer turns into a no-op, while meshes, particles and sprite metrics still work.
#include "platform/render/FrameStatistics.h"
#include "platform/render/Image.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <chrono>
#include <cstdint>

namespace platform {

class RenderTexture;

class GraphicsDevice {
public:
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;
    ~GraphicsDevice();

    // The device of the open window, or null with rendering off.
    static GraphicsDevice* Current();
    static bool RenderingOff() { return Current() == nullptr; }
    // Counts devices made in this process. GPU objects remember the one they were made under and
    // are made again under a new one, since a closed window takes its context's objects with it.
    static std::uint32_t Generation();

    const std::string& ApiName() const { return stats_.apiName; }
    int Samples() const { return samples_; }

    void BeginFrame();
    void EndFrame();
    // The statistics of the last finished frame; the counters of the frame being drawn grow in Counting().
    const FrameStatistics& LastFrame() const { return last_; }
    FrameStatistics& Counting() { return stats_; }

    // Binds the window's framebuffer (null) or a render texture, and sets the viewport to it.
    void BindTarget(RenderTexture* target);
    glm::ivec2 TargetSize() const { return targetSize_; }
    void SetViewport(int x, int y, int width, int height);
    void Clear(glm::vec4 colour, bool colourBuffer, bool depthBuffer);

    // Reads what is bound now into a picture, top row first.
    Image ReadPixels() const;

    void SetBackBufferSize(glm::ivec2 size) { backBuffer_ = size; }

private:
    friend class Window;
    GraphicsDevice(glm::ivec2 backBuffer, int samples);

    glm::ivec2 backBuffer_{0, 0};
    glm::ivec2 targetSize_{0, 0};
    int samples_ = 0;
    FrameStatistics stats_;
    FrameStatistics last_;
    std::chrono::steady_clock::time_point frameStart_{};
    bool frameStarted_ = false;
    unsigned timerQuery_ = 0;
    bool timerPending_ = false;
    bool timerSupported_ = false;
};

}  // namespace platform
