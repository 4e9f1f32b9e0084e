#include "game/screens/castle/CastleScene.h"

#include "game/combat/board/ArenaDecor.h"
#include "game/combat/board/ArenaLook.h"
#include "game/combat/board/CombatTemplates.h"
#include "game/combat/board/HexagonalCell.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitFigure.h"
#include "game/config/LevelRecords.h"
#include "game/screens/castle/Castle.h"
#include "game/screens/castle/CastleManager.h"
#include "game/screens/castle/CastleUI.h"
#include "game/screens/castle/MainBottomMenu.h"
#include "game/state/CombatEnv.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/SceneDecoration.h"
#include "game/ui/Theme.h"
#include "game/ui/UIText.h"
#include "game/ui/UITimeTicker.h"
#include "platform/input/PhysicsRaycaster.h"
#include "platform/render/BoardLook.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <memory>

namespace Game {

using platform::GameObject;
using platform::Handle;

namespace {

// The courtyard's layout, in the castle's own space (the board's: a cell's corner one unit from its
// centre): the roster stands behind the squad, the camera looks down on both from the squad's side.
constexpr glm::vec3 UnitsRootAt{0.5f, 0.0f, 12.0f};
constexpr glm::vec3 SelectedRootAt{0.5f, 0.0f, 4.6f};
constexpr glm::vec3 CastleRootAt{4.5f, 0.0f, 11.7f};
constexpr float CameraPitch = 42.0f;
constexpr float RootLift = 1.2f;
// The courtyard is the dungeon's board look.
constexpr RegionBiome CourtyardBiome = RegionBiome::Dungeon;

}  // namespace

void CastleScene::Build(platform::Scene&) {
    auto& cameraObject = GameObject::Create("CastleCamera");
    auto& camera = cameraObject.AddComponent<platform::Camera>();
    camera.isMain = true;
    camera.orthographic = true;
    // The courtyard fits the screen's width on tall screens too, as the dialog service keeps it.
    camera.orthographicSize = std::max(19.2f * 0.5f, camera.Aspect() > 0 ? 10.8f / camera.Aspect() * 0.5f : 0.0f);
    camera.farClip = 100.0f;
    const glm::quat pitch(glm::radians(glm::vec3(CameraPitch, 0.0f, 0.0f)));
    cameraObject.GetTransform().SetLocalRotation(pitch);
    // The castle's root shows a little above the middle of the screen, where the HUD leaves room.
    cameraObject.GetTransform().SetLocalPosition(CastleRootAt - (pitch * glm::vec3(0, 0, 1)) * 40.0f -
                                                 (pitch * glm::vec3(0, 1, 0)) * RootLift);
    // Heroes take the finger through the colliders round their figures.
    cameraObject.AddComponent<platform::PhysicsRaycaster>();
    const auto& look = ArenaLook::ForBiome(CourtyardBiome);
    ArenaLook::ApplyLight(look);

    auto& canvas = CanvasManager::Create();
    auto& uiRoot = canvas.canvas->GetGameObject();
    canvas.uiSettings.CellOffsetX = 2.0f;
    canvas.uiSettings.CellOffsetY = 4.2f;
    canvas.uiSettings.CastleUnitsUIOffsetY = 175;
    canvas.uiSettings.CastleSelectedUIOffsetY = 215;
    uiRoot.AddComponent<UITimeTicker>();
    // The shop's texts show small pictures inline.
    uiRoot.AddComponent<TextIconFallbackInstaller>();

    // The HUD draws under the dialogs; the menu sits among them, so that it can rise above a mode's one.
    auto& hud = CastleUI::Build(uiRoot);
    hud.GetGameObject().SetSiblingIndex(canvas.dialogRect->GetGameObject().SiblingIndex());
    auto& menu = MainBottomMenu::Build(canvas.dialogRect->GetGameObject());
    hud.mainMenu = Handle<MainBottomMenu>(&menu);

    auto& root = GameObject::Create("Castle");
    auto& castle = root.AddComponent<Castle>();
    auto& castleRoot = GameObject::Create("CastleRoot", root);
    castleRoot.GetTransform().SetLocalPosition(CastleRootAt);
    auto& content = GameObject::Create("CastleContent", root);
    auto& courtyard = GameObject::Create("Courtyard", content);
    courtyard.AddComponent<ArenaDecor>().Assign(CourtyardBiome);
    // Along the walls, a barrel, a crate or a clipped bush: a different one each visit.
    for (const glm::vec3 at : {glm::vec3{-0.3f, 0.0f, 0.6f}, glm::vec3{7.0f, 0.0f, 0.9f}}) {
        auto& spot = GameObject::Create("Clutter", courtyard);
        spot.GetTransform().SetLocalPosition(at);
        for (const char* prop : {"castle_barrel", "castle_crate", "castle_topiary"})
            ArenaLook::PlaceModel(ArenaLook::Prop(prop), &spot, glm::vec3(0.0f), at.x < 0 ? 40.0f : 220.0f);
        spot.AddComponent<RandomModelSelector>();
    }
    auto& unitsRoot = GameObject::Create("UnitsRoot", content);
    unitsRoot.GetTransform().SetLocalPosition(UnitsRootAt);
    auto& selectedRoot = GameObject::Create("SelectedRoot", content);
    selectedRoot.GetTransform().SetLocalPosition(SelectedRootAt);
    castle.castleRoot = Handle<platform::Transform>(&castleRoot.GetTransform());
    castle.castleContent = Handle<GameObject>(&content);
    castle.castleUI = Handle<CastleUI>(&hud);

    auto& manager = root.AddComponent<CastleManager>();
    manager.unitsRoot = Handle<platform::Transform>(&unitsRoot.GetTransform());
    manager.selectedRoot = Handle<platform::Transform>(&selectedRoot.GetTransform());
    manager.cellTemplate = [cells = ArenaLook::CellTemplate(look)](GameObject& parent) -> HexagonalCell& {
        // The courtyard shades every cell alike.
        return cells->Instantiate(parent, "CastleCell", CellPosition{});
    };
    manager.figureTemplate = [](const UnitTemplate& unitTemplate, GameObject& parent) -> Unit& {
        auto& object = GameObject::Create(unitTemplate.Name, parent);
        UnitFigure::CreateUnitFigure(object, unitTemplate);
        return object.AddComponent<Unit>();
    };
    // The run store's templates are scene data; the castle brings the game's own table when none is set.
    if (CombatEnv::HasInstance() && CombatEnv::Instance().combatTemplates.unitSettingsItems.empty())
        CombatEnv::Instance().combatTemplates = CombatTemplates::Shipped();
}

}  // namespace Game
