/*
 * Turns an animator's state events into tasks that complete when a state with a given tag is
 * entered or left. A wait is stored in one of two static lists under its game object and tag hash,
 * and a notifier component on that object forwards the animator's events. A matching event removes
 * the wait and completes it, and destroying the object cancels what is left.
 */
#include "game/ui/AnimationAwaiter.h"

#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <utility>

namespace Game {

// Lists rather than maps: there are few waits at a time, and cancelling walks them in the order they came.
std::vector<AnimationAwaiter::Waiting>& AnimationAwaiter::ExitWaiting() {
    static std::vector<Waiting> waiting;
    return waiting;
}

std::vector<AnimationAwaiter::Waiting>& AnimationAwaiter::EnterWaiting() {
    static std::vector<Waiting> waiting;
    return waiting;
}

platform::Task<void> AnimationAwaiter::WaitForEnter(platform::Animator& animator, std::string_view tag) {
    return Wait(EnterWaiting(), animator, platform::Animator::StringToHash(tag));
}

platform::Task<void> AnimationAwaiter::WaitForExit(platform::Animator& animator, std::string_view tag) {
    return Wait(ExitWaiting(), animator, platform::Animator::StringToHash(tag));
}

void AnimationAwaiter::NotifyEnter(const platform::Animator& animator, int tagHash) {
    Notify(EnterWaiting(), animator.GetGameObject(), tagHash);
}

void AnimationAwaiter::NotifyExit(const platform::Animator& animator, int tagHash) {
    Notify(ExitWaiting(), animator.GetGameObject(), tagHash);
}

void AnimationAwaiter::CancelAll(const platform::Animator& animator) { CancelAll(animator.GetGameObject()); }

// Looks only at events still to come: waiting to enter a state that is already active lasts until
// it is entered again.
platform::Task<void> AnimationAwaiter::Wait(std::vector<Waiting>& waiting, platform::Animator& animator, int tagHash) {
    auto& object = animator.GetGameObject();
    // An object on its way out reports no more states.
    if (object.IsDestroyRequested() || object.IsDestroyed()) {
        platform::TaskCompletionSource<void> gone;
        gone.TrySetCanceled();
        return gone.GetTask();
    }
    // A second wait for the same object and tag shares the first one's task, so each list holds at
    // most one such entry and Notify can stop at the first match.
    for (const auto& entry : waiting)
        if (entry.object == &object && entry.tagHash == tagHash) return entry.source.GetTask();
    auto* notifier = object.GetComponent<AnimationStateNotifier>();
    if (notifier == nullptr) notifier = &object.AddComponent<AnimationStateNotifier>();
    notifier->Observe(animator);
    // The raw pointer serves only to tell objects apart. The notifier's OnDestroy removes the
    // entry, so it does not linger to match a later object at the same address.
    waiting.push_back({&object, tagHash, {}});
    return waiting.back().source.GetTask();
}

void AnimationAwaiter::Notify(std::vector<Waiting>& waiting, const platform::GameObject& object, int tagHash) {
    const auto found = std::ranges::find_if(
        waiting, [&](const Waiting& entry) { return entry.object == &object && entry.tagHash == tagHash; });
    if (found == waiting.end()) return;
    // Out of the list before it completes: what resumes may wait for the same state again.
    auto source = std::move(found->source);
    waiting.erase(found);
    source.TrySetResult();
}

void AnimationAwaiter::CancelAll(const platform::GameObject& object) {
    // Sources are gathered and the lists emptied before any task is cancelled, because code
    // resumed by a cancellation may add waits and change the lists during the walk.
    std::vector<platform::TaskCompletionSource<void>> cancelled;
    for (auto* list : {&ExitWaiting(), &EnterWaiting()}) {
        for (auto& entry : *list)
            if (entry.object == &object) cancelled.push_back(std::move(entry.source));
        std::erase_if(*list, [&](const Waiting& entry) { return entry.object == &object; });
    }
    for (auto& source : cancelled) source.TrySetCanceled();
}

void AnimationStateNotifier::Observe(platform::Animator& animator) {
    if (_observed == &animator) return;
    _observed = &animator;
    // The callbacks hold a handle and test it, so an event that arrives once the animator is gone
    // is dropped.
    const platform::Handle<platform::Animator> observed(animator);
    _entered = animator.StateEntered().Subscribe(*this, [observed](const platform::AnimatorStateInfo& info) {
        if (observed) AnimationAwaiter::NotifyEnter(*observed, info.tagHash);
    });
    _exited = animator.StateExited().Subscribe(*this, [observed](const platform::AnimatorStateInfo& info) {
        if (observed) AnimationAwaiter::NotifyExit(*observed, info.tagHash);
    });
}

void AnimationStateNotifier::OnDestroy() {
    // Unsubscribes first, so that no state event arrives while the remaining waits are being
    // cancelled.
    _entered.Reset();
    _exited.Reset();
    AnimationAwaiter::CancelAll(GetGameObject());
}

}  // namespace Game
