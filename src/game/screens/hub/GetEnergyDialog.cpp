/*
 * Builds the energy dialog in code and runs its two ways to get energy, a refill bought with
 * crystals and a rewarded advert. Build creates the widgets, stores handles to them and ends in
 * Wake, which needs those handles. The mediator hooks the offer buttons in OnInit and, on showing,
 * passes the price to Assign, which draws once; after that the UITimeTicker redraws through
 * OnSecondPassed while the dialog is enabled. Energy and crystals stay in the UserEnv controllers,
 * so each redraw reads them afresh, and both offers add their points through AddEnergy.
 */
#include "game/screens/hub/GetEnergyDialog.h"

#include "game/admin/AdminWidgets.h"
#include "game/admin/DebugElement.h"
#include "game/app/AdsHelper.h"
#include "game/app/EntityAdsViewsHelper.h"
#include "game/app/SoundEvents.h"
#include "game/app/SoundManager.h"
#include "game/app/StatisticsManager.h"
#include "game/config/References.h"
#include "game/config/VOCost.h"
#include "game/screens/combat/CombatWidgets.h"
#include "game/state/UserEnergyController.h"
#include "game/state/UserEnv.h"
#include "game/state/UserResourcesController.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/DialogAnimator.h"
#include "game/ui/SmallWidgets.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIHelper.h"
#include "game/ui/UIText.h"
#include "game/ui/UITimeTicker.h"
#include "hollowgate/core/Hollowgate.h"
#include "platform/core/Numbers.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RectTransform.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace Game {

using platform::GameObject;
using platform::Handle;
using platform::Picture;

namespace {

// Has to serve both as the bar's layout width in Build and as the filler's full width in Wake when
// the measured width is zero, or the fill would not match the bar.
constexpr float BarWidth = 700;
constexpr const char* TextIcons = "TextIcons/TextIcons";

// One way to energy: the points it gives over its button.
platform::RectTransform& Offer(const std::string& name, GameObject& parent, const std::string& titleKey,
                               Handle<UIText>& rewardLabel) {
    // The card is a column, so the button the caller adds to it afterwards lands under the title
    // and the points.
    auto& card = Theme::Panel(name, parent, PanelKind::Raised);
    Theme::Size(card.GetGameObject(), 400, 400);
    Theme::Column(card.GetGameObject(), Theme::Step, {Theme::Gap, Theme::Gap, Theme::Gap, Theme::Gap})
        .SetChildAlignment(platform::Alignment::UpperCenter);
    auto& title = Theme::Label("Title", card.GetGameObject(), titleKey, TextRole::Quiet);
    title.SetAutoSize(true, 26, Theme::BodySize);
    Theme::Size(title.GetGameObject(), 0, 52);
    auto& reward = Theme::Rect("Reward", card.GetGameObject());
    Theme::Size(reward.GetGameObject(), 0, 120);
    Theme::Row(reward.GetGameObject(), Theme::Step);
    Theme::Icon("Icon", reward.GetGameObject(), AddressableImage::GetAtlasedSpritePath(TextIcons, "icon_energy"), 96);
    auto& value = Theme::Label("Value", reward.GetGameObject(), "", TextRole::Value);
    value.SetFont(Theme::TitleFont());
    value.SetFontSize(64);
    value.SetWrap(false);
    value.SetOutline(5, Theme::Outline);
    Theme::Size(value.GetGameObject(), 150, 100);
    // The label is created empty and handed back through the reference parameter; Assign later
    // writes the number of points into it.
    rewardLabel = Handle<UIText>(&value);
    return card.GetRectTransform();
}

}  // namespace

// --- GetEnergyDialog -----------------------------------------------------------------------------

UserEnv& GetEnergyDialog::UserEnv() { return Game::UserEnv::Instance(); }
// Inside this class UserEnv names the static method above, which hides the class of the same name,
// so the call fetches the singleton through it.
UserEnergyController& GetEnergyDialog::UserEnergy() { return UserEnv().Energy(); }
UserResourcesController& GetEnergyDialog::UserResources() { return UserEnv().Resources(); }
EntityAdsViewsHelper& GetEnergyDialog::EnergyAdsViewsHelper() { return UserEnergy().EnergyAdsViewsHelper(); }

// Goes through the AdsButton wrapper to the plain button inside it, and gives null when the
// wrapper is gone, so callers must test the result.
UIButton* GetEnergyDialog::ShowAdsButton() const {
    auto* ads = m_ShowAdsButton.TryGet();
    return ads != nullptr ? ads->Button() : nullptr;
}

GetEnergyDialog& GetEnergyDialog::Build(GameObject& parent) {
    auto& root = Theme::Fill("GetEnergyDialog", parent);
    auto& dialog = root.GetGameObject().AddComponent<GetEnergyDialog>();
    dialog.ShowBackground = true;
    // Whatever it was opened from (the map, a level's entry) stays in sight behind it, dimmed.
    dialog.ShowNextSibling = true;
    // The sound names are kept on the dialog because the mediator reads them from there: it plays
    // the first two itself and hands the third to the advert helper.
    dialog.m_OpenEnergyDialogEvent = std::string(SoundEvents::EnergyDialogOpen);
    dialog.m_BuyEnergyEvent = std::string(SoundEvents::EnergyRefill);
    dialog.m_AdEnergyEvent = std::string(SoundEvents::Advert);
    root.GetGameObject().AddComponent<DialogAnimator>();

    auto& panel = Theme::DialogPanel(root.GetGameObject(), 940);
    dialog.m_Content = Handle<platform::RectTransform>(&panel.GetRectTransform());
    Theme::Title("Title", panel.GetGameObject(), "lb_get_energy");

    // The meter: the count on a bar that fills towards a full meter, and the next point's countdown.
    auto& meter = Theme::Rect("Meter", panel.GetGameObject());
    Theme::Size(meter.GetGameObject(), 0, 100);
    Theme::Row(meter.GetGameObject(), Theme::Step);
    Theme::Icon("Icon", meter.GetGameObject(), AddressableImage::GetAtlasedSpritePath(TextIcons, "icon_energy"), 96);
    auto& bar = Theme::Panel("Progressbar", meter.GetGameObject(), PanelKind::Well);
    Theme::Size(bar.GetGameObject(), BarWidth, 72);
    bar.SetRaycastTarget(false);
    auto& filler = Theme::Rect("Filler", bar.GetGameObject());
    // Both horizontal anchors sit on the left edge, so the x of the size delta is the filler's
    // width itself. Vertically it stretches with the bar, and the -12 leaves 6 units free above
    // and below: 72 high gives a fill of 60.
    filler.SetAnchors({0, 0}, {0, 1});
    filler.SetPivot({0, 0.5f});
    filler.SetSizeDelta({0, -12});
    filler.SetAnchoredPosition({0, 0});
    auto& fill = filler.GetGameObject().AddComponent<Picture>();
    fill.SetColor(Theme::AdvertColor);
    fill.SetRaycastTarget(false);
    auto& count = Theme::Label("Count", bar.GetGameObject(), "", TextRole::Value);
    count.SetOutline(4, Theme::Outline);
    count.SetFontSize(46);
    // Wake measures this rectangle to learn how wide a full bar is, so the handle must be set
    // before Wake runs.
    dialog.m_Progressbar = Handle<platform::RectTransform>(&bar.GetRectTransform());
    dialog.m_ProgressbarFiller = Handle<platform::RectTransform>(&filler);
    dialog.m_CountLabel = Handle<UIText>(&count);

    auto& next = Theme::Rect("NextPoint", panel.GetGameObject());
    Theme::Size(next.GetGameObject(), 0, 56);
    Theme::Row(next.GetGameObject(), Theme::Step);
    auto& nextLabel = Theme::Label("Label", next.GetGameObject(), "lb_energy_next", TextRole::Quiet);
    nextLabel.SetWrap(false);
    nextLabel.SetAutoSize(true, 22, Theme::BodySize);
    Theme::Size(nextLabel.GetGameObject(), 420, 56);
    Theme::Icon("Clock", next.GetGameObject(), AddressableImage::GetAtlasedSpritePath(TextIcons, "icon_time"), 48);
    auto& time = Theme::Label("TimeText", next.GetGameObject(), "", TextRole::Value);
    time.SetWrap(false);
    Theme::Size(time.GetGameObject(), 180, 56);
    dialog.m_TimeText = Handle<UIText>(&time);

    auto& offers = Theme::Rect("Offers", panel.GetGameObject());
    Theme::Size(offers.GetGameObject(), 0, 400);
    Theme::Row(offers.GetGameObject(), Theme::Gap);

    auto& refill = Offer("Refill", offers.GetGameObject(), "lb_energy_refill", dialog.m_BuyRewardLabel);
    auto& buy = Theme::Button("BuyButton", refill.GetGameObject(), ButtonKind::Main, "", 0);
    // The button comes with a text of its own. It is destroyed and replaced by a row of icon and
    // price, and SetLabel below points the button at the new text so that it does not keep the
    // destroyed one.
    if (auto* old = buy.Label()) platform::Object::Destroy(old->GetGameObject());
    auto& price = Theme::Fill("Price", buy.GetGameObject());
    // The bottom inset is larger by PressSink than the top one, so the price sits centred on the
    // part of the button above that strip.
    price.SetOffsetMin({Theme::Gap, Theme::PressSink + 4});
    price.SetOffsetMax({-Theme::Gap, -4});
    Theme::Row(price.GetGameObject(), Theme::Step);
    // The icon path is left empty here because the price kind is known only when Assign receives
    // the data.
    auto& priceIcon = Theme::Icon("Icon", price.GetGameObject(), "", 72);
    auto& priceText = Theme::Label("Value", price.GetGameObject(), "", TextRole::Button);
    priceText.SetWrap(false);
    Theme::Size(priceText.GetGameObject(), 100, 96);
    buy.SetLabel(&priceText);
    dialog.m_BuyButton = Handle<UIButton>(&buy);
    dialog.m_BuyButtonPriceIcon = Handle<AddressableImage>(&priceIcon);
    dialog.m_BuyButtonPriceText = Handle<UIText>(&priceText);

    auto& advert = Offer("Advert", offers.GetGameObject(), "lb_energy_ads", dialog.m_ShowAdsRewardLabel);
    auto& ads = CombatWidgets::BuildAdsButton("ShowAdsButton", advert.GetGameObject(), "bt_watch", 0);
    auto& cooldown = Theme::Label("CooldownTimer", ads.GetGameObject(), "", TextRole::Button);
    cooldown.GetRectTransform().SetOffsetMin({Theme::Gap, Theme::PressSink + 4});
    cooldown.SetWrap(false);
    // Starts hidden; the advert helper receives this label together with the button on every
    // refresh.
    cooldown.GetGameObject().SetActive(false);
    dialog.m_ShowAdsButton = Handle<AdsButton>(&ads);
    dialog.m_ShowAdsButtonCooldownTimer = Handle<UIText>(&cooldown);

    // Administrator tools: crystals up or down by the typed amount, shown only while the tools are on.
    auto& cheats = Theme::Rect("Cheats", panel.GetGameObject());
    Theme::Size(cheats.GetGameObject(), 0, AdminUi::RowHeight * 2);
    Theme::Row(cheats.GetGameObject(), Theme::Gap).SetChildAlignment(platform::Alignment::LowerCenter);
    auto& amount = AdminUi::TextField("CheatAmount", cheats.GetGameObject(), "Crystals", "amount");
    amount.GetGameObject().SetName("CheatInputField");
    Theme::Size(amount.GetGameObject(), 320, AdminUi::RowHeight);
    auto& dec = AdminUi::Button("CheatDecButton", cheats.GetGameObject(), "-", 160);
    auto& inc = AdminUi::Button("CheatIncButton", cheats.GetGameObject(), "+", 160);
    dialog.m_CheatInputField = Handle<platform::InputField>(&amount);
    dialog.m_CheatDecButton = Handle<UIButton>(&dec);
    dialog.m_CheatIncButton = Handle<UIButton>(&inc);
    // Sits on the row, not on the single widgets, so the field and both buttons are handled
    // together.
    cheats.GetGameObject().AddComponent<DebugElement>();

    dialog.CloseBt = Handle<platform::Button>(&Theme::CloseButton(panel.GetGameObject()));
    // Has to come last: it looks up the bar and both cheat buttons through the handles set above,
    // and a handle still empty would be skipped silently.
    dialog.Wake();
    return dialog;
}

void GetEnergyDialog::Wake() {
    // The layout is forced now because the bar's size is read on the next lines, before a normal
    // layout pass would have set it.
    UIHelper::ForceRebuildLayouts(GetRectTransform());
    if (auto* bar = m_Progressbar.TryGet()) {
        m_ProgressbarW = bar->Size().x;
        // Before the first layout the bar has only its preferred width.
        if (m_ProgressbarW <= 0) m_ProgressbarW = BarWidth;
    }
    // Keeps each button's handle with the listener id, as OnDestroy needs both to detach. Wake
    // should run once per dialog: a second run would add a second listener, and one click would
    // then change the crystals twice.
    auto cheat = [this](const Handle<UIButton>& handle, int sign) {
        if (auto* button = handle.TryGet())
            _cheatListeners.emplace_back(handle,
                                         button->Clicked().Add(*this, [this, sign] { OnCheatButtonClicked(sign); }));
    };
    cheat(m_CheatIncButton, 1);
    cheat(m_CheatDecButton, -1);
}

void GetEnergyDialog::OnCheatButtonClicked(int sign) {
    // Checked on the click itself, whatever the visibility of the buttons, and before the typed
    // text is read.
    if (!Hollowgate::Hollowgate::IsAdmin()) throw std::runtime_error("GetEnergyDialog: cheats are for administrators");
    auto* field = m_CheatInputField.TryGet();
    // A missing field is parsed as empty text instead of being dereferenced.
    const auto amount = platform::Numbers::ParseInt(field != nullptr ? field->GetText() : "");
    if (!amount) throw std::invalid_argument("GetEnergyDialog: the amount is not a whole number");
    // The magnitude only: the button says which way.
    const std::int64_t magnitude = std::abs(static_cast<std::int64_t>(*amount));
    // Widening to 64 bits before abs matters for the lowest 32-bit value, whose magnitude
    // 2147483648 does not fit in 32 bits; it is cut to 2147483647 here. Typing -50 and pressing
    // "+" gives +50, and pressing "-" gives -50.
    const auto delta = static_cast<std::int32_t>(std::min<std::int64_t>(magnitude, INT32_MAX)) * (sign < 0 ? -1 : 1);
    UserResources().Change("crystal", delta);
}

void GetEnergyDialog::OnDestroy() {
    // A button may already be destroyed at this point, so each handle is resolved again and dead
    // ones are passed over.
    for (auto& [button, id] : _cheatListeners)
        if (auto* live = button.TryGet()) live->Clicked().Remove(id);
    _cheatListeners.clear();
}

void GetEnergyDialog::OnEnable() {
    // Without a ticker the dialog still works, but shows the values of its last Assign until
    // something calls OnSecondPassed again.
    if (UITimeTicker::HasInstance())
        _ticker = UITimeTicker::Instance().Ticked().Subscribe(
            *this, [this](const UITimeTicker::TickArgs&) { OnSecondPassed(); });
}

// Ends the per-second refresh while the dialog is disabled; OnEnable subscribes anew.
void GetEnergyDialog::OnDisable() { _ticker.Reset(); }

void GetEnergyDialog::Assign(const GetEnergyDialogData& data) {
    // Stored before the refresh at the end, because OnSecondPassed decides from _data whether the
    // refill can be bought.
    _data = data;
    // With no price the old price text and icon stay as they were, and the refresh below leaves
    // the buy button disabled.
    if (data.BuyPrice) {
        if (auto* text = m_BuyButtonPriceText.TryGet()) text->SetText(std::to_string(data.BuyPrice->Count()));
        if (auto* icon = m_BuyButtonPriceIcon.TryGet()) icon->Load(VOCost::GetIconPath(data.BuyPrice->Kind));
    }
    if (auto* label = m_BuyRewardLabel.TryGet()) label->SetText(fmt::format("+{0}", UserEnergyController::MAX_ENERGY));
    if (auto* label = m_ShowAdsRewardLabel.TryGet()) label->SetText(fmt::format("+{0}", References::TV_ENERGY_PRIZE));
    // Draws the meter at once, so the dialog does not show empty labels until the first tick.
    OnSecondPassed();
}

void GetEnergyDialog::OnSecondPassed() {
    auto& energy = UserEnergy();
    const std::int64_t now = UserEnv().GetCurrentTimeSecondsLong();
    // Runs before the count and the next restore time are read, so that both describe the same
    // state of the meter.
    energy.TryProcess();
    const int count = energy.CurEnergyCount();
    constexpr int max = UserEnergyController::MAX_ENERGY;
    constexpr std::int64_t regen = UserEnergyController::REGEN_ENERGY_SECONDS;
    // The clamp keeps a meter above its top, which a refill can cause, from giving a negative
    // number of missing points.
    const int missing = std::clamp(max - count, 0, max);
    // A full meter (or more) stops the countdown: its bar is full.
    const std::int64_t toFull = missing > 0 ? energy.NextEnergyRestore() - now + regen * (missing - 1) : 0;
    // The time an empty meter needs to fill completely; it is the scale on which the bar is drawn.
    constexpr std::int64_t span = max * regen;
    // The bar follows time, not whole points, so it creeps forward every second. If the top were
    // 10 and a point took 60 seconds, then 7 points with the next due in 20 seconds give 20 + 60 *
    // 2 = 140 seconds of 600, a bar about 77% full.
    const float filled =
        1.0f - static_cast<float>(std::clamp<std::int64_t>(toFull, 0, span)) / static_cast<float>(span);
    if (auto* filler = m_ProgressbarFiller.TryGet())
        filler->SetSizeDelta({filled * m_ProgressbarW, filler->SizeDelta().y});
    if (auto* label = m_CountLabel.TryGet()) label->SetText(fmt::format("{0}/{1}", count, max));
    // The helper's choice to show or hide the label is copied to the whole row, which also holds
    // the caption and the clock. The label's own flag is then set back to true, leaving the row
    // alone to decide what is seen.
    if (auto* time = m_TimeText.TryGet()) {
        EnergyBlock::RefreshTimeLabel(*time, now);
        // The words before the time go with it.
        if (auto* row = time->GetTransform().Parent())
            row->GetGameObject().SetActive(time->GetGameObject().ActiveSelf());
        time->GetGameObject().SetActive(true);
    }
    // Judged afresh every second, so the button follows crystals gained or spent while the dialog
    // is open.
    if (auto* buy = m_BuyButton.TryGet())
        buy->SetInteractable(_data.BuyPrice && UserResources().IsEnough(*_data.BuyPrice));
    auto* ads = m_ShowAdsButton.TryGet();
    auto* cooldown = m_ShowAdsButtonCooldownTimer.TryGet();
    // The first argument is true while the meter is below its top; the helper gets the button and
    // its countdown label as a pair, so nothing is done if either is gone.
    if (ads != nullptr && cooldown != nullptr) EnergyAdsViewsHelper().OnSecondPassed(missing > 0, *ads, *cooldown);
}

// --- GetEnergyMediator ---------------------------------------------------------------------------

GetEnergyDialogData GetEnergyMediator::GetDialogData() {
    // Builds a new cost object on each call; the dialog then shares ownership of it through its
    // stored data.
    return {std::make_shared<VOCost>("crystal", References::BUY_ENERGY_COST)};
}

void GetEnergyMediator::AddEnergy(int amount, const std::string& buttonText) {
    // Static and free of dialog state, so the advert callback can call it after the dialog and its
    // mediator are gone. The second argument tells the statistics which offer the points came
    // from.
    GetEnergyDialog::UserEnergy().Change(amount);
    StatisticsManager::SendFactToStat("GetEnergyDlg", "AddEnergy", buttonText, false, {});
}

// The buttons are remembered in handles of the mediator's own, so OnRemove can detach without
// going through the dialog. The listeners capture this mediator by raw pointer, so OnRemove has to
// run before it is destroyed.
void GetEnergyMediator::OnInit(GetEnergyDialog& dialog) {
    if (auto* buy = dialog.BuyButton()) {
        _buy = Handle<UIButton>(buy);
        _buyListener = buy->Clicked().Add([this] { OnBuyButtonClicked(); });
    }
    if (auto* ads = dialog.ShowAdsButton()) {
        _ads = Handle<UIButton>(ads);
        _adsListener = ads->Clicked().Add([this] { OnShowAdsButtonClicked(); });
    }
}

void GetEnergyMediator::OnRemove() {
    // An id is used only if its handle still resolves; a button that was never found in OnInit
    // leaves an empty handle, so its zero id is never passed on.
    if (auto* buy = _buy.TryGet()) buy->Clicked().Remove(_buyListener);
    if (auto* ads = _ads.TryGet()) ads->Clicked().Remove(_adsListener);
}

void GetEnergyMediator::OnShow() {
    auto* dialog = Dialog.TryGet();
    if (dialog != nullptr && SoundManager::HasInstance())
        SoundManager::Instance().PlayOneShot(dialog->m_OpenEnergyDialogEvent);
    // Runs even when no sound could be played, since this is what fills in the prices and the
    // meter.
    Assign();
}

void GetEnergyMediator::Assign() {
    if (auto* dialog = Dialog.TryGet()) dialog->Assign(GetDialogData());
}

void GetEnergyMediator::OnBuyButtonClicked() {
    auto* dialog = Dialog.TryGet();
    if (dialog == nullptr) return;
    // A reference into the dialog's own data, not a copy, so it may be used only while the dialog
    // lives and is not assigned anew.
    const auto& price = dialog->Data().BuyPrice;
    auto& resources = GetEnergyDialog::UserResources();
    // Checks again what the button's state already expresses, because that state is refreshed once
    // a second and crystals may have changed since.
    if (!price || !resources.IsEnough(*price)) {
        Hollowgate::Hollowgate::ReportError("GetEnergyMed", "OnBuyButtonClicked: not IsEnoughResource");
        return;
    }
    resources.TrySpend(*price);
    // A full refill on top of what the meter holds: it may pass the top.
    AddEnergy(UserEnergyController::MAX_ENERGY, StatisticsManager::Reason_BtPrice_Resource);
    if (SoundManager::HasInstance()) SoundManager::Instance().PlayOneShot(dialog->m_BuyEnergyEvent);
    // Last on purpose: the price and the sound name above are both read from the dialog.
    dialog->Close();
}

void GetEnergyMediator::OnShowAdsButtonClicked() {
    auto* dialog = Dialog.TryGet();
    if (dialog == nullptr) return;
    // The points are the player's even when the advert ends after the dialog has closed; only a dialog
    // still open is closed.
    Handle<GetEnergyDialog> view(dialog);
    // The callback captures only the handle, by value, and neither this mediator nor a raw dialog
    // pointer, since the advert may finish long after both have gone.
    GetEnergyDialog::EnergyAdsViewsHelper().OnShowAdsButtonClicked(
        "GetEnergyDlg",
        [view] {
            AddEnergy(References::TV_ENERGY_PRIZE, StatisticsManager::Reason_BtPrice_AdsRewardedVideo);
            // Two tests are needed: the handle may no longer resolve, or it may still resolve to a
            // dialog that is already marked closed.
            if (auto* open = view.TryGet(); open != nullptr && !open->IsClosed) open->Close();
        },
        dialog->m_AdEnergyEvent);
}

}  // namespace Game
