#pragma once
// The administrator's dump of one unit in a run: its stats, its items with their effects and the notes
// of its last stat calculation. It follows the unit tick by tick and closes when the unit dies or
// leaves the board.

#include "game/ui/BaseDialog.h"

#include <string>

namespace Game {

class Unit;
class UIText;

class DebugHeroDialog : public BaseDialog {
public:
    platform::Handle<platform::GameObject> m_DebugPanel;
    platform::Handle<UIText> statsLabel;
    platform::Handle<UIText> buffsLabel;
    platform::Handle<UIText> debugLabel;

    static DebugHeroDialog& Build(platform::GameObject& parent);
    void Assign(Unit& unit);

    static std::string StatsText(const Unit& unit);
    static std::string BuffsText(const Unit& unit);

private:
    platform::Handle<Unit> _unit;
};

class DebugHeroMediator : public DialogMediator<DebugHeroDialog> {
public:
    explicit DebugHeroMediator(Unit& unit);
    void OnInit(DebugHeroDialog& dialog) override;
    void OnShow() override;
    void OnRemove() override;

private:
    void CheckUnit();
    platform::Handle<Unit> _unit;
    std::uint64_t _tickId = 0;
    bool _subscribed = false;
};

}  // namespace Game
