/*
 * Builds the resurrection offer and the four round result dialogs, and handles what their buttons
 * do. For a resurrection, paying with crystals and watching an advert both end in Resurrect, which
 * lets only the first one through, runs the callback, closes the dialog and sends the statistic. A
 * result dialog is built from a Template that decides its texts and whether it has a coin slot or
 * a reward grid; Assign then fills whichever of these exist. Its continue button plays the hide
 * animation to the end before it closes the dialog.
 */
#include "game/screens/combat/RoundDialogs.h"

#include "game/app/AdsHelper.h"
#include "game/app/StatisticsManager.h"
#include "game/config/References.h"
#include "game/config/VOCost.h"
#include "game/screens/combat/CombatWidgets.h"
#include "game/state/CombatEnv.h"
#include "game/state/UserEnv.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/DialogAnimator.h"
#include "game/ui/ItemSlot.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIHelper.h"
#include "game/ui/UIText.h"
#include "hollowgate/lang/Lang.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutElement.h"

#include <fmt/format.h>

namespace Game {

using platform::GameObject;
using platform::Handle;
using platform::Picture;

namespace {

constexpr const char* HudAtlas = "Combat/HudIcons/HudIcons";
constexpr float CellSize = 180;

// The panel has a fixed width and takes its height from the rows added to it, so the result
// templates can hold different rows without a height of their own.
Picture& CentredPanel(GameObject& root, float width) {
    auto& panel = Theme::Panel("Panel", root);
    panel.GetRectTransform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    panel.GetRectTransform().SetSizeDelta({width, 0});
    Theme::Column(panel.GetGameObject(), Theme::Gap, {Theme::Inset, Theme::Inset, Theme::Step, Theme::Inset});
    panel.GetGameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    return panel;
}

// The big mark under the title: the trophy of a win, the broken heart of a loss, the ankh of a second life.
void Emblem(GameObject& parent, const std::string& icon, glm::vec4 glow) {
    // The halo and the mark sit inside a row of fixed height, because the panel's column lays out
    // the row and leaves the centred children where their anchors put them.
    auto& row = Theme::Rect("Emblem", parent);
    Theme::Size(row.GetGameObject(), 0, 228);
    auto& halo = Theme::Cell("Halo", row.GetGameObject(), glow);
    halo.GetRectTransform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    halo.GetRectTransform().SetSizeDelta({228, 228});
    auto& mark = Theme::Icon("Mark", halo.GetGameObject(), AddressableImage::GetAtlasedSpritePath(HudAtlas, icon), 180);
    mark.GetRectTransform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
}

// A row holding one cell in its middle.
GameObject& CentredRow(const std::string& name, GameObject& parent, float height) {
    auto& row = Theme::Rect(name, parent);
    Theme::Row(row.GetGameObject(), Theme::Gap);
    Theme::Size(row.GetGameObject(), 0, height);
    return row.GetGameObject();
}

}  // namespace

// --- ResurrectionDialog --------------------------------------------------------------------------

ResurrectionDialog& ResurrectionDialog::Build(GameObject& parent) {
    auto& root = Theme::Fill("ResurrectionDialog", parent);
    auto& dialog = root.GetGameObject().AddComponent<ResurrectionDialog>();
    dialog.ShowBackground = true;
    root.GetGameObject().AddComponent<DialogAnimator>();
    auto& panel = CentredPanel(root.GetGameObject(), 936);
    Theme::Title("Title", panel.GetGameObject(), "lb_resurrection");
    Emblem(panel.GetGameObject(), "resurrect", Theme::RarityColor(3));
    auto& body = Theme::Label("Body", panel.GetGameObject(), "lb_resurrection_desc", TextRole::Body);
    Theme::Size(body.GetGameObject(), 0, 108);
    auto& consolation = Theme::Panel("Consolation", panel.GetGameObject(), PanelKind::Well);
    Theme::Row(consolation.GetGameObject(), Theme::Gap, {Theme::Gap, Theme::Gap, Theme::Step, Theme::Step});
    Theme::Size(consolation.GetGameObject(), 0, 168);
    auto& note = Theme::Label("Note", consolation.GetGameObject(), "lb_defeat_coins", TextRole::Quiet,
                              platform::Alignment::MiddleLeft);
    Theme::Size(note.GetGameObject(), 0, 120).SetFlexibleWidth(1);
    dialog.m_LoseCoinReward = Handle<ItemSlot>(&ItemSlot::Build(consolation.GetGameObject(), 144, "LoseCoinReward"));

    auto& buttons = Theme::Rect("Buttons", panel.GetGameObject());
    Theme::Row(buttons.GetGameObject(), Theme::Gap).SetChildForceExpandWidth(true);
    Theme::Size(buttons.GetGameObject(), 0, Theme::ButtonHeight);
    auto& crystals = Theme::Button("ResurrectForCrystalsButton", buttons.GetGameObject(), ButtonKind::Confirm, "");
    auto* priceLabel = crystals.Label();
    // Moves the price text to the right to make room for the icon. With a centred pivot, the 72
    // wide icon at Gap + 40 reaches from Gap + 4 to Gap + 76, which leaves 8 units before the text
    // starts at Gap + 84.
    priceLabel->GetRectTransform().SetOffsetMin({Theme::Gap + 84, Theme::PressSink + 4});
    auto& crystalIcon = Theme::Icon("Icon", crystals.GetGameObject(), "", 72);
    crystalIcon.GetRectTransform().SetAnchors({0, 0.5f}, {0, 0.5f});
    crystalIcon.GetRectTransform().SetAnchoredPosition({Theme::Gap + 40, 4});
    dialog.m_ResurrectForCrystalsButton = Handle<UIButton>(&crystals);
    dialog.m_ResurrectForCrystalsLabel = Handle<UIText>(priceLabel);
    dialog.m_ResurrectForCrystalsIcon = Handle<AddressableImage>(&crystalIcon);
    auto& ads = CombatWidgets::BuildAdsButton("ResurrectForAdsButton", buttons.GetGameObject(), "lb_free");
    dialog.m_ResurrectForAdsButton = Handle<AdsButton>(&ads);
    auto& close = Theme::Button("CloseButton", panel.GetGameObject(), ButtonKind::Danger, "lb_give_up");
    dialog.m_CloseButton = Handle<UIButton>(&close);
    return dialog;
}

// Fills the offer and keeps a copy of the data, from which OnCrystals later takes the price. What
// the player sees and what is charged therefore come from the same value.
void ResurrectionDialog::Assign(const ResurrectionDialogData& data) {
    Data = data;
    if (auto* cell = m_LoseCoinReward.TryGet())
        cell->Assign(ItemSlot::CreateDataCost(*References::COMBAT_LOSE_COIN_REWARD_COST));
    // Both ways back are switched off together once a resurrection has been used, so only giving
    // up remains.
    if (auto* button = m_ResurrectForCrystalsButton.TryGet()) button->SetInteractable(!Data.WasResurrection);
    if (auto* ads = ResurrectForAdsButton())
        if (auto* button = ads->Button()) button->SetInteractable(!Data.WasResurrection);
    // Without a price the label and icon stay as they were, and OnCrystals refuses to act.
    if (Data.ResurrectionPrice) {
        if (auto* label = m_ResurrectForCrystalsLabel.TryGet())
            label->SetText(fmt::format("{}", Data.ResurrectionPrice->Count()));
        if (auto* icon = m_ResurrectForCrystalsIcon.TryGet())
            icon->Load(VOCost::GetIconPath(Data.ResurrectionPrice->Kind));
    }
}

ResurrectionDialogData ResurrectionMediator::GetDialogData() {
    ResurrectionDialogData data;
    data.ResurrectionPrice = References::RESURRECTION_PRICE;
    // The instance is asked for only after HasInstance has said yes. Without a combat environment
    // the resurrection counts as unused.
    data.WasResurrection = CombatEnv::HasInstance() && CombatEnv::Instance().WasResurrection();
    return data;
}

// Connects the three buttons. The handlers capture this mediator, so each one is recorded for
// OnRemove to take off again.
void ResurrectionMediator::OnInit(ResurrectionDialog& dialog) {
    // A missing button is skipped, so the other buttons still get their handlers. The handle is
    // stored next to the listener id because an id can only be removed from the button that gave
    // it.
    const auto listen = [this](platform::Button* button, std::function<void()> action) {
        if (button == nullptr) return;
        _listeners.emplace_back(Handle<platform::Button>(button), button->Clicked().Add(std::move(action)));
    };
    Handle<ResurrectionDialog> view(&dialog);
    listen(dialog.CloseButton(), [this, view] {
        // Giving up waits while the advert that may resurrect is out.
        if (auto* held = view.TryGet(); held != nullptr && !held->IsClosed && !_advert.IsOut()) held->Close();
    });
    listen(dialog.ResurrectForCrystalsButton(), [this] { OnCrystals(); });
    if (auto* ads = dialog.ResurrectForAdsButton()) listen(ads->Button(), [this] { OnAds(); });
}

void ResurrectionMediator::OnShow() {
    if (auto* dialog = Dialog.TryGet()) dialog->Assign(GetDialogData());
}

// A button that no longer exists has nothing to remove and is passed over. The list is cleared at
// the end, so a second call does nothing.
void ResurrectionMediator::OnRemove() {
    for (auto& [button, id] : _listeners)
        if (auto* held = button.TryGet()) held->Clicked().Remove(id);
    _listeners.clear();
}

// Pays for the resurrection. IsEnough comes first only to tell the player what is missing; the
// spending itself is decided by TrySpend, and without its success nobody is resurrected.
void ResurrectionMediator::OnCrystals() {
    auto* dialog = Dialog.TryGet();
    // Nothing may be spent while the advert is out, as the player could then pay for what the
    // advert is about to give. The closed check comes before the spending as well, because
    // Resurrect would refuse a closed dialog after the price had been taken.
    if (dialog == nullptr || dialog->IsClosed || _advert.IsOut() || !dialog->Data.ResurrectionPrice) return;
    const auto& price = *dialog->Data.ResurrectionPrice;
    auto& resources = UserEnv::Instance().Resources();
    if (!resources.IsEnough(price)) {
        // The resource kind is part of the language key, so each kind that can be a price needs
        // its own "lb_not_enough_" string.
        UIHelper::FlightText(Hollowgate::Lang::Instance().GetString("lb_not_enough_" + price.Kind));
        return;
    }
    if (resources.TrySpend(price)) Resurrect("resBt");
}

void ResurrectionMediator::OnAds() {
    auto* dialog = Dialog.TryGet();
    if (dialog == nullptr || dialog->IsClosed) return;
    // The callback may run after the dialog and its mediator are gone, so it holds a weak pointer
    // and then does nothing. A strong one would keep the mediator alive for as long as the advert
    // is out.
    std::weak_ptr<ResurrectionMediator> self = std::static_pointer_cast<ResurrectionMediator>(dialog->Mediator);
    _advert.Show(*dialog, std::string(Placement) + "_ResurrectForAdsButton", [self] {
        if (auto mediator = self.lock()) mediator->Resurrect("adsBt");
    });
}

// The single end of both the crystal and the advert path. The reason says which button led here
// and goes into the statistic: "resBt" for crystals, "adsBt" for the advert.
void ResurrectionMediator::Resurrect(const std::string& reason) {
    // The offer stands only while its dialog is open.
    auto* dialog = Dialog.TryGet();
    if (_resurrected || dialog == nullptr || dialog->IsClosed) return;
    // Set before the callback runs, so a call that comes back here from inside it stops at the
    // check above.
    _resurrected = true;
    if (_onResurrection) _onResurrection();
    // The dialog is looked up again because the callback may have closed or destroyed it, and the
    // pointer from before the call can no longer be relied on.
    if (auto* open = Dialog.TryGet(); open != nullptr && !open->IsClosed) open->Close();
    StatisticsManager::SendFactToStat(Placement, "OnResurrection", reason, false, {});
}

// --- CombatResultDialog --------------------------------------------------------------------------

CombatResultDialog& CombatResultDialog::Build(GameObject& parent, Template kind) {
    // Chooses the emblem and its glow. The chains below pick the object name, title and text in
    // the same way, with the full defeat as their last branch; a new Template would get the full
    // defeat's texts unless it is added to each chain.
    const bool victory = kind == Template::StageVictory || kind == Template::LevelVictory;
    const char* name = kind == Template::StageVictory    ? "StageVictoryCombatDialog"
                       : kind == Template::AttemptDefeat ? "AttemptDefeatCombatDialog"
                       : kind == Template::LevelVictory  ? "LevelVictoryCombatDialog"
                                                         : "FullDefeatCombatDialog";
    const char* title = kind == Template::StageVictory    ? "lb_stage_victory"
                        : kind == Template::AttemptDefeat ? "lb_attempt_defeat"
                        : kind == Template::LevelVictory  ? "lb_level_victory"
                                                          : "lb_full_defeat";
    const char* body = kind == Template::StageVictory    ? "lb_stage_victory_desc"
                       : kind == Template::AttemptDefeat ? "lb_attempt_defeat_desc"
                       : kind == Template::LevelVictory  ? "lb_level_victory_desc"
                                                         : "lb_full_defeat_desc";
    auto& root = Theme::Fill(name, parent);
    auto& dialog = root.GetGameObject().AddComponent<CombatResultDialog>();
    dialog.ShowBackground = true;
    root.GetGameObject().AddComponent<DialogAnimator>();
    auto& panel = CentredPanel(root.GetGameObject(), 936);
    Theme::Title("Title", panel.GetGameObject(), title);
    Emblem(panel.GetGameObject(), victory ? "victory" : "defeat", victory ? Theme::RarityColor(3) : Theme::DangerColor);
    auto& text = Theme::Label("Body", panel.GetGameObject(), body, TextRole::Body);
    Theme::Size(text.GetGameObject(), 0, 108);
    // Only a lost attempt gets the coin slot. The flag and the handle are set together, and Assign
    // asks for both before it fills the slot.
    if (kind == Template::AttemptDefeat) {
        dialog.m_HasLoseCoinReward = true;
        auto& row = CentredRow("LoseCoinRow", panel.GetGameObject(), CellSize);
        dialog.m_LoseCoinReward = Handle<ItemSlot>(&ItemSlot::Build(row, CellSize, "LoseCoinReward"));
    }
    // Only the two templates that end the level or the run get a reward grid. In the others m_Grid
    // stays empty and Assign passes over it.
    if (kind == Template::LevelVictory || kind == Template::FullDefeat) {
        auto& heading = Theme::Label("RewardsHeading", panel.GetGameObject(), "lb_rewards", TextRole::Heading);
        Theme::Size(heading.GetGameObject(), 0, 56);
        auto& well = Theme::Panel("Rewards", panel.GetGameObject(), PanelKind::Well);
        // One row of cells plus the Gap that the grid keeps free above and below it. A change of
        // CellSize carries over to the cells, the well and the grid together.
        Theme::Size(well.GetGameObject(), 0, CellSize + 2 * Theme::Gap);
        auto& view = Theme::Fill("Grid", well.GetGameObject(), Theme::Gap);
        auto& content = Theme::Rect("Content", view.GetGameObject());
        auto& grid = view.GetGameObject().AddComponent<UIGrid>();
        grid.SetContent(&content);
        // A single row that scrolls sideways, so a long list of rewards does not make the dialog
        // taller. The grid size of 1 below belongs to the same choice.
        grid.SetVertical(false);
        grid.SetHorizontal(true);
        grid.Mode = HORIZONTAL | CENTER;
        grid.m_GridSize = 1;
        grid.m_HorizontalSpacing = static_cast<int>(Theme::Gap);
        // The size the grid is told and the size the cell is built with must agree, or the cells
        // would overlap or leave gaps.
        grid.m_CellPrefab.size = {CellSize, CellSize};
        grid.m_CellPrefab.build = [](GameObject& at) -> GridCell& { return ItemSlotGridCell::Build(at, CellSize); };
        dialog.m_Grid = Handle<UIGrid>(&grid);
    }
    auto& next = Theme::Button("ContinueButton", panel.GetGameObject(), ButtonKind::Main, "lb_continue");
    dialog.m_ContinueButton = Handle<UIButton>(&next);
    next.Clicked().Add(dialog, [&dialog] {
        // A second tap during the hide animation finds _hiding set and starts nothing, so at most
        // one HideThenClose runs. Forget lets the task go on by itself, as a click handler cannot
        // wait for it.
        if (!dialog._hiding && !dialog.IsClosed) dialog.HideThenClose().Forget();
    });
    return dialog;
}

// Keeps its own copy of the reward list, since the grid asks for cells later, when the caller's
// list may be gone. Null stands for no rewards.
void CombatResultDialog::Assign(const CostList* rewards) {
    _dataRewards = rewards != nullptr ? *rewards : CostList{};
    // Has to come before Init, because the grid counts and reads this list. Three entries of which
    // one is null give two cells and no gap, and SetCellT may dereference an entry without a
    // check.
    std::erase(_dataRewards, nullptr);
    if (auto* grid = m_Grid.TryGet()) grid->Init(this);
    if (auto* cell = m_LoseCoinReward.TryGet(); cell != nullptr && m_HasLoseCoinReward)
        cell->Assign(ItemSlot::CreateDataCost(*References::COMBAT_LOSE_COIN_REWARD_COST));
}

// Called by the grid for a cell that is to show an entry. An index outside the list, or a null
// cell, is ignored, so the cell keeps what it showed.
void CombatResultDialog::SetCellT(ItemSlotGridCell* cell, int index) {
    if (cell != nullptr && index >= 0 && index < GetItemCount())
        cell->Assign(ItemSlot::CreateDataCost(*_dataRewards[static_cast<std::size_t>(index)]));
}

platform::Task<void> CombatResultDialog::HideThenClose() {
    // Set before the first wait, so that the continue button is already blocked while the
    // animation plays.
    _hiding = true;
    // A dialog without an animator has nothing to play and goes straight to the closing step at
    // the end.
    if (auto* animator = GetComponent<DialogAnimator>()) {
        co_await animator->HideAsync();
        // The close that follows would hide the dialog again, out of sight as it now is; having played its
        // hide, the dialog drops its animator and the close only takes it away. Closed meanwhile by the scene,
        // it is that close's to take away.
        if (IsDestroyed() || IsClosed) co_return;
        platform::Object::Destroy(animator);
        bool gone = false;
        try {
            // The wait is tied to the dialog's lifetime token, so if the dialog is destroyed
            // during this frame the wait ends with a cancellation instead of resuming as usual.
            co_await platform::NextFrame(LifetimeToken());
        } catch (const platform::OperationCanceled&) {
            gone = true;
        }
        // After a cancellation the dialog may no longer exist, so the coroutine must end here
        // without touching a member.
        if (gone) co_return;
    }
    OnHideAnimationFinished();
}

// The last step of HideThenClose. It checks IsClosed again because the scene could also have
// closed the dialog during the extra frame, after the check that follows the animation.
void CombatResultDialog::OnHideAnimationFinished() {
    // The scene may have closed every dialog while the animation played; then there is nothing to do.
    if (IsClosed) return;
    Close();
}

}  // namespace Game
