#include "game/combat/board/HexagonalCell.h"

#include "platform/core/Random.h"

namespace Game {

void HexagonalCell::Init(CellPosition cell, platform::Random* random) {
    SetPosition(cell);
    if (random != nullptr) (void)random->Next(0, 6);
    SetPosition(cell);
}

}  // namespace Game
