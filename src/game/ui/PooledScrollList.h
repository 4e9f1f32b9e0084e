/*
 * Declares a scroll list that shows many items through few cells, and the contract between it and
 * its data. The list decides which index a cell shows and where it stands; an IPooledDataSource
 * says how many items there are and fills the cells. PooledScrollListOf is both at once, passing
 * itself as the source and forwarding each request to a callback on the cell's typed main view.
 * Set the template and grid fields before Init, which measures and fills the list immediately.
 */
#pragma once
// A simpler recycled-cell list than UIGrid: items in a grid inside a scroll view, with live cells only
// for the items that overlap the viewport. No padding, centring or template scale, and a cell that keeps
// its index is never moved. PooledScrollList<T> feeds it from plain callbacks on the cells' main view.

#include "platform/scene/GameObject.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIBehaviour.h"

#include <functional>
#include <stdexcept>
#include <typeinfo>
#include <vector>

namespace Game {

class PooledCell : public platform::UIBehaviour {
public:
    // Negative while the cell waits in the pool, otherwise the item it shows.
    int DataSourceIndex = -1;
    // The cell's top left corner within the content, y counting downwards; the visibility test
    // uses this and not the anchored position.
    float PosX = 0;
    float PosY = 0;
    // The template's build function must set this, as the typed callbacks are skipped for a cell
    // without it.
    platform::Handle<platform::Component> mainEntity;

    template <typename T>
    T* GetMainEntity() const {
        auto* entity = mainEntity.TryGet();
        if (entity == nullptr) return nullptr;
        auto* typed = dynamic_cast<T*>(entity);
        // An absent view gives null, but a view of another type throws, so a template that does
        // not match T shows up at first use.
        if (typed == nullptr) throw std::bad_cast();
        return typed;
    }
    void ChangePos(float posX, float posY, glm::vec2 pivotSize);
};

// For each cell OnCreateCell comes once, SetCell each time it takes on an item, and OnDestroyCell
// just before its object is destroyed.
class IPooledDataSource {
public:
    virtual ~IPooledDataSource() = default;
    virtual int GetItemCount() = 0;
    virtual void OnCreateCell(PooledCell& cell) = 0;
    virtual void OnDestroyCell(PooledCell& cell) = 0;
    virtual void SetCell(PooledCell& cell, int index) = 0;
};

class PooledScrollList : public platform::ScrollRect {
public:
    struct CellTemplate {
        // Must be set before an item is to be shown, since calling an empty function throws. The
        // list then imposes size and pivot on the cell it returns.
        std::function<PooledCell&(platform::GameObject& parent)> build;
        glm::vec2 size{100.0f, 100.0f};
        glm::vec2 pivot{0.5f, 0.5f};
    };

    CellTemplate m_CellPrefab;
    // True fills rows from left to right and adds rows downwards; false fills columns from top to
    // bottom and adds columns to the right.
    bool m_IsVerticalGrid = true;
    // Cells per line; values below 1 count as 1.
    int m_GridSize = 1;
    int m_VerticalSpacing = 0;
    int m_HorizontalSpacing = 0;

    // Holds pooled cells as well as shown ones, so check DataSourceIndex before taking one for
    // visible.
    const std::vector<platform::Handle<PooledCell>>& Cells() const { return CellList; }

    void Init(IPooledDataSource* source);
    void Sync(bool resetPosition);
    void ResetNormalizedPosition();
    void ClearCells();
    bool CalcSize();
    void Refresh();

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    glm::vec2 CellPos(int index) const;
    void MeasurePrefab();
    // Borrowed, not owned: it must stay alive until the cells are cleared, which happens at the
    // latest in OnDestroy.
    IPooledDataSource* dataSource = nullptr;
    std::vector<platform::Handle<PooledCell>> CellList;
    glm::vec2 prefabSize{0.0f};
    glm::vec2 pivotSize{0.0f};
    glm::vec2 contentSize{0.0f};
    std::uint64_t _scrollListener = 0;
    bool _listening = false;
};

// Its Init hides the base one, so callers give callbacks instead of a source.
template <typename T>
class PooledScrollListOf : public PooledScrollList, public IPooledDataSource {
public:
    void Init(std::function<int()> getItemCount, std::function<void(T&, int)> setCell,
              std::function<void(T&)> onCreateCell = {}, std::function<void(T&)> onDestroyCell = {}) {
        _getItemCountFunc = std::move(getItemCount);
        _setCellT = std::move(setCell);
        _onCreateCellT = std::move(onCreateCell);
        _onDestroyCellT = std::move(onDestroyCell);
        // Comes last because the base Init asks for the count and fills cells before it returns.
        PooledScrollList::Init(this);
    }
    // Without a count callback the list is simply empty.
    int GetItemCount() override { return _getItemCountFunc ? _getItemCountFunc() : 0; }
    void OnCreateCell(PooledCell& cell) override {
        if (_onCreateCellT)
            if (auto* view = cell.GetMainEntity<T>()) _onCreateCellT(*view);
    }
    void OnDestroyCell(PooledCell& cell) override {
        if (_onDestroyCellT)
            if (auto* view = cell.GetMainEntity<T>()) _onDestroyCellT(*view);
    }
    void SetCell(PooledCell& cell, int index) override {
        // Thrown when the first cell is filled, not in Init's checks, so a list without items gets
        // by without setCell.
        if (!_setCellT) throw std::logic_error("PooledScrollList: setCell must be given");
        if (auto* view = cell.GetMainEntity<T>()) _setCellT(*view, index);
    }

private:
    std::function<int()> _getItemCountFunc;
    std::function<void(T&, int)> _setCellT;
    std::function<void(T&)> _onCreateCellT;
    std::function<void(T&)> _onDestroyCellT;
};

}  // namespace Game
