/*
 * Shows one week of daily rewards as seven cards, each with its gifts and a state of taken,
 * current or still to come. The panel's Build makes the cards in day order, and its Assign picks
 * the week that holds the current day and hands each card its reward. A card repaints itself in
 * its own Assign. Today's card, once taken, subscribes to the shared ticker and counts down to the
 * next day. Indexes count from zero while reward.Day counts from one, so the code compares Day
 * with currentIndex + 1.
 */
#include "game/screens/hub/DailyRewardPanel.h"

#include "game/admin/DebugElement.h"
#include "game/config/QuestRecords.h"
#include "game/config/VOCost.h"
#include "game/state/DailyService.h"
#include "game/state/UserEnv.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/ItemSlot.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "game/ui/UITimeTicker.h"
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/lang/Lang.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RectTransform.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Game {

using platform::GameObject;
using platform::Handle;
using platform::Picture;

namespace {

constexpr int DaysOnPage = 7;
constexpr int SlotsPerDay = 2;
constexpr float DayWidth = 196;
// Two rows of days fill the calendar tab, as the quest lists fill theirs.
constexpr float DayHeight = 500;
constexpr float SlotSize = 144;

const Hollowgate::Lang& L() { return Hollowgate::Lang::Instance(); }

}  // namespace

// --- DailyRewardItem -----------------------------------------------------------------------------

DailyRewardItem& DailyRewardItem::Build(const std::string& name, GameObject& parent, int slots) {
    auto& root = Theme::Rect(name, parent);
    Theme::Size(root.GetGameObject(), DayWidth, DayHeight);
    auto& item = root.GetGameObject().AddComponent<DailyRewardItem>();
    // Today's card glows gold behind its face; a taken day dims under a veil with its tick.
    auto& current = Theme::Cell("CurrentDecor", root.GetGameObject(), Theme::MainColor);
    current.GetRectTransform().Stretch();
    // Reaches 8 past the card on every side, so a rim shows around the face, which is built later
    // and drawn over it.
    current.GetRectTransform().SetOffsetMin({-8, -8});
    current.GetRectTransform().SetOffsetMax({8, 8});
    current.SetRaycastTarget(false);
    item.m_CurrentDecor = Handle<GameObject>(&current.GetGameObject());
    auto& face = Theme::Panel("Face", root.GetGameObject(), PanelKind::Raised);
    face.GetRectTransform().Stretch();
    face.SetRaycastTarget(false);
    Theme::Column(face.GetGameObject(), Theme::Step, {Theme::Step, Theme::Step, Theme::Step, Theme::Step})
        .SetChildAlignment(platform::Alignment::UpperCenter);
    auto& label = Theme::Label("Label", face.GetGameObject(), "", TextRole::Heading);
    label.SetAutoSize(true, 26, 36);
    label.SetWrap(false);
    Theme::Size(label.GetGameObject(), 0, 48);
    item.m_Label = Handle<UIText>(&label);
    auto& rewards = Theme::Rect("Rewards", face.GetGameObject());
    // Room for two slots and the gap between them: 144 * 2 + 8 = 296.
    Theme::Size(rewards.GetGameObject(), 0, SlotSize * 2 + 8);
    Theme::Column(rewards.GetGameObject(), 8).SetChildAlignment(platform::Alignment::MiddleCenter);
    // The slots keep their own width of 144 instead of having it set by the column. The layout
    // group must already exist here, so this has to follow the call to Theme::Column.
    rewards.GetGameObject().GetComponent<platform::VerticalLayoutGroup>()->SetChildControlWidth(false);
    for (int i = 0; i < slots; ++i) {
        auto& slot = ItemSlot::Build(rewards.GetGameObject(), SlotSize, fmt::format("RewardSlot{}", i + 1));
        Theme::Size(slot.GetGameObject(), SlotSize, SlotSize);
        item.m_RewardSlots.emplace_back(&slot);
    }
    auto& action = Theme::Rect("Action", face.GetGameObject());
    Theme::Size(action.GetGameObject(), 0, 84);
    // The take button and the locked clock fill the same row, and Assign turns on at most one of
    // them.
    auto& take = Theme::Button("TakeButton", action.GetGameObject(), ButtonKind::Confirm, "bt_take_rewards", 0);
    take.GetRectTransform().Stretch();
    item.m_TakeButton = Handle<UIButton>(&take);
    auto& dot = Theme::Badge("Notification", take.GetGameObject(), "!", Theme::DangerColor);
    dot.GetRectTransform().SetAnchors({1, 1}, {1, 1});
    dot.GetRectTransform().SetSizeDelta({44, 44});
    dot.GetRectTransform().SetAnchoredPosition({-2, -2});
    dot.SetRaycastTarget(false);
    item.m_Notification = Handle<GameObject>(&dot.GetGameObject());
    auto& locked = Theme::Panel("LockedButton", action.GetGameObject(), PanelKind::Well);
    locked.GetRectTransform().Stretch();
    locked.SetRaycastTarget(false);
    auto& lockedRow = Theme::Fill("Row", locked.GetGameObject());
    Theme::Row(lockedRow.GetGameObject(), 4);
    Theme::Icon("Clock", lockedRow.GetGameObject(),
                AddressableImage::GetAtlasedSpritePath("TextIcons/TextIcons", "icon_time"), 40);
    auto& lockedText = Theme::Label("Time", lockedRow.GetGameObject(), "", TextRole::Small);
    lockedText.SetWrap(false);
    lockedText.SetAutoSize(true, 20, Theme::SmallSize);
    Theme::Size(lockedText.GetGameObject(), 140, 60);
    item.m_LockedButton = Handle<GameObject>(&locked.GetGameObject());
    item.m_LockedButtonText = Handle<UIText>(&lockedText);

    auto& taken = Theme::Fill("TakenDecor", root.GetGameObject());
    auto& veil = taken.GetGameObject().AddComponent<Picture>();
    veil.SetColor(Hex(0x0E0B1C, 0.55f));
    veil.SetRaycastTarget(false);
    // The tick stands where the take button stood, leaving the day's gifts readable under the veil.
    auto& tick = Theme::Icon("Tick", taken.GetGameObject(),
                             AddressableImage::GetAtlasedSpritePath("UI/Markers/Markers", "check"), 84);
    tick.GetRectTransform().SetAnchors({0.5f, 0}, {0.5f, 0});
    tick.GetRectTransform().SetAnchoredPosition({0, Theme::Step + 42});
    item.m_TakenDecor = Handle<GameObject>(&taken.GetGameObject());
    return item;
}

void DailyRewardItem::Assign(const VODailyReward& reward, int currentIndex, bool takenToday) {
    const CostList rewards = reward.Rewards.value_or(CostList{});
    // Checked before anything changes, so a refused reward leaves the card as it was. Fewer
    // rewards than slots is allowed, and a day without a reward list counts as empty.
    if (rewards.size() > m_RewardSlots.size())
        throw std::logic_error("DailyRewardItem.Assign: rewards count is not equal to reward slots count");
    for (std::size_t k = 0; k < m_RewardSlots.size(); ++k)
        if (auto* slot = m_RewardSlots[k].TryGet()) {
            // A day with fewer rewards than slots hides the slots it does not fill.
            slot->GetGameObject().SetActive(k < rewards.size());
            if (k < rewards.size() && rewards[k]) slot->Assign(ItemSlot::CreateDataCost(*rewards[k]));
        }
    if (auto* label = m_Label.TryGet())
        label->SetText(L().getReplaceString("lb_day", "__VALUE__", std::to_string(reward.Day)));
    // Drops the subscription of an earlier Assign first, since the card may now show a day that
    // has no countdown.
    _ticker.Reset();
    // With currentIndex 9, day 10 is current, days 8 and 9 are taken and days 11 to 14 show no
    // mark. When takenToday is set, day 10 keeps its gold rim but swaps the take button for the
    // clock; its veil comes once the index moves on.
    const bool current = reward.Day == currentIndex + 1;
    if (auto* decor = m_CurrentDecor.TryGet()) decor->SetActive(current);
    if (auto* decor = m_TakenDecor.TryGet()) decor->SetActive(reward.Day < currentIndex + 1);
    if (auto* take = m_TakeButton.TryGet()) take->GetGameObject().SetActive(current && !takenToday);
    if (auto* dot = m_Notification.TryGet()) dot->SetActive(current && !takenToday);
    const bool locked = current && takenToday;
    if (auto* button = m_LockedButton.TryGet()) button->SetActive(locked);
    if (!locked) return;
    // Without a ticker the time is still written once below, and then stands still.
    if (UITimeTicker::HasInstance())
        _ticker = UITimeTicker::Instance().Ticked().Subscribe(
            *this, [this](const UITimeTicker::TickArgs&) { RefreshLockedTime(); });
    // Writes the time at once, so the text is not blank or stale until the first tick.
    RefreshLockedTime();
}

void DailyRewardItem::RefreshLockedTime() {
    auto* text = m_LockedButtonText.TryGet();
    if (text == nullptr || !UserEnv::HasInstance()) return;
    auto& user = UserEnv::Instance();
    // Seconds left are rounded down and kept at zero or above: 90.7 becomes 90, while -0.3 is
    // floored to -1 and then raised to 0. The limit matters when the next day has begun but the
    // card has not been assigned again.
    const double left = user.DailyService().NextDayTime() - user.GetCurrentTimeSeconds();
    text->SetText(L().getTimeDesc(std::max<std::int64_t>(0, static_cast<std::int64_t>(std::floor(left))), true, false));
}

// A disabled card stops its updates. The subscription is made in Assign, so a card shown again
// needs a new Assign to resume counting.
void DailyRewardItem::OnDisable() { _ticker.Reset(); }

// --- DailyRewardPanel ----------------------------------------------------------------------------

DailyRewardPanel& DailyRewardPanel::Build(const std::string& name, GameObject& parent) {
    auto& root = Theme::Rect(name, parent);
    root.Stretch();
    auto& panel = root.GetGameObject().AddComponent<DailyRewardPanel>();
    Theme::Column(root.GetGameObject(), Theme::Gap).SetChildAlignment(platform::Alignment::UpperCenter);
    auto& intro = Theme::Label("Intro", root.GetGameObject(), "lb_login_intro", TextRole::Quiet);
    intro.SetAutoSize(true, 24, Theme::BodySize);
    Theme::Size(intro.GetGameObject(), 0, 88);
    // Four days above, three below.
    for (int line = 0; line < 2; ++line) {
        auto& row = Theme::Rect(fmt::format("Week{}", line + 1), root.GetGameObject());
        Theme::Size(row.GetGameObject(), 0, DayHeight + 16);
        Theme::Row(row.GetGameObject(), Theme::Step);
        // The first line takes days 0 to 3 and the second 4 to 6, as min(7, 8) ends it at 7. Cards
        // are appended in that order, which the panel's Assign relies on.
        for (int day = line * 4; day < std::min(DaysOnPage, line * 4 + 4); ++day)
            panel.m_RewardPanels.emplace_back(
                &DailyRewardItem::Build(fmt::format("Day{}", day + 1), row.GetGameObject(), SlotsPerDay));
    }
    auto& cheats = Theme::Rect("Cheats", root.GetGameObject());
    Theme::Size(cheats.GetGameObject(), 0, 96);
    Theme::Row(cheats.GetGameObject(), Theme::Gap);
    auto cheat = [&cheats](const std::string& name, const std::string& text) -> UIButton& {
        auto& button = Theme::Button(name, cheats.GetGameObject(), ButtonKind::Danger, "", 240);
        Theme::Size(button.GetGameObject(), 240, 96);
        if (auto* label = button.Label()) label->SetText(text);
        return button;
    };
    panel.m_CheatPrevDayButton = Handle<UIButton>(&cheat("CheatPrevDayButton", "Day -1"));
    panel.m_CheatNextDayButton = Handle<UIButton>(&cheat("CheatNextDayButton", "Day +1"));
    cheats.GetGameObject().AddComponent<DebugElement>();
    return panel;
}

void DailyRewardPanel::Assign(const platform::OrderedMap<std::int32_t, std::shared_ptr<VODailyReward>>& rewards,
                              int currentIndex, bool takenToday) {
    // The map must hold exactly as many entries as there are cards, and Build makes seven, so it
    // carries one week rather than a longer calendar.
    if (rewards.size() != m_RewardPanels.size())
        throw std::logic_error("DailyRewardPanel.Assign: rewards count is not equal to reward panels count");
    // Integer division finds the first index of the current week: 9 / 7 * 7 = 7, so the cards read
    // keys 7 to 13. The keys follow the running day index from zero, not the position within the
    // week.
    const int start = currentIndex / DaysOnPage * DaysOnPage;
    for (std::size_t i = 0; i < m_RewardPanels.size(); ++i) {
        auto* item = m_RewardPanels[i].TryGet();
        const auto& reward = rewards.at(start + static_cast<int>(i));
        // A null reward or a destroyed card is skipped, and the remaining cards are still filled.
        if (item != nullptr && reward) item->Assign(*reward, currentIndex, takenToday);
    }
}

}  // namespace Game
