#include "game/ui/SmallWidgets.h"

#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <string>

namespace Game {

using platform::GameObject;

void TabComponent::Wire() {
    if (_clickId != 0) return;
    if (auto* button = m_Button.TryGet())
        _clickId = button->Clicked().Add(*this, [this] {
            _onTabClickComponent.Raise(*this);
            _onTabClick.Raise();
        });
}

void TabComponent::OnDestroy() {
    if (auto* button = m_Button.TryGet()) button->Clicked().Remove(_clickId);
}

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

void TabsController::Wire() {
    _subscriptions.clear();
    for (const auto& handle : m_Tabs)
        if (auto* tab = handle.TryGet())
            _subscriptions.push_back(
                tab->OnTabClickComponent().Subscribe(*this, [this](TabComponent& clicked) { SetTabActive(clicked); }));
}

void TabsController::SetTabActive(TabComponent& tab) {
    for (const auto& handle : m_Tabs)
        if (auto* each = handle.TryGet()) each->SetActiveTab(each == &tab);
}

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

void ArrowPanel::Assign(int count) {
    count = std::max(0, count);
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
            break;
        }
        _items.emplace_back(item);
    }
    _index = std::clamp(_index, 0, std::max(Count() - 1, 0));
    Refresh();
}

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

void AlertSignIcon::AssignCount(int count) {
    auto* text = label.TryGet();
    if (text == nullptr) return;
    text->GetGameObject().SetActive(count > 0);
    if (count > 0) text->SetText(std::to_string(count));
}

}  // namespace Game
