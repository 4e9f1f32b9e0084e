/*
 * Each run starts a detached coroutine that holds the state by shared pointer, so it can wake
 * after the timer object is gone. A version number ties a waiter to its run, and the waiter
 * completes the task only while its number is still current. Both the cancelling path and the
 * finishing one move the completion out and empty the fields before signalling, so code resumed by
 * the signal finds the timer idle.
 */
#include "game/state/AwaitableTimer.h"

#include "platform/core/Time.h"
#include "platform/scene/FrameLoop.h"

namespace Game {

AwaitableTimer::AwaitableTimer() : _state(std::make_shared<State>()) {}
AwaitableTimer::~AwaitableTimer() { Cancel(); }

int AwaitableTimer::Version() const { return _state->version; }

bool AwaitableTimer::IsRunning() const { return _state->completion.has_value(); }

platform::Task<void> AwaitableTimer::Task() const {
    if (_state->completion) return _state->completion->GetTask();
    return platform::Task<void>::CompletedTask();
}

platform::Task<void> AwaitableTimer::Run(double seconds) {
    Cancel();
    // Cancel raises the number too, so restarting run 1 gives run 3.
    _state->version += 1;
    _state->cts.emplace();
    _state->completion.emplace();
    // The task is taken first because Wait empties the completion when it finishes.
    auto task = _state->completion->GetTask();
    Wait(_state, seconds, _state->version, _state->cts->Token()).Forget();
    return task;
}

void AwaitableTimer::Cancel() {
    if (!_state->completion) return;
    _state->version += 1;
    auto cts = std::move(*_state->cts);
    auto completion = std::move(*_state->completion);
    _state->cts.reset();
    _state->completion.reset();
    cts.Cancel();
    cts.Dispose();
    completion.TrySetCanceled();
}

platform::Task<void> AwaitableTimer::Wait(std::shared_ptr<State> state, double seconds, int version,
                                          platform::CancellationToken token) {
    try {
        if (seconds > 0) co_await platform::Delay(seconds, platform::TimeKind::Unscaled, token);
        else
            co_await platform::NextFrame(token);
    } catch (const platform::OperationCanceled&) {
        co_return;
    }
    if (state->version != version || token.IsCancellationRequested() || !state->completion) co_return;
    auto completion = std::move(*state->completion);
    state->completion.reset();
    if (state->cts) state->cts->Dispose();
    state->cts.reset();
    completion.TrySetResult();
}

}  // namespace Game
