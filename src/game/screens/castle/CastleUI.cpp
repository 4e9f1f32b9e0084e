/*
 * Builds the castle's HUD in code and keeps its hero labels in step with the roster and squad
 * cells. CastleUI::Build creates the objects and fills the component's handles, Start hooks up the
 * clicks, and Play places the pager and the squad title over the courtyard by projecting world
 * points onto the canvas. SyncLockIcons takes the cells and shows a pooled UnitIconView where a
 * cell has something to say. That view hands the level data to its LevelHeroPanel, which reads the
 * player's card count and follows it through resource events while enabled.
 */
#include "game/screens/castle/CastleUI.h"

#include "game/combat/board/HexagonalCell.h"
#include "game/config/References.h"
#include "game/screens/castle/CastleManager.h"
#include "game/screens/castle/MainBottomMenu.h"
#include "game/state/UserEnv.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/Hints.h"
#include "game/ui/LangHelper.h"
#include "game/ui/ResourceView.h"
#include "game/ui/ScreenFitting.h"
#include "game/ui/SmallWidgets.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIHelper.h"
#include "game/ui/UIText.h"
#include "hollowgate/lang/Lang.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RectTransform.h"

#include <fmt/format.h>

#include <tuple>

namespace Game {

using platform::GameObject;
using platform::Handle;
using platform::Picture;

namespace {

// Where the dungeon and blessing buttons stand: either side of the play button, level with its top.
constexpr float FlankX = 352;
// Narrower than the default 180 to stay clear of the play button: centred at 352, the caption
// starts at 272, while the play button's edge is at 260.
constexpr float FlankCaptionWidth = 160;
// With a height of 136 the buttons end at 288 + 136 = 424, the same as the play button's 268 +
// 156. Change one and the other has to follow.
constexpr float FlankBottom = 288;

std::string CastleIcon(const std::string& icon) {
    return AddressableImage::GetAtlasedSpritePath("UI/CastleIcons/CastleIcons", icon);
}

std::string Marker(const std::string& icon) {
    return AddressableImage::GetAtlasedSpritePath("UI/Markers/Markers", icon);
}

// A small red dot in a corner of a button.
GameObject& Dot(const std::string& name, GameObject& parent) {
    auto& badge = Theme::Badge(name, parent, "!");
    badge.GetRectTransform().SetAnchors({1, 1}, {1, 1});
    badge.GetRectTransform().SetAnchoredPosition({-14, -14});
    badge.GetRectTransform().SetSizeDelta({48, 48});
    // The dot lies over the button's corner, so it must let taps through to the button.
    badge.SetRaycastTarget(false);
    return badge.GetGameObject();
}

// A round HUD button with a picture and a caption under it.
UIButton& HudButton(const std::string& name, GameObject& parent, const std::string& icon, const std::string& key,
                    float captionShift = 0, float captionWidth = 180) {
    auto& button = Theme::IconButton(name, parent, ButtonKind::Main, "", 136);
    // The picture replaces the button's own text. This runs before the caption is added, so the
    // search can't meet the caption and hide it instead.
    if (auto* glyph = button.GetGameObject().GetComponentInChildren<UIText>()) glyph->GetGameObject().SetActive(false);
    auto& picture = Theme::Icon("Icon", button.GetGameObject(), CastleIcon(icon), 96);
    picture.GetRectTransform().SetAnchoredPosition({0, 6});
    if (!key.empty()) {
        auto& caption = Theme::Label("Caption", button.GetGameObject(), key, TextRole::Small);
        caption.SetOutline(4, Theme::Outline);
        caption.SetWrap(false);
        caption.SetAutoSize(true, 20, 30);
        auto& rect = caption.GetRectTransform();
        rect.SetAnchors({0.5f, 0}, {0.5f, 0});
        rect.SetPivot({0.5f, 1});
        // A long word (Russian "dungeon" is one) shrinks rather than losing its last letters; a button at
        // the screen's edge shifts its caption clear of it.
        rect.SetSizeDelta({captionWidth, 40});
        // The caption hangs by its top edge from the button's bottom edge, 4 units up. The hub
        // button shows why the shift exists: its centre is 12 + 84 = 96 from the right edge, so a
        // 180 wide caption would end 6 units from it; a shift of -10 makes that 16.
        rect.SetAnchoredPosition({captionShift, 4});
    }
    return button;
}

}  // namespace

// --- LevelHeroPanel ------------------------------------------------------------------------------

LevelHeroPanel& LevelHeroPanel::Build(const std::string& name, GameObject& parent) {
    auto& root = Theme::Rect(name, parent);
    root.SetSizeDelta({176, 44});
    auto& panel = root.GetGameObject().AddComponent<LevelHeroPanel>();

    // The level: a round gold badge at the card's left end.
    auto& level = Theme::Badge("Level", root.GetGameObject(), "1", Theme::MainColor);
    level.GetRectTransform().SetAnchors({0, 0.5f}, {0, 0.5f});
    level.GetRectTransform().SetSizeDelta({56, 56});
    level.GetRectTransform().SetAnchoredPosition({22, 0});
    panel.levelPanel = Handle<GameObject>(&level.GetGameObject());
    panel.levelLabel = Handle<UIText>(level.GetGameObject().GetComponentInChildren<UIText>());

    auto& bar = Theme::Panel("Progress", root.GetGameObject(), PanelKind::Well);
    auto& barRect = bar.GetRectTransform();
    barRect.SetAnchors({0, 0}, {1, 1});
    // The bar starts at 46 rather than 0, leaving the left end of the card to the level badge.
    barRect.SetOffsetMin({46, 4});
    barRect.SetOffsetMax({0, -4});
    // The bar was created after the badge and would draw over it where they meet, so the badge is
    // moved to the end of the sibling order.
    level.GetGameObject().SetAsLastSibling();
    // The fill always covers the whole mask. Progress is shown through the mask, which
    // ApplyProgress sets from the card counts, so the fill itself needs no resizing.
    auto& maskRect = Theme::Fill("Mask", bar.GetGameObject(), 4);
    auto& mask = maskRect.GetGameObject().AddComponent<platform::RectMask>();
    auto& fill = Theme::Fill("Fill", maskRect.GetGameObject());
    auto& fillPicture = fill.GetGameObject().AddComponent<Picture>();
    fillPicture.SetColor(Theme::ConfirmColor);
    fillPicture.SetRaycastTarget(false);
    auto& label = Theme::Label("Count", bar.GetGameObject(), "", TextRole::Small);
    label.SetFontSize(26);
    label.SetOutline(3, Theme::Outline);
    panel.progressContainer = Handle<GameObject>(&bar.GetGameObject());
    panel.progressLabel = Handle<UIText>(&label);
    panel.progressMask = Handle<platform::RectMask>(&mask);

    // Ready to rise: the bar glows and arrows point up on both sides.
    auto& glow = Theme::Fill("ReadyGlow", bar.GetGameObject(), -4);
    auto& glowPicture = glow.GetGameObject().AddComponent<Picture>();
    glowPicture.SetColor(Hex(0x8CFF6A, 0.35f));
    glowPicture.SetRaycastTarget(false);
    // The glow is created after the mask and the count, and must go to the front of the sibling
    // order to draw behind them.
    glow.GetGameObject().SetAsFirstSibling();
    // The order of this list matters: the glow is 0, the left arrow 1 and the right arrow 2, and
    // RefreshProgress picks the right arrow out by that index for hideArrow.
    panel.readyDecorations.emplace_back(&glow.GetGameObject());
    for (const auto* side : {"ReadyArrowLeft", "ReadyArrowRight"}) {
        auto& arrow = Theme::Icon(side, bar.GetGameObject(), Marker("upgrade"), 40);
        // The comparison goes through std::string so that it compares the text and not two
        // pointers.
        const bool right = std::string(side) == "ReadyArrowRight";
        arrow.GetRectTransform().SetAnchors({right ? 1.0f : 0.0f, 0.5f}, {right ? 1.0f : 0.0f, 0.5f});
        arrow.GetRectTransform().SetAnchoredPosition({right ? 14.0f : 10.0f, 0});
        panel.readyDecorations.emplace_back(&arrow.GetGameObject());
    }
    // Nothing glows until the first RefreshProgress has real counts to judge by.
    for (const auto& decoration : panel.readyDecorations) decoration->SetActive(false);
    return panel;
}

// Level 0 hides the badge and the maximum level hides the bar, as there are no more cards to
// collect. The fields are stored before RefreshProgress because it reads the required count and
// the maximum-level flag from them.
void LevelHeroPanel::Assign(const std::string& kind, const LevelHeroData& data) {
    if (auto* level = levelPanel.TryGet()) level->SetActive(data.Level != 0);
    if (auto* label = levelLabel.TryGet()) label->SetText(std::to_string(data.Level));
    if (auto* progress = progressContainer.TryGet()) progress->SetActive(!data.IsMaxLevel);
    _kind = kind;
    _data = data;
    _maxCards = data.CardsRequired;
    // At the maximum level, or without a user store, the count is taken as 0 and the store isn't
    // asked.
    RefreshProgress(data.IsMaxLevel || !UserEnv::HasInstance() ? 0 : UserEnv::Instance().GetCostCount(kind));
}

// Takes the number of cards owned, from Assign or from a resource event, and redraws everything
// that depends on it. The count is kept in _cards first, as ApplyProgress reads it from there,
// also when LateUpdate calls it later without a new count.
void LevelHeroPanel::RefreshProgress(int current) {
    _cards = current;
    ApplyProgress();
    // The owned count isn't capped: 12 cards where 10 are needed reads "12/10".
    if (auto* label = progressLabel.TryGet()) label->SetText(fmt::format("{}/{}", current, _maxCards));
    // Having exactly the required number is enough, so 10 of 10 is ready and 9 of 10 is not. A
    // hero at the maximum level is never ready, whatever the count.
    const bool ready = !_data.IsMaxLevel && current >= _maxCards;
    for (std::size_t i = 0; i < readyDecorations.size(); ++i)
        if (auto* decoration = readyDecorations[i].TryGet()) decoration->SetActive(ready && !(i == 2 && hideArrow));
    // Listeners hear only of changes. The flag is stored before the event is raised, so a listener
    // that leads back into RefreshProgress with the same counts doesn't raise it again.
    if (ready != _isReady) {
        _isReady = ready;
        _onReadyChanged.Raise(ready);
    }
}

// Sets the mask from the stored counts and notes the width and horizontal scale it was done at,
// which LateUpdate compares against.
void LevelHeroPanel::ApplyProgress() {
    auto* mask = progressMask.TryGet();
    if (mask == nullptr) return;
    UIHelper::UpdateProgress(*mask, _cards, _maxCards);
    _barMeasure = {mask->GetRectTransform().Size().x, mask->GetTransform().LossyScale().x};
}

// The mask's width or scale can change after the counts were applied, for instance once layout has
// run. The progress is then applied again with the same counts; an unchanged bar costs only the
// comparison.
void LevelHeroPanel::LateUpdate() {
    const auto* mask = progressMask.TryGet();
    if (mask == nullptr) return;
    const glm::vec2 measure{mask->GetRectTransform().Size().x, mask->GetTransform().LossyScale().x};
    if (measure != _barMeasure) ApplyProgress();
}

// One subscription serves whichever hero the panel shows, since the handler compares with _kind at
// the time of the event. Changes that happen while the panel is disabled are not heard; the next
// Assign reads the count afresh. Without a user store there is nothing to follow.
void LevelHeroPanel::OnEnable() {
    if (!UserEnv::HasInstance()) return;
    _resources = UserEnv::Instance().ResourceChanged().Subscribe(*this, [this](const ResourceChangedEventArgs& args) {
        if (args.Kind == _kind) RefreshProgress(args.NewCount);
    });
}

// Balances OnEnable, so that a hidden panel isn't called for every resource change.
void LevelHeroPanel::OnDisable() { _resources.Reset(); }

// --- UnitIconView --------------------------------------------------------------------------------

UnitIconView& UnitIconView::Build(GameObject& parent) {
    auto& root = Theme::Rect("UnitIconView", parent);
    root.SetSizeDelta({196, 104});
    // The label stands just under the hero's feet.
    root.SetPivot({0.5f, 1});
    auto& view = root.GetGameObject().AddComponent<UnitIconView>();
    // A long name takes a second line, which rises over the cell's rim rather than shrinking the
    // letters: the label is no wider than a cell, and Russian names often are.
    auto& name = Theme::Label("Name", root.GetGameObject(), "", TextRole::Small, platform::Alignment::LowerCenter);
    name.SetOutline(4, Theme::Outline);
    name.SetWrap(true);
    name.SetLineSpacing(0.85f);
    name.SetAutoSize(true, 22, 27);
    auto& nameRect = name.GetRectTransform();
    nameRect.SetAnchors({0, 1}, {1, 1});
    nameRect.SetPivot({0.5f, 1});
    nameRect.SetSizeDelta({0, 72});
    // Measured from the root's top edge, the name's box runs from 28 above to 72 - 28 = 44 below.
    // The text is aligned to the bottom of it, so a single line sits near the card and a second
    // one grows upwards.
    nameRect.SetAnchoredPosition({0, 28});
    view.nameText = Handle<UIText>(&name);
    auto& card = LevelHeroPanel::Build("LevelHeroPanel", root.GetGameObject());
    card.GetRectTransform().SetAnchors({0.5f, 0}, {0.5f, 0});
    card.GetRectTransform().SetPivot({0.5f, 0});
    // The card is 44 high and stands 8 above the root's bottom, so in a root 104 high its top is
    // 52 below the root's top, 8 clear of the name's box.
    card.GetRectTransform().SetAnchoredPosition({0, 8});
    view.levelHeroPanel = Handle<LevelHeroPanel>(&card);
    auto& lock = Theme::Icon("Lock", root.GetGameObject(), Marker("lock"), 52);
    lock.GetRectTransform().SetAnchors({0.5f, 1}, {0.5f, 1});
    // The root's top edge is at the hero's feet, so a positive offset lifts the lock up over the
    // figure.
    lock.GetRectTransform().SetAnchoredPosition({0, 70});
    view.lockIcon = Handle<GameObject>(&lock.GetGameObject());
    return view;
}

// The kind is kept because SyncName needs it again when the language changes. Without level data
// the whole level card is hidden and keeps its former contents, so it must not be read as this
// hero's.
void UnitIconView::Assign(const std::string& kind, const std::optional<LevelHeroData>& data, bool isLocked) {
    _kind = kind;
    SyncName();
    if (auto* lock = lockIcon.TryGet()) lock->SetActive(isLocked);
    if (auto* panel = levelHeroPanel.TryGet()) {
        panel->GetGameObject().SetActive(data.has_value());
        if (data) panel->Assign(kind, *data);
    }
}

// The kind doubles as the language key of the name. This is apart from Assign so that a language
// change can renew the text without touching the lock or the card.
void UnitIconView::SyncName() {
    if (auto* name = nameText.TryGet())
        name->SetText(_kind.empty() ? std::string() : Hollowgate::Lang::Instance().GetString(_kind));
}

// --- CastleUI ------------------------------------------------------------------------------------

Game::ArrowPanel& CastleUI::ArrowPanel() const { return *arrowPanel; }
// The scene sets this handle after Build has returned, because the menu is made later and under a
// different parent. Calling this earlier would dereference an empty handle.
MainBottomMenu& CastleUI::MainMenu() const { return *mainMenu; }

// The order of creation is the drawing order, as later siblings draw over earlier ones, so a new
// widget's place in this method matters. The squad panel and the pager get only a size here; their
// positions depend on the camera and are set in Play.
CastleUI& CastleUI::Build(GameObject& parent) {
    auto& root = Theme::Fill("CastleUI", parent);
    auto& hud = root.GetGameObject().AddComponent<CastleUI>();
    // Clear of notches and rounded corners.
    root.GetGameObject().AddComponent<PinToSafeArea>();

    // Labels sit under everything else of the HUD.
    auto& labels = Theme::Fill("Labels", root.GetGameObject());
    hud.labelContainer = Handle<platform::RectTransform>(&labels);
    // Kept as a function because the number of cells isn't known here; SyncLockIcons calls it when
    // it needs more labels.
    hud.labelTemplate = [](GameObject& at) -> UnitIconView& { return UnitIconView::Build(at); };

    // The squad's stand: a panel behind the five squad cells with its title.
    auto& party = Theme::Rect("PartyPanel", root.GetGameObject());
    party.SetSizeDelta({1040, 96});
    auto& partyTitle = Theme::Panel("Title", party.GetGameObject(), PanelKind::Raised);
    partyTitle.GetRectTransform().SetSizeDelta({360, 72});
    partyTitle.SetRaycastTarget(false);
    auto& partyLabel = Theme::Label("Label", partyTitle.GetGameObject(), "lb_squad", TextRole::Heading);
    partyLabel.SetOutline(4, Theme::Outline);
    hud.partyPanel = Handle<platform::RectTransform>(&party);

    // The roster pager.
    auto& pagerRect = Theme::Rect("ArrowPanel", root.GetGameObject());
    pagerRect.SetSizeDelta({560, 108});
    auto& pager = pagerRect.GetGameObject().AddComponent<Game::ArrowPanel>();
    auto& prev = Theme::IconButton("PrevPageButton", pagerRect.GetGameObject(), ButtonKind::Main, "\u25C0", 96);
    prev.GetRectTransform().SetAnchors({0, 0.5f}, {0, 0.5f});
    prev.GetRectTransform().SetAnchoredPosition({48, 0});
    auto& next = Theme::IconButton("NextPageButton", pagerRect.GetGameObject(), ButtonKind::Main, "\u25B6", 96);
    next.GetRectTransform().SetAnchors({1, 0.5f}, {1, 0.5f});
    next.GetRectTransform().SetAnchoredPosition({-48, 0});
    auto& dots = Theme::Rect("Dots", pagerRect.GetGameObject());
    // The two 96 wide arrows take 192 of the pager's 560, leaving 368 for the dots' 340.
    dots.SetSizeDelta({340, 48});
    Theme::Row(dots.GetGameObject(), Theme::Step).SetChildAlignment(platform::Alignment::MiddleCenter);
    pager.previousButton = Handle<UIButton>(&prev);
    pager.nextButton = Handle<UIButton>(&next);
    pager.container = Handle<GameObject>(&dots.GetGameObject());
    // Makes the mark for one page. The well is the frame, and only the coloured inner part is
    // given to the item as its dot.
    pager.itemPrefab = [](GameObject& at) -> ArrowPanelItem& {
        auto& well = Theme::Panel("Page", at, PanelKind::Well);
        Theme::Size(well.GetGameObject(), 40, 40);
        well.SetRaycastTarget(false);
        auto& item = well.GetGameObject().AddComponent<ArrowPanelItem>();
        auto& dot = Theme::Fill("Dot", well.GetGameObject(), 8);
        auto& picture = dot.GetGameObject().AddComponent<Picture>();
        picture.SetColor(Theme::MainColor);
        picture.SetRaycastTarget(false);
        item.dot = Handle<GameObject>(&dot.GetGameObject());
        return item;
    };
    hud.arrowPanel = Handle<Game::ArrowPanel>(&pager);

    // Top left: settings. Top right: the day's activities, the dungeon and the blessing.
    auto& settings = Theme::IconButton("SettingsButton", root.GetGameObject(), ButtonKind::Main, "", 120);
    // As in HudButton, the button's empty text gives way to a picture.
    if (auto* glyph = settings.GetGameObject().GetComponentInChildren<UIText>())
        glyph->GetGameObject().SetActive(false);
    Theme::Icon("Icon", settings.GetGameObject(), CastleIcon("cog"), 84).GetRectTransform().SetAnchoredPosition({0, 4});
    settings.GetRectTransform().SetAnchors({0, 1}, {0, 1});
    settings.GetRectTransform().SetAnchoredPosition({96, -96});
    hud.settingsButton = Handle<UIButton>(&settings);
    // Top middle: what the player owns; gold can be bought in the shop, by the button at the gold's right
    // end, which stands clear of the crystals' icon.
    for (const auto& [kind, x, shop] : {std::tuple{"gold_coin", -160.0f, true}, {"crystal", 160.0f, false}}) {
        // The last argument gives only the gold counter its shop button.
        auto& counter = ResourceView::Build(std::string("ResourceView_") + kind, root.GetGameObject(), kind, shop)
                            .GetRectTransform();
        counter.SetAnchors({0.5f, 1}, {0.5f, 1});
        counter.SetAnchoredPosition({x, -96});
    }

    auto& side = Theme::Rect("SideButtons", root.GetGameObject());
    side.SetAnchors({1, 1}, {1, 1});
    side.SetPivot({1, 1});
    side.SetSizeDelta({168, 200});
    // The pivot is the top right corner, so the offset is simply the margin to the right and top
    // edges.
    side.SetAnchoredPosition({-12, -36});
    auto& column = Theme::Column(side.GetGameObject(), 60, {0, 0, 0, 0});
    column.SetChildAlignment(platform::Alignment::UpperCenter);
    auto& hub = HudButton("HubButton", side.GetGameObject(), "scroll-quill", "lb_hub", -10);
    Theme::Size(hub.GetGameObject(), 136, 136);
    hud.hubButton = Handle<UIButton>(&hub);
    hud.hubNotification = Handle<GameObject>(&Dot("Notification", hub.GetGameObject()));
    // The dungeon and the blessing flank the play button, clear of the roster's figures, as both lead into
    // a run as well.
    auto flank = [](UIButton& button, float side) {
        // The anchor and pivot are both at the bottom centre, so the position is the button's
        // lower edge: side -1 puts the dungeon at x = -352 and side 1 the blessing at x = 352.
        auto& rect = button.GetRectTransform();
        rect.SetAnchors({0.5f, 0}, {0.5f, 0});
        rect.SetPivot({0.5f, 0});
        rect.SetSizeDelta({136, 136});
        rect.SetAnchoredPosition({side * FlankX, FlankBottom});
    };
    // Tries left today: a warm halo behind the dungeon button.
    auto& activeRect = Theme::Rect("DungeonActive", root.GetGameObject());
    // Created before the dungeon button so that the halo draws behind it.
    activeRect.SetAnchors({0.5f, 0}, {0.5f, 0});
    activeRect.SetSizeDelta({136 + 96, 136 + 96});
    // The halo is placed by its centre: 288 + 68 = 356 is the middle of the 136 high button. At
    // 232 across it shows 48 units on every side.
    activeRect.SetAnchoredPosition({-FlankX, FlankBottom + 68});
    auto& dungeon =
        HudButton("DungeonButton", root.GetGameObject(), "dungeon-gate", "lb_dungeon", 0, FlankCaptionWidth);
    flank(dungeon, -1);
    hud.dungeonButton = Handle<UIButton>(&dungeon);
    hud.dungeonNotification = Handle<GameObject>(&Dot("Notification", dungeon.GetGameObject()));
    // Adding the picture only now doesn't bring the halo forward, since the order follows the
    // objects and not their components.
    auto& activeGlow = activeRect.GetGameObject().AddComponent<Picture>();
    if (auto sprite = Theme::Sprite("glow")) activeGlow.SetSprite(sprite);
    activeGlow.SetColor(Hex(0xFFD36B, 0.9f));
    activeGlow.SetRaycastTarget(false);
    hud.dungeonActive = Handle<GameObject>(&activeRect.GetGameObject());
    // The trigger has no text yet; Play gives it one.
    hud.dungeonHintTrigger = Handle<HintTrigger>(&dungeon.GetGameObject().AddComponent<HintTrigger>());
    auto& blessing =
        HudButton("BlessingsButton", root.GetGameObject(), "angel-wings", "lb_blessing", 0, FlankCaptionWidth);
    flank(blessing, 1);
    hud.blessingsButton = Handle<UIButton>(&blessing);
    hud.blessingsNotification = Handle<GameObject>(&Dot("Notification", blessing.GetGameObject()));

    // The way into a run: the largest button, just above the bottom menu.
    auto& play = Theme::Button("PlayButton", root.GetGameObject(), ButtonKind::Confirm, "bt_play", 520);
    play.GetRectTransform().SetAnchors({0.5f, 0}, {0.5f, 0});
    play.GetRectTransform().SetPivot({0.5f, 0});
    play.GetRectTransform().SetSizeDelta({520, 156});
    play.GetRectTransform().SetAnchoredPosition({0, 268});
    auto& playIcon = Theme::Icon("Icon", play.GetGameObject(), CastleIcon("crossed-swords"), 84);
    playIcon.GetRectTransform().SetAnchors({0, 0.5f}, {0, 0.5f});
    playIcon.GetRectTransform().SetAnchoredPosition({76, 6});
    // The label starts at 120 to clear the icon, which is centred at 76 and 84 wide and so ends at
    // 118.
    if (auto* label = play.Label()) label->GetRectTransform().SetOffsetMin({120, Theme::PressSink + 4});
    hud.playButton = Handle<UIButton>(&play);
    BuildCheats(hud, root.GetGameObject());
    return hud;
}

// Each listener's id is stored with its button, as OnDestroy needs both to take it off again. A
// button whose handle is empty is skipped. The actions look up the canvas manager at the click,
// not here.
void CastleUI::Start() {
    auto wire = [this](const Handle<UIButton>& handle, std::function<void()> action) {
        if (auto* button = handle.TryGet())
            _listeners.emplace_back(handle, button->Clicked().Add(*this, std::move(action)));
    };
    wire(settingsButton, [] { CanvasManager::Instance().ShowSettingsDialog(); });
    wire(playButton, [] { CanvasManager::Instance().ShowRegionMapDialog(1); });
    wire(dungeonButton, [] { CanvasManager::Instance().ShowEnterDungeonDialog(); });
    wire(hubButton, [] { CanvasManager::Instance().ShowHubDialog(); });
    wire(blessingsButton, [] { CanvasManager::Instance().ShowBlessingDialog(); });
}

void CastleUI::OnDestroy() {
    // A button may be destroyed before the HUD, so each handle is tried before its listener is
    // removed.
    for (auto& [button, id] : _listeners)
        if (auto* live = button.TryGet()) live->Clicked().Remove(id);
    _listeners.clear();
}

// Hero names are set as finished text by SyncName, so they have to be looked up again when the
// language changes. Hidden labels are included, which does no harm because Assign sets the name
// anew when they are next shown.
void CastleUI::OnEnable() {
    _langSubscription = UIText::LangChanged().Subscribe(*this, [this] {
        for (const auto* list : {&_lockIcons, &_selectionIcons})
            for (const auto& label : *list)
                if (auto* view = label.TryGet()) view->SyncName();
    });
}

void CastleUI::OnDisable() { _langSubscription.Reset(); }

// Projects the two world roots into the space of each widget's parent. This happens once per call,
// so the widgets don't follow a camera or root that moves afterwards; the canvas manager and its
// settings must be ready before.
void CastleUI::Play(const platform::Transform& unitsRoot, const platform::Transform& selectedRoot) {
    auto& canvas = CanvasManager::Instance();
    const auto& settings = canvas.UISettings();
    if (auto* pager = arrowPanel.TryGet()) {
        auto& rect = pager->GetRectTransform();
        auto* parent = dynamic_cast<platform::RectTransform*>(rect.Parent());
        const glm::vec3 point = canvas.WorldToScreenPosition(unitsRoot.Position(), parent);
        // The pager goes below the roster's root: with the scene's offset of 175, a root projected
        // to y = 300 puts it at 125.
        rect.SetAnchoredPosition({point.x, point.y - static_cast<float>(settings.CastleUnitsUIOffsetY)});
    }
    if (auto* party = partyPanel.TryGet()) {
        auto* parent = dynamic_cast<platform::RectTransform*>(party->Parent());
        const glm::vec3 point = canvas.WorldToScreenPosition(selectedRoot.Position(), parent);
        // The squad title goes the other way, above its root: with an offset of 215, a root at y =
        // -200 puts it at 15.
        party->SetAnchoredPosition({point.x, point.y + static_cast<float>(settings.CastleSelectedUIOffsetY)});
    }
    if (auto* hint = dungeonHintTrigger.TryGet()) {
        auto data = std::make_shared<TextHintTriggerData>();
        data->DescriptionText = LangHelper::GetRequirement(*References::DUNGEON_REQ);
        // The requirement is already put into words here, so it is passed as raw text.
        data->DescriptionTextType = HintTextType::Raw;
        data->PreferredSide = HintPanel::HintSide::Above;
        hint->Assign(data);
    }
}

// Label i belongs to cell i of its list. Labels are made when the lists grow and are reused
// afterwards, never destroyed here. For example, ten roster cells with figures on seven keep ten
// labels, three of them hidden.
void CastleUI::SyncLockIcons(const std::vector<CastleCell>& unitCells, const std::vector<CastleCell>& selectedCells) {
    auto grow = [this](std::vector<Handle<UnitIconView>>& list, std::size_t count) {
        // Without a template or a container no label can be made and the list stays short, which
        // is why the loops below check both sizes.
        while (list.size() < count && labelTemplate && labelContainer)
            list.emplace_back(&labelTemplate(labelContainer->GetGameObject()));
    };
    grow(_lockIcons, unitCells.size());
    grow(_selectionIcons, selectedCells.size());
    // Everything is hidden first, so a cell that has lost its hero, or a label beyond the current
    // number of cells, needs no handling of its own.
    for (const auto* list : {&_lockIcons, &_selectionIcons})
        for (const auto& label : *list)
            if (auto* view = label.TryGet()) view->GetGameObject().SetActive(false);
    for (std::size_t i = 0; i < unitCells.size() && i < _lockIcons.size(); ++i) {
        const auto& cell = unitCells[i];
        auto* figure = cell.Unit.TryGet();
        auto* view = _lockIcons[i].TryGet();
        if (figure == nullptr || view == nullptr) continue;
        view->GetGameObject().SetActive(true);
        view->Assign(CastleManager::KindOf(*figure), cell.UnitLevelData, cell.Locked);
        PlaceAt(*view, cell);
    }
    for (std::size_t i = 0; i < selectedCells.size() && i < _selectionIcons.size(); ++i) {
        const auto& cell = selectedCells[i];
        auto* figure = cell.Unit.TryGet();
        auto* view = _selectionIcons[i].TryGet();
        // A locked squad cell gets a label even when it is empty. This test also guarantees a
        // figure for the unlocked branch below, which dereferences it.
        if (view == nullptr || (figure == nullptr && !cell.Locked)) continue;
        view->GetGameObject().SetActive(true);
        // The lock wins over a figure: the label then shows the text of this language key in place
        // of a hero's name.
        if (cell.Locked) view->Assign("sel_locked", cell.UnitLevelData, true);
        else
            view->Assign(CastleManager::KindOf(*figure), cell.UnitLevelData, false);
        PlaceAt(*view, cell);
    }
}

// Puts the label's pivot, the middle of its top edge, on the projected position of the hex cell. A
// cell without a hex leaves the label where it was.
void CastleUI::PlaceAt(UnitIconView& label, const CastleCell& cell) {
    auto* hex = cell.Cell.TryGet();
    if (hex == nullptr) return;
    auto* parent = dynamic_cast<platform::RectTransform*>(label.GetRectTransform().Parent());
    const glm::vec3 point = CanvasManager::Instance().WorldToScreenPosition(hex->GetTransform().Position(), parent);
    // Depth is set to 0 so that the label stays in the plane of the canvas, whatever z the
    // projection returned.
    label.GetRectTransform().SetLocalPosition({point.x, point.y, 0.0f});
}

}  // namespace Game
