#pragma once
// The seven-day login calendar of the daily activities: one day a card with its rewards, the day to take
// marked as today, days before it marked as taken, and today's card, once taken, counting down to the
// next game day.

#include "platform/core/Event.h"
#include "platform/core/OrderedMap.h"
#include "platform/ui/UIBehaviour.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Game {

class ItemSlot;
class UIButton;
class UIText;
class VODailyReward;

class DailyRewardItem : public platform::UIBehaviour {
public:
    platform::Handle<UIText> m_Label;
    std::vector<platform::Handle<ItemSlot>> m_RewardSlots;
    platform::Handle<UIButton> m_TakeButton;
    platform::Handle<platform::GameObject> m_LockedButton;
    platform::Handle<UIText> m_LockedButtonText;
    platform::Handle<platform::GameObject> m_CurrentDecor;
    platform::Handle<platform::GameObject> m_TakenDecor;
    platform::Handle<platform::GameObject> m_Notification;

    UIButton* TakeButton() const { return m_TakeButton.TryGet(); }

    static DailyRewardItem& Build(const std::string& name, platform::GameObject& parent, int slots);
    void Assign(const VODailyReward& reward, int currentIndex, bool takenToday);

protected:
    void OnDisable() override;

private:
    void RefreshLockedTime();
    platform::Subscription _ticker;
};

class DailyRewardPanel : public platform::UIBehaviour {
public:
    std::vector<platform::Handle<DailyRewardItem>> m_RewardPanels;
    platform::Handle<UIButton> m_CheatPrevDayButton;
    platform::Handle<UIButton> m_CheatNextDayButton;

    const std::vector<platform::Handle<DailyRewardItem>>& RewardPanels() const { return m_RewardPanels; }

    static DailyRewardPanel& Build(const std::string& name, platform::GameObject& parent);
    void Assign(const platform::OrderedMap<std::int32_t, std::shared_ptr<VODailyReward>>& rewards, int currentIndex,
                bool takenToday);
};

}  // namespace Game
