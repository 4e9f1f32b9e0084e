#include "game/combat/run/CombatScene.h"

#include "game/app/SoundEvents.h"
#include "game/combat/board/ArenaManager.h"
#include "game/combat/board/SellSphereContainer.h"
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
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Game {

namespace {

// The camera looks down on the board from the player's side.
constexpr float CameraPitch = 45.0f;
constexpr float CameraDistance = 30.0f;

// The board is framed whole between the HUD's top bars (about 310 canvas units) and its bottom buttons
// (about 430): the camera shows this much of the world across the 1080 by 1920 canvas, so the tiles and
// the figures on the far row fit in between.
constexpr float FramedWidth = 14.2f;
constexpr float HudTop = 310.0f;
constexpr float HudBottom = 430.0f;
// The middle of the tiles, from the first cell, as the camera sees it: across, and up the tilted board.
constexpr float BoardMiddleAcross = 4.5f;
constexpr float BoardMiddleDepth = 10.4f;

constexpr float CanvasPerWorld = 1080.0f / FramedWidth;

// Where the first cell has to appear, from the middle of the canvas, for the board's middle to sit in the
// middle of the space the HUD leaves free. The combat moves its board onto this point when it starts.
glm::vec2 FirstCellOnCanvas() {
    const float up = BoardMiddleDepth * std::sin(glm::radians(CameraPitch));
    return glm::vec2(0.0f, (HudBottom - HudTop) * 0.5f) - glm::vec2(BoardMiddleAcross, up) * CanvasPerWorld;
}

// The ground point in the middle of the view, chosen so that the first cell, at the world's origin, is
// seen exactly at that canvas point: the board then needs no moving and drags need no correction.
glm::vec3 CameraTarget() {
    const glm::vec2 first = FirstCellOnCanvas() / CanvasPerWorld;
    return glm::vec3{-first.x, 0.0f, -first.y / std::sin(glm::radians(CameraPitch))};
}

}  // namespace

void CombatScene::Build(platform::Scene& /*scene*/) {
    auto& cameraObject = platform::GameObject::Create("CombatCamera");
    auto& camera = cameraObject.AddComponent<platform::Camera>();
    camera.isMain = true;
    camera.orthographic = true;
    // Until the canvas fits the camera to the screen, the framed area on a 1080 by 1920 screen.
    camera.orthographicSize = FramedWidth * 1920.0f / 1080.0f * 0.5f;
    camera.farClip = 100.0f;
    const glm::quat pitch(glm::radians(glm::vec3(CameraPitch, 0.0f, 0.0f)));
    cameraObject.GetTransform().SetLocalRotation(pitch);
    cameraObject.GetTransform().SetLocalPosition(CameraTarget() - pitch * glm::vec3(0, 0, 1) * CameraDistance);

    auto& canvas = CanvasManager::Create();
    canvas.uiSettings.CameraFitAreaSize = {FramedWidth, FramedWidth * 1920.0f / 1080.0f};
    auto& uiRoot = canvas.canvas->GetGameObject();
    auto& sceneRoot = Theme::Rect("SceneRootPoint", uiRoot);
    sceneRoot.SetAnchoredPosition(FirstCellOnCanvas());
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
    auto& arena = platform::GameObject::Create("ArenaManager", board).AddComponent<ArenaManager>();
    // A hero dragged onto the HUD's sale hint is sold: the sell zones lie round its two halves.
    arena.EnsureSceneParts();
    auto& zones = arena.SellSphereContainer();
    if (auto* single = hud.singleSellHintLabel.TryGet())
        zones.sellUiAnchor = platform::Handle<platform::Transform>(&single->GetTransform());
    if (auto* all = hud.allSellHintLabel.TryGet())
        zones.sellAllUiAnchor = platform::Handle<platform::Transform>(&all->GetTransform());
    zones.activationSoundEvent = SoundEvents::SellZoneShow;
    zones.deactivationSoundEvent = SoundEvents::SellZoneHide;
    zones.sellHeroSoundEvent = SoundEvents::SellHero;
    platform::GameObject::Create("UnitManager", board).AddComponent<UnitManager>();
}

void CombatScene::Register() { platform::SceneManager::Register(Name, Build); }

}  // namespace Game
