#include "game/combat/board/ArenaManager.h"

#include "game/combat/board/AbstractDragableObject.h"
#include "game/combat/board/HexagonalCell.h"
#include "game/combat/board/ReservationTable.h"
#include "game/combat/run/Combat.h"
#include "game/combat/run/CombatManager.h"
#include "platform/scene/GameObject.h"

#include <stdexcept>
#include <string>

namespace Game {

void ArenaManager::Init() {
    for (int row = 0; row < ArenaSize.y; ++row)
        for (int column = 0; column < ArenaSize.x; ++column) {
            auto& object = platform::GameObject::Create("Cell " + std::to_string(column) + "," + std::to_string(row),
                                                        GetGameObject());
            auto& cell = object.AddComponent<HexagonalCell>();
            cell.Init({column, row});
            _arenaCells.push_back(&cell);
        }
    _reservationSubscription =
        Combat::UpdateTick.Subscribe(*this, [](float dt) { ReservationTable::Instance().AdvanceTick(dt); });
}

void ArenaManager::Dispose() { _reservationSubscription.Reset(); }

void ArenaManager::ReleaseInstance() {
    Dispose();
    _arenaCells.clear();
    Singleton<ArenaManager>::ReleaseInstance();
}

HexagonalCell* ArenaManager::GetCellAt(CellPosition cell) const {
    for (HexagonalCell* candidate : _arenaCells)
        if (candidate->Position() == cell) return candidate;
    return nullptr;
}

bool ArenaManager::IsSpawnPosition(CellPosition cell) {
    return HexAStar::InBounds(cell, ArenaSize) && (cell.y == 0 || cell.y == 1);
}

bool ArenaManager::IsPlacementPosition(CellPosition cell) {
    return HexAStar::InBounds(cell, ArenaSize) && cell.y >= 2 && cell.y <= 4;
}

void ArenaManager::AddObjectPosition(IDragableObject& object, CellPosition cell, bool move) {
    HexagonalCell* target = GetCellAt(cell);
    if (target == nullptr) throw std::out_of_range("ArenaManager.AddObjectPosition: the cell is not on the board");
    if (move) object.SetPosition(cell);
    target->SetOccupied(true);
}

void ArenaManager::RemoveObjectPosition(const IDragableObject& object) {
    HexagonalCell* cell = GetCellAt(object.Position());
    if (cell == nullptr) throw std::out_of_range("ArenaManager.RemoveObjectPosition: the cell is not on the board");
    cell->SetOccupied(false);
}

bool ArenaManager::IsEnemyPosition(CellPosition cell) { return HexAStar::InBounds(cell, ArenaSize) && cell.y >= 5; }

bool ArenaManager::HasFreeSpawnPosition() const {
    for (const HexagonalCell* cell : _arenaCells)
        if (IsSpawnPosition(cell->Position()) && !cell->Occupied()) return true;
    return false;
}

bool ArenaManager::TryGetFreePlacementPosition(CellPosition& cell) const {
    std::vector<const HexagonalCell*> free;
    for (const HexagonalCell* candidate : _arenaCells)
        if (!candidate->Occupied() && IsPlacementPosition(candidate->Position())) free.push_back(candidate);
    if (free.empty()) {
        cell = {0, 0};
        return false;
    }
    const int index = CombatManager::Instance().Random.Next(0, static_cast<std::int32_t>(free.size()));
    cell = free[static_cast<std::size_t>(index)]->Position();
    return true;
}

std::optional<std::vector<CellPosition>> ArenaManager::FindPath(CellPosition start, CellPosition goal,
                                                                int reach) const {
    return HexAStar::FindPath(start, goal, reach, [this](CellPosition cell) { return GetCellAt(cell); }, ArenaSize);
}

}  // namespace Game
