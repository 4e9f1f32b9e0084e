/*
 * Lets an administrator pick a kind of resource, item or unit and add or take away an amount of
 * it. The dialog holds the widgets and filteredKinds, the list its grid cells index; the mediator
 * builds the category lists, fills filteredKinds and applies changes. Choosing a category only
 * writes its name into the search field, whose change event runs Filter, so buttons and typing
 * take one path. Clicking a cell copies its kind into the AddKind label, and Apply reads it back
 * from there. BuildLists must run before the first Filter, and the widget handles must be set
 * before OnInit.
 */
#include "game/admin/ChangeCostDialog.h"

#include "game/admin/AdminWidgets.h"
#include "game/config/Conf.h"
#include "game/config/EquipmentRecords.h"
#include "game/config/HeroRecords.h"
#include "game/config/VOCost.h"
#include "game/state/BarracksEnv.h"
#include "game/state/Equipment.h"
#include "game/state/UserEnv.h"
#include "game/state/UserResourcesController.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIHelper.h"
#include "game/ui/UIText.h"
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/lang/Lang.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/StableSort.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Toggle.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Game {

using platform::GameObject;
using platform::Handle;

namespace {

// Works byte by byte, and in the default C locale changes only the letters A to Z. The unsigned
// char parameter matters, because std::tolower is undefined for negative values such as the bytes
// of non-ASCII text in a signed char.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Throws instead of returning a flag, so a caller cannot go on to touch the player's state by
// forgetting to test the result.
void RequireAdmin() {
    if (!Hollowgate::Hollowgate::IsAdmin()) throw std::runtime_error("ChangeCost: administrators only");
}

}  // namespace

// The button sits on the same object as the cell component, where OnCreateCellT and OnDestroyCellT
// look for it. Its target graphic covers the whole cell, while the icon and the amount hang under
// the background picture.
ChangeCostCell& ChangeCostCell::Build(GameObject& parent) {
    auto& rect = Theme::Rect("ChangeCostCell", parent);
    rect.SetSizeDelta({ChangeCostDialog::CellWidth, ChangeCostDialog::CellHeight});
    auto& cell = rect.GetGameObject().AddComponent<ChangeCostCell>();
    auto& hit = rect.GetGameObject().AddComponent<platform::Picture>();
    hit.SetColor(Theme::WellColor);
    rect.GetGameObject().AddComponent<UIButton>().SetTargetGraphic(&hit);
    auto& bg = Theme::Icon("Bg", rect.GetGameObject(), "", 150);
    // Fixed to the middle of the top edge and 8 units below it; the name takes the strip at the
    // bottom.
    bg.GetRectTransform().SetAnchors({0.5f, 1}, {0.5f, 1});
    bg.GetRectTransform().SetPivot({0.5f, 1});
    bg.GetRectTransform().SetAnchoredPosition({0, -8});
    auto& icon = Theme::Icon("Icon", bg.GetGameObject(), "", 120);
    icon.GetRectTransform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    auto& value = Theme::Label("Value", bg.GetGameObject(), "", TextRole::Value, platform::Alignment::LowerRight);
    value.SetFontSize(32);
    value.SetAutoSize(false);
    value.SetOutline(3, Theme::Outline);
    value.GetRectTransform().SetOffsetMax({-6, 0});
    auto& name = Theme::Label("Kind", rect.GetGameObject(), "", TextRole::Small);
    name.SetFontSize(24);
    name.SetAutoSize(true, 16, 24);
    name.GetRectTransform().SetAnchors({0, 0}, {1, 0});
    name.GetRectTransform().SetPivot({0.5f, 0});
    // The anchors span the cell's width, so -8 means 8 units narrower than the cell, whereas 72 is
    // a plain height.
    name.GetRectTransform().SetSizeDelta({-8, 72});
    name.GetRectTransform().SetAnchoredPosition({0, 4});
    cell.m_KindText = Handle<UIText>(&name);
    cell.m_ValueText = Handle<UIText>(&value);
    cell.m_Bg = Handle<AddressableImage>(&bg);
    cell.m_Icon = Handle<AddressableImage>(&icon);
    return cell;
}

void ChangeCostCell::AssignData(const std::string& kind, std::int32_t count, bool translate) {
    // The raw kind is kept apart from the shown name, because clicks and ChangeCount identify the
    // cell by it even when the caption is translated.
    Kind = kind;
    GetGameObject().SetName("cost:" + kind);
    std::string name = ChangeCostDialog::ShownName(kind, translate);
    if (const auto rarity = VOCost::FindRarity(kind)) name += fmt::format(" ({0})", ToString(*rarity));
    if (auto* text = m_KindText.TryGet()) text->SetText(name);
    // A count of zero or less leaves the corner empty, so owned kinds stand out in the grid.
    if (auto* value = m_ValueText.TryGet()) value->SetText(count > 0 ? std::to_string(count) : std::string());
    if (auto* bg = m_Bg.TryGet()) {
        bg->Load(VOCost::GetBgPath(kind, false));
        bg->GetGameObject().SetActive(true);
    }
    if (auto* icon = m_Icon.TryGet()) {
        // The search from position 0 is a prefix test: a kind beginning with "hr_" gets a unit
        // avatar, and one with "hr_" further in gets the ordinary cost icon.
        icon->Load(kind.rfind("hr_", 0) == 0 ? UIHelper::GetUnitAvatarIconPath(kind) : VOCost::GetIconPath(kind));
        icon->GetGameObject().SetActive(true);
    }
}

// Captions, search and sorting all take their names from here, so what is matched and ordered is
// the text that the cells show before any rarity is added.
std::string ChangeCostDialog::ShownName(const std::string& kind, bool translate) {
    return translate ? Hollowgate::Lang::Instance().GetString(kind) : kind;
}

// Creates the widgets and stores their handles, but attaches no behaviour; the clicks and change
// events are connected in ChangeCostMediator::OnInit.
ChangeCostDialog& ChangeCostDialog::Build(GameObject& parent) {
    auto& root = Theme::Fill("ChangeCostDialog", parent);
    auto& dialog = root.GetGameObject().AddComponent<ChangeCostDialog>();
    dialog.ShowBackground = true;
    const auto window = AdminUi::Window(root.GetGameObject(), "Panel", "Change cost", "CloseButton", Theme::Inset * 2);
    auto& panel = *window.panel;
    dialog.CloseBt = Handle<platform::Button>(window.close);

    auto& search = Theme::Rect("SearchRow", panel.GetGameObject());
    Theme::Row(search.GetGameObject(), Theme::Gap).SetChildAlignment(platform::Alignment::LowerLeft);
    // The height is that of a labelled field, 84 + 42 + 4 = 130, so the field fits and the lower
    // alignment puts the toggle level with its control.
    Theme::Size(search.GetGameObject(), 0, AdminUi::RowHeight + AdminUi::TextSize * 1.4f + 4);
    auto& kindField = AdminUi::TextField("KindRow", search.GetGameObject(), "Category or search", "weapons");
    kindField.GetGameObject().SetName("KindInput");
    // The row is what SearchRow lays out, so the flexible width goes on the field's parent and not
    // on the control.
    kindField.GetGameObject().Parent()->AddComponent<platform::LayoutElement>().SetFlexibleWidth(1);
    auto& translate = AdminUi::ToggleField("TranslateRow", search.GetGameObject(), "Translate");
    translate.GetGameObject().SetName("TranslateToggle");
    Theme::Size(*translate.GetGameObject().Parent(), 300, AdminUi::RowHeight);

    auto& categories = Theme::Rect("CategoryButtons", panel.GetGameObject());
    auto& grid = categories.GetGameObject().AddComponent<platform::GridLayoutGroup>();
    // Four columns share a width of 1080 less four gaps, two for the window's side insets and two
    // for its padding, and less the three steps between the columns.
    grid.SetCellSize({(1080 - Theme::Gap * 4 - Theme::Step * 3) / 4, 72});
    grid.SetSpacing({Theme::Step, Theme::Step});
    grid.SetConstraint(platform::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(4);
    categories.GetGameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);

    auto& well = Theme::Panel("Cells", panel.GetGameObject(), PanelKind::Well);
    Theme::Size(well.GetGameObject(), 0, 0).SetFlexibleHeight(1);
    auto& view = Theme::Fill("Grid", well.GetGameObject(), Theme::Step);
    view.GetGameObject().AddComponent<platform::Picture>().SetColor({1, 1, 1, 0});
    view.GetGameObject().AddComponent<platform::RectMask>();
    auto& content = Theme::Rect("Content", view.GetGameObject());
    auto& cells = view.GetGameObject().AddComponent<UIGrid>();
    cells.SetContent(&content);
    cells.SetHorizontal(false);
    cells.m_GridSize = 4;
    cells.m_VerticalSpacing = static_cast<int>(Theme::Step);
    cells.m_HorizontalSpacing = static_cast<int>(Theme::Step);
    cells.m_CellPrefab.size = {CellWidth, CellHeight};
    // The grid calls this when it needs a cell, so cells are made on demand and not during Build.
    cells.m_CellPrefab.build = [](GameObject& at) -> GridCell& { return ChangeCostCell::Build(at); };

    auto& apply = Theme::Rect("ApplyRow", panel.GetGameObject());
    Theme::Row(apply.GetGameObject(), Theme::Gap).SetChildAlignment(platform::Alignment::LowerLeft);
    Theme::Size(apply.GetGameObject(), 0, AdminUi::RowHeight + AdminUi::TextSize * 1.4f + 4);
    // This label is also where the selection is kept: a cell click writes the kind here and
    // OnAddClicked reads it. It must hold the raw kind, not a translated name.
    auto& selected = AdminUi::Text("AddKind", apply.GetGameObject(), "", AdminUi::RowHeight);
    Theme::Size(selected.GetGameObject(), 320, AdminUi::RowHeight);
    auto& countField = AdminUi::TextField("CountRow", apply.GetGameObject(), "Count (+/-)", "5");
    countField.GetGameObject().SetName("CountInput");
    countField.GetGameObject().Parent()->AddComponent<platform::LayoutElement>().SetFlexibleWidth(1);
    auto& add = AdminUi::Button("AddKindButton", apply.GetGameObject(), "Apply", 220);

    dialog.m_InputKindField = Handle<platform::InputField>(&kindField);
    dialog.m_InputCountField = Handle<platform::InputField>(&countField);
    dialog.Grid = Handle<UIGrid>(&cells);
    dialog.m_AddKindButton = Handle<UIButton>(&add);
    dialog.m_AddKind = Handle<UIText>(&selected);
    dialog.m_TranslateToggle = Handle<platform::Toggle>(&translate);
    dialog.m_CategoryButtonsLayout = Handle<GameObject>(&categories.GetGameObject());
    return dialog;
}

// Uses the layout handle unchecked, so the dialog must have been built first.
UIButton& ChangeCostDialog::AddCategoryButton(const std::string& category) {
    auto& button = AdminUi::Button("Category_" + category, *m_CategoryButtonsLayout.TryGet(), category);
    button.GetGameObject().SetActive(true);
    return button;
}

bool ChangeCostDialog::IsTranslate() const {
    const auto* toggle = m_TranslateToggle.TryGet();
    return toggle != nullptr && toggle->IsOn();
}

// Does no filtering itself. The list follows from the field's change event, so this has an effect
// on the grid only once the mediator has subscribed.
void ChangeCostDialog::OnSelectVariantAction(const std::string& kind) {
    if (auto* field = m_InputKindField.TryGet()) field->SetText(kind);
}

void ChangeCostDialog::OnCreateCellT(ChangeCostCell* cell) {
    if (cell == nullptr) return;
    cell->GetGameObject().SetActive(true);
    auto* button = cell->GetGameObject().GetComponent<UIButton>();
    if (button == nullptr) return;
    const Handle<ChangeCostCell> handle(cell);
    // The kind is read at the moment of the click, because SetCellT may have given the cell
    // another one since. The subscription id is kept so that OnDestroyCellT can remove exactly
    // this handler.
    _cellClicks[cell] = button->Clicked().Add(*this, [this, handle] {
        if (auto* clicked = handle.TryGet())
            if (auto* label = m_AddKind.TryGet()) label->SetText(clicked->Kind);
    });
}

void ChangeCostDialog::OnDestroyCellT(ChangeCostCell* cell) {
    if (cell == nullptr) return;
    const auto found = _cellClicks.find(cell);
    if (found == _cellClicks.end()) return;
    if (auto* button = cell->GetGameObject().GetComponent<UIButton>()) button->Clicked().Remove(found->second);
    // Dropping the entry matters because the map is keyed by address, which a later cell could
    // reuse.
    _cellClicks.erase(found);
}

void ChangeCostDialog::SetCellT(ChangeCostCell* cell, int index) {
    // An index outside the present list is ignored and leaves the cell as it was. Casting the size
    // to int keeps the comparison signed.
    if (cell == nullptr || index < 0 || index >= static_cast<int>(filteredKinds.size())) return;
    const auto& kind = filteredKinds[static_cast<std::size_t>(index)];
    cell->AssignData(kind, UserEnv::Instance().GetCostCount(kind), IsTranslate());
}

// Refills each list from the configuration, so calling it again does not pile up entries. csvDict
// stores pointers to these member lists, so they must stay where they are while it is in use.
void ChangeCostMediator::BuildLists() {
    resourcesList = {"crystal",   "gold_coin",   "energy",       "steel",      "silver",     "mithril",     "duranium",
                     "vibranium", "silver_coin", "shard_common", "shard_rare", "shard_epic", "shard_legend"};
    keysList.clear();
    for (const auto& [kind, rarity] : VOCost::KeyLootboxAllDict()) keysList.push_back(kind);
    spellsList.clear();
    // Keeps the first occurrence of a spell and its place in the order; repeats are dropped.
    for (const auto& spell : Conf::CombatSpellsList)
        if (std::find(spellsList.begin(), spellsList.end(), spell) == spellsList.end()) spellsList.push_back(spell);
    heroCardsList.clear();
    for (const auto& kind : Conf::HeroKindList) {
        // The level 1 record stands for the hero. A kind without one, or one marked SoonInGame, is
        // not offered.
        const auto hero = Conf::GetHero(kind, 1);
        if (hero && !hero->SoonInGame) heroCardsList.push_back(kind);
    }
    // Taking only level 1 records lists a kind once instead of once for each of its levels; a kind
    // with no such record is left out.
    const auto levelOne = [](const Conf::Table<VOEquipment>& records) {
        std::vector<std::string> kinds;
        for (const auto& record : records)
            if (record->Level == 1) kinds.push_back(record->Kind);
        return kinds;
    };
    helmetsList = levelOne(Conf::HelmetsList);
    glovesList = levelOne(Conf::GlovesList);
    weaponsList = levelOne(Conf::WeaponsList);
    armorList = levelOne(Conf::ArmorsList);
    bootsList = levelOne(Conf::BootsList);
    accessoryList = levelOne(Conf::AccessoryList);
    specialItemsList = levelOne(Conf::SpecialItemsList);
    enemiesList.clear();
    for (const auto& enemy : Conf::CombatEnemies) enemiesList.push_back(enemy->Kind);
    // The keys serve both as button captions and as the exact text that selects a category in
    // Filter, so renaming one changes what must be typed.
    csvDict = {{"resources", &resourcesList},  {"keys", &keysList},
               {"spells", &spellsList},        {"heroCards", &heroCardsList},
               {"helmets", &helmetsList},      {"gloves", &glovesList},
               {"weapons", &weaponsList},      {"armors", &armorList},
               {"boots", &bootsList},          {"accessories", &accessoryList},
               {"special", &specialItemsList}, {"enemies", &enemiesList}};
}

void ChangeCostMediator::OnInit(ChangeCostDialog& dialog) {
    BuildLists();
    for (const auto& [category, list] : csvDict) {
        auto& button = dialog.AddCategoryButton(category);
        const Handle<ChangeCostDialog> view(&dialog);
        // The handler owns a copy of the category name and holds the dialog through a handle, so
        // it does nothing once the dialog is gone.
        button.Clicked().Add(button, [view, name = category] {
            if (auto* open = view.TryGet()) open->OnSelectVariantAction(name);
        });
    }
    dialog.m_AddKindButton->Clicked().Add(dialog, [this] { OnAddClicked(); });
    dialog.m_InputKindField->ValueChanged().Add(dialog, [this](const std::string& text) { Filter(text); });
    // Switching the language changes which names match and how they sort, so the current text is
    // filtered again.
    dialog.m_TranslateToggle->ValueChanged().Add(dialog, [this](bool) {
        if (auto* view = Dialog.TryGet()) Filter(view->m_InputKindField->GetText());
    });
    // Comes after the subscriptions, since the text change it causes is what fills the grid for
    // the first time.
    dialog.OnSelectVariantAction("resources");
    platform::Log::Info("{}", UserEnv::Instance().Resources().Debug_GetStorage('\n'));
}

void ChangeCostMediator::Filter(const std::string& text) {
    auto* dialog = Dialog.TryGet();
    if (dialog == nullptr) return;
    const std::string lower = Lower(text);
    // The cells are cleared before filteredKinds changes, so none is left showing an entry of the
    // old list.
    if (auto* grid = dialog->Grid.TryGet()) grid->ClearCells();
    auto& kinds = dialog->filteredKinds;
    kinds.clear();
    const bool translate = dialog->IsTranslate();
    // The category match is exact and respects case: "weapons" opens the category, while "Weapons"
    // falls through to the search, which ignores case.
    const auto category =
        std::find_if(csvDict.begin(), csvDict.end(), [&](const auto& entry) { return entry.first == text; });
    if (category != csvDict.end()) {
        // A copy, so the sorting below does not disturb the category's own list.
        kinds = *category->second;
    } else if (!text.empty()) {
        // The search looks for the text anywhere in the shown name: untranslated, "shard_r" finds
        // shard_rare among the resources. Keys, hero cards and enemies are not searched and appear
        // only through their categories. Empty text leaves the list empty.
        for (const auto* list : {&resourcesList, &helmetsList, &glovesList, &weaponsList, &armorList, &bootsList,
                                 &accessoryList, &specialItemsList, &spellsList})
            for (const auto& kind : *list)
                if (Lower(ChangeCostDialog::ShownName(kind, translate)).find(lower) != std::string::npos)
                    kinds.push_back(kind);
    }
    // The first entry decides for the whole list. If it is equipment, the configuration's order
    // stays; otherwise everything is sorted by shown name, including equipment that matched
    // further down.
    if (!kinds.empty() && !Equipment::IsValid(kinds.front()))
        platform::StableSort(kinds, [translate](const std::string& a, const std::string& b) {
            return ChangeCostDialog::ShownName(a, translate) < ChangeCostDialog::ShownName(b, translate);
        });
    // Hands the dialog to the grid as the source of its cells, which come back to it through
    // SetCellT.
    if (auto* grid = dialog->Grid.TryGet()) grid->Init(dialog);
}

void ChangeCostMediator::OnAddClicked() {
    RequireAdmin();
    auto* dialog = Dialog.TryGet();
    if (dialog == nullptr) return;
    const std::string kind = dialog->m_AddKind ? dialog->m_AddKind->GetText() : std::string();
    if (kind.empty()) {
        UIHelper::FlightText("Empty kind");
        return;
    }
    const auto& listed = dialog->filteredKinds;
    // The label outlives a change of filter. After picking steel among the resources and then
    // opening a category without it, Apply is refused until a listed kind is picked.
    if (std::find(listed.begin(), listed.end(), kind) == listed.end()) {
        UIHelper::FlightText("Кайнд отсутствует в списке");
        return;
    }
    const auto count = platform::Numbers::ParseInt(dialog->m_InputCountField->GetText());
    // Text that is not a number and zero are both refused here; a negative number passes and takes
    // the amount away.
    if (!count || *count == 0) {
        UIHelper::FlightText("Введите число ресурса");
        return;
    }
    ChangeCount(kind, *count);
}

void ChangeCostMediator::ChangeCount(const std::string& kind, std::int32_t count) {
    // Checked again because this method can be called without going through OnAddClicked.
    RequireAdmin();
    if (count == 0) return;
    // Stays null when no cell of the grid shows this kind. The change is still made, and only the
    // direct update of the number at the end is skipped.
    ChangeCostCell* cell = nullptr;
    if (auto* dialog = Dialog.TryGet())
        if (auto* grid = dialog->Grid.TryGet())
            for (const auto& handle : grid->ReadCellList())
                if (auto* candidate = dynamic_cast<ChangeCostCell*>(handle.TryGet());
                    candidate != nullptr && candidate->Kind == kind) {
                    cell = candidate;
                    break;
                }
    auto& user = UserEnv::Instance();
    const bool ok = user.ChangeCost(kind, count);
    // The count is read back instead of being worked out from the change, so the cell shows what
    // is really held even if ChangeCost refused.
    auto newCount = user.GetCostCount(kind);
    // The amount is widened before its sign is turned, because -2147483648 has no positive
    // counterpart in 32 bits.
    if (ok)
        UIHelper::FlightText(count > 0 ? fmt::format("+{0} x {1}", kind, count)
                                       : fmt::format("-{0} x {1}", kind, -static_cast<std::int64_t>(count)));
    else
        UIHelper::FlightText(fmt::format("failed changeRes, arg: '{0}:{1}'", kind, count));
    // Equipment is also held as separate pieces in the barracks, and the two counts should agree.
    // On a mismatch the number of pieces is the one shown; only this local value is replaced, not
    // the stored count.
    if (Equipment::IsValid(kind)) {
        const auto owned = static_cast<std::int32_t>(BarracksEnv::Instance().GetEquipments(kind).size());
        if (newCount != owned) {
            platform::Log::Error("sync eq count, old: {0}, new: {1}, kind: '{2}'", newCount, owned, kind);
            newCount = owned;
        }
    }
    if (cell != nullptr)
        if (auto* value = cell->ValueText()) value->SetText(std::to_string(newCount));
}

}  // namespace Game
