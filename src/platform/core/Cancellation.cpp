/*
 * Carries one cancel decision from a source to the tokens and callbacks that share its state. The
 * source and its tokens hold that state strongly while registrations hold it weakly, so a
 * registration keeps nothing alive. Cancelling sets a flag and then runs the callbacks on the
 * calling thread. Nothing here locks, so users of one state must not run at the same time on
 * different threads.
 */
#include "platform/core/Cancellation.h"

#include <utility>

namespace platform {
namespace detail {

struct CancellationState {
    bool cancelled = false;
    std::uint64_t nextId = 1;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;

    void Cancel() {
        if (cancelled) return;
        // Set before the callbacks run, so a nested Cancel returns at once and a callback
        // registered meanwhile runs inline instead of joining the list.
        cancelled = true;
        // Callbacks may register or dispose others while we run; take them all out first.
        auto pending = std::move(callbacks);
        callbacks.clear();
        for (auto& [id, callback] : pending) callback();
    }
};

}  // namespace detail

bool CancellationToken::IsCancellationRequested() const { return _state != nullptr && _state->cancelled; }

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceled();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (_state == nullptr) return {};
    if (_state->cancelled) {
        callback();
        return {};
    }
    // Ids start at 1, which leaves 0 to mark a registration that holds nothing.
    const auto id = _state->nextId++;
    _state->callbacks.emplace_back(id, std::move(callback));
    return CancellationRegistration(_state, id);
}

CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : _state(std::move(other._state)), _id(std::exchange(other._id, 0)) {}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
    if (this != &other) {
        // The callback held so far must go first; once _state and _id are overwritten, nothing
        // could remove it.
        Dispose();
        _state = std::move(other._state);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

void CancellationRegistration::Dispose() {
    if (_id == 0) return;
    if (auto state = _state.lock())
        std::erase_if(state->callbacks, [id = _id](const auto& entry) { return entry.first == id; });
    _state.reset();
    _id = 0;
}

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<detail::CancellationState>()) {}
CancellationTokenSource::~CancellationTokenSource() = default;
CancellationTokenSource::CancellationTokenSource(CancellationTokenSource&&) noexcept = default;
CancellationTokenSource& CancellationTokenSource::operator=(CancellationTokenSource&&) noexcept = default;

CancellationTokenSource CancellationTokenSource::CreateLinked(std::vector<CancellationToken> parents) {
    CancellationTokenSource source;
    std::weak_ptr<detail::CancellationState> weak = source._state;
    for (auto& parent : parents) {
        // With parents {live, cancelled, live} the first gets a link, the second cancels the
        // source and the third is never looked at.
        if (parent.IsCancellationRequested()) {
            source.Cancel();
            break;
        }
        source._parentLinks.push_back(parent.Register([weak] {
            if (auto state = weak.lock()) state->Cancel();
        }));
    }
    return source;
}

CancellationToken CancellationTokenSource::Token() const { return CancellationToken(_state); }

bool CancellationTokenSource::IsCancellationRequested() const { return _state != nullptr && _state->cancelled; }

void CancellationTokenSource::Cancel() {
    if (_state == nullptr) return;
    // A callback may destroy or reassign this source; the extra reference keeps the state alive
    // until its Cancel returns.
    auto keep = _state;
    keep->Cancel();
}

void CancellationTokenSource::Dispose() { _parentLinks.clear(); }

}  // namespace platform
