/*
 * Draws the day's dungeon and lets the player collect its rewards or go in. On showing, the
 * mediator subscribes to DungeonEnv, wires the buttons and copies the state into an
 * EnterDungeonData, which the dialog's Assign spreads over the widgets; the dialog never reads
 * DungeonEnv itself. A refresh event takes the same path again, so handlers change DungeonEnv and
 * need not touch the widgets. Build must come before Assign, which relies on the reward cells made
 * there. Two things are kept current outside this path: the countdown by the ticker and the bar by
 * LateUpdate.
 */
#include "game/screens/region_map/EnterDungeon.h"

#include "game/admin/DebugElement.h"
#include "game/app/AdsHelper.h"
#include "game/combat/units/UnitTeam.h"
#include "game/config/QuestRecords.h"
#include "game/config/References.h"
#include "game/screens/castle/Castle.h"
#include "game/screens/combat/CombatWidgets.h"
#include "game/screens/region_map/EnterLevel.h"
#include "game/state/DailyService.h"
#include "game/state/DungeonEnv.h"
#include "game/state/UserEnv.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/DialogAnimator.h"
#include "game/ui/LangHelper.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIHelper.h"
#include "game/ui/UIText.h"
#include "game/ui/UITimeTicker.h"
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/lang/Lang.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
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

// Shared by the bar and the reward track below it, so that both line up. Assign also falls back on
// it when the bar cannot be measured.
constexpr float TrackWidth = 820;

// A flat tint stretched over its parent, less the inset. It is no raycast target, so it does not
// take taps meant for what lies under it.
GameObject& Decor(const std::string& name, GameObject& parent, glm::vec4 color, float inset) {
    auto& rect = Theme::Fill(name, parent, inset);
    auto& picture = rect.GetGameObject().AddComponent<Picture>();
    picture.SetColor(color);
    picture.SetRaycastTarget(false);
    return rect.GetGameObject();
}

// A boxed row of the dialog with a heading.
GameObject& Section(const std::string& name, GameObject& parent, const std::string& headingKey) {
    auto& box = Theme::Panel(name, parent, PanelKind::Well);
    Theme::Column(box.GetGameObject(), Theme::Step, {Theme::Gap, Theme::Gap, Theme::Step, Theme::Gap})
        .SetChildAlignment(platform::Alignment::UpperCenter);
    // The height follows the rows that callers add after this returns: the fitter takes the
    // preferred height the column reports, and no fixed height is given below.
    box.GetGameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    Theme::Size(box.GetGameObject(), 900, 0);
    if (!headingKey.empty()) {
        auto& heading = Theme::Label("Heading", box.GetGameObject(), headingKey, TextRole::Quiet);
        Theme::Size(heading.GetGameObject(), 840, 48);
    }
    return box.GetGameObject();
}

// Hands the two labels back through target and effect, replacing what those handles held. Both
// start empty, because the texts depend on the day and are set by Assign.
UIText& EffectLine(GameObject& parent, const std::string& name, Handle<UIText>& target, Handle<UIText>& effect,
                   glm::vec4 tint) {
    auto& row = Theme::Rect(name, parent);
    Theme::Size(row.GetGameObject(), 840, 96);
    auto& chip = Theme::Panel("Target", row.GetGameObject(), PanelKind::Raised);
    chip.SetColor(tint);
    chip.GetRectTransform().SetAnchors({0, 0.5f}, {0, 0.5f});
    chip.GetRectTransform().SetPivot({0, 0.5f});
    chip.GetRectTransform().SetSizeDelta({250, 72});
    auto& targetLabel = Theme::Label("Label", chip.GetGameObject(), "", TextRole::Small);
    targetLabel.SetAutoSize(true, 20, Theme::SmallSize);
    targetLabel.SetOutline(4, Theme::Outline);
    auto& text = Theme::Label("Effect", row.GetGameObject(), "", TextRole::Body, platform::Alignment::MiddleLeft);
    // The chip takes the first 250 units from the left edge, so text starting at 270 keeps a gap
    // of 20.
    text.GetRectTransform().SetOffsetMin({270, 0});
    text.SetAutoSize(true, 24, Theme::BodySize);
    target = Handle<UIText>(&targetLabel);
    effect = Handle<UIText>(&text);
    return text;
}

}  // namespace

// --- DungeonRewardItem ---------------------------------------------------------------------------

DungeonRewardItem& DungeonRewardItem::Build(const std::string& name, GameObject& parent) {
    // The cell is 124 by 176: a square slot of 124 at the top and a strip of 48 for the threshold
    // at the bottom, which leaves 4 units between them.
    auto& root = Theme::Rect(name, parent);
    root.SetSizeDelta({124, 176});
    auto& item = root.GetGameObject().AddComponent<DungeonRewardItem>();
    auto& slot = Theme::Rect("ItemSlot", root.GetGameObject());
    slot.SetAnchors({0.5f, 1}, {0.5f, 1});
    slot.SetPivot({0.5f, 1});
    slot.SetSizeDelta({124, 124});
    item.itemSlot = Handle<GameObject>(&slot.GetGameObject());
    // Later siblings are drawn over earlier ones, so the creation order puts the check mark above
    // both tints. Assign then slips the reward's picture in below all three.
    item.lockedDecor = Handle<GameObject>(&Decor("Locked", slot.GetGameObject(), Hex(0x0E0B1C, 0.45f), 0));
    item.completeDecor = Handle<GameObject>(&Decor("Complete", slot.GetGameObject(), Hex(0x5FCB5A, 0.25f), 0));
    auto& taken = Theme::Icon("Taken", slot.GetGameObject(),
                              AddressableImage::GetAtlasedSpritePath("UI/Markers/Markers", "check"), 72);
    item.takenDecor = Handle<GameObject>(&taken.GetGameObject());
    auto& label = Theme::Label("Requirement", root.GetGameObject(), "", TextRole::Value);
    label.SetOutline(4, Theme::Outline);
    auto& labelRect = label.GetRectTransform();
    labelRect.SetAnchors({0, 0}, {1, 0});
    labelRect.SetPivot({0.5f, 0});
    labelRect.SetSizeDelta({0, 48});
    item.requirementLabel = Handle<UIText>(&label);
    item.incompleteDecor = Handle<GameObject>(&Decor("Incomplete", label.GetGameObject(), Hex(0x0E0B1C, 0.3f), 0));
    item.incompleteDecor->SetAsFirstSibling();
    return item;
}

// Runs again on every refresh, so it replaces the old picture and sets each decoration to on or
// off, leaving nothing over from the call before. A threshold equal to the progress counts as
// reached: at progress 5, a requirement of 5 is reached and one of 6 is not.
void DungeonRewardItem::Assign(const VOCost& reward, int requirement, int progress, bool taken) {
    // Only the child named Cost is destroyed, because the slot also holds the decorations from
    // Build that the handles point to. The name must match the one given to the new picture, or
    // old pictures would pile up.
    if (auto* slot = itemSlot.TryGet()) {
        // The reward's own picture sits under the decorations.
        for (const auto& child : slot->Children())
            if (child->Name() == "Cost") platform::Object::Destroy(*child);
        auto& cost = Theme::Fill("Cost", *slot);
        // A new child is added at the end and would otherwise cover the tints and the check mark.
        cost.GetGameObject().SetAsFirstSibling();
        auto& bg = cost.GetGameObject().AddComponent<AddressableImage>();
        bg.SetRaycastTarget(false);
        bg.Load(VOCost::GetBgPath(reward.Kind, false));
        Theme::Icon("Icon", cost.GetGameObject(), EnterLevelDialog::RewardIconPath(reward.Kind), 92);
        auto& count = Theme::Label("Count", cost.GetGameObject(), "", TextRole::Small, platform::Alignment::LowerRight);
        count.SetOutline(4, Theme::Outline);
        count.GetRectTransform().SetOffsetMax({-8, -6});
        count.SetText(reward.GetPreviewCountString(false));
    }
    if (auto* label = requirementLabel.TryGet()) label->SetText(std::to_string(requirement));
    const bool reached = progress >= requirement;
    // The incomplete tint shades the number and the locked tint shades the picture, so both follow
    // the same condition.
    if (auto* decor = incompleteDecor.TryGet()) decor->SetActive(!reached);
    if (auto* decor = lockedDecor.TryGet()) decor->SetActive(!reached);
    if (auto* decor = completeDecor.TryGet()) decor->SetActive(reached);
    if (auto* decor = takenDecor.TryGet()) decor->SetActive(taken);
}

// --- EnterDungeonDialog --------------------------------------------------------------------------

EnterDungeonDialog& EnterDungeonDialog::Build(GameObject& parent) {
    // Creates the whole widget tree once, with the day's values left blank. Widgets for every
    // state are made here, and Assign later chooses which of them are visible.
    auto& root = Theme::Fill("EnterDungeonDialog", parent);
    auto& dialog = root.GetGameObject().AddComponent<EnterDungeonDialog>();
    dialog.ShowBackground = true;
    root.GetGameObject().AddComponent<DialogAnimator>();

    auto& panel = Theme::DialogPanel(root.GetGameObject(), 980, {Theme::Gap, Theme::Gap, Theme::Step, Theme::Inset});
    Theme::Title("Title", panel.GetGameObject(), "lb_dungeon");

    auto& timer = Theme::Label("Timer", panel.GetGameObject(), "", TextRole::Quiet);
    Theme::Size(timer.GetGameObject(), 860, 48);
    dialog.timerLabel = Handle<UIText>(&timer);

    // Progress through today's levels, with the reward track under the bar.
    auto& progress = Section("Progress", panel.GetGameObject(), "lb_dungeon_progress");
    auto& barHolder = Theme::Rect("Bar", progress);
    Theme::Size(barHolder.GetGameObject(), TrackWidth, 56);
    auto& frame = Theme::Panel("Frame", barHolder.GetGameObject(), PanelKind::Raised);
    frame.GetRectTransform().SetAnchors({0, 0}, {1, 1});
    frame.GetRectTransform().SetSizeDelta({0, 0});
    auto& maskRect = Theme::Fill("Mask", frame.GetGameObject(), 6);
    auto& mask = maskRect.GetGameObject().AddComponent<platform::RectMask>();
    // The fill covers the whole mask at any progress. What changes is how much the mask lets
    // through, so the fill itself is never resized.
    Decor("Fill", maskRect.GetGameObject(), Theme::MainColor, 0);
    auto& progressText = Theme::Label("Label", frame.GetGameObject(), "", TextRole::Value);
    progressText.SetOutline(4, Theme::Outline);
    auto& mark = Theme::Rect("Mark", barHolder.GetGameObject());
    // Anchored to the bar's left edge at half height, so the mark's x position is simply its
    // distance from the start of the bar, as Assign expects.
    mark.SetAnchors({0, 0.5f}, {0, 0.5f});
    mark.SetSizeDelta({64, 64});
    auto& markBadge = Theme::Badge("Badge", mark.GetGameObject(), "0", Theme::AdvertColor);
    markBadge.GetRectTransform().SetAnchoredPosition({0, 58});
    dialog.progressLabel = Handle<UIText>(&progressText);
    dialog.progressMask = Handle<platform::RectMask>(&mask);
    dialog.progressMark = Handle<platform::RectTransform>(&mark);
    dialog.progressMarkLabel = Handle<UIText>(markBadge.GetGameObject().GetComponentInChildren<UIText>());
    auto& track = Theme::Rect("Track", progress);
    // Six cells of 124 take 744 of the 820 units, which leaves 76 for the five gaps between them.
    Theme::Size(track.GetGameObject(), TrackWidth, 176);
    // Six rewards of a cell's width with narrow gaps fill the bar's width and no more.
    Theme::Row(track.GetGameObject(), Theme::Step).SetChildAlignment(platform::Alignment::MiddleCenter);
    int index = 0;
    // Just the number of entries matters here; their contents arrive with Assign, which insists
    // that the table and the cells still match in number. The names count from RewardItem1.
    for ([[maybe_unused]] const auto& entry : References::DUNGEON_REWARDS) {
        auto& item = DungeonRewardItem::Build(fmt::format("RewardItem{}", ++index), track.GetGameObject());
        Theme::Size(item.GetGameObject(), 124, 176);
        dialog.rewardItems.emplace_back(&item);
    }
    auto& take = Theme::Button("TakeRewardsButton", progress, ButtonKind::Confirm, "bt_take_rewards", 420);
    dialog.TakeRewardsButton = Handle<UIButton>(&take);

    // The day's effects on both sides.
    auto& effects = Section("Effects", panel.GetGameObject(), "lb_day_effects");
    EffectLine(effects, "Upside", dialog.upsideTargetLabel, dialog.upsideEffectLabel, Hex(0x3E8A4E));
    EffectLine(effects, "Downside", dialog.downsideTargetLabel, dialog.downsideEffectLabel, Hex(0x8A3E4E));
    // Assign switches this panel rather than the button, so the whole row comes and goes with the
    // offer.
    auto& reroll = Theme::Rect("RerollEffectsPanel", effects);
    Theme::Size(reroll.GetGameObject(), 840, Theme::ButtonHeight);
    // Both rewarded adverts wear the advert button's video mark.
    auto& rerollButton =
        *CombatWidgets::BuildAdsButton("RerollEffectsButton", reroll.GetGameObject(), "bt_reroll_effects", 480)
             .m_Button;
    rerollButton.GetRectTransform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    dialog.rerollEffectsPanel = Handle<GameObject>(&reroll.GetGameObject());
    dialog.RerollEffectsButton = Handle<UIButton>(&rerollButton);

    // Entering: the tries left, then the one button that applies.
    auto& tries = Theme::Label("TriesLeft", panel.GetGameObject(), "", TextRole::Heading);
    Theme::Size(tries.GetGameObject(), 860, 56);
    dialog.triesLeftLabel = Handle<UIText>(&tries);
    auto& locked = Theme::Label("EnterLocked", panel.GetGameObject(), "", TextRole::Heading);
    Theme::Size(locked.GetGameObject(), 860, 72);
    dialog.enterLockedLabel = Handle<UIText>(&locked);
    auto& ads = *CombatWidgets::BuildAdsButton("AdsGetTryButton", panel.GetGameObject(), "bt_ads_try", 560).m_Button;
    dialog.AdsGetTryButton = Handle<UIButton>(&ads);
    auto& enter = Theme::Button("EnterDungeonButton", panel.GetGameObject(), ButtonKind::Confirm, "bt_enter", 560);
    dialog.EnterDungeonButton = Handle<UIButton>(&enter);

    // Built for every user. Assign hides it unless the cheats are switched on, and the mediator
    // wires it for administrators only. Its caption is set as plain text, not through a language
    // key.
    auto& cheat = Theme::Button("CheatRerollDungeon", panel.GetGameObject(), ButtonKind::Danger, "", 420);
    if (auto* label = cheat.Label()) label->SetText("New dungeon");
    dialog.CheatRerollDungeon = Handle<UIButton>(&cheat);
    auto& cheatLevel = Theme::Label("CheatDungeonLevel", panel.GetGameObject(), "", TextRole::Small);
    Theme::Size(cheatLevel.GetGameObject(), 860, 40);
    dialog.CheatDungeonLevel = Handle<UIText>(&cheatLevel);

    dialog.CloseBt = Handle<platform::Button>(&Theme::CloseButton(panel.GetGameObject()));
    return dialog;
}

// Spreads one snapshot over the widgets, on the first show and on every refresh. A widget whose
// handle is empty is skipped, so a partly destroyed dialog does not stop the rest.
void EnterDungeonDialog::Assign(const EnterDungeonData& data) {
    const auto& table = References::DUNGEON_REWARDS;
    // The loop below indexes rewardItems by position in the table, so a table longer than the list
    // would read past its end.
    if (table.size() != rewardItems.size())
        throw std::logic_error("EnterDungeonDialog: rewards count != reward items count");
    const auto& lang = Hollowgate::Lang::Instance();
    if (auto* label = progressLabel.TryGet()) label->SetText(fmt::format("{}/{}", data.Progress, data.Total));
    // A total of 0 gives an empty bar instead of a division by zero, and progress beyond the total
    // stays at a full bar. 3 of 10 levels give 0.3.
    const float fraction =
        data.Total <= 0 ? 0.0f
                        : std::clamp(static_cast<float>(data.Progress) / static_cast<float>(data.Total), 0.0f, 1.0f);
    // The bar is measured at its laid-out width: on the first assign the layout has not run yet.
    UIHelper::ForceRebuildLayouts(GetRectTransform());
    // Kept in a field because LateUpdate may have to draw the same progress again at another
    // scale.
    _progress = fraction;
    ApplyProgress();
    if (auto* mark = progressMark.TryGet()) {
        // The mark's parent spans the bar: it moves in the bar's own units.
        const auto* bar = dynamic_cast<const platform::RectTransform*>(mark->Parent());
        // With 3 of 10 levels done and a bar 820 wide, the mark lands at 0.3 * 820 = 246.
        const float width = bar != nullptr ? bar->Size().x : TrackWidth;
        mark->SetAnchoredPosition({fraction * width, 0});
    }
    if (auto* label = progressMarkLabel.TryGet()) label->SetText(std::to_string(data.Progress));

    bool anyToTake = false;
    std::size_t i = 0;
    // Table and cells are walked in step: Build made the cells by going through the same table, so
    // the i-th entry belongs to the i-th cell.
    for (const auto& [threshold, reward] : table) {
        // RewardsTaken holds thresholds, not positions. With thresholds 3 and 5, progress 5 and
        // only 3 in the list, the reward at 5 is still to be had, so the take button shows.
        const bool taken =
            std::find(data.RewardsTaken.begin(), data.RewardsTaken.end(), threshold) != data.RewardsTaken.end();
        if (auto* item = rewardItems[i].TryGet()) item->Assign(*reward, threshold, data.Progress, taken);
        anyToTake = anyToTake || (data.Progress >= threshold && !taken);
        ++i;
    }
    if (auto* take = TakeRewardsButton.TryGet()) take->GetGameObject().SetActive(anyToTake);

    const glm::vec4 valueColor = CanvasManager::SkillDescValueColor();
    // Any team other than the enemy is worded as the player's.
    auto teamKey = [](UnitTeam team) { return team == UnitTeam::TeamEnemy ? "team_enemy" : "team_player"; };
    // Without an effect the four labels keep the text they had, which is blank after Build.
    if (data.Effect) {
        if (auto* label = upsideTargetLabel.TryGet())
            label->SetText(lang.GetString(teamKey(data.Effect->UpsideTarget)));
        if (auto* label = downsideTargetLabel.TryGet())
            label->SetText(lang.GetString(teamKey(data.Effect->DownsideTarget)));
        if (auto* label = upsideEffectLabel.TryGet(); label != nullptr && data.Effect->UpsideEffect)
            label->SetText(LangHelper::GetEffectDesc(*data.Effect->UpsideEffect, valueColor));
        if (auto* label = downsideEffectLabel.TryGet(); label != nullptr && data.Effect->DownsideEffect)
            label->SetText(LangHelper::GetEffectDesc(*data.Effect->DownsideEffect, valueColor));
    }

    // Exactly one of three is shown: the enter button, the advert button or the locked text. At 3
    // of 10 levels, 2 tries left show the enter button; 0 tries show the advert button if one more
    // try can be had that way, and the locked text otherwise. The advert is not offered while a
    // try remains.
    const bool open = data.Progress < data.Total;
    const bool canEnter = open && data.TriesLeft > 0;
    const bool canAd = open && !canEnter && data.CanAdsGetTry;
    if (auto* button = EnterDungeonButton.TryGet()) button->GetGameObject().SetActive(canEnter);
    if (auto* button = AdsGetTryButton.TryGet()) button->GetGameObject().SetActive(canAd);
    if (auto* tries = triesLeftLabel.TryGet()) {
        tries->GetGameObject().SetActive(canEnter || canAd);
        tries->SetText(lang.getReplaceString("lb_tries", "__VALUE__", std::to_string(data.TriesLeft)));
    }
    // A new effect is of use only while there is still a way into the dungeon, so the offer
    // disappears together with both entry buttons.
    if (auto* panel = rerollEffectsPanel.TryGet()) panel->SetActive((canEnter || canAd) && data.CanRerollEffects);
    if (auto* locked = enterLockedLabel.TryGet()) {
        locked->GetGameObject().SetActive(!(canEnter || canAd));
        // Levels remaining but no way in reads as failed; none remaining reads as complete. A
        // dungeon with 0 of 0 levels counts as complete.
        locked->SetText(lang.GetString(open ? "lb_dungeon_failed" : "lb_dungeon_complete"));
    }
    // The administrator's controls show while the tools are switched on.
    const bool admin = DebugElement::IsShowCheats();
    if (auto* cheat = CheatRerollDungeon.TryGet()) cheat->GetGameObject().SetActive(admin);
    if (auto* label = CheatDungeonLevel.TryGet()) {
        label->GetGameObject().SetActive(admin);
        label->SetText(data.BalanceId <= 0 ? std::string("BalanceID: ?")
                                           : fmt::format("BalanceID: {}", data.BalanceId + 1));
    }
}

void EnterDungeonDialog::ApplyProgress() {
    if (auto* mask = progressMask.TryGet()) {
        UIHelper::UpdateProgress(*mask, _progress);
        // Recorded in the same step as the drawing, so LateUpdate redraws once for each change and
        // rests when the scale settles.
        _barScale = mask->GetTransform().LossyScale().x;
    }
}

void EnterDungeonDialog::LateUpdate() {
    // Exact comparison of floats is enough here: both values are readings of the same quantity,
    // and a transform that has not changed gives the same number again.
    if (auto* mask = progressMask.TryGet(); mask != nullptr && mask->GetTransform().LossyScale().x != _barScale)
        ApplyProgress();
}

void EnterDungeonDialog::OnEnable() {
    // Without a ticker the countdown does not run, but the label still gets its text from the
    // direct call below.
    if (UITimeTicker::HasInstance())
        _ticker = UITimeTicker::Instance().Ticked().Subscribe(
            *this, [this](const UITimeTicker::TickArgs&) { RefreshTimer(); });
    // Fills the label at once instead of leaving it blank or stale until the next tick.
    RefreshTimer();
}

// The callback captures this dialog, so it must not go on firing while the dialog is disabled.
// OnEnable subscribes afresh.
void EnterDungeonDialog::OnDisable() { _ticker.Reset(); }

void EnterDungeonDialog::RefreshTimer() {
    auto* label = timerLabel.TryGet();
    if (label == nullptr || !UserEnv::HasInstance()) return;
    auto& user = UserEnv::Instance();
    const double now = user.GetCurrentTimeSeconds();
    // Whole seconds, rounded down and never negative: 59.8 seconds left count as 59, and a clock
    // already past NextDayTime gives 0.
    const auto left = static_cast<std::int64_t>(std::max(0.0, std::floor(user.DailyService().NextDayTime() - now)));
    label->SetText(Hollowgate::Lang::Instance().getReplaceString(
        "lb_dungeon_resets", "__TIME__", Hollowgate::Lang::Instance().getTimeDesc(left, true, false)));
}

// --- EnterDungeonMediator ------------------------------------------------------------------------

void EnterDungeonMediator::OnInit(EnterDungeonDialog&) { _dungeonEnv = Handle<DungeonEnv>(&DungeonEnv::Instance()); }

void EnterDungeonMediator::OnShow() {
    // The event reports later changes only, which is why AssignDialog is also called by hand at
    // the end for the first picture.
    _refresh = _dungeonEnv->DungeonRefreshEvent.Subscribe([this] { AssignDialog(); });
    auto& dialog = *Dialog;
    auto wire = [this](UIButton* button, std::function<void()> action) {
        // Removing a listener takes both the button and the id, so the two are stored together for
        // OnRemove. A missing button is passed over.
        if (button != nullptr) _listeners.emplace_back(button, button->Clicked().Add(std::move(action)));
    };
    wire(dialog.EnterDungeonButton.TryGet(), [this] { EnterDungeon(); });
    wire(dialog.TakeRewardsButton.TryGet(), [this] { TakeRewards(); });
    wire(dialog.AdsGetTryButton.TryGet(), [this] {
        if (!_dungeonEnv->CanAdsGetTry()) throw std::logic_error("EnterDungeonMediator.AdsGetTry: already used");
    });
    wire(dialog.RerollEffectsButton.TryGet(), [this] {
        if (!_dungeonEnv->CanAdsRerollEffects())
            throw std::logic_error("EnterDungeonMediator.AdsRerollEffects: already used");
    });
    // The right is tested when wiring, so other users get no listener at all, and again on the
    // press, so a right lost in between also stops the cheat.
    if (Hollowgate::Hollowgate::IsAdmin())
        wire(dialog.CheatRerollDungeon.TryGet(), [this] {
            if (Hollowgate::Hollowgate::IsAdmin()) _dungeonEnv->CheatRerollDungeon();
        });
    AssignDialog();
}

void EnterDungeonMediator::OnRemove() {
    // Ends the refreshes first, so none arrives while the rest is being taken apart.
    _refresh.Reset();
    // The buttons may already have been destroyed with the dialog, so each handle is resolved
    // before its listener is removed.
    for (auto& [button, id] : _listeners)
        if (auto* live = button.TryGet()) live->Clicked().Remove(id);
    _listeners.clear();
    // From here on AssignDialog finds no dungeon and returns without doing anything.
    _dungeonEnv = nullptr;
}

// Takes a full snapshot each time instead of tracking what changed. Both handles are checked
// because the event can call this at a moment when either one is gone.
void EnterDungeonMediator::AssignDialog() {
    auto* dialog = Dialog.TryGet();
    auto* dungeon = _dungeonEnv.TryGet();
    if (dialog == nullptr || dungeon == nullptr) return;
    EnterDungeonData data;
    data.Progress = dungeon->CompletedLevels();
    data.Total = dungeon->LevelsCount();
    data.TriesLeft = dungeon->TriesLeft();
    data.CanAdsGetTry = dungeon->CanAdsGetTry();
    data.RewardsTaken = dungeon->RewardsTaken();
    data.CanRerollEffects = dungeon->CanAdsRerollEffects();
    data.Effect = dungeon->Effects();
    data.BalanceId = dungeon->BalanceId();
    dialog->Assign(data);
}

// Touches no widget: the dialog is redrawn when DungeonRefreshEvent fires.
void EnterDungeonMediator::TakeRewards() { _dungeonEnv->TakeRewards(); }

void EnterDungeonMediator::EnterDungeon() {
    // The flag is set before the try is spent and is never cleared, so a second press while the
    // dialog is closing costs no further try.
    if (_entered) return;
    _entered = true;
    // OnRemove empties _dungeonEnv, so the try has to be spent before the dialog is closed.
    _dungeonEnv->SpendTry();
    Dialog->Close();
    Castle::Instance().ExitCastleToDungeon();
}

}  // namespace Game
