/*
 * Runs the fight's hex board: makes its scene parts, builds the cells row by row, records what
 * occupies or blocks them and colours them during a drag. InitArena must run before the cell
 * queries can find anything, and obstacles come after it because the block is kept on the cell.
 * Highlights take two paths: drag and tutorial calls recolour the cells at once, while the idle
 * merge hints are only requested and then drawn on the next early tick. Both work only while
 * highlights are allowed. Position tests by row decide the parent root, the path blocking and the
 * colour a cell gets.
 */
#include "game/combat/board/ArenaManager.h"

#include "game/app/TutorialManager.h"
#include "game/combat/board/AbstractDragableObject.h"
#include "game/combat/board/ArenaDecor.h"
#include "game/combat/board/ArenaLook.h"
#include "game/combat/board/HexagonalCell.h"
#include "game/combat/board/Obstacle.h"
#include "game/combat/board/ReservationTable.h"
#include "game/combat/board/SellSphereContainer.h"
#include "game/combat/run/Combat.h"
#include "game/combat/run/CombatManager.h"
#include "game/combat/units/Buff.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitManager.h"
#include "game/screens/combat/CombatUI.h"
#include "game/state/CombatEnv.h"
#include "game/ui/CanvasManager.h"
#include "platform/animation/Sequence.h"
#include "platform/input/PhysicsRaycaster.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/LayerMask.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Game {

namespace {

constexpr int GroundLayerIndex = 9;

// Looks the layer up by name and defines it on first use, so EnsureSceneParts and Init get the
// same index whichever of them asks first.
int GroundLayer() {
    int layer = platform::LayerMask::NameToLayer("Ground");
    if (layer < 0) {
        platform::LayerMask::Define(GroundLayerIndex, "Ground");
        layer = GroundLayerIndex;
    }
    return layer;
}

// Turns a missing or destroyed root into an exception, so callers can use the reference without a
// null check. EnsureSceneParts must have run before.
platform::GameObject& Root(const platform::Handle<platform::GameObject>& root) {
    if (auto* object = root.TryGet()) return *object;
    throw platform::MissingObjectError("ArenaManager: a board root is missing");
}

// Extra depth between the bench and the rest of the board; without a canvas manager the areas
// simply adjoin.
float CombatAreaSpacing() {
    return CanvasManager::HasInstance() ? CanvasManager::Instance().UISettings().CombatAreaSpacing : 0.0f;
}

// Marks the equip slot on the health bar of the unit standing on the cell, or clears every mark.
void SyncHealthBarHighlightTarget(std::optional<CellPosition> cell) {
    // A board without a running combat or without its HUD is accepted: the request is dropped.
    if (!Combat::HasInstance()) return;
    if (auto* hud = Combat::Instance().CombatUI()) hud->SyncHealthBarHighlightTarget(cell);
}

}  // namespace

ArenaManager::ArenaManager() = default;
ArenaManager::~ArenaManager() = default;

void ArenaManager::OnAwake() { EnsureSceneParts(); }

// Can be called again at any time: each part is made only when its handle is empty, and a child
// that already has the right name is reused instead of doubled. The ground has no handle, so its
// presence is tested by name alone.
void ArenaManager::EnsureSceneParts() {
    auto& self = GetGameObject();
    auto child = [&](const char* name) -> platform::GameObject& {
        if (auto* found = self.Find(name)) return *found;
        return platform::GameObject::Create(name, self);
    };
    if (!arenaDecor) {
        auto& decor = child("Decor");
        arenaDecor = platform::Handle<ArenaDecor>(decor.AddComponent<ArenaDecor>());
    }
    if (!spawnRoot) spawnRoot = platform::Handle<platform::GameObject>(child("SpawnRoot"));
    if (!placementRoot) placementRoot = platform::Handle<platform::GameObject>(child("PlacementRoot"));
    if (!combatRoot) combatRoot = platform::Handle<platform::GameObject>(child("CombatRoot"));
    if (!sellSphereContainer) {
        auto& spheres = child("SellSpheres");
        sellSphereContainer =
            platform::Handle<Game::SellSphereContainer>(spheres.AddComponent<Game::SellSphereContainer>());
        // The sell zones start hidden; whoever needs them has to activate the object.
        spheres.SetActive(false);
    }
    // The ground the dragged objects glide over: the tiles' tops and the land round them.
    if (self.Find("Ground") == nullptr) {
        auto& ground = platform::GameObject::Create("Ground", self);
        ground.SetLayer(GroundLayer());
        auto& collider = ground.AddComponent<platform::Collider>();
        // The box is 0.1 high and centred at -0.05, so its top lies at height 0, level with the
        // tiles' tops. Across, it reaches from -35.5 to 44.5 in x and from -30.5 to 49.5 in z, far
        // past the board's edge.
        collider.size = {80.0f, 0.1f, 80.0f};
        collider.center = {4.5f, -0.05f, 9.5f};
    }
}

void ArenaManager::Init() {
    // The subscriptions are kept in fields because dropping them is what ends the callbacks. The
    // highlight callback uses this board, so it must not outlive it.
    _reservationSubscription =
        Combat::UpdateTick.Subscribe(*this, [](float dt) { ReservationTable::Instance().AdvanceTick(dt); });
    _highlightSubscription =
        Combat::GameEarlyTick.Subscribe(*this, [this](float dt) { InternalSyncInactiveHighlights(dt); });
    // Board objects take the pointer through the main camera's view of the world.
    if (auto* camera = platform::Camera::Main()) {
        auto& object = camera->GetGameObject();
        auto* raycaster = object.GetComponent<platform::PhysicsRaycaster>();
        // An existing raycaster on the camera is reused, so a second Init does not add another
        // one.
        if (raycaster == nullptr) raycaster = &object.AddComponent<platform::PhysicsRaycaster>();
        // The ground is left out of the pointer's mask; otherwise its wide collider could take
        // events meant for the objects on the board.
        raycaster->eventMask = platform::LayerMask::Everything & ~platform::LayerMask::Bit(GroundLayer());
    }
}

// Stops the reservations' clock before the board is emptied. The highlight subscription stays
// until ReleaseInstance, but its handler returns early while highlights are disallowed, as Clear
// leaves them.
void ArenaManager::Dispose() {
    _reservationSubscription.Reset();
    Clear();
}

void ArenaManager::Clear() {
    ChangeHighlightsActive(false);
    for (const auto& handle : _obstacles) {
        auto* obstacle = handle.TryGet();
        if (obstacle == nullptr) continue;
        // The cell is found through the obstacle's own position, so it has to be unblocked before
        // the obstacle is destroyed.
        if (auto* cell = GetCellAt(obstacle->Position())) cell->SetBlocked(false);
        platform::Object::Destroy(obstacle->GetGameObject());
    }
    _obstacles.clear();
}

// Both callbacks are dropped before the instance is given up. The cell list holds plain pointers
// to components owned by the scene, so clearing it destroys nothing.
void ArenaManager::ReleaseInstance() {
    _highlightSubscription.Reset();
    _reservationSubscription.Reset();
    _arenaCells.clear();
    Singleton<ArenaManager>::ReleaseInstance();
}

// The order matters: the roots and the decor must exist before they are used, and the template
// must be made before the cells are instantiated from it. Calling it again rebuilds the whole
// grid, so cell pointers taken earlier become invalid.
void ArenaManager::InitArena(RegionBiome biome) {
    EnsureSceneParts();
    _biome = biome;
    GetArenaDecor().Assign(biome);
    const auto& look = ArenaLook::ForBiome(biome);
    _cellTemplate = ArenaLook::CellTemplate(look);
    ArenaLook::ApplyLight(look);
    // A board built again replaces the old cells.
    for (HexagonalCell* old : _arenaCells)
        if (old != nullptr && old->HasGameObject()) platform::Object::Destroy(old->GetGameObject());
    _arenaCells.clear();
    // Without a combat manager the cells are initialised with a null generator.
    platform::Random* random = CombatManager::HasInstance() ? &CombatManager::Instance().Random : nullptr;
    const bool placementMode = Combat::HasInstance() && Combat::Instance().IsPlacementMode();
    for (int row = 0; row < _arenaSize.y; ++row) {
        for (int column = 0; column < _arenaSize.x; ++column) {
            const CellPosition position{column, row};
            HexagonalCell& cell =
                _cellTemplate->Instantiate(GetObjectRoot(position), fmt::format("Cell {},{}", column, row), position);
            cell.Init(position, random);
            cell.SetPlacementMode(placementMode);
            ArenaLook::Decorate(cell.GetGameObject(), look);
            // Cells are appended with the column running fastest, which is the order GetCellAt
            // computes its index from. Another loop order would make it return the wrong cells.
            _arenaCells.push_back(&cell);
        }
    }
}

// On the default board {3,1} goes to the bench root, {3,4} to the placement root and {3,5} to the
// combat root. A position outside the board fails both tests and also gets the combat root.
platform::GameObject& ArenaManager::GetObjectRoot(CellPosition cell) const {
    if (IsSpawnPosition(cell)) return Root(spawnRoot);
    if (IsPlacementPosition(cell)) return Root(placementRoot);
    return Root(combatRoot);
}

bool ArenaManager::IsSpawnPosition(CellPosition cell) const {
    return HexAStar::InBounds(cell, _arenaSize) && cell.y < 2;
}

bool ArenaManager::IsPlacementPosition(CellPosition cell) const {
    return HexAStar::InBounds(cell, _arenaSize) && cell.y >= 2 && cell.y <= 4;
}

// Takes all rows from 5 up, so on the default 7 by 12 board the 84 cells divide into 14 for the
// bench, 21 for placement and 49 for the enemy.
bool ArenaManager::IsEnemyPosition(CellPosition cell) const {
    return HexAStar::InBounds(cell, _arenaSize) && cell.y >= 5;
}

HexagonalCell* ArenaManager::GetCellAt(CellPosition cell) const {
    // The grid is built row by row, so a cell's place in the list follows from its position; before the
    // grid is built there is none.
    if (!HexAStar::InBounds(cell, _arenaSize)) return nullptr;
    // With 7 columns, {3,2} gives 2 * 7 + 3 = 17. The width must be the one the grid was built
    // with, so a new arena size calls for a new InitArena.
    const auto index =
        static_cast<std::size_t>(cell.y) * static_cast<std::size_t>(_arenaSize.x) + static_cast<std::size_t>(cell.x);
    return index < _arenaCells.size() ? _arenaCells[index] : nullptr;
}

// Searches the obstacles one by one and passes over those already destroyed; null means that none
// stands there.
Obstacle* ArenaManager::GetObstacleAt(CellPosition cell) const {
    for (const auto& handle : _obstacles)
        if (auto* obstacle = handle.TryGet(); obstacle != nullptr && obstacle->Position() == cell) return obstacle;
    return nullptr;
}

// The obstacle blocks its cell even when the biome has no model for it; it is then merely
// invisible. If the cell has not been built, the obstacle is still recorded but nothing is
// blocked.
void ArenaManager::AddObstacle(CellPosition cell) {
    const auto& model = CombatEnv::Instance().CombatTemplates().GetObstacleTemplate(_biome);
    auto& object = platform::GameObject::Create("Obstacle", GetObjectRoot(cell));
    auto& obstacle = object.AddComponent<Obstacle>();
    if (model) {
        // The yaw depends on the position alone, so a level looks the same each time while
        // neighbours in a row differ by 37. For {3,5} it is 180 + 37 * 8 = 476. The scale brings
        // the prop from look units to board units.
        auto& figure =
            ArenaLook::PlaceModel(ArenaLook::Prop(model->Name), &object, glm::vec3(0.0f),
                                  180.0f + 37.0f * static_cast<float>(cell.x + cell.y), ArenaLook::LookScale);
        figure.SetName("Model");
    }
    obstacle.Init(cell);
    if (auto* hex = GetCellAt(cell)) hex->SetBlocked(true);
    _obstacles.emplace_back(obstacle);
}

// Looks at occupancy only, so a bench cell that is blocked during a fight still counts as free.
bool ArenaManager::HasFreeSpawnPosition() const {
    for (const HexagonalCell* cell : _arenaCells)
        if (IsSpawnPosition(cell->Position()) && !cell->Occupied()) return true;
    return false;
}

// Collects the candidates in grid order before drawing, so the same board and generator state give
// the same cell. On failure the output is {0,0}, which is a real bench cell, so callers must check
// the result.
bool ArenaManager::TryGetFreePlacementPosition(CellPosition& cell) const {
    std::vector<const HexagonalCell*> free;
    for (const HexagonalCell* candidate : _arenaCells)
        if (!candidate->Occupied() && IsPlacementPosition(candidate->Position())) free.push_back(candidate);
    if (free.empty()) {
        cell = {0, 0};
        return false;
    }
    // The upper bound is the list's size and is itself never drawn, which keeps the index inside
    // the list.
    const int index = CombatManager::Instance().Random.Next(0, static_cast<std::int32_t>(free.size()));
    cell = free[static_cast<std::size_t>(index)]->Position();
    return true;
}

// The target is checked before anything changes, so a throw leaves the object where it was. The
// previous cell is not freed here: call RemoveObjectPosition first, while the object still reports
// its old position.
void ArenaManager::AddObjectPosition(IDragableObject& object, CellPosition cell, bool move) {
    HexagonalCell* target = GetCellAt(cell);
    if (target == nullptr) throw std::out_of_range("ArenaManager.AddObjectPosition: the cell is not on the board");
    object.SceneObject().SetParent(&GetObjectRoot(cell), false);
    if (move) object.SetPosition(cell);
    target->SetOccupied(true);
}

// Frees the cell the object reports at this moment, so it has to be called before the object's
// position changes.
void ArenaManager::RemoveObjectPosition(const IDragableObject& object) {
    HexagonalCell* cell = GetCellAt(object.Position());
    if (cell == nullptr) throw std::out_of_range("ArenaManager.RemoveObjectPosition: the cell is not on the board");
    cell->SetOccupied(false);
}

std::optional<std::vector<CellPosition>> ArenaManager::FindPath(CellPosition start, CellPosition goal,
                                                                int distance) const {
    // The search reads the cells through GetCellAt, so it sees them as they are at the time of the
    // call; a path found earlier does not follow later changes.
    return HexAStar::FindPath(start, goal, distance, [this](CellPosition cell) { return GetCellAt(cell); }, _arenaSize);
}

// The checks run from the strictest to the loosest, and the first match wins. Most answers show
// only under the pointer. Exceptions are merge partners and, when the unit may go there, empty
// placement cells: a bench unit with no room left sees Locked under the pointer and nothing on the
// other empty placement cells.
HighlightType ArenaManager::GetHighlightType(CellPosition cell, const Unit& unit, bool isPointerCell,
                                             bool unitOnPlacement, bool canAddToPlacement) const {
    const auto pointed = [&](HighlightType type) { return isPointerCell ? type : HighlightType::None; };
    if (IsEnemyPosition(cell)) return pointed(HighlightType::Locked);
    // Without a unit manager each cell is treated as empty.
    const BaseDragableObject* standing = UnitManager::HasInstance() ? UnitManager::Instance().GetObject(cell) : nullptr;
    if (standing != nullptr) {
        // Swapping would send the item to the unit's cell, so it is offered only when the unit
        // comes from the bench.
        if (dynamic_cast<const Buff*>(standing) != nullptr)
            return IsSpawnPosition(unit.Position()) ? pointed(HighlightType::Swap) : pointed(HighlightType::Locked);
        // The unit's own cell stays lit away from the pointer if the unit started on the placement
        // rows.
        if (standing == &unit) return isPointerCell || unitOnPlacement ? HighlightType::Available : HighlightType::None;
        if (const auto* other = dynamic_cast<const Unit*>(standing)) {
            // Merging is tested before swapping, because any other unit in reach would already
            // qualify for a swap.
            if (unit.Data() != nullptr && other->Data() != nullptr && unit.Data()->CanMerge(*other->Data()))
                return isPointerCell ? HighlightType::Merge : HighlightType::AvailableFill;
            return pointed(HighlightType::Swap);
        }
    }
    if (IsSpawnPosition(cell)) return pointed(HighlightType::Available);
    if (IsPlacementPosition(cell)) {
        if (unitOnPlacement || canAddToPlacement) return HighlightType::Available;
        return pointed(HighlightType::Locked);
    }
    return pointed(HighlightType::Locked);
}

// Equipping comes before swapping, so a unit that can take the item is never offered as a swap. An
// empty cell accepts an item only on the bench; placement rows show Locked.
HighlightType ArenaManager::GetHighlightType(CellPosition cell, const Buff& buff, bool isPointerCell) const {
    const auto pointed = [&](HighlightType type) { return isPointerCell ? type : HighlightType::None; };
    if (IsEnemyPosition(cell)) return pointed(HighlightType::Locked);
    const BaseDragableObject* standing = UnitManager::HasInstance() ? UnitManager::Instance().GetObject(cell) : nullptr;
    if (const auto* unit = dynamic_cast<const Unit*>(standing)) {
        if (unit->Data() != nullptr && buff.Data() && unit->Data()->CanApplyBuff(*buff.Data()))
            return pointed(HighlightType::Equiup);
        return IsSpawnPosition(cell) ? pointed(HighlightType::Swap) : pointed(HighlightType::Locked);
    }
    if (const auto* item = dynamic_cast<const Buff*>(standing)) {
        if (item == &buff) return pointed(HighlightType::Available);
        if (buff.Data() && item->Data() && buff.Data()->CanMerge(*item->Data()))
            return isPointerCell ? HighlightType::Merge : HighlightType::AvailableFill;
        return pointed(HighlightType::Swap);
    }
    if (IsSpawnPosition(cell)) return pointed(HighlightType::Available);
    return pointed(HighlightType::Locked);
}

// Compares each pair once, so 10 objects take 45 comparisons. Units pair only with units and items
// only with items, and both units must be the player's. The set removes repeats: three objects
// that all merge with each other form three pairs but give three positions.
std::unordered_set<CellPosition> ArenaManager::GetMergeablePositions() const {
    std::unordered_set<CellPosition> positions;
    if (!UnitManager::HasInstance()) return positions;
    std::vector<BaseDragableObject*> objects;
    // Handles whose object is gone are skipped, so the pair loop can use its pointers unchecked.
    for (const auto& [index, handle] : UnitManager::Instance().Objects())
        if (auto* object = handle.TryGet()) objects.push_back(object);
    for (std::size_t i = 0; i < objects.size(); ++i) {
        for (std::size_t j = i + 1; j < objects.size(); ++j) {
            bool mergeable = false;
            const auto* unitA = dynamic_cast<const Unit*>(objects[i]);
            const auto* unitB = dynamic_cast<const Unit*>(objects[j]);
            const auto* buffA = dynamic_cast<const Buff*>(objects[i]);
            const auto* buffB = dynamic_cast<const Buff*>(objects[j]);
            if (unitA != nullptr && unitB != nullptr) {
                mergeable = unitA->Team() == UnitTeam::TeamPlayer && unitB->Team() == UnitTeam::TeamPlayer &&
                            unitA->Data() != nullptr && unitB->Data() != nullptr &&
                            unitA->Data()->CanMerge(*unitB->Data());
            } else if (buffA != nullptr && buffB != nullptr) {
                mergeable = buffA->Data() && buffB->Data() && buffA->Data()->CanMerge(*buffB->Data());
            }
            if (!mergeable) continue;
            positions.insert(objects[i]->Position());
            positions.insert(objects[j]->Position());
        }
    }
    return positions;
}

// Switching off clears the cells at once. Switching on lights nothing by itself; the next
// highlight call does.
void ArenaManager::ChangeHighlightsActive(bool value) {
    if (value == _isHighlightsAllowed) return;
    _isHighlightsAllowed = value;
    if (value) return;
    for (HexagonalCell* cell : _arenaCells) cell->SetHighlight(false, false, glm::vec4(0.0f));
}

// Only sets a flag, so several requests before the tick cost one pass over the pairs. A request
// made while highlights are disallowed is dropped.
void ArenaManager::SyncInactiveHighlights() {
    if (_isHighlightsAllowed) _syncInactiveHighlights = true;
}

void ArenaManager::InternalSyncInactiveHighlights(float /*tickLength*/) {
    if (!_syncInactiveHighlights || !_isHighlightsAllowed) return;
    _syncInactiveHighlights = false;
    const auto mergeable = GetMergeablePositions();
    // Visits all cells, not just the mergeable ones, so that colours left by a drag are wiped too.
    for (HexagonalCell* cell : _arenaCells) {
        const bool lit = mergeable.contains(cell->Position());
        cell->SetHighlight(lit, lit, AvailableColor);
    }
    SyncHealthBarHighlightTarget(std::nullopt);
}

// The type chooses the colour and the caller chooses the fill, which None ignores. Each known type
// returns from the switch, so a new type without a case ends in the exception.
void ArenaManager::SetCellHighlight(HexagonalCell& cell, HighlightType type, bool fill) {
    switch (type) {
        case HighlightType::None: cell.SetHighlight(false, false, glm::vec4(0.0f)); return;
        case HighlightType::Locked: cell.SetHighlight(true, fill, LockedColor); return;
        case HighlightType::Available:
        case HighlightType::AvailableFill:
        case HighlightType::Swap:
        case HighlightType::Equiup: cell.SetHighlight(true, fill, AvailableColor); return;
        case HighlightType::Merge: cell.SetHighlight(true, fill, MergeColor); return;
    }
    throw std::out_of_range("type: unexpected highlight type " + std::to_string(static_cast<int>(type)));
}

void ArenaManager::SetActiveHighlights(const Unit& unit, CellPosition pointerCell) {
    if (!_isHighlightsAllowed) return;
    // Both answers hold for the whole drag step, so they are asked once and not for each cell.
    const bool canAdd = CombatManager::Instance().CanAddUnitToPlacement();
    const bool onPlacement = IsPlacementPosition(unit.OccupiedPosition());
    for (HexagonalCell* cell : _arenaCells) {
        const bool pointed = cell->Position() == pointerCell;
        const HighlightType type = GetHighlightType(cell->Position(), unit, pointed, onPlacement, canAdd);
        // The pointer's cell and merge partners are filled; an empty placement cell elsewhere that
        // is Available is lit without fill.
        SetCellHighlight(*cell, type, pointed || type == HighlightType::AvailableFill);
    }
}

void ArenaManager::SetActiveHighlights(const Buff& buff, CellPosition pointerCell) {
    if (!_isHighlightsAllowed) return;
    std::optional<CellPosition> equipTarget;
    for (HexagonalCell* cell : _arenaCells) {
        const bool pointed = cell->Position() == pointerCell;
        const HighlightType type = GetHighlightType(cell->Position(), buff, pointed);
        SetCellHighlight(*cell, type, pointed || type == HighlightType::AvailableFill);
        if (pointed && type == HighlightType::Equiup) equipTarget = cell->Position();
    }
    // Positions are unique, so at most one cell can be the target. When none is, the empty value
    // clears the mark left by the previous pointer position.
    SyncHealthBarHighlightTarget(equipTarget);
}

void ArenaManager::SetTutorialHighlights(std::optional<CellPosition> cell) {
    if (!_isHighlightsAllowed) return;
    const CellPosition end = TutorialManager::CombatTutorialEndPosition;
    for (HexagonalCell* each : _arenaCells) {
        const bool lit = each->Position() == end;
        each->SetHighlight(lit, lit, AvailableColor);
    }
    // An empty argument never equals the end cell, so it clears the health bar mark while the end
    // cell itself stays lit.
    SyncHealthBarHighlightTarget(cell == end ? std::optional<CellPosition>(end) : std::nullopt);
}

// Needs the roots and affects only cells already built. The spacing is applied in both modes; the
// value only changes the cells' mode and whether the bench is blocked.
void ArenaManager::SetPlacementMode(bool value) {
    for (HexagonalCell* cell : _arenaCells) cell->SetPlacementMode(value);
    Root(spawnRoot).GetTransform().SetLocalPosition(glm::vec3(0.0f));
    Root(spawnRoot).SetActive(true);
    const glm::vec3 spaced(0.0f, 0.0f, CombatAreaSpacing());
    Root(placementRoot).GetTransform().SetLocalPosition(spaced);
    Root(combatRoot).GetTransform().SetLocalPosition(spaced);
    // During a fight no path crosses or ends on the bench.
    for (HexagonalCell* cell : _arenaCells)
        if (IsSpawnPosition(cell->Position())) cell->SetBlocked(!value);
}

platform::Task<void> ArenaManager::PlayPlacementMode(bool /*value*/) {
    // The change between placement and fight is not animated: there is no transition to play.
    if (_placementTransition) {
        _placementTransition->Kill();
        _placementTransition.reset();
    }
    return platform::Task<void>::CompletedTask();
}

// Throws until EnsureSceneParts has made the decor, and again if the decor has been destroyed.
ArenaDecor& ArenaManager::GetArenaDecor() const {
    if (auto* decor = arenaDecor.TryGet()) return *decor;
    throw platform::MissingObjectError("ArenaManager: the board has no decor");
}

Game::SellSphereContainer& ArenaManager::SellSphereContainer() const {
    if (auto* container = sellSphereContainer.TryGet()) return *container;
    throw platform::MissingObjectError("ArenaManager: the board has no sell zones");
}

}  // namespace Game
