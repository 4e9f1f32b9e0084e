/*
 * Builds the barracks screen as a tree of UI objects in code and fills it from one set of hero
 * data. The Build functions create each part, store handles to the pieces that change later and
 * leave the pop-ups inactive; since later children draw over earlier ones, the order of creation
 * is also the order of layers. BarracksDialog::Assign stores the data first, then its helpers read
 * that copy to refresh stats, skills and equipment slots. The two pop-ups, SkillHint and
 * HistoryPanel, follow one cycle: Show keeps a callback and activates the object, Hide deactivates
 * it and runs the callback once.
 */
#include "game/screens/barracks/BarracksDialog.h"

#include "game/combat/passives/AbstractUnitPassive.h"
#include "game/combat/units/Unit.h"
#include "game/config/Conf.h"
#include "game/config/HeroRecords.h"
#include "game/config/References.h"
#include "game/screens/barracks/BarracksLayout.h"
#include "game/screens/barracks/HeroUpgrade.h"
#include "game/screens/barracks/StoragePanel.h"
#include "game/screens/barracks/UpgradePanel.h"
#include "game/screens/castle/ModePage.h"
#include "game/screens/info/UnitInfoDialogs.h"
#include "game/state/Equipment.h"
#include "game/state/Hero.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/DialogAnimator.h"
#include "game/ui/EquipmentSlot.h"
#include "game/ui/ItemSlot.h"
#include "game/ui/LangHelper.h"
#include "game/ui/Object3D.h"
#include "game/ui/ScreenFitting.h"
#include "game/ui/StatBlock.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "hollowgate/core/Hollowgate.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RectTransform.h"

namespace Game {

using platform::GameObject;
using platform::Handle;
using platform::Picture;
using platform::RectTransform;

namespace {

using namespace BarracksLayout;

// Places a full-width band by its distance from the parent's top edge. The y axis points up, so
// distances turn negative: top 10, height 100 and inset 20 give offsets from (20, -110) to (-20,
// -10), a band 100 high and 40 narrower than the parent.
RectTransform& TopBand(const std::string& name, GameObject& parent, float top, float height, float inset) {
    auto& rect = Theme::Rect(name, parent);
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetOffsetMin({inset, -(top + height)});
    rect.SetOffsetMax({-inset, -top});
    return rect;
}

// Mirror of TopBand, measured up from the lower edge, so the vertical offsets stay positive:
// bottom 10 and height 100 span y from 10 to 110.
RectTransform& BottomBand(const std::string& name, GameObject& parent, float bottom, float height, float inset) {
    auto& rect = Theme::Rect(name, parent);
    rect.SetAnchors({0, 0}, {1, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetOffsetMin({inset, bottom});
    rect.SetOffsetMax({-inset, bottom + height});
    return rect;
}

// A full-screen, invisible button that catches every press; with a filter it lets chosen ones through.
platform::Button& Catcher(GameObject& parent, Handle<CanvasRaycastFilter>* filter) {
    // The catcher is a child of the given parent, so callers create it before their panel; the
    // panel then lies above it and takes its own presses.
    auto& bg = Theme::Fill("Bg", parent);
    auto& picture = bg.GetGameObject().AddComponent<Picture>();
    // The picture does two jobs: its dark tint shades the screen behind the pop-up, and it is the
    // graphic the button is pressed through.
    picture.SetColor(Hex(0x0E0B1C, 0.35f));
    auto& button = bg.GetGameObject().AddComponent<platform::Button>();
    button.SetTargetGraphic(&picture);
    button.SetPressSink(0);
    bg.GetGameObject().AddComponent<FullScreenStretcher>();
    // The filter is optional and goes back through the pointer. With null no filter component is
    // added, as for the history panel, where no press is meant to pass to the screen below.
    if (filter != nullptr)
        *filter = Handle<CanvasRaycastFilter>(&bg.GetGameObject().AddComponent<CanvasRaycastFilter>());
    return button;
}

// A stat row: its picture and the value with its change.
StatItem& StatRow(const std::string& name, GameObject& parent, const std::string& icon) {
    // The row, its icon and the value share one height, 52, so the rows line up across both
    // columns of the stats panel.
    auto& row = Theme::Rect(name, parent);
    Theme::Row(row.GetGameObject(), Theme::Step).SetChildAlignment(platform::Alignment::MiddleLeft);
    Theme::Size(row.GetGameObject(), 0, 52);
    Theme::Icon("Icon", row.GetGameObject(), AddressableImage::GetAtlasedSpritePath(StatBlock::StatIconsAtlas, icon),
                52);
    // The caller gets the StatItem, not the row around it, because the value is what changes
    // later; flexible width lets it take what the icon leaves.
    auto& item = StatItem::Build(row.GetGameObject(), "Stat");
    Theme::Size(item.GetGameObject(), 0, 52).SetFlexibleWidth(1);
    return item;
}

// Stacks a skill item over its caption. The 150 for the item, the gap of 4 and the 48 of the
// caption make 202, which fits the cell's 216.
SkillItem& SkillCell(const std::string& name, GameObject& parent, const std::string& captionKey) {
    auto& column = Theme::Rect(name + "Cell", parent);
    Theme::Column(column.GetGameObject(), 4).SetChildAlignment(platform::Alignment::UpperCenter);
    Theme::Size(column.GetGameObject(), 204, 216);
    auto& item = SkillItem::Build(column.GetGameObject(), 150);
    // The plain name goes to the item itself, while the column around it carries the same name
    // with "Cell" added, so the two can be told apart in the tree.
    item.GetGameObject().SetName(name);
    auto& caption = Theme::Label("Caption", column.GetGameObject(), captionKey, TextRole::Small);
    // Without wrapping, a long translated caption has to fit by shrinking, down to size 24,
    // instead of breaking into a second line that the fixed height has no room for.
    caption.SetAutoSize(true, 24, Theme::SmallSize);
    caption.SetWrap(false);
    caption.SetOutline(3, Theme::Outline);
    Theme::Size(caption.GetGameObject(), 204, 48);
    return item;
}

}  // namespace

// --- SkillHint -----------------------------------------------------------------------------------

SkillHint& SkillHint::Build(GameObject& parent) {
    // The root covers the whole parent so that its catcher can, too; the visible panel is a
    // smaller child added after it.
    auto& root = Theme::Fill("SkillHint", parent);
    auto& hint = root.GetGameObject().AddComponent<SkillHint>();
    hint.m_BgButton = Handle<platform::Button>(&Catcher(root.GetGameObject(), &hint.m_CanvasRaycastFilter));
    auto& panel = Theme::Panel("Panel", root.GetGameObject(), PanelKind::Raised);
    auto& rect = panel.GetRectTransform();
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    // The two vertical offsets differ by just 1, a starting height that the size fitter below
    // replaces with the height of the content. With the pivot on the top edge, the panel keeps its
    // place under the header and grows downwards.
    rect.SetOffsetMin({Theme::Inset, -HeaderHeight - 1});
    rect.SetOffsetMax({-Theme::Inset, -HeaderHeight});
    Theme::Column(panel.GetGameObject(), Theme::Step, {Theme::Inset, Theme::Inset, Theme::Gap, Theme::Gap});
    panel.GetGameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    hint.m_SpellInfoPanel = Handle<SpellInfoPanel>(&SpellInfoPanel::Build(panel.GetGameObject()));
    // Wiring comes after the handles are set, since Wire looks the button up through m_BgButton
    // and adds no listener when that handle is empty.
    hint.Wire();
    root.GetGameObject().SetActive(false);
    return hint;
}

// Keeps the listener's id, because OnDestroy needs it to take exactly this listener off again.
void SkillHint::Wire() {
    if (auto* bg = m_BgButton.TryGet()) _bgListener = bg->Clicked().Add(*this, [this] { Hide(); });
}

// The handle is looked up anew, as the button may already be gone when the hint is destroyed; then
// there is nothing to remove.
void SkillHint::OnDestroy() {
    if (auto* bg = m_BgButton.TryGet()) bg->Clicked().Remove(_bgListener);
}

// Common part of Show and ShowPassive. Opening the hint again while it is open replaces the stored
// callback without running the former one, so a caller that relies on it should call Hide first.
void SkillHint::Open(SkillItem& cell, std::function<void()> onHide,
                     const std::vector<platform::RectTransform*>& targets) {
    _onHide = std::move(onHide);
    _skillItem = Handle<SkillItem>(&cell);
    GetGameObject().SetActive(true);
    // The targets are set on each opening, so the areas that stay tappable belong to the current
    // cell and not to the one shown before.
    if (auto* filter = m_CanvasRaycastFilter.TryGet()) filter->SetAllowedTargets(targets);
}

void SkillHint::Show(SkillItem& cell, const SpellInfoPanelData& data, std::function<void()> onHide,
                     const std::vector<platform::RectTransform*>& allowedTargets) {
    Open(cell, std::move(onHide), allowedTargets);
    if (auto* panel = m_SpellInfoPanel.TryGet()) panel->Assign(data);
}

// Differs from Show just in the kind of data the info panel receives; opening, callback and
// allowed targets work the same way.
void SkillHint::ShowPassive(SkillItem& cell, const PassiveInfoPanelData& data, std::function<void()> onHide,
                            const std::vector<platform::RectTransform*>& allowedTargets) {
    Open(cell, std::move(onHide), allowedTargets);
    if (auto* panel = m_SpellInfoPanel.TryGet()) panel->AssignPassive(data);
}

void SkillHint::Hide() {
    GetGameObject().SetActive(false);
    // The exchange empties the member before the call, so a callback that calls Hide again finds
    // nothing to run and cannot recurse. A second Hide is harmless for the same reason. The cell's
    // handle is still set while the callback runs and is cleared after it.
    if (auto onHide = std::exchange(_onHide, nullptr)) onHide();
    _skillItem.Reset();
}

// --- HistoryPanel --------------------------------------------------------------------------------

HistoryPanel& HistoryPanel::Build(GameObject& parent) {
    // Same scheme as SkillHint::Build, but the panel has a fixed area and two ways to close: the
    // button in it and the catcher around it.
    auto& root = Theme::Fill("HistoryPanel", parent);
    auto& history = root.GetGameObject().AddComponent<HistoryPanel>();
    history.m_BgCloseButton = Handle<platform::Button>(&Catcher(root.GetGameObject(), nullptr));
    auto& panel = Theme::Panel("Panel", root.GetGameObject(), PanelKind::Panel);
    auto& rect = panel.GetRectTransform();
    rect.SetAnchors({0, 0}, {1, 1});
    // Anchored to all four sides, the panel fills the space between the header and the hero's
    // card, whatever the height of the screen.
    rect.SetOffsetMin({Theme::Inset, Bottom + CardHeight});
    rect.SetOffsetMax({-Theme::Inset, -HeaderHeight});
    Theme::Column(panel.GetGameObject(), Theme::Gap, {Theme::Inset, Theme::Inset, Theme::Inset, Theme::Inset})
        .SetChildAlignment(platform::Alignment::UpperCenter);
    Theme::Title("Title", panel.GetGameObject(), "lb_unit_story");
    auto& story = Theme::Label("Story", panel.GetGameObject(), "", TextRole::Body, platform::Alignment::UpperLeft);
    // A long story first shrinks, down to size 28. The flexible height on the next line gives the
    // text the space left between the title and the button.
    story.SetAutoSize(true, 28, Theme::BodySize);
    Theme::Size(story.GetGameObject(), 0, 0).SetFlexibleHeight(1);
    auto& close = Theme::Button("HistoryCloseButton", panel.GetGameObject(), ButtonKind::Main, "lb_ok", 360);
    history.m_CloseButton = Handle<UIButton>(&close);
    history.m_StoryText = Handle<UIText>(&story);
    history.Wire();
    root.GetGameObject().SetActive(false);
    return history;
}

void HistoryPanel::Wire() {
    // The cast gives both list entries the one pointer type that the braced list needs. A missing
    // button yields null and is skipped, so the panel still works with just one of the two.
    for (platform::Button* button : {static_cast<platform::Button*>(m_CloseButton.TryGet()), m_BgCloseButton.TryGet()})
        if (button != nullptr) _listeners.emplace_back(button, button->Clicked().Add(*this, [this] { Hide(); }));
}

// Each stored pair holds a handle and not a pointer, so a button destroyed earlier is passed over
// instead of being touched.
void HistoryPanel::OnDestroy() {
    for (auto& [button, id] : _listeners)
        if (auto* live = button.TryGet()) live->Clicked().Remove(id);
    _listeners.clear();
}

// The text is fetched on each opening, so one panel serves every hero; the callback is replaced,
// as in SkillHint::Open.
void HistoryPanel::Show(const std::string& unitKind, std::function<void()> onHide) {
    _onHide = std::move(onHide);
    GetGameObject().SetActive(true);
    if (auto* story = m_StoryText.TryGet()) story->SetText(HeroExtraInfoDialog::GetTotalStoryText(unitKind));
}

void HistoryPanel::Hide() {
    GetGameObject().SetActive(false);
    // As in SkillHint::Hide, the member is emptied before the call, so the callback runs at most
    // once per Show.
    if (auto onHide = std::exchange(_onHide, nullptr)) onHide();
}

// --- BarracksDialog ------------------------------------------------------------------------------

BarracksDialog& BarracksDialog::Build(GameObject& parent) {
    // The sections below are added from back to front. Moving one changes what it covers and which
    // presses it receives, not just its place in the code.
    auto& root = Theme::Fill("BarracksDialog", parent);
    auto& dialog = root.GetGameObject().AddComponent<BarracksDialog>();
    // The dialog brings its own backdrop picture, created below as the first child so that
    // everything else draws over it.
    dialog.ShowBackground = false;
    root.GetGameObject().AddComponent<DialogAnimator>();
    auto& object = root.GetGameObject();

    auto& backdrop = Theme::Fill("Backdrop", object);
    auto& backdropImage = backdrop.GetGameObject().AddComponent<AddressableImage>();
    backdropImage.SetFittingMode(STRETCH_EXPAND);
    backdropImage.Load("Backdrops/barracks.png");
    FitModePageToFrame(root, backdrop);

    // The figure stands in the middle, between the slot columns.
    auto& figureZone = Theme::Rect("FigureZone", object);
    figureZone.SetAnchors({0, 1}, {1, 1});
    figureZone.SetPivot({0.5f, 1});
    figureZone.SetOffsetMin({0, -(HeaderHeight + FigureHeight)});
    figureZone.SetOffsetMax({0, -HeaderHeight});
    auto& stage = Theme::Rect("Object3DImage", figureZone.GetGameObject());
    stage.SetAnchors({0, 0}, {1, 1});
    // The stage gives up a slot's width plus an inset on both sides, which keeps the figure, its
    // arrows and the locked plate clear of the slot columns.
    stage.SetOffsetMin({SlotSize + Theme::Inset, 0});
    stage.SetOffsetMax({-(SlotSize + Theme::Inset), 0});
    auto& image = stage.GetGameObject().AddComponent<Picture>();
    image.SetColor(glm::vec4(1.0f));
    auto& rotate = stage.GetGameObject().AddComponent<UI3DDragRotateY>();
    dialog.m_Object3DImage = Handle<Picture>(&image);
    dialog.m_Object3DDragRotate = Handle<UI3DDragRotateY>(&rotate);

    auto& locked = Theme::Panel("LockedHeroPanel", stage.GetGameObject(), PanelKind::Well);
    auto& lockedRect = locked.GetRectTransform();
    // Anchor and pivot both sit at the bottom centre, so the plate keeps its size of 420 by 96 on
    // any screen and stands one gap above the stage's lower edge.
    lockedRect.SetAnchors({0.5f, 0}, {0.5f, 0});
    lockedRect.SetPivot({0.5f, 0});
    lockedRect.SetSizeDelta({420, 96});
    lockedRect.SetAnchoredPosition({0, Theme::Gap});
    // The plate lies over the figure; taking no presses itself, it leaves the drag that turns the
    // figure to the stage behind it.
    locked.SetRaycastTarget(false);
    Theme::Row(locked.GetGameObject(), Theme::Step, {Theme::Gap, Theme::Gap, 0, 0})
        .SetChildAlignment(platform::Alignment::MiddleCenter);
    auto& lockIcon = Theme::Icon("Lock", locked.GetGameObject(),
                                 AddressableImage::GetAtlasedSpritePath("UI/Markers/Markers", "lock"), 64);
    lockIcon.SetRaycastTarget(false);
    auto& lockedLabel = Theme::Label("Label", locked.GetGameObject(), "lb_closed_hero", TextRole::Heading);
    lockedLabel.SetWrap(false);
    lockedLabel.SetAutoSize(true, 28, Theme::HeadingSize);
    Theme::Size(lockedLabel.GetGameObject(), 300, 80);
    dialog.m_LockedHeroPanel = Handle<GameObject>(&locked.GetGameObject());

    auto& prev = Theme::IconButton("PrevHeroButton", stage.GetGameObject(), ButtonKind::Main, "\u25C0", 108);
    prev.GetRectTransform().SetAnchors({0, 0.5f}, {0, 0.5f});
    // The position refers to the button's centre: 54 is half of its 108 width, so its outer edge
    // ends up one Step inside the stage. The next button mirrors this with a negative offset.
    prev.GetRectTransform().SetAnchoredPosition({54 + Theme::Step, 0});
    auto& next = Theme::IconButton("NextHeroButton", stage.GetGameObject(), ButtonKind::Main, "\u25B6", 108);
    next.GetRectTransform().SetAnchors({1, 0.5f}, {1, 0.5f});
    next.GetRectTransform().SetAnchoredPosition({-54 - Theme::Step, 0});
    dialog.m_PrevHeroButton = Handle<UIButton>(&prev);
    dialog.m_NextHeroButton = Handle<UIButton>(&next);

    // While the storage is open the figure steps back; the slots stay bright above the shade.
    auto& storageBg = Theme::Fill("ActiveStorageBg", figureZone.GetGameObject());
    auto& storageShade = storageBg.GetGameObject().AddComponent<Picture>();
    storageShade.SetColor(Hex(0x0E0B1C, 0.45f));
    // The shade is there to be seen, not pressed, so presses go on to what lies behind it. It
    // starts inactive, since the storage is closed at first.
    storageShade.SetRaycastTarget(false);
    storageBg.GetGameObject().AddComponent<FullScreenStretcher>();
    storageBg.GetGameObject().SetActive(false);
    dialog.m_ActiveStorageBg = Handle<GameObject>(&storageBg.GetGameObject());

    // Slot columns: weapon, helmet, armour and the special on the left; amulet, gloves, boots and the
    // story on the right.
    auto& heroPanel = figureZone.GetGameObject().AddComponent<Game::HeroPanel>();
    // Builds one column of full zone height. Anchor and pivot share the same side, so the offset
    // is the margin to the edge: for the right column x is 1 and the offset -Gap, which puts its
    // right edge one gap inside the zone.
    const auto column = [&figureZone](const std::string& name, bool right) -> GameObject& {
        auto& rect = Theme::Rect(name, figureZone.GetGameObject());
        rect.SetAnchors({right ? 1.0f : 0.0f, 0}, {right ? 1.0f : 0.0f, 1});
        rect.SetPivot({right ? 1.0f : 0.0f, 0.5f});
        rect.SetSizeDelta({SlotSize, 0});
        rect.SetAnchoredPosition({right ? -Theme::Gap : Theme::Gap, 0});
        Theme::Column(rect.GetGameObject(), Theme::Gap * 0.5f).SetChildAlignment(platform::Alignment::MiddleCenter);
        return rect.GetGameObject();
    };
    auto& left = column("LeftSlots", false);
    auto& right = column("RightSlots", true);
    // Each slot is created with its equipment type, and AssignHeroPanel later uses the type paired
    // with each slot to find the hero's item, so the two must agree.
    const auto slot = [](const std::string& name, GameObject& parent, EquipmentType type) {
        return Handle<HeroEquipmentSlot>(&HeroEquipmentSlot::Build(name, parent, type, SlotSize));
    };
    heroPanel.m_WeaponSlot = slot("WeaponSlot", left, EquipmentType::Weapon);
    heroPanel.m_HelmetSlot = slot("HelmetSlot", left, EquipmentType::Helmet);
    heroPanel.m_ArmorSlot = slot("ArmorSlot", left, EquipmentType::Armor);
    heroPanel.m_SpecialSlot = slot("SpecialSlot", left, EquipmentType::Special);
    heroPanel.m_AccessorySlot = slot("AccessorySlot", right, EquipmentType::Accessory);
    heroPanel.m_GlovesSlot = slot("GlovesSlot", right, EquipmentType::Gloves);
    heroPanel.m_BootsSlot = slot("BootsSlot", right, EquipmentType::Boots);
    auto& history = Theme::IconButton("HistoryButton", right, ButtonKind::Advert, "", SlotSize);
    Theme::Icon("Icon", history.GetGameObject(),
                AddressableImage::GetAtlasedSpritePath("Barrack/BarrackIcon/BarrackIcon", "story"), SlotSize * 0.62f)
        .GetRectTransform()
        .SetAnchoredPosition({0, Theme::PressSink / 2});
    heroPanel.m_HistoryButton = Handle<UIButton>(&history);
    dialog.m_HeroPanel = Handle<Game::HeroPanel>(&heroPanel);

    // The header: the hero's name on the ribbon and its class under it.
    auto& header = TopBand("Header", object, Theme::Gap, HeaderHeight - Theme::Gap, Theme::Inset);
    // The band starts one Gap below the top and is HeaderHeight minus Gap high, so it ends at
    // HeaderHeight, exactly where the figure zone begins.
    Theme::Column(header.GetGameObject(), 0).SetChildAlignment(platform::Alignment::UpperCenter);
    auto& name = Theme::Title("HeroNameLabel", header.GetGameObject(), "");
    Theme::Size(name.GetGameObject(), 780, Theme::RibbonHeight);
    auto& heroClass = Theme::Label("HeroClassLabel", header.GetGameObject(), "", TextRole::Heading);
    heroClass.SetOutline(4, Theme::Outline);
    Theme::Size(heroClass.GetGameObject(), 780, 64);
    dialog.m_HeroNameLabel = Handle<UIText>(&name);
    dialog.m_HeroClassLabel = Handle<UIText>(&heroClass);

    // Seven stats in two columns; the last place opens the stats help.
    auto& stats = Theme::Panel("HeroStats", object, PanelKind::Well);
    auto& statsRect = stats.GetRectTransform();
    statsRect.SetAnchors({0, 1}, {1, 1});
    statsRect.SetPivot({0.5f, 1});
    statsRect.SetOffsetMin({Theme::Inset, -(StatsTop + StatsHeight)});
    statsRect.SetOffsetMax({-Theme::Inset, -StatsTop});
    Theme::Row(stats.GetGameObject(), Theme::Inset, {Theme::Inset, Theme::Inset, Theme::Step, Theme::Step});
    auto& heroStats = stats.GetGameObject().AddComponent<HeroStats>();
    auto& statsLeft = Theme::Rect("Left", stats.GetGameObject());
    // Forced height makes the entries share the column evenly. With four stats on the left, and
    // three stats and the help row on the right, both columns get four rows that line up.
    Theme::Column(statsLeft.GetGameObject(), 0).SetChildForceExpandHeight(true);
    // Both columns have width 0 and the same flexible share, so each takes half of the panel
    // regardless of the length of its values.
    Theme::Size(statsLeft.GetGameObject(), 0, 0).SetFlexibleWidth(1);
    auto& statsRight = Theme::Rect("Right", stats.GetGameObject());
    Theme::Column(statsRight.GetGameObject(), 0).SetChildForceExpandHeight(true);
    Theme::Size(statsRight.GetGameObject(), 0, 0).SetFlexibleWidth(1);
    heroStats.m_HealthStatItem = Handle<StatItem>(&StatRow("Health", statsLeft.GetGameObject(), "heal"));
    heroStats.m_PhysicalDamageStatItem =
        Handle<StatItem>(&StatRow("PhysicalDamage", statsLeft.GetGameObject(), "damage"));
    heroStats.m_MagicalDamageStatItem =
        Handle<StatItem>(&StatRow("MagicalDamage", statsLeft.GetGameObject(), "magic_damage"));
    heroStats.m_DefenceStatItem = Handle<StatItem>(&StatRow("Defence", statsLeft.GetGameObject(), "shield"));
    heroStats.m_AttackSpeedStatItem =
        Handle<StatItem>(&StatRow("AttackSpeed", statsRight.GetGameObject(), "speed_attack"));
    heroStats.m_CriticalChanceStatItem =
        Handle<StatItem>(&StatRow("CriticalChance", statsRight.GetGameObject(), "crit_rate"));
    heroStats.m_CriticalDamageStatItem =
        Handle<StatItem>(&StatRow("CriticalDamage", statsRight.GetGameObject(), "crit"));
    auto& helpRow = Theme::Rect("StatsHelp", statsRight.GetGameObject());
    Theme::Row(helpRow.GetGameObject(), 0).SetChildAlignment(platform::Alignment::MiddleRight);
    // The help row has the height of a stat row although its button is 64 high; the larger number
    // here would put the two columns out of step.
    Theme::Size(helpRow.GetGameObject(), 0, 52);
    auto& help = Theme::IconButton("StatItemsButton", helpRow.GetGameObject(), ButtonKind::Main, "?", 64);
    dialog.m_StatItemsButton = Handle<UIButton>(&help);
    dialog.m_HeroStats = Handle<HeroStats>(&heroStats);

    // The hints draw under the skill cells and the card, which stay tappable while a hint is open.
    dialog.m_SkillHint = Handle<Game::SkillHint>(&Game::SkillHint::Build(object));
    dialog.m_HeroUpgradeHint = Handle<Game::HeroUpgradeHint>(&Game::HeroUpgradeHint::Build(object));

    // The two skills and two passives.
    auto& skills = Theme::Rect("Skills", object);
    // Stretches from LowerTop, measured from the top, down to the upper edge of the card, so the
    // cells absorb the difference between tall and short screens.
    skills.SetAnchors({0, 0}, {1, 1});
    skills.SetOffsetMin({Theme::Inset, Bottom + CardHeight});
    skills.SetOffsetMax({-Theme::Inset, -LowerTop});
    Theme::Row(skills.GetGameObject(), Theme::Step).SetChildAlignment(platform::Alignment::MiddleCenter);
    dialog.m_AttackSkillItem =
        Handle<SkillItem>(&SkillCell("AttackSkillItem", skills.GetGameObject(), "info_attack_skill_type"));
    dialog.m_UltimateSkillItem =
        Handle<SkillItem>(&SkillCell("UltimateSkillItem", skills.GetGameObject(), "lb_skill_ultimate"));
    // Despite its name this cell shows the first passive, and the one after it the second;
    // AssignSkillItems fills both through AssignPassive.
    dialog.m_ActiveSkillItem =
        Handle<SkillItem>(&SkillCell("ActiveSkillItem", skills.GetGameObject(), "lb_skill_passive"));
    dialog.m_PassiveSkillItem =
        Handle<SkillItem>(&SkillCell("PassiveSkillItem", skills.GetGameObject(), "lb_skill_passive"));

    // The hero's card: the screen's main action, where the thumb rests.
    auto& cardBand = BottomBand("CardBand", object, Bottom, CardHeight, Theme::Inset);
    auto& card = HeroUpgradeCard::Build("HeroCard", cardBand.GetGameObject());
    card.GetRectTransform().Stretch();
    dialog.m_HeroCard = Handle<HeroUpgradeCard>(&card);

    // These panels come last so that they draw over the skill cells and the card, unlike the two
    // hints created before those.
    dialog.m_StoragePanel = Handle<Game::StoragePanel>(&Game::StoragePanel::Build(object));
    dialog.m_UpgradePanel = Handle<Game::UpgradePanel>(&Game::UpgradePanel::Build(object));
    dialog.m_HistoryPanel = Handle<Game::HistoryPanel>(&Game::HistoryPanel::Build(object));
    return dialog;
}

// The order is attack, ultimate, first passive, second passive. An entry is null when its handle
// is empty, so callers have to check each one.
std::vector<SkillItem*> BarracksDialog::SkillItems() const {
    return {m_AttackSkillItem.TryGet(), m_UltimateSkillItem.TryGet(), m_ActiveSkillItem.TryGet(),
            m_PassiveSkillItem.TryGet()};
}

// Shows a new hero or new state. The data must hold a hero, as it is read here without a check. It
// is stored before the helpers run, because they take no data argument and work from the member.
void BarracksDialog::Assign(const BarracksDialogData& data, const std::optional<HeroStats::CustomArgs>& args) {
    Data = data;
    const std::string& kind = data.Hero->Kind;
    // The class comes from the hero's own record when there is one, and otherwise from the
    // configuration by kind.
    if (auto* label = m_HeroClassLabel.TryGet())
        label->SetText(
            LangHelper::GetHeroClassName(data.Hero->HeroData ? data.Hero->HeroData->Class : Conf::GetHeroClass(kind)));
    if (auto* label = m_HeroNameLabel.TryGet()) label->SetText(LangHelper::GetUnitName(kind));
    if (auto* card = m_HeroCard.TryGet()) card->Assign(kind, data.IsSoonInGame, data.UnitLevelData);
    if (auto* locked = m_LockedHeroPanel.TryGet()) locked->SetActive(data.IsLockedHero);
    // The stats also depend on the storage panel's current choice, so this call can be repeated
    // alone when just that choice changes.
    SyncHeroStats(args);
    AssignSkillItems();
    AssignHeroPanel();
}

// Fills the four cells. An exception is reported and goes no further, so Assign still reaches the
// equipment slots; cells not yet filled at that point keep what they showed before.
void BarracksDialog::AssignSkillItems() {
    try {
        // Returns the spell of the first skill of the given type, or an empty string when the hero
        // has none.
        const auto spellOf = [this](SkillType type) {
            for (const auto& skill : Data.Skills)
                if (skill.SkillType == type) return skill.SpellKind();
            return std::string();
        };
        const auto& kind = Data.Hero->Kind;
        const auto* soon = References::SoonInGameUnits.TryGet(kind);
        auto* unit = Data.Unit.TryGet();
        const auto passiveOf = [soon, unit](bool first) -> std::string {
            // A unit listed as coming soon takes its passives from the list, at positions 2 and 3,
            // even if a unit object exists. The size is tested first: a list of 3 entries gives
            // the first passive from index 2, and an empty string for the second, as 3 is not
            // greater than 3.
            if (soon != nullptr) return soon->size() > (first ? 2u : 3u) ? (*soon)[first ? 2 : 3] : std::string();
            if (unit == nullptr) return {};
            // With no entry in the list the live unit is asked; a missing unit or an unset passive
            // ends in an empty string as well.
            const auto& passive = first ? unit->Passive1() : unit->Passive2();
            return passive ? passive->PassiveKind : std::string();
        };
        // Each cell gets a fresh shared object, so no two cells depend on the same data.
        const auto skillData = [&spellOf](SkillType type) {
            auto data = std::make_shared<SkillItemData>();
            data->SkillType = type;
            data->SpellKind = spellOf(type);
            return data;
        };
        const auto passiveData = [&passiveOf](bool first) {
            auto data = std::make_shared<PassiveSkillItemData>();
            data->IsPassive1 = first;
            data->SpellKind = passiveOf(first);
            return data;
        };
        if (auto* cell = m_AttackSkillItem.TryGet()) cell->Assign(skillData(SkillType::Attack));
        if (auto* cell = m_UltimateSkillItem.TryGet()) cell->Assign(skillData(SkillType::Ultimate));
        if (auto* cell = m_ActiveSkillItem.TryGet()) cell->AssignPassive(passiveData(true));
        if (auto* cell = m_PassiveSkillItem.TryGet()) cell->AssignPassive(passiveData(false));
    } catch (...) {
        Hollowgate::Hollowgate::ReportError("BarracksDialog", "BarracksDialog.AssignSkillItems: failed",
                                            std::current_exception());
    }
}

// Gives each slot the hero's item of its type. Unlike Assign, it accepts missing data and returns
// early without a panel or a hero.
void BarracksDialog::AssignHeroPanel() {
    auto* panel = m_HeroPanel.TryGet();
    if (panel == nullptr || !Data.Hero) return;
    for (const auto& entry : panel->Slots()) {
        auto* slot = entry.Slot.TryGet();
        if (slot == nullptr) continue;
        auto data = std::make_shared<EquipmentSlotData>();
        data->Equipment = Data.Hero->GetEquipmentByType(entry.Type);
        data->ItemSlot = ItemSlot::CreateDataOrEmpty(data->Equipment, true, true);
        slot->Assign(data);
    }
    // The marks follow once the slots hold their new data. As a separate method, this step can
    // also be repeated without rebuilding the slots.
    SyncHeroPanelNotifications();
}

void BarracksDialog::SyncHeroPanelNotifications() {
    if (auto* panel = m_HeroPanel.TryGet(); panel != nullptr && Data.Hero)
        panel->SyncNotificationIcons(true, Data.IsLockedHero, Data.Hero->Kind);
}

// Hands the hero to the stats block along with the item that would come off and the one that would
// go on. Both stay null while the storage has no data.
void BarracksDialog::SyncHeroStats(const std::optional<HeroStats::CustomArgs>& args) {
    auto* stats = m_HeroStats.TryGet();
    if (stats == nullptr || !Data.Hero) return;
    std::shared_ptr<Equipment> remove;
    std::shared_ptr<Equipment> add;
    if (auto* storage = m_StoragePanel.TryGet(); storage != nullptr && storage->Data) {
        // The two lookups are independent: with an empty slot on the hero there may be a selected
        // item but no worn one, and then just the second pointer is set.
        if (auto worn = storage->FindCellData(storage->Data->UsingEquipment)) remove = worn->GetFakeOrRealSource();
        if (auto selected = storage->FindCellData(storage->Data->SelectEquipment))
            add = selected->GetFakeOrRealSource();
    }
    stats->Sync(*Data.Hero, remove, add, args);
}

// Returns null when no hero has been assigned yet, so it can be called before the first Assign.
std::shared_ptr<Equipment> BarracksDialog::GetHeroEquipment(EquipmentType type) const {
    return Data.Hero ? Data.Hero->GetEquipmentByType(type) : nullptr;
}

}  // namespace Game
