/*
 * Builds the level editor's whole object tree in code. The GameEditorCanvas component goes on the
 * canvas root, then the panel builders create the controls, bind them to handlers and store
 * handles to them in that component. Small helpers give the builders their rows, dialog frames and
 * unique names. When the panels stand, all but the loading panel are hidden, and a separate
 * GameEditor object receives the grid's origin, the cell size and a function that makes its cells.
 */
#include "game/editor/GameEditorScene.h"

#include "game/admin/AdminWidgets.h"
#include "game/combat/board/Hexagonal.h"
#include "game/editor/EditorCell.h"
#include "game/editor/GameEditor.h"
#include "game/editor/GameEditorCanvas.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Toggle.h"

namespace Game {

namespace {

using platform::GameObject;

template <typename T>
platform::Handle<T> HandleOf(T& target) {
    return platform::Handle<T>(&target);
}

// A field's control takes the field's name, so that every control can be found by a name of its own;
// the row around it is the name with "Row".
template <typename T>
T& Named(T& control, const std::string& name) {
    // The row is renamed only if it carries the control's own name; a parent with another name is
    // left as it is. SelectMapInput thus ends up inside SelectMapInputRow.
    if (auto* row = control.GetGameObject().Parent(); row != nullptr && row->Name() == name) row->SetName(name + "Row");
    control.GetGameObject().SetName(name);
    return control;
}

// BuildSelectLevelPanel fetches the HorizontalLayoutGroup of the returned object to change its
// alignment, so the row must keep that component.
GameObject& Row(const std::string& name, GameObject& parent, float height) {
    auto& row = Theme::Rect(name, parent);
    Theme::Row(row.GetGameObject(), Theme::Gap).SetChildAlignment(platform::Alignment::MiddleLeft);
    Theme::Size(row.GetGameObject(), 0, height);
    return row.GetGameObject();
}

// Reuses a LayoutElement that is already there, so that a size set on it earlier stays in force.
void Flexible(GameObject& object) {
    auto* element = object.GetComponent<platform::LayoutElement>();
    if (element == nullptr) element = &object.AddComponent<platform::LayoutElement>();
    element->SetFlexibleWidth(1);
}

// A full-screen panel with a dialog's panel in the middle; the returned object is the dialog's column.
GameObject& CentredPanel(const std::string& name, GameObject& root, const std::string& title, float width, bool dim) {
    auto& screen = Theme::Fill(name, root);
    // The dim layer takes the pointer, so that clicks beside the dialog do not reach the panels
    // under it.
    if (dim) Theme::DimLayer("Dim", screen.GetGameObject()).SetRaycastTarget(true);
    // The dialog's panel has to be a direct child of the screen: the builders take Parent() of the
    // returned object as the screen that is shown and hidden.
    auto& panel = Theme::DialogPanel(screen.GetGameObject(), width);
    Theme::Title("Title", panel.GetGameObject(), "").SetText(title);
    return panel.GetGameObject();
}

// The word serves three times: as the label under the box, in the icon's name, where sword becomes
// sword_common, and through the caller in the object's name.
platform::Toggle& DropToggle(const std::string& name, GameObject& parent, const std::string& word) {
    auto& column = AdminUi::Column(name + "Cell", parent, 4);
    Theme::Size(column.GetGameObject(), 168, 0);
    auto& box = Theme::Panel(name, column.GetGameObject(), PanelKind::Well);
    Theme::Size(box.GetGameObject(), 168, 150);
    // Lit while the enemy drops the item; the item's picture lies over it.
    auto& lit = Theme::Panel("Lit", box.GetGameObject(), PanelKind::Raised);
    lit.GetRectTransform().Stretch();
    // Without the sprite the lit state is a plain colour, so the toggle still shows whether it is
    // on.
    if (auto face = Theme::Sprite("button_confirm")) lit.SetSprite(face);
    else
        lit.SetColor(Theme::ConfirmColor);
    // The lit face covers the box that carries the toggle, so it must let clicks through.
    lit.SetRaycastTarget(false);
    Theme::Icon("Icon", box.GetGameObject(),
                AddressableImage::GetAtlasedSpritePath("Icons/EquipmentsCombat/EquipmentsCombat", word + "_common"),
                116);
    auto& toggle = box.GetGameObject().AddComponent<platform::Toggle>();
    toggle.SetTargetGraphic(&box);
    toggle.SetCheckGraphic(&lit);
    // Puts the toggle in its off state without calling any handler.
    toggle.SetIsOnWithoutNotify(false);
    AdminUi::Text("Word", column.GetGameObject(), word).SetAlignment(platform::Alignment::MiddleCenter);
    return toggle;
}

void BuildProjectPathPanel(GameObject& root, GameEditorCanvas& canvas) {
    auto& panel = CentredPanel("ProjectPathPanel", root, "Project folder", 960, false);
    AdminUi::Text("Hint", panel, "The folder of the game's project: it holds Assets/conf.", 96).SetWrap(true);
    auto& input =
        Named(AdminUi::TextField("ProjectPathInput", panel, "Folder", "/path/to/the/project"), "ProjectPathInput");
    input.SetCharacterLimit(4096);
    auto& status = AdminUi::Text("Status", panel, "", 96);
    status.uiStyle = nullptr;
    status.SetWrap(true);
    status.SetColor(Theme::DangerColor);
    auto& open = AdminUi::Button("CheckProjectPathButton", panel, "Open", 0, ButtonKind::Confirm);
    // The handlers hold a plain reference to the canvas component. It sits on the root above all
    // these buttons, so it has to stay there for as long as they can be clicked.
    open.Clicked().Add(canvas, [&canvas] { canvas.OnCheckProjectPathButton(); });
    // The handle points to the full screen and not to the dialog's column, so that hiding it hides
    // everything CentredPanel made.
    canvas.projectPathPanel = HandleOf(*panel.Parent());
    canvas.projectPathInput = HandleOf(input);
    canvas.projectPathStatus = HandleOf(status);
}

void BuildSelectLevelPanel(GameObject& root, GameEditorCanvas& canvas) {
    auto& panel = CentredPanel("SelectLevelPanel", root, "Level editor", 960, false);
    auto& dungeon = Named(AdminUi::ToggleField("DungeonToggle", panel, "Dungeon levels"), "DungeonToggle");
    dungeon.ValueChanged().Add(canvas, [&canvas](bool on) { canvas.OnDungeonToggleChanged(on); });

    auto& mapRow = Row("MapRow", panel, AdminUi::RowHeight + AdminUi::TextSize * 1.4f + 4);
    // Replaces the middle alignment that Row sets. This row is taller than RowHeight by 1.4 times
    // the text size plus 4, and its shorter children now stand on the bottom edge.
    mapRow.GetComponent<platform::HorizontalLayoutGroup>()->SetChildAlignment(platform::Alignment::LowerLeft);
    auto& maps = Named(AdminUi::DropdownField("SelectMapInput", mapRow, "Map"), "SelectMapInput");
    // The row lays out the whole field and not the control inside it, so it is the control's
    // parent that has to take up the spare width beside the button.
    Flexible(*maps.GetGameObject().Parent());
    // The option number is dropped here, as the canvas handlers for both dropdowns take no
    // argument.
    maps.ValueChanged().Add(canvas, [&canvas](int) { canvas.OnSelectMapInput(); });
    auto& plusMap = AdminUi::Button("PlusMapButton", mapRow, "New map", 300);

    auto& levelRow = Row("LevelRow", panel, AdminUi::RowHeight + AdminUi::TextSize * 1.4f + 4);
    levelRow.GetComponent<platform::HorizontalLayoutGroup>()->SetChildAlignment(platform::Alignment::LowerLeft);
    auto& levels = Named(AdminUi::DropdownField("SelectLevelInput", levelRow, "Level"), "SelectLevelInput");
    Flexible(*levels.GetGameObject().Parent());
    levels.ValueChanged().Add(canvas, [&canvas](int) { canvas.OnSelectLevelInput(); });
    auto& newLevel = AdminUi::Button("NewLevelButton", levelRow, "New level", 300);

    auto& minusLevel = AdminUi::Button("MinusLevelButton", panel, "Delete level", 0, ButtonKind::Danger);
    auto& open = Theme::Button("OpenMapButton", panel, ButtonKind::Confirm, "");
    open.Label()->SetText("Edit level");
    auto& change = AdminUi::Button("ChangeProjectButton", panel, "Change project folder");

    plusMap.Clicked().Add(canvas, [&canvas] { canvas.NewMapButton(); });
    newLevel.Clicked().Add(canvas, [&canvas] { canvas.NewLevelButton(); });
    minusLevel.Clicked().Add(canvas, [&canvas] { canvas.DeleteButton(); });
    open.Clicked().Add(canvas, [&canvas] { canvas.OnOpenMapButton(); });
    change.Clicked().Add(canvas, [&canvas] { canvas.ChangeProject(); });
    canvas.selectLevelPanel = HandleOf(*panel.Parent());
    canvas.dungeonToggle = HandleOf(dungeon);
    canvas.selectMapInput = HandleOf(maps);
    canvas.selectLevelInput = HandleOf(levels);
    canvas.plusMapButton = HandleOf(plusMap);
    canvas.minusLevelButton = HandleOf(minusLevel);
}

void BuildSavePanel(GameObject& root, GameEditorCanvas& canvas) {
    auto& panel = CentredPanel("SavePanel", root, "Unsaved changes", 840, true);
    AdminUi::Text("Question", panel, "This level has changes that are not in the file yet.", 96).SetWrap(true);
    auto& save = Theme::Button("SaveButton", panel, ButtonKind::Confirm, "");
    save.Label()->SetText("Save");
    auto& dontSave = AdminUi::Button("DontSaveButton", panel, "Don't save", 0, ButtonKind::Danger);
    auto& back = AdminUi::Button("BackButton", panel, "Back to the level");
    save.Clicked().Add(canvas, [&canvas] { canvas.OnSaveButton(); });
    dontSave.Clicked().Add(canvas, [&canvas] { canvas.OnDontSaveButton(); });
    back.Clicked().Add(canvas, [&canvas] { canvas.OnBackButton(); });
    canvas.savePanel = HandleOf(*panel.Parent());
}

void BuildCellControls(GameObject& bottom, GameEditorCanvas& canvas) {
    auto& buttons = AdminUi::Column("ButtonsContainer", bottom, Theme::Step);
    auto& content =
        Named(AdminUi::DropdownField("ContentDropdown", buttons.GetGameObject(), "Cell holds"), "ContentDropdown");
    content.ValueChanged().Add(canvas, [](int option) {
        // This goes straight to the GameEditor and not through the canvas. Build creates that
        // object last, so the check covers a change that comes while there is no editor.
        if (GameEditor::HasInstance()) GameEditor::Instance().OnValueChanged(option);
    });
    auto& row = Row("CategoryRow", buttons.GetGameObject(), AdminUi::RowHeight);
    auto& group = row.AddComponent<platform::ToggleGroup>();
    auto& normal = Named(AdminUi::ToggleField("NormalEnemiesToggle", row, "Normal"), "NormalEnemiesToggle");
    auto& elite = Named(AdminUi::ToggleField("EliteEnemiesToggle", row, "Elite"), "EliteEnemiesToggle");
    // Normal starts switched on, and this is done before its handler is added and without a
    // notice, so that building the scene does not count as a choice by the user.
    normal.SetIsOnWithoutNotify(true);
    normal.SetGroup(&group);
    elite.SetGroup(&group);
    // One handler serves the pair: both toggles are in one group, so choosing Elite switches
    // Normal off, which is itself a change of Normal.
    normal.ValueChanged().Add(canvas, [&canvas](bool) { canvas.OnNormalEnemiesToggleChanged(); });
    auto& obstacle = AdminUi::Button("AddObstacleButton", row, "Obstacle", 0, ButtonKind::Danger);
    auto& empty = AdminUi::Button("ResetToEmptyButton", row, "Empty");
    obstacle.Clicked().Add(canvas, [&canvas] { canvas.OnAddObstacleButton(); });
    empty.Clicked().Add(canvas, [&canvas] { canvas.OnResetToEmptyButton(); });

    auto& buffs = Theme::Rect("BuffsContainer", bottom);
    Theme::Row(buffs.GetGameObject(), Theme::Gap).SetChildAlignment(platform::Alignment::UpperCenter);
    Theme::Size(buffs.GetGameObject(), 0, 200);
    std::vector<platform::Toggle*> toggles;
    for (const auto& word : GameEditor::DropWords()) {
        std::string name = word;
        // Makes the first letter a capital, so that sword gives SwordToggle: 's' is 115, and 115 -
        // 97 + 65 is 83, 'S'. The word must not be empty and must start with a lower-case ASCII
        // letter.
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
        auto& toggle = DropToggle(name + "Toggle", buffs.GetGameObject(), word);
        // The word is captured as a copy, because the handler outlives the loop. The new state is
        // not passed on; the editor learns only which word was clicked.
        toggle.ValueChanged().Add(canvas, [word](bool) {
            if (GameEditor::HasInstance()) GameEditor::Instance().OnBuffButtonClicked(word);
        });
        toggles.push_back(&toggle);
    }
    canvas.buttonsContainer = HandleOf(buttons.GetGameObject());
    canvas.buffsContainer = HandleOf(buffs.GetGameObject());
    canvas.contentDropdown = HandleOf(content);
    canvas.normalEnemiesToggle = HandleOf(normal);
    canvas.eliteEnemiesToggle = HandleOf(elite);
    // The toggles are matched by position, so GameEditor::DropWords() must give at least five
    // words in the order sword, staff, armor, bow, shield. Another order would bind the handles to
    // the wrong items without any error.
    canvas.swordToggle = HandleOf(*toggles[0]);
    canvas.staffToggle = HandleOf(*toggles[1]);
    canvas.armorToggle = HandleOf(*toggles[2]);
    canvas.bowToggle = HandleOf(*toggles[3]);
    canvas.shieldToggle = HandleOf(*toggles[4]);
}

// Returns the grid's origin, under which Build lets the GameEditor place its cells; the panel
// itself is reached through canvas.editorPanel.
GameObject& BuildEditorPanel(GameObject& root, GameEditorCanvas& canvas) {
    auto& panel = Theme::Fill("EditorPanel", root);
    auto& header = Theme::Rect("Header", panel.GetGameObject());
    header.SetAnchors({0, 1}, {1, 1});
    header.SetPivot({0.5f, 1});
    // The header is anchored to both upper corners, so its width is the panel's width plus this
    // negative delta, which leaves one Inset free on each side.
    header.SetSizeDelta({-2 * Theme::Inset, Theme::RibbonHeight});
    header.SetAnchoredPosition({0, -Theme::Inset});
    Theme::Row(header.GetGameObject(), Theme::Gap).SetChildAlignment(platform::Alignment::MiddleCenter);
    auto& title = Theme::Title("Title", header.GetGameObject(), "");
    Flexible(*title.GetGameObject().Parent());
    auto& exit = AdminUi::Button("ExitButton", header.GetGameObject(), "Done", 220);
    exit.Clicked().Add(canvas, [&canvas] { canvas.OnExitButton(); });

    // The grid: one hex radius is CellUnit, and the first cell's centre lies one radius in from the left
    // and half a hex up from the bottom of the grid's rectangle.
    constexpr float unit = GameEditorScene::CellUnit;
    auto& grid = Theme::Panel("Grid", panel.GetGameObject(), PanelKind::Well);
    auto& gridRect = grid.GetRectTransform();
    gridRect.SetAnchors({0.5f, 1}, {0.5f, 1});
    gridRect.SetPivot({0.5f, 1});
    // With a CellUnit of 84 this is 924 by 1092 canvas units, plus one Gap on every side. The
    // origin below adds the same Gap, so the two must change together.
    gridRect.SetSizeDelta({11 * unit + 2 * Theme::Gap, 13 * unit + 2 * Theme::Gap});
    // Starts below the header: its Inset from the top, its RibbonHeight and one Gap. A change to
    // the header's height or offset has to be repeated here.
    gridRect.SetAnchoredPosition({0, -(Theme::Inset + Theme::RibbonHeight + Theme::Gap)});
    auto& origin = Theme::Rect("Origin", grid.GetGameObject());
    origin.SetAnchors({0, 0}, {0, 0});
    // The origin has no size and is anchored to the lower left corner, so it acts as a point from
    // which cell positions can be counted.
    origin.SetSizeDelta({0, 0});
    origin.SetAnchoredPosition({unit + Theme::Gap, unit * Hexagonal::InnerRadius + Theme::Gap});

    auto& bottom = Theme::Rect("CellControls", panel.GetGameObject());
    bottom.SetAnchors({0, 0}, {1, 0});
    bottom.SetPivot({0.5f, 0});
    bottom.SetSizeDelta({-2 * Theme::Inset, 0});
    bottom.SetAnchoredPosition({0, Theme::Inset});
    Theme::Column(bottom.GetGameObject(), Theme::Gap).SetChildForceExpandHeight(false);
    // The rectangle starts with height 0 and takes the height its content asks for. As its pivot
    // is at the bottom edge, it grows upwards from there.
    bottom.GetGameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    BuildCellControls(bottom.GetGameObject(), canvas);

    canvas.editorPanel = HandleOf(panel.GetGameObject());
    canvas.editorTitle = HandleOf(title);
    return origin.GetGameObject();
}

}  // namespace

void GameEditorScene::Register() { platform::SceneManager::Register(Name, Build); }

void GameEditorScene::Build(platform::Scene& /*scene*/) {
    // The theme is loaded first, since all that follows is made of its parts.
    Theme::Load();
    auto& root = platform::Canvas::CreateRoot("GameEditorCanvas").GetGameObject();
    Theme::Fill("Backdrop", root).GetGameObject().AddComponent<platform::Picture>().SetColor(Theme::WellColor);
    // The canvas component goes on first: its fields are filled while the panels are built, and its start
    // runs only after the whole tree is there.
    auto& canvas = root.AddComponent<GameEditorCanvas>();

    auto& origin = BuildEditorPanel(root, canvas);
    BuildSelectLevelPanel(root, canvas);
    BuildProjectPathPanel(root, canvas);
    BuildSavePanel(root, canvas);
    // Made after the other panels, so that it lies over them.
    auto& load = Theme::Fill("LoadPanel", root);
    load.GetGameObject().AddComponent<platform::Picture>().SetColor(Theme::WellColor);
    auto& loading = Theme::Label("Loading", load.GetGameObject(), "", TextRole::Heading);
    loading.SetText("Loading…");
    canvas.loadPanel = HandleOf(load.GetGameObject());
    // This loop uses the handles without a null check, so it must come after all four builders.
    // The loading panel is not in the list and is what shows first.
    for (auto* panel : {canvas.editorPanel.TryGet(), canvas.selectLevelPanel.TryGet(), canvas.savePanel.TryGet(),
                        canvas.projectPathPanel.TryGet()})
        panel->SetActive(false);
    // Needs the handles that BuildCellControls has stored, and keeps the cell controls hidden
    // until a cell is selected.
    canvas.Show(false);

    auto& editor = GameObject::Create("GameEditor").AddComponent<GameEditor>();
    editor.container = HandleOf(origin);
    editor.cellUnit = CellUnit;
    // A cell is given twice the hex radius, 2 * 84 = 168 canvas units, which is the width of a hex
    // from corner to corner.
    editor.cellTemplate = [](GameObject& parent) -> EditorCell& { return EditorCell::Create(parent, 2 * CellUnit); };
}

}  // namespace Game
