#pragma once
// The user store: the account-wide player state (resources and energy, the player's clock, the game day,
// the count of lost map runs and the rate-the-game answer), and the one gateway through which costs are
// paid and rewards are given, routed by kind to equipment, energy or the resource store.

#include "game/config/CSV.h"
#include "game/config/EquipmentRecords.h"
#include "game/config/EquipmentType.h"
#include "game/config/TRarity.h"
#include "game/state/BaseStorageBehaviour.h"
#include "game/state/UserEnergyController.h"
#include "game/state/UserResourcesController.h"
#include "platform/core/Event.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class Random;
}

namespace Game {

class DailyService;
class Equipment;
class VOCost;

struct RateAppData {
    std::int32_t DisplaysCount = 0;
    std::int32_t Stars = 0;

    template <typename V>
    void VisitFields(V& v) {
        v("DisplaysCount", DisplaysCount);
        v("Stars", Stars);
    }
};

struct UserSave : BaseStorageContent {
    std::optional<UserResourcesSaveData> Resources;
    std::optional<UserEnergySaveData> Energy;
    std::int32_t ForwardedDeltaTime = 0;
    std::int32_t DefeatCounter = 0;
    std::int32_t CurrentDay = 0;
    std::optional<Game::RateAppData> RateAppData;

    template <typename V>
    void VisitFields(V& v) {
        v("ContentVersion", ContentVersion);
        v("Resources", Resources);
        v("Energy", Energy);
        v("ForwardedDeltaTime", ForwardedDeltaTime);
        v("DefeatCounter", DefeatCounter);
        v("CurrentDay", CurrentDay);
        v("RateAppData", RateAppData);
    }
};

class UserEnv : public BaseStorageBehaviour<UserSave, UserEnv> {
public:
    UserEnv();
    ~UserEnv() override;

    // The framework's server-synchronised clock in Unix seconds, to the millisecond.
    static double GetServerTimeSeconds();
    // The player's clock: the server clock plus the administrator's forward. Every timer, day, cooldown
    // and timestamp of the game reads it.
    double GetCurrentTimeSeconds() const;
    std::int64_t GetCurrentTimeSecondsLong() const;
    // The UTC midnight that begins the day deltaDays + 1 days after the UTC date of the time.
    static double NextMidnightTime(double time, std::int32_t deltaDays);

    bool ChangeCost(const std::string& kind, std::int32_t count);
    bool ChangeCost(const VOCost& cost, bool isDec);
    // Every element is attempted, even after a failure; true only when all succeeded.
    bool ChangeCost(const CostList& costs, bool isDec);
    std::int32_t GetCostCount(const std::string& kind) const;

    bool GiveRewardWithDropBonus(platform::Random& random, const CostPtr& reward, std::int32_t dropBonus,
                                 CostList* given);
    bool GiveReward(platform::Random& random, const CostPtr& reward, CostList* given);
    CostList GiveRewardsWithDropBonus(platform::Random& random, const CostList& rewards, std::int32_t dropBonus);
    CostList GiveRewards(platform::Random& random, const CostList& rewards);
    static CostList GroupRewards(const CostList& costs);

    // The forge's and the barracks' item operations: each checks and pays here and changes the inventory
    // through the barracks.
    std::pair<std::shared_ptr<Equipment>, CostList> FuseEquipment(const std::vector<std::int32_t>& itemIndexes);
    std::vector<std::string> GetFuseHeroAlert(const std::vector<std::int32_t>& itemIndexes) const;
    std::shared_ptr<Equipment> ForgeEquipment(ForgingType forgingType, std::optional<EquipmentType> type,
                                              std::optional<TRarity> rarity);
    void PayEquipmentUpgrade(std::int32_t itemIndex, bool toMax);
    CostList DowngradeEquipment(const std::shared_ptr<Equipment>& item, bool toPrevLevel);
    CostList DowngradeEquipment(std::int32_t itemIndex, bool toPrevLevel);

    UserResourcesController& Resources() { return _resources; }
    const UserResourcesController& Resources() const { return _resources; }
    UserEnergyController& Energy();
    Game::DailyService& DailyService();
    platform::Event<const ResourceChangedEventArgs&>& ResourceChanged() { return _resources.ResourceChanged(); }

    std::int32_t ForwardedDeltaTime() const { return _forwardedDeltaTime; }
    std::int32_t DefeatCounter() const { return _defeatCounter; }
    std::int32_t CurrentDay() const { return _currentDay; }
    const Game::RateAppData& RateAppData() const { return _rateAppData; }
    bool CanShowRateApp() const { return _rateAppData.Stars <= 0 && _rateAppData.DisplaysCount < 4; }
    void UpdateRateApp(std::optional<std::int32_t> stars);
    void OnMapDefeat();
    void Cheat_ForwardTime(std::int32_t deltaSeconds);
    void AdminChangeDefeatCounter(std::int32_t value);
    static UserResourcesSaveData GetNewUserResources();

    static platform::Event<>& TimeForwarded();

protected:
    std::string fileName() const override { return "user"; }
    std::int32_t saveVersion() const override { return 1; }
    void ResetContent() override;
    void SaveContent(UserSave& record) override;
    void LoadContent(UserSave& record) override;
    void InitContent() override;
    void ReleaseInstance() override;

private:
    void StartDailyService();
    void StopDailyService();
    void OnDayEnded();

    UserResourcesController _resources;
    std::unique_ptr<UserEnergyController> _energy;
    std::unique_ptr<Game::DailyService> _dailyService;
    platform::Subscription _dayEndedSubscription;
    std::int32_t _forwardedDeltaTime = 0;
    std::int32_t _defeatCounter = 0;
    std::int32_t _currentDay = 0;
    Game::RateAppData _rateAppData;
};

}  // namespace Game
