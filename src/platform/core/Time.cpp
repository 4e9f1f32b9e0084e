/*
 * Advances scaled and unscaled game time by one clamped step per BeginFrame, while
 * RealtimeSinceStartup reads the monotonic clock directly.
 */
#include "platform/core/Time.h"

#include "platform/core/Environment.h"

#include <algorithm>
#include <cmath>

namespace platform {

// With 0.0f as first argument, a NaN scale also becomes 0.
void Time::SetTimeScale(float scale) { _timeScale = std::max(0.0f, scale); }

double Time::RealtimeSinceStartup() {
    const double now = Environment::MonotonicSeconds();
    // A negative start means unset, so the first reading can be 0.
    if (_startMonotonic < 0) _startMonotonic = now;
    return now - _startMonotonic;
}

void Time::BeginFrame(double realSeconds) {
    if (_startMonotonic < 0) _startMonotonic = Environment::MonotonicSeconds();
    // The negated test catches NaN too.
    if (!(realSeconds > 0) || !std::isfinite(realSeconds)) realSeconds = 0;
    _unscaledDeltaTime = std::min(static_cast<float>(realSeconds), MaximumDeltaTime);
    _deltaTime = _unscaledDeltaTime * _timeScale;
    _unscaledTime += _unscaledDeltaTime;
    _time += _deltaTime;
}

void Time::Reset() {
    _deltaTime = _unscaledDeltaTime = 0.0f;
    _timeScale = 1.0f;
    _time = _unscaledTime = 0.0;
    _startMonotonic = -1.0;
    _frameCount = 0;
    _fixedDeltaTime = 0.02f;
    _targetFrameRate = 60;
}

}  // namespace platform
