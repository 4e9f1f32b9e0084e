#pragma once
// One cell of a hex board: its position and whether units may walk through it. A cell is blocked when
// an obstacle makes it impassable or a board object stands on it (or has claimed it while moving).
// A cell may carry an outline and a fill that light it up (the drop targets of a drag).

#include "game/combat/board/PositionObject.h"
#include "platform/core/Object.h"

#include <glm/vec4.hpp>

namespace platform {
class Random;
class Renderer;
}  // namespace platform

namespace Game {

class HexagonalCell : public PositionObject {
public:
    // Places the cell. A generator, when given, is drawn once (the board's draws stay in step with the
    // look of the cells, which used to be picked from it).
    void Init(CellPosition cell, platform::Random* random = nullptr);

    bool Passable() const { return _passable; }
    bool Occupied() const { return _occupied; }
    bool IsBlocked() const { return !_passable || _occupied; }
    void SetBlocked(bool blocked) { _passable = !blocked; }
    void SetOccupied(bool occupied) { _occupied = occupied; }

    // The pictures of the highlight, set by the cell's template; either may be missing.
    platform::Handle<platform::Renderer> highlightOutline;
    platform::Handle<platform::Renderer> highlightFill;
    // Shows or hides the outline, and the fill with it when asked, both tinted with the colour.
    void SetHighlight(bool highlight, bool fill, glm::vec4 color);

private:
    bool _passable = true;
    bool _occupied = false;
};

}  // namespace Game
