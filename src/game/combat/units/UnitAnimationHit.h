#pragma once
// What a cast asks of the one attack animation it starts: a call on that play's hit tick, made at most
// once, and not at all once the cast's token is cancelled.

#include "platform/core/Cancellation.h"

#include <functional>

namespace Game {

struct AnimationHitCallback {
    std::function<void()> onHit;
    platform::CancellationToken token;
};

}  // namespace Game
