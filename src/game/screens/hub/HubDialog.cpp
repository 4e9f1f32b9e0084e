/*
 * Builds the hub of daily activities, a dialog with three tabs over one shared content area, and
 * drives it from a mediator. OnInit fetches the quest and login reward stores, and OnShow wires
 * tabs, panels and store events, draws the dots and opens the tab that has something to take. Each
 * way of switching or redrawing ends in ChangeQuestsVisible or ChangeDailyRewardsVisible, which
 * show or hide a panel, refresh the timer and dots and fill the panel from its store. The panels
 * hold no progress of their own, so after a reward is taken they are simply filled again.
 */
#include "game/screens/hub/HubDialog.h"

#include "game/config/ArgumentOutOfRangeError.h"
#include "game/screens/castle/Castle.h"
#include "game/screens/hub/DailyQuestsPanel.h"
#include "game/screens/hub/DailyRewardPanel.h"
#include "game/state/DailyQuestsEnv.h"
#include "game/state/DailyRewardEnv.h"
#include "game/state/DailyService.h"
#include "game/state/UserEnv.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/DialogAnimator.h"
#include "game/ui/SmallWidgets.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "game/ui/UITimeTicker.h"
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/lang/Lang.h"
#include "platform/core/StableSort.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Game {

using platform::GameObject;
using platform::Handle;

namespace {

// One fixed height for whichever of the three panels is showing, so the dialog keeps its size when
// the tab changes.
constexpr float ContentHeight = 1290;

// A tab with its two looks, the active one raised; the dot marks something to take.
TabComponent& Tab(const std::string& name, GameObject& parent, const std::string& key) {
    auto& root = Theme::Rect(name, parent);
    // Every tab has the same flexible width, so the tabs share the row evenly.
    Theme::Size(root.GetGameObject(), 0, Theme::TabHeight).SetFlexibleWidth(1);
    auto& tab = root.GetGameObject().AddComponent<TabComponent>();
    auto& inactive = Theme::Tab("Inactive", root.GetGameObject(), key, false);
    // Both looks are stretched over the same rectangle, and the tab component shows one or the
    // other.
    inactive.GetRectTransform().Stretch();
    auto& active = Theme::Tab("Active", root.GetGameObject(), key, true);
    active.GetRectTransform().Stretch();
    // The raised look belongs to the tab already open, so it takes no clicks; m_Button below is
    // the inactive look, the one that can be pressed.
    active.SetInteractable(false);
    tab.m_HasInactiveTab = true;
    tab.m_ActiveTab = Handle<GameObject>(&active.GetGameObject());
    tab.m_InactiveTab = Handle<GameObject>(&inactive.GetGameObject());
    tab.m_Button = Handle<UIButton>(&inactive);
    auto& dot = Theme::Badge("Notification", root.GetGameObject(), "!", Theme::DangerColor);
    // Pinned to the tab's top right corner and moved slightly inwards.
    dot.GetRectTransform().SetAnchors({1, 1}, {1, 1});
    dot.GetRectTransform().SetSizeDelta({48, 48});
    dot.GetRectTransform().SetAnchoredPosition({-10, -6});
    // The dot lies over the tab, so it must let clicks through or that corner of the tab would not
    // respond.
    dot.SetRaycastTarget(false);
    tab.m_Notification = Handle<GameObject>(&dot.GetGameObject());
    // Begins unselected and without a dot; OnShow in the mediator sets both once the stores have
    // been asked.
    tab.SetActiveTab(false);
    tab.SetActiveNotification(false);
    tab.Wire();
    return tab;
}

// A missing panel counts as not active. ActiveSelf reads the panel's own flag and not that of its
// parents, so the answer does not depend on whether the dialog itself is shown.
bool IsActive(const platform::Component* panel) { return panel != nullptr && panel->GetGameObject().ActiveSelf(); }

}  // namespace

// --- HubDialog -----------------------------------------------------------------------------------

HubDialog& HubDialog::Build(GameObject& parent) {
    auto& root = Theme::Fill("HubDialog", parent);
    auto& dialog = root.GetGameObject().AddComponent<HubDialog>();
    dialog.ShowBackground = true;
    root.GetGameObject().AddComponent<DialogAnimator>();

    auto& panel = Theme::DialogPanel(root.GetGameObject(), 1010);
    // The tall board keeps its parts closer together than a dialog's usual gap.
    panel.GetGameObject().GetComponent<platform::VerticalLayoutGroup>()->SetSpacing(Theme::Step);
    Theme::Title("Title", panel.GetGameObject(), "lb_hub_title");

    auto& tabs = Theme::Rect("Tabs", panel.GetGameObject());
    Theme::Size(tabs.GetGameObject(), 0, Theme::TabHeight);
    Theme::Row(tabs.GetGameObject(), Theme::Step);
    // The Game:: prefix is needed because the dialog has a member of the same name, which hides
    // the class inside its methods.
    auto& controller = tabs.GetGameObject().AddComponent<Game::TabsController>();
    auto& daily = Tab("DailyQuestsTab", tabs.GetGameObject(), "tab_daily_quests");
    auto& login = Tab("DailyRewardsTab", tabs.GetGameObject(), "tab_daily_rewards");
    auto& weekly = Tab("WeeklyQuestsTab", tabs.GetGameObject(), "tab_weekly_quests");
    // Filled before Wire is called below, since the controller can only connect the tabs it has
    // been given.
    controller.m_Tabs = {Handle<TabComponent>(&daily), Handle<TabComponent>(&login), Handle<TabComponent>(&weekly)};
    controller.Wire();
    dialog.TabsController = Handle<Game::TabsController>(&controller);
    dialog.DailyQuestsTab = Handle<TabComponent>(&daily);
    dialog.DailyRewardsTab = Handle<TabComponent>(&login);
    dialog.WeeklyQuestsTab = Handle<TabComponent>(&weekly);

    auto& timer = Theme::Rect("Timer", panel.GetGameObject());
    Theme::Size(timer.GetGameObject(), 0, 60);
    Theme::Row(timer.GetGameObject(), Theme::Step);
    auto& timerLabel = Theme::Label("Label", timer.GetGameObject(), "lb_hub_renews", TextRole::Quiet);
    timerLabel.SetWrap(false);
    timerLabel.SetAutoSize(true, 24, Theme::BodySize);
    Theme::Size(timerLabel.GetGameObject(), 460, 60);
    Theme::Icon("Clock", timer.GetGameObject(),
                AddressableImage::GetAtlasedSpritePath("TextIcons/TextIcons", "icon_time"), 48);
    auto& time = Theme::Label("TimerText", timer.GetGameObject(), "", TextRole::Value);
    time.SetWrap(false);
    Theme::Size(time.GetGameObject(), 220, 60);
    dialog.m_TimerText = Handle<UIText>(&time);

    auto& content = Theme::Panel("Content", panel.GetGameObject(), PanelKind::Well);
    Theme::Size(content.GetGameObject(), 0, ContentHeight);
    auto& inner = Theme::Fill("Inner", content.GetGameObject(), Theme::Gap);
    // Daily and weekly quests use the same panel class; which one is meant is decided in the
    // mediator by a weekly flag.
    auto& quests = DailyQuestsPanel::Build("DailyQuestsPanel", inner.GetGameObject());
    auto& rewards = DailyRewardPanel::Build("DailyRewardPanel", inner.GetGameObject());
    auto& weeklyQuests = DailyQuestsPanel::Build("WeeklyQuestsPanel", inner.GetGameObject());
    dialog.DailyQuestsPanel = Handle<Game::DailyQuestsPanel>(&quests);
    dialog.DailyRewardPanel = Handle<Game::DailyRewardPanel>(&rewards);
    dialog.WeeklyQuestsPanel = Handle<Game::DailyQuestsPanel>(&weeklyQuests);
    // All three overlap in the same area, so they start hidden and the mediator shows one at a
    // time.
    for (auto* each : std::initializer_list<platform::Component*>{&quests, &rewards, &weeklyQuests})
        each->GetGameObject().SetActive(false);

    dialog.CloseBt = Handle<platform::Button>(&Theme::CloseButton(panel.GetGameObject()));
    return dialog;
}

void HubDialog::OnEnable() {
    // Keeps the countdown running only while the dialog is enabled; OnDisable drops the
    // subscription.
    if (UITimeTicker::HasInstance())
        _ticker = UITimeTicker::Instance().Ticked().Subscribe(*this,
                                                              [this](const UITimeTicker::TickArgs&) { UpdateTimer(); });
}

void HubDialog::OnDisable() { _ticker.Reset(); }

void HubDialog::UpdateTimer() {
    auto* text = m_TimerText.TryGet();
    // A tick that finds no label or no user state leaves the text as it was.
    if (text == nullptr || !UserEnv::HasInstance()) return;
    auto& user = UserEnv::Instance();
    auto& days = user.DailyService();
    // Only the weekly tab counts to the next week; the daily quests and the login calendar both
    // count to the next day.
    const double target = IsActive(WeeklyQuestsPanel.TryGet()) ? days.NextWeekTime() : days.NextDayTime();
    // Rounded down to whole seconds, so 90.7 seconds left are shown as 90. Just past the target,
    // -0.3 becomes -1, which the max on the next line turns into 0.
    const auto left = static_cast<std::int64_t>(std::floor(target - user.GetCurrentTimeSeconds()));
    text->SetText(Hollowgate::Lang::Instance().getTimeDesc(std::max<std::int64_t>(0, left), true, false));
}

// --- HubMediator ---------------------------------------------------------------------------------

void HubMediator::OnInit(HubDialog&) {
    // Member and class share a name. In front of :: only the class is considered, so the right
    // side reaches the singleton while the left side is the pointer member. The other methods use
    // both pointers without a test, so OnInit must come before them.
    DailyQuestsEnv = &DailyQuestsEnv::Instance();
    DailyRewardEnv = &DailyRewardEnv::Instance();
}

void HubMediator::OnShow() {
    auto* dialog = Dialog.TryGet();
    if (dialog == nullptr) return;
    // For plain buttons: records the button with its listener id for OnRemove. A null button is
    // skipped, so callers can pass the result of TryGet directly.
    auto wire = [this](UIButton* button, std::function<void()> action) {
        if (button != nullptr) _listeners.emplace_back(button, button->Clicked().Add(std::move(action)));
    };
    // For tabs: the returned subscription is stored, as the click stays connected only while that
    // object is held.
    auto tab = [this](TabComponent* component, std::function<void()> action) {
        if (component != nullptr) _subscriptions.push_back(component->OnTabClick().Subscribe(std::move(action)));
    };
    tab(dialog->DailyQuestsTab.TryGet(), [this] { ShowDailyQuestsTab(); });
    tab(dialog->DailyRewardsTab.TryGet(), [this] { ShowDailyRewardsTab(); });
    tab(dialog->WeeklyQuestsTab.TryGet(), [this] { ShowWeeklyRewardsTab(); });
    const bool admin = Hollowgate::Hollowgate::IsAdmin();
    // One pass for each quest panel. The handlers capture the flag by value, so every later click
    // knows which of the two quest lists it belongs to.
    for (const bool weekly : {false, true}) {
        auto* panel = (weekly ? dialog->WeeklyQuestsPanel : dialog->DailyQuestsPanel).TryGet();
        if (panel == nullptr) continue;
        _subscriptions.push_back(
            panel->DailyQuestHelpClicked.Subscribe([this](DailyQuestTask task) { OnDailyQuestHelp(task); }));
        _subscriptions.push_back(panel->DailyQuestTakeClicked.Subscribe(
            [this, weekly](DailyQuestTask task, std::optional<std::string> kind) { TakeQuest(task, kind, weekly); }));
        for (auto* chest : panel->Chests()) {
            if (chest == nullptr) continue;
            _subscriptions.push_back(
                chest->OnTakeDailyQuestChest.Subscribe([this, weekly](int index) { TakeChest(index, weekly); }));
            _subscriptions.push_back(
                chest->OnInfoDailyQuestChest.Subscribe([this, weekly](int index) { ShowChestInfo(index, weekly); }));
        }
        // The reroll buttons get a listener for administrators only; for other players a click on
        // them does nothing here.
        if (admin)
            wire(panel->CheatRerollQuestsButton.TryGet(),
                 [this, weekly] { weekly ? CheatRerollWeeklyQuests() : CheatRerollDailyQuests(); });
    }
    if (auto* calendar = dialog->DailyRewardPanel.TryGet()) {
        // Every card is wired to the same action with no day number, because the store decides
        // which day is taken.
        for (const auto& item : calendar->RewardPanels())
            if (auto* live = item.TryGet()) wire(live->TakeButton(), [this] { TakeDailyReward(); });
        if (admin) {
            wire(calendar->m_CheatPrevDayButton.TryGet(), [this] { CheatPrevDailyReward(); });
            wire(calendar->m_CheatNextDayButton.TryGet(), [this] { CheatNextDailyReward(); });
        }
    }
    // From here changes in the stores reach the dialog without a click, for instance when the
    // calendar day moves.
    _subscriptions.push_back(DailyQuestsEnv->DailyQuestRefreshEvent.Subscribe([this] { OnDailyQuestRefresh(); }));
    _subscriptions.push_back(
        DailyQuestsEnv->DailyQuestNotificationEvent.Subscribe([this] { OnDailyQuestNotification(); }));
    _subscriptions.push_back(DailyRewardEnv->DailyRewardChanged.Subscribe([this] { OnDailyRewardRefresh(); }));

    // The dots are drawn before a tab is opened, so they are right even if the opening panel turns
    // out to be missing.
    UpdateQuestDots();
    UpdateRewardDot();
    // Daily quests are the default. The chain below goes by priority: unclaimed daily rewards,
    // then weekly ones, then the login bonus. With a weekly reward and a login bonus both waiting,
    // the weekly tab opens.
    TabComponent* opening = dialog->DailyQuestsTab.TryGet();
    std::function<void()> open = [this] { ChangeDailyQuestsVisible(true); };
    // Left empty on purpose: the default chosen above is already the right tab.
    if (DailyQuestsEnv->DailyQuestHasUnclaimedRewards(false)) {
    } else if (DailyQuestsEnv->DailyQuestHasUnclaimedRewards(true)) {
        opening = dialog->WeeklyQuestsTab.TryGet();
        open = [this] { ChangeWeeklyQuestsVisible(true); };
    } else if (DailyRewardEnv->DailyBonusAvailable()) {
        opening = dialog->DailyRewardsTab.TryGet();
        open = [this] { ChangeDailyRewardsVisible(true); };
    }
    if (auto* controller = dialog->TabsController.TryGet(); controller != nullptr && opening != nullptr)
        controller->SetTabActive(*opening);
    // Shows the panel itself, and runs even without a tab controller. It can skip hiding the
    // others because Build leaves all three hidden.
    open();
}

void HubMediator::OnRemove() {
    // Listeners are removed one by one through their ids, while clearing the list of subscriptions
    // releases those. Both lists end empty, so a later OnShow does not pile new handlers on old
    // ones.
    for (auto& [button, id] : _listeners)
        if (auto* live = button.TryGet()) live->Clicked().Remove(id);
    _listeners.clear();
    _subscriptions.clear();
}

void HubMediator::ShowDailyQuestsTab() {
    auto* dialog = Dialog.TryGet();
    if (dialog == nullptr) return;
    // Only a panel that is showing gets hidden, which avoids needless refreshes of the timer and
    // dots. Hiding comes first, so two panels never overlap.
    if (IsActive(dialog->DailyRewardPanel.TryGet())) ChangeDailyRewardsVisible(false);
    if (IsActive(dialog->WeeklyQuestsPanel.TryGet())) ChangeWeeklyQuestsVisible(false);
    ChangeDailyQuestsVisible(true);
}

void HubMediator::ShowDailyRewardsTab() {
    auto* dialog = Dialog.TryGet();
    if (dialog == nullptr) return;
    if (IsActive(dialog->DailyQuestsPanel.TryGet())) ChangeDailyQuestsVisible(false);
    if (IsActive(dialog->WeeklyQuestsPanel.TryGet())) ChangeWeeklyQuestsVisible(false);
    // Pressing this tab again is harmless: the panel is just filled anew with the current rewards.
    ChangeDailyRewardsVisible(true);
}

void HubMediator::ShowWeeklyRewardsTab() {
    auto* dialog = Dialog.TryGet();
    if (dialog == nullptr) return;
    if (IsActive(dialog->DailyQuestsPanel.TryGet())) ChangeDailyQuestsVisible(false);
    if (IsActive(dialog->DailyRewardPanel.TryGet())) ChangeDailyRewardsVisible(false);
    // Being shown last, the weekly panel is active when the timer is refreshed, so the countdown
    // switches to the next week at once.
    ChangeWeeklyQuestsVisible(true);
}

std::vector<DailyQuestData> HubMediator::SortedQuests(const std::vector<DailyQuestData>& quests) {
    // Works on a copy, so the store keeps its own order.
    auto sorted = quests;
    // Rewards already taken go to the end, and among the rest the completed quests come first. The
    // sort is stable, so equal quests keep the store's order: A in progress, B taken, C complete,
    // D in progress becomes C, A, D, B.
    platform::StableSort(sorted, [](const DailyQuestData& a, const DailyQuestData& b) {
        if (a.IsRewardTaken != b.IsRewardTaken) return !a.IsRewardTaken;
        return a.IsTaskComplete() && !b.IsTaskComplete();
    });
    return sorted;
}

void HubMediator::ChangeDailyQuestsVisible(bool value) { ChangeQuestsVisible(false, value); }

void HubMediator::ChangeWeeklyQuestsVisible(bool value) { ChangeQuestsVisible(true, value); }

// Also serves as the redraw: calling it with true for a panel already on screen fills it again
// from the store.
void HubMediator::ChangeQuestsVisible(bool weekly, bool value) {
    auto* dialog = Dialog.TryGet();
    auto* panel =
        dialog != nullptr ? (weekly ? dialog->WeeklyQuestsPanel : dialog->DailyQuestsPanel).TryGet() : nullptr;
    // A panel can only have come from a live dialog, so this one test also covers the dialog used
    // below.
    if (panel == nullptr) return;
    // Must come before UpdateTimer, which looks at the weekly panel's active flag to choose
    // between day and week.
    panel->GetGameObject().SetActive(value);
    dialog->UpdateTimer();
    UpdateQuestDots();
    // Hiding ends here: the quests are neither marked as seen nor loaded.
    if (!value) return;
    // Called after the dots are drawn, so that pass still uses the notice as it stood when the tab
    // was opened.
    DailyQuestsEnv->SeenInHub();
    panel->Assign(SortedQuests(weekly ? DailyQuestsEnv->WeeklyQuests() : DailyQuestsEnv->Quests()),
                  DailyQuestsEnv->GetCompletionChestStates(weekly));
}

// The counterpart of ChangeQuestsVisible for the login calendar, with the same order of steps and
// also used for redrawing.
void HubMediator::ChangeDailyRewardsVisible(bool value) {
    auto* dialog = Dialog.TryGet();
    auto* panel = dialog != nullptr ? dialog->DailyRewardPanel.TryGet() : nullptr;
    if (panel == nullptr) return;
    panel->GetGameObject().SetActive(value);
    dialog->UpdateTimer();
    UpdateRewardDot();
    if (!value) return;
    // The store is asked whether a bonus is available, while the panel wants to know whether
    // today's was taken, hence the negation.
    panel->Assign(DailyRewardEnv->GetCurrentCycleRewards(), DailyRewardEnv->CurrentIndex(),
                  !DailyRewardEnv->DailyBonusAvailable());
}

void HubMediator::UpdateQuestDots() {
    auto* dialog = Dialog.TryGet();
    if (dialog == nullptr) return;
    // The general notice lights both quest tabs together; unclaimed rewards light only the tab
    // they belong to.
    const bool notice = DailyQuestsEnv->HubNotification();
    if (auto* tab = dialog->DailyQuestsTab.TryGet())
        tab->SetActiveNotification(notice || DailyQuestsEnv->DailyQuestHasUnclaimedRewards(false));
    if (auto* tab = dialog->WeeklyQuestsTab.TryGet())
        tab->SetActiveNotification(notice || DailyQuestsEnv->DailyQuestHasUnclaimedRewards(true));
}

void HubMediator::UpdateRewardDot() {
    auto* dialog = Dialog.TryGet();
    if (dialog == nullptr) return;
    if (auto* tab = dialog->DailyRewardsTab.TryGet()) tab->SetActiveNotification(DailyRewardEnv->DailyBonusAvailable());
}

// This and the similar methods below fix the weekly flag for callers that know the kind; the
// handlers wired in OnShow call the shared methods directly.
void HubMediator::OnDailyQuestTake(DailyQuestTask task, const std::optional<std::string>& kind) {
    TakeQuest(task, kind, false);
}

void HubMediator::OnWeeklyQuestTake(DailyQuestTask task, const std::optional<std::string>& kind) {
    TakeQuest(task, kind, true);
}

void HubMediator::OnDailyQuestChest(int index) { TakeChest(index, false); }
void HubMediator::OnWeeklyQuestChest(int index) { TakeChest(index, true); }
void HubMediator::OnDailyQuestChestInfo(int index) { ShowChestInfo(index, false); }
void HubMediator::OnWeeklyQuestChestInfo(int index) { ShowChestInfo(index, true); }

void HubMediator::TakeQuest(DailyQuestTask task, const std::optional<std::string>& kind, bool weekly) {
    // The store gives out the reward first and returns what was given, so the dialog shows the
    // actual gain and the redraw below sees the quest as taken.
    const auto given = DailyQuestsEnv->TakeTaskReward(task, kind, weekly);
    CanvasManager::Instance().ShowYouReceivedDialog(given);
    ChangeQuestsVisible(weekly, true);
}

void HubMediator::TakeChest(int index, bool weekly) {
    const auto given = DailyQuestsEnv->TakeCompletionReward(index, weekly);
    CanvasManager::Instance().ShowYouReceivedDialog(given);
    // Redraws the same panel, so its chest states and the dots follow the taking.
    ChangeQuestsVisible(weekly, true);
}

void HubMediator::ShowChestInfo(int index, bool weekly) {
    // Only looks the reward up, without any call that takes it, so the panel needs no redraw.
    CanvasManager::Instance().ShowDailyChestPreviewDialog(DailyQuestsEnv->GetCompletionReward(index, weekly));
}

void HubMediator::TakeDailyReward() {
    // The calendar redraws itself from the store's change event.
    const auto given = DailyRewardEnv->TakeDailyReward();
    CanvasManager::Instance().ShowYouReceivedDialog(given);
}

void HubMediator::OnDailyQuestHelp(DailyQuestTask task) { HelpWithDailyQuestTask(task); }

// Split in two: GetTaskHelper only decides where the player should go, and HelpHandler does the
// moving.
void HubMediator::HelpWithDailyQuestTask(DailyQuestTask task) { HelpHandler(GetTaskHelper(task)); }

DailyQuestTaskHelper HubMediator::GetTaskHelper(DailyQuestTask task) {
    const auto value = static_cast<std::int32_t>(task);
    // The shop tasks are tested before the number range, so they lead to the shop whatever their
    // values are.
    if (task == DailyQuestTask::WatchAds || task == DailyQuestTask::ShopOpenChest)
        return {DailyQuestTaskHelpAction::ShowShop, ""};
    // Values 1 to 19, both ends included, are treated as battle tasks, so a task with value 7
    // opens the region map. A new task added inside that range would do the same without any
    // change here.
    if ((value >= 1 && value <= 19) || task == DailyQuestTask::CombatUse || task == DailyQuestTask::CombatKill)
        return {DailyQuestTaskHelpAction::ShowBattle, ""};
    if (task == DailyQuestTask::ForgeMergeEquipment) return {DailyQuestTaskHelpAction::ShowForge, ""};
    // A task matched by none of the rules throws, so each new kind needs its own entry above.
    throw ArgumentOutOfRangeError("task", std::to_string(value));
}

void HubMediator::HelpHandler(const DailyQuestTaskHelper& helper) {
    switch (helper.TaskAction) {
        case DailyQuestTaskHelpAction::ShowForge:
            Castle::Instance().ChangeCastleMode(CastleSceneVariant::Forge, "");
            return;
        case DailyQuestTaskHelpAction::ShowShop:
            Castle::Instance().ChangeCastleMode(CastleSceneVariant::Shop, helper.StringData);
            return;
        case DailyQuestTaskHelpAction::ShowBattle:
            // The hub is closed before the map opens, and nothing after the close uses the dialog
            // or this mediator.
            if (auto* dialog = Dialog.TryGet(); dialog != nullptr && !dialog->IsClosed) dialog->Close();
            CanvasManager::Instance().ShowRegionMapDialog(1);
            return;
    }
    // Every case above returns, so this is reached only by an action value the switch does not
    // list.
    throw ArgumentOutOfRangeError("TaskAction", "");
}

void HubMediator::OnDailyQuestRefresh() {
    auto* dialog = Dialog.TryGet();
    if (dialog == nullptr) return;
    // Only the panel on screen is refilled; a hidden one reads the store when its tab is opened.
    if (IsActive(dialog->DailyQuestsPanel.TryGet())) ChangeDailyQuestsVisible(true);
    else if (IsActive(dialog->WeeklyQuestsPanel.TryGet()))
        ChangeWeeklyQuestsVisible(true);
}

void HubMediator::OnDailyQuestNotification() { UpdateQuestDots(); }

void HubMediator::OnDailyRewardRefresh() {
    auto* dialog = Dialog.TryGet();
    if (dialog == nullptr) return;
    // The full redraw already updates the dot, so the dot alone is refreshed only while the
    // calendar is hidden.
    if (IsActive(dialog->DailyRewardPanel.TryGet())) ChangeDailyRewardsVisible(true);
    else
        UpdateRewardDot();
}

void HubMediator::CheatRerollDailyQuests() {
    // Tested again here, although the button is wired for administrators only, because the method
    // can also be called directly.
    if (!Hollowgate::Hollowgate::IsAdmin()) return;
    DailyQuestsEnv->CheatRerollQuests();
}

// The store's reroll takes no weekly flag, so both panels' buttons run the same call.
void HubMediator::CheatRerollWeeklyQuests() { CheatRerollDailyQuests(); }

void HubMediator::CheatPrevDailyReward() {
    if (!Hollowgate::Hollowgate::IsAdmin()) return;
    // Moves the calendar by one day, back here and forward in the method below.
    DailyRewardEnv->CheatChangeDay(-1);
}

void HubMediator::CheatNextDailyReward() {
    if (!Hollowgate::Hollowgate::IsAdmin()) return;
    DailyRewardEnv->CheatChangeDay(1);
}

}  // namespace Game
