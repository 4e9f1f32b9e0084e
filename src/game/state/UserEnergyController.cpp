#include "game/state/UserEnergyController.h"

#include "game/config/References.h"
#include "game/config/VOCost.h"
#include "game/state/DailyQuestsEnv.h"
#include "game/state/SaveManager.h"
#include "game/state/UserResourcesController.h"

#include <algorithm>

namespace Game {

UserEnergyController::UserEnergyController(UserResourcesController& userResources,
                                           std::function<std::int64_t()> nowTimeSeconds)
    : _userResources(userResources),
      _nowTimeSeconds(std::move(nowTimeSeconds)),
      _energyAdsViewsHelper(std::make_unique<EntityAdsViewsHelper>(
          "User.Energy", _nowTimeSeconds, References::ENERGY_ADS_VIEWS_LIMIT, References::ENERGY_ADS_VIEWS_DURATION,
          References::ENERGY_ADS_VIEWS_COOLDOWN, 0, 0)) {}

std::int32_t UserEnergyController::CurEnergyCount() const { return _userResources.GetCount(VOCost::Energy); }

std::int32_t UserEnergyController::TryProcess() {
    std::int32_t count = CurEnergyCount();
    if (count >= MAX_ENERGY) {
        _nextEnergyRestore = 0;
        return count;
    }
    const std::int64_t now = _nowTimeSeconds();
    if (_nextEnergyRestore <= 0) _nextEnergyRestore = now + REGEN_ENERGY_SECONDS;
    if (now < _nextEnergyRestore) return count;
    const std::int64_t gained = (now - _nextEnergyRestore) / REGEN_ENERGY_SECONDS + 1;
    if (gained >= MAX_ENERGY - count) {
        count = MAX_ENERGY;
        _nextEnergyRestore = 0;
    } else {
        count += static_cast<std::int32_t>(gained);
        // The timer keeps its phase: time already spent toward the next point still counts.
        _nextEnergyRestore += gained * REGEN_ENERGY_SECONDS;
    }
    _userResources.Set(VOCost::Energy, count);
    return count;
}

bool UserEnergyController::Change(std::int32_t delta) {
    const std::int64_t now = _nowTimeSeconds();
    const bool result = _userResources.Change(VOCost::Energy, delta);
    if (CurEnergyCount() < MAX_ENERGY) {
        if (_nextEnergyRestore <= 0) _nextEnergyRestore = now + REGEN_ENERGY_SECONDS;
    } else {
        _nextEnergyRestore = 0;
    }
    // Only energy actually spent counts toward the quests; a refused spend leaves them alone.
    // (A spend of the smallest integer is always refused, so the negation is in range.)
    if (result && delta < 0 && DailyQuestsEnv::HasInstance())
        DailyQuestsEnv::Instance().TryProgressTask(DailyQuestTask::CastleSpendEnergy, -delta);
    if (SaveManager::HasInstance()) SaveManager::Instance().Save(false);
    return result;
}

void UserEnergyController::Init(const std::optional<UserEnergySaveData>& data) {
    const std::int64_t now = _nowTimeSeconds();
    const UserEnergySaveData saved = data.value_or(UserEnergySaveData{});
    // A timestamp far ahead (the clock was set back) is pulled in to one period from now.
    _nextEnergyRestore = std::min(saved.NextEnergyRestoreTimestamp, now + REGEN_ENERGY_SECONDS);
    _energyAdsViewsHelper->AdsViewsCounter = saved.EnergyAdsViewsCounter;
    _energyAdsViewsHelper->AdsViewsStartTime = std::min(saved.EnergyAdsViewsStartTime, now);
}

UserEnergySaveData UserEnergyController::GetSaveData() const {
    return UserEnergySaveData{_nextEnergyRestore, _energyAdsViewsHelper->AdsViewsCounter,
                              _energyAdsViewsHelper->AdsViewsStartTime};
}

}  // namespace Game
