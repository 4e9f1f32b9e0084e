// Draws the theme's parts and the game's dialogs over a backdrop, in English and Russian, and saves
// each as a PNG picture, so that a change to a screen can be looked at before it ships.
//   ui_gallery [OUTPUT_DIR] [ASSETS_DIR] [PAGE]
#include "CastlePages.h"
#include "CombatPages.h"
#include "ForgePages.h"
#include "ShopPages.h"

#include "game/combat/board/ArenaManager.h"
#include "game/combat/passives/UnitPassives.h"
#include "game/combat/run/Combat.h"
#include "game/combat/run/CombatManager.h"
#include "game/combat/skills/AbstractSkill.h"
#include "game/combat/units/Buff.h"
#include "game/combat/units/BuffData.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitManager.h"
#include "game/combat/units/UnitSource.h"
#include "game/config/Conf.h"
#include "game/config/EquipmentRecords.h"
#include "game/config/ShopRecords.h"
#include "game/config/VOCost.h"
#include "game/screens/app/AlertDialog.h"
#include "game/screens/app/SettingsDialog.h"
#include "game/screens/info/UnitInfoDialogs.h"
#include "game/screens/shop/ReturnsDialog.h"
#include "game/state/Equipment.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/AdvertCard.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/EquipmentSlot.h"
#include "game/ui/Hints.h"
#include "game/ui/InfoPanels.h"
#include "game/ui/ItemSlot.h"
#include "game/ui/LangDropdown.h"
#include "game/ui/MergeStatList.h"
#include "game/ui/StarsPanel.h"
#include "game/ui/StatBlock.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "hollowgate/lang/Lang.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/Window.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasRenderer.h"
#include "platform/ui/LayoutElement.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
using namespace Game;

namespace {

// Throws when the screenshot is empty, so a page that draws nothing ends the whole run through the
// handler in main instead of leaving a blank picture. The path is printed after the save call.
void Shoot(const std::filesystem::path& file) {
    Image shot = RenderPipeline::Screenshot();
    if (shot.Empty()) throw std::runtime_error("nothing was drawn");
    shot.SavePng(file.string());
    fmt::print("{}\n", file.string());
}

// Each frame advances by a fixed 1/60 of a second, whatever the real time taken, so a count is
// also a length of game time: 30 frames are half a second.
void Frames(int count) {
    for (int i = 0; i < count; ++i) FrameLoop::RunFrame(1.0 / 60);
}

// A full-screen picture standing for the scene under the dialogs.
void Backdrop(const std::string& key) {
    auto& canvas = Canvas::CreateRoot("Scene");
    // With a sort order of -1 this canvas lies below every canvas of order 0 or more, which keeps
    // the picture behind the dialogs.
    canvas.SetSortOrder(-1);
    auto& rect = Theme::Fill("Backdrop", canvas.GetGameObject());
    auto& image = rect.GetGameObject().AddComponent<AddressableImage>();
    image.SetFittingMode(STRETCH_EXPAND);
    image.Load(key);
}

// Every part of the theme on one page.
void PartsPage(GameObject& parent) {
    // The object names make up a path. The hint page looks up "Parts/Panel/Cells/Cell3" in this
    // tree, so a name changed on that path has to change there too.
    auto& page = Theme::Fill("Parts", parent, 0);
    auto& panel = Theme::Panel("Panel", page.GetGameObject());
    panel.GetRectTransform().Stretch();
    // The positive minimum and the negative maximum both pull the edges inwards: 36 units at the
    // left and right, 96 at the top and bottom.
    panel.GetRectTransform().SetOffsetMin({36, 96});
    panel.GetRectTransform().SetOffsetMax({-36, -96});
    Theme::Column(panel.GetGameObject(), Theme::Gap, {Theme::Inset, Theme::Inset, Theme::Step, Theme::Inset});
    Theme::Title("Title", panel.GetGameObject(), "lb_settings");
    auto& tabs = Theme::Rect("Tabs", panel.GetGameObject());
    Theme::Row(tabs.GetGameObject(), Theme::Step).SetChildForceExpandWidth(true);
    Theme::Size(tabs.GetGameObject(), 0, Theme::TabHeight);
    Theme::Tab("TabMusic", tabs.GetGameObject(), "lb_music", true);
    Theme::Tab("TabSound", tabs.GetGameObject(), "lb_sound", false);
    auto& well = Theme::Panel("Well", panel.GetGameObject(), PanelKind::Well);
    Theme::Size(well.GetGameObject(), 0, 168);
    Theme::Column(well.GetGameObject(), Theme::Step, {Theme::Gap, Theme::Gap, Theme::Gap, Theme::Gap});
    Theme::Label("Body", well.GetGameObject(), "lb_exit", TextRole::Body);
    auto& cells = Theme::Rect("Cells", panel.GetGameObject());
    Theme::Row(cells.GetGameObject(), Theme::Gap);
    Theme::Size(cells.GetGameObject(), 0, 168);
    // Rarity runs from 0 to 4 and picks the frame colour directly, while the badge shows it
    // counted from one, as 1 to 5.
    for (int rarity = 0; rarity < 5; ++rarity) {
        auto& cell = Theme::Cell(fmt::format("Cell{}", rarity), cells.GetGameObject(), Theme::RarityColor(rarity));
        Theme::Size(cell.GetGameObject(), 144, 144);
        auto& stars = StarsPanel::Build(cell.GetGameObject(), 48);
        // Both anchors are the same point, the middle of the bottom edge, so the stars keep their
        // own size and sit 36 units above that edge whatever the cell's height.
        stars.GetRectTransform().SetAnchors({0.5f, 0}, {0.5f, 0});
        stars.GetRectTransform().SetAnchoredPosition({0, 36});
        // The sum gives each cell a different number of stars, from odd and even counts alike:
        // rarities 0, 1, 2, 3 and 4 get 1, 4, 5, 8 and 9. For rarity 3 that is 6 + 1 + 1.
        stars.RefreshStars(rarity * 2 + 1 + rarity % 2);
        auto& badge = Theme::Badge("Badge", cell.GetGameObject(), fmt::format("{}", rarity + 1));
        // Anchored to the top right corner and moved 12 units left and down, so the badge stays in
        // the corner if the cell is resized.
        badge.GetRectTransform().SetAnchors({1, 1}, {1, 1});
        badge.GetRectTransform().SetAnchoredPosition({-12, -12});
    }
    auto bar = Theme::MakeBar("Bar", panel.GetGameObject(), 0.62f);
    (void)bar;
    // The text is set directly instead of by a language key, so this line reads the same in both
    // languages. Its sprite tags put two icons between the numbers.
    Theme::Label("Value", panel.GetGameObject(), "", TextRole::Value)
        .SetText("<sprite name=\"icon_gold_coin\"> 1250   <sprite name=\"icon_crystal\"> 36");
    Theme::Button("Main", panel.GetGameObject(), ButtonKind::Main, "lb_ok");
    auto& pair = Theme::Rect("Pair", panel.GetGameObject());
    Theme::Row(pair.GetGameObject(), Theme::Gap).SetChildForceExpandWidth(true);
    Theme::Size(pair.GetGameObject(), 0, Theme::ButtonHeight);
    Theme::Button("Confirm", pair.GetGameObject(), ButtonKind::Confirm, "lb_yes");
    auto& danger = Theme::Button("Danger", pair.GetGameObject(), ButtonKind::Danger, "lb_no");
    // Only this button is switched off, so the page shows the disabled look right beside an
    // enabled button of the same row.
    danger.SetInteractable(false);
    Theme::Button("Advert", panel.GetGameObject(), ButtonKind::Advert, "lb_copy_id");
}

// Builds an item from its kind, level and fusion without any player state. The type is worked out
// from the kind. RefreshData takes no arguments, so the four fields are set before it runs, and a
// caller that changes one of them later has to refresh the item again.
std::shared_ptr<Equipment> MakeEquipment(const std::string& kind, int level, int fusion) {
    auto item = std::make_shared<Equipment>();
    item->Kind = kind;
    item->Type = Equipment::GetType(kind);
    item->Level = level;
    item->Fusion = fusion;
    item->RefreshData();
    return item;
}

// Adds a centred row of fixed height and returns the row's own object, so that callers can build
// cells straight into it. The name given here becomes a step in the paths that the hint pages
// search, such as "Cells/Equipment/EquipmentSlot".
GameObject& Section(GameObject& parent, const std::string& name, float height) {
    auto& row = Theme::Rect(name, parent);
    Theme::Row(row.GetGameObject(), Theme::Gap).SetChildAlignment(Alignment::MiddleCenter);
    Theme::Size(row.GetGameObject(), 0, height);
    return row.GetGameObject();
}

// Every kind of cell, filled as the screens fill them.
void CellsPage(GameObject& parent) {
    // This page is also the ground for the two item hint pages. They build it first and then find
    // a cell by a path that starts with this panel's name.
    auto& panel = Theme::Panel("Cells", parent);
    panel.GetRectTransform().Stretch();
    panel.GetRectTransform().SetOffsetMin({36, 96});
    panel.GetRectTransform().SetOffsetMax({-36, -96});
    Theme::Column(panel.GetGameObject(), Theme::Gap, {Theme::Gap, Theme::Gap, Theme::Step, Theme::Gap});
    Theme::Title("Title", panel.GetGameObject(), "lb_unit_items");
    auto& costs = Section(panel.GetGameObject(), "Costs", 168);
    // Three plain prices and one VOHaveCost, which carries two amounts, 80 and 20. The loop below
    // tells them apart by their class.
    const std::vector<CostPtr> prices = {
        std::make_shared<VOCost>("gold_coin", 1250), std::make_shared<VOHaveCost>("steel", 80, 20),
        std::make_shared<VOCost>("crystal", 36), std::make_shared<VOCost>("key_lb_chest_2", 2)};
    for (const auto& price : prices) {
        auto& slot = ItemSlot::Build(costs, 168);
        // True only for the steel entry, since the cast gives null for a plain VOCost. The flag is
        // set before Assign, so that it is already in place when the slot is filled.
        slot.m_HasNotEnoughTextColor = dynamic_cast<VOHaveCost*>(price.get()) != nullptr;
        slot.Assign(ItemSlot::CreateDataCost(*price));
    }
    ItemSlotGridCell::Build(costs, 168).Assign(ItemSlot::CreateDataCost("hero_card_random", 5));
    auto& items = Section(panel.GetGameObject(), "CombatItems", 144);
    const std::vector<std::pair<BuffType, BuffRarity>> combat = {
        {BuffType::Sword, BuffRarity::Common}, {BuffType::Staff, BuffRarity::Rare},
        {BuffType::Armor, BuffRarity::Epic},   {BuffType::Bow, BuffRarity::Legend},
        {BuffType::Shield, BuffRarity::Rare},  {BuffType::Book, BuffRarity::Epic}};
    int n = 0;
    for (const auto& [type, rarity] : combat) {
        BuffData data(type, rarity);
        auto record = ItemSlot::CreateData(data);
        // The counter is compared before it goes up, so only the fourth item, the legendary bow,
        // gets a count of 2. The other five get 1.
        record->Count = n++ == 3 ? 2 : 1;
        ItemSlot::Build(items, 144).Assign(record);
    }
    auto& gear = Section(panel.GetGameObject(), "Equipment", 192);
    // Builds one equipment cell in the gear row and hands it back, so that the caller can add a
    // selection or a lock on top. A null item is allowed and goes through CreateDataOrEmpty. A
    // worn item also gets the avatar of its wearer, here the knight for all.
    const auto slotOf = [&gear](const std::shared_ptr<Equipment>& item, bool worn) -> EquipmentSlot& {
        auto& cell = EquipmentSlot::Build(gear, 192);
        auto data = std::make_shared<EquipmentSlotData>();
        data->Equipment = item;
        data->ItemSlot = ItemSlot::CreateDataOrEmpty(item, true, worn);
        if (worn) data->AvatarPath = UIHelper::GetUnitAvatarIconPath("hr_knight");
        cell.Assign(data);
        return cell;
    };
    slotOf(MakeEquipment("wp_iron_sword", 5, 2), false).AssignSelection(true);
    auto& fresh = slotOf(MakeEquipment("wp_ember_axe", 12, 4), true);
    // The cell was already filled inside slotOf, before this flag was set. The same data is
    // therefore assigned a second time, so that the cell is filled again with the flag on.
    fresh.Data->IsNew = true;
    fresh.Assign(fresh.Data);
    slotOf(MakeEquipment("wp_frost_staff", 1, 0), false).AssignLock(true);
    slotOf(nullptr, false);
    auto& skills = Section(panel.GetGameObject(), "Skills", 132);
    for (const char* kind : {"sp_knight_attack", "sp_knight_shield_wall", "pa_knight_guard", ""}) {
        auto data = std::make_shared<SkillItemData>();
        data->SpellKind = kind;
        // The kind is a plain character pointer, so it is turned into a string to compare the text
        // and not the address. Only the shield wall cell comes out selected.
        data->Selection = std::string(kind) == "sp_knight_shield_wall";
        SkillItem::Build(skills, 120).Assign(data);
    }
    auto& stats = Section(panel.GetGameObject(), "Stats", 420);
    auto& left = Theme::Panel("Left", stats, PanelKind::Well);
    Theme::Column(left.GetGameObject(), Theme::Step, {Theme::Gap, Theme::Gap, Theme::Gap, Theme::Gap});
    Theme::Size(left.GetGameObject(), 420, 420);
    // The same axe twice at level 12, differing only in fusion, 1 against 2, so that any
    // difference in the blocks comes from the fusion step alone.
    auto current = MakeEquipment("wp_ember_axe", 12, 1);
    auto next = MakeEquipment("wp_ember_axe", 12, 2);
    GradeStatBlocks::Build(left.GetGameObject()).Assign(current.get(), current.get(), next.get());
    auto& right = Theme::Panel("Right", stats, PanelKind::Well);
    Theme::Column(right.GetGameObject(), Theme::Step, {Theme::Gap, Theme::Gap, Theme::Gap, Theme::Gap});
    Theme::Size(right.GetGameObject(), 480, 420);
    // Both pointers are checked before use: an item with no table record, or one whose record has
    // no fusion special, leaves the right well empty instead of stopping the page.
    if (next->EquipmentData && next->EquipmentData->FusionSpecial)
        MergeStatList::Build(right.GetGameObject()).Assign(2, *next->EquipmentData->FusionSpecial, true);
}

// A unit standing in a run, with its skills, passives and items, as the board would make it.
Unit& SpawnUnit(const std::string& kind, UnitTeam team, int stars, bool withItems) {
    auto& root = GameObject::Create("Combat");
    // The managers are made only when there is no Combat yet, so a second call in the same scene
    // adds its unit to the board already there. They have to exist before AddUnit below, which
    // goes through UnitManager's instance.
    if (!Combat::HasInstance()) {
        root.AddComponent<Combat>().SetPlacementMode(true);
        root.AddComponent<CombatManager>();
        GameObject::Create("Arena").AddComponent<ArenaManager>().Init();
        GameObject::Create("Units").AddComponent<UnitManager>().Init();
    }
    UnitSource source;
    source.ObjectIndex = 1;
    std::vector<VOSpellHitType> resist;
    std::vector<VOSpellHitType> weak;
    // These values stand when neither table knows the kind: the unit is still made, with zero
    // health and damage and a speed of 100.
    int health = 0;
    int physical = 0;
    int magical = 0;
    int defence = 0;
    int speed = 100;
    float critChance = 0;
    float critDamage = 0;
    // The hero table is asked first, and the enemy table only if it has no such kind. A hero
    // leaves the resistance and weakness lists empty, while an enemy leaves both critical values
    // at 0.
    if (auto hero = Conf::GetHero(kind, 1)) {
        health = hero->Health;
        physical = hero->DamagePhysical;
        magical = hero->DamageMagical;
        defence = hero->Defence;
        speed = hero->ActionSpeed;
        critChance = hero->CriticalChance;
        critDamage = hero->CriticalDamage;
    } else if (auto enemy = Conf::GetEnemy(kind)) {
        health = enemy->Health;
        physical = enemy->DamagePhysical;
        magical = enemy->DamageMagical;
        defence = enemy->Defence;
        speed = enemy->ActionSpeed;
        resist = enemy->ResistanceList;
        weak = enemy->WeaknessList;
    }
    // The arguments go by position and many are plain numbers, so two swapped by mistake would
    // still compile. The order is health, physical, magical, defence and speed, then the stars,
    // then the two critical values.
    source.Data =
        std::make_shared<UnitData>(kind, team, health, physical, magical, defence, speed, stars, critChance, critDamage,
                                   std::vector<EffectPtr>{}, std::vector<EffectPtr>{}, resist, weak);
    // The items are applied to the data before the unit is made from it, so the unit has them from
    // its first frame.
    if (withItems) {
        source.Data->ApplyBuff(std::make_shared<BuffData>(BuffType::Sword, BuffRarity::Epic));
        source.Data->ApplyBuff(std::make_shared<BuffData>(BuffType::Shield, BuffRarity::Rare));
    }
    // Skills and passives are given to the knight alone. Any other kind is shown without them,
    // even if the tables know it.
    if (kind == "hr_knight") {
        source.Passive1 = std::make_shared<OnStartShieldPassive>("pa_knight_guard", 40);
        source.Passive2 = std::make_shared<OnMeleeDamageTakenActive>("pa_knight_shield_bash", 6);
        auto& skills = GameObject::Create("Skills");
        // The parent is switched off before the skill objects are added under it, so both are
        // inactive in the scene from the start and serve as templates only.
        skills.SetActive(false);
        auto& attack = GameObject::Create("Attack", skills).AddComponent<TargetSkill>();
        attack.kind = "sp_knight_attack";
        auto& ultimate = GameObject::Create("Ultimate", skills).AddComponent<TargetSkill>();
        ultimate.kind = "sp_knight_shield_wall";
        source.AttackSkillTemplate = attack.SharedFrom<AbstractSkill>();
        source.UltimateSkillTemplate = ultimate.SharedFrom<AbstractSkill>();
    }
    auto& unit = UnitManager::Instance().AddUnit(source, false, false);
    // Mana belongs to the live unit and not to its data, so it can be changed only after AddUnit
    // has returned one.
    unit.ChangeMana(40);
    return unit;
}

}  // namespace

// Loads the tables once, splits into one process for each picture shape, and in each process draws
// all chosen pages in English and then in Russian. Every page gets a scene built from nothing, so
// pages can't affect one another. Any exception ends the process with status 1.
int main(int argc, char** argv) {
    const std::filesystem::path out = argc > 1 ? argv[1] : "ui_gallery";
    // Makes missing parent folders as well, and a folder that is already there is no error, so a
    // later run writes over the earlier pictures.
    std::filesystem::create_directories(out);
    // Set only when the caller has not chosen a driver, and before the window is opened, because
    // SDL reads the variable when its video part starts.
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    try {
        AssetCatalogue::SetRoot(argc > 2 ? std::filesystem::path(argv[2]) : std::filesystem::path(EV_BUILT_ASSETS));
        // The tables, for the cells and panels that show real items, heroes and enemies.
        auto conf = Conf::Init("a", std::nullopt);
        // No frame is run here that could finish a pending load, so tables that are not ready at
        // once count as a failure.
        if (!conf.IsCompleted()) throw std::runtime_error("the tables did not load at once");
        conf.Result();
        // One window for every page: the theme's textures belong to its drawing context.
        // The phone's two shapes, 9:16 and a tall 9:21; the tall pictures carry the height in their name.
        const char* only = argc > 3 ? argv[3] : nullptr;
        // Each shape is drawn by a process of its own: the theme's textures belong to one drawing context.
        int height = 960;
        // The fork comes before any window is opened, so the two processes never share a drawing
        // context, while the loaded tables are carried into the child. The child goes on with 540
        // by 1260, which is 9:21. The parent waits for it and then draws 540 by 960, which is
        // 9:16.
        if (const pid_t child = fork(); child < 0) throw std::runtime_error("cannot start the tall pictures");
        else if (child == 0)
            height = 1260;
        else {
            int status = 0;
            waitpid(child, &status, 0);
            // The exit status has a meaning only if the child ended normally, so that is tested
            // first. A child stopped by a signal or one that returned 1 also fails the parent,
            // before it draws its own pictures.
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the tall pictures failed");
        }
        WindowSettings settings;
        settings.width = 540;
        settings.height = height;
        settings.hidden = true;
        auto window = Window::Open(settings);
        for (const auto locale : {Hollowgate::Lang::Locale::EN, Hollowgate::Lang::Locale::RU}) {
            RenderPipeline::Attach(window.get());
            CanvasRenderer::Install();
            // The suffix keeps the two processes from writing the same files. With X as the
            // language code, the page "cells" becomes cells_X.png from the parent and
            // cells_X_1260.png from the child.
            const std::string code = Hollowgate::Lang::CodeOf(locale) + (height == 960 ? "" : "_1260");
            // Each entry pairs a name, used for the file and for the PAGE filter, with a function
            // that fills a fresh canvas. The function only sets the page up, and the loop below
            // runs the last frames and takes the picture.
            std::vector<std::pair<std::string, std::function<void(CanvasManager&)>>> pages = {
                {"parts", [](CanvasManager& ui) { PartsPage(ui.dialogRect->GetGameObject()); }},
                {"hint",
                 [](CanvasManager& ui) {
                     PartsPage(ui.dialogRect->GetGameObject());
                     // Two frames let the layout place the cells before the hint is set beside one
                     // of them. Without them the hint would be placed from a rectangle not yet
                     // laid out.
                     Frames(2);
                     const auto& lang = Hollowgate::Lang::Instance();
                     auto* cell = ui.dialogRect->GetGameObject().Find("Parts/Panel/Cells/Cell3");
                     ui.textHintPanel->Show(lang.GetString("lb_exit_h"), lang.GetString("lb_exit"),
                                            static_cast<RectTransform&>(cell->GetTransform()),
                                            HintPanel::HintSide::Above);
                 }},
                {"alert",
                 [](CanvasManager& ui) {
                     const auto& lang = Hollowgate::Lang::Instance();
                     // The settings dialog is opened first, so that the alert is seen on top of
                     // another dialog. The two callbacks are empty because nothing presses the
                     // buttons here.
                     ui.ShowSettingsDialog();
                     ui.ShowYesNoAlert(lang.GetString("lb_exit_h"), lang.GetString("lb_exit"), [] {}, [] {}, true);
                 }},
                {"alert_ok",
                 [](CanvasManager& ui) {
                     const auto& lang = Hollowgate::Lang::Instance();
                     ui.ShowAlert(lang.GetString("lb_copy_id"), lang.GetString("lb_exit"));
                 }},
                {"settings", [](CanvasManager& ui) { ui.ShowSettingsDialog(); }},
                {"advert_card", [](CanvasManager&) { AdvertCard::Show([](bool) {}); }},
                {"settings_language",
                 [](CanvasManager& ui) {
                     auto& dialog = ui.ShowSettingsDialog();
                     Frames(2);
                     // The list is opened only if the dialog has a language picker. Without one
                     // the page is still drawn, as the plain settings dialog.
                     if (auto* picker = dialog.GetGameObject().GetComponentInChildren<LangDropdown>()) picker->Show();
                 }},
                {"cells", [](CanvasManager& ui) { CellsPage(ui.dialogRect->GetGameObject()); }},
                {"unit_dialog",
                 [](CanvasManager& ui) { ui.ShowHeroDialog(SpawnUnit("hr_knight", UnitTeam::TeamPlayer, 4, true)); }},
                {"enemy_dialog",
                 [](CanvasManager& ui) { ui.ShowHeroDialog(SpawnUnit("en_wolf", UnitTeam::TeamEnemy, 2, false)); }},
                {"story", [](CanvasManager& ui) { ui.ShowHeroExtraInfoDialog("hr_knight"); }},
                {"item_dialog",
                 [](CanvasManager& ui) {
                     // The wolf is spawned for what comes with it: SpawnUnit makes the UnitManager
                     // that AddBuff needs below. The returned unit is not used.
                     SpawnUnit("en_wolf", UnitTeam::TeamEnemy, 1, false);
                     BuffSource source;
                     // Differs from the index 1 that SpawnUnit gives its unit, so the two objects
                     // on this board don't share one.
                     source.ObjectIndex = 7;
                     source.Data = std::make_shared<BuffData>(BuffType::Bow, BuffRarity::Legend);
                     ui.ShowBuffDialog(UnitManager::Instance().AddBuff(source));
                 }},
                {"received",
                 [](CanvasManager& ui) {
                     // Currencies, a key, a shard and a piece of equipment all go in as a kind and
                     // an amount, so one list shows how the dialog treats each sort.
                     ui.ShowYouReceivedDialog(CostList{
                         std::make_shared<VOCost>("gold_coin", 1500), std::make_shared<VOCost>("crystal", 25),
                         std::make_shared<VOCost>("steel", 60), std::make_shared<VOCost>("key_lb_chest_1", 1),
                         std::make_shared<VOCost>("shard_epic", 4), std::make_shared<VOCost>("wp_ember_axe", 1)});
                 }},
                {"received_items",
                 [](CanvasManager& ui) {
                     ui.ShowYouReceivedDialog(std::vector<std::shared_ptr<Equipment>>{
                         MakeEquipment("wp_iron_sword", 1, 0), MakeEquipment("wp_ember_axe", 1, 0),
                         MakeEquipment("wp_frost_staff", 3, 1)});
                 }},
                {"chest",
                 [](CanvasManager& ui) {
                     VOShopLootBox chest;
                     // Only the first opening price is filled in. The rest of the chest record
                     // keeps its defaults.
                     chest.OpenPrice1 = std::make_shared<VOCost>("key_lb_chest_2", 1);
                     ui.ShowShopOpenChestDialog(chest, CostList{std::make_shared<VOCost>("steel", 120),
                                                                std::make_shared<VOCost>("shard_rare", 3),
                                                                std::make_shared<VOCost>("wp_iron_sword", 1)});
                 }},
                {"equipment_hint",
                 [](CanvasManager& ui) {
                     CellsPage(ui.dialogRect->GetGameObject());
                     Frames(2);
                     // The first two steps of the path are names given in CellsPage, and the last
                     // is the name of the cell object itself. All three have to match for the hint
                     // to find its place.
                     auto* cell = ui.dialogRect->GetGameObject().Find("Cells/Equipment/EquipmentSlot");
                     EquipmentHintPanelData data{MakeEquipment("wp_ember_axe", 12, 2), false};
                     ui.equipmentHintPanel->Show(data, static_cast<RectTransform&>(cell->GetTransform()),
                                                 HintPanel::HintSide::Below);
                 }},
                {"item_hint",
                 [](CanvasManager& ui) {
                     CellsPage(ui.dialogRect->GetGameObject());
                     Frames(2);
                     auto* cell = ui.dialogRect->GetGameObject().Find("Cells/CombatItems/ItemSlot");
                     auto item = std::make_shared<BuffData>(BuffType::Sword, BuffRarity::Legend);
                     ui.itemInfoHintPanel->Show(*BuffDialog::CreateData(item),
                                                static_cast<RectTransform&>(cell->GetTransform()),
                                                HintPanel::HintSide::Below);
                 }},
                {"settings_music_on",
                 [](CanvasManager& ui) {
                     // The look of a switch that is on, without a sound device behind it.
                     auto& dialog = ui.ShowSettingsDialog();
                     // The switch and the crossed icon are separate objects, so both are changed
                     // by hand, and after the dialog has opened, to agree with each other.
                     dialog.m_MusicToggle->Assign(1, {false, false});
                     dialog.m_MusicDisabledIcon->SetActive(false);
                 }},
            };
            // The lists are made anew for each language, so their entries can be moved out. Names
            // have to be unique across all lists, since two pages of the same name would write the
            // same file.
            for (auto& page : ui_gallery::CombatPages()) pages.push_back(std::move(page));
            for (auto& page : ui_gallery::ForgePages()) pages.push_back(std::move(page));
            for (auto& page : ui_gallery::CastlePages()) pages.push_back(std::move(page));
            for (auto& page : ui_gallery::ShopPages()) pages.push_back(std::move(page));
            for (const auto& [name, build] : pages) {
                // The filter matches any part of a name: "settings" draws settings,
                // settings_language and settings_music_on. A filter that matches nothing draws no
                // picture and is not an error.
                if (only != nullptr && name.find(only) == std::string::npos) continue;
                // Clears what the last page left behind: the frame loop's state, the scene's
                // objects and the shared list of open dialogs. This comes before anything new is
                // made, or the new objects would be cleared along with the old.
                FrameLoop::ResetForTests();
                SceneManager::UnloadAllNow();
                BaseDialog::List().clear();
                RenderPipeline::Attach(window.get());
                CanvasRenderer::Install();
                auto& camera = GameObject::Create("Camera").AddComponent<Camera>();
                camera.backgroundColour = Theme::WellColor;
                camera.isMain = true;
                GameObject::Create("EventSystem").AddComponent<EventSystem>();
                // The language is set before the canvas and the page are built, so their texts are
                // made in it from the start.
                Hollowgate::Lang::SetLocale(locale);
                auto& ui = CanvasManager::Create();
                ui.GetGameObject().AddComponent<TextIconFallbackInstaller>();
                Backdrop("Backdrops/barracks.png");
                // One frame lets the new canvas and the backdrop start before the page is built on
                // them.
                Frames(1);
                build(ui);
                // Half a second of game time for the layout and any opening movement to settle
                // before the picture is taken.
                Frames(30);
                // Any value of the variable turns this on, even an empty one. It prints where the
                // dialogs' shared background stands among its siblings and then the drawn graphics
                // by name, skipping those that no longer exist.
                if (std::getenv("GALLERY_DEBUG")) {
                    auto& bg = *BaseDialog::Bg;
                    fmt::print("bg active {} index {} parent {} children {}\n", bg.ActiveInHierarchy(),
                               bg.SiblingIndex(), bg.Parent()->Name(), bg.Parent()->ChildCount());
                    for (auto& g : ui.canvas->DrawnGraphics())
                        if (auto* gr = g.TryGet()) fmt::print("  {}\n", gr->GetGameObject().Name());
                }
                Shoot(out / fmt::format("{}_{}.png", name, code));
                // The page's objects are removed here while the window is still attached, so the
                // last page also leaves nothing behind when the loop ends.
                SceneManager::UnloadAllNow();
            }
        }
        // The window is owned by this block and is closed at its end, so the pipeline lets go of
        // it first.
        RenderPipeline::Attach(nullptr);
    } catch (const std::exception& e) {
        // In the child process this status is what the waiting parent checks, so one failed tall
        // picture makes the whole run fail.
        fmt::print(stderr, "ui_gallery: {}\n", e.what());
        return 1;
    }
    return 0;
}
