#pragma once
// The show and hide animation of a dialog or panel: it pops in (grows from a little smaller while it
// fades in) and shrinks away as it fades out, on unscaled time so that dialogs move at normal speed
// whatever the game's pace. A hide deactivates the object only when it played out and no later show
// took the object over. DialogAnimatorExtensions animate when the object has an animator and simply
// activate or deactivate it otherwise.

#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string_view>

namespace platform {
class GameObject;
}

namespace Game {

class DialogAnimator : public platform::Component {
public:
    static constexpr int LayerIndex = 0;
    static constexpr std::string_view ShowStateTag = "Show";
    static constexpr std::string_view HideStateTag = "Hide";

    void Show();
    void Hide();
    platform::Task<void> ShowAsync(platform::CancellationToken token = {});
    platform::Task<void> HideAsync(platform::CancellationToken token = {});
    void HideInstant();

    bool IsAnimating() const { return _isAnimating; }
    bool IsHiding() const { return _isHiding; }
    bool IsShown() const { return _isShown; }

    // Lengths of the two clips, in unscaled seconds.
    float ShowDuration = 0.24f;
    float HideDuration = 0.16f;
    // The longest wait for a clip; 0 or less means no limit.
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
    platform::Task<void> PlayClip(bool hide, int version, platform::CancellationToken token);
    void Apply(bool hide, float progress);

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
