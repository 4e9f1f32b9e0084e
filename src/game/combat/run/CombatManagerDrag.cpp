// The board manager's answer to drags and taps on board objects: what fades and lights up while a hero
// or an item is dragged, which cell lies under it, and what a drop there means (move, swap, merge, equip,
// sell). A tap opens the object's info dialog. The administrators' coin and fill cheats live here too.

#include "game/app/SoundManager.h"
#include "game/app/TutorialManager.h"
#include "game/combat/board/ArenaManager.h"
#include "game/combat/board/Hexagonal.h"
#include "game/combat/board/HexagonalCell.h"
#include "game/combat/board/SellSphereContainer.h"
#include "game/combat/run/Combat.h"
#include "game/combat/run/CombatManager.h"
#include "game/combat/units/Buff.h"
#include "game/combat/units/DragableMaterialHandler.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitManager.h"
#include "game/combat/units/UnitMaterialHandler.h"
#include "game/combat/units/UnitSource.h"
#include "game/config/Conf.h"
#include "game/config/References.h"
#include "game/screens/combat/CombatUI.h"
#include "game/state/CastleEnv.h"
#include "game/state/CombatEnv.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/PressWidgets.h"
#include "hollowgate/core/Hollowgate.h"

#include <stdexcept>

namespace Game {

namespace {

ArenaManager& Arena() { return ArenaManager::Instance(); }

// Null when no Combat exists, so each caller tests the pointer and carries on with the board work
// even when there is no interface to update.
CombatUI* Hud() { return Combat::HasInstance() ? Combat::Instance().CombatUI() : nullptr; }

// Without a tutorial manager the step reads as Completed, so the drag code follows the rules of
// normal play. It also means that any other step proves the manager exists, which the drop code
// relies on.
CombatTutorialStep TutorialStep() {
    return TutorialManager::HasInstance() ? TutorialManager::Instance().CombatCurrentStep()
                                          : CombatTutorialStep::Completed;
}

// Without a canvas manager the gap counts as zero, and ApplyDragOffset then makes no correction
// along z.
float CombatAreaSpacing() {
    return CanvasManager::HasInstance() ? CanvasManager::Instance().UISettings().CombatAreaSpacing : 0.0f;
}

SellSphereContainer* Zones() { return &Arena().SellSphereContainer(); }

bool HasCell(CellPosition cell) { return Arena().GetCellAt(cell) != nullptr; }

glm::vec3 WorldPosition(const platform::Component& object) { return object.GetTransform().Position(); }

void PlaySound(std::string_view event) {
    if (SoundManager::HasInstance()) SoundManager::Instance().PlayOneShot(event);
}

// Ends the switches in DropUnit and DropBuff. A highlight type that a drop has no rule for raises
// an error instead of passing as a refused drop.
[[noreturn]] void UnexpectedHighlight(HighlightType type) {
    throw std::out_of_range("Unexpected highlight type " + std::to_string(static_cast<int>(type)));
}

}  // namespace

// Turns the dragged object's local position into a board cell. The z correction depends on where
// the drag started, so callers pass true when the object's own cell is not a bench cell. The same
// start cell must be used during the drag and at the drop, or the lit cell and the cell dropped on
// would differ.
CellPosition CombatManager::ApplyDragOffset(const glm::vec3& localPosition, bool isNotSpawn) const {
    const glm::vec3 offset = Combat::HasInstance() ? Combat::Instance().SceneOffset() : glm::vec3(0.0f);
    glm::vec3 point = localPosition - offset;
    const float spacing = CombatAreaSpacing();
    if (isNotSpawn) point.z += spacing;
    // This first conversion is a probe that picks the row. With a spacing of 2 and z at 5, a bench
    // object is probed at 5 and, if that gives row 3 or more, converted again at 3. An object from
    // elsewhere is probed at 7 and then converted again at 5.
    CellPosition cell = Hexagonal::WorldToLocal(point);
    // Past the first placement row the point lies over the shifted placement and enemy roots.
    if (cell.y >= 3) cell = Hexagonal::WorldToLocal({point.x, point.y, point.z - spacing});
    return cell;
}

void CombatManager::MoveSourceObject(CellPosition oldPosition, CellPosition newPosition) {
    CombatEnv::Instance().MoveSourceObject(oldPosition, newPosition);
}

// Clears the fade on every hero and item instead of only those faded at the start, so no list has
// to be kept and objects that joined the board during the drag are covered too.
void CombatManager::ResetDragMaterials() {
    for (Unit* unit : UnitManager::Instance().GetPlayerUnits())
        if (auto* handler = unit->MaterialHandler()) handler->SetTransparent(false);
    for (Buff* buff : UnitManager::Instance().GetBuffs())
        if (auto* handler = buff->MaterialHandler()) handler->SetTransparent(false);
}

// The active state of the zone object doubles as the flag that this drag may end in a sale.
// OnBeginDragUnit sets it, and OnDragUnit and OnEndDragUnit do not test for a sale without it.
bool CombatManager::IsSellZoneShown() const {
    auto* zones = Zones();
    return zones != nullptr && zones->GetGameObject().ActiveSelf();
}

void CombatManager::HideSellZone() {
    if (auto* zones = Zones()) zones->GetGameObject().SetActive(false);
    if (auto* hud = Hud()) hud->SetSellHint(false, 0, 0);
}

// Sets up the whole drag: fades what the hero cannot merge with, lights the cells it may go to and
// decides whether it may be sold. OnEndDragUnit undoes each of these.
void CombatManager::OnBeginDragUnit(Unit& unit) {
    for (Unit* other : GetInvalidUnitsFor(unit))
        if (auto* handler = other->MaterialHandler()) handler->SetTransparent(true);
    for (Buff* buff : GetInvalidBuffsFor(unit))
        if (auto* handler = buff->MaterialHandler()) handler->SetTransparent(true);
    // The second argument tells the two kinds of drag apart: true for a hero and false for an
    // item. The matching call at the end of the drag must pass the same value.
    if (auto* hud = Hud()) hud->SyncHealthBarDragMode(true, true);
    unit.SetTop3DLayer(true);
    // Starting from the hero's own cell keeps OnDragUnit from lighting the board again until the
    // hero lies over another cell.
    _cacheDragObjectPosition = unit.OccupiedPosition();

    const auto step = TutorialStep();
    auto& arena = Arena();
    // In these two steps the tutorial's own highlights are shown. Returning here also skips the
    // sell zone, so the hero the tutorial needs cannot be sold.
    if (step == CombatTutorialStep::DragHero || step == CombatTutorialStep::MergeHeroes) {
        arena.SetTutorialHighlights(std::nullopt);
        return;
    }
    arena.SetActiveHighlights(unit, unit.OccupiedPosition());

    const int price = CalcSellCost(unit, false);
    const int all = CalcSellCost(unit, true);
    // The last hero may only be sold when the coins then still pay for a pull.
    if (UnitManager::Instance().GetPlayerUnits().size() < 2 &&
        CombatEnv::Instance().Coins() + price < References::COMBAT_PULL_HERO_COST) {
        // The prices are still shown but the zone stays off. If a pull cost 5 coins, a last hero
        // worth 4 could not be sold with 0 coins, since 4 is below 5, but could be with 1 coin.
        if (auto* hud = Hud()) hud->SetSellHint(false, price, all);
        return;
    }
    if (auto* zones = Zones()) zones->GetGameObject().SetActive(true);
    if (auto* hud = Hud()) hud->SetSellHint(true, price, all);
}

// Runs on each drag event, so the highlights are rebuilt only when the cell under the hero
// changes. The sell zones are tested every time, because the hero can reach them without a change
// of cell.
void CombatManager::OnDragUnit(Unit& unit) {
    const CellPosition cell =
        ApplyDragOffset(unit.GetTransform().LocalPosition(), !Arena().IsSpawnPosition(unit.OccupiedPosition()));
    auto& arena = Arena();
    if (cell != _cacheDragObjectPosition) {
        _cacheDragObjectPosition = cell;
        const auto step = TutorialStep();
        // The cell is remembered in the tutorial steps too, but the highlights set at the start of
        // the drag stay as they are.
        if (step != CombatTutorialStep::DragHero && step != CombatTutorialStep::MergeHeroes)
            arena.SetActiveHighlights(unit, cell);
    }
    if (IsSellZoneShown()) {
        auto* zones = Zones();
        // The zone for a single sale is asked first, and the one for selling all only when the
        // first is not touched. OnEndDragUnit keeps the same order, so the zone that answers here
        // also decides the sale.
        if (!zones->IsSellOverlaps(WorldPosition(unit), true)) zones->IsSellAllOverlaps(WorldPosition(unit), true);
    }
}

// Tidies up the drag first, then tries a sale, and only without one tries a drop on a cell. The
// final highlight sync sits outside DropUnit because that method has many early returns.
void CombatManager::OnEndDragUnit(Unit& unit, DragResult& result) {
    ResetDragMaterials();
    if (auto* hud = Hud()) hud->SyncHealthBarDragMode(false, true);
    auto& arena = Arena();

    unit.SetTop3DLayer(false);
    _cacheDragObjectPosition = {0, 0};
    // A drag cut short neither sells nor drops.
    bool handled = result.Interrupted;
    // The zone is active only if OnBeginDragUnit allowed a sale, so a last hero that must be kept
    // falls through to the normal drop.
    if (IsSellZoneShown()) {
        auto* zones = Zones();
        if (!handled && zones->IsSellOverlaps(WorldPosition(unit), false)) {
            // SellUnit takes the hero off the board. From here on the unit must not be used, which
            // is why the second zone is an else branch and a set result skips DropUnit.
            SellUnit(unit, false);
            result.Result = true;
        } else if (!handled && zones->IsSellAllOverlaps(WorldPosition(unit), false)) {
            SellUnit(unit, true);
            result.Result = true;
        }
        // Hidden after an interrupted drag as well, or the zone would stay active and the next
        // drag would count as one that may sell.
        HideSellZone();
        handled = handled || result.Result;
    }
    if (!handled) DropUnit(unit, result);
    arena.SyncInactiveHighlights();
}

// Decides what a drop on a cell means and carries it out. Result is set to true only in the
// branches that accept the drop; a refused drop returns without touching it or the board.
void CombatManager::DropUnit(Unit& unit, DragResult& result) {
    PlaySound(unitPositionChangedSoundEvent);
    auto& arena = Arena();
    const CellPosition from = unit.OccupiedPosition();
    const CellPosition cell = ApplyDragOffset(unit.GetTransform().LocalPosition(), !Arena().IsSpawnPosition(from));
    // A drop on the hero's own cell or outside the board changes nothing.
    if (cell == from || !HasCell(cell)) return;

    // The placement limit matters only in relation to where the hero comes from, so both facts are
    // passed: whether it already stands on a placement cell, and whether there is room for one
    // more.
    const auto type =
        arena.GetHighlightType(cell, unit, true, Arena().IsPlacementPosition(from), CanAddUnitToPlacement());
    const auto step = TutorialStep();
    // While the tutorial waits for a move or a merge, any other kind of drop is refused, so the
    // player cannot leave the guided path.
    if (step == CombatTutorialStep::DragHero && type != HighlightType::Available) return;
    if (step == CombatTutorialStep::MergeHeroes && type != HighlightType::Merge) return;
    auto* tutorial = TutorialManager::HasInstance() ? &TutorialManager::Instance() : nullptr;

    switch (type) {
        case HighlightType::Locked:
            // A refused drop on a placement cell makes the button that buys more room pulse, which
            // points the player to the way around the limit.
            if (Arena().IsPlacementPosition(cell))
                if (auto* hud = Hud())
                    if (auto* pulse = hud->buyLimitScaleAnimation.TryGet()) pulse->PlayScale();
            return;
        case HighlightType::Available:
            if (step == CombatTutorialStep::DragHero) {
                // The kind of drop is right, but the tutorial accepts only its own end cell. The
                // step is completed after this test, so a wrong cell leaves it open for another
                // try.
                if (cell != TutorialManager::CombatTutorialEndPosition) return;
                // The pointer cannot be null here, since TutorialStep reports DragHero only when
                // the manager exists.
                tutorial->TryCompleteCombatStep(CombatTutorialStep::DragHero);
                tutorial->TryShowCombatStep(CombatTutorialStep::StartCombat);
            }
            result.Result = true;
            // The run store is changed before the board. The counts that SyncCanvasButtons shows
            // at the end are taken from the store, so they already include this move.
            MoveSourceObject(from, cell);
            arena.RemoveObjectPosition(unit);
            arena.AddObjectPosition(unit, cell, true);
            break;
        case HighlightType::Swap: {
            result.Result = true;
            // One store call serves the whole swap, while the board positions of the two objects
            // are exchanged by hand below.
            MoveSourceObject(from, cell);
            auto* other = dynamic_cast<IDragableObject*>(UnitManager::Instance().GetObject(cell));
            // Both objects leave their cells before either is set down, so neither is placed on a
            // cell the other still holds.
            arena.RemoveObjectPosition(unit);
            if (other != nullptr) arena.RemoveObjectPosition(*other);
            arena.AddObjectPosition(unit, cell, true);
            if (other != nullptr) arena.AddObjectPosition(*other, from, true);
            // Both cells stay in use after a swap, so there is no new room to fill and the steps
            // after the switch are skipped.
            return;
        }
        case HighlightType::Merge: {
            if (step == CombatTutorialStep::MergeHeroes) {
                if (cell != TutorialManager::CombatTutorialEndPosition) return;
                tutorial->TryCompleteCombatStep(CombatTutorialStep::MergeHeroes);
                tutorial->TryShowCombatStep(CombatTutorialStep::StartSecondCombat);
            }
            result.Result = true;
            // The target is the hero that survives. It is looked up before the merge, and the
            // dragged hero is the one that disappears.
            auto* target = dynamic_cast<Unit*>(UnitManager::Instance().GetObject(cell));
            // Runs before any object is removed because it throws for a pair that cannot merge.
            // Items left over from the merge may go to the drop buffer here, since the dragged
            // hero still holds its cell.
            MergeSourceObject(from, cell);
            if (target != nullptr) target->PlayUpgrade();
            RemoveUnit(unit);
            if (target != nullptr) {
                if (auto* hud = Hud()) hud->SyncHealthBarEquipBuff(target->ObjectIndex());
                target->SyncUnit(true);
            }
            break;
        }
        default: UnexpectedHighlight(type);
    }
    // Reached after a move or a merge, both of which can free a bench cell. The fill comes before
    // the button sync, so the pull button reflects the bench as it ends up.
    FillFromBuffBuffer();
    SyncCanvasButtons();
}

// Items fade the heroes that cannot take them and the items they cannot merge with. No sell zone
// is opened, so an item drag can only end on a cell.
void CombatManager::OnBeginDragBuff(Buff& buff) {
    for (Unit* unit : GetInvalidUnitsFor(buff))
        if (auto* handler = unit->MaterialHandler()) handler->SetTransparent(true);
    for (Buff* other : GetInvalidBuffsFor(buff))
        if (auto* handler = other->MaterialHandler()) handler->SetTransparent(true);
    if (auto* hud = Hud()) hud->SyncHealthBarDragMode(true, false);
    auto& arena = Arena();
    if (TutorialStep() == CombatTutorialStep::EquipBuff) {
        arena.SetTutorialHighlights(std::nullopt);
        return;
    }
    _cacheDragObjectPosition = buff.Position();
    arena.SetActiveHighlights(buff, buff.Position());
}

// Unlike a hero drag, the tutorial highlights follow the item here and are refreshed with each new
// cell.
void CombatManager::OnDragBuff(Buff& buff) {
    const CellPosition cell =
        ApplyDragOffset(buff.GetTransform().LocalPosition(), !Arena().IsSpawnPosition(buff.Position()));
    if (cell == _cacheDragObjectPosition) return;
    _cacheDragObjectPosition = cell;
    auto& arena = Arena();
    if (TutorialStep() == CombatTutorialStep::EquipBuff) arena.SetTutorialHighlights(cell);
    else
        arena.SetActiveHighlights(buff, cell);
}

// An interrupted drag only clears the remembered cell, a step DropBuff otherwise does itself.
// Materials, health bars and highlights are put back in both cases.
void CombatManager::OnEndDragBuff(Buff& buff, DragResult& result) {
    ResetDragMaterials();
    if (auto* hud = Hud()) hud->SyncHealthBarDragMode(false, false);
    if (result.Interrupted) _cacheDragObjectPosition = {0, 0};
    else
        DropBuff(buff, result);
    Arena().SyncInactiveHighlights();
}

// The counterpart of DropUnit for items, with equipping as an extra outcome. Only merging and
// equipping go on to the steps after the switch; a move or a swap returns early, as it uses up no
// item.
void CombatManager::DropBuff(Buff& buff, DragResult& result) {
    auto& arena = Arena();
    const CellPosition from = buff.Position();
    const CellPosition cell = ApplyDragOffset(buff.GetTransform().LocalPosition(), !Arena().IsSpawnPosition(from));
    // Cleared before the first early return, so a refused drop does not leave a stale cell for the
    // next drag.
    _cacheDragObjectPosition = {0, 0};
    if (cell == from || !HasCell(cell)) return;

    const auto type = arena.GetHighlightType(cell, buff, true);
    const auto step = TutorialStep();
    if (step == CombatTutorialStep::EquipBuff && type != HighlightType::Equiup) return;

    switch (type) {
        case HighlightType::Locked: return;
        case HighlightType::Available:
            result.Result = true;
            MoveSourceObject(from, cell);
            arena.RemoveObjectPosition(buff);
            arena.AddObjectPosition(buff, cell, true);
            return;
        case HighlightType::Swap: {
            result.Result = true;
            MoveSourceObject(from, cell);
            auto* other = dynamic_cast<IDragableObject*>(UnitManager::Instance().GetObject(cell));
            arena.RemoveObjectPosition(buff);
            if (other != nullptr) arena.RemoveObjectPosition(*other);
            arena.AddObjectPosition(buff, cell, true);
            if (other != nullptr) arena.AddObjectPosition(*other, from, true);
            return;
        }
        case HighlightType::Merge: {
            result.Result = true;
            auto* target = dynamic_cast<Buff*>(UnitManager::Instance().GetObject(cell));
            if (target == nullptr) throw std::logic_error("OnEndDragBuff: no item to merge with");
            // MergeBuffs removes both item objects and creates a new one, so neither buff nor
            // target may be used after it.
            MergeBuffs(buff, *target);
            break;
        }
        case HighlightType::Equiup: {
            if (step == CombatTutorialStep::EquipBuff) {
                if (cell != TutorialManager::CombatTutorialEndPosition) return;
                auto& tutorial = TutorialManager::Instance();
                tutorial.TryCompleteCombatStep(CombatTutorialStep::EquipBuff);
                tutorial.TryShowCombatStep(CombatTutorialStep::PullSecondHero);
            }
            result.Result = true;
            auto* unit = dynamic_cast<Unit*>(UnitManager::Instance().GetObject(cell));
            if (unit == nullptr) throw std::logic_error("OnEndDragBuff: no unit to equip");
            // Read before the item is equipped and its object removed, because the effect on the
            // hero is played after the store has changed.
            const bool isBook = buff.Data()->GetBuffType() == BuffType::Book;
            // The hero's cell comes first and the item's second, the reverse of the from and to
            // order in MoveSourceObject. Swapping them would ask the store to equip an item with a
            // hero.
            EquipSourceObject(cell, from);
            if (isBook) unit->PlayUpgrade();
            RemoveBuff(buff);
            if (auto* hud = Hud()) hud->SyncHealthBarEquipBuff(unit->ObjectIndex());
            unit->SyncUnit(true);
            break;
        }
        default: UnexpectedHighlight(type);
    }
    FillFromBuffBuffer();
    SyncCanvasButtons();
}

// Taps do nothing until the combat tutorial is completed, so no dialog can cover a guided step.
void CombatManager::OnPointerClickUnit(Unit& unit) {
    if (TutorialStep() != CombatTutorialStep::Completed) return;
    // Outside placement mode only the administrators' debug view answers.
    if (unit.IsPlacementMode()) CanvasManager::Instance().ShowHeroDialog(unit);
    else if (Hollowgate::Hollowgate::IsAdmin())
        CanvasManager::Instance().ShowDebugHeroDialog(unit);
}

void CombatManager::OnPointerClickBuff(Buff& buff) {
    if (TutorialStep() != CombatTutorialStep::Completed) return;
    CanvasManager::Instance().ShowBuffDialog(buff);
}

// Throws for anyone but an administrator, while CheatFillBoard returns silently.
void CombatManager::CheatChangeCoins(int delta) {
    if (!Hollowgate::Hollowgate::IsAdmin()) throw std::runtime_error("CheatChangeCoins: administrators only");
    ChangeCoins(delta);
}

// Fills the free bench cells with random heroes of the selected squad; a kind may come up more
// than once. It costs no coins, and the buttons and highlights are synced once at the end.
void CombatManager::CheatFillBoard() {
    if (!Hollowgate::Hollowgate::IsAdmin()) return;
    std::vector<std::string> kinds;
    for (const auto& slot : CastleEnv::Instance().SelectedUnits())
        if (slot && !slot->empty()) kinds.push_back(*slot);
    auto& env = CombatEnv::Instance();
    CellPosition cell;
    // The test for an empty squad comes first, as there would be nothing to draw from. Otherwise
    // the loop ends when no bench cell is free, which works because AddUnit puts each hero on the
    // cell just found.
    while (!kinds.empty() && SelectSpawnPosition(true, cell)) {
        const auto& kind = kinds.at(static_cast<std::size_t>(Random.Next(static_cast<std::int32_t>(kinds.size()))));
        auto source = env.GetUnitSource(kind, static_cast<int>(Conf::HeroMergeList.size()));
        if (!source) throw std::runtime_error("CheatFillBoard: no unit source for " + kind);
        env.AddSourceObject(source);
        source->Position = cell;
        AddUnit(*source, true, true);
    }
    env.DebugPlacementLimit();
    SyncCanvasButtons();
    Arena().SyncInactiveHighlights();
}

}  // namespace Game
