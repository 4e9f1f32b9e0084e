#include "game/state/UserResourcesController.h"

#include "platform/core/Numbers.h"

namespace Game {

std::int32_t UserResourcesController::GetCount(const std::string& kind) const {
    const auto* count = _resources.TryGet(kind);
    return count ? *count : 0;
}

bool UserResourcesController::Add(const std::string& kind, std::int32_t amount) {
    if (kind.empty()) return false;
    _resources.Set(kind, platform::Numbers::SaturatingAdd(GetCount(kind), amount));
    return true;
}

}  // namespace Game
