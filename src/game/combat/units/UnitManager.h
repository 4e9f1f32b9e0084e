#pragma once
// The combat scene's registry of board objects by run-wide index: it creates and destroys the units'
// scene objects, answers which object stands on a cell and which units live, decays every unit's threat
// on each game tick and switches the placement mode of all objects at once.

#include "game/app/Singleton.h"
#include "game/combat/board/AbstractDragableObject.h"
#include "game/combat/units/UnitTeam.h"
#include "platform/core/Event.h"
#include "platform/core/OrderedMap.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class Unit;
class UnitSource;
class Buff;
class BuffSource;

class UnitManager : public Singleton<UnitManager> {
public:
    void Init();
    void Dispose();
    void Clear();

    Unit& AddUnit(const UnitSource& source, bool playSpawnVFX, bool playSpawnAnimation);
    void RemoveUnit(int objectIndex);
    Buff& AddBuff(const BuffSource& source);
    void RemoveBuff(int objectIndex) { RemoveUnit(objectIndex); }
    std::vector<Buff*> GetBuffs() const;

    const platform::OrderedMap<int, platform::Handle<BaseDragableObject>>& Objects() const { return _objects; }
    BaseDragableObject* GetObject(CellPosition cell) const;
    // Every registered unit of both teams, dead or alive, in registry order.
    std::vector<Unit*> GetUnits() const;
    // The same, held so that a walk survives the board changing under it.
    std::vector<std::shared_ptr<Unit>> GetUnitsShared() const;
    std::vector<Unit*> GetPlayerUnits() const;
    bool HasAliveTeam(UnitTeam team) const;
    bool HasAliveEnemies(UnitTeam team) const;

    const std::optional<std::vector<std::string>>& PlayerUnitSnapshot() const { return _playerUnitSnapshot; }
    void CreatePlayerUnitsSnapshot();
    void TickDecayThreat(float tickLength);
    void SetPlacementMode(bool value);

protected:
    void ReleaseInstance() override;

private:
    void Register(BaseDragableObject& object, int objectIndex);

    platform::OrderedMap<int, platform::Handle<BaseDragableObject>> _objects;
    std::optional<std::vector<std::string>> _playerUnitSnapshot;
    platform::Subscription _threatSubscription;
};

}  // namespace Game
