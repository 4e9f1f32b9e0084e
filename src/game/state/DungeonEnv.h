#pragma once
// The daily dungeon: each game day a fresh chain of levels (one layout per stage), a day effect that
// helps one side and hinders the other, two entries with one more for an advert, one advert re-roll of
// the effect, and rewards for the levels completed that day.

#include "game/config/CSV.h"
#include "game/state/BaseStorageBehaviour.h"
#include "platform/core/Event.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Game {

class VODungeonEffect;

struct DungeonSave : BaseStorageContent {
    std::int32_t CurrentDay = 0;
    std::int32_t MapId = 0;
    std::optional<std::vector<std::int32_t>> LevelIndexes;
    std::int32_t CompletedLevels = 0;
    std::int32_t EffectsIndex = 0;
    std::optional<std::vector<std::int32_t>> ExcludeEffectsIndexes;
    std::optional<std::vector<std::int32_t>> RewardsTaken;
    std::int32_t TriesLeft = 0;
    bool CanAdsGetTry = false;
    bool CanAdsRerollEffects = false;

    template <typename Visitor>
    void VisitFields(Visitor& visit) {
        visit("ContentVersion", ContentVersion);
        visit("CurrentDay", CurrentDay);
        visit("MapId", MapId);
        visit("LevelIndexes", LevelIndexes);
        visit("CompletedLevels", CompletedLevels);
        visit("EffectsIndex", EffectsIndex);
        visit("ExcludeEffectsIndexes", ExcludeEffectsIndexes);
        visit("RewardsTaken", RewardsTaken);
        visit("TriesLeft", TriesLeft);
        visit("CanAdsGetTry", CanAdsGetTry);
        visit("CanAdsRerollEffects", CanAdsRerollEffects);
    }
};

class DungeonEnv : public BaseStorageBehaviour<DungeonSave, DungeonEnv> {
public:
    void UpdateDungeon();
    void InitDungeon();
    void SpendTry();
    void CompleteLevels(std::int32_t levels);
    void AdsGetTry();
    void AdsRerollEffects();
    CostList TakeRewards();
    bool GetNotificationTries() const;
    bool GetNotificationReward() const;
    void CheatRerollDungeon();

    const std::vector<std::int32_t>& LevelIndexes() const { return _levelIndexes; }
    std::int32_t LevelsCount() const { return static_cast<std::int32_t>(_levelIndexes.size()); }
    std::int32_t CompletedLevels() const { return _completedLevels; }
    std::int32_t EffectsIndex() const { return _effectsIndex; }
    const std::vector<std::int32_t>& RewardsTaken() const { return _rewardsTaken; }
    std::int32_t TriesLeft() const { return _triesLeft; }
    bool CanAdsGetTry() const { return _canAdsGetTry; }
    bool CanAdsRerollEffects() const { return _canAdsRerollEffects; }
    const std::shared_ptr<VODungeonEffect>& Effects() const { return _effects; }
    std::int32_t CurrentDay() const { return _currentDay; }
    std::int32_t MapId() const { return _mapId; }
    // Before the day's first entry fixes the map, the balance is the one that entry would fix, so a run
    // that outlives its day goes on at its strength rather than the first map's.
    std::int32_t BalanceId() const;

    platform::Event<> DungeonRefreshEvent;

protected:
    std::string fileName() const override { return "dungeonSave"; }
    std::int32_t saveVersion() const override { return 1; }
    void ResetContent() override;
    void SaveContent(DungeonSave& record) override;
    void LoadContent(DungeonSave& record) override;
    void InitContent() override;
    void ReleaseInstance() override;

private:
    void RollEffects();
    void SubscribeDayEnded();
    static std::int32_t DifficultyMap();

    std::int32_t _currentDay = 0;
    std::int32_t _mapId = 0;
    std::vector<std::int32_t> _levelIndexes;
    std::int32_t _completedLevels = 0;
    std::int32_t _effectsIndex = 0;
    std::vector<std::int32_t> _excludeEffectsIndexes;
    std::vector<std::int32_t> _rewardsTaken;
    std::int32_t _triesLeft = 0;
    bool _canAdsGetTry = false;
    bool _canAdsRerollEffects = false;
    std::shared_ptr<VODungeonEffect> _effects;
    platform::Subscription _dayEnded;
};

}  // namespace Game
