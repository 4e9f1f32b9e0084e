#pragma once
// A scroll view that lays its items out as a grid and keeps live cells only for the items whose cell
// overlaps the view, re-using freed cells as the view scrolls; so a list of a thousand items costs a
// screenful of cells. A data source says how many items there are and fills a cell for an index.
// ItemPoolUtils serves short lists that are not virtualised: it re-uses a container's child views.

#include "game/ui/BaseDialog.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/ScrollRect.h"

#include <climits>
#include <functional>
#include <vector>

namespace Game {

enum UIGridMode : unsigned { HORIZONTAL = 1, CENTER = 2, REWARD = 4 };

class GridCell : public platform::UIBehaviour {
public:
    int DataSourceIndex = -1;
    float PosX = 0;
    float PosY = 0;
    void ChangePos(float posX, float posY, glm::vec2 pivotSize);
};

class IGridDataSource {
public:
    virtual ~IGridDataSource() = default;
    virtual int GetItemCount() = 0;
    virtual void OnCreateCell(GridCell& cell) = 0;
    virtual void OnDestroyCell(GridCell& cell) = 0;
    virtual void SetCell(GridCell& cell, int index) = 0;
};

// How a grid makes a cell: a builder of the cell's tree, with the cell's size, pivot and scale.
struct GridCellTemplate {
    std::function<GridCell&(platform::GameObject& parent)> build;
    glm::vec2 size{100.0f, 100.0f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec3 scale{1.0f};
    explicit operator bool() const { return static_cast<bool>(build); }
};

class UIGrid : public platform::ScrollRect {
public:
    GridCellTemplate m_CellPrefab;
    unsigned Mode = 0;
    int m_GridSize = 1;
    int m_VerticalSpacing = 0;
    int m_HorizontalSpacing = 0;
    glm::vec4 m_Padding{0.0f};  // left, top, right, bottom

    const GridCellTemplate& CellPrefab() const { return m_CellPrefab; }
    int Columns() const { return m_GridSize; }
    const std::vector<platform::Handle<GridCell>>& ReadCellList() const { return CellList; }
    bool IsInited() const { return dataSource != nullptr; }

    void Init(IGridDataSource* source, int overrideGridSize = 0, bool isRows = false);
    void CalcGridSize(IGridDataSource* source, int rows);
    void InitWithoutSync(IGridDataSource* source);
    void Sync(float vScroll, float hScroll, bool isIndex);
    void SoftSync();
    void ClearCells();
    int CalcVisibleLinesCount(int axis, int minCount, int maxCount, bool canLastLineFitPartially);
    float CalcIndexScroll(int index, bool isVertical);
    bool CalcSize();
    void Refresh(bool isForce);

protected:
    void OnEnable() override;
    void OnDestroy() override;
    void OnRectTransformDimensionsChange() override;

private:
    void MeasurePrefab();
    void FreeAll();
    glm::vec2 GetCellPos(int index) const;

    IGridDataSource* dataSource = nullptr;
    std::vector<platform::Handle<GridCell>> CellList;
    glm::vec2 prefabSize{0.0f};
    glm::vec2 pivotSize{0.0f};
    glm::vec2 shiftSize{0.0f};
    float rewardShift = 0.0f;
    int rewardIndex = INT_MAX;
    std::uint64_t _scrollListener = 0;
    bool _listening = false;
};

// A dialog that is the data source of its own grid.
template <typename T>
class GridBaseDialog : public BaseDialog, public IGridDataSource {
public:
    void OnCreateCell(GridCell& cell) override { OnCreateCellT(dynamic_cast<T*>(&cell)); }
    void OnDestroyCell(GridCell& cell) override { OnDestroyCellT(dynamic_cast<T*>(&cell)); }
    void SetCell(GridCell& cell, int index) override { SetCellT(dynamic_cast<T*>(&cell), index); }
    virtual void OnCreateCellT(T* cell) = 0;
    virtual void OnDestroyCellT(T* cell) = 0;
    virtual void SetCellT(T* cell, int index) = 0;
};

namespace ItemPoolUtils {

// Every T in the container's tree, inactive ones included, in hierarchy order.
template <typename T>
void InitItemPool(std::vector<platform::Handle<T>>& list, platform::GameObject& container,
                  const std::function<void(T&)>& initItem = {}) {
    list.clear();
    for (T* item : container.GetComponentsInChildren<T>(true)) {
        list.emplace_back(item);
        if (initItem) initItem(*item);
    }
}

// Shows one view per data element, re-using the list's views and building new ones from the prototype
// where there are too few; a view that was destroyed is replaced in its own place. Views beyond the data
// are hidden.
template <typename T, typename TData>
void RefreshItemPool(std::vector<platform::Handle<T>>& list, const std::vector<TData>& data,
                     const std::function<T&(platform::GameObject&)>& prototype, platform::GameObject& container,
                     const std::function<void(T&, const TData&)>& assign,
                     const std::function<void(T&)>& initItem = {}) {
    if (!assign) throw std::invalid_argument("RefreshItemPool: assign must be given");
    for (std::size_t i = 0; i < data.size(); ++i) {
        T* view = i < list.size() ? list[i].TryGet() : nullptr;
        if (view == nullptr) {
            view = &prototype(container);
            if (i < list.size()) list[i] = platform::Handle<T>(view);
            else
                list.emplace_back(view);
            if (initItem) initItem(*view);
        }
        view->GetGameObject().SetActive(true);
        assign(*view, data[i]);
    }
    for (std::size_t i = data.size(); i < list.size(); ++i)
        if (T* view = list[i].TryGet()) view->GetGameObject().SetActive(false);
}

}  // namespace ItemPoolUtils

}  // namespace Game
