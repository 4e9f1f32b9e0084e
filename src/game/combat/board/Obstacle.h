#pragma once
// The model that stands on a blocked cell of the board.

#include "game/combat/board/CellPosition.h"
#include "platform/scene/Component.h"

namespace Game {

class Obstacle : public platform::Component {
public:
    CellPosition Position() const { return _position; }
    // Stores the cell and moves the obstacle onto it.
    void Init(CellPosition cell);

private:
    CellPosition _position;
};

}  // namespace Game
