#include "game/combat/run/CombatScene.h"

#include "game/combat/board/ArenaManager.h"
#include "game/combat/run/Combat.h"
#include "game/combat/run/CombatManager.h"
#include "game/combat/units/UnitManager.h"
#include "game/screens/combat/CombatUI.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/Theme.h"
#include "game/ui/UIText.h"
#include "game/ui/UITimeTicker.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <glm/gtc/quaternion.hpp>

namespace Game {

namespace {

// The camera looks down on the board from the player's side, over the middle of its 7 by 12 cells.
constexpr glm::vec3 BoardCentre{4.5f, 0.0f, 9.5f};
constexpr float CameraPitch = 45.0f;
constexpr float CameraDistance = 30.0f;
constexpr float CameraSize = 11.0f;

}  // namespace

void CombatScene::Build(platform::Scene& /*scene*/) {
    auto& cameraObject = platform::GameObject::Create("CombatCamera");
    auto& camera = cameraObject.AddComponent<platform::Camera>();
    camera.isMain = true;
    camera.orthographic = true;
    camera.orthographicSize = CameraSize;
    camera.farClip = 100.0f;
    const glm::quat pitch(glm::radians(glm::vec3(CameraPitch, 0.0f, 0.0f)));
    cameraObject.GetTransform().SetLocalRotation(pitch);
    cameraObject.GetTransform().SetLocalPosition(BoardCentre - pitch * glm::vec3(0, 0, 1) * CameraDistance);

    auto& canvas = CanvasManager::Create();
    auto& uiRoot = canvas.canvas->GetGameObject();
    auto& sceneRoot = Theme::Rect("SceneRootPoint", uiRoot);
    canvas.sceneRootPoint = platform::Handle<platform::RectTransform>(&sceneRoot);
    uiRoot.AddComponent<UITimeTicker>();
    canvas.GetGameObject().AddComponent<TextIconFallbackInstaller>();
    // The HUD draws under the dialogs.
    auto& hud = CombatUI::Build(uiRoot);
    hud.GetGameObject().SetSiblingIndex(canvas.dialogRect->GetGameObject().SiblingIndex());

    auto& root = platform::GameObject::Create("Combat");
    auto& combat = root.AddComponent<Combat>();
    root.AddComponent<CombatManager>();
    combat.combatUI = platform::Handle<CombatUI>(&hud);
    auto& board = platform::GameObject::Create("CombatRoot", root);
    combat.combatRoot = platform::Handle<platform::Transform>(&board.GetTransform());
    platform::GameObject::Create("ArenaManager", board).AddComponent<ArenaManager>();
    platform::GameObject::Create("UnitManager", board).AddComponent<UnitManager>();
}

void CombatScene::Register() { platform::SceneManager::Register(Name, Build); }

}  // namespace Game
