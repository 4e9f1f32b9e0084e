/*
 * Builds and fills three dialogs that show what was received, all on one common frame of title,
 * grid and button. Build adds the dialog component, points its handles at the frame's parts and
 * then calls Awake, which hands the dialog to the grid as its data source. Assign stores the list
 * before it syncs the grid, because the grid's cells are filled from that list through SetCellT.
 * Only after the sync is the grid's height fitted to its content.
 */
#include "game/screens/shop/ReturnsDialog.h"

#include "game/config/ShopRecords.h"
#include "game/config/VOCost.h"
#include "game/state/Equipment.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/DialogAnimator.h"
#include "game/ui/ResourceView.h"
#include "game/ui/RewardAnimationMobileManager.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/UIBehaviour.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Game {

using platform::GameObject;
using platform::Handle;

namespace {

constexpr float CellSize = 192;

// The cast to unsigned char matters: std::tolower has undefined behaviour for a negative char,
// which a byte above 127 can be.
std::string Lower(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
constexpr int CellsPerLine = 4;
constexpr int VisibleLines = 3;

// Plain pointers into the scene that own nothing; they serve to wire up a dialog inside Build,
// which then keeps handles instead.
struct Frame {
    platform::RectTransform* root;
    GameObject* panel;
    UIText* title;
    UIButton* button;
    UIGrid* grid;
};

// A panel in the middle of the screen: the title on its ribbon, the grid of cells, and the button.
Frame BuildFrame(const std::string& name, GameObject& parent, const std::string& titleKey,
                 const GridCellTemplate& cell) {
    auto& root = Theme::Fill(name, parent);
    root.GetGameObject().AddComponent<DialogAnimator>();
    auto& panel = Theme::DialogPanel(root.GetGameObject(), 984);
    auto& title = Theme::Title("Title", panel.GetGameObject(), titleKey);
    auto& well = Theme::Panel("Well", panel.GetGameObject(), PanelKind::Well);
    Theme::Column(well.GetGameObject(), 0, {Theme::Gap, Theme::Gap, Theme::Gap, Theme::Gap});
    auto& view = Theme::Rect("Grid", well.GetGameObject());
    auto& grid = Theme::VerticalGrid(view);
    grid.Mode = UIGridMode::REWARD;
    grid.m_GridSize = CellsPerLine;
    grid.m_HorizontalSpacing = static_cast<int>(Theme::Gap);
    grid.m_VerticalSpacing = static_cast<int>(Theme::Gap);
    grid.m_CellPrefab = cell;
    // One row high to begin with; FitGridHeight replaces this on Assign.
    Theme::Size(view.GetGameObject(), 0, CellSize);
    auto& button = Theme::Button("OkButton", panel.GetGameObject(), ButtonKind::Confirm, "you_received_ok_bt");
    // Taking the rewards sends their icons flying to the counters on screen, once it knows of some.
    button.GetGameObject().AddComponent<UniversalRewardButton>().SetEnabled(false);
    return {&root, &panel.GetGameObject(), &title, &button, &grid};
}

// Finds the flights component on the dialog's close button, so CloseBt must be set first. A
// missing button, component or grid makes this a no-op.
void AimRewardFlights(const BaseDialog& dialog, const UIGrid* grid) {
    auto* button = dialog.CloseBt.TryGet();
    auto* flights = button != nullptr ? button->GetComponent<UniversalRewardButton>() : nullptr;
    if (flights != nullptr && grid != nullptr) ResourceView::AimRewardFlights(*flights, grid->GetGameObject());
}

// The received-rewards dialogs differ only in their cells: the same frame, wired the same way.
template <typename Dialog>
Dialog& AddReceivedDialog(const Frame& frame) {
    // The fields are set by name, so a Dialog type must have m_TitleLabel, m_ButtonLabel and
    // m_Grid. ShopOpenChestDialog has no such labels and does its own wiring in Build.
    auto& dialog = frame.root->GetGameObject().AddComponent<Dialog>();
    dialog.ShowBackground = true;
    dialog.ShowNextSibling = true;
    dialog.IgnoresOpeningTaps = true;
    dialog.CloseBt = Handle<platform::Button>(frame.button);
    dialog.m_TitleLabel = Handle<UIText>(frame.title);
    dialog.m_ButtonLabel = Handle<UIText>(frame.button->Label());
    dialog.m_Grid = Handle<UIGrid>(frame.grid);
    return dialog;
}

// The size given to the grid must match the size the cell is built with, so both use CellSize.
GridCellTemplate RewardCell() {
    GridCellTemplate cell;
    cell.build = [](GameObject& at) -> GridCell& { return ItemSlotGridCell::Build(at, CellSize); };
    cell.size = {CellSize, CellSize};
    return cell;
}

// The grid's own height follows its content, up to a few lines; more lines scroll.
void FitGridHeight(UIGrid& grid) {
    // Reads the content's size, so it must run after Sync. The limit is three rows and the two
    // gaps between them, 3 * 192 + 2 * Gap. With no content, or an empty one, the height is
    // clamped to 1 and not 0.
    const auto* content = grid.Content();
    const float height = content != nullptr ? content->Size().y : 0;
    const float most = CellSize * VisibleLines + Theme::Gap * (VisibleLines - 1);
    Theme::Size(grid.GetGameObject(), 0, std::clamp(height, 1.0f, most));
}

// An empty override means "leave the text as it is", so the text set at build time stays unless a
// caller replaces it.
void SetTexts(UIText* title, UIText* button, const std::string& overrideTitle, const std::string& overrideButton) {
    if (title != nullptr && !overrideTitle.empty()) title->SetText(overrideTitle);
    if (button != nullptr && !overrideButton.empty()) button->SetText(overrideButton);
}

}  // namespace

ReturnsDialog& ReturnsDialog::Build(GameObject& parent, const std::string& titleKey) {
    auto& dialog = AddReceivedDialog<ReturnsDialog>(BuildFrame("ReturnsDialog", parent, titleKey, RewardCell()));
    // The handles are filled in after AddComponent returns, so Awake is called here, once m_Grid
    // can be found.
    dialog.Awake();
    return dialog;
}

void ReturnsDialog::Awake() {
    BaseDialog::Awake();
    // The IsInited check lets Awake run again without initialising the grid twice. Nothing is
    // synced yet, as the list arrives with Assign.
    if (auto* grid = m_Grid.TryGet(); grid != nullptr && !grid->IsInited()) grid->InitWithoutSync(this);
}

void ReturnsDialog::Assign(const CostList* rewards, const std::string& overrideTitleText,
                           const std::string& overrideButtonText) {
    // A null list counts as an empty one. The rewards are copied, so the caller's list need not
    // outlive this call.
    data = rewards != nullptr ? *rewards : CostList{};
    if (auto* grid = m_Grid.TryGet()) {
        grid->Sync(1, 0, false);
        FitGridHeight(*grid);
    }
    AimRewardFlights(*this, m_Grid.TryGet());
    SetTexts(m_TitleLabel.TryGet(), m_ButtonLabel.TryGet(), overrideTitleText, overrideButtonText);
}

void ReturnsDialog::SetCellT(ItemSlotGridCell* cell, int index) {
    // The index is checked against the current list before it is used to read from it.
    if (cell == nullptr || index < 0 || index >= GetItemCount()) return;
    const auto& reward = data[static_cast<std::size_t>(index)];
    // A null entry leaves its cell untouched, though it still counts in GetItemCount.
    if (reward) cell->Assign(ItemSlot::CreateDataCost(*reward));
}

ReturnsEquipmentDialog& ReturnsEquipmentDialog::Build(GameObject& parent) {
    GridCellTemplate cell;
    // Same frame as ReturnsDialog, but the cells are EquipmentSlots, which need their own builder.
    cell.build = [](GameObject& at) -> GridCell& { return EquipmentSlot::Build(at, CellSize); };
    cell.size = {CellSize, CellSize};
    auto& dialog = AddReceivedDialog<ReturnsEquipmentDialog>(
        BuildFrame("ReturnsEquipmentDialog", parent, "you_received_title", cell));
    dialog.Awake();
    return dialog;
}

void ReturnsEquipmentDialog::Awake() {
    BaseDialog::Awake();
    if (auto* grid = m_Grid.TryGet(); grid != nullptr && !grid->IsInited()) grid->InitWithoutSync(this);
}

// Wraps each item in the slot data the cells take, then hands over to the other overload. A null
// list gives an empty grid.
void ReturnsEquipmentDialog::Assign(const std::vector<std::shared_ptr<Equipment>>* items,
                                    const std::string& overrideTitleText, const std::string& overrideButtonText) {
    std::vector<EquipmentSlotDataPtr> list;
    if (items != nullptr)
        for (const auto& item : *items) {
            auto entry = std::make_shared<EquipmentSlotData>();
            entry->Equipment = item;
            entry->ItemSlot = ItemSlot::CreateDataOrEmpty(item, true, false);
            list.push_back(std::move(entry));
        }
    // The vector is passed by value, not by pointer, which is what picks the overload below and
    // keeps this from calling itself.
    Assign(std::move(list), overrideTitleText, overrideButtonText);
}

void ReturnsEquipmentDialog::Assign(std::vector<EquipmentSlotDataPtr> items, const std::string& overrideTitleText,
                                    const std::string& overrideButtonText) {
    // The list is taken over by move and must be in place before Sync, since SetCellT reads from
    // it.
    data = std::move(items);
    if (auto* grid = m_Grid.TryGet()) {
        grid->Sync(1, 0, false);
        FitGridHeight(*grid);
    }
    SetTexts(m_TitleLabel.TryGet(), m_ButtonLabel.TryGet(), overrideTitleText, overrideButtonText);
}

void ReturnsEquipmentDialog::SetCellT(EquipmentSlot* cell, int index) {
    if (cell == nullptr || index < 0 || index >= GetItemCount()) return;
    cell->Assign(data[static_cast<std::size_t>(index)]);
}

// Wires the frame by hand and adds a picture holding two images in the same place, the chest and
// the gold pile. Assign shows one of them and hides the other.
ShopOpenChestDialog& ShopOpenChestDialog::Build(GameObject& parent) {
    const Frame frame = BuildFrame("ShopOpenChestDialog", parent, "you_received_title", RewardCell());
    auto& dialog = frame.root->GetGameObject().AddComponent<ShopOpenChestDialog>();
    dialog.ShowBackground = true;
    dialog.ShowNextSibling = true;
    dialog.IgnoresOpeningTaps = true;
    dialog.CloseBt = Handle<platform::Button>(frame.button);
    // The opened chest, or the gold pile, above the loot.
    auto& picture = Theme::Rect("Picture", *frame.panel);
    // The picture is created after the title, the well and the button, so it has to be moved up
    // from the end of the panel.
    picture.GetGameObject().SetSiblingIndex(1);
    Theme::Size(picture.GetGameObject(), 0, 360);
    const auto image = [&picture](const std::string& name) -> AddressableImage& {
        auto& rect = Theme::Fill(name, picture.GetGameObject());
        auto& icon = rect.GetGameObject().AddComponent<AddressableImage>();
        icon.SetRaycastTarget(false);
        icon.SetFittingMode(STRETCH_RATIO);
        return icon;
    };
    auto& chest = image("Chest");
    auto& pile = image("Pile");
    // The pile's sprite is the same for any loot and can be loaded once here, while the chest's
    // depends on the rarity and waits for Assign.
    pile.Load(AddressableImage::GetAtlasedSpritePath("Rares/Rares", "coin_castle"));
    dialog.chestIcon = Handle<AddressableImage>(&chest);
    dialog.pileIcon = Handle<AddressableImage>(&pile);
    dialog.chestGrid = Handle<UIGrid>(frame.grid);
    dialog.Awake();
    return dialog;
}

void ShopOpenChestDialog::Awake() {
    BaseDialog::Awake();
    if (auto* grid = chestGrid.TryGet(); grid != nullptr && !grid->IsInited()) grid->InitWithoutSync(this);
}

// Derives the rarity from the key that opens the chest, so KeyLootboxChest3 gives Legend. A chest
// without OpenPrice1 counts as Common, but a price of any other kind throws std::out_of_range, so
// a new key kind needs a line here.
TRarity ShopOpenChestDialog::GetChestRarity(const VOShopLootBox& chest) {
    if (!chest.OpenPrice1) return TRarity::Common;
    const std::string& kind = chest.OpenPrice1->Kind;
    if (kind == VOCost::KeyLootboxChest0) return TRarity::Common;
    if (kind == VOCost::KeyLootboxChest1) return TRarity::Rare;
    if (kind == VOCost::KeyLootboxChest2) return TRarity::Epic;
    if (kind == VOCost::KeyLootboxChest3) return TRarity::Legend;
    if (kind == VOCost::KeyLootboxChest4) return TRarity::Ancient;
    throw std::out_of_range("chest");
}

void ShopOpenChestDialog::Assign(TRarity chestRarity, const CostList& rewards) {
    _data = rewards;
    if (auto* grid = chestGrid.TryGet()) {
        grid->Sync(1, 0, false);
        FitGridHeight(*grid);
    }
    AimRewardFlights(*this, chestGrid.TryGet());
    // The first entry alone decides: gold followed by a card shows the pile, a card followed by
    // gold shows the chest. An empty list, or a null first entry, shows the chest.
    const bool gold = !_data.empty() && _data.front() && _data.front()->Kind == VOCost::GoldCoin;
    if (auto* pile = pileIcon.TryGet()) pile->GetGameObject().SetActive(gold);
    auto* chest = chestIcon.TryGet();
    if (chest == nullptr) return;
    chest->GetGameObject().SetActive(!gold);
    // The chest sprite is loaded just when it will be seen. The rarity's name is lowered to fit
    // the sprite names, so "Epic" would give chest_epic_openeffect.
    if (!gold)
        chest->Load(AddressableImage::GetAtlasedSpritePath("Shop/ShopItemChest/ShopItemChest",
                                                           "chest_" + Lower(ToString(chestRarity)) + "_openeffect"));
}

void ShopOpenChestDialog::SetCellT(ItemSlotGridCell* cell, int index) {
    // The same guard as in ReturnsDialog::SetCellT: a bad index or a null reward leaves the cell
    // as it was.
    if (cell == nullptr || index < 0 || index >= GetItemCount()) return;
    const auto& reward = _data[static_cast<std::size_t>(index)];
    if (reward) cell->Assign(ItemSlot::CreateDataCost(*reward));
}

}  // namespace Game
