#include "game/state/UserEnv.h"

namespace Game {

std::int32_t UserEnv::GetCostCount(const std::string& kind) const { return _resources.GetCount(kind); }

}  // namespace Game
