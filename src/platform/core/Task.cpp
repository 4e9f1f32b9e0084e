/*
 * Carries a task's outcome from where it is set to whoever waits for it. Once the status is set,
 * TakeCompletion runs the callbacks and gives up the continuation, which Finish resumes through
 * ResumeInline. WhenAll and WhenAny build on these states. The trampoline and the table of live
 * frames are shared statics without locks, so all of this must stay on one thread.
 */
#include "platform/core/Task.h"

#include "platform/core/Log.h"

#include <deque>
#include <unordered_map>

namespace platform {
namespace detail {
namespace {

// Resumptions nested deeper than this are queued instead, so that long chains stay flat.
constexpr int MaxInlineDepth = 32;

struct Trampoline {
    int depth = 0;
    std::deque<std::coroutine_handle<>> deferred;
};

Trampoline& Resumer() {
    static Trampoline trampoline;
    return trampoline;
}

std::unordered_map<void*, std::coroutine_handle<>>& Frames() {
    static std::unordered_map<void*, std::coroutine_handle<>> frames;
    return frames;
}

std::string Describe(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
    return "no exception";
}

}  // namespace

// The 33rd nested call finds depth at 32 and only queues its handle. The outermost call empties
// the queue while depth is still 1, so queued coroutines start on a shallow stack and may queue
// more for the same loop.
void ResumeInline(std::coroutine_handle<> handle) {
    auto& resumer = Resumer();
    if (resumer.depth >= MaxInlineDepth) {
        resumer.deferred.push_back(handle);
        return;
    }
    ++resumer.depth;
    handle.resume();
    if (resumer.depth == 1) {
        while (!resumer.deferred.empty()) {
            auto next = resumer.deferred.front();
            resumer.deferred.pop_front();
            next.resume();
        }
    }
    --resumer.depth;
}

void LogUnobserved(const char* where, std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
        return;  // cancellation is how loops end, not a failure
    } catch (...) {
    }
    Log::Error("Unhandled exception in {}: {}", where, Describe(error));
}

TaskStateBase::~TaskStateBase() {
    if (status == TaskStatus::Faulted && !observed) LogUnobserved("task nobody awaited", exception);
}

void TaskStateBase::Fail(std::exception_ptr error) {
    try {
        // Rethrowing reveals the type: a cancellation stores no exception, so
        // RethrowIfNotSucceeded throws a new OperationCanceled for it.
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
        status = TaskStatus::Canceled;
        return;
    } catch (...) {
    }
    status = TaskStatus::Faulted;
    exception = std::move(error);
}

void TaskStateBase::Cancel() { status = TaskStatus::Canceled; }

void TaskStateBase::RethrowIfNotSucceeded() {
    // Set before the throws, so the destructor does not log a failure that was delivered here.
    observed = true;
    if (status == TaskStatus::Faulted) std::rethrow_exception(exception);
    if (status == TaskStatus::Canceled) throw OperationCanceled();
}

std::coroutine_handle<> TaskStateBase::TakeCompletion() {
    // Moved out first, so a callback that touches the list cannot disturb this loop; one that
    // throws is logged and the rest still run.
    auto pending = std::move(callbacks);
    callbacks.clear();
    for (auto& callback : pending) {
        try {
            callback();
        } catch (...) {
            LogUnobserved("task completion callback", std::current_exception());
        }
    }
    // Cleared as it is handed over, so it is resumed only once.
    return std::exchange(continuation, nullptr);
}

void TaskStateBase::Finish() {
    if (auto next = TakeCompletion()) ResumeInline(next);
}

void TaskStateBase::AddContinuation(std::coroutine_handle<> handle) {
    if (!continuation) {
        continuation = handle;
        return;
    }
    // A second awaiter of the same task resumes after the first.
    callbacks.push_back([handle] { ResumeInline(handle); });
}

void TaskStateBase::OnCompleted(std::function<void()> callback) {
    if (IsCompleted()) {
        callback();
        return;
    }
    callbacks.push_back(std::move(callback));
}

void RegisterFrame(void* address, std::coroutine_handle<> handle) { Frames()[address] = handle; }

void UnregisterFrame(void* address) { Frames().erase(address); }

}  // namespace detail

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    // This pass only waits and swallows failures, so an early one does not cut the wait short; the
    // next pass picks the error to throw.
    for (auto& task : tasks) {
        try {
            co_await task;
        } catch (...) {
        }
    }
    std::exception_ptr firstError;
    for (auto& task : tasks) {
        try {
            task.Result();
        } catch (...) {
            if (!firstError) firstError = std::current_exception();
        }
    }
    if (firstError) std::rethrow_exception(firstError);
}

Task<std::size_t> WhenAny(std::vector<Task<void>> tasks) {
    if (tasks.empty()) throw std::invalid_argument("WhenAny: no tasks");
    TaskCompletionSource<std::size_t> first;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        // Among tasks already complete the lowest index wins, and no callbacks are registered.
        if (tasks[i].IsCompleted()) {
            first.TrySetResult(i);
            break;
        }
    }
    if (!first.IsCompleted()) {
        for (std::size_t i = 0; i < tasks.size(); ++i)
            tasks[i].OnCompleted([first, i]() mutable { first.TrySetResult(i); });
    }
    return first.GetTask();
}

void DestroySuspendedTasks() {
    auto& frames = detail::Frames();
    // Destroying a frame can remove other entries, so each round starts again from begin(). The
    // entry goes first; the promise's own UnregisterFrame then finds nothing to erase.
    while (!frames.empty()) {
        auto handle = frames.begin()->second;
        frames.erase(frames.begin());
        handle.destroy();
    }
}

std::size_t SuspendedTaskCount() { return detail::Frames().size(); }

}  // namespace platform
