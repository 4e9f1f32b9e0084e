#pragma once
// Energy: a resource of the resource store with a rule of its own. Below 20 it regenerates one point every
// 600 s of the player's clock; the points fall due whenever the energy widgets refresh, so time spent with
// the game closed is caught up on the first refresh. Energy above 20 is kept, it only stops regeneration.

#include "game/app/EntityAdsViewsHelper.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace Game {

class UserResourcesController;

struct UserEnergySaveData {
    std::int64_t NextEnergyRestoreTimestamp = 0;
    std::int32_t EnergyAdsViewsCounter = 0;
    std::int64_t EnergyAdsViewsStartTime = 0;

    template <typename V>
    void VisitFields(V& v) {
        v("NextEnergyRestoreTimestamp", NextEnergyRestoreTimestamp);
        v("EnergyAdsViewsCounter", EnergyAdsViewsCounter);
        v("EnergyAdsViewsStartTime", EnergyAdsViewsStartTime);
    }
};

class UserEnergyController {
public:
    static constexpr std::int32_t MAX_ENERGY = 20;
    static constexpr std::int64_t REGEN_ENERGY_SECONDS = 600;

    UserEnergyController(UserResourcesController& userResources, std::function<std::int64_t()> nowTimeSeconds);

    std::int32_t CurEnergyCount() const;
    bool IsEnough(std::int32_t price) const { return CurEnergyCount() >= price; }
    bool Change(std::int32_t delta);
    // Applies the points that have fallen due and returns the count after it.
    std::int32_t TryProcess();

    void Init(const std::optional<UserEnergySaveData>& data);
    UserEnergySaveData GetSaveData() const;

    std::int64_t NextEnergyRestore() const { return _nextEnergyRestore; }
    EntityAdsViewsHelper& EnergyAdsViewsHelper() { return *_energyAdsViewsHelper; }

private:
    UserResourcesController& _userResources;
    std::function<std::int64_t()> _nowTimeSeconds;
    std::unique_ptr<EntityAdsViewsHelper> _energyAdsViewsHelper;
    std::int64_t _nextEnergyRestore = 0;
};

}  // namespace Game
