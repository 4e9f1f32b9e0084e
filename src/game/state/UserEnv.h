#pragma once
// The user store: the gateway for costs and rewards, the player's resources and the count of lost runs.

#include "game/app/Singleton.h"
#include "game/state/UserResourcesController.h"

#include <cstdint>
#include <string>

namespace Game {

class UserEnv : public Singleton<UserEnv> {
public:
    UserResourcesController& Resources() { return _resources; }
    // The amount of a kind the player owns.
    std::int32_t GetCostCount(const std::string& kind) const;
    // The number of map runs the player has lost.
    std::int32_t DefeatCounter() const { return _defeatCounter; }
    void OnMapDefeat() { ++_defeatCounter; }

private:
    UserResourcesController _resources;
    std::int32_t _defeatCounter = 0;
};

}  // namespace Game
