#pragma once
// A scene component that belongs to one cell of a hex board: board units, items and the cells
// themselves. Setting the cell also moves the object to the cell's place in its board's local space.

#include "game/combat/board/CellPosition.h"
#include "game/combat/board/Hexagonal.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace Game {

class PositionObject : public platform::Component {
public:
    virtual CellPosition Position() const { return _position; }
    virtual void SetPosition(CellPosition cell) {
        _position = cell;
        if (HasGameObject()) GetTransform().SetLocalPosition(Hexagonal::ConvertToLocalPosition(cell));
    }

private:
    CellPosition _position;
};

}  // namespace Game
