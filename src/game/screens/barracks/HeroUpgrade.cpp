/*
 * Builds the hero's card and the upgrade hint entirely in code and fills them from LevelHeroData.
 * Each Build makes the objects first and stores handles to the parts afterwards; later methods go
 * through those handles and skip a part that is gone. The card wires no click itself and only
 * exposes its button. The hint is opened by Show, refreshed in place by UpdateLevelData and closed
 * by Hide, while a subscription held only as long as it is enabled swaps its two buttons when the
 * level panel's readiness changes.
 */
#include "game/screens/barracks/HeroUpgrade.h"

#include "game/screens/barracks/BarracksLayout.h"
#include "game/screens/castle/CastleUI.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/ScreenFitting.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIHelper.h"
#include "game/ui/UIText.h"
#include "hollowgate/lang/Lang.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RectTransform.h"

namespace Game {

using platform::GameObject;
using platform::Handle;
using platform::Picture;

namespace {

// Shared by the card's portrait, the level column beside it and the hint's unlock row, so a change
// here resizes all three.
constexpr float AvatarSize = 184;

// Raycasts are off on both the frame and the image, so a press on the portrait falls through to
// what lies behind it; on the card that is the panel carrying the button.
AddressableImage& Avatar(const std::string& name, GameObject& parent, float size) {
    auto& frame = Theme::Cell(name, parent, Theme::RarityColor(3));
    Theme::Size(frame.GetGameObject(), size, size);
    frame.SetRaycastTarget(false);
    auto& imageRect = Theme::Fill("Image", frame.GetGameObject(), 8);
    auto& image = imageRect.GetGameObject().AddComponent<AddressableImage>();
    image.SetFittingMode(STRETCH_RATIO);
    image.SetRaycastTarget(false);
    return image;
}

LevelHeroPanel& BigLevelPanel(GameObject& parent) {
    auto& panel = LevelHeroPanel::Build("LevelHeroPanel", parent);
    Theme::Size(panel.GetGameObject(), 560, 64);
    panel.GetRectTransform().SetSizeDelta({560, 64});
    if (auto* label = panel.progressLabel.TryGet()) label->SetFontSize(Theme::SmallSize);
    return panel;
}

}  // namespace

// --- HeroUpgradeCard -----------------------------------------------------------------------------

HeroUpgradeCard& HeroUpgradeCard::Build(const std::string& name, GameObject& parent) {
    auto& root = Theme::Rect(name, parent);
    auto& card = root.GetGameObject().AddComponent<HeroUpgradeCard>();
    // Made before the card panel and reaching Theme::Step past the root on every side, the frame
    // lies behind the card and shows as a rim around it. It stays inactive until
    // AssignSelection(true).
    auto& frame = Theme::Cell("SelectFrame", root.GetGameObject(), Theme::MainColor);
    frame.GetRectTransform().Stretch();
    frame.GetRectTransform().SetOffsetMin({-Theme::Step, -Theme::Step});
    frame.GetRectTransform().SetOffsetMax({Theme::Step, Theme::Step});
    frame.SetRaycastTarget(false);
    frame.GetGameObject().SetActive(false);
    auto& panel = Theme::Panel("Card", root.GetGameObject(), PanelKind::Raised);
    panel.GetRectTransform().Stretch();
    Theme::Row(panel.GetGameObject(), Theme::Inset, {Theme::Gap, Theme::Gap, Theme::Gap, Theme::Gap})
        .SetChildAlignment(platform::Alignment::MiddleLeft);
    auto& avatar = Avatar("Avatar", panel.GetGameObject(), AvatarSize);
    auto& levelColumn = Theme::Rect("LevelColumn", panel.GetGameObject());
    Theme::Column(levelColumn.GetGameObject(), Theme::Step).SetChildAlignment(platform::Alignment::MiddleLeft);
    Theme::Size(levelColumn.GetGameObject(), 0, AvatarSize).SetFlexibleWidth(1);
    auto& caption = Theme::Label("Caption", levelColumn.GetGameObject(), "lb_hero_cards", TextRole::Quiet,
                                 platform::Alignment::MiddleLeft);
    caption.SetWrap(false);
    Theme::Size(caption.GetGameObject(), 560, 52);
    auto& level = BigLevelPanel(levelColumn.GetGameObject());
    auto& button = panel.GetGameObject().AddComponent<UIButton>();
    button.SetTargetGraphic(&panel);
    card.avatar = Handle<AddressableImage>(&avatar);
    card.selectFrame = Handle<GameObject>(&frame.GetGameObject());
    card.levelPanel = Handle<LevelHeroPanel>(&level);
    card.button = Handle<UIButton>(&button);
    // The plain name goes to the object that carries the UIButton and the outer root takes the
    // suffix: a name of "Card1" gives a pressable "Card1" inside "Card1Root".
    panel.GetGameObject().SetName(name);
    root.GetGameObject().SetName(name + "Root");
    return card;
}

// The portrait loads in every case, but the level panel is shown only for a hero that is in the
// game and has level data; otherwise it is hidden and keeps its old content.
void HeroUpgradeCard::Assign(const std::string& heroKind, bool isSoonInGame,
                             const std::optional<LevelHeroData>& levelData) {
    if (auto* image = avatar.TryGet()) image->Load(UIHelper::GetUnitAvatarIconPath(heroKind));
    auto* panel = levelPanel.TryGet();
    if (panel == nullptr) return;
    panel->GetGameObject().SetActive(!isSoonInGame && levelData.has_value());
    if (!isSoonInGame && levelData) panel->Assign(heroKind, *levelData);
}

void HeroUpgradeCard::AssignSelection(bool selection) {
    if (auto* frame = selectFrame.TryGet()) frame->SetActive(selection);
}

// --- HeroUpgradeHint -----------------------------------------------------------------------------

HeroUpgradeHint& HeroUpgradeHint::Build(GameObject& parent) {
    auto& root = Theme::Fill("HeroUpgradeHint", parent);
    auto& hint = root.GetGameObject().AddComponent<HeroUpgradeHint>();
    auto& bg = Theme::Fill("Bg", root.GetGameObject());
    auto& bgPicture = bg.GetGameObject().AddComponent<Picture>();
    bgPicture.SetColor(Hex(0x0E0B1C, 0.35f));
    auto& bgButton = bg.GetGameObject().AddComponent<platform::Button>();
    bgButton.SetTargetGraphic(&bgPicture);
    bgButton.SetPressSink(0);
    bg.GetGameObject().AddComponent<FullScreenStretcher>();
    hint.m_BgButton = Handle<platform::Button>(&bgButton);
    hint.m_CanvasRaycastFilter = Handle<CanvasRaycastFilter>(&bg.GetGameObject().AddComponent<CanvasRaycastFilter>());

    auto& panel = Theme::Panel("Panel", root.GetGameObject(), PanelKind::Panel);
    auto& rect = panel.GetRectTransform();
    // Over the figure, above the stats that preview the step.
    rect.SetAnchors({0, 1}, {1, 1});
    // Both anchors sit on the parent's top edge, so the offsets make the panel 1 unit high to
    // begin with. The size fitter below replaces that with the column's preferred height, and the
    // top pivot makes the panel grow downwards from the header, for instance when the unlock row
    // appears.
    rect.SetPivot({0.5f, 1});
    rect.SetOffsetMin({Theme::Inset, -BarracksLayout::HeaderHeight - 1});
    rect.SetOffsetMax({-Theme::Inset, -BarracksLayout::HeaderHeight});
    Theme::Column(panel.GetGameObject(), Theme::Step, {Theme::Inset, Theme::Inset, Theme::Step, Theme::Gap})
        .SetChildAlignment(platform::Alignment::UpperCenter);
    panel.GetGameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    auto& header = Theme::Title("HeaderLabel", panel.GetGameObject(), "");
    Theme::Size(header.GetGameObject(), 720, Theme::RibbonHeight);
    auto& body = Theme::Label("BodyLabel", panel.GetGameObject(), "", TextRole::Body);
    body.SetAutoSize(true, 28, Theme::BodySize);
    Theme::Size(body.GetGameObject(), 840, 96);
    auto& unlock = Theme::Rect("UnlockHeroPanel", panel.GetGameObject());
    Theme::Size(unlock.GetGameObject(), 0, AvatarSize);
    Theme::Row(unlock.GetGameObject(), 0).SetChildAlignment(platform::Alignment::MiddleCenter);
    auto& unlockAvatar = Avatar("Avatar", unlock.GetGameObject(), AvatarSize);
    auto& level = BigLevelPanel(panel.GetGameObject());
    auto& buttons = Theme::Rect("Buttons", panel.GetGameObject());
    Theme::Size(buttons.GetGameObject(), 0, Theme::ButtonHeight);
    Theme::Row(buttons.GetGameObject(), 0).SetChildAlignment(platform::Alignment::MiddleCenter);
    // Both buttons share a row and a width of 520, and UpdateButton keeps just one of them active,
    // so one takes the other's place.
    auto& upgrade = Theme::Button("HeroUpgradeButton", buttons.GetGameObject(), ButtonKind::Confirm, "", 520);
    auto& locked = Theme::Button("HeroUpgradeLockedButton", buttons.GetGameObject(), ButtonKind::Main, "", 520);
    if (auto* picture = locked.GetGameObject().GetComponent<Picture>()) picture->SetColor(Hex(0x8A84A8));

    hint.upgradeButton = Handle<UIButton>(&upgrade);
    hint.upgradeLockedButton = Handle<UIButton>(&locked);
    hint.levelHeroPanel = Handle<LevelHeroPanel>(&level);
    hint.unlockHeroPanel = Handle<GameObject>(&unlock.GetGameObject());
    hint.unlockHeroAvatar = Handle<AddressableImage>(&unlockAvatar);
    hint.HeaderLabel = Handle<UIText>(&header);
    hint.BodyLabel = Handle<UIText>(&body);
    hint.ButtonLabel = Handle<UIText>(upgrade.Label());
    hint.Button2Label = Handle<UIText>(locked.Label());
    // Wire reads the handles stored above and skips empty ones, so calling it earlier would leave
    // the buttons without listeners.
    hint.Wire();
    root.GetGameObject().SetActive(false);
    return hint;
}

bool HeroUpgradeHint::IsActive() const { return GetGameObject().ActiveSelf(); }

void HeroUpgradeHint::Wire() {
    if (auto* bg = m_BgButton.TryGet()) _listeners.emplace_back(bg, bg->Clicked().Add(*this, [this] { Hide(); }));
    if (auto* button = upgradeButton.TryGet())
        _listeners.emplace_back(button, button->Clicked().Add(*this, [this] {
            // Read at the moment of the click, so each Show can supply a new callback without
            // rewiring the button.
            if (_onUpgrade) _onUpgrade();
        }));
    if (auto* button = upgradeLockedButton.TryGet())
        _listeners.emplace_back(button, button->Clicked().Add(*this, [] {
            UIHelper::FlightText(Hollowgate::Lang::Instance().GetString("hero_upgrade_no_cards"));
        }));
}

// A button may be destroyed before the hint, hence the check on each handle before its listener is
// removed.
void HeroUpgradeHint::OnDestroy() {
    for (auto& [button, id] : _listeners)
        if (auto* live = button.TryGet()) live->Clicked().Remove(id);
    _listeners.clear();
}

// An enable that comes before Build has stored levelHeroPanel subscribes to nothing; the one
// caused by Show does. UpdateLevelData also reads IsReady itself, so the first state of the
// buttons does not depend on an event.
void HeroUpgradeHint::OnEnable() {
    if (auto* panel = levelHeroPanel.TryGet())
        _readySubscription = panel->OnReadyChanged().Subscribe(*this, [this](bool ready) { UpdateButton(ready); });
}

void HeroUpgradeHint::OnDisable() { _readySubscription.Reset(); }

// Activation comes before the data, so the readiness subscription is in place when the level panel
// is assigned. Calling Show on an open hint replaces both callbacks without running the earlier
// onHide.
void HeroUpgradeHint::Show(const std::string& kind, const LevelHeroData& data, std::function<void()> onHide,
                           std::function<void()> onUpgrade,
                           const std::vector<platform::RectTransform*>& allowedTargets) {
    _onHide = std::move(onHide);
    _onUpgrade = std::move(onUpgrade);
    GetGameObject().SetActive(true);
    UpdateLevelData(kind, data);
    if (auto* filter = m_CanvasRaycastFilter.TryGet()) filter->SetAllowedTargets(allowedTargets);
}

// The callback is taken out of _onHide before it runs, so it is called at most once per Show: a
// second Hide, or one made from inside the callback, finds nothing to call.
void HeroUpgradeHint::Hide() {
    GetGameObject().SetActive(false);
    if (auto onHide = std::exchange(_onHide, nullptr)) onHide();
}

// Also serves a hint that is already open: after an unlock, new data with IsUnlockRequired() false
// hides the portrait row and turns the texts to upgrading. Without a level panel the step counts
// as not ready, so the locked button shows.
void HeroUpgradeHint::UpdateLevelData(const std::string& kind, const LevelHeroData& data) {
    auto* panel = levelHeroPanel.TryGet();
    if (panel != nullptr) panel->Assign(kind, data);
    UpdateButton(panel != nullptr && panel->IsReady());
    UpdateLangs(data.IsUnlockRequired());
    if (auto* unlock = unlockHeroPanel.TryGet()) unlock->SetActive(data.IsUnlockRequired());
    if (data.IsUnlockRequired())
        if (auto* image = unlockHeroAvatar.TryGet()) image->Load(UIHelper::GetUnitAvatarIconPath(kind));
}

void HeroUpgradeHint::UpdateButton(bool isReady) {
    if (auto* button = upgradeButton.TryGet()) button->GetGameObject().SetActive(isReady);
    if (auto* button = upgradeLockedButton.TryGet()) button->GetGameObject().SetActive(!isReady);
}

// Both buttons get the same key, so a swap by UpdateButton changes the look and not the wording.
void HeroUpgradeHint::UpdateLangs(bool isUnlock) {
    const auto set = [](const Handle<UIText>& label, const char* key) {
        if (auto* text = label.TryGet()) text->SetLangKey(key);
    };
    set(HeaderLabel, isUnlock ? "lb_hero_unlock" : "lb_hero_upgrade");
    set(BodyLabel, isUnlock ? "lb_hero_unlock_desc" : "lb_hero_upgrade_desc");
    set(ButtonLabel, isUnlock ? "bt_unlock" : "bt_upgrade");
    set(Button2Label, isUnlock ? "bt_unlock" : "bt_upgrade");
}

}  // namespace Game
