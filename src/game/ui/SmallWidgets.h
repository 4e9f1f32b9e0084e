#pragma once
// Small widgets that many screens place: the energy counter with its bar and recovery countdown, a row
// of tabs with one active, a pager with previous and next buttons and a dot per page, and a badge with
// a count.

#include "platform/core/Event.h"
#include "platform/ui/UIBehaviour.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class UIButton;
class UIText;

class EnergyBlock : public platform::UIBehaviour {
public:
    platform::Handle<UIText> m_CountText;
    platform::Handle<UIButton> m_AddButton;
    platform::Handle<UIText> m_EnergyRecoveryLabel;
    platform::Handle<platform::RectTransform> m_ProgressbarPanel;
    platform::Handle<platform::RectTransform> m_ProgressbarFiller;

    static EnergyBlock& Build(const std::string& name, platform::GameObject& parent);
    // Redraws; a given count is shown in place of the current energy.
    void Refresh(std::optional<int> energyCount = std::nullopt);
    static void RefreshTimeLabel(UIText& label, std::int64_t now);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<platform::Subscription> _subscriptions;
};

class TabComponent : public platform::UIBehaviour {
public:
    platform::Handle<platform::GameObject> m_ActiveTab;
    platform::Handle<platform::GameObject> m_InactiveTab;
    bool m_HasInactiveTab = false;
    platform::Handle<UIButton> m_Button;
    platform::Handle<platform::GameObject> m_Notification;

    platform::Event<TabComponent&>& OnTabClickComponent() { return _onTabClickComponent; }
    platform::Event<>& OnTabClick() { return _onTabClick; }
    void SetActiveTab(bool value);
    void SetActiveNotification(bool value);
    // Wires the button; the screen calls it once its parts are set.
    void Wire();

protected:
    void OnDestroy() override;

private:
    platform::Event<TabComponent&> _onTabClickComponent;
    platform::Event<> _onTabClick;
    std::uint64_t _clickId = 0;
};

class TabsController : public platform::UIBehaviour {
public:
    std::vector<platform::Handle<TabComponent>> m_Tabs;
    void SetTabActive(TabComponent& tab);
    void Wire();

private:
    std::vector<platform::Subscription> _subscriptions;
};

class ArrowPanelItem : public platform::UIBehaviour {
public:
    platform::Handle<platform::GameObject> dot;
};

class ArrowPanel : public platform::UIBehaviour {
public:
    platform::Handle<UIButton> previousButton;
    platform::Handle<UIButton> nextButton;
    platform::Handle<platform::GameObject> container;
    std::function<ArrowPanelItem&(platform::GameObject&)> itemPrefab;

    platform::Event<int>& OnChanged() { return _onChanged; }
    int Index() const { return _index; }
    int Count() const { return static_cast<int>(_items.size()); }
    void Assign(int count);
    void SetIndex(int newIndex);
    void Change(int delta) { SetIndex(_index + delta); }
    void Prev() { Change(-1); }
    void Next() { Change(1); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Refresh();
    std::vector<platform::Handle<ArrowPanelItem>> _items;
    std::vector<platform::Handle<ArrowPanelItem>> _cache;
    int _index = 0;
    platform::Event<int> _onChanged;
    std::vector<std::pair<platform::Handle<UIButton>, std::uint64_t>> _listeners;
};

class AlertSignIcon : public platform::UIBehaviour {
public:
    platform::Handle<UIText> label;
    void AssignCount(int count);
};

}  // namespace Game
