// The forge's lifecycle: wiring, the two new-item markers, switching between the base panel and the
// workshops, and the dialogs every workshop ends with.

#include "game/config/VOCost.h"
#include "game/screens/castle/Castle.h"
#include "game/screens/castle/CastleUI.h"
#include "game/screens/castle/MainBottomMenu.h"
#include "game/screens/forge/DismantlePanel.h"
#include "game/screens/forge/ForgeDialog.h"
#include "game/screens/forge/ForgePanel.h"
#include "game/screens/forge/FusionPanel.h"
#include "game/state/BarracksEnv.h"
#include "game/state/Equipment.h"
#include "game/state/UserEnv.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/DialogAnimator.h"
#include "game/ui/ItemSlot.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIGrid.h"
#include "game/ui/UIHelper.h"
#include "platform/scene/GameObject.h"

namespace Game {

// The list is created up front because ChangeFusionVisible clears it through the pointer without a
// null check.
ForgeMediator::ForgeMediator() : selectedFuseSlots(std::make_shared<std::vector<std::int32_t>>()) {}

// Has to run before OnShow, which uses UserEnv without checking it.
void ForgeMediator::OnInit(ForgeDialog&) {
    BarracksEnv = platform::Handle<Game::BarracksEnv>(&Game::BarracksEnv::Instance());
    UserEnv = platform::Handle<Game::UserEnv>(&Game::UserEnv::Instance());
}

// Ignores a null button, so callers can pass TryGet results straight in. The id is stored with a
// handle to the button, which is what OnRemove needs to detach it.
void ForgeMediator::Listen(UIButton* button, std::function<void()> action) {
    if (button != nullptr) _listeners.emplace_back(button, button->Clicked().Add(std::move(action)));
}

// Attaches everything that OnRemove takes off again. The callbacks capture this mediator, so a
// listener added here without a matching removal could call into it after it is gone.
void ForgeMediator::OnShow() {
    auto& dialog = *Dialog;
    Listen(dialog.FusionButton.TryGet(), [this] { ChangeFusionVisible(true); });
    Listen(dialog.ForgeButton.TryGet(), [this] { ChangeForgeVisible(true); });
    Listen(dialog.DismantleButton.TryGet(), [this] { ChangeDismantleVisible(true); });
    if (auto* fusion = dialog.FusePanel.TryGet()) {
        // Cell events carry a slot and so do not fit the list of plain button clicks; their ids
        // are kept in fields of their own. The same goes for the dismantle grid below.
        _fuseCellListener = fusion->CellClicked.Add([this](EquipmentSlot& slot) { SelectFuseSlot(slot); });
        Listen(fusion->FuseBt.TryGet(), [this] { TryFuse(); });
        Listen(fusion->FuseAllBt.TryGet(), [this] { FuseAll(); });
        Listen(fusion->ExitBt.TryGet(), [this] { ChangeFusionVisible(false); });
    }
    if (auto* forge = dialog.ForgePanel.TryGet()) {
        // The rarity and type choices are wired by the panel itself, and OnRemove undoes them
        // through RemoveListeners.
        forge->AddListeners([this](TRarity rarity) { ChangeForgeRarity(rarity); },
                            [this](std::optional<EquipmentType> type) { ChangeForgeType(type); });
        Listen(forge->ForgeButton.TryGet(), [this] { ForgeItem(); });
        Listen(forge->ExitBt.TryGet(), [this] { ChangeForgeVisible(false); });
    }
    if (auto* dismantle = dialog.DismantlePanel.TryGet()) {
        _dismantleCellListener =
            dismantle->CellClicked.Add([this](EquipmentSlot& slot) { SelectDismantleEquipmentSlot(slot); });
        Listen(dismantle->m_AllCommonButton.TryGet(), [this] { SelectDismantleEquipmentRarity(TRarity::Common); });
        Listen(dismantle->m_AllRareButton.TryGet(), [this] { SelectDismantleEquipmentRarity(TRarity::Rare); });
        Listen(dismantle->m_AllEpicButton.TryGet(), [this] { SelectDismantleEquipmentRarity(TRarity::Epic); });
        Listen(dismantle->m_AllLegendButton.TryGet(), [this] { SelectDismantleEquipmentRarity(TRarity::Legend); });
        Listen(dismantle->m_DismantleButton.TryGet(), [this] { DismantleSelected(); });
        Listen(dismantle->ExitBt.TryGet(), [this] { ChangeDismantleVisible(false); });
    }
    // The subscription lasts until OnRemove resets it.
    _resourceChanged = UserEnv->ResourceChanged().Subscribe(
        [this](const ResourceChangedEventArgs& args) { OnResourceChanged(args.Kind); });
    // Events only report later changes, so both markers are set once from the present state.
    SyncFusionNew();
    SyncForgeNew();
}

// Undoes OnShow. The dialog, its panels and its buttons may already be destroyed by now, which is
// why each is asked for through TryGet before it is touched.
void ForgeMediator::OnRemove() {
    for (auto& [button, id] : _listeners)
        if (auto* live = button.TryGet()) live->Clicked().Remove(id);
    _listeners.clear();
    if (auto* dialog = Dialog.TryGet()) {
        if (auto* fusion = dialog->FusePanel.TryGet()) fusion->CellClicked.Remove(_fuseCellListener);
        if (auto* dismantle = dialog->DismantlePanel.TryGet()) dismantle->CellClicked.Remove(_dismantleCellListener);
        if (auto* forge = dialog->ForgePanel.TryGet()) forge->RemoveListeners();
    }
    _resourceChanged.Reset();
    // Withdraws the clickable state that an open workshop gave the menu's Forge button, in case
    // the dialog closes with that workshop still open.
    SetMenuButton(false);
}

bool ForgeMediator::HasForgeNew() {
    std::shared_ptr<VOHaveCost> rare;
    std::shared_ptr<VOHaveCost> epic;
    std::shared_ptr<VOHaveCost> legend;
    std::shared_ptr<VOHaveCost> ancient;
    GetCosts(ForgingType::Random, rare, epic, legend, ancient);
    // One price the player can pay is enough. Prices left null by GetCosts are skipped, and the
    // shared pointers above keep the raw pointers in this list alive.
    for (const auto* price : {rare.get(), epic.get(), legend.get(), ancient.get()})
        if (price != nullptr && price->IsHave()) return true;
    return false;
}

void ForgeMediator::SyncFusionNew() {
    auto* dialog = Dialog.TryGet();
    if (dialog == nullptr) return;
    // Without a BarracksEnv the marker is hidden, as the handle is tested before its flag is read.
    if (auto* label = dialog->FuseNewLabel.TryGet()) label->SetActive(BarracksEnv && BarracksEnv->FusionNew);
}

void ForgeMediator::SyncForgeNew() {
    auto* dialog = Dialog.TryGet();
    if (dialog == nullptr) return;
    if (auto* label = dialog->ForgeNewLabel.TryGet()) label->SetActive(HasForgeNew());
}

void ForgeMediator::OnResourceChanged(const std::string& kind) {
    // The forging marker is worked out again only for kinds that begin with "shard_"; a change of
    // any other resource leaves it as it is.
    if (kind.starts_with("shard_")) SyncForgeNew();
}

void ForgeMediator::SetMenuButton(bool value) {
    // Does nothing when there is no castle or no HUD, so OnRemove can call it even while the
    // castle is going away.
    if (!Castle::HasInstance()) return;
    auto* hud = Castle::Instance().castleUI.TryGet();
    if (hud == nullptr) return;
    hud->MainMenu().SetCurrentClickable(CastleSceneVariant::Forge, value);
}

void ForgeMediator::ReopenBase() {
    auto* dialog = Dialog.TryGet();
    if (dialog == nullptr) return;
    // Generic because the three panel handles are of different types. A missing panel counts as
    // closed.
    auto active = [](const auto& handle) {
        const auto* panel = handle.TryGet();
        return panel != nullptr && panel->GetGameObject().ActiveSelf();
    };
    // Closes the first open workshop it finds, through the same method as its exit button, so
    // selections and the menu button are reset too. With the base panel already showing, nothing
    // happens.
    if (active(dialog->FusePanel)) ChangeFusionVisible(false);
    else if (active(dialog->ForgePanel))
        ChangeForgeVisible(false);
    else if (active(dialog->DismantlePanel))
        ChangeDismantleVisible(false);
}

void ForgeMediator::ChangeFusionVisible(bool value) {
    SetMenuButton(value);
    auto& dialog = *Dialog;
    if (auto* base = dialog.BasePanel.TryGet()) base->SetActive(!value);
    // Runs on opening and on closing alike, so slots picked earlier never carry over to a newly
    // made item list.
    selectedFuseSlots->clear();
    auto* panel = dialog.FusePanel.TryGet();
    if (panel == nullptr) return;
    if (value) DialogAnimatorExtensions::TryShow(&panel->GetGameObject());
    else
        DialogAnimatorExtensions::TryHide(&panel->GetGameObject());
    // Comes before Assign: the other way round it would wipe the list just handed over. On closing
    // it is the last step.
    panel->Clear();
    if (!value) return;
    panel->Assign(CreateDp(), CanFuseAll());
    // Opening the workshop counts as having seen the new items. The flag is lowered first and the
    // marker synced after it, since SyncFusionNew reads the flag.
    if (BarracksEnv->FusionNew) {
        BarracksEnv->SetFusionNew(false, true);
        SyncFusionNew();
    }
}

// Closing forgets the chosen type and rarity, so the next opening starts with neither set. The
// panel is switched on before its data is filled in.
void ForgeMediator::ChangeForgeVisible(bool value) {
    SetMenuButton(value);
    auto& dialog = *Dialog;
    if (auto* base = dialog.BasePanel.TryGet()) base->SetActive(!value);
    if (auto* panel = dialog.ForgePanel.TryGet()) panel->GetGameObject().SetActive(value);
    if (value) {
        UpdateForgePanelData();
    } else {
        _forgePanelType.reset();
        _forgePanelRarity.reset();
    }
}

void ForgeMediator::ChangeDismantleVisible(bool value) {
    SetMenuButton(value);
    auto& dialog = *Dialog;
    if (auto* base = dialog.BasePanel.TryGet()) base->SetActive(!value);
    auto* panel = dialog.DismantlePanel.TryGet();
    if (panel == nullptr) return;
    panel->GetGameObject().SetActive(value);
    // The list is made anew for every opening; closing only hides the panel and passes it no data.
    if (value) panel->Assign(CreateDismantleDp());
}

void ForgeMediator::ShowResultDetailed(const CostList& returns,
                                       const std::vector<std::shared_ptr<Equipment>>& results) {
    auto& canvas = CanvasManager::Instance();
    if (!returns.empty()) canvas.ShowReturnsDialog(returns, "", "");
    // Returning here keeps the received dialog from opening empty; the returns dialog, if there
    // was anything to return, has been requested already.
    if (results.empty()) return;
    std::vector<EquipmentSlotDataPtr> slots;
    for (const auto& item : results) {
        std::optional<std::string> wearer;
        // Fills in wearer as a second result. The avatar below is set only if the item is worn and
        // a wearer was named; otherwise AvatarPath keeps its default.
        const bool worn = BarracksEnv->IsEquippedItem(item, wearer);
        auto data = std::make_shared<EquipmentSlotData>();
        data->Equipment = item;
        data->ItemSlot = ItemSlot::CreateDataOrEmpty(item, true, worn);
        if (worn && wearer) data->AvatarPath = UIHelper::GetUnitAvatarIconPath(*wearer);
        slots.push_back(std::move(data));
    }
    canvas.ShowYouReceivedDialog(slots);
}

// Serves workshops whose yield is a list of resources: costs go to the dialog as they are, with no
// slots to build and no wearer to look up.
void ForgeMediator::ShowResultDetailed(const CostList& returns, const CostList& results) {
    auto& canvas = CanvasManager::Instance();
    if (!returns.empty()) canvas.ShowReturnsDialog(returns, "", "");
    if (!results.empty()) canvas.ShowYouReceivedDialog(results);
}

int ForgeMediator::VisibleCellCount(UIGrid& grid) {
    const int rows = grid.CalcVisibleLinesCount(1, 2, INT_MAX, true);
    // A grid size below 1 counts as one cell per row, so the result does not drop to zero because
    // of it: 4 rows of 5 give 20 cells, and 4 rows with a grid size of 0 give 4.
    return rows * std::max(1, grid.m_GridSize);
}

}  // namespace Game
