#include "BoardTargets.h"

#include "PlaytestDriver.h"

#include "game/combat/board/ArenaManager.h"
#include "game/combat/board/HexagonalCell.h"
#include "game/combat/board/SellSphereContainer.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitManager.h"
#include "game/screens/castle/CastleManager.h"
#include "game/ui/TutorialPanel.h"
#include "platform/core/Numbers.h"
#include "platform/input/EventSystem.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransformUtility.h"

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

// The two sell zones show only while a hero is dragged, so they are a place to let go, never to touch.
std::optional<glm::vec2> LocateZone(const std::string& argument, Driver::Use use) {
    if (use != Driver::Use::Drop || !Game::ArenaManager::HasInstance()) return std::nullopt;
    auto& zones = Game::ArenaManager::Instance().SellSphereContainer();
    if (argument != "sell" && argument != "sellall") return std::nullopt;
    const auto& anchor = argument == "sell" ? zones.sellUiAnchor : zones.sellAllUiAnchor;
    const platform::Transform* at = anchor.TryGet();
    if (at == nullptr) return std::nullopt;
    const auto* canvas = at->GetGameObject().GetComponentInParent<platform::Canvas>();
    const glm::vec2 point = platform::RectTransformUtility::WorldToScreenPoint(
        canvas != nullptr ? canvas->WorldCamera() : nullptr, at->Position());
    if (point.x < 0 || point.y < 0 || point.x >= static_cast<float>(platform::Screen::Width()) ||
        point.y >= static_cast<float>(platform::Screen::Height()))
        return std::nullopt;
    return point;
}

// A world point as the main camera shows it, when it is on screen.
std::optional<glm::vec2> OnScreen(const glm::vec3& world) {
    const platform::Camera* camera = platform::Camera::Main();
    if (camera == nullptr) return std::nullopt;
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    const glm::vec2 point(screen.x, screen.y);
    if (screen.z <= 0.0f || point.x < 0 || point.y < 0 || point.x >= static_cast<float>(platform::Screen::Width()) ||
        point.y >= static_cast<float>(platform::Screen::Height()))
        return std::nullopt;
    return point;
}

const platform::GameObject* HitAt(glm::vec2 point) {
    const auto* events = platform::EventSystem::Current();
    return events != nullptr ? events->ObjectAt(point) : nullptr;
}

bool IsPartOf(const platform::GameObject* hit, const platform::GameObject* of) {
    return hit != nullptr && of != nullptr && (hit == of || hit->IsChildOf(*of));
}

// A hero's figure in the castle, on the roster page shown or in the squad, where a finger takes it.
std::optional<glm::vec2> LocateHero(const std::string& kind, Driver::Use use) {
    if (use != Driver::Use::Touch || !Game::CastleManager::HasInstance()) return std::nullopt;
    for (const auto* unit : Game::CastleManager::Instance().SortedUnits()) {
        const auto& figure = unit->GetGameObject();
        if (Game::CastleManager::KindOf(*unit) != kind || !figure.ActiveInHierarchy()) continue;
        const auto point = OnScreen(GrabPoint(figure));
        if (point && IsPartOf(HitAt(*point), &figure)) return point;
    }
    return std::nullopt;
}

// A squad cell of the castle, counted from 0, as a place to let a dragged hero go.
std::optional<glm::vec2> LocateSquad(const std::string& argument, Driver::Use use) {
    const auto index = platform::Numbers::ParseInt(argument);
    if (use != Driver::Use::Drop || !index || !Game::CastleManager::HasInstance()) return std::nullopt;
    const auto& cells = Game::CastleManager::Instance().SelectedCells();
    if (*index < 0 || static_cast<std::size_t>(*index) >= cells.size()) return std::nullopt;
    const auto& place = cells[static_cast<std::size_t>(*index)];
    const auto* cell = place.Cell.TryGet();
    if (cell == nullptr || !cell->GetGameObject().ActiveInHierarchy()) return std::nullopt;
    const auto point = OnScreen(cell->GetTransform().Position());
    if (!point) return std::nullopt;
    const auto* hit = HitAt(*point);
    const auto* standing = place.Unit.TryGet();
    if (IsPartOf(hit, &cell->GetGameObject()) || (standing != nullptr && IsPartOf(hit, &standing->GetGameObject())))
        return point;
    // Under the tutorial's dim, the cell its drag hint ends on takes the drop.
    if (hit != nullptr && hit->GetComponent<Game::TutorialBlocker>() != nullptr)
        if (const auto* panel = hit->GetComponentInParent<Game::TutorialPanel>(); panel != nullptr && panel->DragEnd())
            return point;
    return std::nullopt;
}

}  // namespace

void RegisterBoardTargets() {
    Driver::RegisterResolver("cell", LocateCell);
    Driver::RegisterResolver("zone", LocateZone);
    Driver::RegisterResolver("hero", LocateHero);
    Driver::RegisterResolver("squad", LocateSquad);
}

}  // namespace playtest
