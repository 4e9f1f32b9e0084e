/*
 * Keeps a small pool of cells and moves them among the items of a scrolled grid. Init binds the
 * data source, sizes the content and listens to scrolling; each scroll leads to Refresh, which
 * frees the cells that left the viewport and gives them to items that entered it. Sync is the call
 * for changed data, as Refresh leaves a cell that already shows its index untouched. A cell is
 * free when its DataSourceIndex is negative, and all the passes here rely on that mark.
 */
#include "game/ui/PooledScrollList.h"

#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace Game {

// Positions count right and down from the content's top left corner, while anchored y grows
// upwards, hence the minus signs. A 100 by 100 cell with a centred pivot at position (110, 220) is
// anchored at (160, -270).
void PooledCell::ChangePos(float posX, float posY, glm::vec2 pivotSize) {
    PosX = posX;
    PosY = posY;
    GetRectTransform().SetAnchoredPosition({pivotSize.x + posX, -posY - pivotSize.y});
}

void PooledScrollList::OnEnable() {
    ScrollRect::OnEnable();
    MeasurePrefab();
}

void PooledScrollList::OnDestroy() {
    // Runs before the base class is torn down, because it still uses the scroll event and the
    // scroll position.
    ClearCells();
    ScrollRect::OnDestroy();
}

void PooledScrollList::MeasurePrefab() {
    prefabSize = m_CellPrefab.size;
    // The pivot's distance from the cell's top left corner. Pivot y counts from the bottom, so a
    // pivot of 0.25 on a height of 80 lies 60 below the top.
    pivotSize = {m_CellPrefab.pivot.x * prefabSize.x, (1 - m_CellPrefab.pivot.y) * prefabSize.y};
}

void PooledScrollList::Init(IPooledDataSource* source) {
    // Old cells go while dataSource still names the old source, so that it is the one told of
    // their end.
    ClearCells();
    dataSource = source;
    MeasurePrefab();
    if (auto* content = Content()) {
        // Anchors and pivot at the top left make the content's anchored position the scroll offset
        // that Refresh calculates with.
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivot({0, 1});
    }
    _scrollListener = ValueChanged().Add(*this, [this](glm::vec2) { Refresh(); });
    _listening = true;
    CalcSize();
    Refresh();
}

void PooledScrollList::ResetNormalizedPosition() {
    SetVerticalNormalizedPosition(1);
    SetHorizontalNormalizedPosition(0);
}

void PooledScrollList::Sync(bool resetPosition) {
    if (dataSource == nullptr) return;
    if (resetPosition) ResetNormalizedPosition();
    CalcSize();
    // All cells go back to the pool without being destroyed, which makes Refresh call SetCell
    // again for every visible item.
    for (auto& handle : CellList)
        if (auto* cell = handle.TryGet()) {
            cell->DataSourceIndex = -1;
            cell->GetGameObject().SetActive(false);
        }
    Refresh();
}

void PooledScrollList::ClearCells() {
    // The listener goes first, so the position reset below cannot start a Refresh in the midst of
    // the clearing. Scrolling is not followed again until Init.
    if (_listening) {
        ValueChanged().Remove(_scrollListener);
        _listening = false;
    }
    ResetNormalizedPosition();
    for (auto& handle : CellList)
        if (auto* cell = handle.TryGet()) {
            if (dataSource != nullptr) dataSource->OnDestroyCell(*cell);
            platform::Object::Destroy(cell->GetGameObject());
        }
    CellList.clear();
}

glm::vec2 PooledScrollList::CellPos(int index) const {
    const int g = std::max(1, m_GridSize);
    const float w = prefabSize.x + static_cast<float>(m_HorizontalSpacing);
    const float h = prefabSize.y + static_cast<float>(m_VerticalSpacing);
    const int line = index / g;
    const int place = index % g;
    if (m_IsVerticalGrid) return {w * static_cast<float>(place), h * static_cast<float>(line)};
    return {w * static_cast<float>(line), h * static_cast<float>(place)};
}

bool PooledScrollList::CalcSize() {
    auto* content = Content();
    if (content == nullptr || dataSource == nullptr) return false;
    const int n = dataSource->GetItemCount();
    const int g = std::max(1, m_GridSize);
    glm::vec2 size{0.0f};
    if (n > 0) {
        // Rounds up, so a part-filled last line counts: 7 items in threes need 3 lines, and 3
        // cells of 100 with spacing 10 extend over 320.
        const int lines = (n + g - 1) / g;
        const int span = std::min(n, g);
        const auto extent = [](int count, float cell, int spacing) {
            return cell * static_cast<float>(count) + static_cast<float>(spacing) * static_cast<float>(count - 1);
        };
        size = m_IsVerticalGrid ? glm::vec2{extent(span, prefabSize.x, m_HorizontalSpacing),
                                            extent(lines, prefabSize.y, m_VerticalSpacing)}
                                : glm::vec2{extent(lines, prefabSize.x, m_HorizontalSpacing),
                                            extent(span, prefabSize.y, m_VerticalSpacing)};
    }
    // An unchanged size returns false and spares the layout a rebuild.
    if (content->Size() == size) return false;
    content->SetSizeDelta(size);
    contentSize = size;
    platform::LayoutRebuilder::MarkLayoutForRebuild(*content);
    return true;
}

void PooledScrollList::Refresh() {
    auto* content = Content();
    if (dataSource == nullptr || content == nullptr) return;
    const int n = dataSource->GetItemCount();
    const glm::vec2 view = Viewport().Size();
    const glm::vec2 at = content->AnchoredPosition();
    const float w = prefabSize.x;
    const float h = prefabSize.y;
    const auto visible = [&](glm::vec2 pos) {
        // A cell counts if it overlaps the view by more than an edge. Scrolled down by 150, a cell
        // 100 high at y 50 is just out, as -100 is not greater than -100, while one at 110 is in.
        return -w < at.x + pos.x && at.x + pos.x < view.x && -h < pos.y - at.y && pos.y - at.y < view.y;
    };
    // Cells that left are freed before any are handed out, so the second pass can reuse them at
    // once.
    for (auto& handle : CellList) {
        auto* cell = handle.TryGet();
        if (cell == nullptr || cell->DataSourceIndex < 0) continue;
        if (!visible({cell->PosX, cell->PosY})) {
            cell->DataSourceIndex = -1;
            cell->GetGameObject().SetActive(false);
        }
    }
    // Every index is tested, so the cost of a scroll step grows with the number of items, not just
    // with the visible ones.
    for (int index = 0; index < n; ++index) {
        const glm::vec2 pos = CellPos(index);
        if (!visible(pos)) continue;
        bool live = false;
        for (const auto& handle : CellList)
            if (auto* cell = handle.TryGet(); cell != nullptr && cell->DataSourceIndex == index) live = true;
        if (live) continue;
        PooledCell* free = nullptr;
        for (const auto& handle : CellList)
            if (auto* cell = handle.TryGet(); cell != nullptr && cell->DataSourceIndex < 0) {
                free = cell;
                break;
            }
        // The pool grows only when no cell is free, and a new cell is announced to the source
        // before its first SetCell.
        if (free == nullptr) {
            free = &m_CellPrefab.build(content->GetGameObject());
            auto& rect = free->GetRectTransform();
            rect.SetAnchors({0, 1}, {0, 1});
            rect.SetPivot(m_CellPrefab.pivot);
            rect.SetSizeDelta(m_CellPrefab.size);
            CellList.emplace_back(free);
            dataSource->OnCreateCell(*free);
        }
        free->GetGameObject().SetActive(true);
        free->ChangePos(pos.x, pos.y, pivotSize);
        dataSource->SetCell(*free, index);
        // The index is written after SetCell, so during that call the cell still reads as free;
        // the callback must use the index it is given.
        free->DataSourceIndex = index;
    }
}

}  // namespace Game
