/*
 * Stores an obstacle's cell and moves its transform to the matching place in local space.
 */
#include "game/combat/board/Obstacle.h"

#include "game/combat/board/Hexagonal.h"
#include "platform/scene/Transform.h"

namespace Game {

void Obstacle::Init(CellPosition cell) {
    _position = cell;
    GetTransform().SetLocalPosition(Hexagonal::ConvertToLocalPosition(cell));
}

}  // namespace Game
