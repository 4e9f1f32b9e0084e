#pragma once
// The combat scene's hex board, as far as the rules of a fight read it: its cells, which rows are the
// bench, the player's placement rows and the enemy's half, and paths between cells.

#include "game/app/Singleton.h"
#include "game/combat/board/CellPosition.h"
#include "game/combat/board/HexAStar.h"
#include "platform/core/Event.h"

#include <optional>
#include <vector>

namespace Game {

class HexagonalCell;
class IDragableObject;

class ArenaManager : public Singleton<ArenaManager> {
public:
    static constexpr CellPosition ArenaSize{7, 12};

    // Builds the grid of cells under this object and starts renewing the move reservations.
    void Init();
    void Dispose();

    const std::vector<HexagonalCell*>& ArenaCells() const { return _arenaCells; }
    HexagonalCell* GetCellAt(CellPosition cell) const;
    static bool IsSpawnPosition(CellPosition cell);
    static bool IsPlacementPosition(CellPosition cell);
    static bool IsEnemyPosition(CellPosition cell);
    // Row tests without a bounds check, for the look of cells.
    static bool IsSpawnPos(CellPosition cell) { return cell.y < 2; }
    static bool IsPlacementPos(CellPosition cell) { return cell.y >= 2 && cell.y <= 4; }
    bool HasFreeSpawnPosition() const;
    // A free placement cell drawn from the run's generator; no draw when there is none.
    bool TryGetFreePlacementPosition(CellPosition& cell) const;
    // A board object takes the cell (moving there when asked); the cell must be on the board.
    void AddObjectPosition(IDragableObject& object, CellPosition cell, bool move);
    // The cell under the object is freed; it must be on the board.
    void RemoveObjectPosition(const IDragableObject& object);
    std::optional<std::vector<CellPosition>> FindPath(CellPosition start, CellPosition goal, int reach) const;

protected:
    void ReleaseInstance() override;

private:
    std::vector<HexagonalCell*> _arenaCells;
    platform::Subscription _reservationSubscription;
};

}  // namespace Game
