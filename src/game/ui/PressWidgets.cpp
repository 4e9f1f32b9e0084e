/*
 * Runs the press, button, scale and drag widgets and samples arc points. A press starts a
 * cancellable delay in PointerLongPressHandler; when it runs out, the handler clears
 * eligibleForClick on the shared event data and raises its started event, which ExpandingButton
 * passes on as LongClicked. A release that still finds the flag set becomes SimpleClicked instead.
 * That link exists once Wire has run. ScaleAnimationComponent holds one tween at a time and kills
 * the old one before a pop or a loop change, and UIDragMoveLazy looks up its canvas when a drag
 * begins.
 */
#include "game/ui/PressWidgets.h"

#include "game/app/SoundManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Tweens.h"
#include "platform/core/Log.h"
#include "platform/input/PointerEventData.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransformUtility.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Game {

using platform::Handle;

// ---------------------------------------------------------------------------------------------------

void PointerLongPressHandler::OnPointerDown(platform::PointerEventData& data) {
    // A press that arrives while an older one is still held replaces it: the old wait is
    // cancelled, and a long press still active gets its ended event first.
    Stop();
    // Linking to the lifetime token ends the wait with the component as well, not just through
    // Stop.
    _wait = std::make_unique<platform::CancellationTokenSource>(
        platform::CancellationTokenSource::CreateLinked(LifetimeToken(), {}));
    // The coroutine writes to the event data after this call has returned, so it takes shared
    // ownership of it.
    Wait(data.shared_from_this(), _wait->Token()).Forget();
}

platform::Task<void> PointerLongPressHandler::Wait(std::shared_ptr<platform::PointerEventData> data,
                                                   platform::CancellationToken token) {
    bool cancelled = false;
    try {
        co_await platform::Delay(m_WaitForLongPressDuration,
                                 m_UseTimeScale ? platform::TimeKind::Scaled : platform::TimeKind::Unscaled, token);
    } catch (const platform::OperationCanceled&) {
        cancelled = true;
    }
    // The second test catches a token cancelled without the delay having thrown. Going on would
    // start a long press whose release has already passed.
    if (cancelled || token.IsCancellationRequested()) co_return;
    // Set before the event goes out, so a handler that disables this component makes Stop raise
    // the matching ended event.
    m_IsLongPressActive = true;
    // Releasing this pointer no longer clicks.
    data->eligibleForClick = false;
    m_OnLongPressStarted.Raise(*this);
}

void PointerLongPressHandler::OnPointerUp(platform::PointerEventData&) { Stop(); }

void PointerLongPressHandler::OnDisable() {
    Stop();
    UIBehaviour::OnDisable();
}

// Shared end of a press for release, disabling and a new press. It may be called at any time: with
// no wait and no active long press it does nothing.
void PointerLongPressHandler::Stop() {
    // Moving the source out empties _wait before Cancel runs, so a call back into Stop finds
    // nothing left to cancel.
    if (auto wait = std::move(_wait)) wait->Cancel();
    if (!m_IsLongPressActive) return;
    // Cleared before the event, so a handler that leads back here does not raise it twice.
    m_IsLongPressActive = false;
    m_OnLongPressEnded.Raise(*this);
}

// ---------------------------------------------------------------------------------------------------

void ExpandingButton::Wire() {
    auto* handler = m_LongPressHandler.TryGet();
    // A nonzero id means already subscribed, so a second call cannot make one long press count
    // twice.
    if (handler == nullptr || _longPressId != 0) return;
    _longPressId = handler->OnLongPressStarted().Add(*this, [this](PointerLongPressHandler&) { OnLongPress(); });
}

void ExpandingButton::OnDestroy() {
    if (auto* handler = m_LongPressHandler.TryGet()) handler->OnLongPressStarted().Remove(_longPressId);
    UIBehaviour::OnDestroy();
}

void ExpandingButton::OnEnable() {
    UIBehaviour::OnEnable();
    // Applies the stored state again, so a graphic assigned after the last SetInteractable still
    // gets the right colour.
    SetInteractable(m_Interactable);
}

void ExpandingButton::SetInteractable(bool value) {
    m_Interactable = value;
    if (auto* graphic = m_Graphic.TryGet()) graphic->SetColor(value ? m_InteractableColor : m_NotInteractableColor);
}

// Either action may be empty. Calls add up: a second call keeps the first one's actions until
// ClearClicked.
void ExpandingButton::AddClicked(std::function<void()> onSimpleClicked, std::function<void()> onLongClicked) {
    if (onSimpleClicked)
        SimpleClicked.Add(*this, [action = std::move(onSimpleClicked)](ExpandingButton&) { action(); });
    if (onLongClicked) LongClicked.Add(*this, [action = std::move(onLongClicked)](ExpandingButton&) { action(); });
}

void ExpandingButton::ClearClicked() {
    SimpleClicked.Clear();
    LongClicked.Clear();
}

void ExpandingButton::ToIdle() {
    if (auto* graphic = m_Graphic.TryGet()) graphic->GetTransform().SetLocalScale(glm::vec3(1.0f));
    if (auto* animator = m_Animator.TryGet()) {
        // OnPointerDown tied the speed to the long-press time; without this reset the idle state
        // would play at that speed too.
        animator->SetSpeed(1.0f);
        animator->Play(Idle);
    }
}

void ExpandingButton::PlaySound(const std::string& event) const {
    if (SoundManager::HasInstance() && !event.empty()) SoundManager::Instance().PlayOneShot(event);
}

void ExpandingButton::OnPointerDown(platform::PointerEventData&) {
    if (!m_Interactable) return;
    if (auto* graphic = m_Graphic.TryGet()) graphic->GetTransform().SetLocalScale(glm::vec3(1.0f));
    if (auto* animator = m_Animator.TryGet()) {
        // A one-second expanding clip then ends exactly when the long press fires.
        const float wait = m_LongPressHandler ? m_LongPressHandler->WaitForLongPressDuration() : 1.0f;
        // A wait of 0.5 gives speed 2, so a one-second clip lasts half a second. A wait of zero or
        // less keeps speed 1 and avoids the division.
        animator->SetSpeed(wait > 0 ? 1.0f / wait : 1.0f);
        animator->Play(Expanding);
    }
}

// The visuals are reset before the checks, so a button made non-interactable during a press does
// not stay in its expanding state. After a long press eligibleForClick is false and the release
// ends at the second line.
void ExpandingButton::OnPointerUp(platform::PointerEventData& data) {
    ToIdle();
    if (!m_Interactable || !data.eligibleForClick) return;
    PlaySound(m_PressSoundEvent);
    SimpleClicked.Raise(*this);
}

// Runs from the handler's started event while the pointer is still down, so the button returns to
// idle before the release.
void ExpandingButton::OnLongPress() {
    if (!m_Interactable) return;
    ToIdle();
    PlaySound(m_LongPressCompletedSoundEvent);
    LongClicked.Raise(*this);
}

// ---------------------------------------------------------------------------------------------------

void ScaleAnimationComponent::Start() {
    _baseScale = GetTransform().LocalScale();
    _started = true;
}

void ScaleAnimationComponent::OnDestroy() {
    Kill();
    Component::OnDestroy();
}

void ScaleAnimationComponent::Kill() {
    if (_tween) _tween->Kill();
    _tween.reset();
}

void ScaleAnimationComponent::PlayScale() {
    if (!_started) Start();
    Kill();
    // The killed tween may have stopped part way; starting from the base scale keeps quick repeats
    // from building on an enlarged one.
    GetTransform().SetLocalScale(_baseScale);
    auto tween = platform::Tweens::Scale(GetTransform(), TargetScale, Duration / 2);
    // Two yoyo loops of half the duration: 0.25 gives 0.125 out and 0.125 back, ending on the base
    // scale.
    tween->SetLoops(2, platform::LoopType::Yoyo).SetTarget(GetGameObject());
    // The callback holds a handle instead of a bare pointer, so it does nothing once the component
    // is gone.
    Handle<ScaleAnimationComponent> self(this);
    tween->OnComplete([self] {
        // The pop killed any running pulse, so a component that is still looping starts it again
        // here.
        if (auto* held = self.TryGet(); held != nullptr && held->_isLooping) held->StartPulse();
    });
    _tween = tween;
}

// The pulse swings between the scale it finds and the target, so callers must have the object at
// its base scale and no other tween running.
void ScaleAnimationComponent::StartPulse() {
    auto tween = platform::Tweens::Scale(GetTransform(), LoopTargetScale, LoopDuration / 2);
    tween->SetLoops(platform::Tween::Infinite, platform::LoopType::Yoyo).SetTarget(GetGameObject());
    _tween = tween;
}

void ScaleAnimationComponent::ChangeLoop(bool value) {
    // Setting the same value again leaves a running pulse undisturbed.
    if (value == _isLooping) return;
    if (!_started) Start();
    _isLooping = value;
    // Both directions pass through the base scale: switching on starts the pulse from it, and
    // switching off leaves no half-grown object. A pop in progress is cut short.
    Kill();
    GetTransform().SetLocalScale(_baseScale);
    if (_isLooping) StartPulse();
}

// ---------------------------------------------------------------------------------------------------

void UIDragMoveLazy::Init() {
    // A failed attempt leaves _inited false, so the next drag tries again, for instance after the
    // panel has been put under a canvas.
    if (_inited) return;
    if (!target) target = Handle<platform::RectTransform>(&GetRectTransform());
    auto* canvas = GetRectTransform().FindCanvas();
    if (canvas == nullptr) {
        platform::Log::Error("UIDragMoveLazy: Canvas not found in parents.");
        return;
    }
    _canvas = Handle<platform::Canvas>(canvas);
    auto* rect = dynamic_cast<platform::RectTransform*>(&canvas->GetTransform());
    if (rect == nullptr) {
        platform::Log::Error("UIDragMoveLazy: Canvas RectTransform missing.");
        return;
    }
    _canvasRect = Handle<platform::RectTransform>(rect);
    // Bounds set beforehand are kept; without them the whole canvas is the limit.
    if (!bounds) bounds = _canvasRect;
    _fallbackEventCamera = canvas->WorldCamera();
    _inited = true;
}

void UIDragMoveLazy::OnBeginDrag(platform::PointerEventData& data) {
    if (data.button != platform::PointerButton::Left) return;
    Init();
    if (!_inited) return;
    if (bringToFrontOnDrag) target->GetGameObject().SetAsLastSibling();
    glm::vec2 local{0.0f};
    platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*_canvasRect, data.position,
                                                                       _fallbackEventCamera, local);
    // Remembers where the panel was grabbed so that it does not jump to the pointer. Panel at
    // (100, 50) and pointer at (110, 45) give (-10, 5); a pointer moved to (150, 45) then puts the
    // panel at (140, 50).
    _pointerOffset = glm::vec2(target->LocalPosition()) - local;
}

void UIDragMoveLazy::OnDrag(platform::PointerEventData& data) {
    if (!_inited || !target) return;
    glm::vec2 local{0.0f};
    if (!platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*_canvasRect, data.position,
                                                                            _fallbackEventCamera, local))
        return;
    glm::vec2 desired = local + _pointerOffset;
    if (clampToBounds) desired = Clamp(desired);
    target->SetLocalPosition({desired.x, desired.y, 0.0f});
}

glm::vec2 UIDragMoveLazy::Clamp(glm::vec2 desired) const {
    auto* moved = target.TryGet();
    auto* area = bounds.TryGet();
    if (moved == nullptr || area == nullptr) return desired;
    // Try the place, read the corners where the bounds see them, and put the panel back.
    const glm::vec3 before = moved->LocalPosition();
    moved->SetLocalPosition({desired.x, desired.y, 0.0f});
    const platform::UIRect box = moved->RectIn(*area);
    moved->SetLocalPosition(before);
    const platform::UIRect limits = area->GetRect();
    // Corrects one side per axis at most. With limits from 0 to 800, a box from -30 to 170 gets a
    // shift of +30, and one from 700 to 900 gets -100.
    glm::vec2 shift{0.0f};
    if (box.x < limits.x) shift.x = limits.x - box.x;
    else if (box.XMax() > limits.XMax())
        shift.x = limits.XMax() - box.XMax();
    if (box.y < limits.y) shift.y = limits.y - box.y;
    else if (box.YMax() > limits.YMax())
        shift.y = limits.YMax() - box.YMax();
    return desired + shift;
}

// ---------------------------------------------------------------------------------------------------

std::vector<glm::vec3> TweenHelpers::GetArcPath(glm::vec3 start, glm::vec3 end, int samples, float arcStrength) {
    glm::vec3 control = (start + end) * 0.5f;
    const float dx = end.x - start.x;
    // The relative limit is far below any ordinary dx, so this holds just for a dx of zero or next
    // to it. A vertical path has no side to lean to and stays a straight line.
    const bool straight = std::abs(dx) < std::max(1e-6f * std::abs(dx), 8 * FLT_TRUE_MIN);
    if (!straight) {
        const float sign = dx >= 0 ? 1.0f : -1.0f;
        // From (0, 0) to (30, 40) with strength 0.5 the distance is 50, so the control point moves
        // from (15, 20) to (40, 20). A path to the left leans left.
        control.x += sign * glm::distance(start, end) * arcStrength;
    }
    // Without samples the path is its start alone.
    if (samples <= 0) return {start};
    std::vector<glm::vec3> points;
    // Both ends are included, so 4 samples give 5 points, at t = 0, 0.25, 0.5, 0.75 and 1.
    for (int i = 0; i <= samples; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(samples);
        const float u = 1.0f - t;
        points.push_back(u * u * start + 2.0f * u * t * control + t * t * end);
    }
    return points;
}

}  // namespace Game
