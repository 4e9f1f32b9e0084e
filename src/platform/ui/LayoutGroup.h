#pragma once
// Layout groups place their active children: in a row, in a column or in a grid. Each is also a layout
// element, so groups nest and a size fitter can size a group to its content.

#include "platform/ui/Layout.h"
#include "platform/ui/UIBehaviour.h"

#include <vector>

namespace platform {

// Where content sits in a larger box: the first word is vertical.
enum class Alignment : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    const Padding& GetPadding() const { return _padding; }
    void SetPadding(Padding padding);
    Alignment ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(Alignment alignment);

    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return _totalMin[0]; }
    float PreferredWidth() const override { return _totalPreferred[0]; }
    float FlexibleWidth() const override { return _totalFlexible[0]; }
    float MinHeight() const override { return _totalMin[1]; }
    float PreferredHeight() const override { return _totalPreferred[1]; }
    float FlexibleHeight() const override { return _totalFlexible[1]; }
    int LayoutPriority() const override { return 0; }

    void SetDirty();

protected:
    // The children it places: active rectangles that do not ask to be skipped, in sibling order.
    const std::vector<RectTransform*>& RectChildren() const { return _rectChildren; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    // Where content of this size (without padding) starts on the axis, from the left or the top.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float AlignmentOnAxis(int axis) const;
    // Places a child from the left (axis 0) or the top (axis 1) edge; with no size, keeps its size.
    void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    void SetChildAlongAxis(RectTransform& child, int axis, float position);

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChildrenChanged() override;
    void OnRectTransformDimensionsChange() override;

    template <typename T>
    void Set(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }

private:
    Padding _padding;
    Alignment _childAlignment = Alignment::UpperLeft;
    std::vector<RectTransform*> _rectChildren;
    float _totalMin[2] = {0, 0};
    float _totalPreferred[2] = {0, 0};
    float _totalFlexible[2] = {0, 0};
};

// A row or a column: children one after another with spacing, optionally sized by the group.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { Set(_spacing, spacing); }
    // Whether the group sets its children's width and height from their layout sizes.
    bool ChildControlWidth() const { return _controlWidth; }
    bool ChildControlHeight() const { return _controlHeight; }
    void SetChildControlWidth(bool value) { Set(_controlWidth, value); }
    void SetChildControlHeight(bool value) { Set(_controlHeight, value); }
    // Whether children take a share of the spare room (as if flexible).
    bool ChildForceExpandWidth() const { return _expandWidth; }
    bool ChildForceExpandHeight() const { return _expandHeight; }
    void SetChildForceExpandWidth(bool value) { Set(_expandWidth, value); }
    void SetChildForceExpandHeight(bool value) { Set(_expandHeight, value); }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min, float& preferred,
                       float& flexible) const;

    float _spacing = 0;
    bool _controlWidth = true;
    bool _controlHeight = true;
    bool _expandWidth = true;
    bool _expandHeight = true;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

// Cells of one size in rows and columns, filled from a chosen corner along a chosen axis.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner : std::uint8_t { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis : std::uint8_t { Horizontal, Vertical };
    enum class Constraint : std::uint8_t { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 CellSize() const { return _cellSize; }
    void SetCellSize(glm::vec2 size) { Set(_cellSize, size); }
    glm::vec2 Spacing() const { return _spacing; }
    void SetSpacing(glm::vec2 spacing) { Set(_spacing, spacing); }
    Corner StartCorner() const { return _startCorner; }
    void SetStartCorner(Corner corner) { Set(_startCorner, corner); }
    Axis StartAxis() const { return _startAxis; }
    void SetStartAxis(Axis axis) { Set(_startAxis, axis); }
    Constraint GetConstraint() const { return _constraint; }
    void SetConstraint(Constraint constraint) { Set(_constraint, constraint); }
    int ConstraintCount() const { return _constraintCount; }
    void SetConstraintCount(int count) { Set(_constraintCount, std::max(1, count)); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void PlaceCells();

    glm::vec2 _cellSize{100.0f};
    glm::vec2 _spacing{0.0f};
    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace platform
