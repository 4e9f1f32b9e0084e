/*
 * Builds the table of pages for the forge dialog and its forging, dismantling and fusion panels.
 * Each page first creates its stores, bare through Stores or filled through FullStores, then opens
 * the dialog with OpenForge and drives the returned mediator as the panels' buttons would. The
 * stores must come first, as the dialog shows what they hold. Between the steps, Frames moves the
 * frame loop on so that a panel can settle before it is used. The fusion pages depend on the exact
 * items that FullStores adds.
 */
#include "ForgePages.h"

#include "game/config/VOCost.h"
#include "game/screens/forge/DismantlePanel.h"
#include "game/screens/forge/ForgeDialog.h"
#include "game/screens/forge/ForgePanel.h"
#include "game/screens/forge/FusionPanel.h"
#include "game/state/BarracksEnv.h"
#include "game/state/Equipment.h"
#include "game/state/Hero.h"
#include "game/state/SaveManager.h"
#include "game/state/UserEnv.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/UIGrid.h"
#include "hollowgate/storage/Filesystem.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"

using namespace Game;

namespace ui_gallery {

namespace {

// Advances the frame loop by count steps of 1/60 of a second, without waiting for real time.
void Frames(int count) {
    for (int i = 0; i < count; ++i) platform::FrameLoop::RunFrame(1.0 / 60);
}

// Owns the save's file system between calls. It returns a reference to the pointer itself, so
// Stores can put a new file system in place.
std::shared_ptr<Hollowgate::HGStorage::Filesystem>& SaveFiles() {
    static std::shared_ptr<Hollowgate::HGStorage::Filesystem> files;
    return files;
}

// The two stores the forge reads, over an empty save kept in memory.
void Stores() {
    auto& stores = platform::GameObject::Create("Stores");
    auto& user = stores.AddComponent<UserEnv>();
    auto& barracks = stores.AddComponent<BarracksEnv>();
    auto& saves = stores.AddComponent<SaveManager>();
    // Both stores are registered before InitializationSuccess below, so the save manager knows
    // them when it receives the file system.
    saves.AddStorage(user);
    saves.AddStorage(barracks);
    SaveFiles() = Hollowgate::HGStorage::Filesystem::CreateEmpty(std::nullopt);
    saves.InitializationSuccess(*SaveFiles());
}

// A player well into the game: shards of every rarity and a pile of items, some worn, some raised.
void FullStores() {
    Stores();
    // Instance gives the stores that the call above has just created.
    auto& user = UserEnv::Instance();
    user.Resources().Set("shard_common", 14);
    user.Resources().Set("shard_rare", 6);
    user.Resources().Set("shard_epic", 22);
    user.Resources().Set("shard_legend", 3);
    auto& barracks = BarracksEnv::Instance();
    // Works out the equipment type from the kind, so callers can't pass a pair that doesn't match,
    // and returns the new item so that it can be equipped or flagged.
    auto add = [&barracks](const std::string& kind, int level, int fusion) {
        return barracks.AddEquipment(Equipment::GetType(kind), kind, level, fusion);
    };
    // The first of three iron swords at fusion 1, with levels 9, 4 and 12. The fusion pages pick
    // them by kind and fusion, so their number and fusion value must stay as they are; the levels
    // may differ.
    auto worn = add("wp_iron_sword", 9, 1);
    barracks.Heroes.at("hr_knight")->EquipItem(worn, false);
    add("wp_iron_sword", 4, 1);
    add("wp_iron_sword", 12, 1);
    // Nine plain items at level 1 and fusion 0. The work gloves are listed twice on purpose, and
    // the flagged pair added further down makes three.
    for (const char* kind : {"gl_work_gloves", "gl_work_gloves", "gl_iron_gauntlets", "wp_steel_blade",
                             "wp_coral_staff", "gl_silk_gloves", "wp_oak_staff", "wp_hunting_bow", "gl_archer_bracers"})
        add(kind, 1, 0);
    add("wp_ember_axe", 7, 2);
    add("wp_frost_staff", 3, 0);
    auto nerida = add("wp_oak_staff", 5, 0);
    barracks.Heroes.at("hr_nerida")->EquipItem(nerida, false);
    // The flag goes by the item's index, so it marks this one pair and not the two of the same
    // kind added earlier.
    barracks.SetNewFlag(add("gl_work_gloves", 1, 0)->ItemIndex(), true);
    barracks.SetFusionNew(true, false);
}

// Shows the dialog, lets two frames pass and returns its mediator. The result is dereferenced
// without a check, so the mediator has to exist by then.
ForgeMediator& OpenForge(CanvasManager& ui) {
    ui.ShowForgeDialog();
    Frames(2);
    return *CanvasManager::FindMediator<ForgeMediator>();
}

// Taps the items the page wants picked, by their place in the grid's list.
void PickFusion(ForgeMediator& forge, const std::vector<std::string>& kinds, int fusion) {
    auto& panel = *forge.Dialog->FusePanel;
    // Each name takes the first entry of that kind and fusion whose index isn't selected yet, so a
    // repeated name picks a different item. With wp_iron_sword twice, the first pass takes one
    // sword, and the second skips its index and takes the next. A name with no match left adds
    // nothing.
    for (const auto& kind : kinds)
        for (const auto& entry : panel.StorageList)
            if (entry->Equipment && entry->Equipment->Kind == kind && entry->Equipment->Fusion == fusion &&
                std::find(forge.selectedFuseSlots->begin(), forge.selectedFuseSlots->end(),
                          entry->Equipment->ItemIndex()) == forge.selectedFuseSlots->end()) {
                forge.selectedFuseSlots->push_back(entry->Equipment->ItemIndex());
                // Leaves only the loop over the entries, so one name picks at most one item.
                break;
            }
    // The loops change only the mediator's list; this call passes the finished selection to the
    // panel, once for all the picks.
    panel.SetSelectedItems(forge.selectedFuseSlots);
}

}  // namespace

std::vector<Page> ForgePages() {
    // The fusion pages come last: their pulsing specials outlive the gallery's page resets.
    return {
        {"forge_base_empty",
         [](CanvasManager& ui) {
             Stores();
             OpenForge(ui);
         }},
        {"forge_base",
         [](CanvasManager& ui) {
             FullStores();
             OpenForge(ui);
         }},
        {"forge_forging_empty",
         [](CanvasManager& ui) {
             Stores();
             OpenForge(ui).ChangeForgeVisible(true);
         }},
        {"forge_forging",
         [](CanvasManager& ui) {
             FullStores();
             auto& forge = OpenForge(ui);
             forge.ChangeForgeVisible(true);
             forge.ChangeForgeType(EquipmentType::Gloves);
             forge.ChangeForgeRarity(TRarity::Legend);
             // Ninety frames are a second and a half of game time after the type and rarity were
             // changed.
             Frames(90);
         }},
        {"forge_forged",
         [](CanvasManager& ui) {
             FullStores();
             auto& forge = OpenForge(ui);
             forge.ChangeForgeVisible(true);
             // Only the rarity is set here; the equipment type stays as the dialog opened with it.
             forge.ChangeForgeRarity(TRarity::Rare);
             forge.ForgeItem();
         }},
        {"forge_dismantle_empty",
         [](CanvasManager& ui) {
             Stores();
             OpenForge(ui).ChangeDismantleVisible(true);
         }},
        {"forge_dismantle",
         [](CanvasManager& ui) {
             FullStores();
             auto& forge = OpenForge(ui);
             forge.ChangeDismantleVisible(true);
             Frames(5);
             forge.SelectDismantleEquipmentRarity(TRarity::Common);
             // Forty frames, two thirds of a second, pass after the selection, so the page shows
             // it settled.
             Frames(40);
         }},
        {"forge_dismantled",
         [](CanvasManager& ui) {
             FullStores();
             auto& forge = OpenForge(ui);
             forge.ChangeDismantleVisible(true);
             Frames(5);
             forge.SelectDismantleEquipmentRarity(TRarity::Rare);
             // Follows the selection with no frame between them, since the page is about the
             // result and not the selected state.
             forge.DismantleSelected();
         }},
        {"forge_fusion_empty",
         [](CanvasManager& ui) {
             Stores();
             OpenForge(ui).ChangeFusionVisible(true);
         }},
        {"forge_fusion",
         [](CanvasManager& ui) {
             FullStores();
             auto& forge = OpenForge(ui);
             forge.ChangeFusionVisible(true);
             Frames(20);
             // Two of the three swords, so the selection stays one short of the one in
             // forge_fusion_ready.
             PickFusion(forge, {"wp_iron_sword", "wp_iron_sword"}, 1);
         }},
        {"forge_fusion_ready",
         [](CanvasManager& ui) {
             FullStores();
             auto& forge = OpenForge(ui);
             forge.ChangeFusionVisible(true);
             Frames(20);
             // Asks for three swords, which is all that FullStores has at fusion 1.
             PickFusion(forge, {"wp_iron_sword", "wp_iron_sword", "wp_iron_sword"}, 1);
         }},
        {"forge_fusion_alert",
         [](CanvasManager& ui) {
             FullStores();
             auto& forge = OpenForge(ui);
             forge.ChangeFusionVisible(true);
             Frames(20);
             auto& barracks = BarracksEnv::Instance();
             // Puts a second iron sword on another hero, in addition to the one the knight wears.
             // Index 1 needs at least two swords in the list.
             barracks.Heroes.at("hr_nerida")->EquipItem(barracks.GetEquipments("wp_iron_sword")[1], false);
             // Called again because an item changed hands after the panel was first shown; the
             // picks below then work on the panel as it is after the change.
             forge.ChangeFusionVisible(true);
             PickFusion(forge, {"wp_iron_sword", "wp_iron_sword", "wp_iron_sword"}, 1);
             forge.TryFuse();
         }},
        {"forge_fused",
         [](CanvasManager& ui) {
             FullStores();
             auto& forge = OpenForge(ui);
             forge.ChangeFusionVisible(true);
             // Needs no picks: unlike TryFuse in the page above, it runs without PickFusion having
             // been called.
             forge.FuseAll();
         }},
    };
}

}  // namespace ui_gallery
