/*
 * Builds the storage panel (toolbar, details of the selected item, grid of cells, action row) and
 * keeps it in step with one shared StoragePanelData, which holds both the item list and the
 * selection. Assign stores that data and syncs the grid, which calls back through GetItemCount and
 * SetCell to fill its cells. A click on a cell moves the selection in the data, refreshes the
 * buttons and details from it, and then raises CellClicked. Items are compared by pointer
 * throughout. Hide drops the data, after which the callbacks find nothing to do.
 */
#include "game/screens/barracks/StoragePanel.h"

#include "game/config/EquipmentRecords.h"
#include "game/screens/barracks/BarracksLayout.h"
#include "game/state/BarracksEnv.h"
#include "game/state/Equipment.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/EquipmentSlot.h"
#include "game/ui/ItemSlot.h"
#include "game/ui/LangHelper.h"
#include "game/ui/StatBlock.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIHelper.h"
#include "game/ui/UIText.h"
#include "hollowgate/lang/Lang.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RectTransform.h"

#include <fmt/format.h>

#include <climits>

namespace Game {

using platform::GameObject;
using platform::Handle;

namespace {

constexpr float CellSize = 120;
constexpr float DetailsWidth = 372;
constexpr float ToolbarHeight = 96;
constexpr const char* BarrackIconAtlas = "Barrack/BarrackIcon/BarrackIcon";

UIButton& ToolButton(const std::string& name, GameObject& parent, ButtonKind kind, const std::string& icon) {
    auto& button = Theme::IconButton(name, parent, kind, "", ToolbarHeight);
    Theme::Icon("Icon", button.GetGameObject(), AddressableImage::GetAtlasedSpritePath(BarrackIconAtlas, icon), 60)
        .GetRectTransform()
        .SetAnchoredPosition({0, Theme::PressSink / 2});
    return button;
}

}  // namespace

// Compares pointers, so an equal item held in another object is not found. A null item matches the
// first entry without equipment, whereas FindCellData returns null for it.
std::shared_ptr<EquipmentSlotData> StoragePanelData::SlotOf(const std::shared_ptr<Equipment>& item) const {
    for (const auto& entry : EquipmentSlotDatas)
        if (entry && entry->Equipment == item) return entry;
    return nullptr;
}

// --- SelectedEquipmentPanel ----------------------------------------------------------------------

SelectedEquipmentPanel& SelectedEquipmentPanel::Build(GameObject& parent) {
    auto& root = Theme::Panel("SelectedEquipmentPanel", parent, PanelKind::Raised);
    Theme::Size(root.GetGameObject(), DetailsWidth, 0).SetFlexibleHeight(1);
    Theme::Column(root.GetGameObject(), Theme::Step, {Theme::Gap, Theme::Gap, Theme::Gap, Theme::Gap})
        .SetChildAlignment(platform::Alignment::UpperLeft);
    auto& panel = root.GetGameObject().AddComponent<SelectedEquipmentPanel>();
    // The name has the panel's whole width, so that a long word never has to break inside itself; the
    // cell and its stats share the row below.
    auto& name = Theme::Label("NameText", root.GetGameObject(), "", TextRole::Heading, platform::Alignment::MiddleLeft);
    name.SetAutoSize(true, 24, Theme::BodySize);
    Theme::Size(name.GetGameObject(), DetailsWidth - 2 * Theme::Gap, 80);
    auto& top = Theme::Rect("Top", root.GetGameObject());
    Theme::Size(top.GetGameObject(), DetailsWidth - 2 * Theme::Gap, CellSize);
    Theme::Row(top.GetGameObject(), Theme::Step).SetChildAlignment(platform::Alignment::MiddleLeft);
    auto& cell = EquipmentSlot::Build(top.GetGameObject(), CellSize);
    // Fixed widths keep long names and bonus texts from widening the column: they wrap instead.
    auto& stats = StatBlocks::Build(top.GetGameObject());
    // What the cell leaves of the row: 372 - 120 = 252, less the two side paddings and the gap
    // between cell and stats. Cell, gap and stats together are then as wide as the name above.
    Theme::Size(stats.GetGameObject(), DetailsWidth - CellSize - 2 * Theme::Gap - Theme::Step, 0);
    auto& bonus =
        Theme::Label("BonusEffectsText", root.GetGameObject(), "", TextRole::Small, platform::Alignment::UpperLeft);
    bonus.SetAutoSize(true, 22, Theme::SmallSize);
    Theme::Size(bonus.GetGameObject(), DetailsWidth - 2 * Theme::Gap, 0).SetFlexibleHeight(1);
    panel.m_NameText = Handle<UIText>(&name);
    panel.m_EquipmentSlot = Handle<EquipmentSlot>(&cell);
    panel.m_StatBlocks = Handle<StatBlocks>(&stats);
    panel.m_BonusEffectsText = Handle<UIText>(&bonus);
    return panel;
}

// Missing data, slot or item ends the call early and leaves the shown texts as they were, so the
// caller has to hide the panel when there is nothing to show; RefreshSelectedEquipmentPanel does
// that.
void SelectedEquipmentPanel::Assign(const std::shared_ptr<SelectedEquipmentPanelData>& data) {
    if (!data || !data->EquipmentSlot) return;
    Data = data;
    const auto& shown = data->EquipmentSlot->GetFakeOrRealSource();
    if (!shown) return;
    if (auto* label = m_NameText.TryGet()) label->SetText(Hollowgate::Lang::Instance().GetString(shown->Kind));
    if (auto* cell = m_EquipmentSlot.TryGet()) cell->Assign(data->EquipmentSlot);
    if (auto* stats = m_StatBlocks.TryGet()) stats->Assign(*shown);
    if (auto* bonus = m_BonusEffectsText.TryGet()) {
        const auto text = shown->EquipmentData ? shown->EquipmentData->GetSpecialEquipmentString() : std::nullopt;
        // Hidden both when there is no text at all (no EquipmentData, or nullopt from it) and when
        // the text is empty.
        bonus->GetGameObject().SetActive(text && !text->empty());
        if (text) bonus->SetText(*text);
    }
}

// --- StoragePanel --------------------------------------------------------------------------------

StoragePanel& StoragePanel::Build(GameObject& parent) {
    using namespace BarracksLayout;
    auto& root = Theme::Panel("StoragePanel", parent, PanelKind::Panel);
    auto& rect = root.GetRectTransform();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({Theme::Step, Bottom});
    rect.SetOffsetMax({-Theme::Step, -LowerTop});
    Theme::Column(root.GetGameObject(), Theme::Step, {Theme::Gap, Theme::Gap, Theme::Gap, Theme::Gap});
    auto& panel = root.GetGameObject().AddComponent<StoragePanel>();

    // The sort order (its name is the button's text), compare mode and close.
    auto& toolbar = Theme::Rect("Toolbar", root.GetGameObject());
    Theme::Size(toolbar.GetGameObject(), 0, ToolbarHeight);
    Theme::Row(toolbar.GetGameObject(), Theme::Gap).SetChildAlignment(platform::Alignment::MiddleLeft);
    auto& sorting = Theme::Button("SortingButton", toolbar.GetGameObject(), ButtonKind::Main, "", 360);
    Theme::Size(sorting.GetGameObject(), 360, ToolbarHeight);
    // The glow and the button overlap, which the toolbar's row would not allow, so both sit in a
    // root that the row places as one item. The glow reaches Theme::Step beyond the button on each
    // side and shows as a rim in compare mode.
    auto& compareRoot = Theme::Rect("Compare", toolbar.GetGameObject());
    Theme::Size(compareRoot.GetGameObject(), ToolbarHeight, ToolbarHeight);
    auto& compareGlow = Theme::Cell("CompareActive", compareRoot.GetGameObject(), Theme::MainColor);
    compareGlow.GetRectTransform().Stretch();
    compareGlow.GetRectTransform().SetOffsetMin({-Theme::Step, -Theme::Step});
    compareGlow.GetRectTransform().SetOffsetMax({Theme::Step, Theme::Step});
    compareGlow.SetRaycastTarget(false);
    auto& compare = ToolButton("CompareEquipmentBt", compareRoot.GetGameObject(), ButtonKind::Advert, "compare");
    compare.GetRectTransform().Stretch();
    auto& spacer = Theme::Rect("Spacer", toolbar.GetGameObject());
    Theme::Size(spacer.GetGameObject(), 0, 0).SetFlexibleWidth(1);
    auto& close =
        Theme::IconButton("StorageCloseButton", toolbar.GetGameObject(), ButtonKind::Danger, "\u2715", ToolbarHeight);

    // The selected item's details beside the grid of items.
    auto& body = Theme::Rect("Body", root.GetGameObject());
    Theme::Size(body.GetGameObject(), 0, 0).SetFlexibleHeight(1);
    // Placed by anchors rather than by a row, so that the details keep their width whatever they hold.
    auto& details = SelectedEquipmentPanel::Build(body.GetGameObject());
    auto& detailsRect = details.GetRectTransform();
    detailsRect.SetAnchors({0, 0}, {0, 1});
    detailsRect.SetPivot({0, 0.5f});
    detailsRect.SetSizeDelta({DetailsWidth, 0});
    detailsRect.SetAnchoredPosition({0, 0});
    // Takes the same rectangle as the details: left edge, same width, full height.
    // RefreshSelectedEquipmentPanel shows at most one of the two.
    auto& empty = Theme::Panel("EmptyNotice", body.GetGameObject(), PanelKind::Raised);
    auto& emptyRect = empty.GetRectTransform();
    emptyRect.SetAnchors({0, 0}, {0, 1});
    emptyRect.SetPivot({0, 0.5f});
    emptyRect.SetSizeDelta({DetailsWidth, 0});
    empty.SetRaycastTarget(false);
    auto& emptyIcon =
        Theme::Icon("Icon", empty.GetGameObject(),
                    AddressableImage::GetAtlasedSpritePath("Barrack/BarrackIcon/BarrackIcon", "icon_item_random"), 120);
    emptyIcon.GetRectTransform().SetAnchors({0.5f, 1}, {0.5f, 1});
    emptyIcon.GetRectTransform().SetPivot({0.5f, 1});
    emptyIcon.GetRectTransform().SetAnchoredPosition({0, -Theme::Gap});
    auto& emptyText = Theme::Label("Text", empty.GetGameObject(), "lb_storage_empty", TextRole::Body);
    emptyText.SetAutoSize(true, 22, Theme::SmallSize);
    emptyText.GetRectTransform().SetOffsetMin({Theme::Gap, Theme::Gap});
    // Keeps the text under the icon: 120 for the icon itself, plus one Theme::Gap above it and one
    // below.
    emptyText.GetRectTransform().SetOffsetMax({-Theme::Gap, -(120 + Theme::Gap * 2)});
    empty.GetGameObject().SetActive(false);
    auto& well = Theme::Panel("GridWell", body.GetGameObject(), PanelKind::Well);
    well.GetRectTransform().Stretch();
    well.GetRectTransform().SetOffsetMin({DetailsWidth + Theme::Gap, 0});
    auto& view = Theme::Fill("Grid", well.GetGameObject(), Theme::Step);
    auto& grid = Theme::VerticalGrid(view);
    // Each cell's new-item badge stands out over its corner: the gaps and the top margin leave it room,
    // so that it neither hides the next cell nor is cut off by the grid's edge.
    grid.m_HorizontalSpacing = static_cast<int>(Theme::Gap);
    grid.m_VerticalSpacing = static_cast<int>(Theme::Gap);
    grid.m_Padding = {Theme::Step * 0.5f, Theme::Gap, 0, Theme::Step};
    grid.m_CellPrefab.size = {CellSize, CellSize};
    grid.m_CellPrefab.build = [](GameObject& at) -> GridCell& { return EquipmentSlot::Build(at, CellSize); };

    // Equip or take off, and upgrade.
    auto& actions = Theme::Rect("Actions", root.GetGameObject());
    Theme::Size(actions.GetGameObject(), 0, 120);
    Theme::Row(actions.GetGameObject(), Theme::Gap).SetChildAlignment(platform::Alignment::MiddleCenter);
    auto& equip = Theme::Button("EquipButton", actions.GetGameObject(), ButtonKind::Confirm, "bt_equip", 440);
    auto& unequip = Theme::Button("UnequipButton", actions.GetGameObject(), ButtonKind::Danger, "bt_unequip", 440);
    auto& upgrade =
        Theme::Button("StorageUpgradeButton", actions.GetGameObject(), ButtonKind::Main, "bt_item_upgrade", 440);
    for (auto* button : {&equip, &unequip, &upgrade}) Theme::Size(button->GetGameObject(), 440, 120);

    panel.m_CloseButton = Handle<UIButton>(&close);
    panel.m_EquipButton = Handle<UIButton>(&equip);
    panel.m_UnequipButton = Handle<UIButton>(&unequip);
    panel.m_UpgradeButton = Handle<UIButton>(&upgrade);
    panel.m_SortingButton = Handle<UIButton>(&sorting);
    panel.m_CompareEquipmentBt = Handle<UIButton>(&compare);
    panel.m_Grid = Handle<UIGrid>(&grid);
    panel.m_SelectedEquipmentPanel = Handle<SelectedEquipmentPanel>(&details);
    panel.m_CurrentSortingLabel = Handle<UIText>(sorting.Label());
    panel.m_CompareEquipmentBtActive = Handle<GameObject>(&compareGlow.GetGameObject());
    panel.m_EmptyNotice = Handle<GameObject>(&empty.GetGameObject());
    // Assign does not activate the panel either; that is left to the caller.
    root.GetGameObject().SetActive(false);
    return panel;
}

// Runs on every Assign but initialises the grid once. The layouts are rebuilt first because a
// panel just made in code has no final sizes yet, and the count of visible lines depends on them.
void StoragePanel::InitGrid() {
    auto* grid = m_Grid.TryGet();
    if (grid == nullptr || grid->IsInited()) return;
    UIHelper::ForceRebuildLayouts(GetRectTransform());
    grid->Init(this, grid->CalcVisibleLinesCount(0, 4, INT_MAX, false), false);
}

// The argument must not be null; it is read without a check. Data is set before Sync because the
// grid's callbacks read it: in the reverse order the cells would be filled from the previous list,
// or from none on the first call.
void StoragePanel::Assign(const std::shared_ptr<StoragePanelData>& data) {
    InitGrid();
    Data = data;
    if (auto* grid = m_Grid.TryGet()) grid->Sync(data->vScroll, 1, data->isIndex);
    SyncApplyButtons();
    RefreshSelectedEquipmentPanel();
    if (auto* label = m_CurrentSortingLabel.TryGet())
        label->SetText(Hollowgate::Lang::Instance().GetString(BarracksEnv::Instance().StorageEquipmentSortingType));
    if (auto* compare = m_CompareEquipmentBt.TryGet()) compare->SetInteractable(data->UsingEquipment != nullptr);
    if (auto* active = m_CompareEquipmentBtActive.TryGet()) active->SetActive(data->IsCompareEquipment);
}

// Only this panel's reference goes; a StoragePanelData held elsewhere keeps its selection.
// Callbacks that arrive later see no Data: GetItemCount gives 0 and SetCellT returns at once.
void StoragePanel::Hide() {
    Data.reset();
    GetGameObject().SetActive(false);
}

// Three cases. Nothing selected: equip is visible but disabled, and so is upgrade. The worn item
// selected: unequip replaces equip. Another item selected: equip shows, enabled if CanUse accepts
// the item or is not set. Upgrade needs only a selection, worn or not.
void StoragePanel::SyncApplyButtons() {
    if (!Data) return;
    const auto& selected = Data->SelectEquipment;
    // The first test matters when nothing is worn and nothing is selected: two null pointers are
    // equal and would otherwise count as worn.
    const bool worn = Data->UsingEquipment && Data->UsingEquipment == selected;
    if (auto* button = m_EquipButton.TryGet()) {
        button->GetGameObject().SetActive(!worn);
        button->SetInteractable(selected && (!Data->CanUse || Data->CanUse(*selected)));
    }
    if (auto* button = m_UnequipButton.TryGet()) button->GetGameObject().SetActive(worn);
    if (auto* button = m_UpgradeButton.TryGet()) button->SetInteractable(selected != nullptr);
}

// Without Data both the details and the notice are hidden; with Data exactly one of them shows,
// the details only if there is a selected item and a slot entry for it.
void StoragePanel::RefreshSelectedEquipmentPanel() {
    auto* details = m_SelectedEquipmentPanel.TryGet();
    if (details == nullptr) return;
    const auto entry = Data ? Data->GetSelectEquipmentSlot() : nullptr;
    const bool shown = Data && Data->SelectEquipment && entry;
    details->GetGameObject().SetActive(shown);
    if (auto* empty = m_EmptyNotice.TryGet()) empty->SetActive(Data && !shown);
    if (!shown) return;
    // A new slot instead of the grid's entry, so the details cell takes nothing but the item and
    // its ItemSlot; the entry's selection and new mark stay with the grid.
    auto slot = std::make_shared<EquipmentSlotData>();
    slot->Equipment = entry->GetFakeOrRealSource();
    slot->ItemSlot = ItemSlot::CreateData(slot->Equipment, true, false);
    auto data = std::make_shared<SelectedEquipmentPanelData>();
    data->EquipmentSlot = slot;
    details->Assign(data);
}

// Unselecting comes first because UnselectCell finds the old cell through Data->SelectEquipment,
// which is overwritten below. With A selected and B clicked, A loses its mark, the selection is
// briefly null, then B is stored and marked. Buttons and details are not refreshed here;
// OnCellClick does that.
void StoragePanel::SelectCell(EquipmentSlot& cell) {
    UnselectCell();
    if (!Data || !cell.Data) return;
    Data->SelectEquipment = cell.Data->Equipment;
    cell.AssignSelection(true);
}

void StoragePanel::UnselectCell() {
    if (!Data) return;
    if (auto* shown = FindCell(Data->SelectEquipment)) shown->AssignSelection(false);
    // The old item may be scrolled out of view with no cell to update; its entry is cleared as
    // well, so the mark does not return when a cell is filled from it.
    if (auto entry = FindCellData(Data->SelectEquipment)) entry->Selection = false;
    Data->SelectEquipment = nullptr;
}

EquipmentSlot* StoragePanel::FindCell(const std::shared_ptr<Equipment>& item) const {
    auto* grid = m_Grid.TryGet();
    if (!item || grid == nullptr) return nullptr;
    for (const auto& handle : grid->ReadCellList())
        if (auto* cell = dynamic_cast<EquipmentSlot*>(handle.TryGet());
            cell != nullptr && cell->Data && cell->Data->Equipment == item)
            return cell;
    return nullptr;
}

std::shared_ptr<EquipmentSlotData> StoragePanel::FindCellData(const std::shared_ptr<Equipment>& item) const {
    if (!item || !Data) return nullptr;
    for (const auto& entry : Data->EquipmentSlotDatas)
        if (entry && entry->Equipment == item) return entry;
    return nullptr;
}

// The listener belongs to the cell, not to an item: it holds a handle and the cell's content is
// read at the click, so a cell refilled with another item needs no new listener.
void StoragePanel::OnCreateCellT(EquipmentSlot* cell) {
    auto* button = cell != nullptr ? cell->Button() : nullptr;
    if (button == nullptr) return;
    Handle<EquipmentSlot> handle(cell);
    _cellListeners.emplace_back(handle, button->Clicked().Add(*this, [this, handle] {
        if (auto* live = handle.TryGet()) OnCellClick(*live);
    }));
}

// The predicate also detaches the listener, while the entry with its id still exists. A null cell
// matches entries whose handle has died, which are dropped with no button to detach from.
void StoragePanel::OnDestroyCellT(EquipmentSlot* cell) {
    std::erase_if(_cellListeners, [cell](auto& entry) {
        if (entry.first.TryGet() != cell) return false;
        if (auto* button = cell != nullptr ? cell->Button() : nullptr) button->Clicked().Remove(entry.second);
        return true;
    });
}

void StoragePanel::SetCellT(EquipmentSlot* cell, int index) {
    if (cell == nullptr || !Data || index < 0 || index >= static_cast<int>(Data->EquipmentSlotDatas.size())) return;
    const auto& entry = Data->EquipmentSlotDatas[static_cast<std::size_t>(index)];
    // Each place of the grid answers to a name of its own, for fingers that look for it.
    cell->GetGameObject().SetName(fmt::format("StorageCell{}", index));
    cell->Assign(entry);
    // Cleared after Assign, so this filling still shows the badge. An item at index 40 keeps its
    // mark until the grid first fills a cell for it; NewItemRendered is then raised, and later
    // fillings find IsNew false.
    if (entry->IsNew && entry->Equipment) {
        // The cell keeps its badge until it is filled again; the store forgets the mark now.
        entry->IsNew = false;
        NewItemRendered.Raise(entry->Equipment->ItemIndex());
    }
}

int StoragePanel::GetItemCount() { return Data ? static_cast<int>(Data->EquipmentSlotDatas.size()) : 0; }

void StoragePanel::OnCreateCell(GridCell& cell) { OnCreateCellT(dynamic_cast<EquipmentSlot*>(&cell)); }
void StoragePanel::OnDestroyCell(GridCell& cell) { OnDestroyCellT(dynamic_cast<EquipmentSlot*>(&cell)); }
void StoragePanel::SetCell(GridCell& cell, int index) { SetCellT(dynamic_cast<EquipmentSlot*>(&cell), index); }

// Selection first, since both refreshes read Data->SelectEquipment; the event last, so its
// listeners find the panel up to date. A click on a cell without an item leaves the selection
// alone.
void StoragePanel::OnCellClick(EquipmentSlot& cell) {
    if (!cell.Data || !cell.Data->Equipment) return;
    SelectCell(cell);
    SyncApplyButtons();
    RefreshSelectedEquipmentPanel();
    CellClicked.Raise(cell);
}

}  // namespace Game
