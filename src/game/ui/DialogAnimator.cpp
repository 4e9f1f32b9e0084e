#include "game/ui/DialogAnimator.h"

#include "platform/animation/Ease.h"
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

float OutBack(float t) {
    constexpr float c1 = 1.70158f;
    constexpr float c3 = c1 + 1.0f;
    const float u = t - 1.0f;
    return 1.0f + c3 * u * u * u + c1 * u * u;
}

}  // namespace

void DialogAnimator::Awake() {
    if (GetComponent<platform::CanvasGroup>() == nullptr) GetGameObject().AddComponent<platform::CanvasGroup>();
}

void DialogAnimator::OnEnable() {
    if (_skipNextOnEnableShow) {
        _skipNextOnEnableShow = false;
        return;
    }
    ShowAsync().Forget();
}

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
    if (!IsCurrent(version)) return;
    _isAnimating = false;
    _isHiding = false;
    _operationCts.reset();
}

void DialogAnimator::CancelCurrentOperation() {
    if (auto cts = std::move(_operationCts)) cts->Cancel();
}

bool DialogAnimator::IsCurrent(int version) const {
    return version == _operationVersion && _operationCts && !_operationCts->IsCancellationRequested();
}

void DialogAnimator::Apply(bool hide, float progress) {
    const float t = std::clamp(progress, 0.0f, 1.0f);
    float scale = 1.0f;
    float alpha = 1.0f;
    if (hide) {
        scale = 1.0f - 0.1f * platform::Evaluate(platform::Ease::InQuad, t);
        alpha = 1.0f - t;
    } else {
        scale = 0.82f + 0.18f * OutBack(t);
        alpha = std::min(1.0f, t * 2.5f);
    }
    GetTransform().SetLocalScale(glm::vec3(scale, scale, 1.0f));
    if (auto* group = GetComponent<platform::CanvasGroup>()) group->SetAlpha(alpha);
}

Task<void> DialogAnimator::PlayClip(bool hide, int version, CancellationToken token) {
    const double start = platform::Time::UnscaledNow();
    const float duration = hide ? HideDuration : ShowDuration;
    Apply(hide, 0.0f);
    while (true) {
        if (!IsCurrent(version) || token.IsCancellationRequested()) co_return;
        const auto elapsed = static_cast<float>(platform::Time::UnscaledNow() - start);
        const float progress = duration > 0 ? elapsed / duration : 1.0f;
        Apply(hide, progress);
        if (progress >= 1.0f) co_return;
        if (MaxAnimationWaitSeconds > 0 && elapsed >= MaxAnimationWaitSeconds) {
            platform::Log::Warning("DialogAnimator timed out waiting for state tag '{}', this: {}",
                                   hide ? HideStateTag : ShowStateTag, DisplayText());
            co_return;
        }
        bool cancelled = false;
        try {
            co_await platform::NextFrame(token);
        } catch (const platform::OperationCanceled&) {
            cancelled = true;
        }
        if (cancelled) co_return;
    }
}

Task<void> DialogAnimator::ShowAsync(CancellationToken token) {
    if (!GetGameObject().ActiveSelf()) {
        _skipNextOnEnableShow = true;
        auto* rect = dynamic_cast<platform::RectTransform*>(&GetTransform());
        const glm::vec2 position = rect != nullptr ? rect->AnchoredPosition() : glm::vec2(0.0f);
        if (rect != nullptr) rect->SetAnchoredPosition(OffScreen);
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
    co_await PlayClip(false, version, _operationCts->Token());
    CompleteOperation(version);
}

Task<void> DialogAnimator::HideAsync(CancellationToken token) {
    const int version = BeginOperation(true, token);
    co_await PlayClip(true, version, _operationCts->Token());
    if (IsCurrent(version) && !IsDestroyed()) {
        _isShown = false;
        GetGameObject().SetActive(false);
    }
    CompleteOperation(version);
}

namespace DialogAnimatorExtensions {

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

Task<bool> TryShowAsync(GameObject* object, CancellationToken token) {
    if (object == nullptr) return Task<bool>::FromResult(false);
    if (auto* animator = object->GetComponent<DialogAnimator>()) {
        auto shown = animator->ShowAsync(token);
        return [](Task<void> task) -> Task<bool> {
            co_await task;
            co_return true;
        }(std::move(shown));
    }
    object->SetActive(true);
    return Task<bool>::FromResult(false);
}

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
