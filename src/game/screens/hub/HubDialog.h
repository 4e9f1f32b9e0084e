#pragma once
// The daily activities: three tabs, the daily quests with their chests, the seven-day login calendar
// and the weekly quests with theirs, under a countdown to the next game day (the weekly tab: the next
// game week). The mediator takes rewards and chests, previews chests and sends a quest's help to the
// place where the quest is done.

#include "game/config/QuestRecords.h"
#include "game/ui/BaseDialog.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class DailyQuestsEnv;
class DailyQuestsPanel;
class DailyRewardEnv;
class DailyRewardPanel;
class TabComponent;
class TabsController;
class UIButton;
class UIText;
class DailyQuestData;

enum class DailyQuestTaskHelpAction : std::int32_t { ShowForge = 0, ShowShop = 1, ShowBattle = 2 };

struct DailyQuestTaskHelper {
    DailyQuestTaskHelpAction TaskAction = DailyQuestTaskHelpAction::ShowBattle;
    std::string StringData;
};

class HubDialog : public BaseDialog {
public:
    platform::Handle<UIText> m_TimerText;
    platform::Handle<Game::TabsController> TabsController;
    platform::Handle<TabComponent> DailyQuestsTab;
    platform::Handle<TabComponent> DailyRewardsTab;
    platform::Handle<TabComponent> WeeklyQuestsTab;
    platform::Handle<Game::DailyQuestsPanel> DailyQuestsPanel;
    platform::Handle<Game::DailyRewardPanel> DailyRewardPanel;
    platform::Handle<Game::DailyQuestsPanel> WeeklyQuestsPanel;

    static HubDialog& Build(platform::GameObject& parent);
    // The countdown: to the next game week while the weekly board shows, else to the next game day.
    void UpdateTimer();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Subscription _ticker;
};

class HubMediator : public DialogMediator<HubDialog> {
public:
    Game::DailyQuestsEnv* DailyQuestsEnv = nullptr;
    Game::DailyRewardEnv* DailyRewardEnv = nullptr;

    void OnInit(HubDialog& dialog) override;
    void OnShow() override;
    void OnRemove() override;

    void ShowDailyQuestsTab();
    void ShowDailyRewardsTab();
    void ShowWeeklyRewardsTab();
    void ChangeDailyQuestsVisible(bool value);
    void ChangeWeeklyQuestsVisible(bool value);
    void ChangeDailyRewardsVisible(bool value);

    void OnDailyQuestTake(DailyQuestTask task, const std::optional<std::string>& kind);
    void OnWeeklyQuestTake(DailyQuestTask task, const std::optional<std::string>& kind);
    void OnDailyQuestChest(int index);
    void OnWeeklyQuestChest(int index);
    void OnDailyQuestChestInfo(int index);
    void OnWeeklyQuestChestInfo(int index);
    void TakeDailyReward();
    void OnDailyQuestHelp(DailyQuestTask task);
    void HelpWithDailyQuestTask(DailyQuestTask task);
    void OnDailyQuestRefresh();
    void OnDailyQuestNotification();
    void OnDailyRewardRefresh();

    void CheatRerollDailyQuests();
    void CheatRerollWeeklyQuests();
    void CheatPrevDailyReward();
    void CheatNextDailyReward();

    static DailyQuestTaskHelper GetTaskHelper(DailyQuestTask task);
    void HelpHandler(const DailyQuestTaskHelper& helper);
    // Unclaimed first, and among those completed first.
    static std::vector<DailyQuestData> SortedQuests(const std::vector<DailyQuestData>& quests);

private:
    // The daily and the weekly board work alike; each handler above names its board.
    void ChangeQuestsVisible(bool weekly, bool value);
    void TakeQuest(DailyQuestTask task, const std::optional<std::string>& kind, bool weekly);
    void TakeChest(int index, bool weekly);
    void ShowChestInfo(int index, bool weekly);
    void UpdateQuestDots();
    void UpdateRewardDot();

    std::vector<platform::Subscription> _subscriptions;
    std::vector<std::pair<platform::Handle<UIButton>, std::uint64_t>> _listeners;
};

}  // namespace Game
