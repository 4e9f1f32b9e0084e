#pragma once
// The combat scene's hex board: the grid of cells, which rows are the bench, the player's placement rows
// and the enemy's half, which cells are occupied or blocked, the obstacles of the level and the coloured
// highlights that guide a drag. It answers the cell queries of the fight and parents board objects under
// the root of their row.

#include "game/app/Singleton.h"
#include "game/combat/board/CellPosition.h"
#include "game/combat/board/HexAStar.h"
#include "game/config/LevelRecords.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Task.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

namespace platform {
class GameObject;
class Sequence;
}  // namespace platform

namespace Game {

class ArenaDecor;
class Buff;
class HexagonalCell;
class IDragableObject;
class Obstacle;
class SellSphereContainer;
class Unit;
struct HexagonalCellTemplate;

enum class HighlightType : std::int32_t {
    None = 0,
    Locked = 1,
    Available = 2,
    AvailableFill = 3,
    Swap = 4,
    Merge = 5,
    Equiup = 6,
};

class ArenaManager : public Singleton<ArenaManager> {
public:
    ArenaManager();
    ~ArenaManager() override;

    // Columns by rows, unless the scene sets another size before the grid is built.
    static constexpr CellPosition DefaultArenaSize{7, 12};
    CellPosition ArenaSize() const { return _arenaSize; }
    void SetArenaSize(CellPosition size) { _arenaSize = size; }

    // Subscribes the move reservations and the idle highlight refresh to the combat clock.
    void Init();
    void Dispose();
    // Takes the level's obstacles away and disallows highlights; the cells stay.
    void Clear();
    // Builds the grid of cells dressed in the biome's look.
    void InitArena(RegionBiome biome);

    platform::GameObject& GetObjectRoot(CellPosition cell) const;
    // Row tests of the board; false for a cell outside it.
    bool IsSpawnPosition(CellPosition cell) const;
    bool IsPlacementPosition(CellPosition cell) const;
    bool IsEnemyPosition(CellPosition cell) const;
    // Row tests without a bounds check, for the look of cells.
    static bool IsSpawnPos(CellPosition cell) { return cell.y < 2; }
    static bool IsPlacementPos(CellPosition cell) { return cell.y >= 2 && cell.y <= 4; }

    const std::vector<HexagonalCell*>& ArenaCells() const { return _arenaCells; }
    HexagonalCell* GetCellAt(CellPosition cell) const;
    Obstacle* GetObstacleAt(CellPosition cell) const;
    void AddObstacle(CellPosition cell);
    bool HasFreeSpawnPosition() const;
    // A free placement cell drawn from the run's generator; no draw when there is none.
    bool TryGetFreePlacementPosition(CellPosition& cell) const;
    // A board object takes the cell (moving there when asked); the cell must be on the board.
    void AddObjectPosition(IDragableObject& object, CellPosition cell, bool move);
    // The cell under the object is freed; it must be on the board.
    void RemoveObjectPosition(const IDragableObject& object);
    std::optional<std::vector<CellPosition>> FindPath(CellPosition start, CellPosition goal, int distance) const;

    // What a cell shows while a unit or an item is dragged.
    HighlightType GetHighlightType(CellPosition cell, const Unit& unit, bool isPointerCell, bool unitOnPlacement,
                                   bool canAddToPlacement) const;
    HighlightType GetHighlightType(CellPosition cell, const Buff& buff, bool isPointerCell) const;
    // The cells of every pair of board objects that could be merged.
    std::unordered_set<CellPosition> GetMergeablePositions() const;
    void ChangeHighlightsActive(bool value);
    bool IsHighlightsAllowed() const { return _isHighlightsAllowed; }
    // Asks for the idle highlights to be redrawn on the next early tick.
    void SyncInactiveHighlights();
    void InternalSyncInactiveHighlights(float tickLength);
    void SetCellHighlight(HexagonalCell& cell, HighlightType type, bool fill);
    void SetActiveHighlights(const Unit& unit, CellPosition pointerCell);
    void SetActiveHighlights(const Buff& buff, CellPosition pointerCell);
    void SetTutorialHighlights(std::optional<CellPosition> cell);
    void SetPlacementMode(bool value);
    platform::Task<void> PlayPlacementMode(bool value);

    // Makes the board's roots, decor, sell zones and ground, once; the scene calls it to wire them up as
    // it builds, before the board wakes.
    void EnsureSceneParts();
    ArenaDecor& GetArenaDecor() const;
    Game::SellSphereContainer& SellSphereContainer() const;
    RegionBiome Biome() const { return _biome; }

    static constexpr glm::vec4 LockedColor{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr glm::vec4 AvailableColor{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr glm::vec4 MergeColor{1.0f, 0.8431373f, 0.0f, 1.0f};

protected:
    void OnAwake() override;
    void ReleaseInstance() override;

private:
    CellPosition _arenaSize = DefaultArenaSize;
    platform::Handle<ArenaDecor> arenaDecor;
    platform::Handle<platform::GameObject> spawnRoot;
    platform::Handle<platform::GameObject> placementRoot;
    platform::Handle<platform::GameObject> combatRoot;
    std::shared_ptr<const HexagonalCellTemplate> _cellTemplate;
    platform::Handle<Game::SellSphereContainer> sellSphereContainer;
    std::vector<HexagonalCell*> _arenaCells;
    std::vector<platform::Handle<Obstacle>> _obstacles;
    bool _isHighlightsAllowed = false;
    RegionBiome _biome = RegionBiome::ForestAdventures;
    bool _syncInactiveHighlights = false;
    std::shared_ptr<platform::Sequence> _placementTransition;
    platform::Subscription _reservationSubscription;
    platform::Subscription _highlightSubscription;
};

}  // namespace Game
