/*
 * Lays out a data source's items in a scrolling grid while keeping cell objects only for those in
 * view. CalcSize sizes the content from the item count, GetCellPos turns an index into a position,
 * and Refresh matches cells to the visible indices, reusing hidden ones before building more. A
 * DataSourceIndex of -1 marks a hidden cell as free. The prefab must be measured before sizes or
 * positions are computed, and the content must be sized before scrolling or refreshing.
 */
#include "game/ui/UIGrid.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Game {

using platform::GameObject;
using platform::RectTransform;

void GridCell::ChangePos(float posX, float posY, glm::vec2 pivotSize) {
    PosX = posX;
    PosY = posY;
    // The given position is the cell's top-left corner, with y running negative downwards, while
    // the anchored position places the pivot. With a pivotSize of (50, 25), a cell at (0, -60) is
    // anchored at (50, -85).
    GetRectTransform().SetAnchoredPosition({pivotSize.x + posX, posY - pivotSize.y});
}

void UIGrid::OnEnable() {
    ScrollRect::OnEnable();
    MeasurePrefab();
    if (auto* content = Content()) {
        // With both anchors on the same corner the size delta is the actual size, which CalcSize
        // relies on.
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivot({0, 1});
    }
}

void UIGrid::OnDestroy() {
    // The data source must still be alive here, since it is told about each cell being destroyed.
    ClearCells();
    ScrollRect::OnDestroy();
}

void UIGrid::OnRectTransformDimensionsChange() {
    ScrollRect::OnRectTransformDimensionsChange();
    // Forced, because a new view size can change the centring shift and so move cells that are
    // already showing.
    if (dataSource != nullptr) Refresh(true);
}

void UIGrid::MeasurePrefab() {
    prefabSize = m_CellPrefab.size * glm::vec2(m_CellPrefab.scale);
    // Distance from the cell's top-left corner to its pivot. Pivot y counts from the bottom, hence
    // the 1 - y: a 100 by 50 cell with pivot (0.5, 0) gives (50, 50).
    pivotSize = {m_CellPrefab.pivot.x * prefabSize.x, (1.0f - m_CellPrefab.pivot.y) * prefabSize.y};
}

void UIGrid::Init(IGridDataSource* source, int overrideGridSize, bool isRows) {
    if (overrideGridSize > 0) {
        if (isRows) CalcGridSize(source, overrideGridSize);
        else
            m_GridSize = overrideGridSize;
    }
    ClearCells();
    InitWithoutSync(source);
    CalcSize();
    Refresh(false);
}

void UIGrid::CalcGridSize(IGridDataSource* source, int rows) {
    if (source == nullptr || rows <= 0) return;
    // Shortens the lines only when the list would not fill the rows: 7 items in 3 rows with a grid
    // size of 5 give (7 + 2) / 3 = 3 per line, while 20 items keep the 5.
    const int count = source->GetItemCount();
    // An empty or short list still has one cell per line.
    if (count < rows * m_GridSize) m_GridSize = std::max(1, (count + rows - 1) / rows);
}

void UIGrid::InitWithoutSync(IGridDataSource* source) {
    // Comes before the source is replaced, so the old source hears about the cells it filled.
    ClearCells();
    dataSource = source;
    MeasurePrefab();
    if (auto* content = Content()) {
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivot({0, 1});
    }
    _scrollListener = ValueChanged().Add(*this, [this](glm::vec2) { Refresh(false); });
    _listening = true;
}

void UIGrid::FreeAll() {
    // Cells stay in the list for reuse. Freeing them all makes the next Refresh call SetCell again
    // for everything in view, which a plain Refresh does not do for live cells.
    for (const auto& handle : CellList)
        if (auto* cell = handle.TryGet()) {
            cell->DataSourceIndex = -1;
            cell->GetGameObject().SetActive(false);
        }
}

void UIGrid::Sync(float vScroll, float hScroll, bool isIndex) {
    if (dataSource == nullptr) return;
    // The content size comes first, because CalcIndexScroll divides by the distance it leaves to
    // scroll.
    CalcSize();
    FreeAll();
    if (isIndex) {
        if ((Mode & HORIZONTAL) != 0) hScroll = CalcIndexScroll(static_cast<int>(hScroll), false);
        else
            vScroll = CalcIndexScroll(static_cast<int>(vScroll), true);
    }
    SetHorizontalNormalizedPosition(hScroll);
    SetVerticalNormalizedPosition(vScroll);
    Refresh(false);
}

// Fills the visible cells again after a data change without setting a new scroll position.
void UIGrid::SoftSync() {
    if (dataSource == nullptr) return;
    CalcSize();
    FreeAll();
    Refresh(false);
}

void UIGrid::ClearCells() {
    // The listener goes first, so resetting the scroll below cannot reach Refresh and fill cells
    // again.
    if (_listening) {
        ValueChanged().Remove(_scrollListener);
        _listening = false;
    }
    if (Content() != nullptr) {
        SetVerticalNormalizedPosition(1.0f);
        SetHorizontalNormalizedPosition(0.0f);
    }
    for (const auto& handle : CellList)
        if (auto* cell = handle.TryGet()) {
            // Called before Destroy, while the source can still use the cell.
            if (dataSource != nullptr) dataSource->OnDestroyCell(*cell);
            platform::Object::Destroy(cell->GetGameObject());
        }
    CellList.clear();
}

int UIGrid::CalcVisibleLinesCount(int axis, int minCount, int maxCount, bool canLastLineFitPartially) {
    const glm::vec2 view = Viewport().Size();
    const float padding = axis == 0 ? m_Padding.x + m_Padding.z : m_Padding.y + m_Padding.w;
    const float spacing = static_cast<float>(axis == 0 ? m_HorizontalSpacing : m_VerticalSpacing);
    const float cell = m_CellPrefab.size[axis] * m_CellPrefab.scale[axis] + spacing;
    // With a view of 500, padding of 20 and cells of 100 plus 10 spacing this is 480 / 110 = 4.36:
    // 5 lines when the last may be cut off, otherwise 4. minCount must not exceed maxCount.
    const float raw = cell > 0 ? (view[axis] - padding) / cell : 0.0f;
    const int n = static_cast<int>(canLastLineFitPartially ? std::ceil(raw) : std::floor(raw));
    return std::clamp(n, minCount, maxCount);
}

float UIGrid::CalcIndexScroll(int index, bool isVertical) {
    auto* content = Content();
    if (content == nullptr) return 1.0f;
    const int axis = isVertical ? 1 : 0;
    const float extent = content->Size()[axis] - Viewport().Size()[axis];
    // Content that fits the view has nowhere to scroll to.
    if (extent <= 0) return 1.0f;
    const float spacing = static_cast<float>(isVertical ? m_VerticalSpacing : m_HorizontalSpacing);
    const float b = (prefabSize[axis] + spacing) *
                    std::floor(static_cast<float>(index) / static_cast<float>(std::max(1, m_GridSize))) / extent;
    return 1.0f - std::min(b, 1.0f);
}

namespace {

bool NearlyEqual(float a, float b) {
    // Relative tolerance, so sizes near 1000 may differ by about 0.001; the small floor covers
    // values around zero.
    const float tolerance = std::max(std::max(std::abs(a), std::abs(b)) * 1e-6f, FLT_MIN * 8.0f);
    return std::abs(a - b) <= tolerance;
}

}  // namespace

// Returns true only when the content size was changed. An empty list gives size zero, without
// padding.
bool UIGrid::CalcSize() {
    auto* content = Content();
    if (content == nullptr || dataSource == nullptr) return false;
    const int n = dataSource->GetItemCount();
    const int g = std::max(1, m_GridSize);
    const float w = prefabSize.x;
    const float h = prefabSize.y;
    const auto sh = static_cast<float>(m_HorizontalSpacing);
    const auto sv = static_cast<float>(m_VerticalSpacing);
    glm::vec2 size(0.0f);
    if (n > 0) {
        const int lineCount = (n + g - 1) / g;  // whole lines, the last one perhaps part full
        const auto lines = static_cast<float>(lineCount);
        // A list shorter than one line takes only the width it needs, which lets Refresh centre
        // it: 2 items of 100 with spacing 10 take 210, even with 3 per line.
        const auto span = static_cast<float>(std::min(n, g));
        if ((Mode & HORIZONTAL) == 0) {
            size.x = w * span + sh * (span - 1) + m_Padding.x + m_Padding.z;
            size.y = h * lines + sv * (lines - 1) + m_Padding.y + m_Padding.w;
        } else {
            size.x = w * lines + sh * (lines - 1) + m_Padding.x + m_Padding.z;
            size.y = h * span + sv * (span - 1) + m_Padding.y + m_Padding.w;
        }
    }
    const glm::vec2 current = content->Size();
    if (NearlyEqual(current.x, size.x) && NearlyEqual(current.y, size.y)) return false;
    content->SetSizeDelta(size);
    return true;
}

// Relies on the shift and reward values from the latest Refresh. With 3 per line, cells of 100 and
// spacing 10, index 7 has q = 2 and r = 1; without shift or padding a vertical grid puts it at
// (110, -220).
glm::vec2 UIGrid::GetCellPos(int index) const {
    const int g = std::max(1, m_GridSize);
    const int q = index / g;
    const int r = index % g;
    const float w = prefabSize.x;
    const float h = prefabSize.y;
    const auto sh = static_cast<float>(m_HorizontalSpacing);
    const auto sv = static_cast<float>(m_VerticalSpacing);
    glm::vec2 pos;
    if ((Mode & HORIZONTAL) == 0) {
        pos.x = shiftSize.x + m_Padding.x + (w + sh) * static_cast<float>(r);
        pos.y = -(shiftSize.y + m_Padding.y + (h + sv) * static_cast<float>(q));
        // In a vertical grid rewardIndex is an item index; in a horizontal one it is compared with
        // the row.
        if (index >= rewardIndex) pos.x += rewardShift;
    } else {
        pos.x = shiftSize.x + m_Padding.x + (w + sh) * static_cast<float>(q);
        pos.y = -(shiftSize.y + m_Padding.y + (h + sv) * static_cast<float>(r));
        if (r == rewardIndex) pos.x += rewardShift;
    }
    return pos;
}

void UIGrid::Refresh(bool isForce) {
    auto* content = Content();
    if (dataSource == nullptr || content == nullptr) return;
    const int n = dataSource->GetItemCount();
    const int g = std::max(1, m_GridSize);
    RectTransform& viewport = Viewport();
    const platform::UIRect view = viewport.GetRect();
    const platform::UIRect bounds = content->RectIn(viewport);
    shiftSize = {0, 0};
    // INT_MAX switches the reward shift off until a part-full last line is found below.
    rewardIndex = INT_MAX;
    const float w = prefabSize.x;
    const float h = prefabSize.y;
    if ((Mode & (REWARD | CENTER)) != 0) {
        const float W = view.width;
        const float H = view.height;
        const float CW = bounds.width;
        const float CH = bounds.height;
        if ((Mode & HORIZONTAL) == 0) {
            shiftSize.x = std::max(0.0f, (W - CW) / 2);
            if ((Mode & REWARD) != 0 && H >= CH) shiftSize.y = std::max(0.0f, (H - CH) / 2);
        } else {
            if ((Mode & REWARD) != 0 && W >= CW) shiftSize.x = (W - CW) / 2;
            shiftSize.y = std::max(0.0f, (H - CH) / 2);
        }
        if ((Mode & REWARD) != 0 && g < n && n % g > 0) {
            const int c = n % g;
            if ((Mode & HORIZONTAL) == 0) rewardIndex = n - c;
            else if (shiftSize.x > 0)
                rewardIndex = g - 1;
            // In a vertical grid this centres the last line: 7 items, 3 per line and a step of 110
            // give c = 1, so item 6 moves right by 110 * 2 * 0.5 = 110, into the middle column.
            rewardShift = (w + static_cast<float>(m_HorizontalSpacing)) * static_cast<float>(g - c) * 0.5f;
        }
    }
    const float x0 = bounds.x;
    // Positions give a cell's top edge but the rectangle starts at its bottom, so the height is
    // taken off here.
    const float y0 = bounds.YMax() - h;
    const auto visible = [&](glm::vec2 pos) {
        const platform::UIRect cell{x0 + pos.x, y0 + pos.y, w, h};
        // Strict comparisons: a cell that merely touches the view's edge counts as hidden.
        return cell.x < view.XMax() && cell.XMax() > view.x && cell.y < view.YMax() && cell.YMax() > view.y;
    };
    // Freeing cells before the loop over the items lets those scrolled out be reused in the same
    // call. The index check catches cells left over when the list has shrunk.
    for (const auto& handle : CellList) {
        auto* cell = handle.TryGet();
        if (cell == nullptr || cell->DataSourceIndex < 0) continue;
        if (cell->DataSourceIndex >= n || !visible({cell->PosX, cell->PosY})) {
            cell->DataSourceIndex = -1;
            cell->GetGameObject().SetActive(false);
        }
    }
    // Drops handles whose cells were destroyed elsewhere.
    std::erase_if(CellList, [](const platform::Handle<GridCell>& handle) { return !handle; });
    for (int index = 0; index < n; ++index) {
        const glm::vec2 pos = GetCellPos(index);
        if (!visible(pos)) continue;
        GridCell* live = nullptr;
        GridCell* free = nullptr;
        // Looking for a live cell first keeps an index from being shown twice.
        for (const auto& handle : CellList) {
            auto* cell = handle.TryGet();
            if (cell == nullptr) continue;
            if (cell->DataSourceIndex == index) {
                live = cell;
                break;
            }
            if (free == nullptr && cell->DataSourceIndex < 0) free = cell;
        }
        if (live != nullptr) {
            // A live cell keeps its content; a forced refresh only moves it.
            if (isForce) live->ChangePos(pos.x, pos.y, pivotSize);
            continue;
        }
        GridCell* cell = free;
        if (cell != nullptr) {
            cell->GetGameObject().SetActive(true);
        } else {
            if (!m_CellPrefab) return;
            cell = &m_CellPrefab.build(content->GetGameObject());
            auto& rect = cell->GetRectTransform();
            rect.SetAnchors({0, 1}, {0, 1});
            // Must be the pivot that pivotSize was measured from, or ChangePos would misplace the
            // cell.
            rect.SetPivot(m_CellPrefab.pivot);
            rect.SetSizeDelta(m_CellPrefab.size);
            rect.SetLocalScale(m_CellPrefab.scale);
            CellList.emplace_back(cell);
            dataSource->OnCreateCell(*cell);
        }
        cell->ChangePos(pos.x, pos.y, pivotSize);
        // A reused cell still reads -1 during this call, so the source has to go by the index
        // passed in.
        dataSource->SetCell(*cell, index);
        cell->DataSourceIndex = index;
    }
}

}  // namespace Game
