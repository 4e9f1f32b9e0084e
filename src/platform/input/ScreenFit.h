#pragma once
// The size of the screen the game draws to, in pixels, and the part of it that content may use. Screen
// points count pixels from the bottom-left corner with y up, like the canvas. The window sets the size;
// tests and the playtest tool set it too, so layouts are the same with rendering off.

#include <glm/vec2.hpp>

namespace platform {

struct ScreenRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    bool operator==(const ScreenRect&) const = default;
};

class ScreenFit {
public:
    // The portrait frame the game is designed for, in canvas units, and the tallest it stretches to.
    static constexpr float ReferenceWidth = 1080.0f;
    static constexpr float ReferenceHeight = 1920.0f;
    static constexpr float TallestAspect = 9.0f / 21.0f;  // width over height

    static int Width() { return _width; }
    static int Height() { return _height; }
    static glm::vec2 Size() { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    // Also resets the device's safe area to the whole screen, as a new window has no insets yet.
    static void SetSize(int width, int height);
    // Bumped at every change of size or safe area, so that canvases refit only when needed.
    static unsigned Revision() { return _revision; }

    // What the device leaves free of notches and rounded corners; the whole screen unless set.
    static ScreenRect DeviceSafeArea() { return _deviceSafeArea; }
    static void SetDeviceSafeArea(ScreenRect area);

    // Where content belongs: the device's safe area, narrowed to a centred column no wider than 9:16 in a
    // wide window and no taller than 9:21 in a very tall one. Backdrops may fill the rest of the screen.
    static ScreenRect SafeArea();

    // Canvas units per pixel's inverse: the factor that fits the 1080x1920 frame to the screen. A screen
    // wider than 9:16 fits the height; a taller one fits the width, so the frame grows up to 9:21.
    static float CanvasScaleFactor();

private:
    static inline int _width = 540;
    static inline int _height = 960;
    static inline unsigned _revision = 1;
    static inline ScreenRect _deviceSafeArea{0, 0, 540, 960};
};

}  // namespace platform
