/*
 * Runs each frame as a fixed sequence of steps and completes the tasks that wait on them.
 * NextFrame, EndOfFrame, Delay and WaitUntil each store a callback in LoopState; RunFrame takes it
 * out at the matching step and the callback completes the task. Stored callbacks are moved or
 * copied out before they run, since they may add further ones. Only the queue behind Post is
 * locked; the rest of the state belongs to the thread that runs the frames.
 */
#include "platform/scene/FrameLoop.h"

#include "platform/core/Environment.h"
#include "platform/core/Log.h"
#include "platform/core/StableSort.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

#include <array>
#include <cmath>
#include <mutex>

namespace platform {
namespace {

// `due` is a reading of the clock named by `kind`, not a time remaining, and `order` is a running
// number taken when the timer is set.
struct Timer {
    double due;
    TimeKind kind;
    std::uint64_t order;
    std::function<void()> fire;
};

struct Hook {
    std::uint64_t id;
    std::function<void()> run;
};

struct LoopState {
    // One list per FramePhase, indexed by the enum's value, so the array's size has to match the
    // number of phases.
    std::array<std::vector<Hook>, 3> hooks;
    std::uint64_t nextHookId = 1;
    std::vector<std::function<void()>> nextFrame;  // run after this frame's updates... next frame
    std::vector<std::function<void()>> endOfFrame;
    std::vector<Timer> timers;
    std::uint64_t nextTimerOrder = 0;
    std::vector<std::pair<std::function<bool()>, std::function<void()>>> conditions;
    std::mutex postedMutex;
    std::vector<std::function<void()>> posted;
    // Negative until the first frame timed by the clock: that frame gets a dt of 0, and
    // WaitForNextFrame does not sleep.
    double lastFrameStart = -1.0;
    double fixedAccumulator = 0.0;
    bool quit = false;
    bool inFrame = false;
};

// Never destroyed: hooks held by other statics are removed during the program's exit, after this would be gone.
LoopState& State() {
    static auto* state = new LoopState;
    return *state;
}

void RunAll(std::vector<std::function<void()>>& list, std::string_view where) {
    auto pending = std::move(list);
    list.clear();
    for (auto& action : pending) FrameLoop::Guarded(where, action);
}

void RunHooks(FramePhase phase) {
    // Works on a copy, because a hook may add or remove hooks. One added during the pass waits for
    // the next frame, and one removed before its turn is still called this once.
    auto hooks = State().hooks[static_cast<std::size_t>(phase)];
    for (auto& hook : hooks) FrameLoop::Guarded("frame hook", hook.run);
}

void RunTimers() {
    auto& state = State();
    if (state.timers.empty()) return;
    std::vector<Timer> due;
    std::erase_if(state.timers, [&](Timer& timer) {
        // The small margin lets a timer fire when rounding leaves the clock a hair short of its
        // due time.
        if (Time::NowOf(timer.kind) + 1e-9 < timer.due) return false;
        due.push_back(std::move(timer));
        return true;
    });
    // Timers that fall due together fire in the order they were set.
    StableSort(due, [](const Timer& a, const Timer& b) { return a.order < b.order; });
    // The order set wins even over an earlier due time: if waits of 0.5 and then 0.4 seconds both
    // turn out due in this frame, the first one set fires first.
    for (auto& timer : due) FrameLoop::Guarded("delay", timer.fire);
}

void RunConditions() {
    auto& state = State();
    if (state.conditions.empty()) return;
    // Moved out because a condition, or a task it resumes, may call WaitUntil and append to
    // state.conditions; such a new entry is not checked again until the next frame.
    auto pending = std::move(state.conditions);
    state.conditions.clear();
    for (auto& [condition, fire] : pending) {
        if (condition()) FrameLoop::Guarded("wait until", fire);
        else
            state.conditions.emplace_back(std::move(condition), std::move(fire));
    }
}

// One completion shared by a wait and its cancellation, whichever comes first.
struct Wait {
    TaskCompletionSource<void> done;
    CancellationRegistration cancel;
};

// Builds the task behind every wait: `arm` stores a callback that owns the Wait and completes it
// later. A cancelled wait stays in its queue until its turn comes, and TrySetResult then has no
// effect on the finished task.
Task<void> MakeWait(const CancellationToken& token, const std::function<void(std::shared_ptr<Wait>)>& arm) {
    if (token.IsCancellationRequested()) return FromCanceled();
    auto wait = std::make_shared<Wait>();
    Task<void> task = wait->done.GetTask();
    arm(wait);
    if (token.CanBeCanceled() && !wait->done.IsCompleted()) {
        // Weak, so that a callback held by a long-lived token does not keep a finished wait alive.
        std::weak_ptr<Wait> weak = wait;
        wait->cancel = token.Register([weak] {
            if (auto w = weak.lock()) w->done.TrySetCanceled();
        });
    }
    return task;
}

}  // namespace

void FrameLoop::RunFrame() {
    auto& state = State();
    const double now = Environment::MonotonicSeconds();
    const double dt = state.lastFrameStart < 0 ? 0.0 : now - state.lastFrameStart;
    state.lastFrameStart = now;
    RunFrame(dt);
}

void FrameLoop::RunFrame(double dt) {
    auto& state = State();
    state.inFrame = true;
    Time::BeginFrame(dt);

    {
        std::vector<std::function<void()>> posted;
        {
            std::lock_guard lock(state.postedMutex);
            // Swapped out under the lock but run without it, so that an action can call Post
            // without deadlocking; what it posts runs in the next frame.
            posted.swap(state.posted);
        }
        for (auto& action : posted) Guarded("main-thread queue", action);
    }

    SceneManager::ProcessLoads();
    RunHooks(FramePhase::Input);

    const float fixed = Time::FixedDeltaTime();
    if (fixed > 0) {
        // Time that does not fill a step carries over: from an empty accumulator, a DeltaTime of
        // 0.05 with a step of 0.02 runs two steps and leaves 0.01.
        state.fixedAccumulator += Time::DeltaTime();
        int steps = 0;
        // The margin keeps rounding from putting off a step that is due. At most 64 steps run in a
        // frame, and whatever is left stays in the accumulator for later frames.
        while (state.fixedAccumulator + 1e-7 >= fixed && steps < 64) {
            state.fixedAccumulator -= fixed;
            ComponentRunner::RunFixedUpdates();
            ++steps;
        }
    }

    ComponentRunner::RunStarts();
    ComponentRunner::RunUpdates();

    RunAll(state.nextFrame, "next frame");
    RunTimers();
    RunConditions();
    RunHooks(FramePhase::AfterUpdate);

    ComponentRunner::RunLateUpdates();
    RunHooks(FramePhase::Render);
    RunAll(state.endOfFrame, "end of frame");

    ProcessPendingDestroys();
    SceneManager::ProcessUnloads();
    Time::EndFrame();
    state.inFrame = false;
}

void FrameLoop::WaitForNextFrame() {
    auto& state = State();
    const int rate = Time::TargetFrameRate();
    if (rate <= 0 || state.lastFrameStart < 0) return;
    // Counts from the start of the frame, so the work done is part of it: at 50 frames per second,
    // a frame begun at 10.000 and finished at 10.015 sleeps 0.005 seconds.
    const double target = state.lastFrameStart + 1.0 / rate;
    const double left = target - Environment::MonotonicSeconds();
    if (left > 0) Environment::Sleep(left);
}

Subscription FrameLoop::AddHook(FramePhase phase, std::function<void()> hook) {
    auto& state = State();
    const auto id = state.nextHookId++;
    state.hooks[static_cast<std::size_t>(phase)].push_back(Hook{id, std::move(hook)});
    // Finds the hook by id, since positions shift as others are removed. ResetForTests leaves
    // nextHookId running, so an old subscription cannot remove a newer hook.
    return Subscription([phase, id] {
        std::erase_if(State().hooks[static_cast<std::size_t>(phase)], [id](const Hook& h) { return h.id == id; });
    });
}

void FrameLoop::Post(std::function<void()> action) {
    auto& state = State();
    std::lock_guard lock(state.postedMutex);
    state.posted.push_back(std::move(action));
}

Event<bool>& FrameLoop::PauseNotice() {
    static Event<bool> notice;
    return notice;
}

Event<>& FrameLoop::QuitNotice() {
    static Event<> notice;
    return notice;
}

void FrameLoop::NotifyPause(bool paused) {
    Guarded("pause notice", [paused] { PauseNotice().Raise(paused); });
}

void FrameLoop::RequestQuit() {
    auto& state = State();
    if (state.quit) return;
    // Set before the notice is raised, so that a handler that calls RequestQuit again returns at
    // once.
    state.quit = true;
    Guarded("quit notice", [] { QuitNotice().Raise(); });
}

bool FrameLoop::QuitRequested() { return State().quit; }

// Drops the queued waits without firing them, so that none of them resumes a task during the
// teardown, then unloads the scenes before it destroys the suspended tasks.
void FrameLoop::Shutdown() {
    auto& state = State();
    state.nextFrame.clear();
    state.endOfFrame.clear();
    state.timers.clear();
    state.conditions.clear();
    SceneManager::UnloadAllNow();
    DestroySuspendedTasks();
    ClearPendingDestroys();
}

void FrameLoop::Guarded(std::string_view where, const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error("Exception in {}: {}", where, e.what());
    } catch (...) {
        Log::Error("Exception in {}: unknown", where);
    }
}

void FrameLoop::ResetForTests() {
    Shutdown();
    auto& state = State();
    for (auto& hooks : state.hooks) hooks.clear();
    state.lastFrameStart = -1.0;
    state.fixedAccumulator = 0.0;
    state.quit = false;
    PauseNotice().Clear();
    QuitNotice().Clear();
    Time::Reset();
}

Task<void> NextFrame(CancellationToken token) {
    return MakeWait(token, [](std::shared_ptr<Wait> wait) {
        // Waits begun during this frame's next-frame pass belong to the following frame.
        State().nextFrame.push_back([wait] { wait->done.TrySetResult(); });
    });
}

Task<void> EndOfFrame(CancellationToken token) {
    return MakeWait(
        token, [](std::shared_ptr<Wait> wait) { State().endOfFrame.push_back([wait] { wait->done.TrySetResult(); }); });
}

Task<void> Delay(double seconds, TimeKind kind, CancellationToken token) {
    // Written as a negation so that NaN takes the same path as zero and negative values.
    if (!(seconds > 0)) return NextFrame(std::move(token));
    return MakeWait(token, [seconds, kind](std::shared_ptr<Wait> wait) {
        auto& state = State();
        state.timers.push_back(
            Timer{Time::NowOf(kind) + seconds, kind, state.nextTimerOrder++, [wait] { wait->done.TrySetResult(); }});
    });
}

Task<void> WaitUntil(std::function<bool()> condition, CancellationToken token) {
    // A throw in this first check comes back as a failed task, just as a throw in a later check
    // does, so the caller has one kind of failure to handle.
    try {
        if (condition()) return Task<void>::CompletedTask();
    } catch (...) {
        return FromException(std::current_exception());
    }
    return MakeWait(token, [condition = std::move(condition)](std::shared_ptr<Wait> wait) mutable {
        std::weak_ptr<Wait> weak = wait;
        auto guardedCondition = [condition = std::move(condition), weak]() -> bool {
            try {
                return condition();
            } catch (...) {
                if (auto w = weak.lock()) w->done.TrySetException(std::current_exception());
                // Returning true takes the condition off the list; the TrySetResult that follows
                // changes nothing, because the exception has already completed the task.
                return true;
            }
        };
        State().conditions.emplace_back(std::move(guardedCondition), [wait] { wait->done.TrySetResult(); });
    });
}

}  // namespace platform
