/*
 * Turns anchors, pivot and size delta into a local position and a computed size, and passes size
 * changes down the tree. The local position is stored and the anchored position is derived from it
 * by subtracting _reference, so code that changes _reference must decide which of the two stays
 * put. Most setters end in Recalculate, which refreshes _reference and _size. Only a changed size
 * goes on to NotifySizeChanged, which tells the components, raises the event and then recalculates
 * the children.
 */
#include "platform/ui/RectTransform.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/Layout.h"
#include "platform/ui/UIBehaviour.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

// Rectangles that don't meet give an empty result, not a negative size: for x ranges 0..10 and
// 20..30, lo is 20 and hi is 10, so hi is raised to 20 and the width is 0.
UIRect UIRect::Intersect(const UIRect& o) const {
    const glm::vec2 lo = glm::max(Min(), o.Min());
    const glm::vec2 hi = glm::min(Max(), o.Max());
    return MinMax(lo, glm::max(lo, hi));
}

RectTransform& UIBehaviour::GetRectTransform() const {
    auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
    if (rect == nullptr) throw std::logic_error("UI component on an object without a RectTransform: " + DisplayText());
    return *rect;
}

bool UIBehaviour::HasRect() const {
    return HasGameObject() && dynamic_cast<RectTransform*>(&GetTransform()) != nullptr;
}

glm::vec2 RectTransform::AnchoredPosition() const { return glm::vec2(LocalPosition()) - _reference; }

glm::vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }

glm::vec2 RectTransform::OffsetMax() const { return AnchoredPosition() + _sizeDelta * (glm::vec2(1.0f) - _pivot); }

// The anchored position and size delta are kept, so the rectangle itself moves and grows. In a 200
// wide parent with centred pivots, taking x from 0.5 to 0 with the max at 0.5 and a delta of 100
// moves the reference from 0 to -50 and the size from 100 to 200.
void RectTransform::SetAnchorMin(glm::vec2 value) {
    if (value == _anchorMin) return;
    const glm::vec2 anchored = AnchoredPosition();
    _anchorMin = value;
    SetAnchoredPosition(anchored);
    Recalculate();
}

void RectTransform::SetAnchorMax(glm::vec2 value) {
    if (value == _anchorMax) return;
    const glm::vec2 anchored = AnchoredPosition();
    _anchorMax = value;
    SetAnchoredPosition(anchored);
    Recalculate();
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    // Each call lays out on its own, so size listeners can run twice, the first time with the new
    // min and the old max.
    SetAnchorMin(min);
    SetAnchorMax(max);
}

void RectTransform::SetPivot(glm::vec2 value) {
    if (value == _pivot) return;
    const glm::vec2 anchored = AnchoredPosition();
    _pivot = value;
    bool hasParent = false;
    // With the anchors apart, the reference point depends on the pivot, so it is refreshed before
    // the anchored position is put back.
    _reference = AnchorReference(ParentRect(hasParent));
    SetAnchoredPosition(anchored);
    // The rectangle's own corners moved relative to its origin, so the children's frame moved too.
    if (HasGameObject())
        for (const auto& child : std::vector(GetGameObject().Children()))
            if (auto* rect = dynamic_cast<RectTransform*>(&child->GetTransform())) rect->Recalculate();
    CanvasUpdateRegistry::MarkDrawDirty(*this);
}

void RectTransform::SetSizeDelta(glm::vec2 value) {
    if (value == _sizeDelta) return;
    _sizeDelta = value;
    Recalculate();
}

void RectTransform::SetAnchoredPosition(glm::vec2 value) {
    const glm::vec3 local = LocalPosition();
    const glm::vec2 wanted = _reference + value;
    if (wanted.x == local.x && wanted.y == local.y) return;
    // Depth is not part of the layout, so z passes through unchanged.
    SetLocalPosition({wanted.x, wanted.y, local.z});
}

void RectTransform::SetOffsetMin(glm::vec2 value) {
    // Moves the lower-left corner and leaves the upper-right one in place. With pivot 0.5, size
    // 100 and position 0, a value of -30 gives a shift of 20, position 10 and size 80, so the
    // upper offset is still 10 + 40 = 50.
    const glm::vec2 shift = value - OffsetMin();
    const glm::vec2 anchored = AnchoredPosition() + shift * (glm::vec2(1.0f) - _pivot);
    _sizeDelta -= shift;
    SetAnchoredPosition(anchored);
    Recalculate();
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
    const glm::vec2 shift = value - OffsetMax();
    // The mirror case: the position takes the pivot's share of the shift, which cancels the growth
    // on the lower-left side.
    const glm::vec2 anchored = AnchoredPosition() + shift * _pivot;
    _sizeDelta += shift;
    SetAnchoredPosition(anchored);
    Recalculate();
}

void RectTransform::Stretch() {
    // With the anchors on the parent's corners, a zero delta makes the size equal to the parent's,
    // and a zero position then makes the edges coincide.
    SetAnchors({0, 0}, {1, 1});
    SetSizeDelta({0, 0});
    SetAnchoredPosition({0, 0});
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    bool hasParent = false;
    const glm::vec2 parentSize = ParentRect(hasParent).Size();
    glm::vec2 delta = _sizeDelta;
    // Solves the size formula of Recalculate for the delta: with a 400 wide parent, anchors at
    // 0.25 and 0.75 and a wanted size of 300, the delta is 300 - 200 = 100.
    delta[axis] = size - parentSize[axis] * (_anchorMax[axis] - _anchorMin[axis]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    const int axis = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == RectEdge::Top || edge == RectEdge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    glm::vec2 min = _anchorMin;
    glm::vec2 max = _anchorMax;
    // Both anchors meet on the edge, so the parent adds nothing to the size and the delta is the
    // size itself.
    min[axis] = anchor;
    max[axis] = anchor;
    SetAnchors(min, max);
    glm::vec2 delta = _sizeDelta;
    delta[axis] = size;
    SetSizeDelta(delta);
    glm::vec2 anchored = AnchoredPosition();
    // The position is that of the pivot, not of the edge. For the right edge with inset 10, size
    // 100 and pivot 0.5 it is -10 - 50 = -60, which puts the right side at -10.
    anchored[axis] = fromEnd ? -inset - size * (1.0f - _pivot[axis]) : inset + size * _pivot[axis];
    SetAnchoredPosition(anchored);
}

UIRect RectTransform::GetRect() const { return {-_pivot.x * _size.x, -_pivot.y * _size.y, _size.x, _size.y}; }

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    const UIRect r = GetRect();
    return {TransformPoint({r.x, r.y, 0}), TransformPoint({r.x, r.YMax(), 0}), TransformPoint({r.XMax(), r.YMax(), 0}),
            TransformPoint({r.XMax(), r.y, 0})};
}

UIRect RectTransform::RectIn(const Transform& space) const {
    // Starts inside out so that the first corner sets both limits. A rotated rectangle gets a
    // larger box: a square of 100 turned by 45 degrees gives about 141 on each side.
    glm::vec2 lo(std::numeric_limits<float>::max());
    glm::vec2 hi(std::numeric_limits<float>::lowest());
    for (const auto& corner : WorldCorners()) {
        const glm::vec2 p = glm::vec2(space.InverseTransformPoint(corner));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return UIRect::MinMax(lo, hi);
}

Canvas* RectTransform::FindCanvas() const {
    if (!HasGameObject()) return nullptr;
    return GetGameObject().GetComponentInParent<Canvas>(true);
}

Canvas* RectTransform::FindRootCanvas() const {
    Canvas* found = nullptr;
    if (!HasGameObject()) return nullptr;
    // Climbs to the top without stopping at the first match, so the last canvas found is the
    // outermost.
    for (const GameObject* object = &GetGameObject(); object != nullptr; object = object->Parent())
        if (auto* canvas = object->GetComponent<Canvas>()) found = canvas;
    return found;
}

void RectTransform::SetRenderOffset(glm::vec2 offset) {
    if (offset == _renderOffset) return;
    _renderOffset = offset;
    CanvasUpdateRegistry::MarkDrawDirty(*this);
}

UIRect RectTransform::ParentRect(bool& hasParent) const {
    const auto* parent = dynamic_cast<const RectTransform*>(Parent());
    hasParent = parent != nullptr;
    // Without a RectTransform above, the empty rectangle makes the reference point zero and the
    // size equal to the size delta.
    return parent != nullptr ? parent->GetRect() : UIRect{};
}

glm::vec2 RectTransform::AnchorReference(const UIRect& parent) const {
    // The point between the anchors at the pivot's fraction: for a parent spanning -100..100,
    // anchors 0 and 1 and pivot 0.25, it is -50.
    return parent.Min() + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void RectTransform::Recalculate() {
    bool hasParent = false;
    const UIRect parent = ParentRect(hasParent);
    // Must be read before _reference changes, since it is measured from the old one; reapplying it
    // afterwards carries the rectangle along with its anchors.
    const glm::vec2 anchored = AnchoredPosition();
    _reference = AnchorReference(parent);
    SetAnchoredPosition(anchored);
    const glm::vec2 size = parent.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    // Children depend only on this rectangle's size and pivot, so an unchanged size ends the pass
    // here.
    if (size != _size) {
        _size = size;
        NotifySizeChanged();
    }
}

void RectTransform::NotifySizeChanged() {
    CanvasUpdateRegistry::MarkDrawDirty(*this);
    if (!HasGameObject()) return;
    GameObject& object = GetGameObject();
    // Components and listeners run before the children are laid out, so child sizes read from
    // there may still be the old ones.
    for (auto* behaviour : object.GetComponents<UIBehaviour>()) behaviour->OnRectTransformDimensionsChange();
    _sizeChanged.Raise();
    for (const auto& child : std::vector(object.Children()))
        if (!child->IsDestroyed())
            if (auto* rect = dynamic_cast<RectTransform*>(&child->GetTransform())) rect->Recalculate();
}

void RectTransform::Awake() { Recalculate(); }

void RectTransform::OnEnable() {
    CanvasUpdateRegistry::MarkDrawDirty(*this);
    LayoutRebuilder::MarkLayoutForRebuild(*this);
}

void RectTransform::OnDisable() {
    CanvasUpdateRegistry::MarkDrawDirty(*this);
    LayoutRebuilder::MarkLayoutForRebuild(*this);
}

void RectTransform::OnTransformParentChanged() {
    Transform::OnTransformParentChanged();
    // The object keeps the local position its move gave it; only the frame it is measured in changes.
    bool hasParent = false;
    const UIRect parent = ParentRect(hasParent);
    // Unlike in Recalculate, the anchored position is not reapplied, so it is the value that
    // changes when the reference point does.
    _reference = AnchorReference(parent);
    const glm::vec2 size = parent.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    if (size != _size) {
        _size = size;
        NotifySizeChanged();
    }
    LayoutRebuilder::MarkLayoutForRebuild(*this);
}

void RectTransform::OnTransformChildrenChanged() {
    for (const auto& child : std::vector(GetGameObject().Children()))
        if (!child->IsDestroyed())
            if (auto* rect = dynamic_cast<RectTransform*>(&child->GetTransform())) rect->Recalculate();
    CanvasUpdateRegistry::MarkDrawDirty(*this);
}

void RectTransform::OnInvalidated() { CanvasUpdateRegistry::MarkDrawDirty(*this); }

}  // namespace platform
