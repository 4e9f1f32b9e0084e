#pragma once
// The combat screen's damage log: a collapsible panel that ranks the units of the round by the damage
// they dealt or took, physical and magical apart, refreshed every game tick while it is open. A tap on a
// row during placement opens that unit's card.

#include "game/combat/run/CombatLog.h"
#include "game/ui/BaseDialog.h"
#include "game/ui/UIGrid.h"

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace platform {
class Picture;
class RectMask;
}  // namespace platform

namespace Game {

class AddressableImage;
class StarsPanel;
class UIButton;
class UIText;

enum class LogPanelTab : int { DamageDealt = 0, DamageTaken = 1 };

struct LogPanelData {
    int ObjectIndex = 0;
    std::string UnitKind;
    std::optional<int> UnitStars;
    CombatLogRecord Record;
    int MaxValue = 0;
};

class LogPanel : public GridCell {
public:
    platform::Handle<UIButton> button;
    platform::Handle<AddressableImage> avatarImage;
    platform::Handle<StarsPanel> starsPanel;
    platform::Handle<UIText> heroLabel;
    platform::Handle<UIText> damageLabel;
    platform::Handle<platform::RectMask> physicalProgressMask;
    platform::Handle<platform::RectMask> magicalProgressMask;
    std::string CurrentUnitKind;
    int CurrentObjectIndex = -1;

    static GridCell& Build(platform::GameObject& parent);
    void Assign(const LogPanelData& data);
};

class LogPanelBoardUI : public platform::UIBehaviour, public IButtonVariance, public IGridDataSource {
public:
    static constexpr unsigned ToggleCode = 10;
    static constexpr unsigned DamageDealtCode = 20;
    static constexpr unsigned DamageTakenCode = 30;
    static constexpr unsigned RowCode = 100;
    // The tab that opens the log, at the panel's top left corner.
    static constexpr float ToggleWidth = 180;

    platform::Handle<platform::GameObject> logContainer;
    platform::Handle<platform::Picture> logToggleImage;
    platform::Handle<platform::RectTransform> logToggleArrow;
    platform::Handle<platform::Picture> tabDamageDealtImage;
    platform::Handle<platform::Picture> tabDamageTakenImage;
    platform::Handle<UIGrid> grid;
    std::function<void(unsigned, const std::any&)> VarianceHandler;

    static LogPanelBoardUI& Build(platform::GameObject& parent);
    void ToggleVisible();
    void Hide();
    void Assign(LogPanelTab tab);
    bool IsOpen() const;
    LogPanelTab CurrentTab() const { return _currentTab; }
    const std::vector<LogPanelData>& Rows() const { return _data; }

    void OnButtonVariance(unsigned variance, const std::any& data) override;
    int GetItemCount() override { return static_cast<int>(_data.size()); }
    void OnCreateCell(GridCell&) override {}
    void OnDestroyCell(GridCell&) override {}
    void SetCell(GridCell& cell, int index) override;

protected:
    void OnDestroy() override;

private:
    void Refresh();

    LogPanelTab _currentTab = LogPanelTab::DamageDealt;
    std::vector<LogPanelData> _data;
    std::vector<std::tuple<int, CombatLogRecord, int>> _work;
    platform::Subscription _tick;
};

}  // namespace Game
