#pragma once
// Cooperative cancellation. A source owns the decision; tokens let work observe it. Linked sources are
// cancelled when any of their parents is, which ties a unit's loop to its round and its scene.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace platform {

// Thrown out of an awaited operation that was cancelled.
class OperationCanceled : public std::runtime_error {
public:
    OperationCanceled() : std::runtime_error("The operation was cancelled.") {}
};

namespace detail {
struct CancellationState;
}

class CancellationRegistration;

class CancellationToken {
public:
    // A token that is never cancelled.
    CancellationToken() = default;

    bool IsCancellationRequested() const;
    bool CanBeCanceled() const { return _state != nullptr; }
    void ThrowIfCancellationRequested() const;

    // Calls the callback once when cancellation is requested: at once (inline) when it already was.
    // The returned registration removes the callback when it is destroyed or disposed.
    [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

    static CancellationToken None() { return {}; }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : _state(std::move(state)) {}
    std::shared_ptr<detail::CancellationState> _state;
};

class CancellationRegistration {
public:
    CancellationRegistration() = default;
    ~CancellationRegistration() { Dispose(); }
    CancellationRegistration(CancellationRegistration&& other) noexcept;
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;

    void Dispose();

private:
    friend class CancellationToken;
    CancellationRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id)
        : _state(std::move(state)), _id(id) {}
    std::weak_ptr<detail::CancellationState> _state;
    std::uint64_t _id = 0;
};

class CancellationTokenSource {
public:
    CancellationTokenSource();
    ~CancellationTokenSource();
    CancellationTokenSource(CancellationTokenSource&&) noexcept;
    CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept;
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;

    // A source that is cancelled when any of the given tokens is.
    static CancellationTokenSource CreateLinked(std::vector<CancellationToken> parents);
    static CancellationTokenSource CreateLinked(const CancellationToken& a, const CancellationToken& b) {
        return CreateLinked(std::vector<CancellationToken>{a, b});
    }

    CancellationToken Token() const;
    bool IsCancellationRequested() const;
    // Runs the registered callbacks in registration order, inline. Cancelling twice does nothing more.
    void Cancel();
    // Detaches from the parents; the token stays as it is (cancelled or not).
    void Dispose();

private:
    std::shared_ptr<detail::CancellationState> _state;
    std::vector<CancellationRegistration> _parentLinks;
};

}  // namespace platform
