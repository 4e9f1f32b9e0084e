/*
 * Builds the fusion panel's widget tree and keeps its grid, preview and buttons in step with the
 * picked items. Assign counts the owned items by kind and fusion level, sorts them and fills the
 * grid; SetSelectedItems then takes the picked indexes and works out the previewed result. Both
 * rebuild the list of pickable indexes before they restyle the cells, because cell styling reads
 * that list. A click on a cell is only passed on through CellClicked, and the selection shown
 * changes when SetSelectedItems is called. Assign adds to the counts it finds, so Clear belongs
 * between two calls of Assign.
 */
#include "game/screens/forge/FusionPanel.h"

#include "game/config/EquipmentRecords.h"
#include "game/config/References.h"
#include "game/screens/forge/ForgeLayout.h"
#include "game/state/Equipment.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/DialogAnimator.h"
#include "game/ui/ItemSlot.h"
#include "game/ui/MergeStatList.h"
#include "game/ui/StatBlock.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "platform/core/StableSort.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <climits>

namespace Game {

using platform::GameObject;
using platform::Handle;

namespace {

// Used twice: as the height of the preview and as the top margin of the grid area, so one change
// moves both together.
constexpr float PreviewHeight = 700;
constexpr float ButtonsHeight = Theme::ButtonHeight;

bool Contains(const std::vector<std::int32_t>& list, std::int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// A place for one input: a dim frame that stays when the item leaves, with the item's cell above it.
EquipmentSlot& Place(const std::string& name, GameObject& parent, glm::vec2 position, float size) {
    // The holder stays active and carries the frame, while the slot inside has its own
    // DialogAnimator. Showing or hiding the item therefore leaves the frame and the row's layout
    // alone.
    auto& holder = ForgeLayout::At(name + "Place", parent, position, {size, size});
    auto& frame = Theme::Cell("Frame", holder.GetGameObject());
    frame.GetRectTransform().Stretch();
    frame.SetColor(Hex(0x211C3B, 0.9f));
    frame.SetRaycastTarget(false);
    auto& slot = EquipmentSlot::Build(holder.GetGameObject(), size);
    slot.GetGameObject().SetName(name);
    slot.GetRectTransform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    slot.GetRectTransform().SetAnchoredPosition({0, 0});
    slot.GetGameObject().AddComponent<DialogAnimator>();
    // Starts hidden. SetSelectedItems checks the active flag, so the first item put here is shown
    // even if the slot already holds the same data.
    slot.GetGameObject().SetActive(false);
    return slot;
}

}  // namespace

FusionPanel::FusionPanel()
    : SelectedIndexList(std::make_shared<std::vector<std::int32_t>>()), _empty(std::make_shared<EquipmentSlotData>()) {
    // One shared object stands for "no item" in the three places and the result, so changing it
    // would change them all.
    _empty->ItemSlot = ItemSlot::CreateDataOrEmpty(nullptr, true, false);
}

// Creates the children first and stores their handles in the panel, because Wake copies the three
// slot handles and sets up the grid from them. Wake is therefore the last step.
FusionPanel& FusionPanel::Build(GameObject& parent) {
    auto& root = Theme::Fill("FusionPanel", parent);
    root.GetGameObject().AddComponent<DialogAnimator>();
    auto& panel = root.GetGameObject().AddComponent<FusionPanel>();

    // The preview: three inputs, the arrow, the result with its rarity glow, its stats and its specials.
    auto& preview = Theme::Panel("Preview", root.GetGameObject(), PanelKind::Well);
    auto& previewRect = preview.GetRectTransform();
    previewRect.SetAnchors({0, 1}, {1, 1});
    previewRect.SetPivot({0.5f, 1});
    // The anchors pin the preview to the top edge, so offsets from -700 to 0 give a strip 700 high
    // hanging from it. Each side reaches 12 units further out than the grid area, which uses the
    // full inset.
    previewRect.SetOffsetMin({Theme::Inset - 12, -PreviewHeight});
    previewRect.SetOffsetMax({-(Theme::Inset - 12), 0});
    auto& row = ForgeLayout::TopBand("Inputs", preview.GetGameObject(), Theme::Gap, 232);
    const float slot = ForgeLayout::CellSize;
    // Slots and plus signs alternate 102 units apart: -372, -270, -168, -66, 36. Moving one slot
    // means moving its neighbours to keep the plus signs halfway between. The arrow follows at 172
    // and the result at 336.
    panel.Slot1 = Handle<EquipmentSlot>(&Place("Slot1", row.GetGameObject(), {-372, 0}, slot));
    auto& plus1 = Theme::Label("Plus1", row.GetGameObject(), "", TextRole::Heading);
    plus1.SetText("+");
    plus1.GetRectTransform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    plus1.GetRectTransform().SetSizeDelta({48, 72});
    plus1.GetRectTransform().SetAnchoredPosition({-270, 0});
    panel.Slot2 = Handle<EquipmentSlot>(&Place("Slot2", row.GetGameObject(), {-168, 0}, slot));
    auto& plus2 = Theme::Label("Plus2", row.GetGameObject(), "", TextRole::Heading);
    plus2.SetText("+");
    plus2.GetRectTransform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    plus2.GetRectTransform().SetSizeDelta({48, 72});
    plus2.GetRectTransform().SetAnchoredPosition({-66, 0});
    panel.Slot3 = Handle<EquipmentSlot>(&Place("Slot3", row.GetGameObject(), {36, 0}, slot));
    // The arrow glows once three items are in.
    auto& fill = ForgeLayout::Sprite("FusionFill", row.GetGameObject(), "disc", Theme::MainColor);
    fill.GetRectTransform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    fill.GetRectTransform().SetSizeDelta({150, 150});
    fill.GetRectTransform().SetAnchoredPosition({172, 0});
    fill.GetGameObject().AddComponent<DialogAnimator>();
    fill.GetGameObject().SetActive(false);
    panel.FusionFill = Handle<GameObject>(&fill.GetGameObject());
    auto& arrow = Theme::Label("Arrow", row.GetGameObject(), "", TextRole::Heading);
    arrow.SetText("\u25B6");
    arrow.SetFontSize(56);
    arrow.SetOutline(5, Theme::Outline);
    arrow.GetRectTransform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    arrow.GetRectTransform().SetSizeDelta({96, 96});
    arrow.GetRectTransform().SetAnchoredPosition({172, 0});
    auto& resultHolder = ForgeLayout::At("ResultPlace", row.GetGameObject(), {336, 0}, {208, 208});
    const std::array<TRarity, 5> rarities = {TRarity::Common, TRarity::Rare, TRarity::Epic, TRarity::Legend,
                                             TRarity::Ancient};
    // One disc is made for each rarity and one is visible at a time; ShowDecor switches between
    // them. Common starts visible, the same state Clear returns to.
    for (TRarity rarity : rarities) {
        auto& decor = ForgeLayout::Sprite("Decor" + ToString(rarity), resultHolder.GetGameObject(), "disc",
                                          Theme::RarityColor(static_cast<int>(rarity)));
        decor.GetRectTransform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        decor.GetRectTransform().SetSizeDelta({300, 300});
        decor.GetGameObject().SetActive(rarity == TRarity::Common);
        panel.DecorVariants.push_back({rarity, Handle<GameObject>(&decor.GetGameObject())});
    }
    auto& resultFrame = Theme::Cell("Frame", resultHolder.GetGameObject());
    resultFrame.GetRectTransform().Stretch();
    resultFrame.SetColor(Hex(0x211C3B, 0.9f));
    resultFrame.SetRaycastTarget(false);
    auto& result = EquipmentSlot::Build(resultHolder.GetGameObject(), 208);
    result.GetGameObject().SetName("Result");
    result.GetRectTransform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    result.GetGameObject().SetActive(false);
    panel.Result = Handle<EquipmentSlot>(&result);

    // What the result gains: the stats on the left, the fusion specials on the right.
    auto& details = Theme::Rect("Details", preview.GetGameObject());
    details.SetAnchors({0, 0}, {1, 1});
    details.SetOffsetMin({Theme::Gap, Theme::Gap});
    // The top margin is the gap above the input row, the row's height of 232 and one step of
    // space. The 232 repeats the height given to the Inputs band and has to change with it.
    details.SetOffsetMax({-Theme::Gap, -(Theme::Gap + 232 + Theme::Step)});
    auto& hint = Theme::Label("Hint", details.GetGameObject(), "lb_fusion_hint", TextRole::Quiet);
    hint.GetRectTransform().Stretch();
    hint.SetAutoSize(true, 28, Theme::BodySize);
    panel._hint = Handle<GameObject>(&hint.GetGameObject());
    auto& stats = Theme::Rect("Stats", details.GetGameObject());
    // The stats end at 46% of the width and the specials start at 50%, which leaves a 4% gutter.
    stats.SetAnchors({0, 0}, {0.46f, 1});
    stats.SetSizeDelta({0, 0});
    auto& blocks = GradeStatBlocks::Build(stats.GetGameObject());
    blocks.GetRectTransform().SetAnchors({0, 1}, {1, 1});
    blocks.GetRectTransform().SetPivot({0.5f, 1});
    blocks.GetRectTransform().SetSizeDelta({0, 0});
    blocks.Clear();
    panel.ResultStatsBlock = Handle<GradeStatBlocks>(&blocks);
    auto& specials = Theme::Rect("Specials", details.GetGameObject());
    specials.SetAnchors({0.5f, 0}, {1, 1});
    specials.SetSizeDelta({0, 0});
    auto& merge = MergeStatList::Build(specials.GetGameObject());
    merge.GetRectTransform().SetAnchors({0, 1}, {1, 1});
    merge.GetRectTransform().SetPivot({0.5f, 1});
    merge.GetRectTransform().SetSizeDelta({0, 0});
    merge.GetGameObject().AddComponent<DialogAnimator>();
    merge.GetGameObject().SetActive(false);
    panel.MergeStatList = Handle<Game::MergeStatList>(&merge);

    // Every owned item, between the preview and the buttons.
    auto& gridArea = Theme::Rect("GridArea", root.GetGameObject());
    gridArea.SetAnchors({0, 0}, {1, 1});
    gridArea.SetOffsetMin({Theme::Inset, ButtonsHeight + Theme::Gap});
    gridArea.SetOffsetMax({-Theme::Inset, -(PreviewHeight + Theme::Step)});
    panel.FuseGrid = Handle<UIGrid>(&ForgeLayout::ItemGrid(gridArea.GetGameObject()));

    auto& buttons = ForgeLayout::BottomBand("Buttons", root.GetGameObject(), 0, ButtonsHeight, Theme::Inset);
    Theme::Row(buttons.GetGameObject(), Theme::Gap).SetChildAlignment(platform::Alignment::MiddleCenter);
    panel.ExitBt = Handle<UIButton>(
        &Theme::IconButton("FusionExitButton", buttons.GetGameObject(), ButtonKind::Danger, "\u2190", 132));
    panel.FuseAllBt = Handle<UIButton>(
        &Theme::Button("FuseAllButton", buttons.GetGameObject(), ButtonKind::Main, "bt_fuse_all", 380));
    panel.FuseBt =
        Handle<UIButton>(&Theme::Button("FuseButton", buttons.GetGameObject(), ButtonKind::Confirm, "bt_fuse", 380));

    root.GetGameObject().SetActive(false);
    panel.Wake();
    return panel;
}

// The flag makes later calls do nothing, so the scratch item and the grid are set up once.
void FusionPanel::Wake() {
    if (_awake) return;
    _awake = true;
    Slots = {Slot1, Slot2, Slot3};
    // This one item is reused for each preview. resultData points to it for good, and
    // SetSelectedItems rewrites its fields in place.
    _scratch = std::make_shared<Equipment>(std::optional<std::int32_t>(-1));
    resultData = std::make_shared<EquipmentSlotData>();
    resultData->Equipment = _scratch;
    if (auto* grid = FuseGrid.TryGet()) {
        // The grid is initialised twice: first with a size of 1, so that the visible line count
        // can be asked for, then again with that count as its size.
        grid->m_GridSize = 1;
        grid->Init(this, 0, false);
        grid->m_GridSize = grid->CalcVisibleLinesCount(0, 5, INT_MAX, false);
        grid->Init(this, 0, false);
    }
}

void FusionPanel::OnDestroy() {
    // The click handlers capture this panel, so they are dropped before the base class finishes
    // the teardown.
    _cellClicks.Clear();
    UIBehaviour::OnDestroy();
}

// The count includes the item itself, so "more than 2" means a full set of three with the same
// kind and fusion level. Two items of a kind at level 1 and one at level 2 give false for all
// three. An item already at FUSION_MAX can't be fused, however many there are.
bool FusionPanel::CanFuse(const EquipmentSlotData& data) const {
    if (!data.Equipment || data.Equipment->Fusion > References::FUSION_MAX - 1) return false;
    const auto* levels = fusableMap.TryGet(data.Equipment->Kind);
    const auto* count = levels != nullptr ? levels->TryGet(data.Equipment->Fusion) : nullptr;
    return count != nullptr && *count > 2;
}

// A negative result puts a first, and two empty entries are equal. Fusability comes from
// fusableMap, so the counts must be complete before anything is sorted with this.
int FusionPanel::Compare(const EquipmentSlotData& a, const EquipmentSlotData& b) const {
    const bool hasA = a.Equipment != nullptr;
    const bool hasB = b.Equipment != nullptr;
    if (!hasA || !hasB) return hasA == hasB ? 0 : (hasA ? -1 : 1);
    const bool fuseA = CanFuse(a);
    const bool fuseB = CanFuse(b);
    if (fuseA != fuseB) return fuseA ? -1 : 1;
    return comparer.Compare(a, b);
}

void FusionPanel::Assign(const std::vector<EquipmentSlotDataPtr>& items, bool canFuseAll) {
    // Counting comes before the sort because Compare asks CanFuse, which reads these counts.
    for (const auto& entry : items)
        if (entry && entry->Equipment) ++fusableMap[entry->Equipment->Kind][entry->Equipment->Fusion];
    StorageList = items;
    platform::StableSort(StorageList, [this](const EquipmentSlotDataPtr& a, const EquipmentSlotDataPtr& b) {
        return Compare(*a, *b) < 0;
    });
    // Runs before the grid syncs, since SetCell styles a cell from the interactable list.
    RefreshInteractable();
    if (auto* grid = FuseGrid.TryGet()) grid->Sync(1, 1, false);
    ConfigureCells();
    // Off until SetSelectedItems receives three indexes.
    if (auto* button = FuseBt.TryGet()) button->SetInteractable(false);
    if (auto* button = FuseAllBt.TryGet()) button->SetInteractable(canFuseAll);
}

// Empties the grid, the counts and the preview, switching objects off directly instead of through
// their animators. SelectedIndexList is left as it is.
void FusionPanel::Clear() {
    for (auto& [kind, levels] : fusableMap) levels.clear();
    fusableMap.clear();
    StorageList.clear();
    if (auto* grid = FuseGrid.TryGet()) grid->Sync(1, 1, false);
    ConfigureCells();
    for (const auto& handle : {Slot1, Slot2, Slot3, Result})
        if (auto* slot = handle.TryGet()) {
            slot->GetGameObject().SetActive(false);
            slot->Assign(_empty);
        }
    if (auto* blocks = ResultStatsBlock.TryGet()) blocks->Clear();
    resultData->ItemSlot = nullptr;
    // An empty Kind marks the scratch item as holding no preview; RefreshInteractable then stops
    // matching items against it.
    _scratch->Kind.clear();
    _scratch->EquipmentData = nullptr;
    if (auto* fill = FusionFill.TryGet()) fill->SetActive(false);
    // Reset together with the fill object. If the flag stayed true, the next SetFuseReady(true)
    // would return early and the fill would stay hidden.
    _fuseReady = false;
    if (auto* list = MergeStatList.TryGet()) list->GetGameObject().SetActive(false);
    ShowDecor(TRarity::Common);
    if (auto* hint = _hint.TryGet()) hint->SetActive(true);
}

// Fills the places in the order of the indexes and builds the result from the highest-level input.
// A null pointer counts as nothing picked. The list is shared, not copied.
void FusionPanel::SetSelectedItems(const std::shared_ptr<std::vector<std::int32_t>>& indexes) {
    SelectedIndexList = indexes ? indexes : std::make_shared<std::vector<std::int32_t>>();
    const auto& selected = *SelectedIndexList;
    const std::size_t count = selected.size();
    EquipmentSlotDataPtr best;
    std::string avatar;
    // The result goes to the wearer of the highest-level input that is worn (equal levels: the one picked
    // first), so that is the portrait the preview shows.
    const EquipmentSlotData* receiver = nullptr;
    for (std::size_t i = 0; i < Slots.size(); ++i) {
        auto* place = Slots[i].TryGet();
        if (i < count) {
            const std::int32_t index = selected[i];
            // Looks the item up by its own index, because sorting has made its position in
            // StorageList unrelated to it.
            auto it = std::find_if(StorageList.begin(), StorageList.end(), [index](const EquipmentSlotDataPtr& entry) {
                return entry->Equipment && entry->Equipment->ItemIndex() == index;
            });
            if (it == StorageList.end()) continue;
            const auto& entry = *it;
            // The strict comparison keeps the earlier pick on a tie: levels 5, 9, 9 give the
            // second item. The portrait is chosen separately among worn inputs, so with level 10
            // unworn and level 7 worn the preview shows level 10 with the portrait of the level 7
            // wearer.
            if (!best || entry->Equipment->Level > best->Equipment->Level) best = entry;
            if (!entry->AvatarPath.empty() &&
                (receiver == nullptr || entry->Equipment->Level > receiver->Equipment->Level))
                receiver = entry.get();
            // Checked only now, so an input still counts towards the result when its place no
            // longer exists.
            if (place == nullptr) continue;
            // A place that already shows this entry is left alone, so picking a second item
            // doesn't replay the first one's show animation.
            if (place->Data != entry || !place->GetGameObject().ActiveSelf()) {
                DialogAnimatorExtensions::TryShow(&place->GetGameObject());
                place->Assign(entry);
                place->AssignSelection(false);
            }
        } else if (place != nullptr) {
            DialogAnimatorExtensions::TryHide(&place->GetGameObject());
            place->Assign(_empty);
        }
    }
    if (receiver != nullptr) avatar = receiver->AvatarPath;

    TRarity decor = TRarity::Common;
    auto* result = Result.TryGet();
    auto* list = MergeStatList.TryGet();
    auto* blocks = ResultStatsBlock.TryGet();
    if (best) {
        const auto& source = *best->Equipment;
        _scratch->Kind = source.Kind;
        _scratch->Type = source.Type;
        _scratch->Level = source.Level;
        // The result keeps the best input's kind, type, level and data, and goes up one fusion
        // level. Inputs of levels 5, 9 and 3 at fusion 1 preview as level 9 at fusion 2.
        _scratch->Fusion = source.Fusion + 1;
        _scratch->EquipmentData = source.EquipmentData;
        resultData->ItemSlot = ItemSlot::CreateDataOrEmpty(_scratch, true, !avatar.empty());
        resultData->AvatarPath = avatar;
        if (result != nullptr) {
            result->GetGameObject().SetActive(true);
            result->Assign(resultData);
        }
        // The conditional yields a temporary, and binding it to a const reference keeps it alive
        // to the end of this block.
        const auto& special = _scratch->EquipmentData ? _scratch->EquipmentData->FusionSpecial : nullptr;
        if (list != nullptr) {
            if (special) {
                DialogAnimatorExtensions::TryShow(&list->GetGameObject());
                list->Assign(_scratch->Fusion, *special, true);
            } else {
                DialogAnimatorExtensions::TryHide(&list->GetGameObject());
            }
        }
        if (blocks != nullptr) blocks->Assign(&source, &source, _scratch.get());
        // Without equipment data the glow stays at Common.
        if (_scratch->EquipmentData) decor = _scratch->EquipmentData->Rarity;
    } else {
        _scratch->Kind.clear();
        _scratch->EquipmentData = nullptr;
        resultData->ItemSlot = nullptr;
        resultData->AvatarPath.clear();
        if (result != nullptr) {
            result->GetGameObject().SetActive(false);
            result->Assign(_empty);
        }
        if (list != nullptr) DialogAnimatorExtensions::TryHide(&list->GetGameObject());
        if (blocks != nullptr) blocks->Clear();
    }
    if (auto* hint = _hint.TryGet()) hint->SetActive(!best);
    ShowDecor(decor);
    // Has to follow the update of the scratch item, whose kind and fusion level decide what may be
    // picked next, and precede ConfigureCells, which displays the outcome.
    RefreshInteractable();
    ConfigureCells();
    if (auto* button = FuseBt.TryGet()) button->SetInteractable(count == 3);
    SetFuseReady(count == 3);
}

// Acts only on a change, so repeated calls with the same value don't restart the animation. The
// flag is stored even if the fill object is gone, and IsFuseFillShown reports the flag.
void FusionPanel::SetFuseReady(bool ready) {
    if (ready == _fuseReady) return;
    _fuseReady = ready;
    auto* fill = FusionFill.TryGet();
    if (fill == nullptr) return;
    if (ready) DialogAnimatorExtensions::TryShow(fill);
    else
        DialogAnimatorExtensions::TryHide(fill);
}

void FusionPanel::ShowDecor(TRarity rarity) {
    for (const auto& variant : DecorVariants)
        if (auto* decor = variant.Decor.TryGet()) decor->SetActive(variant.Rarity == rarity);
}

// Lists the indexes that may be clicked. With nothing picked, that is each item below FUSION_MAX.
void FusionPanel::RefreshInteractable() {
    InteractableIndexList.clear();
    const auto& selected = *SelectedIndexList;
    const bool hasPreview = !selected.empty() && !_scratch->Kind.empty();
    for (const auto& entry : StorageList) {
        if (!entry->Equipment) continue;
        const auto& item = *entry->Equipment;
        if (item.Fusion > References::FUSION_MAX - 1) continue;
        // With three picked, only those three stay interactable.
        if (selected.size() >= 3 && !Contains(selected, item.ItemIndex())) continue;
        // The scratch item is one fusion level above its inputs, hence the + 1: after a pick at
        // fusion 1 it holds 2, so only items of the same kind at fusion 1 pass.
        if (hasPreview && (item.Kind != _scratch->Kind || _scratch->Fusion != item.Fusion + 1)) continue;
        InteractableIndexList.push_back(item.ItemIndex());
    }
}

void FusionPanel::ConfigureCell(EquipmentSlot& cell) const {
    if (!cell.Data || !cell.Data->Equipment) {
        // An empty cell looks normal rather than disabled; OnCellClick ignores clicks on it.
        cell.AssignInteractable(true);
        cell.AssignSelection(false);
        return;
    }
    const std::int32_t index = cell.Data->Equipment->ItemIndex();
    cell.AssignInteractable(Contains(InteractableIndexList, index));
    cell.AssignSelection(Contains(*SelectedIndexList, index));
}

void FusionPanel::ConfigureCells() {
    auto* grid = FuseGrid.TryGet();
    if (grid == nullptr) return;
    // Restyles the existing cells without assigning their items again. Cells with a negative data
    // index, and handles whose cell is gone, are passed over.
    for (const auto& handle : grid->ReadCellList())
        if (auto* cell = dynamic_cast<EquipmentSlot*>(handle.TryGet()); cell != nullptr && cell->DataSourceIndex >= 0)
            ConfigureCell(*cell);
}

int FusionPanel::GetItemCount() { return static_cast<int>(StorageList.size()); }

void FusionPanel::OnCreateCell(GridCell& cell) {
    // Paired with the Forget call in OnDestroyCell, so a cell is listened to only while it exists.
    _cellClicks.Listen(cell, *this, [this](EquipmentSlot& slot) { OnCellClick(slot); });
}

void FusionPanel::OnDestroyCell(GridCell& cell) { _cellClicks.Forget(cell); }

void FusionPanel::SetCell(GridCell& cell, int index) {
    auto* slot = dynamic_cast<EquipmentSlot*>(&cell);
    // An index outside the list leaves the cell unchanged.
    if (slot == nullptr || index < 0 || index >= GetItemCount()) return;
    slot->GetGameObject().SetName("FuseCell" + std::to_string(index + 1));
    slot->Assign(StorageList[static_cast<std::size_t>(index)]);
    // The cell may have shown another item before, so its selection and interactable state are set
    // again for the new one.
    ConfigureCell(*slot);
}

void FusionPanel::OnCellClick(EquipmentSlot& cell) {
    if (cell.Data && cell.Data->Equipment) CellClicked.Raise(cell);
}

}  // namespace Game
