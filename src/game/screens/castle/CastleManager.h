#pragma once
// The castle's squad screen: every hero of the game as a figure on a paged grid of cells (the roster)
// and a row of five squad cells, the heroes that go into the next run. The player pages the roster,
// drags an unlocked hero onto a squad cell (the hero it replaces goes back to the roster) and taps a
// hero to open it in the barracks. The two castle tutorials narrow the drops to one cell.

#include "game/app/Singleton.h"
#include "game/state/LevelHeroData.h"
#include "platform/core/Event.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class Transform;
}

namespace Game {

class CastleEnv;
class HexagonalCell;
class Unit;
struct DragResult;
struct UnitTemplate;

// One roster or squad place.
class CastleCell {
public:
    platform::Handle<HexagonalCell> Cell;
    platform::Handle<Game::Unit> Unit;
    std::optional<LevelHeroData> UnitLevelData;
    bool Locked = false;
};

class CastleManager : public Singleton<CastleManager> {
public:
    static constexpr int SquadSize = 5;

    // How a cell is made: its hex cell under the parent.
    std::function<HexagonalCell&(platform::GameObject& parent)> cellTemplate;
    // How a hero's figure is made from its unit template under the parent.
    std::function<Game::Unit&(const UnitTemplate& unitTemplate, platform::GameObject& parent)> figureTemplate;
    platform::Handle<platform::Transform> unitsRoot;
    platform::Handle<platform::Transform> selectedRoot;
    glm::ivec2 unitsSize{5, 2};

    const std::vector<CastleCell>& UnitCells() const { return unitCells; }
    const std::vector<CastleCell>& SelectedCells() const { return selectedCells; }
    int PageIndex() const { return pageIndex; }
    int PagesCount() const;
    // The roster in its order, the figures of every hero not in the squad.
    const std::vector<platform::Handle<Game::Unit>>& Units() const { return units; }
    const std::vector<platform::Handle<Game::Unit>>& SelectedUnits() const { return selectedUnits; }

    void Init();
    void Play();
    void SyncUnits();
    // The squad's figures in squad order, then the roster in its order.
    std::vector<Game::Unit*> SortedUnits() const;
    glm::vec3 GetTutorialHeroPosition() const;
    glm::vec3 GetTutorial2HeroPosition() const;
    std::pair<glm::vec3, glm::vec3> GetTutorialDragPositions() const;
    std::pair<glm::vec3, glm::vec3> GetTutorial2DragPositions() const;
    void ChangePage(int page);
    // Ends a running drag as a drop on nothing, for whatever interrupts it.
    void CancelDrag();

    // Which squad cells take a drop now.
    bool AcceptsDrop(int squadIndex) const;
    static const std::string& KindOf(const Game::Unit& unit);

protected:
    void ReleaseInstance() override;

private:
    HexagonalCell& MakeCell(glm::ivec2 position, platform::Transform& parent);
    void MakeFigure(const std::string& kind);
    bool RosterBefore(const Game::Unit& x, const Game::Unit& y) const;
    void RefreshPager();
    void ClampPage();
    void ResetHighlights();
    static void ClearCell(CastleCell& cell);
    static void AssignCell(CastleCell& cell, Game::Unit& unit);
    glm::vec3 HeroPosition(const std::string& kind) const;
    CastleCell* RosterCellOf(const Game::Unit& unit);

    void OnBeginDrag(Game::Unit& unit);
    void OnDrag(Game::Unit& unit);
    void OnEndDrag(Game::Unit& unit, DragResult& result);
    void OnClick(Game::Unit& unit);

    int unitOffset = 0;
    int pageIndex = 0;
    std::vector<CastleCell> unitCells;
    std::vector<CastleCell> selectedCells;
    std::vector<platform::Handle<Game::Unit>> units;
    std::vector<platform::Handle<Game::Unit>> selectedUnits;
    platform::Handle<Game::CastleEnv> castleEnv;
    std::optional<std::size_t> dragCell;
    std::optional<std::size_t> targetCell;
    platform::Handle<Game::Unit> _dragged;
    std::vector<platform::Subscription> _subscriptions;
    platform::Subscription _pagerSubscription;
};

}  // namespace Game
