#include "BoardTargets.h"

#include "PlaytestDriver.h"

#include "game/combat/board/ArenaManager.h"
#include "game/combat/board/HexagonalCell.h"
#include "game/combat/units/UnitManager.h"
#include "game/ui/TutorialPanel.h"
#include "platform/core/Numbers.h"
#include "platform/input/EventSystem.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <optional>
#include <string>

namespace playtest {

namespace {

std::optional<Game::CellPosition> ParseCell(const std::string& text) {
    const auto comma = text.find(',');
    if (comma == std::string::npos) return std::nullopt;
    const auto column = platform::Numbers::ParseInt(text.substr(0, comma));
    const auto row = platform::Numbers::ParseInt(text.substr(comma + 1));
    if (!column || !row) return std::nullopt;
    return Game::CellPosition{static_cast<int>(*column), static_cast<int>(*row)};
}

// The middle of what a finger would grab: the collider of the object on the cell, else the tile.
glm::vec3 GrabPoint(const platform::GameObject& object) {
    if (const auto* collider = object.GetComponent<platform::Collider>())
        return object.GetTransform().TransformPoint(collider->center);
    return object.GetTransform().Position();
}

std::optional<glm::vec2> LocateCell(const std::string& argument, Driver::Use use) {
    const auto cell = ParseCell(argument);
    if (!cell || !Game::ArenaManager::HasInstance()) return std::nullopt;
    auto* hex = Game::ArenaManager::Instance().GetCellAt(*cell);
    const platform::Camera* camera = platform::Camera::Main();
    if (hex == nullptr || camera == nullptr || !hex->GetGameObject().ActiveInHierarchy()) return std::nullopt;
    const platform::GameObject* tile = &hex->GetGameObject();
    const platform::GameObject* standing = nullptr;
    if (Game::UnitManager::HasInstance())
        if (auto* object = Game::UnitManager::Instance().GetObject(*cell);
            object != nullptr && object->GetGameObject().ActiveInHierarchy())
            standing = &object->GetGameObject();
    // A finger takes hold of the figure or item itself; it lets go of a dragged one over the cell's ground,
    // which is where the board reads the drop, whatever stands there.
    const platform::GameObject* target = use == Driver::Use::Drop || standing == nullptr ? tile : standing;
    const glm::vec3 screen =
        camera->WorldToScreenPoint(use == Driver::Use::Drop ? tile->GetTransform().Position() : GrabPoint(*target));
    const glm::vec2 point(screen.x, screen.y);
    if (screen.z <= 0.0f || point.x < 0 || point.y < 0 || point.x >= static_cast<float>(platform::Screen::Width()) ||
        point.y >= static_cast<float>(platform::Screen::Height()))
        return std::nullopt;
    // Something else in front of it (a panel of the HUD, another figure) is in the way: not reachable.
    const auto* events = platform::EventSystem::Current();
    const platform::GameObject* hit = events != nullptr ? events->ObjectAt(point) : nullptr;
    // The tutorial's dim lies over the cell its drag hint ends on; the drop lands there all the same.
    if (hit != nullptr && hit->GetComponent<Game::TutorialBlocker>() != nullptr) {
        const auto* panel = hit->GetComponentInParent<Game::TutorialPanel>();
        if (panel != nullptr && panel->DragEnd()) return point;
    }
    const auto isPart = [hit](const platform::GameObject* of) {
        return of != nullptr && (hit == of || hit->IsChildOf(*of));
    };
    if (hit == nullptr || !(isPart(target) || (use == Driver::Use::Drop && isPart(standing)))) return std::nullopt;
    return point;
}

}  // namespace

void RegisterBoardTargets() { Driver::RegisterResolver("cell", LocateCell); }

}  // namespace playtest
