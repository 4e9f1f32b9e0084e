#pragma once
// Runs an action once per buffs tick for a duration, and completes when it stops.

#include "platform/core/Cancellation.h"
#include "platform/core/Event.h"
#include "platform/core/Task.h"

#include <functional>
#include <memory>

namespace Game {

class TickRunner : public std::enable_shared_from_this<TickRunner> {
public:
    TickRunner(float durationSeconds, std::function<void()> onApply, platform::CancellationToken token);

    int TotalApplications() const { return _totalApplications; }
    int Applied() const { return _applied; }
    // Subscribes to the buffs tick; the task completes when the runner stops.
    platform::Task<void> Start();
    void Stop();

private:
    void OnTick();

    int _totalApplications;
    int _applied = 0;
    std::function<void()> _onApply;
    platform::CancellationToken _cancellationToken;
    platform::TaskCompletionSource<void> _taskCompletionSource;
    platform::Subscription _subscription;
};

}  // namespace Game
