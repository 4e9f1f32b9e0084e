/*
 * Turns a duration into a count of buffs ticks and runs the action on each tick until the count is
 * reached or the token is cancelled; both ends go through Stop, which completes the task that
 * Start returned.
 */
#include "game/combat/effects/TickRunner.h"

#include "game/combat/run/Combat.h"

#include <algorithm>
#include <cmath>

namespace Game {

TickRunner::TickRunner(float durationSeconds, std::function<void()> onApply, platform::CancellationToken token)
    : _totalApplications(std::max(1, static_cast<int>(std::ceil(durationSeconds / Combat::GameTickDelay)))),
      _onApply(std::move(onApply)),
      _cancellationToken(std::move(token)) {}

// The runner must be owned by a shared_ptr, or shared_from_this throws.
platform::Task<void> TickRunner::Start() {
    // The subscription holds the runner until it stops.
    auto self = shared_from_this();
    _subscription = Combat::GameBuffsTick.Subscribe([self](float) { self->OnTick(); });
    return _taskCompletionSource.GetTask();
}

void TickRunner::OnTick() {
    if (_cancellationToken.IsCancellationRequested()) {
        Stop();
        return;
    }
    _onApply();
    ++_applied;
    if (_applied >= _totalApplications) Stop();
}

void TickRunner::Stop() {
    // Resetting the subscription can drop the last reference to the runner, so keep holds it until
    // the task is completed.
    auto keep = weak_from_this().lock();
    _subscription.Reset();
    _taskCompletionSource.TrySetResult();
}

}  // namespace Game
