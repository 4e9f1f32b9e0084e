#include "platform/input/ScreenFit.h"

#include <algorithm>

namespace platform {

void ScreenFit::SetSize(int width, int height) {
    _width = std::max(width, 1);
    _height = std::max(height, 1);
    _deviceSafeArea = {0, 0, static_cast<float>(_width), static_cast<float>(_height)};
    ++_revision;
}

void ScreenFit::SetDeviceSafeArea(ScreenRect area) {
    _deviceSafeArea = area;
    ++_revision;
}

float ScreenFit::CanvasScaleFactor() {
    const float w = static_cast<float>(_width);
    const float h = static_cast<float>(_height);
    if (w / h >= ReferenceWidth / ReferenceHeight) return h / ReferenceHeight;
    return w / ReferenceWidth;
}

ScreenRect ScreenFit::SafeArea() {
    const float w = static_cast<float>(_width);
    const float h = static_cast<float>(_height);
    const float columnWidth = std::min(w, h * ReferenceWidth / ReferenceHeight);
    const float columnHeight = std::min(h, w / TallestAspect);
    const ScreenRect column{(w - columnWidth) * 0.5f, (h - columnHeight) * 0.5f, columnWidth, columnHeight};
    const float x0 = std::max(column.x, _deviceSafeArea.x);
    const float y0 = std::max(column.y, _deviceSafeArea.y);
    const float x1 = std::min(column.x + column.width, _deviceSafeArea.x + _deviceSafeArea.width);
    const float y1 = std::min(column.y + column.height, _deviceSafeArea.y + _deviceSafeArea.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace platform
