/*
 * Measures a group's children and then places them, one axis at a time. The horizontal input pass
 * comes first, because it collects the child list that the other passes reuse. The totals stored
 * by an input pass are read back when a row or column shares out its real size. Rows and columns
 * run through the same two routines, told apart by a flag, while the grid works from its cell size
 * alone. Changes to settings, children or dimensions only ask for a rebuild and move nothing
 * themselves.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace platform {

void LayoutGroup::SetPadding(Padding padding) { Set(_padding, padding); }

void LayoutGroup::SetChildAlignment(Alignment alignment) { Set(_childAlignment, alignment); }

// Does nothing without a rectangle or while the group is inactive or disabled, so setters may be
// called at any time. OnEnable calls it again, which picks up settings changed in the meantime.
void LayoutGroup::SetDirty() {
    if (!HasRect() || !IsActiveAndEnabled()) return;
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

// Rebuilds the child list from scratch. The list holds plain pointers that the group does not own,
// and it is refreshed only here, so derived groups must call this before they measure anything.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    _rectChildren.clear();
    for (const auto& child : GetGameObject().Children()) {
        if (child->IsDestroyed() || !child->ActiveInHierarchy()) continue;
        auto* rect = dynamic_cast<RectTransform*>(&child->GetTransform());
        // The null test has to come first, since a child without a RectTransform cannot be asked
        // whether it is ignored.
        if (rect == nullptr || LayoutUtility::IsIgnored(*rect)) continue;
        _rectChildren.push_back(rect);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    _totalMin[axis] = min;
    _totalPreferred[axis] = preferred;
    _totalFlexible[axis] = flexible;
}

// Gives 0, 0.5 or 1 for the start, middle or end of the axis. MiddleRight is 5, so horizontally 5
// % 3 = 2 gives 1, and vertically 5 / 3 = 1 gives 0.5.
float LayoutGroup::AlignmentOnAxis(int axis) const {
    // Alignments run row by row: three columns (left, centre, right) in each of three rows.
    const int index = static_cast<int>(_childAlignment);
    const int step = axis == 0 ? index % 3 : index / 3;
    return static_cast<float>(step) * 0.5f;
}

// Padding is added here, so callers must pass a size without it. With a width of 200, padding of
// 10 left and 20 right, and content of 100, the surplus is 70; centred content starts at 10 + 35 =
// 45. A negative surplus moves centred or end-aligned content back towards the start edge, so
// content that is too large overflows according to its alignment.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + (axis == 0 ? _padding.Horizontal() : _padding.Vertical());
    const float available = GetRectTransform().Size()[axis];
    const float surplus = available - required;
    return (axis == 0 ? _padding.left : _padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, position, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, position, child.SizeDelta()[axis]);
}

void LayoutGroup::OnEnable() { SetDirty(); }

// Asks for the rebuild directly instead of through SetDirty, so the request does not depend on the
// active and enabled check while the group is being turned off.
void LayoutGroup::OnDisable() {
    if (HasRect()) LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void LayoutGroup::OnTransformChildrenChanged() { SetDirty(); }

void LayoutGroup::OnRectTransformDimensionsChange() { SetDirty(); }

// Both the measuring and the placing routine read child sizes through here, so they must pass the
// same flags for an axis or the totals will not match the placement.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform& child, int axis, bool controlSize, bool forceExpand,
                                                    float& min, float& preferred, float& flexible) const {
    // A child the group does not size counts with its present size as both minimum and preferred,
    // so it cannot be squeezed.
    if (!controlSize) {
        min = child.SizeDelta()[axis];
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Applies to uncontrolled children too: their cell grows with the spare room while the child
    // keeps its size and is aligned inside the cell.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

// Along the group's own direction the children add up; across it the largest child decides. An
// empty group reports just its padding.
void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float padding = axis == 0 ? GetPadding().Horizontal() : GetPadding().Vertical();
    const bool controlSize = axis == 0 ? _controlWidth : _controlHeight;
    const bool forceExpand = axis == 0 ? _expandWidth : _expandHeight;
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0;
    // True when the axis crosses the group's direction: a column measured for width, or a row
    // measured for height.
    const bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = RectChildren();
    for (auto* child : children) {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            // Padding is added to each candidate because the running total already starts with it.
            // Children of 50 and 80 with padding 20 give 100.
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + _spacing;
            totalPreferred += preferred + _spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds a gap after every child, but there are only gaps between them, so the last one
    // is taken off. Without children none was added.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    // Keeps preferred from falling below minimum, so the range that SetChildrenAlongAxis divides
    // by is never negative.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

// Needs the totals that CalcAlongAxis stored for the same axis, because the spare or lacking room
// is worked out from them.
void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = GetRectTransform().Size()[axis];
    const bool controlSize = axis == 0 ? _controlWidth : _controlHeight;
    const bool forceExpand = axis == 0 ? _expandWidth : _expandHeight;
    const float alignment = AlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = RectChildren();
    const float padding = axis == 0 ? GetPadding().Horizontal() : GetPadding().Vertical();

    if (alongOtherAxis) {
        const float innerSize = size - padding;
        for (auto* child : children) {
            float min = 0;
            float preferred = 0;
            float flexible = 0;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            // A child fills the inner size but does not go below its minimum, nor above its
            // preferred size unless it is flexible. With size 200 and padding 20, a child
            // preferring 120 gets 120, or 180 if flexible.
            const float required = std::clamp(innerSize, min, flexible > 0 ? size : preferred);
            const float start = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its size, so it is aligned within the room worked out for it.
                // Room of 180 and a child of 100 at centre give an offset of 40.
                const float offsetInCell = (required - child->SizeDelta()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float position = axis == 0 ? GetPadding().left : GetPadding().top;
    float flexibleMultiplier = 0;
    const float preferredTotal = axis == 0 ? PreferredWidth() : PreferredHeight();
    const float minTotal = axis == 0 ? MinWidth() : MinHeight();
    const float flexibleTotal = axis == 0 ? FlexibleWidth() : FlexibleHeight();
    const float surplus = size - preferredTotal;
    if (surplus > 0) {
        // With nobody to take the spare room, the whole run of children is aligned instead. The
        // stored total includes padding and GetStartOffset adds it again, hence the subtraction.
        // This branch also keeps the division below from dividing by zero.
        if (flexibleTotal == 0) position = GetStartOffset(axis, preferredTotal - padding);
        else
            flexibleMultiplier = surplus / flexibleTotal;
    }
    // How far children grow from minimum towards preferred size. Two children of minimum 50 and
    // preferred 100 with spacing 10 total 110 and 210; at size 160 the factor is 0.5 and each gets
    // 75, which with the gap fills 160. Equal totals leave it at 0, avoiding a division by zero.
    float minMaxLerp = 0;
    if (minTotal != preferredTotal)
        minMaxLerp = std::clamp((size - minTotal) / (preferredTotal - minTotal), 0.0f, 1.0f);

    for (auto* child : children) {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        // The flexible part counts only when there is more room than preferred. In a group of size
        // 310 whose two children prefer 100 with spacing 10, the surplus is 100; at flexible 1
        // each, the multiplier is 50 and both become 150.
        const float childSize = min + (preferred - min) * minMaxLerp + flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            const float offsetInCell = (childSize - child->SizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, position + offsetInCell);
        }
        // Advances by the computed cell size even when the child keeps its own, so an uncontrolled
        // child never shifts the ones after it.
        position += childSize + _spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // Collects the children first; measuring before this would use the list of the previous pass.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    // As in the row, the child list must be fresh before widths are measured.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

namespace {
// Division rounded up: 7 cells in rows of 3 need (7 + 2) / 3 = 3 rows. A divisor of zero or less
// gives 0 instead of failing.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(RectChildren().size());
    int minColumns = 0;
    int preferredColumns = 0;
    switch (_constraint) {
        case Constraint::FixedColumnCount: minColumns = preferredColumns = _constraintCount; break;
        case Constraint::FixedRowCount: minColumns = preferredColumns = CeilDiv(n, _constraintCount); break;
        case Constraint::Flexible:
            minColumns = 1;
            // Prefers a grid that is about square: 10 children ask for 4 columns, since the root
            // of 10 rounds up to 4.
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
            break;
    }
    const float padding = GetPadding().Horizontal();
    // Each column is counted with a gap and the one too many is taken off: three columns of 100
    // with spacing 10 give 330 - 10 = 320, plus padding. The flexible size of -1 claims no share
    // of spare room.
    SetLayoutInputForAxis(padding + (_cellSize.x + _spacing.x) * static_cast<float>(minColumns) - _spacing.x,
                          padding + (_cellSize.x + _spacing.x) * static_cast<float>(preferredColumns) - _spacing.x, -1,
                          0);
}

// In Flexible mode the row count follows from the present width, so the width has to be settled
// before this runs.
void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(RectChildren().size());
    int minRows = 0;
    switch (_constraint) {
        case Constraint::FixedColumnCount: minRows = CeilDiv(n, _constraintCount); break;
        case Constraint::FixedRowCount: minRows = _constraintCount; break;
        case Constraint::Flexible: {
            const float width = GetRectTransform().Size().x;
            // One spacing is added to the room because the last column has no gap after it. A
            // width of 320 without padding, with cells of 100 and spacing 10, gives 330 / 110 = 3
            // columns. The small addition stops rounding error from losing a column that fits
            // exactly, and at least one column is kept however narrow the grid is.
            const int columns =
                std::max(1, static_cast<int>(std::floor((width - GetPadding().Horizontal() + _spacing.x + 0.001f) /
                                                        (_cellSize.x + _spacing.x))));
            minRows = CeilDiv(n, columns);
            break;
        }
    }
    const float height =
        GetPadding().Vertical() + (_cellSize.y + _spacing.y) * static_cast<float>(minRows) - _spacing.y;
    SetLayoutInputForAxis(height, height, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    // Cells get their size first; their places need the grid's final height, so they come with the heights.
    for (auto* child : RectChildren()) {
        // With both anchors on one point the size delta is the full size, so the cell no longer
        // stretches with the grid.
        child->SetAnchors({0, 1}, {0, 1});
        child->SetSizeDelta(_cellSize);
    }
}

void GridLayoutGroup::SetLayoutVertical() { PlaceCells(); }

void GridLayoutGroup::PlaceCells() {
    const auto& children = RectChildren();
    const int n = static_cast<int>(children.size());
    // The clamps below use the child count as their upper limit and need it to be at least 1.
    if (n == 0) return;
    const glm::vec2 size = GetRectTransform().Size();
    int cellsX = 1;
    int cellsY = 1;
    switch (_constraint) {
        case Constraint::FixedColumnCount:
            cellsX = _constraintCount;
            cellsY = CeilDiv(n, cellsX);
            break;
        case Constraint::FixedRowCount:
            cellsY = _constraintCount;
            cellsX = CeilDiv(n, cellsY);
            break;
        case Constraint::Flexible: {
            const auto fit = [](float room, float cell, float spacing) {
                // Cells that take up no room would divide by zero, so the count is treated as
                // unlimited and cut down to the number of children below.
                if (cell + spacing <= 0) return std::numeric_limits<int>::max();
                return std::max(1, static_cast<int>(std::floor((room + spacing + 0.001f) / (cell + spacing))));
            };
            cellsX = fit(size.x - GetPadding().Horizontal(), _cellSize.x, _spacing.x);
            cellsY = fit(size.y - GetPadding().Vertical(), _cellSize.y, _spacing.y);
            break;
        }
    }
    // The corner value splits into two flags: the remainder is 1 for the right-hand corners, the
    // quotient is 1 for the lower ones.
    const int cornerX = static_cast<int>(_startCorner) % 2;
    const int cornerY = static_cast<int>(_startCorner) / 2;
    int perMainAxis = 0;
    int actualX = 0;
    int actualY = 0;
    // Cuts the counts to the cells really used, so that alignment works on the filled block. Three
    // children in a grid with room for five columns give a block three wide, and centring uses
    // that width.
    if (_startAxis == Axis::Horizontal) {
        perMainAxis = cellsX;
        actualX = std::clamp(cellsX, 1, n);
        actualY = std::clamp(cellsY, 1, CeilDiv(n, perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, n);
        actualX = std::clamp(cellsX, 1, CeilDiv(n, perMainAxis));
    }
    const glm::vec2 required(static_cast<float>(actualX) * _cellSize.x + static_cast<float>(actualX - 1) * _spacing.x,
                             static_cast<float>(actualY) * _cellSize.y + static_cast<float>(actualY - 1) * _spacing.y);
    const glm::vec2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < n; ++i) {
        int x = 0;
        int y = 0;
        // Fills the main axis before stepping along the other. With three per row, child 5 lands
        // at x = 2, y = 1.
        if (_startAxis == Axis::Horizontal) {
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        // Counting from the right or the bottom mirrors the index within the used block: in three
        // columns, x = 2 becomes 0.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(*children[i], 0, start.x + (_cellSize.x + _spacing.x) * static_cast<float>(x), _cellSize.x);
        SetChildAlongAxis(*children[i], 1, start.y + (_cellSize.y + _spacing.y) * static_cast<float>(y), _cellSize.y);
    }
}

}  // namespace platform
