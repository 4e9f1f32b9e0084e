/*
 * LayoutElement answers size queries straight from stored numbers, so its two calculate passes are
 * empty, and setting a width or height to a new value marks it dirty. ContentSizeFitter holds one
 * mode per axis and sends both layout passes into a single routine that takes the axis, 0 for
 * width and 1 for height. Both types also mark themselves dirty when enabled and when disabled.
 */
#pragma once
// LayoutElement overrides the sizes an element reports to its layout group, or takes it out of the
// group's hands. ContentSizeFitter sizes its own rectangle to what its content asks for.

#include "platform/ui/Layout.h"
#include "platform/ui/UIBehaviour.h"

namespace platform {

class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return _min.x; }
    float PreferredWidth() const override { return _preferred.x; }
    float FlexibleWidth() const override { return _flexible.x; }
    float MinHeight() const override { return _min.y; }
    float PreferredHeight() const override { return _preferred.y; }
    float FlexibleHeight() const override { return _flexible.y; }
    int LayoutPriority() const override { return _priority; }
    bool IgnoreLayout() const override { return _ignoreLayout; }

    // A negative value leaves that size to the other elements of the object.
    void SetMinWidth(float v) { Set(_min.x, v); }
    void SetMinHeight(float v) { Set(_min.y, v); }
    void SetPreferredWidth(float v) { Set(_preferred.x, v); }
    void SetPreferredHeight(float v) { Set(_preferred.y, v); }
    void SetFlexibleWidth(float v) { Set(_flexible.x, v); }
    void SetFlexibleHeight(float v) { Set(_flexible.y, v); }
    void SetLayoutPriority(int v);
    void SetIgnoreLayout(bool v);

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    // Setting the value already held returns early, so code may call the setters repeatedly
    // without marking the layout dirty each time.
    void Set(float& field, float value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }
    void SetDirty();

    // Starts negative, so a new element has no say over any size until a setter is called.
    glm::vec2 _min{-1.0f};
    glm::vec2 _preferred{-1.0f};
    glm::vec2 _flexible{-1.0f};
    // One above the 0 that layout groups and pictures report.
    int _priority = 1;
    bool _ignoreLayout = false;
};

class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
public:
    enum class FitMode : std::uint8_t { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return _fit[0]; }
    FitMode VerticalFit() const { return _fit[1]; }
    void SetHorizontalFit(FitMode mode);
    void SetVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnRectTransformDimensionsChange() override { SetDirty(); }

private:
    void Fit(int axis);
    void SetDirty();

    // Indexed by axis: 0 is horizontal, 1 is vertical, matching the argument of Fit.
    FitMode _fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace platform
