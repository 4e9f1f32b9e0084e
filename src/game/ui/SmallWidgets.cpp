/*
 * Builds the energy block and drives the tab row, the pager and the count badge. The energy block
 * redraws from UserEnv on ticker ticks and energy changes while it is enabled. A tab turns its
 * button's click into events, and the tabs controller answers one of them by switching the row to
 * the clicked tab, so both the tabs and the controller must be wired. The pager keeps spare items
 * in a cache when the page count drops, and its index, buttons and dots follow the item count.
 */
#include "game/ui/SmallWidgets.h"

#include "game/screens/hub/GetEnergyDialog.h"
#include "game/state/UserEnergyController.h"
#include "game/state/UserEnv.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "game/ui/UITimeTicker.h"
#include "hollowgate/lang/Lang.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <string>

namespace Game {

using platform::GameObject;

EnergyBlock& EnergyBlock::Build(const std::string& name, GameObject& parent) {
    auto& frame = Theme::Panel(name, parent, PanelKind::Well);
    frame.GetRectTransform().SetSizeDelta({300, 84});
    frame.SetRaycastTarget(false);
    auto& block = frame.GetGameObject().AddComponent<EnergyBlock>();
    auto& bar = Theme::Fill("Bar", frame.GetGameObject(), 10);
    bar.SetOffsetMin({64, 10});
    bar.SetOffsetMax({-36, -10});
    auto& filler = Theme::Rect("Filler", bar.GetGameObject());
    // The anchors pin the filler to the bar's left edge and stretch it to the bar's height, so the
    // x of its size delta is its width. Refresh sets that width; the zero here starts the bar
    // empty.
    filler.SetAnchors({0, 0}, {0, 1});
    filler.SetPivot({0, 0.5f});
    filler.SetSizeDelta({0, 0});
    auto& fill = filler.GetGameObject().AddComponent<platform::Picture>();
    fill.SetColor(Theme::AdvertColor);
    fill.SetRaycastTarget(false);
    block.m_ProgressbarPanel = platform::Handle<platform::RectTransform>(&bar);
    block.m_ProgressbarFiller = platform::Handle<platform::RectTransform>(&filler);
    auto& count = Theme::Label("Count", bar.GetGameObject(), "", TextRole::Value);
    count.SetOutline(4, Theme::Outline);
    block.m_CountText = platform::Handle<UIText>(&count);
    auto& icon = Theme::Icon("Icon", frame.GetGameObject(),
                             AddressableImage::GetAtlasedSpritePath("TextIcons/TextIcons", "icon_energy"), 76);
    icon.GetRectTransform().SetAnchors({0, 0.5f}, {0, 0.5f});
    icon.GetRectTransform().SetAnchoredPosition({36, 0});
    auto& recovery = Theme::Label("Recovery", frame.GetGameObject(), "", TextRole::Small);
    recovery.SetOutline(3, Theme::Outline);
    auto& recoveryRect = recovery.GetRectTransform();
    recoveryRect.SetAnchors({0, 0}, {1, 0});
    recoveryRect.SetPivot({0.5f, 1});
    recoveryRect.SetSizeDelta({0, 40});
    recoveryRect.SetAnchoredPosition({32, -2});
    block.m_EnergyRecoveryLabel = platform::Handle<UIText>(&recovery);
    // More energy: the add button at the block's right end.
    auto& add = Theme::IconButton("AddEnergyButton", frame.GetGameObject(), ButtonKind::Confirm, "+", 72);
    add.GetRectTransform().SetAnchors({1, 0.5f}, {1, 0.5f});
    add.GetRectTransform().SetAnchoredPosition({8, 0});
    block.m_AddButton = platform::Handle<UIButton>(&add);
    // The click handler captures this handle by value, because the local is gone by the time a
    // click arrives.
    platform::Handle<platform::RectTransform> target(&frame.GetRectTransform());
    add.Clicked().Add(block, [target] {
        if (CanvasManager::HasInstance())
            CanvasManager::Instance().ShowGetEnergyDialog(GetEnergyDialogArgs(target, -0.1f));
    });
    return block;
}

// A passed count replaces the stored one for this redraw only: the next tick or energy change
// calls Refresh without an argument and shows the stored count again.
void EnergyBlock::Refresh(std::optional<int> energyCount) {
    if (!UserEnv::HasInstance()) return;
    auto& energy = UserEnv::Instance().Energy();
    // Runs before the count and the next restore time are read, so both reflect whatever it
    // updates.
    energy.TryProcess();
    const int count = energyCount.value_or(energy.CurEnergyCount());
    constexpr int maxEnergy = UserEnergyController::MAX_ENERGY;
    if (auto* text = m_CountText.TryGet()) text->SetText(std::to_string(count) + "/" + std::to_string(maxEnergy));
    // The width is a share of the panel's current width. Half the maximum on a panel 200 wide
    // gives 100. A count above the maximum still fills the bar just once, while the text shows the
    // real number.
    if (auto* filler = m_ProgressbarFiller.TryGet())
        if (auto* panel = m_ProgressbarPanel.TryGet())
            filler->SetSizeDelta(
                {std::clamp(static_cast<float>(count) / static_cast<float>(maxEnergy), 0.0f, 1.0f) * panel->Size().x,
                 0});
    if (auto* label = m_EnergyRecoveryLabel.TryGet())
        RefreshTimeLabel(*label, UserEnv::Instance().GetCurrentTimeSecondsLong());
}

// A restore time of zero or less, which is also used without a UserEnv, hides the label. A time
// already passed counts as zero: next 100 and now 103 shows the text for 0, not for -3.
void EnergyBlock::RefreshTimeLabel(UIText& label, std::int64_t now) {
    const std::int64_t next = UserEnv::HasInstance() ? UserEnv::Instance().Energy().NextEnergyRestore() : 0;
    label.GetGameObject().SetActive(next > 0);
    if (next > 0)
        label.SetText(Hollowgate::Lang::Instance().getTimeDesc(std::max<std::int64_t>(0, next - now), false, false));
}

// The list is cleared first so that enabling twice does not subscribe twice. The tick is needed
// because the countdown moves even when no resource changes, and the closing Refresh catches up on
// what happened while the block was disabled.
void EnergyBlock::OnEnable() {
    _subscriptions.clear();
    if (UITimeTicker::HasInstance())
        _subscriptions.push_back(
            UITimeTicker::Instance().Ticked().Subscribe(*this, [this](const UITimeTicker::TickArgs&) { Refresh(); }));
    if (UserEnv::HasInstance())
        _subscriptions.push_back(
            UserEnv::Instance().ResourceChanged().Subscribe(*this, [this](const ResourceChangedEventArgs& args) {
                if (args.Kind == "energy") Refresh();
            }));
    Refresh();
}

void EnergyBlock::OnDisable() { _subscriptions.clear(); }

// An id of 0 means not wired yet, so repeated calls add no second listener. If the button is not
// set, the id stays 0 and a later call can still wire it.
void TabComponent::Wire() {
    if (_clickId != 0) return;
    if (auto* button = m_Button.TryGet())
        _clickId = button->Clicked().Add(*this, [this] {
            // Raised before the plain event, so a controller listening here has already switched
            // the tabs when the plain listeners run.
            _onTabClickComponent.Raise(*this);
            _onTabClick.Raise();
        });
}

void TabComponent::OnDestroy() {
    if (auto* button = m_Button.TryGet()) button->Clicked().Remove(_clickId);
}

// Without an inactive object the active one is left alone too, and only the button's state shows
// which tab is selected.
void TabComponent::SetActiveTab(bool value) {
    if (m_HasInactiveTab) {
        if (auto* active = m_ActiveTab.TryGet()) active->SetActive(value);
        if (auto* inactive = m_InactiveTab.TryGet()) inactive->SetActive(!value);
    }
    // An active tab cannot be pressed again.
    if (auto* button = m_Button.TryGet()) button->SetInteractable(!value);
}

void TabComponent::SetActiveNotification(bool value) {
    if (auto* dot = m_Notification.TryGet()) dot->SetActive(value);
}

// Can be called again after m_Tabs changes. It selects no tab by itself, so the first active one
// needs a SetTabActive call.
void TabsController::Wire() {
    _subscriptions.clear();
    for (const auto& handle : m_Tabs)
        if (auto* tab = handle.TryGet())
            _subscriptions.push_back(
                tab->OnTabClickComponent().Subscribe(*this, [this](TabComponent& clicked) { SetTabActive(clicked); }));
}

// Tabs are compared by address, and a tab outside m_Tabs turns the whole row inactive. No click
// event is raised here, so the click handler can call this without looping.
void TabsController::SetTabActive(TabComponent& tab) {
    for (const auto& handle : m_Tabs)
        if (auto* each = handle.TryGet()) each->SetActiveTab(each == &tab);
}

// The button handle is stored beside the listener id, so OnDestroy removes the listener from the
// button it was added to even if the public field has been changed since.
void ArrowPanel::Start() {
    if (auto* button = previousButton.TryGet())
        _listeners.emplace_back(previousButton, button->Clicked().Add(*this, [this] { Prev(); }));
    if (auto* button = nextButton.TryGet())
        _listeners.emplace_back(nextButton, button->Clicked().Add(*this, [this] { Next(); }));
    Refresh();
}

void ArrowPanel::OnDestroy() {
    _items.clear();
    for (auto& [button, id] : _listeners)
        if (auto* held = button.TryGet()) held->Clicked().Remove(id);
    _listeners.clear();
}

// Resizes the row by moving items between the list and the cache. Going from A B C D E to three
// caches E, then D; going back to five takes D, then E, which restores the order. A negative count
// acts as zero.
void ArrowPanel::Assign(int count) {
    count = std::max(0, count);
    // Destroyed items must go first, because the loops below use the remaining handles without a
    // null check.
    std::erase_if(_items, [](const auto& item) { return !item; });
    std::erase_if(_cache, [](const auto& item) { return !item; });
    while (static_cast<int>(_items.size()) > count) {
        auto item = _items.back();
        _items.pop_back();
        item->GetGameObject().SetActive(false);
        _cache.push_back(item);
    }
    while (static_cast<int>(_items.size()) < count) {
        ArrowPanelItem* item = nullptr;
        if (!_cache.empty()) {
            item = _cache.back().TryGet();
            _cache.pop_back();
            if (auto* parent = container.TryGet()) item->GetGameObject().SetParent(parent);
            item->GetGameObject().SetActive(true);
        } else if (itemPrefab && container) {
            item = &itemPrefab(*container);
        } else {
            // Nothing can supply another item, so the row stays shorter than asked; without this
            // exit the loop would never end.
            break;
        }
        _items.emplace_back(item);
    }
    // Index 4 with three items left becomes 2. This move does not raise the change event.
    _index = std::clamp(_index, 0, std::max(Count() - 1, 0));
    Refresh();
}

// The inner max keeps the upper bound at 0 for an empty pager, as clamp needs bounds in order.
// Prev on the first page asks for -1, gets 0 and raises nothing. The index is stored before the
// event, so listeners calling Index() see the new page.
void ArrowPanel::SetIndex(int newIndex) {
    const int clamped = std::clamp(newIndex, 0, std::max(Count() - 1, 0));
    const bool changed = clamped != _index;
    _index = clamped;
    Refresh();
    if (changed) _onChanged.Raise(_index);
}

void ArrowPanel::Refresh() {
    if (auto* button = previousButton.TryGet()) button->SetInteractable(_index >= 1 && Count() > 0);
    if (auto* button = nextButton.TryGet()) button->SetInteractable(_index < std::max(Count() - 1, 0));
    for (int i = 0; i < Count(); ++i)
        if (auto* item = _items[static_cast<std::size_t>(i)].TryGet())
            if (auto* dot = item->dot.TryGet()) dot->SetActive(i == _index);
}

// For a count of zero or less the label is hidden and keeps its old text.
void AlertSignIcon::AssignCount(int count) {
    auto* text = label.TryGet();
    if (text == nullptr) return;
    text->GetGameObject().SetActive(count > 0);
    if (count > 0) text->SetText(std::to_string(count));
}

}  // namespace Game
