/*
 * Declares components that are set up through public fields and then driven by pointer callbacks
 * or direct calls. ExpandingButton knows its PointerLongPressHandler through a handle and hears of
 * a long press through that handler's event, so the handle must be set before Wire is called. The
 * scale and drag components read their starting state at first use if it has not been read yet,
 * while TweenHelpers keeps no state at all.
 */
#pragma once
// Small interaction widgets: a press held for a while that then swallows the click, a button with a tap
// and a long-press action whose graphic fills exactly the long-press time, a one-shot scale pop with an
// optional endless pulse, a panel the player drags around inside a bounding rectangle, and the points
// of an arc between two positions.

#include "platform/core/Cancellation.h"
#include "platform/core/Event.h"
#include "platform/core/Task.h"
#include "platform/input/PointerHandlers.h"
#include "platform/ui/UIBehaviour.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Animator;
class Canvas;
class Graphic;
class Tween;
}  // namespace platform

namespace Game {

// A press is either waiting or active. The started event is raised when a wait runs out, and the
// ended event follows only a started one, on release, on disabling or on a new press. A short tap
// raises neither.
class PointerLongPressHandler : public platform::UIBehaviour,
                                public platform::IPointerDownHandler,
                                public platform::IPointerUpHandler {
public:
    platform::Event<PointerLongPressHandler&> m_OnLongPressStarted;
    platform::Event<PointerLongPressHandler&> m_OnLongPressEnded;
    // Read when a press begins; a change during a press counts from the next one.
    float m_WaitForLongPressDuration = 1.0f;
    // When false the wait runs on unscaled time, so a long press still completes while the game's
    // time scale is zero.
    bool m_UseTimeScale = false;

    platform::Event<PointerLongPressHandler&>& OnLongPressStarted() { return m_OnLongPressStarted; }
    platform::Event<PointerLongPressHandler&>& OnLongPressEnded() { return m_OnLongPressEnded; }
    float WaitForLongPressDuration() const { return m_WaitForLongPressDuration; }
    bool UseTimeScale() const { return m_UseTimeScale; }
    bool IsLongPressActive() const { return m_IsLongPressActive; }

    void OnPointerDown(platform::PointerEventData& data) override;
    void OnPointerUp(platform::PointerEventData& data) override;

protected:
    void OnDisable() override;

private:
    void Stop();
    platform::Task<void> Wait(std::shared_ptr<platform::PointerEventData> data, platform::CancellationToken token);
    // Stays set after the delay has run out, until Stop takes it.
    std::unique_ptr<platform::CancellationTokenSource> _wait;
    bool m_IsLongPressActive = false;
};

// The animator, handler and graphic handles are each checked before use, so a button may lack some
// of them. Without a handler, taps still work but LongClicked is not raised.
class ExpandingButton : public platform::UIBehaviour,
                        public platform::IPointerDownHandler,
                        public platform::IPointerUpHandler {
public:
    // State names handed to the animator's Play; its states must carry the same names.
    static constexpr const char* Idle = "idle";
    static constexpr const char* Expanding = "expanding";

    platform::Handle<platform::Animator> m_Animator;
    platform::Handle<PointerLongPressHandler> m_LongPressHandler;
    platform::Handle<platform::Graphic> m_Graphic;
    glm::vec4 m_InteractableColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 m_NotInteractableColor{0.8f, 0.8f, 0.8f, 0.5f};
    std::string m_PressSoundEvent;
    std::string m_LongPressCompletedSoundEvent;

    // Listeners may subscribe here directly or through AddClicked; ClearClicked removes both
    // kinds.
    platform::Event<ExpandingButton&> SimpleClicked;
    platform::Event<ExpandingButton&> LongClicked;

    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool value);
    void AddClicked(std::function<void()> onSimpleClicked, std::function<void()> onLongClicked);
    void ClearClicked();
    // Wires the long-press handler; the screen calls it once the parts are set.
    void Wire();

    void OnPointerDown(platform::PointerEventData& data) override;
    void OnPointerUp(platform::PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ToIdle();
    void PlaySound(const std::string& event) const;
    void OnLongPress();
    bool m_Interactable = true;
    // Zero means not subscribed; otherwise the id that OnDestroy hands back to remove the
    // subscription.
    std::uint64_t _longPressId = 0;
};

// A one-shot pop and the endless pulse share one tween slot. A pop interrupts the pulse, which
// resumes when the pop completes.
class ScaleAnimationComponent : public platform::Component {
public:
    glm::vec3 TargetScale{1.25f};
    // Time for the whole pop, out and back; LoopDuration likewise covers one full swing of the
    // pulse.
    float Duration = 0.25f;
    glm::vec3 LoopTargetScale{1.25f};
    float LoopDuration = 0.25f;

    void PlayScale();
    void ChangeLoop(bool value);
    bool IsLooping() const { return _isLooping; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Kill();
    void StartPulse();
    std::shared_ptr<platform::Tween> _tween;
    bool _isLooping = false;
    // The scale that pops and pulses start from and return to.
    glm::vec3 _baseScale{1.0f};
    bool _started = false;
};

class UIDragMoveLazy : public platform::UIBehaviour,
                       public platform::IBeginDragHandler,
                       public platform::IDragHandler,
                       public platform::IEndDragHandler {
public:
    platform::Handle<platform::RectTransform> target;
    // If empty, Init fills it with the canvas rectangle, and it keeps that value afterwards.
    platform::Handle<platform::RectTransform> bounds;
    bool bringToFrontOnDrag = true;
    bool clampToBounds = true;

    void OnBeginDrag(platform::PointerEventData& data) override;
    void OnDrag(platform::PointerEventData& data) override;
    // Nothing to undo: the next OnBeginDrag overwrites the grab offset.
    void OnEndDrag(platform::PointerEventData&) override {}

private:
    void Init();
    glm::vec2 Clamp(glm::vec2 desired) const;
    // Set last in Init, so true means the target, bounds and canvas handles were all filled.
    bool _inited = false;
    platform::Handle<platform::Canvas> _canvas;
    platform::Handle<platform::RectTransform> _canvasRect;
    const platform::Camera* _fallbackEventCamera = nullptr;
    glm::vec2 _pointerOffset{0.0f};
};

class TweenHelpers {
public:
    // A quadratic curve from start to end whose control point leans sideways by the strength.
    static std::vector<glm::vec3> GetArcPath(glm::vec3 start, glm::vec3 end, int samples, float arcStrength);
};

}  // namespace Game
