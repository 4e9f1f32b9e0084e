#pragma once
// The size of the screen the game draws on, in pixels, and how many pixels make a point. The window
// keeps it current; with rendering off it is the size the game asked for.
#include <glm/vec2.hpp>

namespace platform {

class Screen {
public:
    static int Width() { return size_.x; }
    static int Height() { return size_.y; }
    static glm::ivec2 Size() { return size_; }
    static float PixelDensity() { return density_; }
    static void SetSize(glm::ivec2 pixels, float density = 1.0f) {
        size_ = pixels;
        density_ = density > 0.0f ? density : 1.0f;
    }

private:
    static inline glm::ivec2 size_{540, 960};
    static inline float density_ = 1.0f;
};

}  // namespace platform
