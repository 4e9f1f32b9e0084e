#include "game/state/CastleEnv.h"

#include <algorithm>

namespace Game {

bool CastleEnv::TryCompleteMap(std::int32_t mapIndex) {
    _maxMapCompleted = std::max(_maxMapCompleted, mapIndex);
    if (std::find(_oneTimeRewardsCompleted.begin(), _oneTimeRewardsCompleted.end(), mapIndex) !=
        _oneTimeRewardsCompleted.end())
        return false;
    _oneTimeRewardsCompleted.push_back(mapIndex);
    return true;
}

}  // namespace Game
