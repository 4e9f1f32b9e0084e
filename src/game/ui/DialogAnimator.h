#pragma once
// The show and hide animation of a dialog or panel, played through the object's animation state
// machine: a "Show" trigger leads to the state tagged "Show" (the dialog pops in, growing from a little
// smaller while it fades in), a "Hide" trigger to the state tagged "Hide" (it shrinks away as it fades
// out), on unscaled time so that dialogs move at normal speed whatever the game's pace. A hide
// deactivates the object only when its state played out and no later show took the object over. An
// object without a controller of its own gets the game's pop-in controller. DialogAnimatorExtensions
// animate when the object has an animator and simply activate or deactivate it otherwise.

#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class Animator;
struct AnimatorController;
class GameObject;
}  // namespace platform

namespace Game {

class DialogAnimator : public platform::Component {
public:
    static constexpr int LayerIndex = 0;
    static constexpr std::string_view ShowStateTag = "Show";
    static constexpr std::string_view HideStateTag = "Hide";
    static int ShowTriggerHash();
    static int HideTriggerHash();
    // The pop-in and shrink-away states that the game's dialogs share.
    static std::shared_ptr<const platform::AnimatorController> DefaultController();

    platform::Handle<platform::Animator> animator;

    void Show();
    void Hide();
    platform::Task<void> ShowAsync(platform::CancellationToken token = {});
    platform::Task<void> HideAsync(platform::CancellationToken token = {});
    void HideInstant();

    bool IsAnimating() const { return _isAnimating; }
    bool IsHiding() const { return _isHiding; }
    bool IsShown() const { return _isShown; }

    // The longest wait for a state, in unscaled seconds; 0 or less means no limit.
    float MaxAnimationWaitSeconds = 5.0f;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int BeginOperation(bool isHiding, platform::CancellationToken token);
    void CompleteOperation(int version);
    void CancelCurrentOperation();
    bool IsCurrent(int version) const;
    bool CanUseAnimator() const;
    void TriggerAnimation(int trigger, int oppositeTrigger);
    platform::Task<void> WaitForStateAsync(std::string tag, int version, platform::CancellationToken token);

    int _operationVersion = 0;
    bool _skipNextOnEnableShow = false;
    std::unique_ptr<platform::CancellationTokenSource> _operationCts;
    bool _isAnimating = false;
    bool _isHiding = false;
    bool _isShown = false;
};

namespace DialogAnimatorExtensions {
bool TryShow(platform::GameObject* object);
bool TryHide(platform::GameObject* object);
platform::Task<bool> TryShowAsync(platform::GameObject* object, platform::CancellationToken token = {});
platform::Task<bool> TryHideAsync(platform::GameObject* object, platform::CancellationToken token = {});
}  // namespace DialogAnimatorExtensions

}  // namespace Game
