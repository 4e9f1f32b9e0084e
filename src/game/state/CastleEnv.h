#pragma once
// The castle store: how far the player has come through the maps.

#include "game/app/Singleton.h"

#include <cstdint>
#include <vector>

namespace Game {

class CastleEnv : public Singleton<CastleEnv> {
public:
    // The index of the highest completed map, -1 when none.
    std::int32_t MaxMapCompletedIndex() const { return _maxMapCompleted; }
    // The number of completed maps.
    std::int32_t MaxMapCompletedNumber() const { return _maxMapCompleted + 1; }
    // Raises the highest completed map to at least the index; true the first time the map is completed.
    bool TryCompleteMap(std::int32_t mapIndex);

private:
    std::int32_t _maxMapCompleted = -1;
    std::vector<std::int32_t> _oneTimeRewardsCompleted;
};

}  // namespace Game
