#pragma once
// Easing curves: how a tween's progress (0 to 1 in time) becomes progress in value. In, out and in-out
// forms of the usual families; the back, elastic and bounce forms overshoot or rebound on purpose, which
// is what makes a pop-in feel alive.

#include <cstdint>

namespace platform {

enum class Ease : std::uint8_t {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The eased value for t in [0, 1] (t is clamped). Every curve gives 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

}  // namespace platform
