/*
 * Plays a dialog's pop-in and fade-out through an animator and ties them to the object's active
 * state. Showing and hiding are coroutines that begin a numbered operation, fire a trigger, and
 * wait until the state with the matching tag has played. Starting an operation cancels the one
 * before it, and the version number lets an older coroutine notice that it has been replaced. A
 * hide deactivates the object only if it is still the current operation at its end. The free
 * functions at the bottom fall back to plain activation for objects without this component.
 */
#include "game/ui/DialogAnimator.h"

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Game {

using platform::CancellationToken;
using platform::CancellationTokenSource;
using platform::GameObject;
using platform::Task;

namespace {

// A dialog that is being activated waits one frame out of sight, so that its first drawn frame is laid out.
constexpr glm::vec2 OffScreen{-20000.0f, -20000.0f};

// The resting state has no clip, so the animator moves nothing until a trigger arrives.
constexpr const char* IdleState = "Idle";
constexpr float ShowSeconds = 0.24f;
constexpr float HideSeconds = 0.16f;

std::shared_ptr<platform::AnimatorClip> Clip(const char* name, float length,
                                             std::vector<platform::PropertyTrack> tracks) {
    auto clip = std::make_shared<platform::AnimatorClip>();
    clip->name = name;
    clip->length = length;
    clip->tracks = std::move(tracks);
    return clip;
}

// Builds a transition that fires on one trigger and, with zero duration, switches at once instead
// of blending. A hide can therefore cut into a running show without waiting for it.
platform::AnimatorTransition OnTrigger(const char* state, std::string_view trigger) {
    platform::AnimatorTransition transition;
    transition.destination = state;
    transition.conditions.push_back({platform::ConditionMode::If, std::string(trigger), 0.0f});
    transition.duration = 0.0f;
    // A dialog shown again while it is up plays its pop-in again.
    transition.canTransitionToSelf = true;
    return transition;
}

}  // namespace

// The hashed name must match the parameter that DefaultController adds, or the trigger reaches
// nothing. The same holds for the hide trigger.
int DialogAnimator::ShowTriggerHash() {
    static const int hash = platform::Animator::StringToHash("Show");
    return hash;
}

int DialogAnimator::HideTriggerHash() {
    static const int hash = platform::Animator::StringToHash("Hide");
    return hash;
}

// Built once on first use and then shared as const by the dialogs that need it. Each animated
// state carries its own name as its tag, and WaitForStateAsync looks for that tag, so a state
// added without one would never be seen as entered. The fade-in ends at 0.4 of the show, 0.24 *
// 0.4 = 0.096 s, while the scale is still growing.
std::shared_ptr<const platform::AnimatorController> DialogAnimator::DefaultController() {
    static const auto controller = [] {
        using platform::Ease;
        auto made = std::make_shared<platform::AnimatorController>();
        made->AddParameter("Show", platform::AnimatorParameterType::Trigger);
        made->AddParameter("Hide", platform::AnimatorParameterType::Trigger);
        made->AddState(IdleState, nullptr);
        // Pops in: grows from a little smaller with a small overshoot, fading in over its first part.
        made->AddState(std::string(ShowStateTag),
                       Clip("DialogShow", ShowSeconds,
                            {{"scale", {{0.0f, 0.82f, Ease::OutBack}, {ShowSeconds, 1.0f}}},
                             {"alpha", {{0.0f, 0.0f}, {ShowSeconds * 0.4f, 1.0f}}}}),
                       std::string(ShowStateTag));
        // Shrinks a little as it fades out.
        made->AddState(std::string(HideStateTag),
                       Clip("DialogHide", HideSeconds,
                            {{"scale", {{0.0f, 1.0f, Ease::InQuad}, {HideSeconds, 0.9f}}},
                             {"alpha", {{0.0f, 1.0f}, {HideSeconds, 0.0f}}}}),
                       std::string(HideStateTag));
        // Transitions from any state let either trigger interrupt the other's clip as well as
        // leave the idle state.
        made->anyStateTransitions.push_back(OnTrigger("Show", ShowStateTag));
        made->anyStateTransitions.push_back(OnTrigger("Hide", HideStateTag));
        made->defaultState = IdleState;
        return made;
    }();
    return controller;
}

// An animator that is already assigned or sits on the object keeps its own controller; only when
// there is none are a canvas group, an animator and the two property bindings made. The bindings
// hold handles, so after their component is gone reads give 1 and writes do nothing.
void DialogAnimator::Awake() {
    if (!animator) animator = platform::Handle<platform::Animator>(GetComponent<platform::Animator>());
    if (!animator) {
        // The game's dialogs share one controller, which animates the object's scale and alpha.
        if (GetComponent<platform::CanvasGroup>() == nullptr) GetGameObject().AddComponent<platform::CanvasGroup>();
        auto& made = GetGameObject().AddComponent<platform::Animator>();
        made.SetController(DefaultController());
        const platform::Handle<platform::Transform> transform(&GetTransform());
        made.BindProperty(
            "scale", [transform] { return transform ? transform->LocalScale().x : 1.0f; },
            [transform](float value) {
                // A held clip writes every frame; an unchanged scale must not lay the canvas out again.
                const glm::vec3 scale(value, value, 1.0f);
                if (auto* live = transform.TryGet(); live != nullptr && live->LocalScale() != scale)
                    live->SetLocalScale(scale);
            },
            &GetGameObject());
        const platform::Handle<platform::CanvasGroup> group(GetComponent<platform::CanvasGroup>());
        made.BindProperty(
            "alpha", [group] { return group ? group->Alpha() : 1.0f; },
            [group](float value) {
                if (auto* live = group.TryGet()) live->SetAlpha(value);
            },
            &GetGameObject());
        animator = platform::Handle<platform::Animator>(&made);
    }
    // A dialog that is activated again starts from the default state, not from the end of its last
    // hide.
    animator->SetKeepStateOnDisable(false);
    // Unscaled time keeps dialogs moving while the game's time is stopped, and matches the clock
    // used for the timeout in WaitForStateAsync.
    animator->SetUpdateMode(platform::AnimatorUpdateMode::UnscaledTime);
}

// Plain activation plays the show by itself. ShowAsync sets the flag when it does the activating,
// because it fires the trigger itself one frame later; the flag is used up here, so the next
// activation plays normally.
void DialogAnimator::OnEnable() {
    if (_skipNextOnEnableShow) {
        _skipNextOnEnableShow = false;
        return;
    }
    ShowAsync().Forget();
}

// Deactivation from outside ends the running operation too, so its waiting coroutine stops at its
// next check.
void DialogAnimator::OnDisable() {
    CancelCurrentOperation();
    _isAnimating = _isHiding = _isShown = false;
}

void DialogAnimator::Show() { ShowAsync().Forget(); }
void DialogAnimator::Hide() { HideAsync().Forget(); }

void DialogAnimator::HideInstant() {
    CancelCurrentOperation();
    _isShown = false;
    GetGameObject().SetActive(false);
}

// Makes a new operation current and returns its number, which the caller keeps for later checks.
// If a show holds 4 and a hide begins, the hide gets 5 and the show's IsCurrent(4) turns false.
// The linked source lets either the caller's token or the end of this component stop the wait.
int DialogAnimator::BeginOperation(bool isHiding, CancellationToken token) {
    CancelCurrentOperation();
    ++_operationVersion;
    _operationCts =
        std::make_unique<CancellationTokenSource>(CancellationTokenSource::CreateLinked(token, LifetimeToken()));
    _isAnimating = true;
    _isHiding = isHiding;
    return _operationVersion;
}

void DialogAnimator::CompleteOperation(int version) {
    // A replaced operation must not clear the flags or the token source, which by now belong to
    // its successor.
    if (!IsCurrent(version)) return;
    _isAnimating = false;
    _isHiding = false;
    _operationCts.reset();
}

void DialogAnimator::CancelCurrentOperation() {
    // The member is emptied before Cancel runs, so code woken by the cancellation already finds no
    // current operation.
    if (auto cts = std::move(_operationCts)) cts->Cancel();
}

// The version alone is not enough: cancelling leaves the number unchanged and only removes or
// cancels the source.
bool DialogAnimator::IsCurrent(int version) const {
    return version == _operationVersion && _operationCts && !_operationCts->IsCancellationRequested();
}

// On false no trigger is set and the wait returns at once, so a hide without a usable animator
// still goes on to deactivate the object, only without the animation.
bool DialogAnimator::CanUseAnimator() const {
    const auto* live = animator.TryGet();
    if (live != nullptr && live->HasController() && live->Enabled() && live->GetGameObject().ActiveInHierarchy())
        return true;
    platform::Log::Warning("DialogAnimator has no active animator or controller, this: {0}", DisplayText());
    return false;
}

void DialogAnimator::TriggerAnimation(int trigger, int oppositeTrigger) {
    if (!CanUseAnimator()) return;
    // Both triggers are cleared first, so that a request still pending from an earlier call cannot
    // fire after this one and reverse it.
    animator->ResetTrigger(oppositeTrigger);
    animator->ResetTrigger(trigger);
    animator->SetTrigger(trigger);
}

// Waits in two steps: first for the tagged state to be entered, then for it to be left or played
// to its end. The first step is needed because the trigger takes effect only when the animator
// updates, so the first look may still find the previous state.
Task<void> DialogAnimator::WaitForStateAsync(std::string tag, int version, CancellationToken token) {
    if (!CanUseAnimator()) co_return;
    bool entered = false;
    const double start = platform::Time::UnscaledNow();
    while (true) {
        if (!IsCurrent(version) || token.IsCancellationRequested()) co_return;
        auto* live = animator.TryGet();
        if (live == nullptr) co_return;
        const auto current = live->CurrentStateInfo();
        const bool inCurrent = current.IsTag(tag);
        const bool inNext = live->IsInTransition() && live->NextStateInfo().IsTag(tag);
        if (!entered && (inCurrent || inNext)) entered = true;
        if (entered) {
            // The tagged state was left, or its clip played out.
            if (!inCurrent && !inNext) co_return;
            if (inCurrent && !live->IsInTransition() && current.normalizedTime >= 1.0f) co_return;
        }
        // Keeps a controller that never reaches the tagged state from holding the caller for good.
        // A limit of zero or less turns this off. After a timeout the caller carries on as after a
        // normal end, so a hide still deactivates the object.
        if (MaxAnimationWaitSeconds > 0 &&
            platform::Time::UnscaledNow() - start >= static_cast<double>(MaxAnimationWaitSeconds)) {
            platform::Log::Warning("DialogAnimator timed out waiting for state tag '{0}', this: {1}", tag,
                                   DisplayText());
            co_return;
        }
        bool cancelled = false;
        try {
            co_await platform::NextFrame(token);
        } catch (const platform::OperationCanceled&) {
            // Cancellation ends the wait as an ordinary return, so callers reach their own
            // IsCurrent checks instead of an exception.
            cancelled = true;
        }
        if (cancelled) co_return;
    }
}

Task<void> DialogAnimator::ShowAsync(CancellationToken token) {
    if (!GetGameObject().ActiveSelf()) {
        // Must be set before SetActive, since activation leads to OnEnable, which would otherwise
        // start a second show.
        _skipNextOnEnableShow = true;
        auto* rect = dynamic_cast<platform::RectTransform*>(&GetTransform());
        const glm::vec2 position = rect != nullptr ? rect->AnchoredPosition() : glm::vec2(0.0f);
        if (rect != nullptr) rect->SetAnchoredPosition(OffScreen);
        // Remembered to detect an operation begun while waiting for the frame: if it was 3 and a
        // hide made it 4, this show gives up below without starting.
        const int before = _operationVersion;
        GetGameObject().SetActive(true);
        bool cancelled = false;
        try {
            co_await platform::NextFrame(token);
        } catch (const platform::OperationCanceled&) {
            cancelled = true;
        }
        // The position comes back whatever happened meanwhile; a hide or cancel in that frame wins.
        if (rect != nullptr && !IsDestroyed()) rect->SetAnchoredPosition(position);
        if (cancelled || _operationVersion != before || IsDestroyed()) co_return;
    }
    const int version = BeginOperation(false, token);
    _isShown = true;
    TriggerAnimation(ShowTriggerHash(), HideTriggerHash());
    co_await WaitForStateAsync(std::string(ShowStateTag), version, _operationCts->Token());
    CompleteOperation(version);
}

Task<void> DialogAnimator::HideAsync(CancellationToken token) {
    const int version = BeginOperation(true, token);
    TriggerAnimation(HideTriggerHash(), ShowTriggerHash());
    co_await WaitForStateAsync(std::string(HideStateTag), version, _operationCts->Token());
    // A show started during the fade-out has taken over by now, and the object must then stay
    // active.
    if (IsCurrent(version) && !IsDestroyed()) {
        _isShown = false;
        GetGameObject().SetActive(false);
    }
    CompleteOperation(version);
}

namespace DialogAnimatorExtensions {

// The result tells whether a DialogAnimator took the request, not whether the object was shown:
// without one the object is activated at once and the answer is false, as it is for null.
bool TryShow(GameObject* object) {
    if (object == nullptr) return false;
    if (auto* animator = object->GetComponent<DialogAnimator>()) {
        animator->Show();
        return true;
    }
    object->SetActive(true);
    return false;
}

bool TryHide(GameObject* object) {
    if (object == nullptr) return false;
    if (auto* animator = object->GetComponent<DialogAnimator>()) {
        animator->Hide();
        return true;
    }
    object->SetActive(false);
    return false;
}

// Starts the animated show and turns its end into true. That value too only says that an animator
// was found; a show that was cancelled or replaced by a hide also gives true.
Task<bool> TryShowAsync(GameObject* object, CancellationToken token) {
    if (object == nullptr) return Task<bool>::FromResult(false);
    if (auto* animator = object->GetComponent<DialogAnimator>()) {
        auto shown = animator->ShowAsync(token);
        // The task is passed as a parameter, not captured: parameters live in the coroutine's
        // frame, while captures would vanish with the temporary lambda.
        return [](Task<void> task) -> Task<bool> {
            co_await task;
            co_return true;
        }(std::move(shown));
    }
    object->SetActive(true);
    return Task<bool>::FromResult(false);
}

// Mirrors TryShowAsync. After true the object may still be active, if a new show replaced the
// hide; without an animator it is deactivated before this returns.
Task<bool> TryHideAsync(GameObject* object, CancellationToken token) {
    if (object == nullptr) return Task<bool>::FromResult(false);
    if (auto* animator = object->GetComponent<DialogAnimator>()) {
        auto hidden = animator->HideAsync(token);
        return [](Task<void> task) -> Task<bool> {
            co_await task;
            co_return true;
        }(std::move(hidden));
    }
    object->SetActive(false);
    return Task<bool>::FromResult(false);
}

}  // namespace DialogAnimatorExtensions

}  // namespace Game
