/*
 * Owns the list of what stands on the combat board and answers questions about it by walking an
 * ordered map of handles. Adding an object builds its scene object and figure, initialises it and
 * registers it as the last step. Removal drops the entry before destroying the object, and the
 * bulk operations work from a copy of the map or of its keys because removal edits it. Handles may
 * outlive their objects, so the lookups test each one and skip the dead. A tick subscription,
 * opened by Init and closed by Dispose or release, drives the threat decay.
 */
#include "game/combat/units/UnitManager.h"

#include "game/combat/board/ArenaManager.h"
#include "game/combat/run/Combat.h"
#include "game/combat/run/CombatManager.h"
#include "game/combat/units/Buff.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitFigure.h"
#include "game/combat/units/UnitSource.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <stdexcept>

namespace Game {

namespace {

// Through the board manager, which also frees the object's cell, so that nothing left of one round walls
// off the next; without one there is no board to free.
void TakeOffBoard(UnitManager& registry, int objectIndex, BaseDragableObject& object) {
    auto* dragable = dynamic_cast<IDragableObject*>(&object);
    if (CombatManager::HasInstance() && dragable != nullptr) CombatManager::Instance().RemoveDragableObject(dragable);
    else
        registry.RemoveUnit(objectIndex);
}

}  // namespace

// The member holds the subscription, and resetting it is what ends the ticks.
void UnitManager::Init() {
    _threatSubscription = Combat::GameEarlyTick.Subscribe(*this, [this](float dt) { TickDecayThreat(dt); });
}

// The ticks stop before the objects go, so no decay runs over a board that is being cleared.
void UnitManager::Dispose() {
    _threatSubscription.Reset();
    Clear();
}

// Forgets the handles without taking the objects off the board or destroying them; Clear is the
// call that does that.
void UnitManager::ReleaseInstance() {
    _threatSubscription.Reset();
    _objects.clear();
    Singleton<UnitManager>::ReleaseInstance();
}

void UnitManager::Clear() {
    // Taking an object off can erase its entry from the live map, so the loop runs over a copy.
    auto objects = _objects;
    for (auto& [index, handle] : objects)
        if (auto* object = handle.TryGet()) TakeOffBoard(*this, index, *object);
    // Sweeps up the entries whose object was already gone and which the loop therefore passed
    // over.
    _objects.clear();
    _playerUnitSnapshot.reset();
}

// An index that is already taken is a programming error: the first entry stays and the call
// throws.
void UnitManager::Register(BaseDragableObject& object, int objectIndex) {
    if (!_objects.TryAdd(objectIndex, platform::Handle<BaseDragableObject>(object)))
        throw std::logic_error("UnitManager: object index " + std::to_string(objectIndex) + " is already registered");
}

Unit& UnitManager::AddUnit(const UnitSource& source, bool playSpawnVFX, bool playSpawnAnimation) {
    // Checked before anything is created, so a duplicate index leaves no stray scene object
    // behind.
    if (_objects.contains(source.ObjectIndex))
        throw std::logic_error("UnitManager: object index " + std::to_string(source.ObjectIndex) +
                               " is already registered");
    auto& object = platform::GameObject::Create(source.Data ? source.Data->Kind() : "Unit", GetGameObject());
    // The figure comes first: the unit's looks are gathered from it when the unit is initialised.
    if (source.Template) UnitFigure::CreateUnitFigure(object, *source.Template);
    auto& unit = object.AddComponent<Unit>();
    // A source without data counts as not the player's, so its unit cannot be dragged.
    const bool isPlayer = source.Data && source.Data->Team() == UnitTeam::TeamPlayer;
    unit.Init(source, !isPlayer, playSpawnVFX, playSpawnAnimation);
    unit.SetDragable(isPlayer);
    unit.SetPlacementMode(Combat::HasInstance() && Combat::Instance().IsPlacementMode());
    unit.SyncUnit(true);
    // Registered only when fully set up, so a lookup made during Init does not find a half-built
    // unit.
    Register(unit, unit.ObjectIndex());
    return unit;
}

Buff& UnitManager::AddBuff(const BuffSource& source) {
    if (_objects.contains(source.ObjectIndex))
        throw std::logic_error("UnitManager: object index " + std::to_string(source.ObjectIndex) +
                               " is already registered");
    auto& object = platform::GameObject::Create("Buff", GetGameObject());
    if (source.BuffTemplate) UnitFigure::CreateBuffFigure(object, *source.BuffTemplate);
    auto& buff = object.AddComponent<Buff>();
    buff.Init(source);
    // Items can be dragged without any team check, unlike units.
    buff.SetDragable(true);
    buff.SetPlacementMode(Combat::HasInstance() && Combat::Instance().IsPlacementMode());
    Register(buff, buff.ObjectIndex());
    return buff;
}

std::vector<Buff*> UnitManager::GetBuffs() const {
    std::vector<Buff*> buffs;
    // A dead handle yields null, and a cast of null stays null, so one test drops both dead
    // entries and other types.
    for (const auto& [index, handle] : _objects)
        if (auto* buff = dynamic_cast<Buff*>(handle.TryGet())) buffs.push_back(buff);
    return buffs;
}

void UnitManager::RemoveUnit(int objectIndex) {
    auto* handle = _objects.TryGet(objectIndex);
    if (handle == nullptr) return;
    // The handle is copied out because the erase invalidates the pointer into the map. Erasing
    // before Destroy means that a repeated removal of this index, even from within Destroy, finds
    // nothing and returns.
    auto object = *handle;
    _objects.erase(objectIndex);
    if (auto* live = object.TryGet())
        if (auto* dragable = dynamic_cast<IDragableObject*>(live)) dragable->Destroy();
}

// Returns the first match in registry order, or null for an empty cell.
BaseDragableObject* UnitManager::GetObject(CellPosition cell) const {
    for (const auto& [index, handle] : _objects)
        if (auto* object = handle.TryGet(); object != nullptr && object->Position() == cell) return object;
    return nullptr;
}

std::vector<Unit*> UnitManager::GetUnits() const {
    std::vector<Unit*> units;
    for (const auto& [index, handle] : _objects)
        if (auto* unit = dynamic_cast<Unit*>(handle.TryGet())) units.push_back(unit);
    return units;
}

std::vector<std::shared_ptr<Unit>> UnitManager::GetUnitsShared() const {
    std::vector<std::shared_ptr<Unit>> units;
    for (Unit* unit : GetUnits()) units.push_back(unit->SharedFrom<Unit>());
    return units;
}

std::vector<Unit*> UnitManager::GetPlayerUnits() const {
    auto units = GetUnits();
    std::erase_if(units, [](const Unit* unit) { return unit->Team() != UnitTeam::TeamPlayer; });
    return units;
}

// Dead units stay registered, so each one is asked; an empty registry answers false.
bool UnitManager::HasAliveTeam(UnitTeam team) const {
    auto units = GetUnits();
    return std::any_of(units.begin(), units.end(),
                       [&](const Unit* unit) { return unit->Team() == team && !unit->IsDead(); });
}

// The argument is the asker's own team: any living unit of a different team makes this true.
bool UnitManager::HasAliveEnemies(UnitTeam team) const {
    auto units = GetUnits();
    return std::any_of(units.begin(), units.end(),
                       [&](const Unit* unit) { return unit->Team() != team && !unit->IsDead(); });
}

// Records the kinds of the player's units on placement cells, each once: two knights and an archer
// give knight, archer. Without an arena manager all units are skipped, and the result is an empty
// snapshot, which still differs from having none.
void UnitManager::CreatePlayerUnitsSnapshot() {
    std::vector<std::string> kinds;
    for (const Unit* unit : GetPlayerUnits()) {
        if (!ArenaManager::HasInstance() || !ArenaManager::Instance().IsPlacementPosition(unit->OccupiedPosition()) ||
            unit->Data() == nullptr)
            continue;
        if (std::find(kinds.begin(), kinds.end(), unit->Data()->Kind()) == kinds.end())
            kinds.push_back(unit->Data()->Kind());
    }
    _playerUnitSnapshot = std::move(kinds);
}

void UnitManager::TickDecayThreat(float tickLength) {
    for (Unit* unit : GetUnits()) unit->GetThreatTable().TickDecay(tickLength);
}

void UnitManager::SetPlacementMode(bool value) {
    // Taking objects off below can erase entries, so the indices are gathered first and each is
    // looked up afresh.
    std::vector<int> indices;
    for (const auto& [index, handle] : _objects) indices.push_back(index);
    for (const int index : indices) {
        auto* handle = _objects.TryGet(index);
        if (handle == nullptr) continue;
        auto* object = handle->TryGet();
        if (object == nullptr) continue;
        auto* dragable = dynamic_cast<IDragableObject*>(object);
        if (dragable == nullptr) continue;
        // The mode has to be switched before SyncVFX runs, because SyncVFX returns at once while
        // the unit is still in placement mode.
        dragable->SetPlacementMode(value);
        if (value) continue;
        // When placement ends, whatever still waits on a spawn cell leaves the board; units
        // elsewhere stay and have their effect looks brought up to date.
        if (ArenaManager::HasInstance() && ArenaManager::Instance().IsSpawnPosition(object->Position()))
            TakeOffBoard(*this, index, *object);
        else if (auto* unit = dynamic_cast<Unit*>(object))
            unit->SyncVFX();
    }
}

}  // namespace Game
