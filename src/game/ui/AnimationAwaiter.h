#pragma once
// Awaiting a tagged state of an animator: a wait completes when a state with that tag is entered or left
// on the animator's object. AnimationStateNotifier sits beside the animator and reports its states'
// entries and exits; the first wait on an object puts one there. Waits for the same object and tag
// share one task, and cancelling an object's waits, or destroying the object, cancels them all.

#include "platform/core/Event.h"
#include "platform/core/Task.h"
#include "platform/scene/Component.h"

#include <string_view>
#include <vector>

namespace platform {
class Animator;
class GameObject;
}  // namespace platform

namespace Game {

class AnimationAwaiter {
public:
    AnimationAwaiter() = delete;

    static platform::Task<void> WaitForEnter(platform::Animator& animator, std::string_view tag);
    static platform::Task<void> WaitForExit(platform::Animator& animator, std::string_view tag);
    // Reported by the notifier: the waiting entry of (object, tag) leaves and its task succeeds.
    static void NotifyEnter(const platform::Animator& animator, int tagHash);
    static void NotifyExit(const platform::Animator& animator, int tagHash);
    // Every wait on the animator's object, exits first, then entries, is removed and cancelled.
    static void CancelAll(const platform::Animator& animator);

private:
    friend class AnimationStateNotifier;
    struct Waiting {
        const platform::GameObject* object = nullptr;
        int tagHash = 0;
        platform::TaskCompletionSource<void> source;
    };
    static std::vector<Waiting>& ExitWaiting();
    static std::vector<Waiting>& EnterWaiting();
    static platform::Task<void> Wait(std::vector<Waiting>& waiting, platform::Animator& animator, int tagHash);
    static void Notify(std::vector<Waiting>& waiting, const platform::GameObject& object, int tagHash);
    static void CancelAll(const platform::GameObject& object);
};

// Hears the states of the animator on its object and hands their entries and exits, by tag, to the
// awaiter; when it goes, every wait on its object is cancelled.
class AnimationStateNotifier : public platform::Component {
public:
    void Observe(platform::Animator& animator);

protected:
    void OnDestroy() override;

private:
    const platform::Animator* _observed = nullptr;
    platform::Subscription _entered;
    platform::Subscription _exited;
};

}  // namespace Game
