// The combat HUD's cheat controls: a toggle at the left edge opens a column of buttons that change the
// run's coins and level, put items and books on the bench, switch the speed and fill the board. Only an
// administrator sees them, and they are wired only once the backend grants the rights.
#include "game/admin/AdminOptions.h"
#include "game/admin/AdminWidgets.h"
#include "game/admin/DebugElement.h"
#include "game/combat/run/Combat.h"
#include "game/combat/run/CombatManager.h"
#include "game/screens/combat/CombatUI.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "hollowgate/core/Hollowgate.h"
#include "platform/core/Numbers.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Game {

using platform::GameObject;
using platform::Handle;

namespace {

// A float tolerance is needed because the scale may not come back as exactly 3. Near 3 the
// tolerance is 1e-6 * 3 = 0.000003, so 3.000001 still counts as three, while the cheat's other
// speed, 1.3, is far outside it.
bool IsThree(float scale) {
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(scale), 3.0f), std::numeric_limits<float>::min() * 8.0f);
    return std::fabs(scale - 3.0f) < tolerance;
}

}  // namespace

// Builds the controls and stores their handles in the HUD without giving the buttons any action.
// The actions are added by WireCheats, which the callback registered at the end runs.
void CombatUI::BuildCheats(CombatUI& ui, GameObject& root) {
    auto& cheats = Theme::Rect("Cheats", root);
    cheats.SetAnchors({0, 0.6f}, {0, 0.6f});
    cheats.SetPivot({0, 1});
    cheats.SetSizeDelta({520, 800});
    cheats.SetAnchoredPosition({Theme::Step, 0});
    auto& toggle = AdminUi::Button("ToggleCheatsContentButton", cheats.GetGameObject(), "Cheats", 180);
    toggle.GetRectTransform().SetAnchors({0, 1}, {0, 1});
    toggle.GetRectTransform().SetPivot({0, 1});
    toggle.GetRectTransform().SetSizeDelta({180, AdminUi::RowHeight});

    auto& content = Theme::Panel("CheatsContent", cheats.GetGameObject(), PanelKind::Raised);
    auto& contentRect = content.GetRectTransform();
    contentRect.SetAnchors({0, 1}, {0, 1});
    contentRect.SetPivot({0, 1});
    // The column starts one row and one step below the top, so the toggle above it stays uncovered
    // and can close it again.
    contentRect.SetAnchoredPosition({0, -(AdminUi::RowHeight + Theme::Step)});
    // Height zero is a placeholder: the vertical fitter added below sets it from the preferred
    // heights of the rows.
    contentRect.SetSizeDelta({520, 0});
    Theme::Column(content.GetGameObject(), Theme::Step, {Theme::Gap, Theme::Gap, Theme::Gap, Theme::Gap})
        .SetChildForceExpandHeight(false);
    content.GetGameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    auto& coins = AdminUi::TextField("CoinsRow", content.GetGameObject(), "Coins", "+/- coins");
    coins.GetGameObject().SetName("CheatAddCoinsInput");
    ui.cheatAddCoinsInput = Handle<platform::InputField>(&coins);
    const auto button = [&content](const char* name, const char* text) {
        return Handle<UIButton>(&AdminUi::Button(name, content.GetGameObject(), text));
    };
    ui.cheatAddCoinsButton = button("CheatAddCoinsButton", "Add coins");
    ui.cheatNextLevelButton = button("CheatNextLevelButton", "Next level");
    ui.cheatPrevLevelButton = button("CheatPrevLevelButton", "Previous level");
    ui.cheatAddBuffButton = button("CheatAddBuffButton", "Add item");
    ui.cheatAddBookButton = button("CheatAddBookButton", "Add book");
    ui.cheatX3Button = button("CheatX3Button", "x3");
    // The button's own label is kept because its text changes with the speed; the "x3" given above
    // lasts until the first SyncCheatX3Label.
    ui.cheatX3Label = Handle<UIText>(ui.cheatX3Button->Label());
    ui.cheatFillSpawnButton = button("CheatFillSpawnButton", "Fill the board");
    auto& level =
        Theme::Label("CheatLevelLabel", content.GetGameObject(), "", TextRole::Small, platform::Alignment::MiddleLeft);
    level.SetColor(Theme::TextColor);
    Theme::Size(level.GetGameObject(), 0, 104);
    ui.cheatLevelLabel = Handle<UIText>(&level);
    content.GetGameObject().SetActive(false);
    ui.toggleCheatsContentButton = Handle<UIButton>(&toggle);
    ui.cheatsContent = Handle<GameObject>(&content.GetGameObject());

    // Seen only by administrators with the tools on; wired only once the rights are granted.
    cheats.GetGameObject().AddComponent<DebugElement>().Refresh();
    // The callback may run after the HUD has been destroyed, so it holds a handle and does nothing
    // when that no longer resolves.
    const Handle<CombatUI> self(&ui);
    Hollowgate::Hollowgate::OnAdminActivated(ui, [self] {
        if (auto* hud = self.TryGet()) hud->WireCheats();
    });
}

void CombatUI::WireCheats() {
    const auto wire = [this](const Handle<UIButton>& button, std::function<void()> action) {
        // A button that was not built is skipped. The HUD is passed as the owner because several
        // actions capture it.
        if (auto* target = button.TryGet()) target->Clicked().Add(*this, std::move(action));
    };
    wire(toggleCheatsContentButton, [this] {
        if (auto* content = cheatsContent.TryGet()) content->SetActive(!content->ActiveSelf());
    });
    wire(cheatAddCoinsButton, [this] {
        // The number is passed on with its sign, so "-50" asks for a change of -50 coins. Text
        // that is not a whole number throws before the manager is touched.
        const auto coins = platform::Numbers::ParseInt(cheatAddCoinsInput ? cheatAddCoinsInput->GetText() : "");
        if (!coins) throw std::invalid_argument("the coins are not a whole number");
        CombatManager::Instance().CheatChangeCoins(*coins);
    });
    wire(cheatNextLevelButton, [] { Combat::Instance().DebugChangeLevel(1); });
    wire(cheatPrevLevelButton, [] { Combat::Instance().DebugChangeLevel(-1); });
    wire(cheatAddBuffButton, [] { Combat::Instance().DebugAddBuff(); });
    // This button belongs to the board tools and is not created in BuildCheats; it shares its
    // action with the column's "Add item".
    wire(debugAddBuff, [] { Combat::Instance().DebugAddBuff(); });
    wire(cheatAddBookButton, [] { Combat::Instance().DebugAddBook(); });
    wire(cheatX3Button, [this] { OnCheatX3Button(); });
    wire(cheatFillSpawnButton, [] {
        // The rights are checked at the press as well, so a button wired earlier does nothing once
        // they are gone.
        if (Hollowgate::Hollowgate::IsAdmin()) CombatManager::Instance().CheatFillBoard();
    });
    // Both labels are given their first real text here, from the current time scale and the stage
    // and level already stored in the HUD.
    SyncCheatX3Label();
    SyncCheatLevelLabel();
}

void CombatUI::SyncCheatLevelLabel() {
    if (!Hollowgate::Hollowgate::IsAdmin()) return;
    // Stage 2 and level 5 read "Stage: 2," with "Level: 5" on the line below.
    if (auto* label = cheatLevelLabel.TryGet()) label->SetText(fmt::format("Stage: {0},\nLevel: {1}", _stage, _level));
}

void CombatUI::SyncCheatX3Label() {
    // Any scale other than three, the normal 1 included, offers "X3".
    if (auto* label = cheatX3Label.TryGet()) label->SetText(IsThree(platform::Time::TimeScale()) ? "X1.3" : "X3");
}

// Switches between two speeds: from 1 the first press gives 3, the next 1.3, then 3 again. The
// original 1 is not reached from here.
void CombatUI::OnCheatX3Button() {
    if (!Hollowgate::Hollowgate::IsAdmin()) return;
    // Through the admin option, which rounds to one decimal.
    const auto& options = AdminOptions::Describe();
    // The option is found by its name, so renaming "TimeScale" in the admin options would leave
    // this button without effect.
    for (const auto& [mark, method] : options.methods)
        if (method.name == "TimeScale")
            method.invoke({Hollowgate::DebugValue{IsThree(platform::Time::TimeScale()) ? 1.3f : 3.0f}});
    // Must follow the change, since the label is worked out from the time scale now in force.
    SyncCheatX3Label();
}

}  // namespace Game
