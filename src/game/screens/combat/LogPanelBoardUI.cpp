/*
 * Shows the combat's damage log as a folding list with a tab for damage dealt, a tab for damage
 * taken and one row per unit, highest total first. While open, the panel listens to the combat's
 * late tick: Refresh reads the log, filters and sorts it into _data and asks the grid to sync, and
 * SetCell hands the entries to the LogPanel rows. Presses are passed out through VarianceHandler,
 * so whoever sets it decides what they do. The container's active flag is the one record of
 * whether the log is open.
 */
#include "game/screens/combat/LogPanelBoardUI.h"

#include "game/admin/AdminOptions.h"
#include "game/combat/run/Combat.h"
#include "game/combat/run/CombatManager.h"
#include "game/config/ArgumentOutOfRangeError.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/LangHelper.h"
#include "game/ui/StarsPanel.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIHelper.h"
#include "game/ui/UIText.h"
#include "platform/animation/Tweens.h"
#include "platform/core/StableSort.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutElement.h"

#include <fmt/format.h>

namespace Game {

using platform::GameObject;
using platform::Handle;
using platform::Picture;

namespace {

constexpr float PanelWidth = 600;
constexpr float RowHeight = 96;
constexpr float ActiveAlpha = 0.94f;
constexpr float InactiveAlpha = 0.5f;

// Changes the alpha and keeps the colour. Null is accepted, so callers can pass the result of
// TryGet directly.
void SetAlpha(Picture* picture, float alpha) {
    if (picture == nullptr) return;
    auto color = picture->Color();
    color.a = alpha;
    picture->SetColor(color);
}

// A bar whose fill is cut by a mask: the mask's right padding hides the part beyond the value.
platform::RectMask& MaskedFill(const std::string& name, GameObject& parent, glm::vec4 color) {
    auto& rect = Theme::Fill(name, parent, 4);
    auto& mask = rect.GetGameObject().AddComponent<platform::RectMask>();
    auto& fill = Theme::Fill("Fill", rect.GetGameObject()).GetGameObject().AddComponent<Picture>();
    if (auto sprite = Theme::Sprite("bar_fill")) {
        fill.SetSprite(sprite);
        fill.SetType(Picture::Type::Sliced);
        fill.SetColor(color);
    } else {
        fill.SetColor(color);
    }
    // The fill is decoration and must not catch presses meant for the row's button.
    fill.SetRaycastTarget(false);
    return mask;
}

}  // namespace

// --- LogPanel ------------------------------------------------------------------------------------

GridCell& LogPanel::Build(GameObject& parent) {
    auto& row = Theme::Panel("LogRow", parent, PanelKind::Raised);
    row.GetRectTransform().SetSizeDelta({PanelWidth - 2 * Theme::Step, RowHeight});
    auto& cell = row.GetGameObject().AddComponent<LogPanel>();
    auto& button = row.GetGameObject().AddComponent<UIButton>();
    button.SetTargetGraphic(&row);
    button.SetPressSink(0);
    // The code tells the handler that a row was pressed; which row it was travels in the button's
    // Data, set in Assign.
    button.SetVariance(LogPanelBoardUI::RowCode);
    cell.button = Handle<UIButton>(&button);
    auto& avatar = Theme::Icon("Avatar", row.GetGameObject(), "", 80);
    avatar.GetRectTransform().SetAnchors({0, 0.5f}, {0, 0.5f});
    avatar.GetRectTransform().SetAnchoredPosition({52, 0});
    cell.avatarImage = Handle<AddressableImage>(&avatar);
    auto& stars = StarsPanel::Build(row.GetGameObject(), 28);
    stars.GetRectTransform().SetAnchors({0, 0}, {0, 0});
    stars.GetRectTransform().SetAnchoredPosition({52, 14});
    cell.starsPanel = Handle<StarsPanel>(&stars);
    auto& name = Theme::Label("Name", row.GetGameObject(), "", TextRole::Small, platform::Alignment::MiddleLeft);
    name.GetRectTransform().SetAnchors({0, 0.5f}, {1, 1});
    name.GetRectTransform().SetOffsetMin({104, 0});
    name.GetRectTransform().SetOffsetMax({-120, -4});
    name.SetColor(Theme::TextColor);
    name.SetWrap(false);
    name.SetAutoSize(true, 22, Theme::SmallSize);
    cell.heroLabel = Handle<UIText>(&name);
    auto& damage = Theme::Label("Damage", row.GetGameObject(), "", TextRole::Value, platform::Alignment::MiddleRight);
    damage.GetRectTransform().SetAnchors({1, 0}, {1, 1});
    damage.GetRectTransform().SetPivot({1, 0.5f});
    damage.GetRectTransform().SetSizeDelta({120, 0});
    damage.GetRectTransform().SetAnchoredPosition({-12, 0});
    damage.SetFontSize(Theme::SmallSize + 2);
    cell.damageLabel = Handle<UIText>(&damage);
    auto& bar = Theme::Panel("Bar", row.GetGameObject(), PanelKind::Well);
    bar.GetRectTransform().SetAnchors({0, 0}, {1, 0.5f});
    bar.GetRectTransform().SetOffsetMin({104, 12});
    // The damage label takes the strip from 132 to 12 units off the right edge, so ending the bar
    // at 140 leaves a gap of 8.
    bar.GetRectTransform().SetOffsetMax({-140, -4});
    // The order matters: the magical fill is created second and so draws over the physical one.
    // Assign relies on this to show both kinds in a single bar.
    cell.physicalProgressMask =
        Handle<platform::RectMask>(&MaskedFill("Physical", bar.GetGameObject(), Theme::MainColor));
    cell.magicalProgressMask = Handle<platform::RectMask>(&MaskedFill("Magical", bar.GetGameObject(), Hex(0xC77DFF)));
    return cell;
}

// Runs again whenever the row is synced, so the name and avatar are looked up and loaded only when
// the row passes to another unit. The damage figures are written on every call.
void LogPanel::Assign(const LogPanelData& data) {
    if (data.UnitKind != CurrentUnitKind || data.ObjectIndex != CurrentObjectIndex) {
        CurrentUnitKind = data.UnitKind;
        CurrentObjectIndex = data.ObjectIndex;
        if (auto* label = heroLabel.TryGet()) label->SetText(LangHelper::GetUnitName(data.UnitKind));
        if (auto* avatar = avatarImage.TryGet()) avatar->Load(UIHelper::GetUnitAvatarIconPath(data.UnitKind));
        if (auto* stars = starsPanel.TryGet()) {
            // A unit without a star value hides the stars instead of showing zero.
            stars->GetGameObject().SetActive(data.UnitStars.has_value());
            if (data.UnitStars) stars->RefreshStars(*data.UnitStars);
        }
        GetGameObject().SetName(fmt::format("LogRow{}", data.ObjectIndex));
    }
    const int total = data.Record.PhysicalDamage + data.Record.MagicalDamage;
    if (auto* label = damageLabel.TryGet()) label->SetText(fmt::format("{}", total));
    // The physical mask gets the total, not the physical part, because the magical fill covers its
    // beginning. With 30 physical, 20 magical and a maximum of 100, the lower fill reaches 50 and
    // the upper 20, so the physical colour shows from 20 to 50.
    if (auto* mask = physicalProgressMask.TryGet()) UIHelper::UpdateProgress(*mask, total, data.MaxValue);
    if (auto* mask = magicalProgressMask.TryGet())
        UIHelper::UpdateProgress(*mask, data.Record.MagicalDamage, data.MaxValue);
    // A press then carries a handle to this row, from which the receiver can read the current unit
    // kind and index.
    if (auto* held = button.TryGet()) held->Data = Handle<LogPanel>(this);
}

// --- LogPanelBoardUI -----------------------------------------------------------------------------

LogPanelBoardUI& LogPanelBoardUI::Build(GameObject& parent) {
    auto& root = Theme::Rect("LogPanel", parent);
    root.SetAnchors({0, 1}, {0, 1});
    root.SetPivot({0, 1});
    root.SetSizeDelta({PanelWidth, 880});
    auto& panel = root.GetGameObject().AddComponent<LogPanelBoardUI>();
    // The toggle: a tab with the log's mark and an arrow that turns when the log opens.
    auto& toggle = Theme::Panel("LogToggle", root.GetGameObject(), PanelKind::Raised);
    toggle.GetRectTransform().SetAnchors({0, 1}, {0, 1});
    toggle.GetRectTransform().SetPivot({0, 1});
    toggle.GetRectTransform().SetSizeDelta({ToggleWidth, 108});
    auto& toggleButton = toggle.GetGameObject().AddComponent<UIButton>();
    toggleButton.SetTargetGraphic(&toggle);
    toggleButton.SetVariance(ToggleCode);
    panel.logToggleImage = Handle<Picture>(&toggle);
    auto& mark = Theme::Icon("Mark", toggle.GetGameObject(),
                             AddressableImage::GetAtlasedSpritePath("Combat/HudIcons/HudIcons", "log"), 76);
    mark.GetRectTransform().SetAnchors({0, 0.5f}, {0, 0.5f});
    mark.GetRectTransform().SetAnchoredPosition({56, 0});
    auto& arrow = Theme::Label("Arrow", toggle.GetGameObject(), "", TextRole::Button);
    arrow.SetText("\u25BC");
    arrow.SetAutoSize(false);
    arrow.SetFontSize(36);
    arrow.GetRectTransform().SetAnchors({1, 0.5f}, {1, 0.5f});
    arrow.GetRectTransform().SetSizeDelta({60, 60});
    arrow.GetRectTransform().SetAnchoredPosition({-40, 0});
    panel.logToggleArrow = Handle<platform::RectTransform>(&arrow.GetRectTransform());

    auto& container = Theme::Panel("LogContainer", root.GetGameObject());
    container.GetRectTransform().Stretch();
    // The toggle is 108 high, so starting the container 120 below the top leaves 12 between them.
    container.GetRectTransform().SetOffsetMax({0, -120});
    panel.logContainer = Handle<GameObject>(&container.GetGameObject());
    auto& tabs = Theme::Rect("Tabs", container.GetGameObject());
    tabs.SetAnchors({0, 1}, {1, 1});
    tabs.SetPivot({0.5f, 1});
    tabs.SetSizeDelta({-2 * Theme::Step, Theme::TabHeight});
    tabs.SetAnchoredPosition({0, -Theme::Step});
    Theme::Row(tabs.GetGameObject(), Theme::Step).SetChildForceExpandWidth(true);
    auto& dealt = Theme::Tab("TabDamageDealt", tabs.GetGameObject(), "lb_damage_dealt", true);
    dealt.SetVariance(DamageDealtCode);
    auto& taken = Theme::Tab("TabDamageTaken", tabs.GetGameObject(), "lb_damage_taken", true);
    taken.SetVariance(DamageTakenCode);
    panel.tabDamageDealtImage = Handle<Picture>(dynamic_cast<Picture*>(dealt.TargetGraphic()));
    panel.tabDamageTakenImage = Handle<Picture>(dynamic_cast<Picture*>(taken.TargetGraphic()));

    auto& view = Theme::Fill("Grid", container.GetGameObject(), Theme::Step);
    // Keeps the rows below the tabs: the tab height plus one step above the tabs and one beneath
    // them.
    view.SetOffsetMax({-Theme::Step, -(Theme::TabHeight + 2 * Theme::Step)});
    auto& content = Theme::Rect("Content", view.GetGameObject());
    auto& grid = view.GetGameObject().AddComponent<UIGrid>();
    grid.SetContent(&content);
    grid.SetHorizontal(false);
    grid.m_GridSize = 1;
    grid.m_VerticalSpacing = static_cast<int>(Theme::Step);
    // Must match the size LogPanel::Build gives the row, because the grid lays out its cells by
    // this value.
    grid.m_CellPrefab.size = {PanelWidth - 2 * Theme::Step, RowHeight};
    grid.m_CellPrefab.build = [](GameObject& at) -> GridCell& { return LogPanel::Build(at); };
    panel.grid = Handle<UIGrid>(&grid);
    container.GetGameObject().SetActive(false);
    // The grid takes the panel as its source but shows no rows yet; the first ToggleVisible fills
    // it through Refresh, which syncs only an initialised grid.
    grid.InitWithoutSync(&panel);
    // The panel starts closed, so the toggle gets the dim look that ToggleVisible gives a closed
    // log.
    SetAlpha(&toggle, InactiveAlpha);
    return panel;
}

// Ends the tick subscription, whose callback uses this panel.
void LogPanelBoardUI::OnDestroy() { _tick.Reset(); }

// A container that is missing or already destroyed counts as closed.
bool LogPanelBoardUI::IsOpen() const {
    auto* container = logContainer.TryGet();
    return container != nullptr && container->ActiveSelf();
}

void LogPanelBoardUI::ToggleVisible() {
    // Taken before anything changes, because IsOpen reads the container's active flag, which is
    // switched further down.
    const bool open = !IsOpen();
    SetAlpha(logToggleImage.TryGet(), open ? ActiveAlpha : InactiveAlpha);
    if (auto* arrow = logToggleArrow.TryGet()) {
        // Stops a turn still in progress, so quick presses do not leave two tweens pulling the
        // arrow to different angles.
        platform::Tweens::Kill(*arrow);
        platform::Tweens::Rotate(*arrow, {0, 0, open ? 180.0f : 0.0f}, 0.25f)->SetEase(platform::Ease::Linear);
    }
    if (auto* container = logContainer.TryGet()) container->SetActive(open);
    // The log is rebuilt on the tick only while it can be seen; closing drops the subscription.
    if (open) _tick = Combat::GameLateTick.Subscribe(*this, [this](float) { Refresh(); });
    else
        _tick.Reset();
    // Fills the rows at once instead of waiting for the next tick, and marks the current tab.
    Assign(_currentTab);
}

void LogPanelBoardUI::Hide() {
    // The check matters because ToggleVisible would open a closed log.
    if (IsOpen()) ToggleVisible();
}

// The tab is stored before Refresh, which picks its source by _currentTab.
void LogPanelBoardUI::Assign(LogPanelTab tab) {
    _currentTab = tab;
    Refresh();
    SetAlpha(tabDamageDealtImage.TryGet(), tab == LogPanelTab::DamageDealt ? ActiveAlpha : InactiveAlpha);
    SetAlpha(tabDamageTakenImage.TryGet(), tab == LogPanelTab::DamageTaken ? ActiveAlpha : InactiveAlpha);
}

void LogPanelBoardUI::OnButtonVariance(unsigned variance, const std::any& data) {
    // The panel does not act on its own codes, not even the toggle's or the tabs'; without a
    // handler a press has no effect.
    if (VarianceHandler) VarianceHandler(variance, data);
}

void LogPanelBoardUI::Refresh() {
    // With no combat manager there is no log to read, and the rows keep their last contents.
    if (!logContainer || !CombatManager::HasInstance()) return;
    const auto& log = CombatManager::Instance().GetCombatLog();
    const platform::OrderedMap<int, CombatLogRecord>* source = nullptr;
    switch (_currentTab) {
        case LogPanelTab::DamageDealt: source = &log.DamageDealtDict(); break;
        case LogPanelTab::DamageTaken: source = &log.DamageTakenDict(); break;
        default: throw ArgumentOutOfRangeError("_currentTab", "");
    }
    _work.clear();
    // Administrators may list the enemies too.
    const bool fullLog = AdminOptions::FullCombatLog();
    int maxValue = 0;
    for (const auto& [index, record] : *source) {
        // Skipped units do not count towards maxValue either, so a hidden enemy's damage cannot
        // shorten the bars of the listed units.
        if (!fullLog && !log.PlayerUnitsList().contains(index)) continue;
        const int total = record.PhysicalDamage + record.MagicalDamage;
        maxValue = std::max(maxValue, total);
        _work.emplace_back(index, record, total);
    }
    // Highest total first. The sort is stable, so units with equal totals keep the log's order and
    // do not swap places between ticks: 40, 70, 40 becomes 70, the first 40, the second 40.
    platform::StableSort(_work, [](const auto& a, const auto& b) { return std::get<2>(a) > std::get<2>(b); });
    _data.resize(_work.size());
    for (std::size_t i = 0; i < _work.size(); ++i) {
        const auto& [index, record, total] = _work[i];
        auto& row = _data[i];
        row.ObjectIndex = index;
        const auto* kind = log.UnitsDict().TryGet(index);
        // A unit with no recorded kind gets an empty one, which also clears whatever the reused
        // entry held before.
        row.UnitKind = kind != nullptr ? *kind : std::string();
        const auto* stars = log.UnitStarsDict().TryGet(index);
        // No star entry becomes an empty optional, which makes the row hide its stars.
        row.UnitStars = stars != nullptr ? *stars : std::nullopt;
        row.Record = record;
        // Every row shares the largest listed total as its scale: with a top total of 80, a unit
        // with 20 fills a quarter of its bar.
        row.MaxValue = maxValue;
    }
    if (auto* held = grid.TryGet(); held != nullptr && held->IsInited()) held->SoftSync();
}

void LogPanelBoardUI::SetCell(GridCell& cell, int index) {
    // A cell of another type or an index outside the list is ignored, which also keeps the access
    // to _data in range.
    if (auto* row = dynamic_cast<LogPanel*>(&cell); row != nullptr && index >= 0 && index < GetItemCount())
        row->Assign(_data[static_cast<std::size_t>(index)]);
}

}  // namespace Game
