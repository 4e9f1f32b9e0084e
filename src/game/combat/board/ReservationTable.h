#pragma once
// Cell and edge reservations for cooperative movement, renewed every frame. Units may claim the cell
// they step into for the next tick, and the step itself, so that two units never swap or share a cell.

#include "game/combat/board/CellPosition.h"

#include <map>
#include <tuple>

namespace Game {

class ReservationTable {
public:
    static ReservationTable& Instance();

    int CurrentTick() const { return _currentTick; }
    // Starts a new frame: every reservation of the last one is forgotten.
    void AdvanceTick(float frameTime);
    // Claims the cell for the next tick (and, for a real move, the step); refused when another agent
    // holds the cell or the opposite step.
    bool TryReserveMove(int agentId, CellPosition from, CellPosition to);

private:
    using NodeKey = std::tuple<int, int, int>;
    using EdgeKey = std::tuple<int, int, int, int, int>;
    int _currentTick = 0;
    std::map<NodeKey, int> _nodeRes;
    std::map<EdgeKey, int> _edgeRes;
};

}  // namespace Game
