/*
 * Setters that mark the layout for a rebuild when a value really changes, and the fitter step that
 * sizes a rectangle from its own layout elements.
 */
#include "platform/ui/LayoutElement.h"

#include "platform/scene/GameObject.h"

namespace platform {

void LayoutElement::SetLayoutPriority(int v) {
    if (_priority == v) return;
    _priority = v;
    SetDirty();
}

void LayoutElement::SetIgnoreLayout(bool v) {
    if (_ignoreLayout == v) return;
    _ignoreLayout = v;
    SetDirty();
}

void LayoutElement::SetDirty() {
    if (HasRect()) LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    if (_fit[0] == mode) return;
    _fit[0] = mode;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    if (_fit[1] == mode) return;
    _fit[1] = mode;
    SetDirty();
}

void ContentSizeFitter::Fit(int axis) {
    if (_fit[axis] == FitMode::Unconstrained) return;
    RectTransform& rect = GetRectTransform();
    // Reads the sizes gathered just before in the same axis pass, so it relies on the inputs being
    // calculated first.
    const float size = _fit[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                                      : LayoutUtility::GetPreferredSize(rect, axis);
    rect.SetSizeWithCurrentAnchors(axis, size);
}

void ContentSizeFitter::SetDirty() {
    // A fitter that is switched off sets no size, so it marks nothing, whereas LayoutElement marks
    // whether enabled or not.
    if (HasRect() && IsActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

}  // namespace platform
