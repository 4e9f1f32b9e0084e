// The board manager's merging and equipping: two equal heroes into one with a star more, two equal items
// into one of the next rarity, items onto heroes and back onto the bench, and the administrator buttons
// that make items. Which pairs may merge and how a hero takes an item is the unit and item data's rule.

#include "game/combat/board/ArenaManager.h"
#include "game/combat/run/Combat.h"
#include "game/combat/run/CombatManager.h"
#include "game/combat/units/Buff.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitManager.h"
#include "game/combat/units/UnitSource.h"
#include "game/screens/combat/CombatUI.h"
#include "game/state/CombatEnv.h"
#include "hollowgate/core/Hollowgate.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Game {

namespace {

ArenaManager& Arena() { return ArenaManager::Instance(); }

CombatUI* Hud() { return Combat::HasInstance() ? Combat::Instance().CombatUI() : nullptr; }

std::string CellText(CellPosition cell) { return fmt::format("({0}, {1})", cell.x, cell.y); }

// Searches the run store by cell and gives null when nothing stands there. The returned pointer
// shares ownership, so a source stays usable after it has been taken out of the store, as
// MergeSourceObject needs.
std::shared_ptr<AbstractObjectSource> SourceAt(CellPosition cell) {
    for (const auto& source : CombatEnv::Instance().SourceObjects())
        if (source->Position == cell) return source;
    return nullptr;
}

// Text for error messages, such as "#7 at (2, 0)", or "none" when a cell held no source.
std::string SourceText(const std::shared_ptr<AbstractObjectSource>& source) {
    if (!source) return "none";
    return fmt::format("#{0} at {1}", source->ObjectIndex, CellText(source->Position));
}

// Null both for an empty cell and for an object of another type, so callers test the pointer
// before use.
template <typename T>
T* ObjectAt(CellPosition cell) {
    return dynamic_cast<T*>(UnitManager::Instance().GetObject(cell));
}

void ShowBuffBuffer() {
    if (auto* hud = Hud()) hud->SetBuffBuffer(static_cast<int>(CombatEnv::Instance().DropBuffer().size()));
}

}  // namespace

// Merges only the stored data: the target's source stays on its cell and is upgraded, the other
// leaves the store. The objects on the board are the caller's task. Heroes are tried first, then
// items; a hero paired with an item fits neither case and throws, as does an empty cell.
void CombatManager::MergeSourceObject(CellPosition sourcePosition, CellPosition targetPosition) {
    auto& env = CombatEnv::Instance();
    const auto source = SourceAt(sourcePosition);
    const auto target = SourceAt(targetPosition);
    const auto sourceUnit = std::dynamic_pointer_cast<UnitSource>(source);
    const auto targetUnit = std::dynamic_pointer_cast<UnitSource>(target);
    if (sourceUnit && targetUnit && targetUnit->Data && sourceUnit->Data &&
        sourceUnit->Data->CanMerge(*targetUnit->Data)) {
        env.RemoveSourceObject(source);
        // The upgrade hands back the items the merged hero does not keep. Each goes to the bench
        // or the buffer, so none is lost, and the shown buffer count is refreshed after the last
        // one.
        for (const auto& rest : targetUnit->Data->Upgrade(*sourceUnit->Data)) ReturnBuffToSpawn(rest);
        ShowBuffBuffer();
        return;
    }
    const auto sourceBuff = std::dynamic_pointer_cast<BuffSource>(source);
    const auto targetBuff = std::dynamic_pointer_cast<BuffSource>(target);
    if (sourceBuff && targetBuff && sourceBuff->Data->CanMerge(*targetBuff->Data)) {
        env.RemoveSourceObject(source);
        targetBuff->Data->Upgrade(*sourceBuff->Data);
        return;
    }
    throw std::logic_error(
        fmt::format("Cannot merge source objects: {0} & {1}", SourceText(source), SourceText(target)));
}

// Wraps the item data in a new source and puts it on a free bench cell with an object of its own.
// On a full bench the source waits in the drop buffer, without a cell or an object.
void CombatManager::ReturnBuffToSpawn(const std::shared_ptr<IBuffData>& data) {
    auto& env = CombatEnv::Instance();
    auto source = env.GetBuffSource(data);
    CellPosition cell;
    if (SelectSpawnPosition(false, cell)) {
        // The position is set before AddBuff, which places the new object on the source's cell.
        source->Position = cell;
        env.AddSourceObject(source);
        AddBuff(*source);
    } else {
        env.AddDropBuffer(source);
    }
}

// The first hero survives on its cell and the second is absorbed. False means that the pair was
// left alone, so MergeSpawn can go on to the next one.
bool CombatManager::TryMergeUnits(const UnitSource& a, const UnitSource& b) {
    // Two heroes that both stand on placement cells are never merged automatically, so the
    // player's line-up does not lose a hero to the merge button. A placed hero can still absorb
    // one from the bench.
    if (Arena().IsPlacementPosition(a.Position) && Arena().IsPlacementPosition(b.Position)) return false;
    if (!a.Data->CanMerge(*b.Data)) return false;
    const CellPosition survivorCell = a.Position;
    auto* survivor = ObjectAt<Unit>(survivorCell);
    auto* absorbed = ObjectAt<Unit>(b.Position);
    // The absorbed hero is passed as the source and the survivor as the target, so the upgraded
    // data stays on the survivor's cell.
    MergeSourceObject(b.Position, survivorCell);
    if (survivor != nullptr) survivor->PlayUpgrade();
    if (absorbed != nullptr) RemoveUnit(*absorbed);
    // The survivor is synced after the merge, so that it shows the upgraded data. Without an
    // object on the cell only the store changes.
    if (survivor != nullptr) {
        survivor->SyncUnit(true);
        if (auto* hud = Hud()) hud->SyncHealthBarEquipBuff(survivor->ObjectIndex());
    }
    return true;
}

// The merged item ends up on the second item's cell, while with heroes the first one stays. If
// either has no object on the board, nothing is changed and false is returned.
bool CombatManager::TryMergeBuffs(const BuffSource& a, const BuffSource& b) {
    if (!a.Data->CanMerge(*b.Data)) return false;
    auto* dragged = ObjectAt<Buff>(a.Position);
    auto* target = ObjectAt<Buff>(b.Position);
    if (dragged == nullptr || target == nullptr) return false;
    MergeBuffs(*dragged, *target);
    return true;
}

namespace {

// The choice is made at compile time, so MergeSpawn can use one loop for heroes and items.
template <typename T>
bool TryMergeStep(CombatManager& manager, const T& a, const T& b) {
    if constexpr (std::is_same_v<T, UnitSource>) return manager.TryMergeUnits(a, b);
    else
        return manager.TryMergeBuffs(a, b);
}

// The run store's sources of the type, those on placement cells first, otherwise in store order.
template <typename T>
std::vector<std::shared_ptr<T>> MergeCandidates() {
    std::vector<std::shared_ptr<T>> placed;
    std::vector<std::shared_ptr<T>> others;
    for (const auto& source : CombatEnv::Instance().SourceObjects())
        if (auto typed = std::dynamic_pointer_cast<T>(source))
            (Arena().IsPlacementPosition(typed->Position) ? placed : others).push_back(typed);
    placed.insert(placed.end(), others.begin(), others.end());
    return placed;
}

}  // namespace

// Merges pairs until a whole pass finds none. Four equal one-star heroes on the bench take three
// merges: A takes B, C takes D, then A takes C and has three stars. A fourth pass finds no partner
// and ends the loop. Each merge leaves one source of the type fewer, so the loop must end.
template <typename T>
void CombatManager::MergeSpawn() {
    static_assert(std::is_same_v<T, UnitSource> || std::is_same_v<T, BuffSource>, "unexpected type");
    bool merged = true;
    while (merged) {
        merged = false;
        // The list is built anew after each merge, since the old one still holds a source that has
        // left the store. Its shared pointers keep both sources alive while they are being merged.
        const auto sources = MergeCandidates<T>();
        // Both loops stop at the first merge. With placed heroes at the front of the list, a
        // placed hero is the first of its pair and keeps its cell.
        for (std::size_t i = 0; i < sources.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < sources.size() && !merged; ++j)
                merged = TryMergeStep<T>(*this, *sources[i], *sources[j]);
    }
    // The bench is filled from the buffer only after the last merge, when the cells freed by
    // merging are available.
    FillFromBuffBuffer();
    SyncCanvasButtons();
    Arena().SyncInactiveHighlights();
}

// The template's body is in this source file, so callers elsewhere link against these two
// instances. Another type would be stopped by the static assertion.
template void CombatManager::MergeSpawn<UnitSource>();
template void CombatManager::MergeSpawn<BuffSource>();

// Merges the data in the store, removes both objects and builds a new item on the target's cell.
// Both references are spent afterwards.
void CombatManager::MergeBuffs(Buff& dragged, Buff& target) {
    auto& env = CombatEnv::Instance();
    // Copied now because the target is removed before the new item is placed.
    const CellPosition cell = target.Position();
    MergeSourceObject(dragged.Position(), cell);
    RemoveBuff(dragged);
    RemoveBuff(target);
    // The merged item comes back as a fresh object, with the look of its new rarity.
    const auto merged = SourceAt(cell);
    // The upgraded data is held here on its own, so it outlives the old source that is removed
    // next.
    const auto data = std::dynamic_pointer_cast<BuffSource>(merged)->Data;
    // The old source must leave before the new one is added, or the store would hold two sources
    // for one cell and SourceAt would return the first.
    env.RemoveSourceObject(cell);
    auto fresh = env.GetBuffSource(data);
    fresh->Position = cell;
    env.AddSourceObject(fresh);
    AddBuff(*fresh);
}

// Changes only the run store. DropBuff removes the item's object and syncs the hero afterwards.
void CombatManager::EquipSourceObject(CellPosition unitPosition, CellPosition buffPosition) {
    CombatEnv::Instance().EquipSourceObject(unitPosition, buffPosition);
}

// Takes items off the stored hero and sends each to the bench or the buffer. It throws when no
// hero with data stands on the cell, so it must run while the hero's source is still in the store.
void CombatManager::UnequipSourceObject(CellPosition unitPosition,
                                        const std::optional<std::vector<std::shared_ptr<IBuffData>>>& buffs) {
    const auto source = std::dynamic_pointer_cast<UnitSource>(SourceAt(unitPosition));
    if (!source || !source->Data)
        throw std::logic_error(fmt::format("UnequipSourceObject: unitPosition={0}", CellText(unitPosition)));
    for (const auto& item : source->Data->UnequipBuffs(buffs)) ReturnBuffToSpawn(item);
    ShowBuffBuffer();
}

// Items come off only in placement mode; otherwise only the highlights are synced. The store is
// changed first, because the health bar and the hero are then refreshed from what remains
// equipped.
void CombatManager::RemoveBuffs(Unit& unit, const std::optional<std::vector<std::shared_ptr<IBuffData>>>& buffs,
                                bool initShieldFromDefence) {
    if (unit.IsPlacementMode()) {
        UnequipSourceObject(unit.OccupiedPosition(), buffs);
        if (auto* hud = Hud()) hud->SyncHealthBarEquipBuff(unit.ObjectIndex());
        unit.SyncUnit(initShieldFromDefence);
        // The returned items may have filled the bench, which the pull button must show.
        SyncCanvasButtons();
    }
    Arena().SyncInactiveHighlights();
}

// Creates the object, puts it on its cell and connects its drag and tap events. The source must
// already have its position; adding it to the run store is left to the caller.
Buff& CombatManager::AddBuff(const BuffSource& source) {
    auto& buff = UnitManager::Instance().AddBuff(source);
    Arena().AddObjectPosition(buff, source.Position, true);
    SubscribeObject(buff);
    return buff;
}

// Subscriptions are kept under the object's index, so UnsubscribeObject can drop them together.
// The list is cleared first, so a second call for the same item does not make its handlers run
// twice.
void CombatManager::SubscribeObject(Buff& buff) {
    auto& subscriptions = _objectSubscriptions[buff.ObjectIndex()];
    subscriptions.clear();
    subscriptions.push_back(buff.OnBeginDragEvent.Subscribe(*this, [this](Buff& b) { OnBeginDragBuff(b); }));
    subscriptions.push_back(buff.OnDragEvent.Subscribe(*this, [this](Buff& b) { OnDragBuff(b); }));
    subscriptions.push_back(
        buff.OnEndDragEvent.Subscribe(*this, [this](Buff& b, DragResult& result) { OnEndDragBuff(b, result); }));
    subscriptions.push_back(buff.OnPointerClickEvent.Subscribe(*this, [this](Buff& b) { OnPointerClickBuff(b); }));
}

// Removes the object but leaves its source in the run store, which callers handle. The registry
// comes last because the steps before it still read the item, and the item must not be used after
// the call. The instance checks let it run when a manager is already gone.
void CombatManager::RemoveBuff(Buff& buff) {
    buff.CancelDrag();  // ended while its handlers can still tidy up after it
    if (ArenaManager::HasInstance()) Arena().RemoveObjectPosition(buff);
    UnsubscribeObject(buff.ObjectIndex());
    if (UnitManager::HasInstance()) UnitManager::Instance().RemoveBuff(buff.ObjectIndex());
}

namespace {

// An administrator's item on the first free bench cell for items.
void AddCheatBuff(CombatManager& manager, CellPosition cell, BuffType type, BuffRarity rarity) {
    auto& env = CombatEnv::Instance();
    auto source = env.GetBuffSource(type, rarity);
    source->Position = cell;
    env.AddSourceObject(source);
    manager.AddBuff(*source);
    manager.SyncCanvasButtons();
}

}  // namespace

// Does nothing for other players or while a fight is running, but throws when no bench cell is
// free. The item is always of common rarity and one of five types.
void CombatManager::AddBuff() {
    if (!Hollowgate::Hollowgate::IsAdmin() || _isPlaying) return;
    CellPosition cell;
    if (!SelectSpawnPosition(false, cell)) throw std::runtime_error("No position for buff equip");
    constexpr std::array types{BuffType::Sword, BuffType::Staff, BuffType::Armor, BuffType::Bow, BuffType::Shield};
    // The 5 has to match the length of the list above. A larger number could make the access
    // throw, and a type added to the list without raising it would never be drawn.
    AddCheatBuff(*this, cell, types.at(static_cast<std::size_t>(Random.Next(5))), BuffRarity::Common);
}

void CombatManager::AddBook() {
    if (!Hollowgate::Hollowgate::IsAdmin() || _isPlaying) return;
    CellPosition cell;
    if (!SelectSpawnPosition(false, cell)) throw std::runtime_error("No position for buff equip");
    // A book has a fixed type and a random rarity. The draw below uses 3, which must stay equal to
    // the length of this list.
    constexpr std::array rarities{BuffRarity::Common, BuffRarity::Rare, BuffRarity::Legend};
    AddCheatBuff(*this, cell, BuffType::Book, rarities.at(static_cast<std::size_t>(Random.Next(3))));
}

// The dragged hero is left out, so it does not fade itself.
std::vector<Unit*> CombatManager::GetInvalidUnitsFor(const Unit& unit) const {
    std::vector<Unit*> invalid;
    for (Unit* other : UnitManager::Instance().GetPlayerUnits())
        if (other != &unit && !unit.Data()->CanMerge(*other->Data())) invalid.push_back(other);
    return invalid;
}

// A hero cannot be dropped onto an item to merge, so every item fades during a hero drag.
std::vector<Buff*> CombatManager::GetInvalidBuffsFor(const Unit& /*unit*/) const {
    return UnitManager::Instance().GetBuffs();
}

// Here the hero's data decides, since the question is whether it can take the item. For two items,
// the overload below asks the dragged one whether they can merge.
std::vector<Unit*> CombatManager::GetInvalidUnitsFor(const Buff& buff) const {
    std::vector<Unit*> invalid;
    for (Unit* unit : UnitManager::Instance().GetPlayerUnits())
        if (!unit->Data()->CanApplyBuff(*buff.Data())) invalid.push_back(unit);
    return invalid;
}

std::vector<Buff*> CombatManager::GetInvalidBuffsFor(const Buff& buff) const {
    std::vector<Buff*> invalid;
    for (Buff* other : UnitManager::Instance().GetBuffs())
        if (other != &buff && !buff.Data()->CanMerge(*other->Data())) invalid.push_back(other);
    return invalid;
}

}  // namespace Game
