#pragma once
// A scroll view: content larger than its viewport, moved by dragging and the mouse wheel. Released, it
// glides on and slows down (inertia); dragged past an end it stretches with growing resistance and springs
// back (elastic), or stops hard (clamped). A drag that runs along the axis it cannot scroll is handed to
// the scroll view above it, so a horizontal strip inside a vertical list still lets the list scroll.
// Subclasses (recycling grids and lists) listen to ValueChanged or override the hooks.

#include "platform/input/PointerHandlers.h"
#include "platform/ui/UIBehaviour.h"

namespace platform {

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType : std::uint8_t { Unrestricted, Elastic, Clamped };

    RectTransform* Content() const { return _content.TryGet(); }
    void SetContent(RectTransform* content) { _content = Handle<RectTransform>(content); }
    // The visible window; the scroll view's own rectangle when none is set.
    RectTransform& Viewport() const;
    void SetViewport(RectTransform* viewport) { _viewport = Handle<RectTransform>(viewport); }

    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool value) { _horizontal = value; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool value) { _vertical = value; }
    MovementType GetMovementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    // Seconds the spring takes to bring an overstretched end back.
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float seconds) { _elasticity = seconds; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool value) { _inertia = value; }
    // The share of velocity left after one second of gliding.
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }
    // Canvas units per wheel step.
    float ScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float units) { _scrollSensitivity = units; }

    // Canvas units per second.
    glm::vec2 Velocity() const { return _velocity; }
    void SetVelocity(glm::vec2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = glm::vec2(0.0f); }
    bool IsDragging() const { return _dragging; }

    // 0 at the left or bottom end, 1 at the right or top end.
    glm::vec2 NormalizedPosition();
    void SetNormalizedPosition(glm::vec2 position);
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 1); }

    // Raised with the normalised position whenever the content moved.
    Event<glm::vec2>& ValueChanged() { return _valueChanged; }

    // The content's and the viewport's rectangles in the viewport's space, as last measured.
    UIRect ContentBounds() const { return _contentBounds; }
    UIRect ViewBounds() const { return _viewBounds; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

protected:
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void SetContentAnchoredPosition(glm::vec2 position);
    void UpdateBounds();

private:
    void SetNormalizedPositionOnAxis(float value, int axis);
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    bool LocalCursor(const PointerEventData& data, glm::vec2& local) const;
    bool ShouldHandToParent(const PointerEventData& data) const;
    void RaiseIfMoved();

    Handle<RectTransform> _content;
    Handle<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 60.0f;

    glm::vec2 _velocity{0.0f};
    bool _dragging = false;
    bool _scrolling = false;
    glm::vec2 _pointerStartLocal{0.0f};
    glm::vec2 _contentStartPosition{0.0f};
    glm::vec2 _previousPosition{0.0f};
    UIRect _previousContentBounds;
    UIRect _contentBounds;
    UIRect _viewBounds;
    Event<glm::vec2> _valueChanged;
};

}  // namespace platform
