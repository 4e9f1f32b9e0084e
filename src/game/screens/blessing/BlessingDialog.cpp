/*
 * Builds and runs the blessing dialog: three main bonus cards to choose from, a list of extra
 * bonuses beside a bar of activations, and the buttons that offer an activation. Build makes the
 * tree and ends with Wake, which collects the cards, listens to their taps and sets up the row
 * pool; Assign then spreads one BlessingDialogData over all of it. The choice lives in the cards'
 * own Data: a tap rewrites it and GetSelectedMainBonus reads it back. The bar is drawn from
 * measured sizes, so the last progress and scale are kept and LateUpdate draws it again when the
 * scale changes. The activation buttons are shown and hidden here, while carrying out an
 * activation is left to whoever listens to them.
 */
#include "game/screens/blessing/BlessingDialog.h"

#include "game/admin/DebugElement.h"
#include "game/app/AdsHelper.h"
#include "game/config/Conf.h"
#include "game/config/QuestRecords.h"
#include "game/config/References.h"
#include "game/config/VOCost.h"
#include "game/screens/combat/CombatWidgets.h"
#include "game/state/BlessingEnv.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/DialogAnimator.h"
#include "game/ui/Hints.h"
#include "game/ui/PressWidgets.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIGrid.h"
#include "game/ui/UIHelper.h"
#include "game/ui/UIText.h"
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/lang/Lang.h"
#include "platform/animation/Tweens.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RectTransform.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Game {

using platform::GameObject;
using platform::Handle;
using platform::Picture;

namespace {

constexpr const char* BlessingsAtlas = "Icons/Blessings/Blessings";
constexpr const char* StatIconsAtlas = "Combat/StatIcons/StatIcons";
constexpr const char* MarkersAtlas = "UI/Markers/Markers";
constexpr float CardWidth = 288;
constexpr float CardHeight = 430;
// One extra-bonus row and the step between rows; the bar reaches the centre of row i at i steps.
constexpr float ExtraRowHeight = 80;
constexpr float ExtraRowStep = 88;
constexpr float ExtraBarWidth = 28;
// The bar's rounded end sits this far above the point it marks while the bar is partly filled.
constexpr float BarEndOffset = 14;

const Hollowgate::Lang& L() { return Hollowgate::Lang::Instance(); }

// World scale, so it also changes when a parent or the canvas is rescaled. LateUpdate compares it
// with the value the bar was last drawn at.
float ScaleOf(const platform::Component& part) { return part.GetTransform().LossyScale().x; }

// A flat colour filling the parent up to the inset. It takes no raycasts, so presses go through to
// what lies around it.
Picture& Tint(GameObject& parent, const std::string& name, glm::vec4 color, float inset = 0) {
    auto& rect = Theme::Fill(name, parent, inset);
    auto& picture = rect.GetGameObject().AddComponent<Picture>();
    picture.SetColor(color);
    picture.SetRaycastTarget(false);
    return picture;
}

}  // namespace

// Share of the card's own bar, from 0 to 1: level 3 of 12 gives 0.25. A maximum of zero or less
// gives 0 rather than a division by zero, and a level above the maximum stops at 1.
float MainBonusData::LevelProgress() const {
    if (MaxLevel <= 0) return 0;
    return std::clamp(static_cast<float>(Level) / static_cast<float>(MaxLevel), 0.0f, 1.0f);
}

// --- BlessingMainBonus ---------------------------------------------------------------------------

BlessingMainBonus& BlessingMainBonus::Build(const std::string& name, GameObject& parent) {
    auto& root = Theme::Rect(name, parent);
    Theme::Size(root.GetGameObject(), CardWidth, CardHeight);
    auto& card = root.GetGameObject().AddComponent<BlessingMainBonus>();
    // The gold frame of the chosen card shows as a rim around the card's face.
    auto& frame = Theme::Cell("SelectedFrame", root.GetGameObject(), Theme::MainColor);
    frame.GetRectTransform().Stretch();
    // Reaches 10 units past the card on each side without changing the size the layout sees. In
    // the dialog's row, with its spacing of 28, that leaves 18 units clear before the next card.
    frame.GetRectTransform().SetOffsetMin({-10, -10});
    frame.GetRectTransform().SetOffsetMax({10, 10});
    frame.SetRaycastTarget(false);
    card.m_SelectedFrame = Handle<GameObject>(&frame.GetGameObject());

    auto& face = Theme::Panel("Face", root.GetGameObject(), PanelKind::Raised);
    face.GetRectTransform().Stretch();
    // The button and the long-press handler sit on the same object, so one press reaches both: a
    // tap chooses the card and a hold shows its hint.
    auto& button = face.GetGameObject().AddComponent<UIButton>();
    button.SetTargetGraphic(&face);
    button.SetPressSink(Theme::PressSink);
    card.m_Button = Handle<UIButton>(&button);
    card.m_PointerLongPressHandler =
        Handle<PointerLongPressHandler>(&face.GetGameObject().AddComponent<PointerLongPressHandler>());
    Theme::Column(face.GetGameObject(), Theme::Step, {Theme::Step, Theme::Step, Theme::Gap, Theme::Gap})
        .SetChildAlignment(platform::Alignment::UpperCenter);

    // No picture yet; Assign loads the one that belongs to the card's kind.
    auto& icon = Theme::Icon("Icon", face.GetGameObject(), "", 150);
    card.m_Icon = Handle<AddressableImage>(&icon);
    auto& nameText = Theme::Label("Name", face.GetGameObject(), "", TextRole::Heading);
    nameText.SetAutoSize(true, 20, 30);
    Theme::Size(nameText.GetGameObject(), 0, 96);
    card.m_NameText = Handle<UIText>(&nameText);
    auto& desc = Theme::Label("Desc", face.GetGameObject(), "", TextRole::Value);
    desc.SetFont(Theme::TitleFont());
    desc.SetAutoSize(true, 30, 50);
    desc.SetColor(Theme::MainColor);
    desc.SetOutline(4, Theme::Outline);
    Theme::Size(desc.GetGameObject(), 0, 66);
    card.m_DescText = Handle<UIText>(&desc);

    auto& bar = Theme::Panel("Progress", face.GetGameObject(), PanelKind::Well);
    Theme::Size(bar.GetGameObject(), 0, 44);
    bar.SetRaycastTarget(false);
    // The fill keeps its full size and the mask decides how much of it is seen. The count is made
    // afterwards as a child of the bar, not of the mask, so it lies on top and is not cut off.
    auto& maskRect = Theme::Fill("Mask", bar.GetGameObject(), 4);
    auto& mask = maskRect.GetGameObject().AddComponent<platform::RectMask>();
    Tint(maskRect.GetGameObject(), "Fill", Theme::ConfirmColor);
    card.m_Progressbar = Handle<platform::RectMask>(&mask);
    auto& count = Theme::Label("Count", bar.GetGameObject(), "", TextRole::Small);
    count.SetOutline(3, Theme::Outline);
    card.m_ProgressbarText = Handle<UIText>(&count);
    return card;
}

// Ties the hint to the long press: it appears above the card when the hold starts and goes when it
// ends. A card without a handler simply has no hint.
void BlessingMainBonus::Start() {
    auto* handler = m_PointerLongPressHandler.TryGet();
    if (handler == nullptr) return;
    // The kind is read when the press happens, not when subscribing, so the hint follows whatever
    // was assigned last. The canvas manager is likewise looked up at that moment, and without one
    // the press does nothing.
    _subscriptions.push_back(handler->OnLongPressStarted().Subscribe(*this, [this](PointerLongPressHandler& at) {
        if (!CanvasManager::HasInstance()) return;
        if (auto* hint = CanvasManager::Instance().TextHintPanel())
            hint->Show("", L().GetString(Data.Kind + "_hint"), at.GetRectTransform(), HintPanel::HintSide::Above);
    }));
    _subscriptions.push_back(handler->OnLongPressEnded().Subscribe(*this, [](PointerLongPressHandler&) {
        if (!CanvasManager::HasInstance()) return;
        if (auto* hint = CanvasManager::Instance().TextHintPanel()) hint->Hide(false);
    }));
}

void BlessingMainBonus::OnDestroy() { _subscriptions.clear(); }

// Redraws the whole card from the data. The argument may be the card's own Data, as in
// OnMainBonusClicked: the copy is then onto itself and the reads below still find the same values.
void BlessingMainBonus::Assign(const MainBonusData& data) {
    Data = data;
    if (auto* icon = m_Icon.TryGet()) icon->Load(AddressableImage::GetAtlasedSpritePath(BlessingsAtlas, data.Kind));
    if (auto* frame = m_SelectedFrame.TryGet()) frame->SetActive(data.IsSelected);
    // Only the Inactive status turns the button off. A card that is already Active still takes
    // taps, and OnMainBonusClicked ignores them.
    if (auto* button = m_Button.TryGet())
        button->SetInteractable(data.BlessingActivationStatus != BlessingActivationStatus::Inactive);
    if (auto* name = m_NameText.TryGet()) name->SetText(L().GetString(data.Kind));
    if (auto* desc = m_DescText.TryGet()) desc->SetText(data.Desc);
    if (auto* text = m_ProgressbarText.TryGet()) text->SetText(fmt::format("{}/{}", data.Level, data.MaxLevel));
    if (auto* bar = m_Progressbar.TryGet()) UIHelper::UpdateProgress(*bar, data.LevelProgress());
}

// Ends any tween still running on the card first, so that quick repeats don't pile up. Two yoyo
// loops of 0.125 each make one swell to 1.2 and back, 0.25 in all. Setting the transform as the
// target is what lets the next call find this tween.
void BlessingMainBonus::PlayShake() {
    platform::Tweens::Kill(GetTransform());
    auto tween = platform::Tweens::Scale(GetTransform(), 1.2f, 0.125f);
    tween->SetLoops(2, platform::LoopType::Yoyo).SetTarget(GetTransform());
}

// --- BlessingExtraBonus --------------------------------------------------------------------------

const std::vector<std::pair<std::string, std::string>>& BlessingExtraBonus::ExtraBonusHeroStatDict() {
    // Pairs a bonus kind with the name of its sprite in the stat icon atlas. Built once, on the
    // first call. A kind that is not listed gets no icon, so a new kind needs an entry here to
    // show one.
    static const std::vector<std::pair<std::string, std::string>> dict = {
        {"ad_life_bonus", "heal"},           {"ad_damagecrit_bonus", "crit"},   {"ad_chancecrit_bonus", "crit_rate"},
        {"ad_resources_bonus", "resources"}, {"ad_armorboost_bonus", "shield"}, {"ad_evasion_bonus", "evasion"},
    };
    return dict;
}

// Both backgrounds and both state icons are made for every row; Assign shows one of each pair. A
// row from the pool can therefore change state without being rebuilt.
BlessingExtraBonus& BlessingExtraBonus::Build(GameObject& parent) {
    auto& root = Theme::Rect("ExtraBonus", parent);
    Theme::Size(root.GetGameObject(), 0, ExtraRowHeight);
    auto& row = root.GetGameObject().AddComponent<BlessingExtraBonus>();
    auto& inactive = Theme::Panel("InactiveBg", root.GetGameObject(), PanelKind::Raised);
    inactive.GetRectTransform().Stretch();
    inactive.SetRaycastTarget(false);
    row.m_InactiveBg = Handle<GameObject>(&inactive.GetGameObject());
    auto& active = Theme::Cell("ActiveBg", root.GetGameObject(), Hex(0x8A6A1E));
    active.GetRectTransform().Stretch();
    active.SetRaycastTarget(false);
    row.m_ActiveBg = Handle<GameObject>(&active.GetGameObject());

    auto& line = Theme::Fill("Line", root.GetGameObject());
    Theme::Row(line.GetGameObject(), Theme::Step, {Theme::Step, Theme::Gap, 4, 4});
    auto& icon = Theme::Icon("Icon", line.GetGameObject(), "", 60);
    row.m_Icon = Handle<AddressableImage>(&icon);
    auto& desc = Theme::Label("Desc", line.GetGameObject(), "", TextRole::Body, platform::Alignment::MiddleLeft);
    desc.SetAutoSize(true, 24, Theme::SmallSize);
    // The 8 is the line's padding of 4 above and 4 below: of the row's 80 units, 72 are left for
    // the text.
    Theme::Size(desc.GetGameObject(), 0, ExtraRowHeight - 8).SetFlexibleWidth(1);
    row.m_DescText = Handle<UIText>(&desc);
    auto& required = Theme::Label("Required", line.GetGameObject(), "", TextRole::Value);
    required.SetOutline(3, Theme::Outline);
    Theme::Size(required.GetGameObject(), 56, ExtraRowHeight - 8);
    row.m_RequiredActivationsText = Handle<UIText>(&required);
    // A fixed box for the lock and the check, both centred in it, so swapping them moves nothing
    // else in the row.
    auto& state = Theme::Rect("State", line.GetGameObject());
    Theme::Size(state.GetGameObject(), 52, 52);
    auto& closed =
        Theme::Icon("Closed", state.GetGameObject(), AddressableImage::GetAtlasedSpritePath(MarkersAtlas, "lock"), 48);
    closed.GetRectTransform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    row.m_ClosedIcon = Handle<GameObject>(&closed.GetGameObject());
    auto& opened =
        Theme::Icon("Opened", state.GetGameObject(), AddressableImage::GetAtlasedSpritePath(MarkersAtlas, "check"), 48);
    opened.GetRectTransform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    row.m_OpenedIcon = Handle<GameObject>(&opened.GetGameObject());
    return row;
}

// Two separate flags are shown: IsOpened picks the text colour and the lock or check, while
// IsActive picks the background.
void BlessingExtraBonus::Assign(const ExtraBonusData& data) {
    Data = data;
    if (auto* desc = m_DescText.TryGet()) {
        desc->SetText(data.Desc);
        desc->SetColor(data.IsOpened ? Theme::TextColor : Theme::QuietColor);
    }
    if (auto* required = m_RequiredActivationsText.TryGet())
        required->SetText(std::to_string(data.RequiredActivations));
    if (auto* icon = m_Icon.TryGet()) {
        const auto& dict = ExtraBonusHeroStatDict();
        const auto it =
            std::find_if(dict.begin(), dict.end(), [&](const auto& entry) { return entry.first == data.Kind; });
        // Hidden for an unlisted kind and shown again for a listed one, because a reused row may
        // last have held either. Hiding it also keeps the previous picture from staying on screen.
        icon->GetGameObject().SetActive(it != dict.end());
        if (it != dict.end()) icon->Load(AddressableImage::GetAtlasedSpritePath(StatIconsAtlas, it->second));
    }
    if (auto* bg = m_InactiveBg.TryGet()) bg->SetActive(!data.IsActive);
    if (auto* bg = m_ActiveBg.TryGet()) bg->SetActive(data.IsActive);
    if (auto* closed = m_ClosedIcon.TryGet()) closed->SetActive(!data.IsOpened);
    if (auto* opened = m_OpenedIcon.TryGet()) opened->SetActive(data.IsOpened);
}

// --- BlessingDialog ------------------------------------------------------------------------------

BlessingDialog& BlessingDialog::Build(GameObject& parent) {
    // Puts the dialog together and returns it ready for Assign. Texts and icons that depend on
    // data start empty here.
    auto& root = Theme::Fill("BlessingDialog", parent);
    auto& dialog = root.GetGameObject().AddComponent<BlessingDialog>();
    dialog.ShowBackground = true;
    root.GetGameObject().AddComponent<DialogAnimator>();

    auto& panel = Theme::DialogPanel(root.GetGameObject(), 1010);

    Theme::Title("Title", panel.GetGameObject(), "lb_blessing");

    // The prompt and the notice share one place: only one of them shows.
    auto& prompt = Theme::Rect("Prompt", panel.GetGameObject());
    Theme::Size(prompt.GetGameObject(), 0, 96);
    auto& select = Theme::Label("SelectLabel", prompt.GetGameObject(), "blessing_select", TextRole::Body);
    select.SetAutoSize(true, 28, Theme::BodySize);
    dialog.m_SelectLabel = Handle<UIText>(&select);
    auto& activated = Theme::Label("ActivatedLabel", prompt.GetGameObject(), "blessing_activated", TextRole::Body);
    activated.SetAutoSize(true, 28, Theme::BodySize);
    activated.SetColor(Theme::ConfirmColor);
    dialog.m_ActivatedLabel = Handle<UIText>(&activated);

    auto& cards = Theme::Rect("MainBonuses", panel.GetGameObject());
    // The extra 20 is room for the selected frame, which reaches 10 above and 10 below its card.
    Theme::Size(cards.GetGameObject(), 0, CardHeight + 20);
    Theme::Row(cards.GetGameObject(), 28);
    dialog.m_MainBonusDamage =
        Handle<BlessingMainBonus>(&BlessingMainBonus::Build("MainBonusDamage", cards.GetGameObject()));
    dialog.m_MainBonusDefence =
        Handle<BlessingMainBonus>(&BlessingMainBonus::Build("MainBonusDefence", cards.GetGameObject()));
    dialog.m_MainBonusDrops =
        Handle<BlessingMainBonus>(&BlessingMainBonus::Build("MainBonusDrops", cards.GetGameObject()));

    // The extra bonuses beside the bar of activations: the bar reaches a row as the count reaches its
    // requirement.
    auto& extrasTitle =
        Theme::Label("ExtraBonusesTitle", panel.GetGameObject(), "blessing_extra_title", TextRole::Quiet);
    extrasTitle.SetAutoSize(true, 24, Theme::SmallSize);
    Theme::Size(extrasTitle.GetGameObject(), 0, 48);
    auto& extras = Theme::Panel("ExtraBonuses", panel.GetGameObject(), PanelKind::Well);
    // Room for six rows: the sixth is centred six steps, 528 units, below the top of the track,
    // and the remaining half step of 44 covers its lower half of 40.
    Theme::Size(extras.GetGameObject(), 0, ExtraRowStep * 6.5f + Theme::Step);
    auto& track = Theme::Rect("ProgressTrack", extras.GetGameObject());
    // Anchored and pivoted at its top, so when Assign changes the height the track grows downwards
    // and its zero end stays put.
    track.SetAnchors({0, 1}, {0, 1});
    track.SetPivot({0.5f, 1});
    track.SetSizeDelta({ExtraBarWidth, ExtraRowStep * 6});
    track.SetAnchoredPosition({60, -Theme::Step});
    auto& trackPicture = track.GetGameObject().AddComponent<Picture>();
    trackPicture.SetColor(Theme::Outline);
    trackPicture.SetRaycastTarget(false);
    auto& maskRect = Theme::Fill("Mask", track.GetGameObject(), 4);
    auto& mask = maskRect.GetGameObject().AddComponent<platform::RectMask>();
    Tint(maskRect.GetGameObject(), "Fill", Theme::MainColor);
    dialog.m_ProgressMask = Handle<platform::RectMask>(&mask);
    // A child of the track and not of the mask, so it isn't clipped with the fill. It hangs from
    // the track's top, which is why UpdateMarkProgress moves it with negative values.
    auto& mark = Theme::Rect("ProgressMark", track.GetGameObject());
    mark.SetAnchors({0.5f, 1}, {0.5f, 1});
    mark.SetSizeDelta({76, 76});
    auto& markBadge = Theme::Badge("Badge", mark.GetGameObject(), "0", Theme::MainColor);
    markBadge.GetRectTransform().SetSizeDelta({76, 76});
    dialog.m_ProgressMark = Handle<platform::RectTransform>(&mark);
    dialog.m_ProgressMarkLabel = Handle<UIText>(markBadge.GetGameObject().GetComponentInChildren<UIText>());
    auto& rows = Theme::Rect("ExtraBonusesContainer", extras.GetGameObject());
    rows.Stretch();
    // Clears the bar and its mark: the mark is 76 wide and centred at 60, so it ends at 98, and
    // the rows begin at 120.
    rows.SetOffsetMin({120, 0});
    rows.SetOffsetMax({-Theme::Gap, 0});
    // The spacing is 88 - 80 = 8, which makes the rows repeat every step. The top padding is
    // Theme::Step + 48; half a row of 40 more puts the first centre 88 below the top of the track,
    // exactly one step down. Changing either row constant keeps this match, but a padding typed in
    // by hand would break it.
    Theme::Column(rows.GetGameObject(), ExtraRowStep - ExtraRowHeight,
                  {0, 0, Theme::Step + ExtraRowStep - ExtraRowHeight / 2, 0});
    dialog.m_ExtraBonusesContainer = Handle<GameObject>(&rows.GetGameObject());
    dialog.m_ExtraBonusPrototype = [](GameObject& at) -> BlessingExtraBonus& { return BlessingExtraBonus::Build(at); };

    // Activation: free or for an advert, and for crystals at any time.
    auto& activation = Theme::Rect("ActivationPanel", panel.GetGameObject());
    Theme::Size(activation.GetGameObject(), 0, Theme::ButtonHeight);
    Theme::Row(activation.GetGameObject(), Theme::Gap);
    // This button and the advert button stand for the same activation, and Assign shows one of
    // them at a time.
    auto& free = Theme::Button("FreeBonusActivationButton", activation.GetGameObject(), ButtonKind::Confirm,
                               "bt_bless_free", 440);
    dialog.m_FreeBonusActivationButton = Handle<UIButton>(&free);
    auto& ads =
        CombatWidgets::BuildAdsButton("AdBonusActivationButton", activation.GetGameObject(), "bt_bless_ads", 440);
    dialog.m_AdBonusActivationButton = Handle<AdsButton>(&ads);
    auto& currency =
        Theme::Button("CurrencyBonusActivationButton", activation.GetGameObject(), ButtonKind::Main, "", 300);
    // This button shows an icon and a number instead of a caption, so its own label is removed and
    // SetLabel below points it to the new text.
    if (auto* old = currency.Label()) platform::Object::Destroy(old->GetGameObject());
    auto& price = Theme::Fill("Price", currency.GetGameObject());
    price.SetOffsetMin({Theme::Gap, Theme::PressSink + 4});
    price.SetOffsetMax({-Theme::Gap, -4});
    Theme::Row(price.GetGameObject(), Theme::Step);
    auto& priceIcon = Theme::Icon("Icon", price.GetGameObject(), "", 76);
    dialog.m_ActivationPriceIcon = Handle<AddressableImage>(&priceIcon);
    auto& priceText = Theme::Label("Value", price.GetGameObject(), "", TextRole::Button);
    priceText.SetWrap(false);
    Theme::Size(priceText.GetGameObject(), 110, 96);
    currency.SetLabel(&priceText);
    dialog.m_ActivationPriceText = Handle<UIText>(&priceText);
    dialog.m_CurrencyBonusActivationButton = Handle<UIButton>(&currency);
    dialog.m_ActivationPanel = Handle<GameObject>(&activation.GetGameObject());

    // Administrator tools, shown only while the administrator's tools are on.
    auto& cheats = Theme::Rect("CheatButtons", panel.GetGameObject());
    Theme::Size(cheats.GetGameObject(), 0, 96);
    Theme::Row(cheats.GetGameObject(), Theme::Step);
    // The key is left empty and the text set directly, so these captions don't come from the
    // language table. The lambda holds cheats by reference and is used only inside Build.
    auto cheat = [&cheats](const std::string& name, const std::string& text) -> UIButton& {
        auto& button = Theme::Button(name, cheats.GetGameObject(), ButtonKind::Danger, "", 290);
        Theme::Size(button.GetGameObject(), 290, 96);
        if (auto* label = button.Label()) label->SetText(text);
        return button;
    };
    dialog.m_CheatDeactivateMainBonusButton = Handle<UIButton>(&cheat("CheatDeactivateMainBonus", "Deactivate"));
    dialog.m_CheatActivateNTimesMainBonusButton = Handle<UIButton>(&cheat("CheatActivateNTimesMainBonus", "+5"));
    dialog.m_CheatActivateToPreMaxMainBonusButton =
        Handle<UIButton>(&cheat("CheatActivateToPreMaxMainBonus", "To max - 1"));
    cheats.GetGameObject().AddComponent<DebugElement>();

    dialog.CloseBt = Handle<platform::Button>(&Theme::CloseButton(panel.GetGameObject()));

    // The pieces are in place: the dialog lists its cards and its rows now, as it would on waking.
    dialog.Wake();
    return dialog;
}

// Meant to run once, after the card and container handles are filled: it appends to the lists, so
// a second run would add each card and its listener again.
void BlessingDialog::Wake() {
    for (const auto* card : {&m_MainBonusDamage, &m_MainBonusDefence, &m_MainBonusDrops}) {
        m_MainBonuses.push_back(*card);
        if (auto* live = card->TryGet())
            if (auto* button = live->Button()) {
                // The listener holds a handle rather than a reference, so a tap that arrives after
                // the card is gone finds nothing and is dropped.
                Handle<BlessingMainBonus> target(live);
                _cardListeners.emplace_back(button, button->Clicked().Add(*this, [this, target] {
                    if (auto* tapped = target.TryGet()) OnMainBonusClicked(*tapped);
                }));
            }
    }
    if (auto* container = m_ExtraBonusesContainer.TryGet()) ItemPoolUtils::InitItemPool(m_ExtraBonuses, *container);
}

// The bar's sizes depend on the scale, so it is drawn again whenever the scale differs from the
// last one used. An exact comparison is enough, since the stored value came from the same
// function. UpdateMaskProgress stores the new scale, so a steady scale costs only this check.
void BlessingDialog::LateUpdate() {
    auto* mask = m_ProgressMask.TryGet();
    if (mask == nullptr || ScaleOf(*mask) == _barScale) return;
    UpdateMaskProgress(_progress);
    UpdateMarkProgress(_progress);
}

void BlessingDialog::OnDestroy() {
    // A button may be destroyed before the dialog; its handle then gives null and there is nothing
    // to remove.
    for (auto& [button, id] : _cardListeners)
        if (auto* live = button.TryGet()) live->Clicked().Remove(id);
    _cardListeners.clear();
}

UIButton* BlessingDialog::AdBonusActivationButton() const {
    auto* ads = m_AdBonusActivationButton.TryGet();
    return ads != nullptr ? ads->Button() : nullptr;
}

// The order matters: the layout is settled first, the cards are filled before their status is
// asked for, and the track gets its height before the bar is measured.
void BlessingDialog::Assign(const BlessingDialogData& data) {
    Data = data;
    // The bars are measured: the tree must have its final sizes first.
    UIHelper::ForceRebuildLayouts(GetRectTransform());
    if (auto* card = m_MainBonusDamage.TryGet()) card->Assign(data.MainBonusDamage);
    if (auto* card = m_MainBonusDefence.TryGet()) card->Assign(data.MainBonusDefence);
    if (auto* card = m_MainBonusDrops.TryGet()) card->Assign(data.MainBonusDrops);

    if (auto* container = m_ExtraBonusesContainer.TryGet())
        ItemPoolUtils::RefreshItemPool<BlessingExtraBonus, ExtraBonusData>(
            m_ExtraBonuses, data.ExtraBonuses, m_ExtraBonusPrototype, *container,
            [](BlessingExtraBonus& row, const ExtraBonusData& entry) { row.Assign(entry); });

    // The leading 0 is the start of the bar, so the first segment runs from no activations to the
    // first row's requirement. There is then one segment for each row.
    std::vector<int> thresholds = {0};
    for (const auto& extra : data.ExtraBonuses) thresholds.push_back(extra.RequiredActivations);
    // The bar spans one step a row, whatever the table holds.
    if (auto* mask = m_ProgressMask.TryGet())
        if (auto* track = dynamic_cast<platform::RectTransform*>(mask->GetRectTransform().Parent()))
            track->SetSizeDelta({track->SizeDelta().x, ExtraRowStep * static_cast<float>(data.ExtraBonuses.size())});
    // Worked out from the counts alone; the two updates below turn it into lengths and read the
    // mask's size, so they must follow the change to the track's height.
    const float fraction = GetNormalizedProgress(thresholds, static_cast<float>(data.CurActivations));
    if (auto* label = m_ProgressMarkLabel.TryGet()) label->SetText(std::to_string(data.CurActivations));
    UpdateMaskProgress(fraction);
    UpdateMarkProgress(fraction);

    BlessingMainBonus* active = nullptr;
    // Reads the status from the cards filled above, not from data, so it has to come after their
    // Assign calls.
    const bool activated = IsActivated(active);
    if (auto* label = m_SelectLabel.TryGet()) label->GetGameObject().SetActive(!activated);
    if (auto* label = m_ActivatedLabel.TryGet()) label->GetGameObject().SetActive(activated);
    if (auto* panel = m_ActivationPanel.TryGet()) panel->SetActive(!activated);
    // With a blessing running the activation panel is hidden, so its price and buttons are left as
    // they were.
    if (activated) return;
    if (data.ActivationPrice) {
        if (auto* icon = m_ActivationPriceIcon.TryGet()) icon->Load(VOCost::GetIconPath(data.ActivationPrice->Kind));
        if (auto* text = m_ActivationPriceText.TryGet())
            text->SetText(fmt::format("{}", data.ActivationPrice->Count()));
    }
    // Free and advert exclude each other, while the button with a price stays on beside either of
    // them.
    const bool canFree = CanFreeActivation();
    if (auto* ads = m_AdBonusActivationButton.TryGet()) ads->GetGameObject().SetActive(!canFree);
    if (auto* free = m_FreeBonusActivationButton.TryGet()) free->GetGameObject().SetActive(canFree);
    if (auto* currency = m_CurrencyBonusActivationButton.TryGet()) currency->GetGameObject().SetActive(true);
}

// The first card marked as selected, or null when none is, so callers must be ready for null.
// After a tap that OnMainBonusClicked accepts, a single card is marked.
BlessingMainBonus* BlessingDialog::GetSelectedMainBonus() const {
    for (const auto& handle : m_MainBonuses)
        if (auto* card = handle.TryGet(); card != nullptr && card->Data.IsSelected) return card;
    return nullptr;
}

// Tells whether a card is Active and hands it back through the parameter, which is cleared first
// so that it is null whenever the answer is false.
bool BlessingDialog::IsActivated(BlessingMainBonus*& active) const {
    active = nullptr;
    for (const auto& handle : m_MainBonuses)
        if (auto* card = handle.TryGet();
            card != nullptr && card->Data.BlessingActivationStatus == BlessingActivationStatus::Active) {
            active = card;
            return true;
        }
    return false;
}

// The counter holds the activations already made, so the comparison is strict: with a limit of 2,
// counts 0 and 1 are still free and 2 is not.
bool BlessingDialog::CanFreeActivation() {
    return BlessingEnv::Instance().ActivationsCounter() < References::BLESSING_FREE_ACTIVATIONS;
}

void BlessingDialog::PlayShakeMainBonuses() {
    for (const auto& handle : m_MainBonuses)
        if (auto* card = handle.TryGet()) card->PlayShake();
}

// Gives each segment between two thresholds an equal share of the bar, however far apart they are,
// to match rows of equal height. With {0, 5, 15, 30} and 10 activations there are three segments;
// 10 lies halfway through the second, so the result is (0.5 + 1) / 3 = 0.5. The thresholds must be
// in ascending order, because the last one is taken as the end of the bar.
float BlessingDialog::GetNormalizedProgress(const std::vector<int>& thresholds, float current) {
    // No activations, or a list with nothing after the leading 0, leaves the bar empty; this also
    // keeps n from being zero below.
    if (current <= 0 || thresholds.size() < 2) return 0;
    const auto n = thresholds.size() - 1;
    if (current >= static_cast<float>(thresholds.back())) return 1;
    for (std::size_t i = 0; i < n; ++i) {
        const auto low = static_cast<float>(thresholds[i]);
        const auto high = static_cast<float>(thresholds[i + 1]);
        // Both ends count, so a value on a threshold belongs to the earlier segment. In the
        // example above 5 gives (1 + 0) / 3, the same point at which the next segment starts.
        if (low <= current && current <= high) {
            // Two equal thresholds have no distance between them; the segment then counts as full
            // instead of dividing by zero.
            const float within = high > low ? (current - low) / (high - low) : 1.0f;
            return (within + static_cast<float>(i)) / static_cast<float>(n);
        }
    }
    return 1;
}

// The height of the mask in the canvas's units. The world scale contains the canvas's own scale,
// which is divided out again, so what remains is the scaling between the canvas and the bar. A
// height of 520 at world scale 0.4 under a canvas at 0.5 gives 520 * 0.8 = 416.
float BlessingDialog::ProgressHeight() const {
    auto* mask = m_ProgressMask.TryGet();
    if (mask == nullptr) return 0;
    const auto& rect = mask->GetRectTransform();
    float scale = std::abs(rect.LossyScale().x);
    if (auto* canvas = rect.FindCanvas()) {
        const float canvasScale = canvas->GetTransform().LocalScale().x;
        // A canvas scaled to zero can't be divided out; the plain world scale is used then.
        if (canvasScale != 0) scale = std::abs(scale / canvasScale);
    }
    return rect.Size().y * scale;
}

// Shows the top part of the fill by padding the mask from below. At a height of 520 and progress
// 0.25 the padding is 0.75 * 520 + 14 = 404, which leaves 116 visible. At 0 the padding covers the
// full height and at 1 it is zero; the end offset is left out at both, so the bar is quite empty
// or quite full.
void BlessingDialog::UpdateMaskProgress(float progress) {
    auto* mask = m_ProgressMask.TryGet();
    if (mask == nullptr) return;
    const float p = std::clamp(progress, 0.0f, 1.0f);
    // Progress and scale are remembered together as the state of the last drawing, which
    // LateUpdate needs to notice a change and repeat it.
    _progress = progress;
    _barScale = ScaleOf(*mask);
    platform::Padding padding = mask->GetPadding();
    padding.bottom = (1 - p) * ProgressHeight() + (p > 0 && p < 1 ? BarEndOffset : 0);
    mask->SetPadding(padding);
}

// Places the mark by the same sum as the mask, so that they move together: at a height of 520 and
// progress 0.25 it sits at -130 + 14 = -116, matching the 116 units of visible fill. A change to
// the offset rule in one method must be made in the other too.
void BlessingDialog::UpdateMarkProgress(float progress) {
    auto* mark = m_ProgressMark.TryGet();
    if (mark == nullptr) return;
    const float p = std::clamp(progress, 0.0f, 1.0f);
    mark->SetAnchoredPosition({0, -p * ProgressHeight() + (p > 0 && p < 1 ? BarEndOffset : 0)});
}

// Moves the selection to the tapped card. A status other than None means that the card can't be
// chosen, so the tap changes nothing.
void BlessingDialog::OnMainBonusClicked(BlessingMainBonus& card) {
    if (card.Data.BlessingActivationStatus != BlessingActivationStatus::None) return;
    for (const auto& handle : m_MainBonuses)
        if (auto* each = handle.TryGet()) {
            // One pass both marks the tapped card and clears the others, so no second selection
            // can remain. Tapping the selected card again keeps it selected.
            each->Data.IsSelected = each == &card;
            // Assign is what redraws the frame; changing the flag alone would not show.
            each->Assign(each->Data);
        }
}

}  // namespace Game
