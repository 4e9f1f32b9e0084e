/*
 * Brackets each frame, binds what is drawn into and collects the frame's statistics, GPU time
 * included where the timer extension is found. The live device registers itself in a file-level
 * pointer and raises a generation count, which GPU objects compare with their own to learn whether
 * their handles still belong to this context. BeginFrame resets the counters and binds the window,
 * drawing code raises them through Counting(), and EndFrame publishes them as LastFrame(). The GL
 * context must be current before a device is constructed.
 */
#include "platform/render/GraphicsDevice.h"

#include "platform/render/RenderTexture.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <cstring>

namespace platform {
namespace {

GraphicsDevice* g_current = nullptr;
// Starts at 0 and is raised before a device is usable, so an object whose stored generation is
// still 0 never matches a live device.
std::uint32_t g_generation = 0;

// The timer query entry points come from an extension, so they are looked up at run time.
constexpr GLenum kTimeElapsed = 0x88BF;
constexpr GLenum kGpuDisjoint = 0x8FBB;
using GenQueries = void (*)(GLsizei, GLuint*);
using DeleteQueries = void (*)(GLsizei, const GLuint*);
using BeginQuery = void (*)(GLenum, GLuint);
using EndQuery = void (*)(GLenum);
using GetQueryObjectuiv = void (*)(GLuint, GLenum, GLuint*);
using GetQueryObjectui64v = void (*)(GLuint, GLenum, std::uint64_t*);

struct TimerApi {
    GenQueries gen = nullptr;
    DeleteQueries del = nullptr;
    BeginQuery begin = nullptr;
    EndQuery end = nullptr;
    GetQueryObjectuiv getu = nullptr;
    GetQueryObjectui64v getu64 = nullptr;
    bool Complete() const { return gen && del && begin && end && getu && getu64; }
} g_timer;

// Compares whole names, so an extension whose name merely begins with the wanted one does not
// count.
bool HasExtension(const char* name) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        const auto* ext = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        if (ext && std::strcmp(ext, name) == 0) return true;
    }
    return false;
}

}  // namespace

GraphicsDevice::GraphicsDevice(glm::ivec2 backBuffer, int samples) : backBuffer_(backBuffer), samples_(samples) {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    stats_.apiName = version ? version : "OpenGL ES";
    last_.apiName = stats_.apiName;
    if (HasExtension("GL_EXT_disjoint_timer_query")) {
        g_timer.gen = reinterpret_cast<GenQueries>(SDL_GL_GetProcAddress("glGenQueriesEXT"));
        g_timer.del = reinterpret_cast<DeleteQueries>(SDL_GL_GetProcAddress("glDeleteQueriesEXT"));
        g_timer.begin = reinterpret_cast<BeginQuery>(SDL_GL_GetProcAddress("glBeginQueryEXT"));
        g_timer.end = reinterpret_cast<EndQuery>(SDL_GL_GetProcAddress("glEndQueryEXT"));
        g_timer.getu = reinterpret_cast<GetQueryObjectuiv>(SDL_GL_GetProcAddress("glGetQueryObjectuivEXT"));
        g_timer.getu64 = reinterpret_cast<GetQueryObjectui64v>(SDL_GL_GetProcAddress("glGetQueryObjectui64vEXT"));
        // Timing is used only if all six entry points were found and a query object was made.
        // Otherwise timerSupported_ stays false and gpuFrameMs keeps its -1.
        if (g_timer.Complete()) {
            g_timer.gen(1, &timerQuery_);
            timerSupported_ = timerQuery_ != 0;
        }
    }
    g_current = this;
    ++g_generation;
    targetSize_ = backBuffer_;
}

GraphicsDevice::~GraphicsDevice() {
    if (timerSupported_) g_timer.del(1, &timerQuery_);
    // Clears the pointer only if it is still this device, so destroying an older device does not
    // unregister a newer one.
    if (g_current == this) g_current = nullptr;
}

GraphicsDevice* GraphicsDevice::Current() { return g_current; }

std::uint32_t GraphicsDevice::Generation() { return g_generation; }

void GraphicsDevice::BeginFrame() {
    const auto now = std::chrono::steady_clock::now();
    // The first frame has no earlier start to measure from, so its cpuFrameMs stays 0.
    if (frameStarted_) {
        stats_.cpuFrameMs = std::chrono::duration<double, std::milli>(now - frameStart_).count();
    }
    frameStart_ = now;
    frameStarted_ = true;
    stats_.drawCalls = 0;
    stats_.triangles = 0;
    stats_.batches = 0;
    stats_.buildMs = 0.0;
    // A query is read one frame late so that reading never waits for the GPU.
    if (timerSupported_ && timerPending_) {
        GLuint available = 0;
        g_timer.getu(timerQuery_, 0x8867 /* QUERY_RESULT_AVAILABLE */, &available);
        GLint disjoint = 0;
        glGetIntegerv(kGpuDisjoint, &disjoint);
        if (available) {
            std::uint64_t ns = 0;
            g_timer.getu64(timerQuery_, 0x8866 /* QUERY_RESULT */, &ns);
            // A disjoint event, such as a clock change, makes the measured time meaningless, so
            // the result is read but dropped and the previous figure stays. Otherwise 16,600,000
            // ns becomes 16.6 ms.
            if (!disjoint) last_.gpuFrameMs = static_cast<double>(ns) / 1.0e6;
            timerPending_ = false;
        }
    }
    // While an old result is still outstanding the query is not restarted. timerPending_ then
    // stays true through the frame, so EndFrame skips its end call too and begin and end remain
    // paired.
    if (timerSupported_ && !timerPending_) g_timer.begin(kTimeElapsed, timerQuery_);
    BindTarget(nullptr);
}

void GraphicsDevice::EndFrame() {
    if (timerSupported_ && !timerPending_) {
        g_timer.end(kTimeElapsed);
        timerPending_ = true;
    }
    // The GPU time is written straight into last_, so it has to be carried across the copy from
    // stats_.
    const double gpu = last_.gpuFrameMs;
    last_ = stats_;
    last_.gpuFrameMs = gpu;
}

void GraphicsDevice::BindTarget(RenderTexture* target) {
    if (target) {
        target->Bind();
        targetSize_ = {target->Width(), target->Height()};
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // A size given to SetBackBufferSize reaches targetSize_ here, at the latest with the next
        // BeginFrame.
        targetSize_ = backBuffer_;
    }
    glViewport(0, 0, targetSize_.x, targetSize_.y);
}

// The scissor rectangle follows the viewport because glClear ignores the viewport and Clear
// confines itself by scissor. targetSize_ is left alone, so ReadPixels still covers the whole
// target.
void GraphicsDevice::SetViewport(int x, int y, int width, int height) {
    glViewport(x, y, width, height);
    glScissor(x, y, width, height);
}

void GraphicsDevice::Clear(glm::vec4 colour, bool colourBuffer, bool depthBuffer) {
    GLbitfield bits = 0;
    if (colourBuffer) {
        glClearColor(colour.r, colour.g, colour.b, colour.a);
        // glClear obeys the colour and depth write masks, so a mask left off by an earlier draw
        // would block the clear. Both masks stay on afterwards.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    if (depthBuffer) {
        glDepthMask(GL_TRUE);
        bits |= GL_DEPTH_BUFFER_BIT;
    }
    if (bits == 0) return;
    // A viewport that covers part of the target clears only its own rectangle.
    glEnable(GL_SCISSOR_TEST);
    glClear(bits);
    glDisable(GL_SCISSOR_TEST);
}

Image GraphicsDevice::ReadPixels() const {
    Image image(targetSize_.x, targetSize_.y);
    if (image.Empty()) return image;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, targetSize_.x, targetSize_.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    // OpenGL returns the bottom row first, while an Image keeps its top row first.
    image.FlipVertically();
    return image;
}

}  // namespace platform
