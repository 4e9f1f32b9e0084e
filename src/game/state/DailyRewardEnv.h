#pragma once
// The daily login reward: one claim per game day pays the next entry of the configured sequence, which
// starts again after its last entry. Skipped days are neither paid nor reset the sequence.

#include "game/config/CSV.h"
#include "game/state/BaseStorageBehaviour.h"
#include "platform/core/Event.h"
#include "platform/core/OrderedMap.h"

#include <cstdint>
#include <memory>

namespace Game {

class VODailyReward;

struct DailyRewardSave : BaseStorageContent {
    std::int32_t BonusIndex = 0;
    double BonusTakenTimestamp = 0.0;

    template <typename Visitor>
    void VisitFields(Visitor& visit) {
        visit("ContentVersion", ContentVersion);
        visit("BonusIndex", BonusIndex);
        visit("BonusTakenTimestamp", BonusTakenTimestamp);
    }
};

class DailyRewardEnv : public BaseStorageBehaviour<DailyRewardSave, DailyRewardEnv> {
public:
    // The game day of a time, or the lowest day for a time of 0 or below (never claimed).
    static std::int32_t GetDailyDay(double timestamp);
    bool DailyBonusAvailable() const;
    CostList TakeDailyReward();
    platform::OrderedMap<std::int32_t, std::shared_ptr<VODailyReward>> GetCurrentCycleRewards() const;
    std::int32_t CurrentIndex() const { return m_BonusIndex; }
    void CheatChangeDay(std::int32_t delta);

    platform::Event<> DailyRewardChanged;

protected:
    std::string fileName() const override { return "dailyRewardSave"; }
    std::int32_t saveVersion() const override { return 1; }
    void ResetContent() override;
    void SaveContent(DailyRewardSave& record) override;
    void LoadContent(DailyRewardSave& record) override;
    void InitContent() override;
    void ReleaseInstance() override;

private:
    void SubscribeDayEnded();
    void WrapIndex();

    std::int32_t m_BonusIndex = 0;
    double m_BonusTakenTimestamp = 0.0;
    platform::Subscription _dayEnded;
};

}  // namespace Game
