/*
 * Runs a one-shot pop and an endless pulse on the object's local scale through one tween slot, so
 * starting either kills what was running and begins again from the remembered base scale.
 */
#include "game/ui/ScaleAnimationComponent.h"

#include "platform/animation/Tween.h"
#include "platform/animation/Tweens.h"
#include "platform/scene/Transform.h"

namespace Game {

void ScaleAnimationComponent::Start() { EnsureBaseScale(); }

void ScaleAnimationComponent::OnDestroy() { KillTween(); }

void ScaleAnimationComponent::EnsureBaseScale() {
    // Read only once, since a later read could catch the object mid-tween and keep that size as
    // its base.
    if (_hasBaseScale) return;
    _hasBaseScale = true;
    _baseScale = GetTransform().LocalScale();
}

void ScaleAnimationComponent::KillTween() {
    if (_tween) _tween->Kill();
    _tween.reset();
}

void ScaleAnimationComponent::PlayScale() {
    EnsureBaseScale();
    KillTween();
    GetTransform().SetLocalScale(_baseScale);
    // Two Yoyo loops of half the time: 0.25 s gives 0.125 s out and 0.125 s back.
    auto tween = platform::Tweens::Scale(GetTransform(), TargetScale, Duration / 2.0f);
    tween->SetLoops(2, platform::LoopType::Yoyo).SetLink(*this).OnComplete([this] {
        _tween.reset();
        if (_isLooping) StartPulse();
    });
    _tween = tween;
}

void ScaleAnimationComponent::ChangeLoop(bool value) {
    if (_isLooping == value) return;
    _isLooping = value;
    EnsureBaseScale();
    KillTween();
    GetTransform().SetLocalScale(_baseScale);
    if (_isLooping) StartPulse();
}

void ScaleAnimationComponent::StartPulse() {
    auto tween = platform::Tweens::Scale(GetTransform(), LoopTargetScale, LoopDuration / 2.0f);
    tween->SetLoops(platform::Tween::Infinite, platform::LoopType::Yoyo).SetLink(*this);
    _tween = tween;
}

}  // namespace Game
