#pragma once
// The place of a UI element: a rectangle laid out in its parent's rectangle by anchors (fractions of the
// parent), a pivot (a fraction of its own size), an anchored position and a size delta. Everything is in
// canvas units, y up. The rectangle follows its parent: when the parent's size changes, the children are
// laid out again and each whose size changed hears about it.

#include "platform/core/Event.h"
#include "platform/scene/Transform.h"

#include <glm/glm.hpp>

#include <array>

namespace platform {

class Canvas;

struct UIRect {
    float x = 0;  // left
    float y = 0;  // bottom
    float width = 0;
    float height = 0;

    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Size() const { return {width, height}; }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    bool Overlaps(const UIRect& o) const { return o.XMax() > x && o.x < XMax() && o.YMax() > y && o.y < YMax(); }
    static UIRect MinMax(glm::vec2 min, glm::vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    UIRect Intersect(const UIRect& o) const;
    bool operator==(const UIRect&) const = default;
};

// Room kept inside a rectangle's edges.
struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
    bool operator==(const Padding&) const = default;
};

enum class RectEdge { Left, Right, Bottom, Top };

class RectTransform : public Transform {
public:
    glm::vec2 AnchorMin() const { return _anchorMin; }
    glm::vec2 AnchorMax() const { return _anchorMax; }
    glm::vec2 Pivot() const { return _pivot; }
    glm::vec2 SizeDelta() const { return _sizeDelta; }
    // Where the pivot lies relative to the anchors' reference point.
    glm::vec2 AnchoredPosition() const;
    // The lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    glm::vec2 OffsetMin() const;
    glm::vec2 OffsetMax() const;

    void SetAnchorMin(glm::vec2 value);
    void SetAnchorMax(glm::vec2 value);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 value);
    void SetSizeDelta(glm::vec2 value);
    void SetAnchoredPosition(glm::vec2 value);
    void SetOffsetMin(glm::vec2 value);
    void SetOffsetMax(glm::vec2 value);
    // Anchors to the whole parent with no offsets.
    void Stretch();
    // Sets the size on one axis (0 = x, 1 = y), keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Anchors to one edge of the parent, inset from it by `inset`, with the given size on that axis.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    // The rectangle in its own local space: the pivot is the origin.
    UIRect GetRect() const;
    glm::vec2 Size() const { return _size; }
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> WorldCorners() const;
    // The rectangle in the space of another transform (usually an ancestor): the box around its corners.
    UIRect RectIn(const Transform& space) const;

    // Raised after the computed size changed; components also hear it through OnRectTransformDimensionsChange.
    Event<>& SizeChanged() { return _sizeChanged; }

    // The nearest canvas at or above this rectangle, and the outermost one.
    Canvas* FindCanvas() const;
    Canvas* FindRootCanvas() const;

    // A visual offset in canvas units applied to this rectangle and everything below it when drawn, without
    // moving the rectangle, its hits or its layout (a pressed button's sink).
    glm::vec2 RenderOffset() const { return _renderOffset; }
    void SetRenderOffset(glm::vec2 offset);

    // Lays this rectangle out in its parent again. The canvas calls it after changing the root's size.
    void Recalculate();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;
    void OnTransformChildrenChanged() override;
    void OnInvalidated() override;

private:
    UIRect ParentRect(bool& hasParent) const;
    glm::vec2 AnchorReference(const UIRect& parent) const;
    void NotifySizeChanged();

    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _sizeDelta{100.0f};
    glm::vec2 _size{100.0f};
    // The anchors' reference point last applied, in the parent's space; the local position is measured
    // from it, so moving the transform directly moves the anchored position with it.
    glm::vec2 _reference{0.0f};
    glm::vec2 _renderOffset{0.0f};
    Event<> _sizeChanged;
};

}  // namespace platform
