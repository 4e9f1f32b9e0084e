/*
 * Holds one frame's movement claims in two maps, which AdvanceTick must empty between frames or
 * old claims pile up.
 */
#include "game/combat/board/ReservationTable.h"

namespace Game {

ReservationTable& ReservationTable::Instance() {
    static ReservationTable instance;
    return instance;
}

void ReservationTable::AdvanceTick(float) {
    ++_currentTick;
    _nodeRes.clear();
    _edgeRes.clear();
}

bool ReservationTable::TryReserveMove(int agentId, CellPosition from, CellPosition to) {
    const int tick = _currentTick + 1;
    const bool moves = !(from == to);
    if (auto held = _nodeRes.find({to.x, to.y, tick}); held != _nodeRes.end() && held->second != agentId) return false;
    if (moves) {
        // A step from (2,3) to (2,4) fails here if another agent has claimed (2,4) to (2,3). Both
        // checks precede the writes, so a refusal records nothing.
        if (auto reverse = _edgeRes.find({to.x, to.y, from.x, from.y, tick});
            reverse != _edgeRes.end() && reverse->second != agentId)
            return false;
    }
    _nodeRes[{to.x, to.y, tick}] = agentId;
    if (moves) _edgeRes[{from.x, from.y, to.x, to.y, tick}] = agentId;
    return true;
}

}  // namespace Game
