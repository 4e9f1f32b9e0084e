// The board manager's pull, placement and sale: heroes bought onto the bench, room bought on the
// placement rows, heroes sold back for coins, the bench tidied, and how a unit enters and leaves the board.

#include "game/combat/board/ArenaManager.h"
#include "game/combat/run/CombatManager.h"
#include "game/combat/units/UnitSource.h"
#include "game/state/CombatEnv.h"

#include <algorithm>

namespace Game {

int CombatManager::GetUnitsInPlacementCount() const {
    const auto& sources = CombatEnv::Instance().SourceObjects();
    return static_cast<int>(std::count_if(sources.begin(), sources.end(), [](const auto& source) {
        return ArenaManager::Instance().IsPlacementPosition(source->Position);
    }));
}

bool CombatManager::CanAddUnitToPlacement() const {
    return GetUnitsInPlacementCount() < CombatEnv::Instance().PlacementLimit();
}

}  // namespace Game
