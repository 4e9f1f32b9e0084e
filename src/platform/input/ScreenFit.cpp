/*
 * Works out the canvas scale and the content rectangle from the current screen size on each call,
 * so the one value stored here is the optional device area.
 */
#include "platform/input/ScreenFit.h"

#include <algorithm>

namespace platform {

void ScreenFit::SetSize(int width, int height) {
    Screen::SetSize({std::max(width, 1), std::max(height, 1)}, Screen::PixelDensity());
    _deviceSafeArea.reset();
}

ScreenRect ScreenFit::DeviceSafeArea() {
    if (_deviceSafeArea) return *_deviceSafeArea;
    return {0, 0, static_cast<float>(Width()), static_cast<float>(Height())};
}

void ScreenFit::SetDeviceSafeArea(std::optional<ScreenRect> area) { _deviceSafeArea = area; }

float ScreenFit::CanvasScaleFactor() {
    const float w = static_cast<float>(std::max(Width(), 1));
    const float h = static_cast<float>(std::max(Height(), 1));
    // A 1920x1080 window fits the height, 1080 / 1920 = 0.5625; a 1080x2400 phone fits the width,
    // giving 1.
    if (w / h >= ReferenceWidth / ReferenceHeight) return h / ReferenceHeight;
    return w / ReferenceWidth;
}

ScreenRect ScreenFit::SafeArea() {
    const float w = static_cast<float>(Width());
    const float h = static_cast<float>(Height());
    // At 1920x1080 the column is 607.5 wide and starts at x 656.25; at 1080x2700 it is 2520 high
    // and starts at y 90.
    const float columnWidth = std::min(w, h * ReferenceWidth / ReferenceHeight);
    const float columnHeight = std::min(h, w / TallestAspect);
    const ScreenRect column{(w - columnWidth) * 0.5f, (h - columnHeight) * 0.5f, columnWidth, columnHeight};
    const ScreenRect device = DeviceSafeArea();
    const float x0 = std::max(column.x, device.x);
    const float y0 = std::max(column.y, device.y);
    const float x1 = std::min(column.x + column.width, device.x + device.width);
    const float y1 = std::min(column.y + column.height, device.y + device.height);
    // Rectangles that do not overlap give a zero size, not a negative one.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace platform
