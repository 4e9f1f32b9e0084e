#pragma once
// The hub's two quest boards: nine daily quests renewed every game day and nine weekly ones renewed every
// game week. A quest counts what the game reports through TryProgressTask until it reaches its target,
// scaled to the player's progress, and pays its reward once when taken; every third completed quest of a
// board opens one of three chests.

#include "game/config/CSV.h"
#include "game/config/QuestRecords.h"
#include "game/state/BaseStorageBehaviour.h"
#include "game/state/SaveFields.h"
#include "platform/core/Event.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Game {

enum class DailyQuestChestState : std::int32_t { Unavailable = 0, Available = 1, Taken = 2 };

// One quest of a board. The configuration row is saved with it and read back from the save, so a quest
// keeps its task when the tables change; its target and reward are worked out again on every load.
class DailyQuestData {
public:
    std::shared_ptr<VODailyQuest> QuestData;
    std::int32_t RewardId = 0;
    std::int32_t TaskCount = 0;
    std::int32_t TargetCount = 0;
    bool IsRewardTaken = false;
    bool IsWeekly = false;
    CostPtr m_Reward;

    const CostPtr& Reward() const { return m_Reward; }
    bool IsTaskComplete() const { return TaskCount >= TargetCount; }

    template <typename V>
    void VisitFields(V& v) {
        v("QuestData", QuestData);
        v("RewardId", RewardId);
        v("TaskCount", TaskCount);
        v("IsRewardTaken", IsRewardTaken);
        v("IsWeekly", IsWeekly);
        // Written for readers of the document; never read back.
        if constexpr (std::is_same_v<V, SaveJson::Writer>) {
            const bool complete = IsTaskComplete();
            v("IsTaskComplete", complete);
            v("Reward", m_Reward);
        }
    }
};

struct DailyQuestSave : BaseStorageContent {
    bool hubNotification = true;
    std::int32_t currentDay = 0;
    std::int32_t currentWeek = 0;
    std::int32_t mapId = 0;
    std::optional<std::vector<DailyQuestData>> quests;
    std::optional<std::vector<DailyQuestData>> weeklyQuests;
    std::optional<std::vector<bool>> isCompletionRewardTaken;
    std::optional<std::vector<bool>> isWeeklyCompletionRewardTaken;

    template <typename V>
    void VisitFields(V& v) {
        v("ContentVersion", ContentVersion);
        v("hubNotification", hubNotification);
        v("currentDay", currentDay);
        v("currentWeek", currentWeek);
        v("mapId", mapId);
        v("quests", quests);
        v("weeklyQuests", weeklyQuests);
        v("isCompletionRewardTaken", isCompletionRewardTaken);
        v("isWeeklyCompletionRewardTaken", isWeeklyCompletionRewardTaken);
    }
};

class DailyQuestsEnv : public BaseStorageBehaviour<DailyQuestSave, DailyQuestsEnv> {
public:
    static constexpr std::int32_t DAILY_QUEST_CHEST_STEP = 3;

    // Renews the daily board on a new game day and the weekly board on a new game week.
    void UpdateDailyQuests();
    // The one way the game reports progress: every unfinished quest of the task (and unit kind) on both
    // boards moves on by the amount, up to its target. Runs on older maps do not count.
    void TryProgressTask(DailyQuestTask task, std::int32_t amount,
                         const std::optional<std::string>& kind = std::nullopt);
    CostList TakeTaskReward(DailyQuestTask task, const std::optional<std::string>& kind, bool weekly);
    std::vector<DailyQuestChestState> GetCompletionChestStates(bool weekly) const;
    CostList GetCompletionReward(std::int32_t index, bool weekly) const;
    CostList TakeCompletionReward(std::int32_t index, bool weekly);
    bool DailyQuestHasUnclaimedRewards(bool weekly) const;
    bool HubNotification() const { return m_HubNotification; }
    // Clears the hub's notice of new quests; true when there was one.
    bool SeenInHub();
    void CheatRerollQuests();

    const std::vector<DailyQuestData>& Quests() const { return m_Quests; }
    const std::vector<DailyQuestData>& WeeklyQuests() const { return m_WeeklyQuests; }
    std::int32_t CurrentDay() const { return m_CurrentDay; }
    std::int32_t CurrentWeek() const { return m_CurrentWeek; }
    std::int32_t MapId() const { return m_MapId; }

    platform::Event<> DailyQuestRefreshEvent;
    platform::Event<> DailyQuestNotificationEvent;

protected:
    std::string fileName() const override { return "dailyQuestSave"; }
    std::int32_t saveVersion() const override { return 1; }
    void ResetContent() override;
    void SaveContent(DailyQuestSave& record) override;
    void LoadContent(DailyQuestSave& record) override;
    void InitContent() override;
    void ReleaseInstance() override;

private:
    void ResetDaily();
    void ResetWeekly();
    void UpdateDaily(std::int32_t day);
    void UpdateWeekly(std::int32_t week);
    DailyQuestData CreateQuest(std::shared_ptr<VODailyQuest> row, std::int32_t rewardId, bool weekly) const;
    void Refresh(DailyQuestData& quest) const;
    bool CountsNow() const;
    void SubscribeDayEnded();
    std::vector<DailyQuestData>& Board(bool weekly) { return weekly ? m_WeeklyQuests : m_Quests; }
    const std::vector<DailyQuestData>& Board(bool weekly) const { return weekly ? m_WeeklyQuests : m_Quests; }
    std::int32_t CompletedCount(bool weekly) const;

    bool m_HubNotification = true;
    std::int32_t m_CurrentDay = 0;
    std::int32_t m_CurrentWeek = 0;
    std::int32_t m_MapId = 1;
    std::vector<DailyQuestData> m_Quests;
    std::vector<DailyQuestData> m_WeeklyQuests;
    std::array<bool, 3> m_IsCompletionRewardTaken{};
    std::array<bool, 3> m_IsWeeklyCompletionRewardTaken{};
    platform::Subscription _dayEnded;
};

}  // namespace Game
