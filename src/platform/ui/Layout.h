#pragma once
// The layout system's contracts and its driver. Elements report minimum, preferred and flexible sizes;
// controllers (layout groups, size fitters) set rectangles from them. A rebuild asks for the horizontal
// sizes bottom-up, sets widths top-down, then does the same for heights, so a height may depend on a width
// (wrapped text). Changes only mark a layout dirty; the marked ones are rebuilt once, before drawing.

#include "platform/ui/RectTransform.h"

#include <cstdint>

namespace platform {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    // A negative value means "not set" and lets an element of lower priority answer.
    virtual float MinWidth() const = 0;
    virtual float PreferredWidth() const = 0;
    virtual float FlexibleWidth() const = 0;
    virtual float MinHeight() const = 0;
    virtual float PreferredHeight() const = 0;
    virtual float FlexibleHeight() const = 0;
    virtual int LayoutPriority() const = 0;
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller of its children's rectangles.
class ILayoutGroup : public ILayoutController {};
// A controller of its own rectangle.
class ILayoutSelfController : public ILayoutController {};

// An element that asks its parent's layout group to leave it alone.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    // Never below the minimum.
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    // Whether the rectangle's object asks its layout group to skip it.
    static bool IsIgnored(const RectTransform& rect);
};

class LayoutRebuilder {
public:
    // Marks the layout that this rectangle takes part in for a rebuild before the next draw.
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Rebuilds the layout at and below this rectangle now.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    // Rebuilds what was marked; the canvas update calls it.
    static void RebuildPending();
    static bool HasPending();
    // How many layout roots were rebuilt since start; a still screen adds none.
    static std::uint64_t RebuildCount();
};

}  // namespace platform
