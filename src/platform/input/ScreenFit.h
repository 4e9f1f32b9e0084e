#pragma once
// How the portrait frame fits the screen, and the part of the screen that content may use. Screen points
// count pixels from the bottom-left corner with y up, like the canvas. The size is the renderer's Screen,
// which the window keeps current; tests and the playtest tool set it here, with rendering off.

#include "platform/render/Screen.h"

#include <glm/vec2.hpp>

#include <optional>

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

    static int Width() { return Screen::Width(); }
    static int Height() { return Screen::Height(); }
    static glm::vec2 Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
    // Sets the renderer's screen size and forgets the device's insets, as a new window has none yet.
    static void SetSize(int width, int height);

    // What the device leaves free of notches and rounded corners; the whole screen unless set.
    static ScreenRect DeviceSafeArea();
    static void SetDeviceSafeArea(std::optional<ScreenRect> area);

    // Where content belongs: the device's safe area, narrowed to a centred column no wider than 9:16 in a
    // wide window and no taller than 9:21 in a very tall one. Backdrops may fill the rest of the screen.
    static ScreenRect SafeArea();

    // Canvas units per pixel's inverse: the factor that fits the 1080x1920 frame to the screen. A screen
    // wider than 9:16 fits the height; a taller one fits the width, so the frame grows up to 9:21.
    static float CanvasScaleFactor();

private:
    static inline std::optional<ScreenRect> _deviceSafeArea;
};

}  // namespace platform
