#pragma once
// Task<T>: the game's awaitable unit of asynchronous work, a C++20 coroutine on the main thread.
// - A task starts at once and runs until its first real wait.
// - When what it awaits completes, it resumes inline, inside the code that completed it (a tick event, a
//   completion source, the frame loop); deep chains of such resumptions are trampolined so the stack stays
//   bounded.
// - A member coroutine of an Object keeps that object's memory alive until it ends, so a component that
//   is destroyed while one of its coroutines waits is never freed under it. Its loops should still watch
//   the object's LifetimeToken.
// - Nobody has to await a task. A failure that nobody observes is logged when the task's state goes.
// - Coroutine parameters are values, and no capturing lambda is itself a coroutine.

#include "platform/core/Cancellation.h"
#include "platform/core/Object.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

template <typename T = void>
class Task;

namespace detail {

enum class TaskStatus : unsigned char { Pending, Succeeded, Faulted, Canceled };

// Resumes a coroutine now, unless resumptions are already nested deeply; then it is queued and resumed by
// the outermost resumption before that returns.
void ResumeInline(std::coroutine_handle<> handle);
// Logs an exception that escaped a callback or a task nobody observed.
void LogUnobserved(const char* where, std::exception_ptr error);

struct TaskStateBase {
    TaskStatus status = TaskStatus::Pending;
    std::exception_ptr exception;
    bool observed = false;
    std::coroutine_handle<> continuation;
    std::vector<std::function<void()>> callbacks;

    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    ~TaskStateBase();

    bool IsCompleted() const { return status != TaskStatus::Pending; }
    void Fail(std::exception_ptr error);
    void Cancel();
    // Throws the failure or the cancellation, marking it observed.
    void RethrowIfNotSucceeded();
    // Runs the completion callbacks and hands back the awaiting coroutine, if any.
    std::coroutine_handle<> TakeCompletion();
    // After the task completed: callbacks run, then the awaiting coroutine resumes.
    void Finish();
    void AddContinuation(std::coroutine_handle<> handle);
    void OnCompleted(std::function<void()> callback);
};

template <typename T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};

template <>
struct TaskState<void> : TaskStateBase {};

// Live coroutine frames, so that frames still waiting at exit can be freed.
void RegisterFrame(void* address, std::coroutine_handle<> handle);
void UnregisterFrame(void* address);

template <typename T>
struct PromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    std::shared_ptr<Object> keepAlive;

    PromiseBase() = default;
    // A member coroutine receives its object first: hold on to the object's memory until the frame ends.
    template <typename Self, typename... Rest>
    explicit PromiseBase(Self& self, Rest&...) {
        if constexpr (std::is_base_of_v<Object, std::remove_cvref_t<Self>>)
            keepAlive = static_cast<Object&>(const_cast<std::remove_cvref_t<Self>&>(self)).weak_from_this().lock();
    }

    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <typename Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> frame) noexcept {
            auto finished = frame.promise().state;
            if (finished->status == TaskStatus::Pending) finished->status = TaskStatus::Succeeded;
            frame.destroy();
            auto next = finished->TakeCompletion();
            return next ? next : std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    void unhandled_exception() { state->Fail(std::current_exception()); }
};

template <typename T>
struct TaskAwaiter {
    std::shared_ptr<TaskState<T>> state;
    bool await_ready() const noexcept { return state->IsCompleted(); }
    void await_suspend(std::coroutine_handle<> awaiting) { state->AddContinuation(awaiting); }
    T await_resume() {
        state->RethrowIfNotSucceeded();
        if constexpr (!std::is_void_v<T>) return std::move(*state->value);
    }
};

// How a coroutine hands back its result: a value, or only that it finished.
template <typename Promise, typename T>
struct ReturnChannel {
    template <typename U>
    void return_value(U&& value) {
        auto& state = static_cast<Promise&>(*this).state;
        state->value.emplace(std::forward<U>(value));
        state->status = TaskStatus::Succeeded;
    }
};
template <typename Promise>
struct ReturnChannel<Promise, void> {
    void return_void() { static_cast<Promise&>(*this).state->status = TaskStatus::Succeeded; }
};

}  // namespace detail

template <typename T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::PromiseBase<T>, detail::ReturnChannel<promise_type, T> {
        promise_type() { detail::RegisterFrame(this, std::coroutine_handle<promise_type>::from_promise(*this)); }
        template <typename Self, typename... Rest>
        explicit promise_type(Self& self, Rest&... rest) : detail::PromiseBase<T>(self, rest...) {
            detail::RegisterFrame(this, std::coroutine_handle<promise_type>::from_promise(*this));
        }
        ~promise_type() { detail::UnregisterFrame(this); }
        promise_type(const promise_type&) = delete;
        promise_type& operator=(const promise_type&) = delete;

        Task get_return_object() { return Task(this->state); }
    };

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : _state(std::move(state)) {}

    bool IsValid() const { return _state != nullptr; }
    bool IsCompleted() const { return _state && _state->IsCompleted(); }
    bool IsSucceeded() const { return _state && _state->status == detail::TaskStatus::Succeeded; }
    // Asking whether a task failed counts as observing the failure.
    bool IsFaulted() const {
        return _state && _state->status == detail::TaskStatus::Faulted && (_state->observed = true);
    }
    bool IsCanceled() const { return _state && _state->status == detail::TaskStatus::Canceled; }

    // The result of a completed task; throws its failure or cancellation, or when it has not completed.
    T Result() const {
        if (!IsCompleted()) throw std::logic_error("Task.Result: the task has not completed");
        _state->RethrowIfNotSucceeded();
        if constexpr (!std::is_void_v<T>) return *_state->value;
    }
    std::exception_ptr Exception() const {
        if (!_state) return nullptr;
        _state->observed = true;
        return _state->exception;
    }

    auto operator co_await() const {
        if (!_state) throw std::logic_error("Task: awaiting an empty task");
        return detail::TaskAwaiter<T>{_state};
    }

    void OnCompleted(std::function<void()> callback) const { _state->OnCompleted(std::move(callback)); }

    // Starts nobody waiting for this task: a failure is logged as soon as it happens.
    void Forget() const {
        if (!_state) return;
        std::weak_ptr<detail::TaskState<T>> weak = _state;
        _state->OnCompleted([weak] {
            if (auto state = weak.lock(); state && state->status == detail::TaskStatus::Faulted) {
                state->observed = true;
                detail::LogUnobserved("detached task", state->exception);
            }
        });
    }

    template <typename U = T>
        requires(!std::is_void_v<U>)
    static Task FromResult(U value) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->value.emplace(std::move(value));
        state->status = detail::TaskStatus::Succeeded;
        return Task(std::move(state));
    }
    static Task CompletedTask()
        requires std::is_void_v<T>
    {
        auto state = std::make_shared<detail::TaskState<void>>();
        state->status = detail::TaskStatus::Succeeded;
        return Task(std::move(state));
    }

private:
    std::shared_ptr<detail::TaskState<T>> _state;
};

// Completes a task from outside a coroutine: a callback, an event, a timer.
template <typename T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : _state(std::make_shared<detail::TaskState<T>>()) {}

    Task<T> GetTask() const { return Task<T>(_state); }
    bool IsCompleted() const { return _state->IsCompleted(); }

    template <typename U = T>
        requires(!std::is_void_v<U>)
    bool TrySetResult(U value) {
        if (_state->IsCompleted()) return false;
        _state->value.emplace(std::move(value));
        _state->status = detail::TaskStatus::Succeeded;
        _state->Finish();
        return true;
    }
    bool TrySetResult()
        requires std::is_void_v<T>
    {
        if (_state->IsCompleted()) return false;
        _state->status = detail::TaskStatus::Succeeded;
        _state->Finish();
        return true;
    }
    bool TrySetException(std::exception_ptr error) {
        if (_state->IsCompleted()) return false;
        _state->Fail(std::move(error));
        _state->Finish();
        return true;
    }
    bool TrySetCanceled() {
        if (_state->IsCompleted()) return false;
        _state->Cancel();
        _state->Finish();
        return true;
    }

    template <typename U = T>
        requires(!std::is_void_v<U>)
    void SetResult(U value) {
        if (!TrySetResult(std::move(value))) throw std::logic_error("TaskCompletionSource: already completed");
    }
    void SetResult()
        requires std::is_void_v<T>
    {
        if (!TrySetResult()) throw std::logic_error("TaskCompletionSource: already completed");
    }
    void SetException(std::exception_ptr error) {
        if (!TrySetException(std::move(error))) throw std::logic_error("TaskCompletionSource: already completed");
    }
    void SetCanceled() {
        if (!TrySetCanceled()) throw std::logic_error("TaskCompletionSource: already completed");
    }

private:
    std::shared_ptr<detail::TaskState<T>> _state;
};

// A task that has already failed or been cancelled.
template <typename T = void>
Task<T> FromException(std::exception_ptr error) {
    TaskCompletionSource<T> source;
    source.SetException(std::move(error));
    return source.GetTask();
}
template <typename T = void>
Task<T> FromCanceled() {
    TaskCompletionSource<T> source;
    source.SetCanceled();
    return source.GetTask();
}

// Completes when every task has; fails with the first failure in list order once all are done.
Task<void> WhenAll(std::vector<Task<void>> tasks);
// Completes with the index of the first task to complete (whatever its outcome).
Task<std::size_t> WhenAny(std::vector<Task<void>> tasks);

// Frees every coroutine frame that is still waiting; the frame loop calls this at exit.
void DestroySuspendedTasks();
std::size_t SuspendedTaskCount();

}  // namespace platform
