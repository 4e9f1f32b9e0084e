#pragma once
// A one-shot timer on unscaled real time that can be restarted and cancelled. A new run cancels the one in
// progress, whose task then ends as cancelled; only the newest run can complete.

#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"

#include <memory>
#include <optional>

namespace Game {

class AwaitableTimer {
public:
    AwaitableTimer();
    ~AwaitableTimer();
    AwaitableTimer(const AwaitableTimer&) = delete;
    AwaitableTimer& operator=(const AwaitableTimer&) = delete;

    // Waits the seconds (0 or less: until the next frame) and completes the returned task.
    platform::Task<void> Run(double seconds);
    void Cancel();
    bool IsRunning() const;
    // The current run's task, or a completed one when nothing runs.
    platform::Task<void> Task() const;
    void Dispose() { Cancel(); }
    int Version() const;

private:
    struct State {
        int version = 0;
        std::optional<platform::CancellationTokenSource> cts;
        std::optional<platform::TaskCompletionSource<void>> completion;
    };
    static platform::Task<void> Wait(std::shared_ptr<State> state, double seconds, int version,
                                     platform::CancellationToken token);

    std::shared_ptr<State> _state;
};

}  // namespace Game
