// The castle HUD's cheat controls, which only an administrator sees: a toggle at the left edge and,
// behind it, the change-cost button and the time-forward input.
#include "game/admin/AdminWidgets.h"
#include "game/admin/DebugElement.h"
#include "game/admin/ForwardTimePanel.h"
#include "game/screens/castle/CastleUI.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "hollowgate/core/Hollowgate.h"
#include "platform/scene/GameObject.h"

namespace Game {

using platform::GameObject;
using platform::Handle;

// Builds the whole strip under one "Cheats" object and stores the toggle, the panel and the cost
// button in the hud's handles, which the two click methods below read. The strip hangs from the
// left edge, centred at 56% of the parent's height.
void CastleUI::BuildCheats(CastleUI& hud, GameObject& root) {
    auto& cheats = Theme::Rect("Cheats", root);
    cheats.SetAnchors({0, 0.56f}, {0, 0.56f});
    cheats.SetPivot({0, 0.5f});
    cheats.SetSizeDelta({1040, AdminUi::RowHeight});
    cheats.SetAnchoredPosition({Theme::Step, 0});
    auto& toggle = AdminUi::Button("CheatsToggle", cheats.GetGameObject(), "<", 96);
    toggle.GetRectTransform().SetAnchors({0, 0.5f}, {0, 0.5f});
    toggle.GetRectTransform().SetPivot({0, 0.5f});
    toggle.GetRectTransform().SetSizeDelta({96, AdminUi::RowHeight});

    auto& panel = Theme::Panel("CheatsPanel", cheats.GetGameObject(), PanelKind::Raised);
    auto& panelRect = panel.GetRectTransform();
    panelRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    panelRect.SetPivot({0, 0.5f});
    // The toggle is 96 wide, so this offset starts the panel one Step to the right of it.
    panelRect.SetAnchoredPosition({96 + Theme::Step, 0});
    panelRect.SetSizeDelta({920, 300});
    Theme::Column(panel.GetGameObject(), Theme::Step, {Theme::Gap, Theme::Gap, Theme::Gap, Theme::Gap})
        .SetChildForceExpandHeight(false);
    auto& changeCost = AdminUi::Button("CheatChangeCostButton", panel.GetGameObject(), "Change cost");
    ForwardTimePanel::Build("ForwardTimePanel", panel.GetGameObject());
    // The panel starts closed, which matches the "<" the toggle was built with.
    panel.GetGameObject().SetActive(false);

    hud.cheatsToggle = Handle<UIButton>(&toggle);
    hud.cheatsPanel = Handle<GameObject>(&panel.GetGameObject());
    hud.cheatChangeCost = Handle<UIButton>(&changeCost);
    toggle.Clicked().Add(hud, [&hud] { hud.OnCheatToggleClicked(); });
    changeCost.Clicked().Add(hud, [&hud] { hud.OnCheatChangeCostClicked(); });

    // Hidden until the backend grants the rights, then shown while the tools are on and cheats allowed.
    toggle.GetGameObject().SetActive(false);
    cheats.GetGameObject().AddComponent<DebugElement>();
    // The callback keeps a handle instead of a reference, so rights granted after the toggle is
    // gone change nothing.
    const Handle<UIButton> shown(&toggle);
    Hollowgate::Hollowgate::OnAdminActivated(hud, [shown] {
        if (auto* button = shown.TryGet()) button->GetGameObject().SetActive(true);
    });
}

// The rights are checked again on the click itself, whatever the toggle's visibility. The panel's
// flag is flipped first and the label read from it afterwards, so an open panel shows ">" and a
// closed one "<".
void CastleUI::OnCheatToggleClicked() {
    if (!Hollowgate::Hollowgate::IsAdmin()) return;
    auto* panel = cheatsPanel.TryGet();
    if (panel == nullptr) return;
    panel->SetActive(!panel->ActiveSelf());
    if (auto* toggle = cheatsToggle.TryGet())
        if (auto* label = toggle->Label()) label->SetText(panel->ActiveSelf() ? ">" : "<");
}

// Has its own rights check, since the panel being open is no proof of them here.
void CastleUI::OnCheatChangeCostClicked() {
    if (!Hollowgate::Hollowgate::IsAdmin()) return;
    CanvasManager::Instance().ShowAdminChangeCostDialog();
}

}  // namespace Game
