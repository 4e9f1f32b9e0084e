/*
 * Builds the row of mode buttons and carries presses one way and state the other. A tap on a
 * button's visible look raises that button's variant, and the menu passes it to the castle as a
 * change of mode; UpdateButtons then takes the current mode and picks which of three stacked looks
 * each button shows. The building methods fill the handles that the Start methods subscribe
 * through, and the listener ids kept there are taken back in OnDestroy. The blocker is driven by a
 * list of requesters and stays up while at least one living requester remains in it.
 */
#include "game/screens/castle/MainBottomMenu.h"

#include "game/config/ArgumentOutOfRangeError.h"
#include "game/config/References.h"
#include "game/config/RequirementChecker.h"
#include "game/screens/castle/Castle.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/BaseDialog.h"
#include "game/ui/Hints.h"
#include "game/ui/LangHelper.h"
#include "game/ui/SmallWidgets.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <string>

namespace Game {

using platform::GameObject;
using platform::Handle;
using platform::Picture;

namespace {

constexpr float MenuHeight = 228;
// With MenuHeight less 24 as the height, each button's slot comes out square: 204 by 204.
constexpr float ButtonWidth = 204;
constexpr float CurrentLift = 24;

std::string IconKey(const std::string& icon) {
    return AddressableImage::GetAtlasedSpritePath("UI/CastleIcons/CastleIcons", icon);
}

// One look of a mode button: a tile with the mode's picture and its name under it.
UIButton& ButtonLook(const std::string& name, GameObject& parent, const std::string& icon, const std::string& labelKey,
                     PanelKind kind, bool withLabel) {
    // The look is stretched over its parent, so several looks built under one button lie exactly
    // on top of each other and share its slot.
    auto& tile = Theme::Panel(name, parent, kind);
    auto& rect = tile.GetRectTransform();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({6, 6});
    // A negative top offset insets the tile, a positive one lets it stick out above the slot. In a
    // slot 204 high, an ordinary look is 204 - 6 - 6 = 192 high, while the raised one is 204 - 6 +
    // 24 = 222.
    rect.SetOffsetMax({-6, kind == PanelKind::Raised ? CurrentLift : -6});
    auto& button = tile.GetGameObject().AddComponent<UIButton>();
    button.SetTargetGraphic(&tile);
    auto& picture = Theme::Icon("Icon", tile.GetGameObject(), IconKey(icon), withLabel ? 112 : 104);
    picture.GetRectTransform().SetAnchors({0.5f, 1}, {0.5f, 1});
    picture.GetRectTransform().SetAnchoredPosition({0, withLabel ? -74 : -96});
    if (withLabel) {
        auto& label = Theme::Label("Label", tile.GetGameObject(), labelKey, TextRole::Small);
        // Names differ in length between languages, so the text may shrink down to 22; with
        // wrapping off it stays on one line inside the strip 48 high.
        label.SetAutoSize(true, 22, Theme::SmallSize);
        label.SetWrap(false);
        label.SetOutline(4, Theme::Outline);
        auto& labelRect = label.GetRectTransform();
        labelRect.SetAnchors({0, 0}, {1, 0});
        labelRect.SetPivot({0.5f, 0});
        labelRect.SetSizeDelta({-12, 48});
        labelRect.SetAnchoredPosition({0, 12});
    }
    return button;
}

}  // namespace

// --- MainBottomButton ----------------------------------------------------------------------------

MainBottomButton& MainBottomButton::Build(const std::string& name, GameObject& parent, CastleSceneVariant variant,
                                          const std::string& icon, const std::string& labelKey) {
    // Creates the looks first and the lock and badge after them, so that the later siblings draw
    // over the tiles. All three looks exist from the start, and a change of state merely switches
    // which one is active.
    auto& root = Theme::Rect(name, parent);
    Theme::Size(root.GetGameObject(), ButtonWidth, MenuHeight - 24);
    auto& self = root.GetGameObject().AddComponent<MainBottomButton>();
    self.variant = variant;

    auto& disabledLook = ButtonLook("Disabled", root.GetGameObject(), icon, labelKey, PanelKind::Well, true);
    // Dims the mode's picture in the disabled look; the other two looks have pictures of their own
    // and keep their colours.
    if (auto* picture = disabledLook.GetGameObject().GetComponentInChildren<AddressableImage>())
        picture->SetColor({0.55f, 0.52f, 0.65f, 0.8f});
    auto& hint = disabledLook.GetGameObject().AddComponent<HintTrigger>();
    self.disabled = Handle<UIButton>(&disabledLook);
    self.disabledHintTrigger = Handle<HintTrigger>(&hint);
    self.normal = Handle<UIButton>(&ButtonLook("Normal", root.GetGameObject(), icon, labelKey, PanelKind::Panel, true));
    self.current =
        Handle<UIButton>(&ButtonLook("Current", root.GetGameObject(), icon, labelKey, PanelKind::Raised, true));

    auto& lock = Theme::Icon("Lock", root.GetGameObject(),
                             AddressableImage::GetAtlasedSpritePath("UI/Markers/Markers", "lock"), 56);
    lock.GetRectTransform().SetAnchors({0.5f, 1}, {0.5f, 1});
    lock.GetRectTransform().SetAnchoredPosition({44, -44});
    self.lockIcon = Handle<GameObject>(&lock.GetGameObject());

    auto& badge = Theme::Badge("Alert", root.GetGameObject(), "");
    badge.GetRectTransform().SetAnchors({1, 1}, {1, 1});
    badge.GetRectTransform().SetAnchoredPosition({-30, -18});
    auto& alert = badge.GetGameObject().AddComponent<AlertSignIcon>();
    alert.label = Handle<UIText>(badge.GetGameObject().GetComponentInChildren<UIText>());
    self.alertIcon = Handle<AlertSignIcon>(&alert);
    // The badge stays hidden until one of the SetAlert overloads turns it on.
    badge.GetGameObject().SetActive(false);
    // Needed before the button is first shown: until a state is assigned, all three looks and the
    // lock are active at once.
    self.Assign(MainBottomButtonState::Normal);
    return self;
}

HintTrigger* MainBottomButton::DisabledHintTrigger() const { return disabledHintTrigger.TryGet(); }

void MainBottomButton::Start() {
    // A disabled button only explains itself: held, it shows its hint; tapped, it does nothing.
    if (auto* child = disabled.TryGet()) child->SetInteractable(false);
    // Both looks raise the same event, so a tap on the mode already open is reported too, unless
    // SetCurrentClickable has turned that look off. The variant is read at the moment of the tap,
    // not when the listener is added.
    for (auto* child : {normal.TryGet(), current.TryGet()})
        if (child != nullptr)
            _listeners.emplace_back(child, child->Clicked().Add(*this, [this] { _onPress.Raise(variant); }));
}

// The looks may be destroyed before this component, so each handle is tried first and a dead one
// is skipped.
void MainBottomButton::OnDestroy() {
    for (auto& [button, id] : _listeners)
        if (auto* live = button.TryGet()) live->Clicked().Remove(id);
    _listeners.clear();
}

// Keeps exactly one look active among those still alive, and ties the lock to the disabled one. It
// touches neither the badge nor the hint, so alerts survive a change of state.
void MainBottomButton::Assign(MainBottomButtonState state) {
    _state = state;
    if (auto* child = disabled.TryGet()) child->GetGameObject().SetActive(state == MainBottomButtonState::Disabled);
    if (auto* lock = lockIcon.TryGet()) lock->SetActive(state == MainBottomButtonState::Disabled);
    if (auto* child = normal.TryGet()) child->GetGameObject().SetActive(state == MainBottomButtonState::Normal);
    if (auto* child = current.TryGet()) child->GetGameObject().SetActive(state == MainBottomButtonState::Current);
}

// Affects just the look for the current mode; the normal look stays clickable, and the setting
// holds through later calls of Assign.
void MainBottomButton::SetCurrentClickable(bool value) {
    if (auto* child = current.TryGet()) child->SetInteractable(value);
}

void MainBottomButton::SetAlert(bool value) {
    auto* alert = alertIcon.TryGet();
    if (alert == nullptr) return;
    alert->GetGameObject().SetActive(value);
    alert->AssignCount(0);
}

// A count of zero or less hides the badge.
void MainBottomButton::SetAlert(int count) {
    auto* alert = alertIcon.TryGet();
    if (alert == nullptr) return;
    alert->GetGameObject().SetActive(count > 0);
    alert->AssignCount(count);
    // A round badge holds two digits; a longer count stretches it into a pill.
    const auto digits = static_cast<float>(std::to_string(std::max(count, 0)).size());
    // The width never falls below 60. One digit asks for 24 + 24 = 48 and gets 60, two digits get
    // 72 and three get 96; the height stays 60. A negative count is measured as "0", so its minus
    // sign adds no width.
    alert->GetRectTransform().SetSizeDelta({std::max(60.0f, 24 * digits + 24), 60});
}

// --- MainBottomMenu ------------------------------------------------------------------------------

MainBottomMenu& MainBottomMenu::Build(GameObject& parent) {
    auto& bar = Theme::Panel("MainBottomMenu", parent, PanelKind::Panel);
    auto& rect = bar.GetRectTransform();
    rect.SetAnchors({0, 0}, {1, 0});
    rect.SetPivot({0.5f, 0});
    // The anchors span the parent's full width, so a zero width delta means exactly as wide as the
    // parent, with the height fixed.
    rect.SetSizeDelta({0, MenuHeight});
    rect.SetAnchoredPosition({0, 0});
    auto& row = Theme::Row(bar.GetGameObject(), 0, {6, 6, 18, 6});
    row.SetChildAlignment(platform::Alignment::LowerCenter);
    auto& menu = bar.GetGameObject().AddComponent<MainBottomMenu>();
    menu.shopButton = Handle<MainBottomButton>(
        &MainBottomButton::Build("ShopButton", bar.GetGameObject(), CastleSceneVariant::Shop, "shop", "menu_shop"));
    menu.lobbyButton = Handle<MainBottomButton>(&MainBottomButton::Build(
        "LobbyButton", bar.GetGameObject(), CastleSceneVariant::Lobby, "barracks", "menu_lobby"));
    menu.battleButton = Handle<MainBottomButton>(&MainBottomButton::Build(
        "BattleButton", bar.GetGameObject(), CastleSceneVariant::Battle, "castle", "menu_battle"));
    menu.libraryButton = Handle<MainBottomButton>(&MainBottomButton::Build(
        "LibraryButton", bar.GetGameObject(), CastleSceneVariant::Library, "bookshelf", "menu_library"));
    menu.forgeButton = Handle<MainBottomButton>(
        &MainBottomButton::Build("ForgeButton", bar.GetGameObject(), CastleSceneVariant::Forge, "anvil", "menu_forge"));
    // Set once here, because UpdateButtons keeps the library disabled and never replaces its hint,
    // unlike the shop's.
    if (auto* library = menu.libraryButton.TryGet())
        if (auto* hint = library->DisabledHintTrigger()) hint->m_TextHintTriggerData.TitleText = "lb_coming_soon";

    // Over the whole menu, it catches every press while some screen holds it up.
    auto& cover = Theme::Fill("Blocker", bar.GetGameObject());
    // The bar lays out its children in a row; without this the cover would be given a place as a
    // sixth item instead of lying over the buttons.
    cover.GetGameObject().AddComponent<platform::LayoutElement>().SetIgnoreLayout(true);
    auto& coverHit = cover.GetGameObject().AddComponent<Picture>();
    coverHit.SetColor(Hex(0x0E0B1C, 0.35f));
    auto& blocker = cover.GetGameObject().AddComponent<platform::Button>();
    blocker.SetTargetGraphic(&coverHit);
    blocker.SetPressSink(0);
    menu.blocker = Handle<platform::Button>(&blocker);
    // Starts hidden, in step with the empty list of requesters.
    cover.GetGameObject().SetActive(false);
    return menu;
}

MainBottomButton* MainBottomMenu::LobbyButton() const { return lobbyButton.TryGet(); }
MainBottomButton* MainBottomMenu::BattleButton() const { return battleButton.TryGet(); }

bool MainBottomMenu::IsBlockerShown() const {
    const auto* cover = blocker.TryGet();
    return cover != nullptr && cover->GetGameObject().ActiveSelf();
}

void MainBottomMenu::Start() {
    // The listener needs no state of its own, since each button sends its variant along. Buttons
    // whose handles are empty are passed over, and the ids are stored with their buttons for
    // OnDestroy.
    for (const auto& handle : {shopButton, lobbyButton, battleButton, libraryButton, forgeButton})
        if (auto* button = handle.TryGet())
            _pressListeners.emplace_back(button, button->OnPress().Add(*this, [](CastleSceneVariant variant) {
                Castle::Instance().ChangeCastleMode(variant, "");
            }));
    // A tap on the cover is passed on as the menu's own event, so a screen holding the blocker up
    // can react to it.
    if (auto* cover = blocker.TryGet())
        _blockerListener = cover->Clicked().Add(*this, [this] { _blockerClicked.Raise(); });
}

void MainBottomMenu::OnDestroy() {
    for (auto& [button, id] : _pressListeners)
        if (auto* live = button.TryGet()) live->OnPress().Remove(id);
    _pressListeners.clear();
    if (auto* cover = blocker.TryGet()) cover->Clicked().Remove(_blockerListener);
}

// The requirement is filled in whatever the result, so the caller can describe it when the answer
// is false.
bool MainBottomMenu::CheckShopAvailable(std::shared_ptr<const VORequirement>& requirement) {
    requirement = References::SHOP_LOCK_REQUIREMENT;
    return RequirementChecker::CheckRequirement(requirement.get());
}

// Compares each mode with the current one, but two cases override that: the library is disabled
// even if it is current, and so is the shop while its requirement is unmet. With Forge current and
// the shop open, the forge gets Current, the library Disabled and the other three Normal.
void MainBottomMenu::UpdateButtons(CastleSceneVariant current) {
    auto stateOf = [current](CastleSceneVariant variant) {
        return variant == current ? MainBottomButtonState::Current : MainBottomButtonState::Normal;
    };
    if (auto* shop = shopButton.TryGet()) {
        std::shared_ptr<const VORequirement> requirement;
        if (CheckShopAvailable(requirement)) {
            shop->Assign(stateOf(CastleSceneVariant::Shop));
        } else {
            shop->Assign(MainBottomButtonState::Disabled);
            if (auto* hint = shop->DisabledHintTrigger()) {
                // A fresh hint is made on each update while the shop is locked, so its text
                // follows the present requirement and language. It is marked Raw because
                // LangHelper has already produced the finished text, whereas the library's hint
                // holds a key.
                auto data = std::make_shared<TextHintTriggerData>();
                data->TitleText = LangHelper::GetRequirement(*requirement);
                data->TitleTextType = HintTextType::Raw;
                hint->Assign(data);
            }
        }
    }
    if (auto* lobby = lobbyButton.TryGet()) lobby->Assign(stateOf(CastleSceneVariant::Lobby));
    if (auto* battle = battleButton.TryGet()) battle->Assign(stateOf(CastleSceneVariant::Battle));
    if (auto* library = libraryButton.TryGet()) library->Assign(MainBottomButtonState::Disabled);
    if (auto* forge = forgeButton.TryGet()) forge->Assign(stateOf(CastleSceneVariant::Forge));
}

void MainBottomMenu::UpdateLayer(const BaseDialog& dialog) {
    GetGameObject().SetSiblingIndex(dialog.GetGameObject().SiblingIndex());
}

// The argument's type picks the overload of SetAlert: shop and lobby show a number, the other
// three a plain mark.
void MainBottomMenu::AssignAlerts(int shop, int lobby, bool battle, bool library, bool forge) {
    if (auto* button = shopButton.TryGet()) button->SetAlert(shop);
    if (auto* button = lobbyButton.TryGet()) button->SetAlert(lobby);
    if (auto* button = battleButton.TryGet()) button->SetAlert(battle);
    if (auto* button = libraryButton.TryGet()) button->SetAlert(library);
    if (auto* button = forgeButton.TryGet()) button->SetAlert(forge);
}

// A null result means the button itself is gone, while a variant outside the five modes throws.
MainBottomButton* MainBottomMenu::ButtonOf(CastleSceneVariant variant) const {
    switch (variant) {
        case CastleSceneVariant::Shop: return shopButton.TryGet();
        case CastleSceneVariant::Lobby: return lobbyButton.TryGet();
        case CastleSceneVariant::Battle: return battleButton.TryGet();
        case CastleSceneVariant::Library: return libraryButton.TryGet();
        case CastleSceneVariant::Forge: return forgeButton.TryGet();
    }
    throw ArgumentOutOfRangeError("variant", "");
}

void MainBottomMenu::SetCurrentClickable(CastleSceneVariant variant, bool value) {
    if (auto* button = ButtonOf(variant)) button->SetCurrentClickable(value);
}

// The list works as a set: a requester that asks twice is entered once, so a single HideBlocker
// releases it. Requesters are compared by address, and a null one adds nothing but still refreshes
// the cover.
void MainBottomMenu::ShowBlocker(const platform::Object* requester) {
    if (requester != nullptr &&
        std::none_of(_blockerRequesters.begin(), _blockerRequesters.end(),
                     [requester](const auto& entry) { return entry.RawUnchecked() == requester; }))
        _blockerRequesters.emplace_back(const_cast<platform::Object*>(requester));
    RefreshBlocker();
}

// Withdraws one requester's hold and leaves the others. If A and B both asked, the cover stays
// after A's call and goes after B's; a call from an object that never asked removes nothing.
void MainBottomMenu::HideBlocker(const platform::Object* requester) {
    std::erase_if(_blockerRequesters, [requester](const auto& entry) { return entry.RawUnchecked() == requester; });
    RefreshBlocker();
}

// Drops every hold at once, whoever asked for it.
void MainBottomMenu::ClearBlocker() {
    _blockerRequesters.clear();
    RefreshBlocker();
}

// Requesters destroyed without calling HideBlocker are dropped before the list is tested, so they
// can't hold the cover up past the next refresh. Every change of the list ends here, which keeps
// the cover's visibility in step with it.
void MainBottomMenu::RefreshBlocker() {
    std::erase_if(_blockerRequesters, [](const auto& entry) { return !entry.IsAlive(); });
    if (auto* cover = blocker.TryGet()) cover->GetGameObject().SetActive(!_blockerRequesters.empty());
}

}  // namespace Game
