/*
 * Moves a content rectangle within a viewport by drag, wheel, glide and spring. UpdateBounds
 * measures both rectangles in the viewport's space, and CalculateOffset tells from them how far a
 * move would leave a gap at an end, so the bounds must be fresh before it is asked. Drag handlers
 * place the content directly, while LateUpdate samples its velocity during a drag, glides or
 * springs once it is released, and finally reports movement to listeners.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/core/Time.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// How far content moves when pulled `overStretch` past an end of a view `viewSize` long: less and less.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    const float sign = overStretch < 0 ? -1.0f : 1.0f;
    // The result approaches viewSize but never reaches it: in a view of 100, a pull of 100 gives
    // about 35.5 and a pull of 200 about 52.4.
    return (1.0f - 1.0f / (std::abs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize * sign;
}

// A critically damped spring towards the target, which reaches it in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below valid when the elasticity is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for any positive step, so a long frame can't
    // make the spring blow up.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        // With the result set to the target this comes to zero, so the spring comes to rest there.
        velocity = dt > 0 ? (result - target) / dt : 0;
    }
    return result;
}

}  // namespace

RectTransform& ScrollRect::Viewport() const {
    if (auto* viewport = _viewport.TryGet()) return *viewport;
    return GetRectTransform();
}

void ScrollRect::OnEnable() {
    UpdateBounds();
    // Takes the current state as the baseline, so that enabling alone does not count as movement
    // in the next LateUpdate.
    _previousPosition = Content() != nullptr ? Content()->AnchoredPosition() : glm::vec2(0.0f);
    _previousContentBounds = _contentBounds;
}

void ScrollRect::OnDisable() {
    // A drag or glide cut off by disabling must not carry on when the view is enabled again.
    _dragging = false;
    _scrolling = false;
    _velocity = glm::vec2(0.0f);
}

void ScrollRect::UpdateBounds() {
    RectTransform& viewport = Viewport();
    _viewBounds = viewport.GetRect();
    RectTransform* content = Content();
    if (content == nullptr) {
        _contentBounds = {};
        return;
    }
    UIRect bounds = content->RectIn(viewport);
    // Content smaller than the view behaves as if it filled it, its pivot deciding where the extra goes.
    const glm::vec2 excess = _viewBounds.Size() - bounds.Size();
    const glm::vec2 pivot = content->Pivot();
    // For a view 300 high and content 100 high with its pivot at the top (1), the lower edge drops
    // by 200: the top stays and the extra goes below. The padded bounds are as large as the view,
    // so such content is held at its place.
    if (excess.x > 0) {
        bounds.x -= excess.x * pivot.x;
        bounds.width += excess.x;
    }
    if (excess.y > 0) {
        bounds.y -= excess.y * pivot.y;
        bounds.height += excess.y;
    }
    _contentBounds = bounds;
}

glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset{0.0f};
    if (_movementType == MovementType::Unrestricted) return offset;
    // The bounds are tested as if already moved by delta. For a view of 0..100 and content of
    // 0..300, a delta of 20 opens a gap at the low end and returns -20. Bounds from UpdateBounds
    // are at least as large as the view, so both ends can't have a gap at once.
    const glm::vec2 min = _contentBounds.Min() + delta;
    const glm::vec2 max = _contentBounds.Max() + delta;
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !_horizontal : !_vertical) continue;
        if (min[axis] > _viewBounds.Min()[axis]) offset[axis] = _viewBounds.Min()[axis] - min[axis];
        else if (max[axis] < _viewBounds.Max()[axis])
            offset[axis] = _viewBounds.Max()[axis] - max[axis];
    }
    return offset;
}

bool ScrollRect::LocalCursor(const PointerEventData& data, glm::vec2& local) const {
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(Viewport(), data.position, data.PressEventCamera(),
                                                                    local);
}

bool ScrollRect::ShouldHandToParent(const PointerEventData& data) const {
    const glm::vec2 moved = data.position - data.pressPosition;
    // An exactly diagonal move stays with this view, because the comparison is strict.
    if (!_horizontal && std::abs(moved.x) > std::abs(moved.y)) return true;
    if (!_vertical && std::abs(moved.y) > std::abs(moved.x)) return true;
    return false;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    // Ends a glide before a drag has begun; content past an elastic end still springs back.
    _velocity = glm::vec2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsActiveAndEnabled()) return;
    if (ShouldHandToParent(data)) {
        GameObject* parent = GetGameObject().Parent();
        // When nothing above handles drags, this view takes the drag itself.
        if (GameObject* target = EventSystem::GetEventHandler<IDragHandler>(parent)) {
            data.pointerDrag = Handle<GameObject>(target);
            // The new target missed the start of this gesture, so it gets the preparation call
            // before the begin call. This view returns with _dragging unset and its own OnDrag
            // does nothing.
            EventSystem::Execute<IInitializePotentialDragHandler>(
                target, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
            EventSystem::Execute<IBeginDragHandler>(target, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
            return;
        }
    }
    UpdateBounds();
    // Measured from where the finger went down, so the content keeps up with it past the drag threshold.
    PointerEventData start = data;
    start.position = data.pressPosition;
    // Without a start point on the plane there is nothing to measure the drag from, so it does not
    // begin.
    if (!LocalCursor(start, _pointerStartLocal)) return;
    _contentStartPosition = Content() != nullptr ? Content()->AnchoredPosition() : glm::vec2(0.0f);
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!_dragging || data.button != PointerButton::Left || Content() == nullptr) return;
    glm::vec2 local;
    if (!LocalCursor(data, local)) return;
    UpdateBounds();
    // Worked out from the start of the drag each time instead of added up per event, so resistance
    // applied to one event doesn't build up in the next.
    glm::vec2 position = _contentStartPosition + (local - _pointerStartLocal);
    if (!_horizontal) position.x = Content()->AnchoredPosition().x;
    if (!_vertical) position.y = Content()->AnchoredPosition().y;
    const glm::vec2 offset = CalculateOffset(position - Content()->AnchoredPosition());
    // Brings the content back to its end; for clamped movement that is final. Elastic then gives
    // part of the pull back: in a view of 100, an offset of -100 leaves the content about 35.5
    // past the end.
    position += offset;
    if (_movementType == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], _viewBounds.Size()[axis]);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    // The velocity is kept, since LateUpdate glides on with it.
    _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!IsActiveAndEnabled() || Content() == nullptr) return;
    UpdateBounds();
    glm::vec2 delta = data.scrollDelta;
    // A plain wheel scrolls whichever axis the view has.
    if (_vertical && !_horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (_horizontal && !_vertical) {
        // The sign flips so that wheel up moves towards the left end: a delta y of 1 becomes x -1,
        // and the content moves right by the sensitivity, 60 by default.
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = -delta.y;
        delta.y = 0;
    }
    // Wheel up shows what lies above, so the content goes down.
    glm::vec2 position = Content()->AnchoredPosition() + glm::vec2(-delta.x, -delta.y) * _scrollSensitivity;
    // The correction is applied in full for elastic movement too, so the wheel doesn't stretch
    // past an end.
    if (_movementType != MovementType::Unrestricted)
        position += CalculateOffset(position - Content()->AnchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

// Dragging, the wheel and LateUpdate move the content through this hook, but
// SetNormalizedPositionOnAxis does not, so an override won't see those moves.
void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
    RectTransform* content = Content();
    if (content == nullptr) return;
    if (!_horizontal) position.x = content->AnchoredPosition().x;
    if (!_vertical) position.y = content->AnchoredPosition().y;
    if (position != content->AnchoredPosition()) {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::LateUpdate() {
    RectTransform* content = Content();
    if (content == nullptr) return;
    UpdateBounds();
    const float dt = Time::UnscaledDeltaTime();
    const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    if (!_dragging && (offset != glm::vec2(0.0f) || _velocity != glm::vec2(0.0f)) && dt > 0) {
        glm::vec2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // Each axis is handled alone: one can spring back from its end while the other glides.
            if (_movementType == MovementType::Elastic && offset[axis] != 0) {
                float speed = _velocity[axis];
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, _elasticity, dt);
                // The speed only fades towards zero, so below 1 unit per second it is cut off to
                // let the movement end.
                if (std::abs(speed) < 1) speed = 0;
                _velocity[axis] = speed;
            } else if (_inertia) {
                // Raising the rate to dt makes the slowdown independent of the frame rate: at
                // 0.135, half a second leaves about 0.367, and two such steps leave 0.135.
                _velocity[axis] *= std::pow(_decelerationRate, dt);
                if (std::abs(_velocity[axis]) < 1) _velocity[axis] = 0;
                position[axis] += _velocity[axis] * dt;
            } else {
                _velocity[axis] = 0;
            }
        }
        if (_movementType == MovementType::Clamped) {
            const glm::vec2 clamp = CalculateOffset(position - content->AnchoredPosition());
            position += clamp;
            // An axis stopped at its end loses its velocity, or it would push against the end each
            // frame.
            for (int axis = 0; axis < 2; ++axis)
                if (clamp[axis] != 0) _velocity[axis] = 0;
        }
        SetContentAnchoredPosition(position);
    }
    if (_dragging && _inertia && dt > 0) {
        const glm::vec2 newVelocity = (content->AnchoredPosition() - _previousPosition) / dt;
        // Blends towards the latest speed, by a fifth for a dt of 0.02 and entirely from 0.1 up.
        // Holding the content still before letting go therefore drains the glide.
        _velocity = _velocity + (newVelocity - _velocity) * std::min(dt * 10.0f, 1.0f);
    }
    // Must follow the velocity sample, because it overwrites _previousPosition.
    RaiseIfMoved();
}

void ScrollRect::RaiseIfMoved() {
    RectTransform* content = Content();
    if (content == nullptr) return;
    // The bounds are compared too, so a resized content or changed view can raise the event
    // without a move.
    if (_contentBounds != _previousContentBounds || content->AnchoredPosition() != _previousPosition) {
        _valueChanged.Raise(NormalizedPosition());
        // Stored after the raise, so a move that a listener makes through SetNormalizedPosition is
        // not reported a second time.
        _previousPosition = content->AnchoredPosition();
        _previousContentBounds = _contentBounds;
    }
}

glm::vec2 ScrollRect::NormalizedPosition() {
    UpdateBounds();
    glm::vec2 result{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = _contentBounds.Size()[axis] - _viewBounds.Size()[axis];
        // With nothing hidden there is no range to divide by, so the answer is one end or the
        // other.
        if (hidden <= 0.001f) {
            result[axis] = _viewBounds.Min()[axis] > _contentBounds.Min()[axis] + 0.001f ? 1.0f : 0.0f;
            continue;
        }
        // With a view of 0..100 and content of -50..250, 200 units are hidden and 50 of them lie
        // below the view, which gives 0.25.
        result[axis] = (_viewBounds.Min()[axis] - _contentBounds.Min()[axis]) / hidden;
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    SetNormalizedPositionOnAxis(position.x, 0);
    SetNormalizedPositionOnAxis(position.y, 1);
}

void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
    RectTransform* content = Content();
    if (content == nullptr) return;
    UpdateBounds();
    const float hidden = _contentBounds.Size()[axis] - _viewBounds.Size()[axis];
    // The inverse of NormalizedPosition: 0.25 with 200 hidden puts the content's low edge 50 below
    // the view's. The value is not clamped; one outside 0..1 leaves the content past an end, and
    // LateUpdate brings it back unless movement is unrestricted.
    const float wantedMin = _viewBounds.Min()[axis] - value * hidden;
    glm::vec2 position = content->AnchoredPosition();
    const float shifted = position[axis] + wantedMin - _contentBounds.Min()[axis];
    if (std::abs(shifted - position[axis]) > 0.01f) {
        position[axis] = shifted;
        content->SetAnchoredPosition(position);
        // A leftover glide would carry the content away from the position just set.
        _velocity[axis] = 0;
        UpdateBounds();
    }
}

}  // namespace platform
