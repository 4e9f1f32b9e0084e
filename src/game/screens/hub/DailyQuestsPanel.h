#pragma once
// A board of the daily activities: its quests as a scrolling list, each with its progress, reward and
// the button that fits its state (help to go and do it, take its reward, or the mark that it is taken),
// and the bar of completed quests with the three chests that every third completed quest opens.

#include "game/state/DailyQuestsEnv.h"
#include "game/ui/UIGrid.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {
class RectMask;
}

namespace Game {

class ItemSlot;
class UIButton;
class UIText;

class DailyQuestsItem : public GridCell {
public:
    platform::Handle<platform::GameObject> m_BgBase;
    platform::Handle<platform::GameObject> m_BgActive;
    platform::Handle<UIText> m_QuestLabel;
    platform::Handle<platform::RectMask> m_ProgressMask;
    platform::Handle<platform::GameObject> m_ProgressFill;
    platform::Handle<platform::GameObject> m_ProgressCompleteFill;
    platform::Handle<UIText> m_ProgressLabel;
    platform::Handle<ItemSlot> m_Reward;
    platform::Handle<UIButton> m_HelpButton;
    platform::Handle<UIButton> m_TakeButton;
    platform::Handle<platform::GameObject> m_TakenIcon;
    platform::Handle<platform::GameObject> m_TakenFg;
    platform::Handle<platform::GameObject> m_Notification;

    DailyQuestTask Task() const { return _task; }
    const std::optional<std::string>& TaskKind() const { return _taskKind; }

    static constexpr float Width = 860;
    static constexpr float Height = 164;
    static DailyQuestsItem& Build(platform::GameObject& parent);
    void Assign(const DailyQuestData& quest);
    // The quest's text: "Daily" and the task's name, with the kind's name in place of its value.
    static std::string QuestText(DailyQuestTask task, const std::optional<std::string>& kind);

private:
    DailyQuestTask _task = DailyQuestTask::WatchAds;
    std::optional<std::string> _taskKind;
};

class DailyQuestsChest : public platform::UIBehaviour {
public:
    int m_ChestIndex = 0;
    platform::Handle<platform::GameObject> m_Separator;
    platform::Handle<platform::GameObject> m_SeparatorComplete;
    platform::Handle<UIText> m_ProgressLabel;
    platform::Handle<UIButton> m_TakeButton;
    platform::Handle<UIButton> m_InfoButton;
    platform::Handle<platform::GameObject> m_TakenIcon;

    platform::Event<int> OnTakeDailyQuestChest;
    platform::Event<int> OnInfoDailyQuestChest;

    static DailyQuestsChest& Build(const std::string& name, platform::GameObject& parent, int index);
    void Assign(DailyQuestChestState state, int threshold, int total);

protected:
    void OnDestroy() override;

private:
    std::vector<std::pair<platform::Handle<UIButton>, std::uint64_t>> _listeners;
};

class DailyQuestsPanel : public platform::UIBehaviour, public IGridDataSource {
public:
    platform::Handle<platform::RectMask> m_ProgressBar;
    platform::Handle<UIText> m_DifficultyReq;
    platform::Handle<DailyQuestsChest> Chest1;
    platform::Handle<DailyQuestsChest> Chest2;
    platform::Handle<DailyQuestsChest> Chest3;
    platform::Handle<UIGrid> m_Grid;
    platform::Handle<UIButton> CheatRerollQuestsButton;

    platform::Event<DailyQuestTask> DailyQuestHelpClicked;
    platform::Event<DailyQuestTask, std::optional<std::string>> DailyQuestTakeClicked;

    const std::vector<DailyQuestData>& questData() const { return _questData; }
    std::vector<DailyQuestsChest*> Chests() const;

    static DailyQuestsPanel& Build(const std::string& name, platform::GameObject& parent);
    void Assign(const std::vector<DailyQuestData>& quests, const std::vector<DailyQuestChestState>& chestStates);

    int GetItemCount() override { return static_cast<int>(_questData.size()); }
    void OnCreateCell(GridCell& cell) override;
    void OnDestroyCell(GridCell& cell) override;
    void SetCell(GridCell& cell, int index) override;

private:
    void ApplyProgress();

    std::vector<DailyQuestData> _questData;
    float _progress = 0;
    std::vector<std::pair<platform::Handle<UIButton>, std::uint64_t>> _cellListeners;
};

}  // namespace Game
