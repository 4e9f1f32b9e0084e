#pragma once
// The frame loop: one pass per frame over input, fixed steps, updates, waiting tasks, late updates,
// rendering and the end of the frame, in that order. Every callback runs guarded: an exception is logged
// and the frame goes on. The loop sleeps to its target frame rate on the environment's clock, so a virtual
// clock runs a test at full speed with nothing sleeping for real.

#include "platform/core/Event.h"
#include "platform/core/Task.h"
#include "platform/core/Time.h"

#include <functional>
#include <string_view>

namespace platform {

// Points in the frame where the platform's own services hook in, in frame order.
enum class FramePhase : std::uint8_t {
    Input,        // pointer events, window events, network completions
    AfterUpdate,  // tweens, animators, particles, UI layout
    Render,       // drawing the frame
};

class FrameLoop {
public:
    // Runs one frame, timed by the environment's monotonic clock since the previous one.
    static void RunFrame();
    // Runs one frame as if dt seconds of real time had passed (virtual clocks and tests).
    static void RunFrame(double dt);
    // Sleeps what is left of the frame at the target frame rate.
    static void WaitForNextFrame();

    // A hook called once per frame at its phase, in the order added; the subscription removes it.
    [[nodiscard]] static Subscription AddHook(FramePhase phase, std::function<void()> hook);

    // Queues work for the main thread; safe to call from any thread. Runs at the start of a frame.
    static void Post(std::function<void()> action);

    // Raised with true when the application is paused (minimised, sent to the background) and with
    // false when it resumes.
    static Event<bool>& PauseNotice();
    static Event<>& QuitNotice();
    static void NotifyPause(bool paused);
    // Raises the quit notice once and marks the loop as finished.
    static void RequestQuit();
    static bool QuitRequested();

    // Destroys all scenes and frees every task still waiting: a clean exit with nothing leaked.
    static void Shutdown();

    // Calls f, logging an exception as an error that names where it came from.
    static void Guarded(std::string_view where, const std::function<void()>& f);

    // For tests: back to a clean state with no scenes, hooks, timers or waiting tasks.
    static void ResetForTests();
};

// Awaitables on the frame loop. Each completes as cancelled when its token is cancelled first.
// Resumes after the updates of the next frame.
Task<void> NextFrame(CancellationToken token = {});
// Resumes at the end of this frame, after rendering.
Task<void> EndOfFrame(CancellationToken token = {});
// Resumes after the given seconds on the chosen clock (0 or less: after the next frame's updates).
Task<void> Delay(double seconds, TimeKind kind = TimeKind::Scaled, CancellationToken token = {});
// Completes as soon as the condition holds: at once if it already does, else checked after every update.
Task<void> WaitUntil(std::function<bool()> condition, CancellationToken token = {});

}  // namespace platform
