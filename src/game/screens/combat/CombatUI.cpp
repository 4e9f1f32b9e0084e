/*
 * Builds the combat HUD as a tree of UI objects and keeps it in step with the fight. The Build
 * functions create the objects once and store handles to the parts that change, and the setters
 * write new values through those handles, skipping a part that no longer exists. Health bars live
 * in an active list and a cache: a bar is taken from the cache or built, bound to a unit, moved
 * over it on each fixed tick, and put back when the unit goes. Start connects the buttons, which
 * mostly pass clicks on to Combat, while OnEnable and OnDisable hold the language and tick
 * subscriptions.
 */
#include "game/screens/combat/CombatUI.h"

#include "game/admin/DebugElement.h"
#include "game/combat/run/Combat.h"
#include "game/combat/units/IBuffData.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitManager.h"
#include "game/combat/units/UnitMaterialHandler.h"
#include "game/config/CombatRecords.h"
#include "game/config/References.h"
#include "game/config/SpellRecords.h"
#include "game/screens/combat/LogPanelBoardUI.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/PressWidgets.h"
#include "game/ui/ScreenFitting.h"
#include "game/ui/StarsPanel.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIHelper.h"
#include "game/ui/UIText.h"
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/lang/Lang.h"
#include "platform/animation/Tweens.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasRaycaster.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransformUtility.h"

#include <fmt/format.h>

namespace Game {

using platform::GameObject;
using platform::Handle;
using platform::Picture;
using platform::RectTransform;

namespace {

constexpr const char* HudAtlas = "Combat/HudIcons/HudIcons";
// Used both for the root's width and for the widths from which the mask paddings are worked out,
// so the two stay in agreement.
constexpr float BarWidth = 150;
constexpr float ItemCell = 46;
// The number of item cells built under a bar, and also the cap on how many are shown at once.
constexpr int ItemSlots = 3;
constexpr int LifeIcons = 3;

std::string HudIcon(const std::string& name) { return AddressableImage::GetAtlasedSpritePath(HudAtlas, name); }

// A bar cut by a mask; the caller keeps the mask and its full width.
platform::RectMask& MaskedBar(const std::string& name, GameObject& parent, glm::vec4 color, float height) {
    // The frame hangs from the parent's top edge and spans its width, and the fill covers the
    // frame. The bar is shortened later by padding the mask from the right, so the fill itself is
    // never resized.
    auto& frame = Theme::Rect(name, parent);
    frame.SetAnchors({0, 1}, {1, 1});
    frame.SetPivot({0.5f, 1});
    frame.SetSizeDelta({0, height});
    auto& mask = frame.GetGameObject().AddComponent<platform::RectMask>();
    auto& fill = Theme::Fill("Fill", frame.GetGameObject()).GetGameObject().AddComponent<Picture>();
    fill.SetColor(color);
    fill.SetRaycastTarget(false);
    return mask;
}

// Changes the right padding alone by reading the current value first, so the other three sides
// keep theirs. A missing mask is skipped, which lets callers pass the result of TryGet directly.
void SetRightPadding(platform::RectMask* mask, float padding) {
    if (mask == nullptr) return;
    auto value = mask->GetPadding();
    value.right = padding;
    mask->SetPadding(value);
}

// An icon button of the bottom bar with a small caption under its picture.
UIButton& ToolButton(const std::string& name, GameObject& parent, const std::string& icon, ButtonKind kind,
                     float size = 132) {
    // The picture takes 62% of the button, so the default 132 gives about 82. It is raised by half
    // of PressSink from the middle.
    auto& button = Theme::IconButton(name, parent, kind, "", size);
    Theme::Icon("Icon", button.GetGameObject(), HudIcon(icon), size * 0.62f)
        .GetRectTransform()
        .SetAnchoredPosition({0, Theme::PressSink / 2});
    return button;
}

// A pill of the top bar: an icon and a value.
UIText& Pill(const std::string& name, GameObject& parent, const std::string& iconKey, float width) {
    auto& pill = Theme::Panel(name, parent, PanelKind::Well);
    Theme::Size(pill.GetGameObject(), width, 96);
    Theme::Row(pill.GetGameObject(), Theme::Step, {Theme::Step, Theme::Gap, 0, 0});
    pill.GetComponent<platform::HorizontalLayoutGroup>()->SetChildAlignment(platform::Alignment::MiddleLeft);
    Theme::Icon("Icon", pill.GetGameObject(), iconKey, 76);
    auto& value = Theme::Label("Value", pill.GetGameObject(), "", TextRole::Value, platform::Alignment::MiddleLeft);
    value.SetColor(Theme::TextColor);
    // A width of 0 with a flexible width of 1 gives the value whatever the icon leaves free in the
    // pill.
    Theme::Size(value.GetGameObject(), 0, 80).SetFlexibleWidth(1);
    return value;
}

}  // namespace

// --- HealthBar -----------------------------------------------------------------------------------

HealthBar& HealthBar::Build(GameObject& parent) {
    auto& root = Theme::Rect("HealthBar", parent);
    // Anchored to the container's lower-left corner, because SyncHealthBar computes positions
    // measured from there. The pivot at the bottom middle then puts the bar centred above that
    // point.
    root.SetAnchors({0, 0}, {0, 0});
    root.SetSizeDelta({BarWidth, 40});
    root.SetPivot({0.5f, 0});
    auto& bar = root.GetGameObject().AddComponent<HealthBar>();

    auto& health = Theme::Panel("Health", root.GetGameObject(), PanelKind::Well);
    health.GetRectTransform().SetAnchors({0, 0}, {1, 0});
    health.GetRectTransform().SetPivot({0.5f, 0});
    health.GetRectTransform().SetSizeDelta({0, 40});
    health.SetRaycastTarget(false);
    bar.healthContainer = Handle<RectTransform>(&health.GetRectTransform());
    auto& inner = Theme::Fill("Inner", health.GetGameObject(), 4);
    // The player's colour is only a start value; Sync picks the colour by team once a unit is
    // assigned.
    auto& healthMask = MaskedBar("HealthMask", inner.GetGameObject(), bar.playerHealthFillColor, 22);
    bar.healthMask = Handle<platform::RectMask>(&healthMask);
    // The mask's own object carries no Picture, so the first one found below it is the fill.
    bar.healthFill = Handle<Picture>(healthMask.GetGameObject().GetComponentsInChildren<Picture>(true).front());
    // Hangs from the same top edge as the health strip and is built after it, so the shield lies
    // over the upper 9 of the 22 units of health.
    auto& shieldMask = MaskedBar("ShieldMask", inner.GetGameObject(), Hex(0xD8F0FF, 0.85f), 9);
    bar.shieldMask = Handle<platform::RectMask>(&shieldMask);
    auto& manaMask = MaskedBar("ManaMask", inner.GetGameObject(), Theme::AdvertColor, 8);
    // Health takes 22 units and a gap of 2 follows, so mana starts at 24 and ends at 32. That is
    // the panel's height of 40 less 4 at the top and 4 at the bottom.
    manaMask.GetRectTransform().SetAnchoredPosition({0, -24});
    bar.manaMask = Handle<platform::RectMask>(&manaMask);

    auto& stars = StarsPanel::Build(health.GetGameObject(), 30);
    stars.GetRectTransform().SetAnchors({0.5f, 1}, {0.5f, 1});
    stars.GetRectTransform().SetAnchoredPosition({0, 14});
    bar.starsPanel = Handle<StarsPanel>(&stars);
    // The x value serves as the anchor and also picks the side: 0 puts the tile beyond the left
    // end at -26, 1 beyond the right end at +26. The caller gets the inner icon, and Sync reaches
    // the tinted tile as its parent.
    const auto mark = [&](const std::string& name, float x, glm::vec4 tint) -> AddressableImage& {
        auto& tile = Theme::Cell(name, health.GetGameObject(), tint);
        tile.GetRectTransform().SetAnchors({x, 0.5f}, {x, 0.5f});
        tile.GetRectTransform().SetSizeDelta({44, 44});
        tile.GetRectTransform().SetAnchoredPosition({x < 0.5f ? -26.0f : 26.0f, 0});
        auto& icon = Theme::Icon("Icon", tile.GetGameObject(), "", 36);
        icon.GetRectTransform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        return icon;
    };
    bar.resistanceIcon = Handle<AddressableImage>(&mark("Resistance", 0, Theme::ConfirmColor));
    bar.weaknessIcon = Handle<AddressableImage>(&mark("Weakness", 1, Theme::DangerColor));

    auto& items = Theme::Rect("Items", root.GetGameObject());
    items.SetAnchors({0.5f, 0}, {0.5f, 0});
    // With its top pivot on the root's bottom edge, the row hangs below the bar. Three cells of 46
    // with 6 for each give a width of 156.
    items.SetPivot({0.5f, 1});
    items.SetSizeDelta({ItemSlots * (ItemCell + 6), ItemCell + 8});
    items.SetAnchoredPosition({0, -4});
    Theme::Row(items.GetGameObject(), 6);
    bar.equipBuffContainerRect = Handle<RectTransform>(&items);
    auto& highlight = Theme::Cell("Highlight", items.GetGameObject(), Theme::MainColor);
    // Left out of the row's layout, otherwise the highlight would take a place of its own beside
    // the item cells. It is stretched over the row and reaches 8 units past it on each side.
    highlight.GetGameObject().AddComponent<platform::LayoutElement>().SetIgnoreLayout(true);
    highlight.GetRectTransform().Stretch();
    highlight.GetRectTransform().SetOffsetMin({-8, -8});
    highlight.GetRectTransform().SetOffsetMax({8, 8});
    highlight.SetRaycastTarget(false);
    bar.buffEquipHighlight = Handle<GameObject>(&highlight.GetGameObject());
    highlight.GetGameObject().SetActive(false);
    // The cells are made once here and are only shown, hidden or recoloured afterwards by
    // ShowItems, which expects a Picture on the cell and one icon beneath it.
    for (int i = 0; i < ItemSlots; ++i) {
        auto& cell = Theme::Cell(fmt::format("Item{}", i), items.GetGameObject());
        Theme::Size(cell.GetGameObject(), ItemCell, ItemCell);
        cell.SetRaycastTarget(false);
        auto& icon = Theme::Icon("Icon", cell.GetGameObject(), "", ItemCell - 8);
        icon.GetRectTransform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        bar._items.emplace_back(&cell.GetRectTransform());
    }
    // The strips sit inside a margin of 4 on both sides, so a full strip is 150 - 8 = 142 wide.
    // Sync derives the paddings from these widths, and a change to the margin has to be made here
    // as well.
    bar._healthBarW = BarWidth - 8;
    bar._shieldBarW = BarWidth - 8;
    bar._manaBarW = BarWidth - 8;
    return bar;
}

// Binds a new or reused bar to a unit and refreshes it at once, so nothing of the previous unit's
// values stays on show. The item row is set up as for placement, not combat.
void HealthBar::Assign(Unit& unit) {
    _unit = Handle<Unit>(&unit);
    GetGameObject().SetName(fmt::format("HealthBar{}", unit.ObjectIndex()));
    Sync();
    SyncEquipBuffContainer(false);
}

// Copies the unit's current values into the strips, stars and marks. It runs again on each fixed
// tick through SyncHealthBar, and does nothing once the unit is gone or the bar is back in the
// cache.
void HealthBar::Sync() {
    auto* unit = _unit.TryGet();
    if (unit == nullptr) return;
    const auto& balance = unit->Balance();
    const float health = static_cast<float>(balance.Health());
    // At least 1, so that a maximum of 0 cannot lead to a division by zero below.
    const float maxHealth = static_cast<float>(std::max(1, balance.MaxHealth()));
    const float shield = static_cast<float>(balance.Shield());
    // The padding is the part to hide. With 30 of 120 health and a width of 142, 35.5 stays
    // visible and 106.5 is cut off on the right.
    SetRightPadding(healthMask.TryGet(), _healthBarW - health / maxHealth * _healthBarW);
    if (auto* fill = healthFill.TryGet())
        fill->SetColor(unit->Team() == UnitTeam::TeamPlayer ? playerHealthFillColor : enemyHealthFillColor);
    if (auto* mask = shieldMask.TryGet()) {
        mask->GetGameObject().SetActive(shield > 0);
        // The shield is measured against maximum health and has no maximum of its own. A shield of
        // 150 on 100 health is capped at a full strip, with a padding of 0 and not a negative one.
        SetRightPadding(mask, _shieldBarW - std::min(shield / maxHealth, 1.0f) * _shieldBarW);
    }
    if (auto* mask = manaMask.TryGet()) {
        // Mana is shown only outside placement. It counts up to 100, so a value of 25 leaves a
        // quarter of the strip visible.
        mask->GetGameObject().SetActive(!unit->IsPlacementMode());
        SetRightPadding(mask, _manaBarW - static_cast<float>(balance.Mana()) / 100.0f * _manaBarW);
    }
    if (auto* stars = starsPanel.TryGet()) stars->RefreshStars(balance.Stars());
    // There is room for one mark on each side, so a list with more than one entry throws instead
    // of silently showing the first. An empty list hides the whole tile, background included,
    // which is why the parent is switched and not just the icon.
    const auto markIcon = [](AddressableImage* icon, const std::vector<VOSpellHitType>& list, const char* what) {
        if (icon == nullptr) return;
        auto* tile = icon->GetTransform().Parent();
        if (list.size() > 1) throw std::runtime_error(std::string("HealthBar.Sync: ") + what);
        if (tile != nullptr) tile->GetGameObject().SetActive(!list.empty());
        if (list.empty()) return;
        if (auto name = VOCombatSpell::GetSpellHitTypeIcon(list.front()))
            icon->Load(AddressableImage::GetAtlasedSpritePath("Combat/StatIcons/StatIcons", *name));
    };
    markIcon(resistanceIcon.TryGet(), balance.ResistanceList(), "Resistances cannot have more than one resistance");
    markIcon(weaknessIcon.TryGet(), balance.WeaknessList(), "Weaknesses cannot have more than one resistance");
}

// Shows the first given number of cells and hides the rest. A shown cell gets the buff with the
// same index, or looks like an empty slot if there is none, so asking for more cells than the unit
// has buffs reveals its free slots.
void HealthBar::ShowItems(int cells) {
    auto* unit = _unit.TryGet();
    const auto* data = unit != nullptr ? unit->Data() : nullptr;
    // The conditional yields a temporary vector in both cases, and binding it to a const reference
    // keeps it alive until the method ends. A unit without data therefore acts as one with no
    // buffs.
    const auto& buffs = data != nullptr ? data->Buffs() : std::vector<std::shared_ptr<IBuffData>>{};
    for (std::size_t i = 0; i < _items.size(); ++i) {
        auto* cell = _items[i].TryGet();
        if (cell == nullptr) continue;
        const bool shown = static_cast<int>(i) < cells;
        cell->GetGameObject().SetActive(shown);
        if (!shown) continue;
        auto* tile = cell->GetGameObject().GetComponent<Picture>();
        auto* icon = cell->GetGameObject().GetComponentsInChildren<AddressableImage>(true).front();
        // A null entry in the list is treated like a missing one and leaves its cell empty.
        if (i < buffs.size() && buffs[i]) {
            const auto& buff = *buffs[i];
            if (tile != nullptr) tile->SetColor(Theme::RarityColor(static_cast<int>(buff.GetBuffRarity())));
            icon->GetGameObject().SetActive(true);
            // Sprite names join type and rarity with an underscore, in the form of sword_common,
            // which the debug button in CombatUI::Build takes from the same atlas.
            icon->Load(AddressableImage::GetAtlasedSpritePath("Icons/EquipmentsCombat/EquipmentsCombat",
                                                              VOCombatItem::GetTypeStr(buff.GetBuffType()) + "_" +
                                                                  VOCombatItem::GetRarityStr(buff.GetBuffRarity())));
        } else {
            // An earlier unit or item may have left a rarity colour and a picture here, so both
            // are reset.
            if (tile != nullptr) tile->SetColor(Theme::WellColor);
            icon->GetGameObject().SetActive(false);
        }
    }
}

// Decides whether the item row is seen and with how many cells. In combat it is hidden without
// looking at the buffs.
void HealthBar::SyncEquipBuffContainer(bool isCombatMode) {
    auto* unit = _unit.TryGet();
    auto* row = equipBuffContainerRect.TryGet();
    if (unit == nullptr || row == nullptr) return;
    if (isCombatMode) {
        row->GetGameObject().SetActive(false);
        return;
    }
    const int count = unit->Data() != nullptr ? static_cast<int>(unit->Data()->Buffs().size()) : 0;
    // While an item is dragged, all three cells are shown so that free slots can be seen.
    // Otherwise the number follows the buffs: two buffs give two cells, five give three, and none
    // hides the row.
    const int cells = _dragItem ? ItemSlots : std::min(count, ItemSlots);
    ShowItems(cells);
    row->GetGameObject().SetActive(cells > 0);
}

// Changes the bar for the time of a drag and puts it back afterwards. Dragging a unit keeps the
// health panel; dragging an item hides it and shows the item slots in full. Enemy bars are left as
// they are.
void HealthBar::SetDragMode(bool dragging, bool isDragUnit) {
    auto* unit = _unit.TryGet();
    if (unit == nullptr || unit->Team() == UnitTeam::TeamEnemy) return;
    auto* health = healthContainer.TryGet();
    if (dragging) {
        const auto* material = unit->MaterialHandler();
        // The bar of a see-through unit disappears for the whole drag. The early return skips the
        // scale and the item row, and the branch for the end of a drag makes the bar active again.
        if (material != nullptr && material->IsTransparent()) {
            GetGameObject().SetActive(false);
            return;
        }
        GetTransform().SetLocalScale(glm::vec3(1.25f));
        // Has to be set before SyncEquipBuffContainer is called at the end, since that reads it to
        // choose the number of cells.
        _dragItem = !isDragUnit;
        if (health != nullptr) health->GetGameObject().SetActive(isDragUnit);
    } else {
        // Undoes everything the start of a drag may have changed, whichever path it took, so it is
        // harmless to call when no drag was under way.
        _dragItem = false;
        if (health != nullptr) health->GetGameObject().SetActive(true);
        GetTransform().SetLocalScale(glm::vec3(1.0f));
        GetGameObject().SetActive(true);
        SetHighlight(false);
    }
    SyncEquipBuffContainer(false);
}

void HealthBar::SetHighlight(bool highlighted) {
    auto* highlight = buffEquipHighlight.TryGet();
    if (highlight == nullptr) return;
    // Being the first child of the row keeps the highlight behind the item cells, so it shows as a
    // rim around them.
    if (highlighted) highlight->SetSiblingIndex(0);
    highlight->SetActive(highlighted);
}

// --- FinalStagePanel -----------------------------------------------------------------------------

void FinalStagePanel::Show() {
    GetGameObject().SetActive(true);
    auto& transform = GetTransform();
    // A tween left from an earlier Show would go on changing the scale, so it is stopped before
    // the start value is set. Calling Show again replays the animation from 0.6.
    platform::Tweens::Kill(transform);
    transform.SetLocalScale(glm::vec3(0.6f));
    auto tween = platform::Tweens::Scale(transform, 1.0f, 0.35f);
    tween->SetEase(platform::Ease::OutBack);
    // The panel may be destroyed before the tween ends. The callback holds a handle in place of a
    // bare pointer and does nothing if the panel is gone.
    Handle<FinalStagePanel> self(this);
    tween->OnComplete([self] {
        if (auto* panel = self.TryGet()) panel->OnShowAnimationFinished();
    });
}

void FinalStagePanel::Hide() { GetGameObject().SetActive(false); }

// --- CombatUI ------------------------------------------------------------------------------------

CombatUI& CombatUI::Build(GameObject& canvas) {
    // Creates the whole HUD under the canvas and returns its component. The order of creation
    // matters: later children are drawn over earlier ones, and some parts take their size or place
    // from parts made before them.
    auto& root = Theme::Fill("CombatUI", canvas);
    auto& ui = root.GetGameObject().AddComponent<CombatUI>();
    // Clear of notches and rounded corners.
    root.GetGameObject().AddComponent<PinToSafeArea>();
    // The first child, so that the bars of units are drawn beneath the HUD's buttons and panels.
    auto& bars = Theme::Fill("HealthBars", root.GetGameObject());
    ui.healthBarRect = Handle<RectTransform>(&bars);

    // Top: the log toggle, the stage on its ribbon, the settings; under them coins, lives and masteries.
    auto& top = Theme::Rect("Top", root.GetGameObject());
    top.SetAnchors({0, 1}, {1, 1});
    top.SetPivot({0.5f, 1});
    // The anchors already span the full width, so a negative width means that much less than the
    // parent: one Gap stays free on the left and one on the right.
    top.SetSizeDelta({-2 * Theme::Gap, 132});
    top.SetAnchoredPosition({0, -Theme::Gap});
    auto& stageRibbon = Theme::Title("Stage", top.GetGameObject(), "");
    // Title hands back the label, but the ribbon around it is what has to be placed, so the layout
    // is set on the label's parent.
    auto& ribbonRect = stageRibbon.GetTransform().Parent()->GetGameObject();
    auto& stageRect = static_cast<RectTransform&>(ribbonRect.GetTransform());
    stageRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    stageRect.SetSizeDelta({560, Theme::RibbonHeight});
    ui.stageLabel = Handle<UIText>(&stageRibbon);
    auto& settings = ToolButton("SettingsButton", top.GetGameObject(), "settings", ButtonKind::Main, 120);
    settings.GetRectTransform().SetAnchors({1, 0.5f}, {1, 0.5f});
    settings.GetRectTransform().SetPivot({1, 0.5f});
    ui.settingsButton = Handle<UIButton>(&settings);

    // The row starts right of the damage log's tab, which sits at its left end.
    const float logTab = LogPanelBoardUI::ToggleWidth + Theme::Step;
    auto& status = Theme::Rect("Status", root.GetGameObject());
    status.SetAnchors({0, 1}, {1, 1});
    status.SetPivot({0.5f, 1});
    // The row is narrowed by logTab and moved right by half of it, which leaves its right edge
    // where it was. With a logTab of 100, the centre moves by 50 and the left edge by 100.
    status.SetSizeDelta({-2 * Theme::Gap - logTab, 96});
    status.SetAnchoredPosition({logTab / 2, -(Theme::Gap + 132 + Theme::Step)});
    auto& statusRow = Theme::Row(status.GetGameObject(), Theme::Step);
    statusRow.SetChildAlignment(platform::Alignment::MiddleRight);
    auto& lives = Theme::Panel("Lives", status.GetGameObject(), PanelKind::Well);
    // Room for three hearts of 72, the two steps between them and a Gap at both ends. The 3 and
    // the 2 follow from LifeIcons and have to change along with it.
    Theme::Size(lives.GetGameObject(), 3 * 72 + 2 * Theme::Step + 2 * Theme::Gap, 96);
    Theme::Row(lives.GetGameObject(), Theme::Step, {Theme::Gap, Theme::Gap, 0, 0});
    for (int i = 0; i < LifeIcons; ++i) {
        // A lost try leaves its empty heart in place, so the row always reads as tries out of three.
        auto& slot = Theme::Icon(fmt::format("LifeSlot{}", i), lives.GetGameObject(),
                                 AddressableImage::GetAtlasedSpritePath("UI/Markers/Markers", "heart_empty"), 72);
        auto& heart = Theme::Icon(fmt::format("Life{}", i), slot.GetGameObject(),
                                  AddressableImage::GetAtlasedSpritePath("UI/Markers/Markers", "heart_full"), 72);
        // Only the full heart is kept for SetHealth. It is a child of the empty one, so switching
        // it off uncovers the outline without shifting the row.
        ui.healthItems.emplace_back(&heart.GetGameObject());
    }
    auto& coins = Pill("Coins", status.GetGameObject(),
                       AddressableImage::GetAtlasedSpritePath("Rares/Rares", "coin_combat"), 216);
    ui.coinsLabel = Handle<UIText>(&coins);
    auto& mastery = ToolButton("MasteryListButton", status.GetGameObject(), "mastery", ButtonKind::Main, 96);
    ui.masteryListButton = Handle<UIButton>(&mastery);
    mastery.GetGameObject().SetActive(false);

    auto& finalBanner = Theme::Panel("FinalStagePanel", root.GetGameObject(), PanelKind::Raised);
    finalBanner.SetColor(Theme::RarityColor(3));
    finalBanner.GetRectTransform().SetAnchors({0.5f, 1}, {0.5f, 1});
    finalBanner.GetRectTransform().SetPivot({0.5f, 1});
    finalBanner.GetRectTransform().SetSizeDelta({480, 84});
    // The vertical offset adds up the top row, the status row and the steps between, placing the
    // banner under both. A change to the heights 132 or 96 above has to be repeated here.
    finalBanner.GetRectTransform().SetAnchoredPosition({-110, -(Theme::Gap + 132 + Theme::Step + 96 + Theme::Step)});
    Theme::Row(finalBanner.GetGameObject(), Theme::Step, {Theme::Gap, Theme::Gap, 0, 0});
    Theme::Icon("Crown", finalBanner.GetGameObject(), HudIcon("final"), 64);
    auto& finalLabel = Theme::Label("Label", finalBanner.GetGameObject(), "lb_final_stage", TextRole::Heading);
    finalLabel.SetOutline(4, Theme::Outline);
    Theme::Size(finalLabel.GetGameObject(), 0, 72).SetFlexibleWidth(1);
    // Sits on the banner's own object, so Show and Hide switch the whole banner. It starts hidden
    // and waits for Show.
    auto& finalPanel = finalBanner.GetGameObject().AddComponent<FinalStagePanel>();
    ui.finalStagePanel = Handle<FinalStagePanel>(&finalPanel);
    finalBanner.GetGameObject().SetActive(false);

    auto& log = LogPanelBoardUI::Build(root.GetGameObject());
    // Level with the status row, whose left end was moved in to leave this space free.
    log.GetRectTransform().SetAnchoredPosition({Theme::Gap, -(Theme::Gap + 132 + Theme::Step)});
    ui.logPanel = Handle<LogPanelBoardUI>(&log);

    // Bottom: the board tools above the two big buttons.
    auto& bottom = Theme::Rect("Bottom", root.GetGameObject());
    bottom.SetAnchors({0, 0}, {1, 0});
    bottom.SetPivot({0.5f, 0});
    // The height is the sum of what the column holds: the tools at 132, a Gap and the big buttons,
    // plus 12 to spare. The sale hint and the waiting items label below are placed by this value.
    bottom.SetSizeDelta({-2 * Theme::Gap, 132 + Theme::Gap + Theme::ButtonHeight + 12});
    bottom.SetAnchoredPosition({0, Theme::Gap + 12});
    Theme::Column(bottom.GetGameObject(), Theme::Gap);
    auto& tools = Theme::Rect("Tools", bottom.GetGameObject());
    Theme::Size(tools.GetGameObject(), 0, 132);
    Theme::Row(tools.GetGameObject(), Theme::Step).SetChildAlignment(platform::Alignment::MiddleLeft);
    ui.sortButton = Handle<UIButton>(&ToolButton("SortButton", tools.GetGameObject(), "sort", ButtonKind::Main));
    ui.mergeHeroesButton =
        Handle<UIButton>(&ToolButton("MergeHeroesButton", tools.GetGameObject(), "merge_heroes", ButtonKind::Main));
    ui.mergeItemsButton =
        Handle<UIButton>(&ToolButton("MergeItemsButton", tools.GetGameObject(), "merge_items", ButtonKind::Main));
    // Administrators with the tools on get a button that puts an item on the bench.
    auto& debugBuff = Theme::IconButton("DebugAddBuffButton", tools.GetGameObject(), ButtonKind::Advert, "", 132);
    Theme::Icon("Icon", debugBuff.GetGameObject(),
                AddressableImage::GetAtlasedSpritePath("Icons/EquipmentsCombat/EquipmentsCombat", "sword_common"), 82)
        .GetRectTransform()
        .SetAnchoredPosition({0, Theme::PressSink / 2});
    debugBuff.GetGameObject().AddComponent<DebugElement>().Refresh();
    ui.debugAddBuff = Handle<UIButton>(&debugBuff);
    auto& spacer = Theme::Rect("Spacer", tools.GetGameObject());
    // Takes up the free width of the row, which pushes the limit pill and the buy button to the
    // right end.
    Theme::Size(spacer.GetGameObject(), 0, 10).SetFlexibleWidth(1);
    auto& limit = Pill("Limit", tools.GetGameObject(), HudIcon("slot"), 168);
    ui.limitLabel = Handle<UIText>(&limit);
    auto& buy = Theme::Button("BuyLimitButton", tools.GetGameObject(), ButtonKind::Confirm, "", 204);
    Theme::Size(buy.GetGameObject(), 204, 132);
    buy.GetRectTransform().SetSizeDelta({204, 132});
    auto* buyLabel = buy.Label();
    // Moves the text's left edge inwards to make room for the icon. This label shows the price,
    // which SyncButtons fills in.
    buyLabel->GetRectTransform().SetOffsetMin({72, Theme::PressSink + 4});
    auto& plus = Theme::Icon("Icon", buy.GetGameObject(), HudIcon("slot"), 64);
    plus.GetRectTransform().SetAnchors({0, 0.5f}, {0, 0.5f});
    plus.GetRectTransform().SetAnchoredPosition({48, 4});
    ui.buyLimitButton = Handle<UIButton>(&buy);
    ui.buyLimitButtonCostLabel = Handle<UIText>(buyLabel);
    ui.buyLimitScaleAnimation =
        Handle<ScaleAnimationComponent>(&buy.GetGameObject().AddComponent<ScaleAnimationComponent>());

    auto& actions = Theme::Rect("Actions", bottom.GetGameObject());
    Theme::Size(actions.GetGameObject(), 0, Theme::ButtonHeight);
    // The two big buttons are stretched to share the full width of the row.
    Theme::Row(actions.GetGameObject(), Theme::Gap).SetChildForceExpandWidth(true);
    auto& pull = Theme::Button("PullHeroButton", actions.GetGameObject(), ButtonKind::Main, "");
    auto* pullLabel = pull.Label();
    pullLabel->GetRectTransform().SetOffsetMin({104, Theme::PressSink + 4});
    auto& pullIcon = Theme::Icon("Icon", pull.GetGameObject(), HudIcon("pull"), 92);
    pullIcon.GetRectTransform().SetAnchors({0, 0.5f}, {0, 0.5f});
    pullIcon.GetRectTransform().SetAnchoredPosition({72, 4});
    ui.pullHeroButton = Handle<UIButton>(&pull);
    ui.pullHeroButtonCostLabel = Handle<UIText>(pullLabel);
    // Lets OnPlayDemoButton make this button pulse when the board has no player units.
    ui.pullHeroScaleAnimation =
        Handle<ScaleAnimationComponent>(&pull.GetGameObject().AddComponent<ScaleAnimationComponent>());
    auto& play = Theme::Button("PlayButton", actions.GetGameObject(), ButtonKind::Confirm, "lb_fight");
    play.Label()->GetRectTransform().SetOffsetMin({104, Theme::PressSink + 4});
    auto& playIcon = Theme::Icon("Icon", play.GetGameObject(), HudIcon("fight"), 92);
    playIcon.GetRectTransform().SetAnchors({0, 0.5f}, {0, 0.5f});
    playIcon.GetRectTransform().SetAnchoredPosition({72, 4});
    ui.playDemoButton = Handle<UIButton>(&play);

    auto& buffer = Theme::Label("BuffBuffer", root.GetGameObject(), "", TextRole::Small);
    buffer.GetRectTransform().SetAnchors({0, 0}, {1, 0});
    buffer.GetRectTransform().SetPivot({0.5f, 0});
    buffer.GetRectTransform().SetSizeDelta({-2 * Theme::Gap, 44});
    // The bottom block starts at Gap + 12, so its height plus Gap + 24 puts this label 12 units
    // above the block's upper edge.
    buffer.GetRectTransform().SetAnchoredPosition({0, bottom.SizeDelta().y + Theme::Gap + 24});
    buffer.SetAlignment(platform::Alignment::MiddleLeft);
    ui.buffBufferLabel = Handle<UIText>(&buffer);
    buffer.GetGameObject().SetActive(false);

    // The sale hint, shown while a hero is dragged: what selling it, or all of its kind, pays. It covers the
    // board tools and the two big buttons, clear of the bench, and each half is a place to let go of the
    // hero; the sell zones lie round the two prices.
    auto& sell = Theme::Rect("SellHint", root.GetGameObject());
    sell.SetAnchors({0, 0}, {1, 0});
    sell.SetPivot({0.5f, 0});
    // Size and position are copied from the bottom block so that the hint covers it exactly and
    // follows any change to it. The block must therefore have its final values by now.
    sell.SetSizeDelta(bottom.SizeDelta());
    sell.SetAnchoredPosition(bottom.AnchoredPosition());
    auto& halves = Theme::Row(sell.GetGameObject(), Theme::Gap);
    halves.SetChildForceExpandWidth(true);
    halves.SetChildForceExpandHeight(true);
    // One name makes three objects: SingleSell gives SingleSellZone, SingleSellCaption and the
    // price label SingleSell. Just the price label is returned, as its text is the part that
    // changes with the hero.
    const auto sellPart = [&](const std::string& name, const std::string& key) -> UIText& {
        auto& half = Theme::Panel(name + "Zone", sell.GetGameObject(), PanelKind::Raised);
        half.SetColor(Theme::DangerColor);
        // Both halves ask for the same width and the same share of the rest, so they come out
        // equally wide whatever the length of their captions.
        Theme::Size(half.GetGameObject(), 1, 0).SetFlexibleWidth(1);
        Theme::Column(half.GetGameObject(), 0, {Theme::Gap, Theme::Gap, Theme::Gap, Theme::Gap})
            .SetChildAlignment(platform::Alignment::MiddleCenter);
        auto& caption = Theme::Label(name + "Caption", half.GetGameObject(), key, TextRole::Heading);
        caption.SetColor(Theme::TextColor);
        caption.SetOutline(4, Theme::Outline);
        Theme::Size(caption.GetGameObject(), 0, 88);
        auto& value = Theme::Label(name, half.GetGameObject(), "", TextRole::Value);
        Theme::Size(value.GetGameObject(), 0, 96);
        return value;
    };
    ui.singleSellHintLabel = Handle<UIText>(&sellPart("SingleSell", "lb_sell_one"));
    ui.allSellHintLabel = Handle<UIText>(&sellPart("AllSell", "lb_sell_all"));
    ui.sellHint = Handle<GameObject>(&sell.GetGameObject());
    sell.GetGameObject().SetActive(false);
    BuildCheats(ui, root.GetGameObject());
    return ui;
}

// Connects the buttons and the log panel. The flag lets this happen once; a second pass would add
// the handlers again and make one click act twice.
void CombatUI::Start() {
    if (_wired) return;
    _wired = true;
    if (auto* panel = logPanel.TryGet())
        panel->VarianceHandler = [this](unsigned code, const std::any& data) { LogPanelVarianceHandler(code, data); };
    const auto wire = [this](UIButton* button, std::function<void()> action) {
        if (button != nullptr) button->Clicked().Add(*this, std::move(action));
    };
    // Turns a method of Combat into a click action. The instance is looked up at the moment of the
    // click and not when wiring, so the buttons work with whichever Combat exists then and do
    // nothing if there is none.
    const auto combat = [](void (Combat::*operation)()) {
        return [operation] {
            if (Combat::HasInstance()) (Combat::Instance().*operation)();
        };
    };
    // Goes through a method of this class and not straight to Combat, because an empty board needs
    // a different answer.
    wire(playDemoButton.TryGet(), [this] { OnPlayDemoButton(); });
    wire(pullHeroButton.TryGet(), combat(&Combat::OnPullHero));
    wire(buyLimitButton.TryGet(), combat(&Combat::OnBuyPlacementLimit));
    wire(sortButton.TryGet(), combat(&Combat::OnSortSpawn));
    wire(mergeHeroesButton.TryGet(), combat(&Combat::OnMergeSpawnHeroes));
    wire(mergeItemsButton.TryGet(), combat(&Combat::OnMergeSpawnItems));
    wire(settingsButton.TryGet(), [] {
        if (CanvasManager::HasInstance()) CanvasManager::Instance().ShowSettingsDialog();
    });
    wire(masteryListButton.TryGet(), [] {
        if (CanvasManager::HasInstance()) CanvasManager::Instance().ShowMasteryListDialog();
    });
}

// Starts the two subscriptions that last while the HUD is enabled. The stage and waiting items
// texts mix a translation with numbers, so after a change of language they are composed again from
// the values last stored.
void CombatUI::OnEnable() {
    _subscriptions.push_back(UIText::LangChanged().Subscribe(*this, [this] {
        SetMap(_stage, _maxStage, _level);
        SetBuffBuffer(_buffBuffer);
    }));
    _subscriptions.push_back(Combat::FixedUpdateTick.Subscribe(*this, [this](float) { UpdateHealthBars(); }));
}

// Empties the list that OnEnable fills, so enabling the HUD again starts with a fresh pair and
// does not pile up on the old one.
void CombatUI::OnDisable() { _subscriptions.clear(); }

// Stores the three values before anything else, since the language handler calls this method again
// with them. The level does not appear in the stage text.
void CombatUI::SetMap(int stage, int maxStage, int level) {
    _stage = stage;
    _maxStage = maxStage;
    _level = level;
    if (auto* label = stageLabel.TryGet())
        label->SetText(Hollowgate::Lang::Instance().getReplaceString(
            "lb_battle_cur_max", {{"__CUR__", std::to_string(stage)}, {"__MAX__", std::to_string(maxStage)}}));
    SyncCheatLevelLabel();
}

void CombatUI::SetCoins(int coins) {
    if (auto* label = coinsLabel.TryGet()) label->SetText(fmt::format("{}", coins));
}

// The heart at index i is lit while i is below the number of lives. Two lives light the first two
// and leave the third empty; 0 or less lights none, and more than three simply lights all.
void CombatUI::SetHealth(int lives) {
    for (std::size_t i = 0; i < healthItems.size(); ++i)
        if (auto* item = healthItems[i].TryGet()) item->SetActive(static_cast<int>(i) < lives);
}

void CombatUI::SetPlacementLimit(int limit, int placed) {
    // The text puts the placed units first, the reverse of the parameter order: a limit of 5 with
    // 3 placed reads 3/5.
    if (auto* label = limitLabel.TryGet()) label->SetText(fmt::format("{}/{}", placed, limit));
}

void CombatUI::SetBuffBuffer(int count) {
    // The items won that wait for a free bench cell; nothing to say while none waits.
    _buffBuffer = count;
    auto* label = buffBufferLabel.TryGet();
    if (label == nullptr) return;
    label->GetGameObject().SetActive(count > 0);
    label->SetText(
        Hollowgate::Lang::Instance().getReplaceString("lb_items_waiting", {{"__VALUE__", std::to_string(count)}}));
}

// Hiding leaves the old prices in the labels, which does no harm because showing the hint writes
// both anew.
void CombatUI::SetSellHint(bool show, int singleCoins, int allCoins) {
    if (auto* hint = sellHint.TryGet()) hint->SetActive(show);
    if (!show) return;
    if (auto* label = singleSellHintLabel.TryGet()) label->SetText(fmt::format("+{}", singleCoins));
    if (auto* label = allSellHintLabel.TryGet()) label->SetText(fmt::format("+{}", allCoins));
}

// Brings the buttons in line with the state of the fight. Pulling and buying follow their own
// flags only, so a caller who wants them locked in combat has to pass false for them.
void CombatUI::SyncButtons(bool inCombat, bool canPull, bool canBuyLimit, int buyLimitCost) {
    if (auto* button = pullHeroButton.TryGet()) button->SetInteractable(canPull);
    if (auto* label = pullHeroButtonCostLabel.TryGet())
        label->SetText(fmt::format("{}", References::COMBAT_PULL_HERO_COST));
    if (auto* button = buyLimitButton.TryGet()) button->SetInteractable(canBuyLimit);
    // A cost of 0 or less stands for nothing to buy and is shown as a dash instead of a number.
    if (auto* label = buyLimitButtonCostLabel.TryGet())
        label->SetText(buyLimitCost <= 0 ? std::string("-") : fmt::format("{}", buyLimitCost));
    for (auto* button : {playDemoButton.TryGet(), sortButton.TryGet(), mergeHeroesButton.TryGet(),
                         mergeItemsButton.TryGet(), debugAddBuff.TryGet(), settingsButton.TryGet()})
        if (button != nullptr) button->SetInteractable(!inCombat);
}

// Gives a unit its bar, reusing a cached one where possible. If there is neither a cached bar nor
// a container to build in, the unit goes without and no error is raised.
void CombatUI::AddHealthBar(Unit& unit) {
    HealthBar* bar = nullptr;
    // Cached handles may point to bars destroyed in the meantime. Those are dropped one by one
    // until a living bar turns up or the cache is empty.
    while (!_healthBarsCache.empty() && bar == nullptr) {
        bar = _healthBarsCache.front().TryGet();
        _healthBarsCache.erase(_healthBarsCache.begin());
    }
    if (bar != nullptr) bar->GetGameObject().SetActive(true);
    else if (auto* rect = healthBarRect.TryGet())
        bar = &HealthBar::Build(rect->GetGameObject());
    if (bar == nullptr) return;
    // The unit must be assigned before SyncHealthBar, which returns early without one. Positioning
    // right away spares the bar from standing in the wrong place until the next tick.
    bar->Assign(unit);
    _healthBars.emplace_back(bar);
    SyncHealthBar(*bar);
}

// Finds the bar by the index of the unit it is bound to, so the unit must still exist when this is
// called. An unknown index is ignored.
void CombatUI::RemoveHealthBar(int objectIndex) {
    for (auto it = _healthBars.begin(); it != _healthBars.end(); ++it) {
        auto* bar = it->TryGet();
        auto* unit = bar != nullptr ? bar->GetUnit() : nullptr;
        if (unit == nullptr || unit->ObjectIndex() != objectIndex) continue;
        // Cutting the link to the unit keeps a cached bar from being refreshed or matched by
        // index.
        bar->_unit = {};
        bar->GetGameObject().SetActive(false);
        // The handle is copied to the cache before the erase, which makes the iterator invalid.
        // The loop must end right after that for the same reason.
        _healthBarsCache.push_back(*it);
        _healthBars.erase(it);
        return;
    }
}

// Sends all living bars to the cache and forgets the destroyed ones. It walks backwards while
// AddHealthBar takes from the front, so bars A, B, C put into an empty cache are handed out as C,
// B, A.
void CombatUI::Clear() {
    for (auto it = _healthBars.rbegin(); it != _healthBars.rend(); ++it)
        if (auto* bar = it->TryGet()) {
            bar->_unit = {};
            bar->GetGameObject().SetActive(false);
            _healthBarsCache.push_back(*it);
        }
    _healthBars.clear();
}

// Unlike RemoveHealthBar, this expects the unit to have a bar and throws if none is found, so the
// bar has to be added before its items are refreshed.
void CombatUI::SyncHealthBarEquipBuff(int objectIndex) {
    for (const auto& handle : _healthBars)
        if (auto* bar = handle.TryGet();
            bar != nullptr && bar->GetUnit() != nullptr && bar->GetUnit()->ObjectIndex() == objectIndex) {
            bar->SyncEquipBuffContainer(false);
            return;
        }
    throw std::runtime_error(fmt::format("SyncHealthBarEquipBuff: no bar for object index {}", objectIndex));
}

void CombatUI::SyncHealthBarEquipBuffs(bool isCombatMode) {
    for (const auto& handle : _healthBars)
        if (auto* bar = handle.TryGet()) bar->SyncEquipBuffContainer(isCombatMode);
}

void CombatUI::SyncHealthBarDragMode(bool dragging, bool isDragUnit) {
    // While something is dragged over the board the dialog canvas lets the pointer through.
    if (CanvasManager::HasInstance())
        if (auto* canvas = CanvasManager::Instance().canvas.TryGet())
            if (auto* raycaster = canvas->GetComponent<platform::CanvasRaycaster>()) raycaster->SetEnabled(!dragging);
    // The end of a drag has to be reported here too: passing false for dragging switches the
    // raycaster back on and returns the bars to their normal look.
    for (const auto& handle : _healthBars)
        if (auto* bar = handle.TryGet()) bar->SetDragMode(dragging, isDragUnit);
}

// Highlights the bar of the unit standing on the cell and clears all others in the same pass, so
// moving from cell to cell needs no separate reset. Without a cell, no bar stays highlighted.
void CombatUI::SyncHealthBarHighlightTarget(std::optional<CellPosition> cell) {
    for (const auto& handle : _healthBars)
        if (auto* bar = handle.TryGet()) {
            auto* unit = bar->GetUnit();
            bar->SetHighlight(cell && unit != nullptr && unit->Position() == *cell);
        }
}

void CombatUI::HideLogPanel() {
    if (auto* panel = logPanel.TryGet()) panel->Hide();
}

void CombatUI::UpdateHealthBars() {
    for (const auto& handle : _healthBars)
        if (auto* bar = handle.TryGet()) SyncHealthBar(*bar);
}

// Places a bar over its unit by going from the world to the screen and from there into the
// container's own coordinates, then refreshes its values. Without a canvas manager, unit,
// container or main camera, the bar stays as it was.
void CombatUI::SyncHealthBar(HealthBar& bar) {
    auto* unit = bar.GetUnit();
    auto* rect = healthBarRect.TryGet();
    if (!CanvasManager::HasInstance() || unit == nullptr || rect == nullptr) return;
    auto* camera = platform::Camera::Main();
    if (camera == nullptr) return;
    // Taken anew on each call, since both the unit and the camera may have moved since the last
    // tick.
    const glm::vec3 screen = camera->WorldToScreenPoint(unit->HealthBarPosition());
    const auto* canvas = CanvasManager::Instance().canvas.TryGet();
    glm::vec2 local{0};
    if (!platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *rect, glm::vec2(screen), canvas != nullptr ? canvas->WorldCamera() : nullptr, local))
        throw std::runtime_error("Failed to convert world position to screen position");
    // The bar's rectangle is anchored at the container's lower-left corner.
    bar.GetRectTransform().SetAnchoredPosition(local + rect->Size() * rect->Pivot());
    // The local point is measured from the container's pivot, and size times pivot shifts it to
    // the corner. In a container of 1000 by 2000 with a centred pivot, the point (-100, 300)
    // becomes (400, 1300).
    bar.Sync();
}

void CombatUI::OnPlayDemoButton() {
    if (UnitManager::HasInstance() && !UnitManager::Instance().GetPlayerUnits().empty()) {
        if (Combat::HasInstance()) Combat::Instance().OnPlay();
        return;
    }
    // Nothing to fight with yet: the pull button shows the player what to do.
    if (auto* pulse = pullHeroScaleAnimation.TryGet()) pulse->PlayScale();
}

// Looks for the unit that a log row stands for, first by index and kind together. If that fails,
// it reports an error and settles for the first unit of the same kind, which may be a different
// one from that in the log. Null means that no unit of the kind is left.
Unit* CombatUI::FindLogRowUnit(int objectIndex, const std::string& unitKind) {
    if (!UnitManager::HasInstance()) return nullptr;
    const auto units = UnitManager::Instance().GetUnits();
    for (auto* unit : units)
        if (unit->ObjectIndex() == objectIndex && unit->Data() != nullptr && unit->Data()->Kind() == unitKind)
            return unit;
    Hollowgate::Hollowgate::ReportError(
        "BoardUI", fmt::format("Click: not found unit by objectIndex '{}', will first by kind...", objectIndex));
    for (auto* unit : units)
        if (unit->Data() != nullptr && unit->Data()->Kind() == unitKind) return unit;
    return nullptr;
}

// Receives the log panel's events by code. The toggle and the two tabs go back to the panel
// itself, a click on a row opens the hero dialog, and unknown codes are ignored.
void CombatUI::LogPanelVarianceHandler(unsigned variance, const std::any& data) {
    auto* panel = logPanel.TryGet();
    switch (variance) {
        case LogPanelBoardUI::ToggleCode:
            if (panel != nullptr) panel->ToggleVisible();
            return;
        case LogPanelBoardUI::DamageDealtCode:
            if (panel != nullptr) panel->Assign(LogPanelTab::DamageDealt);
            return;
        case LogPanelBoardUI::DamageTakenCode:
            if (panel != nullptr) panel->Assign(LogPanelTab::DamageTaken);
            return;
        case LogPanelBoardUI::RowCode: {
            // Rows react during placement only; in a running fight a click on them does nothing.
            if (!Combat::HasInstance() || !Combat::Instance().IsPlacementMode()) return;
            // The pointer form of any_cast gives null for data of another type, where the
            // reference form would throw. The handle inside is checked as well, because the row
            // may have been destroyed.
            const auto* row = std::any_cast<Handle<LogPanel>>(&data);
            auto* cell = row != nullptr ? row->TryGet() : nullptr;
            if (cell == nullptr) return;
            // A unit that has left the board opens nothing.
            if (auto* unit = FindLogRowUnit(cell->CurrentObjectIndex, cell->CurrentUnitKind);
                unit != nullptr && CanvasManager::HasInstance())
                CanvasManager::Instance().ShowHeroDialog(*unit);
            return;
        }
        default: return;
    }
}

}  // namespace Game
