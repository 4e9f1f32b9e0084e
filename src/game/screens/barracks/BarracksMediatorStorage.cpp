// The barracks' item storage and item upgrade: opening and rebuilding the list, equipping (with the
// questions about another wearer and about moving the level), taking off, sorting, comparing, and
// raising or lowering an item's level.

#include "game/app/TutorialManager.h"
#include "game/config/Conf.h"
#include "game/config/EquipmentRecords.h"
#include "game/config/References.h"
#include "game/config/VOCost.h"
#include "game/screens/barracks/BarracksMediator.h"
#include "game/screens/barracks/StoragePanel.h"
#include "game/screens/barracks/UpgradePanel.h"
#include "game/screens/castle/MainBottomMenu.h"
#include "game/state/BarracksEnv.h"
#include "game/state/Equipment.h"
#include "game/state/Hero.h"
#include "game/state/UserEnv.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/EquipmentSlot.h"
#include "game/ui/UIHelper.h"
#include "hollowgate/lang/Lang.h"
#include "platform/core/StableSort.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace Game {

using platform::Handle;

namespace {

TutorialManager* Tutorial() { return TutorialManager::HasInstance() ? &TutorialManager::Instance() : nullptr; }

// Shows the next step only when this call really completed the done one. The handlers can
// therefore call it on each equip or upgrade: without a tutorial manager, or when
// TryCompleteCastleStep refuses, nothing follows.
void CompleteCastleStep(CastleTutorialStep done, CastleTutorialStep next) {
    if (auto* tutorial = Tutorial(); tutorial != nullptr && tutorial->TryCompleteCastleStep(done))
        tutorial->TryShowCastleStep(next);
}

std::string Text(const std::string& key) { return Hollowgate::Lang::Instance().GetString(key); }

// Whether the player can pay the item's next level now.
bool CanPayNextLevel(const Equipment& item) {
    // The level cap and a missing record are ruled out first, because the lookup needs the
    // record's rarity. The upturn is looked up by the current level: an item at level 3 is judged
    // by the row for level 3, whose cost pays the step to 4.
    if (item.Level >= References::MaxEquipmentLevel || !item.EquipmentData) return false;
    const auto upturn = Conf::GetUpturn(item.EquipmentData->Rarity, item.Level);
    // Without a cost list the answer is no, so TransferLevel stops there.
    if (!upturn || !upturn->Cost) return false;
    CostList grouped;
    return UserEnv::Instance().Resources().IsEnoughAll(*upturn->Cost, grouped);
}

}  // namespace

// Null when the dialog is gone, has no storage panel, or the panel has no data or no selection.
// The returned pointer shares ownership, so a handler can go on using the item after a refresh has
// replaced the panel's data.
std::shared_ptr<Equipment> BarracksMediator::SelectedStorageItem() const {
    auto* dialog = Dialog.TryGet();
    auto* storage = dialog != nullptr ? dialog->StoragePanel() : nullptr;
    return storage != nullptr && storage->Data ? storage->Data->SelectEquipment : nullptr;
}

void BarracksMediator::OnHeroSlotClick(HeroEquipmentSlot&, EquipmentType type) {
    auto* dialog = Dialog.TryGet();
    if (dialog == nullptr || TryShowLockedHero()) return;
    auto* storage = dialog->StoragePanel();
    // A click on the slot whose type is already listed closes the storage, and a click on another
    // slot rebuilds it for that type. With the helmets listed, the helmet slot hides the list and
    // the boots slot replaces it.
    if (storage != nullptr && storage->Data && storage->Data->EquipmentType == type) HideStoragePanel();
    else
        ShowStoragePanel(type);
    dialog->SyncHeroStats(std::nullopt);
}

void BarracksMediator::ShowStoragePanel(EquipmentType type) {
    auto* dialog = Dialog.TryGet();
    auto* storage = dialog != nullptr ? dialog->StoragePanel() : nullptr;
    if (storage == nullptr) return;
    CompleteCastleStep(CastleTutorialStep::EnterArmors, CastleTutorialStep::EquipArmor);
    // The panel is activated and its grid initialised before the data is assigned, because
    // GetStorageData asks the grid for its columns and visible lines.
    storage->GetGameObject().SetActive(true);
    storage->InitGrid();
    if (auto* bg = dialog->ActiveStorageBg()) bg->SetActive(true);
    if (auto* menu = MainBottomMenu.TryGet()) menu->ShowBlocker(storage);
    // No selection is kept on opening, so the list starts on the item the hero wears, or on the
    // first sorted item when the slot is empty. For a locked hero this call hides the storage
    // instead of filling it.
    AssignStoragePanel(false, false, type);
    if (auto* panel = dialog->HeroPanel(); panel != nullptr && storage->Data) panel->SelectSlot(type);
    dialog->SyncHeroPanelNotifications();
}

// The counterpart of ShowStoragePanel: the panel, its background, the menu blocker and the slot
// marking are each undone here, so a step added to one method needs its pair in the other.
void BarracksMediator::HideStoragePanel() {
    auto* dialog = Dialog.TryGet();
    auto* storage = dialog != nullptr ? dialog->StoragePanel() : nullptr;
    if (storage == nullptr) return;
    // The upgrade panel works on the storage's selection; without the storage it has none.
    if (auto* upgrade = dialog->UpgradePanel(); upgrade != nullptr && upgrade->IsShown()) upgrade->Hide();
    storage->Hide();
    if (auto* bg = dialog->ActiveStorageBg()) bg->SetActive(false);
    if (auto* menu = MainBottomMenu.TryGet()) menu->HideBlocker(storage);
    if (auto* panel = dialog->HeroPanel()) panel->UnselectSlot();
    dialog->SyncHeroPanelNotifications();
}

// Rebuilds the list and hands the panel new data. Without a type it stays on the type now listed,
// and with neither a type nor data it does nothing. The equip, take-off and sort handlers pass
// false for comparing, so their refresh also leaves compare mode.
void BarracksMediator::AssignStoragePanel(bool keepSelection, bool isCompareEquipment,
                                          std::optional<EquipmentType> type) {
    auto* dialog = Dialog.TryGet();
    auto* storage = dialog != nullptr ? dialog->StoragePanel() : nullptr;
    if (storage == nullptr) return;
    if (TryShowLockedHero()) {
        HideStoragePanel();
        return;
    }
    if (!type && storage->Data) type = storage->Data->EquipmentType;
    if (!type) return;
    // This comes before the check of the upgrade panel, which must be compared with the selection
    // of the new data and not of the old.
    storage->Assign(GetStorageData(*type, keepSelection, isCompareEquipment));
    // An upgrade panel left on another item than the one now selected would act on the wrong one.
    if (auto* upgrade = dialog->UpgradePanel();
        upgrade != nullptr && upgrade->IsShown() && (!upgrade->Data || upgrade->Data->Item != SelectedStorageItem()))
        upgrade->Hide();
    dialog->SyncHeroStats(std::nullopt);
    if (auto* panel = dialog->HeroPanel()) panel->SelectSlot(*type);
    dialog->SyncHeroPanelNotifications();
}

// Refreshes a list that already has data and never opens one. Without data it returns before
// AssignStoragePanel, so the locked hero check is not reached either.
void BarracksMediator::TryAssignStoragePanel(bool keepSelection) {
    auto* dialog = Dialog.TryGet();
    auto* storage = dialog != nullptr ? dialog->StoragePanel() : nullptr;
    if (storage != nullptr && storage->Data) AssignStoragePanel(keepSelection, false, std::nullopt);
}

// Builds the data afresh from the store: one entry for each owned item of the type, sorted, with
// the selection marked and empty cells added last. Without a dialog or grid it still gives a list,
// but leaves out the empty cells and the kept scroll position.
std::shared_ptr<StoragePanelData> BarracksMediator::GetStorageData(EquipmentType type, bool keepSelection,
                                                                   bool isCompareEquipment) {
    auto* dialog = Dialog.TryGet();
    auto* storage = dialog != nullptr ? dialog->StoragePanel() : nullptr;
    auto* grid = storage != nullptr ? storage->Grid() : nullptr;
    const auto& hero = _unit.first;
    const std::string kind = CurrentKind();

    std::vector<std::shared_ptr<Equipment>> items;
    if (const auto* owned = BarracksEnv->Equipments.TryGet(type)) items = *owned;
    const auto previous = storage != nullptr && storage->Data ? storage->Data->SelectEquipment : nullptr;
    const auto usingItem = hero ? hero->GetEquipmentByType(type) : nullptr;
    // The earlier selection wins only when the caller asks to keep it; otherwise, or when there
    // was none, the worn item is taken. The result can still be null, and then the first entry
    // after sorting is used.
    auto select = keepSelection && previous ? previous : usingItem;

    std::vector<std::shared_ptr<EquipmentSlotData>> entries;
    for (const auto& item : items) {
        auto entry = std::make_shared<EquipmentSlotData>();
        entry->Equipment = item;
        entry->ItemSlot = ItemSlot::CreateDataOrEmpty(item, true, item == usingItem);
        entry->CanUse = CanUseItem(*item, kind);
        entry->IsNew = BarracksEnv->IsNew(item);
        std::optional<std::string> wearer;
        if (BarracksEnv->IsEquippedItem(item, wearer) && wearer)
            entry->AvatarPath = UIHelper::GetUnitAvatarIconPath(*wearer);
        entries.push_back(std::move(entry));
    }
    const auto& comparer = BarracksEquipSortingTypes::GetComparer(BarracksEnv->StorageEquipmentSortingType);
    // Being stable, the sort leaves items that compare equal in the store's order, so they do not
    // swap places between refreshes. It must run before the selection index is found, which counts
    // in the final order, and before the empty cells are added, as the comparer then gets only
    // entries with an item.
    platform::StableSort(entries, [&comparer](const auto& a, const auto& b) { return comparer.Compare(*a, *b) < 0; });

    if (!select && !entries.empty()) select = entries.front()->Equipment;
    // Stays -1 when the kept selection is no longer among the entries; no cell is marked then. The
    // search compares pointers, so two items of the same kind and level are still told apart.
    int selectIndex = -1;
    for (std::size_t i = 0; select && i < entries.size(); ++i)
        if (entries[i]->Equipment == select) {
            entries[i]->Selection = true;
            selectIndex = static_cast<int>(i);
            break;
        }
    if (isCompareEquipment && usingItem)
        for (auto& entry : entries) {
            const auto& item = *entry->Equipment;
            auto row = Conf::GetEquipment(item.Type, item.Kind, usingItem->Level);
            if (!row) continue;
            // A stand-in of the same number, never added to the store: it keeps the counter where it is.
            auto fake = std::make_shared<Equipment>(item.ItemIndex());
            fake->EquipmentData = row;
            fake->Kind = row->Kind;
            fake->Level = row->Level;
            fake->Type = item.Type;
            fake->Fusion = item.Fusion;
            entry->FakeSource = std::move(fake);
        }
    if (grid != nullptr) {
        // Empty cells fill up the area the grid can show. With 4 columns and 5 lines there are 20
        // cells, so 13 items get 7 empty ones and 25 items get none.
        const int cells = grid->Columns() * grid->CalcVisibleLinesCount(1, 2, INT_MAX, true);
        for (int i = static_cast<int>(entries.size()); i < cells; ++i) {
            auto empty = std::make_shared<EquipmentSlotData>();
            empty->ItemSlot = std::make_shared<ItemSlotData>();
            entries.push_back(std::move(empty));
        }
    }

    auto data = std::make_shared<StoragePanelData>();
    data->EquipmentType = type;
    data->EquipmentSlotDatas = std::move(entries);
    // The kind is captured by value, so the check stays with the hero the list was built for and
    // needs nothing from the mediator later.
    data->CanUse = [kind](const Equipment& item) { return CanUseItem(item, kind); };
    data->UsingEquipment = usingItem;
    data->SelectEquipment = select;
    data->IsCompareEquipment = isCompareEquipment;
    // vScroll has two meanings, told apart by isIndex. When the selection is kept, it is the
    // current position as a fraction from 0 to 1, so the list stays where it was. Otherwise it is
    // the index of the selected entry: the thirteenth entry gives 12.
    if (keepSelection && grid != nullptr) {
        data->vScroll = std::clamp(grid->VerticalNormalizedPosition(), 0.0f, 1.0f);
        data->isIndex = false;
    } else if (select && selectIndex >= 0) {
        data->vScroll = static_cast<float>(selectIndex);
        data->isIndex = true;
    }
    return data;
}

void BarracksMediator::EquipItemAndRefresh() {
    const auto select = SelectedStorageItem();
    const auto& hero = _unit.first;
    if (!select || !hero) return;
    // The item is taken off all heroes before the current one puts it on, so that it is not worn
    // twice. In the other order this call would take it off the current hero again.
    BarracksEnv->UnequipItemFromAllHeroes(select);
    hero->EquipItem(select, false);
    hero->UpdateSpecialEffects();
    AssignDialog();
    AssignStoragePanel(true, false, std::nullopt);
    CompleteCastleStep(CastleTutorialStep::EquipArmor, CastleTutorialStep::EnterUpgrade);
}

void BarracksMediator::TransferLevel(const std::shared_ptr<Equipment>& from, const std::shared_ptr<Equipment>& to) {
    // Read before the downgrade, which lowers from->Level and would leave the loop without its
    // target. The level is not copied: the old item goes all the way down and the new one climbs
    // by ordinary paid upgrades. From level 8 to an item at level 3 means up to five payments.
    const int target = from->Level;
    UserEnv->DowngradeEquipment(from, false);
    // Level by level while the player can pay; what was paid stays, and the item is worn either way.
    while (to->Level < target && CanPayNextLevel(*to)) UserEnv->PayEquipmentUpgrade(to->ItemIndex(), false);
}

// Asks up to two questions in turn, first about another wearer and then about moving the level,
// and equips at once when neither applies. Refusing the first has no handler, so nothing changes;
// refusing the second still equips, but leaves both levels as they are.
void BarracksMediator::OnStoragePanelEquipButtonClick() {
    auto* dialog = Dialog.TryGet();
    auto* storage = dialog != nullptr ? dialog->StoragePanel() : nullptr;
    if (storage == nullptr || !storage->Data || !storage->Data->SelectEquipment) return;
    const auto usingItem = storage->Data->UsingEquipment;
    const auto select = storage->Data->SelectEquipment;
    Handle<BarracksDialog> view = Dialog;
    // The questions answer later; by then the screen may be gone, and with it this mediator.
    const auto alive = [view] { return view && !view->IsClosed; };
    // Runs either at once or as the answer to the wearer question, hence its own check of alive. A
    // level 5 item replacing one of level 5 or 2 is equipped straight away; replacing one of level
    // 7 brings up the level question.
    const auto equip = [this, alive, usingItem, select] {
        if (!alive()) return;
        if (!usingItem || select->Level >= usingItem->Level) {
            EquipItemAndRefresh();
            return;
        }
        CanvasManager::Instance().ShowYesNoAlert(
            Text("ask_transfer_level_equip_header"), Text("ask_transfer_level_equip"),
            [this, alive, usingItem, select] {
                if (!alive()) return;
                TransferLevel(usingItem, select);
                EquipItemAndRefresh();
            },
            [this, alive] {
                if (alive()) EquipItemAndRefresh();
            },
            false);
    };
    std::optional<std::string> wearer;
    // An item worn by the current hero passes without a question, since no other hero would lose
    // it.
    if (BarracksEnv->IsEquippedItem(select, wearer) && wearer && *wearer != CurrentKind()) {
        CanvasManager::Instance().ShowYesNoAlert("", Text("ask_equip_used_by_other_hero"), equip, nullptr, false);
        return;
    }
    equip();
}

void BarracksMediator::OnStoragePanelUnequipButtonClick() {
    const auto select = SelectedStorageItem();
    const auto& hero = _unit.first;
    if (!select || !hero) return;
    // Removal goes by type, so the selection only names the slot to empty. The refresh below keeps
    // the selection, which leaves the item marked in the list after it is taken off.
    hero->RemoveItemByType(select->Type);
    hero->UpdateSpecialEffects();
    AssignDialog();
    AssignStoragePanel(true, false, std::nullopt);
}

void BarracksMediator::OnStoragePanelSortingButtonClick() {
    // The sorting is stored in BarracksEnv and not in the panel, so it also applies when another
    // type is opened. The refresh drops the selection and brings the list back to the worn item at
    // its new place.
    BarracksEnv->StorageEquipmentSortingType =
        BarracksEquipSortingTypes::GetNextComparer(BarracksEnv->StorageEquipmentSortingType);
    AssignStoragePanel(false, false, std::nullopt);
}

void BarracksMediator::OnCompareEquipmentBtClick() {
    auto* dialog = Dialog.TryGet();
    auto* storage = dialog != nullptr ? dialog->StoragePanel() : nullptr;
    if (storage == nullptr || !storage->Data) return;
    // Worked out before the refresh, which replaces the data holding the flag. The flying text
    // appears only when comparing is switched on.
    const bool compare = !storage->Data->IsCompareEquipment;
    AssignStoragePanel(true, compare, std::nullopt);
    if (compare) UIHelper::FlightText(Text("things_aligned"));
}

void BarracksMediator::OnStoragePanelCellClicked() {
    auto* dialog = Dialog.TryGet();
    if (dialog == nullptr) return;
    // An open upgrade panel stays only if the click was on the item it already shows. The list is
    // not rebuilt here, just the hero's stats are synced with the new selection.
    if (auto* upgrade = dialog->UpgradePanel();
        upgrade != nullptr && upgrade->IsShown() && (!upgrade->Data || upgrade->Data->Item != SelectedStorageItem()))
        upgrade->Hide();
    dialog->SyncHeroStats(std::nullopt);
}

// Being drawn is what counts as seen. The entries took their IsNew when the list was built, so
// clearing the flag here does not change them until the next rebuild.
void BarracksMediator::OnStoragePanelNewItemRendered(int itemIndex) { BarracksEnv->SetNewFlag(itemIndex, false); }

// --- Item upgrade --------------------------------------------------------------------------------

void BarracksMediator::OnStoragePanelUpgradeButtonClick() {
    auto* dialog = Dialog.TryGet();
    auto* upgrade = dialog != nullptr ? dialog->UpgradePanel() : nullptr;
    const auto select = SelectedStorageItem();
    if (upgrade == nullptr || !select) return;
    upgrade->Show(GetUpgradePanelData(select));
    // The selection has to be kept: falling back to the worn item would make AssignStoragePanel
    // hide the upgrade panel just shown for another one.
    AssignStoragePanel(true, false, std::nullopt);
    // Only this refresh, with the upgrade panel open, moves the tutorial on to the panel's button: the
    // storage opening on an armour worn already refreshes too, before that panel is there.
    CompleteCastleStep(CastleTutorialStep::EnterUpgrade, CastleTutorialStep::UpgradeArmor);
}

std::shared_ptr<UpgradePanelData>
BarracksMediator::GetUpgradePanelData(const std::shared_ptr<Equipment>& source) const {
    auto data = std::make_shared<UpgradePanelData>();
    data->Hero = _unit.first;
    data->Item = source;
    const int level = source->Level;
    // At the top level there is no next row and no price, so NewData stays unset and Costs stays
    // empty.
    if (level < References::MaxEquipmentLevel) {
        data->NewData = Conf::GetEquipment(source->Type, source->Kind, level + 1);
        const auto rarity = source->EquipmentData ? source->EquipmentData->Rarity : TRarity::Common;
        const auto upturn = Conf::GetUpturn(rarity, level);
        // Below the cap a missing upturn is treated as broken configuration, and the exception
        // carries the keys of the failed lookup. CanPayNextLevel answers the same gap with a plain
        // no.
        if (!upturn)
            throw std::runtime_error(fmt::format("null upgradeData, kind: '{0}', rarity: '{1}', level: '{2}'",
                                                 source->Kind, ToString(rarity), level));
        if (upturn->Cost)
            for (const auto& cost : *upturn->Cost)
                data->Costs.push_back(std::make_shared<VOHaveCost>(*cost, UserEnv->GetCostCount(cost->Kind)));
    }
    // An item at level 5 gets the row of level 4. At level 1 the floor keeps the lookup at level 1
    // and never asks for level 0.
    data->DowngradeData = Conf::GetEquipment(source->Type, source->Kind, std::max(level - 1, 1));
    auto slot = std::make_shared<EquipmentSlotData>();
    slot->Equipment = source;
    slot->ItemSlot = ItemSlot::CreateData(source, false, false);
    slot->CanUse = true;
    data->EquipmentSlot = std::move(slot);
    return data;
}

// The order matters: the storage is rebuilt with its selection kept, and the upgrade panel is then
// filled from that selection. If the panel is closed or nothing is selected, the last call does
// nothing.
void BarracksMediator::SaveAndRefreshAfterUpgrade() {
    AssignDialog();
    TryAssignStoragePanel(true);
    TryAssignUpgradePanel(SelectedStorageItem());
}

void BarracksMediator::TryAssignUpgradePanel(const std::shared_ptr<Equipment>& source) {
    auto* dialog = Dialog.TryGet();
    auto* upgrade = dialog != nullptr ? dialog->UpgradePanel() : nullptr;
    if (upgrade != nullptr && upgrade->IsShown() && source) upgrade->Assign(GetUpgradePanelData(source));
}

void BarracksMediator::UpgradeEquipment(bool isMax) {
    const auto select = SelectedStorageItem();
    if (!select) return;
    UserEnv->PayEquipmentUpgrade(select->ItemIndex(), isMax);
    SaveAndRefreshAfterUpgrade();
    CompleteCastleStep(CastleTutorialStep::UpgradeArmor, CastleTutorialStep::ToLobby);
}

void BarracksMediator::DowngradeEquipment(bool isMax) {
    const auto select = SelectedStorageItem();
    if (!select) return;
    // The flag is the reverse of isMax: true asks for one level, false for the full way down.
    // TransferLevel passes false for the same reason.
    const auto refunds = UserEnv->DowngradeEquipment(select->ItemIndex(), !isMax);
    SaveAndRefreshAfterUpgrade();
    if (isMax || ForceShowReturnsDlg) CanvasManager::Instance().ShowReturnsDialog(refunds, "", "");
}

void BarracksMediator::OnUpgradeCloseClicked() {
    auto* dialog = Dialog.TryGet();
    if (auto* upgrade = dialog != nullptr ? dialog->UpgradePanel() : nullptr) upgrade->Hide();
}

}  // namespace Game
