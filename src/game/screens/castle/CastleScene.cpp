#include "game/screens/castle/CastleScene.h"

#include "game/combat/board/CombatTemplates.h"
#include "game/combat/board/HexagonalCell.h"
#include "game/combat/units/Unit.h"
#include "game/config/Conf.h"
#include "game/screens/castle/Castle.h"
#include "game/screens/castle/CastleCourtyard.h"
#include "game/screens/castle/CastleFigurePicker.h"
#include "game/screens/castle/CastleManager.h"
#include "game/screens/castle/CastleUI.h"
#include "game/screens/castle/MainBottomMenu.h"
#include "game/state/CombatEnv.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/Theme.h"
#include "game/ui/UITimeTicker.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Log.h"
#include "platform/render/BoardLook.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderPipeline.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <filesystem>
#include <memory>

namespace Game {

using platform::GameObject;
using platform::Handle;

namespace {

// The courtyard's layout, in the castle's own space: the roster stands behind the squad, the camera
// looks down on both from the squad's side.
constexpr glm::vec3 UnitsRootAt{0.0f, 0.0f, 8.6f};
constexpr glm::vec3 SelectedRootAt{0.0f, 0.0f, 3.6f};
constexpr glm::vec3 CastleRootAt{4.0f, 0.0f, 7.2f};
constexpr float CameraPitch = 42.0f;

std::filesystem::path ModelsRoot() { return platform::AssetCatalogue::Root() / "Models"; }
// Every hero kind gets a unit entry whose figure is the kind's own model.
void EnsureHeroTemplates(CombatTemplates& templates) {
    for (const auto& kind : Conf::HeroKindList) {
        if (templates.GetUnitTemplates(kind) != nullptr) continue;
        UnitSettingsItem item;
        item.UnitKind = kind;
        auto unitTemplate = std::make_shared<UnitTemplate>();
        unitTemplate->Name = kind;
        item.UnitTemplate = unitTemplate;
        templates.unitSettingsItems.push_back(std::move(item));
    }
}

}  // namespace

void CastleScene::Build(platform::Scene&) {
    platform::BoardLook look;
    try {
        look = platform::BoardLook::LoadFile((ModelsRoot() / "Biomes" / "castle.json").string());
    } catch (const std::exception& e) {
        platform::Log::Warning("The courtyard's look is missing: {}", e.what());
    }
    auto& light = platform::RenderPipeline::Light();
    light.SetFromEuler(look.lightRotation);
    light.colour = look.lightColour;
    light.ambient = look.ambient;

    auto& cameraObject = GameObject::Create("CastleCamera");
    auto& camera = cameraObject.AddComponent<platform::Camera>();
    camera.isMain = true;
    camera.orthographic = true;
    camera.orthographicSize = 9.6f;
    camera.farClip = 100.0f;
    camera.backgroundColour = look.background;
    const glm::quat pitch(glm::radians(glm::vec3(CameraPitch, 0.0f, 0.0f)));
    cameraObject.GetTransform().SetLocalRotation(pitch);
    cameraObject.GetTransform().SetLocalPosition(CastleRootAt - (pitch * glm::vec3(0, 0, 1)) * 40.0f);
    cameraObject.AddComponent<CastleFigurePicker>();

    auto& canvas = CanvasManager::Create();
    auto& uiRoot = canvas.canvas->GetGameObject();
    canvas.uiSettings.CellOffsetX = 2.0f;
    canvas.uiSettings.CellOffsetY = 2.3f;
    canvas.uiSettings.CastleUnitsUIOffsetY = 228;
    canvas.uiSettings.CastleSelectedUIOffsetY = 168;
    auto& sceneRoot = Theme::Rect("SceneRootPoint", uiRoot);
    sceneRoot.SetAnchoredPosition({0, 120});
    canvas.sceneRootPoint = Handle<platform::RectTransform>(&sceneRoot);
    uiRoot.AddComponent<UITimeTicker>();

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
    CastleCourtyard::Build(content, look);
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
    const glm::vec4 rosterStone = look.tileBase;
    const glm::vec4 squadStone = look.benchTile;
    manager.cellTemplate =
        [rosterStone, squadStone,
         selected = Handle<platform::Transform>(&selectedRoot.GetTransform())](GameObject& parent) -> HexagonalCell& {
        return CastleCourtyard::MakeCell(parent, selected == &parent.GetTransform() ? squadStone : rosterStone);
    };
    manager.figureTemplate = [](const UnitTemplate& unitTemplate, GameObject& parent) -> Unit& {
        return CastleCourtyard::MakeFigure(unitTemplate, parent);
    };
    if (CombatEnv::HasInstance()) EnsureHeroTemplates(CombatEnv::Instance().CombatPrefabs());
}

}  // namespace Game
