// The board manager's pull, placement and sale: heroes bought onto the bench, room bought on the
// placement rows, heroes sold back for coins, the bench tidied, and how a unit enters and leaves the board.

#include "game/app/TutorialManager.h"
#include "game/combat/ai/UnitController.h"
#include "game/combat/board/ArenaManager.h"
#include "game/combat/board/HexagonalCell.h"
#include "game/combat/board/SellSphereContainer.h"
#include "game/combat/effects/EffectFactory.h"
#include "game/combat/passives/AbstractUnitPassive.h"
#include "game/combat/run/Combat.h"
#include "game/combat/run/CombatManager.h"
#include "game/combat/units/Buff.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitManager.h"
#include "game/combat/units/UnitSource.h"
#include "game/config/CombatRecords.h"
#include "game/config/Conf.h"
#include "game/config/References.h"
#include "game/screens/combat/CombatUI.h"
#include "game/state/CastleEnv.h"
#include "game/state/CombatEnv.h"
#include "game/state/DailyQuestsEnv.h"
#include "game/ui/PressWidgets.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace Game {

namespace {

ArenaManager& Arena() { return ArenaManager::Instance(); }

CombatUI* Hud() { return Combat::HasInstance() ? Combat::Instance().CombatUI() : nullptr; }

// The price doubles with each star: 2 coins for one star, 4 for two, 8 for three. The clamp keeps
// the shift between 0 and 30, so the result stays positive and fits an int.
int SellPrice(int stars) { return 1 << std::clamp(stars, 0, 30); }

// The squad's heroes in slot order; on an empty board the first pull prefers the front-line classes.
std::vector<std::string> PullCandidates(bool boardHasPlayerUnits) {
    std::vector<std::string> kinds;
    for (const auto& slot : CastleEnv::Instance().SelectedUnits())
        if (slot && !slot->empty()) kinds.push_back(*slot);
    // With a hero already on the board the whole squad is open to the draw, and the class
    // preference no longer applies.
    if (boardHasPlayerUnits) return kinds;
    const auto& preferred = References::COMBAT_FIRST_PULL_PRIO_CLASSES;
    std::vector<std::string> front;
    for (const auto& kind : kinds)
        if (std::find(preferred.begin(), preferred.end(), Conf::GetHeroClass(kind)) != preferred.end())
            front.push_back(kind);
    // A squad without a preferred class falls back to all its heroes, so the first pull still has
    // something to choose from.
    return front.empty() ? kinds : front;
}

// Highest key first; equal keys keep their order.
template <typename T, typename Key>
void SortDescending(std::vector<T>& items, Key key) {
    // Sorts positions instead of the items, so that the original position can settle a tie. Keys
    // 1, 3, 1 give the order 1, 0, 2: the highest first, then the two equal ones as they stood.
    std::vector<std::size_t> order(items.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const int ka = key(items[a]);
        const int kb = key(items[b]);
        return ka != kb ? ka > kb : a < b;
    });
    std::vector<T> sorted;
    sorted.reserve(items.size());
    for (std::size_t index : order) sorted.push_back(items[index]);
    items = std::move(sorted);
}

}  // namespace

// Finds a cell, takes the coins, draws a hero and puts it in both the store and the board. With
// too few coins it returns without a change; with a full bench it throws before paying.
void CombatManager::AddPlayerUnit() {
    auto& env = CombatEnv::Instance();
    if (env.Coins() < References::COMBAT_PULL_HERO_COST) return;

    auto* tutorial = TutorialManager::HasInstance() ? &TutorialManager::Instance() : nullptr;
    const auto step = tutorial ? tutorial->CombatCurrentStep() : CombatTutorialStep::Completed;
    const bool tutorialPull = step == CombatTutorialStep::PullFirstHero || step == CombatTutorialStep::PullSecondHero;

    // The cell is found before anything is paid, so a full bench never costs coins.
    CellPosition cell = TutorialManager::CombatTutorialStartPosition;
    // A tutorial pull skips the search and uses the tutorial's fixed start cell, from which the
    // next step has the player drag.
    if (!tutorialPull && !SelectSpawnPosition(true, cell)) throw std::runtime_error("No position for unit");

    ChangeCoins(-References::COMBAT_PULL_HERO_COST);
    if (DailyQuestsEnv::HasInstance())
        DailyQuestsEnv::Instance().TryProgressTask(DailyQuestTask::CombatPullHero, 1, std::nullopt);

    std::shared_ptr<UnitSource> source;
    if (tutorialPull) {
        // Both pull steps are tried, so the code need not tell which one is open. The hero is
        // fixed as well, so the second pull gives one that can merge with the first.
        tutorial->TryCompleteCombatStep(CombatTutorialStep::PullFirstHero);
        tutorial->TryCompleteCombatStep(CombatTutorialStep::PullSecondHero);
        source = env.GetUnitSource("hr_knight", 1);
    } else {
        const auto candidates = PullCandidates(!UnitManager::Instance().GetPlayerUnits().empty());
        const auto& kind =
            candidates.at(static_cast<std::size_t>(Random.Next(static_cast<std::int32_t>(candidates.size()))));
        // The values of all chosen masteries of this type add up. With 10 and 5 the hero has a 15
        // percent chance to start with two stars instead of one.
        float chance = 0.0f;
        for (const auto& mastery : env.SelectedMasteryItems())
            if (mastery->Type == MasteryType::UpgradePull) chance += static_cast<float>(mastery->IntValue);
        source = env.GetUnitSource(kind, RandomTestPercent(chance) ? 2 : 1);
    }
    if (!source) throw std::runtime_error("AddPlayerUnit: no unit source");
    // Set before the source is stored and before AddUnit, which places the object on this cell.
    source->Position = cell;
    env.AddSourceObject(source);
    AddUnit(*source, true, true);
    // The step was read at the start and has been completed since, so the saved value is what
    // still tells the first pull from the second.
    if (tutorialPull)
        tutorial->TryShowCombatStep(step == CombatTutorialStep::PullFirstHero ? CombatTutorialStep::DragHero
                                                                              : CombatTutorialStep::MergeHeroes);

    SyncCanvasButtons();
    Arena().SyncInactiveHighlights();
}

// Heroes fill the two bench rows from the left and items from the right, so they meet only when
// the bench is nearly full. With a width of 5, heroes try (0, 0), (0, 1), (1, 0) and items (4, 0),
// (4, 1), (3, 0). Each bench cell is tried once.
bool CombatManager::SelectSpawnPosition(bool isUnit, CellPosition& cell) const {
    const int width = Arena().ArenaSize().x;
    for (int i = 0; i < 2 * width; ++i) {
        const CellPosition candidate{isUnit ? i / 2 : width - 1 - i / 2, i % 2};
        const auto* hex = Arena().GetCellAt(candidate);
        if (hex != nullptr && !hex->Occupied()) {
            cell = candidate;
            return true;
        }
    }
    // This is also a real cell, so callers must go by the returned value and not by the cell.
    cell = {0, 0};
    return false;
}

// Brings a unit onto the board in full: object, cell, health bar, controller, starting effects and
// events. The source needs its position first, and adding it to the run store is the caller's
// part. DisableUnit takes apart what is set up here.
Unit& CombatManager::AddUnit(const UnitSource& source, bool playSpawnVFX, bool playSpawnAnimation) {
    auto& unit = UnitManager::Instance().AddUnit(source, playSpawnVFX, playSpawnAnimation);
    Arena().AddObjectPosition(unit, source.Position, true);
    if (auto* hud = Hud()) hud->AddHealthBar(unit);

    auto controller = std::make_shared<UnitController>();
    controller->Init(unit);
    _unitControllers[unit.ObjectIndex()] = controller;

    // Mastery effects go to the player's units only, while the passives below are applied to units
    // of either side.
    if (unit.Team() == UnitTeam::TeamPlayer)
        for (const auto& mastery : CombatEnv::Instance().SelectedMasteryItems())
            if (mastery->Type == MasteryType::Effect && mastery->Effect)
                unit.AddCombatEffect(EffectFactory::Create(mastery->Effect, EffectSourceType::Buff), true, false);
    for (const auto& passive : {unit.Passive1(), unit.Passive2()})
        if (passive)
            if (auto effect = passive->OnStartEffect(unit)) unit.AddCombatEffect(effect, true, false);

    SubscribeObject(unit);
    if (source.Data && source.Data->PlayUpgradeOnAppear) {
        // Cleared before the effect plays, so the unit does not show its upgrade again when it is
        // next added from the same data.
        source.Data->PlayUpgradeOnAppear = false;
        unit.PlayUpgrade();
    }
    return unit;
}

// Like the version for items, with the death event added. Clearing the list first keeps a repeated
// call from running each handler twice.
void CombatManager::SubscribeObject(Unit& unit) {
    auto& subscriptions = _objectSubscriptions[unit.ObjectIndex()];
    subscriptions.clear();
    subscriptions.push_back(unit.OnDeath.Subscribe(*this, [this](Unit& dead) { OnDeathUnit(dead); }));
    subscriptions.push_back(unit.OnBeginDragEvent.Subscribe(*this, [this](Unit& u) { OnBeginDragUnit(u); }));
    subscriptions.push_back(unit.OnDragEvent.Subscribe(*this, [this](Unit& u) { OnDragUnit(u); }));
    subscriptions.push_back(
        unit.OnEndDragEvent.Subscribe(*this, [this](Unit& u, DragResult& result) { OnEndDragUnit(u, result); }));
    subscriptions.push_back(unit.OnPointerClickEvent.Subscribe(*this, [this](Unit& u) { OnPointerClickUnit(u); }));
}

// Counts entries of the run store, not objects on the board, so a move must reach the store before
// the number is right.
int CombatManager::GetUnitsInPlacementCount() const {
    const auto& sources = CombatEnv::Instance().SourceObjects();
    return static_cast<int>(std::count_if(sources.begin(), sources.end(), [](const auto& source) {
        return Arena().IsPlacementPosition(source->Position);
    }));
}

// True while there is room for one more: with a limit of 3, two placed units give true and three
// give false. DropUnit asks this before it judges a cell.
bool CombatManager::CanAddUnitToPlacement() const {
    return GetUnitsInPlacementCount() < CombatEnv::Instance().PlacementLimit();
}

// This path does not go through ChangeCoins, so the coin display is updated here. The buttons come
// last, as the new limit and the coins left both affect them.
void CombatManager::BuyPlacementLimit() {
    CombatEnv::Instance().BuyPlacementLimit();
    if (DailyQuestsEnv::HasInstance())
        DailyQuestsEnv::Instance().TryProgressTask(DailyQuestTask::CombatExpandSquad, 1, std::nullopt);
    if (auto* hud = Hud()) hud->SetCoins(CombatEnv::Instance().Coins());
    SyncPlacementLimit();
    SyncCanvasButtons();
}

// The shown number adds _filledPlacementUnits to the count from the store; CanAddUnitToPlacement
// uses the store's count alone.
void CombatManager::SyncPlacementLimit() {
    if (auto* hud = Hud())
        hud->SetPlacementLimit(CombatEnv::Instance().PlacementLimit(),
                               GetUnitsInPlacementCount() + _filledPlacementUnits);
}

// Works out from the current state what the player can do, so it should be called after any change
// to coins, bench or placement. It returns quietly when a manager is missing.
void CombatManager::SyncCanvasButtons() {
    if (!UnitManager::HasInstance() || !ArenaManager::HasInstance()) return;
    const auto& env = CombatEnv::Instance();
    const int coins = env.Coins();
    const bool canPull = !_isPlaying && coins >= References::COMBAT_PULL_HERO_COST && Arena().HasFreeSpawnPosition();
    // A cost of zero or less turns the purchase off. If a pull cost 10, a player with 15 coins and
    // an offer at 8 would keep 7, too few for a pull, and so could buy only with a hero on the
    // board.
    const int cost = env.GetBuyPlacementLimitCost();
    // A purchase never leaves a player without units unable to pull.
    const bool canBuy =
        !_isPlaying && cost > 0 && coins >= cost &&
        (coins - cost >= References::COMBAT_PULL_HERO_COST || !UnitManager::Instance().GetPlayerUnits().empty());
    if (auto* hud = Hud()) hud->SyncButtons(_isPlaying, canPull, canBuy, cost);
    SyncPlacementLimit();
    UpdateButtonLoops(canPull, canBuy);
}

// A button pulses only when its action is possible and the player also holds at least the notify
// amount, so a purchase that is barely affordable does not call for attention.
void CombatManager::UpdateButtonLoops(bool canPull, bool canBuy) {
    auto* hud = Hud();
    if (hud == nullptr) return;
    const bool rich = CombatEnv::Instance().Coins() >= References::COMBAT_NOTIFY_COINS;
    if (auto* pulse = hud->pullHeroScaleAnimation.TryGet()) pulse->ChangeLoop(canPull && rich);
    if (auto* pulse = hud->buyLimitScaleAnimation.TryGet()) pulse->ChangeLoop(canBuy && rich);
}

// Gives the price of one hero or of all that would be sold with it, and must pick the same heroes
// as SellUnit. A placed one-star hero with a one-star and a two-star of its kind on the bench
// brings 2 + 2 + 4 = 8; another placed hero of that kind is not counted.
int CombatManager::CalcSellCost(const Unit& unit, bool sellAll) const {
    if (!sellAll) return SellPrice(unit.Data()->Stars());
    int price = 0;
    for (const auto& source : CombatEnv::Instance().SourceObjects()) {
        const auto* unitSource = dynamic_cast<const UnitSource*>(source.get());
        if (unitSource == nullptr || !unitSource->Data || unitSource->Data->Kind() != unit.Data()->Kind()) continue;
        // Bench heroes of the kind, and the sold hero itself wherever it stands.
        if (!Arena().IsPlacementPosition(source->Position) || source->Position == unit.OccupiedPosition())
            price += SellPrice(unitSource->Data->Stars());
    }
    return price;
}

void CombatManager::SellUnit(Unit& unit, bool sellAll) {
    // Worked out before anything is sold, since it reads the hero and the sources that are about
    // to be removed.
    const int price = CalcSellCost(unit, sellAll);
    auto sellOne = [this](Unit& sold) {
        // The cell is saved before the hero's object is removed, because both store calls below
        // find the source by it. Unequipping comes before the source is dropped, as it would throw
        // without one.
        const CellPosition cell = sold.OccupiedPosition();
        RemoveUnit(sold);
        UnequipSourceObject(cell);
        CombatEnv::Instance().RemoveSourceObject(cell);
    };
    if (!sellAll) {
        sellOne(unit);
    } else {
        const std::string kind = unit.Data()->Kind();
        // The heroes are collected first and sold afterwards, because each sale changes the list
        // of player units. The handles let the second loop skip one that is already gone.
        std::vector<platform::Handle<Unit>> sold;
        for (Unit* other : UnitManager::Instance().GetPlayerUnits()) {
            if (other->Data() == nullptr || other->Data()->Kind() != kind) continue;
            // Placed heroes are spared, except for the one that was dragged to the zone.
            if (other != &unit && Arena().IsPlacementPosition(other->OccupiedPosition())) continue;
            sold.emplace_back(*other);
        }
        for (auto& handle : sold)
            if (auto* other = handle.TryGet()) sellOne(*other);
    }
    // The coins arrive once, as a single sum, after all the sales.
    ChangeCoins(price);
    Arena().SellSphereContainer().SellHeroSound();
    FillFromBuffBuffer();
}

// Lines up the bench again, heroes from the left by stars and items from the right by rarity, the
// highest at the outer ends. Placement cells are not touched. Objects are all taken off before
// they are set down in their new order, so a cell still in use cannot block one.
void CombatManager::SortSpawn() {
    auto& env = CombatEnv::Instance();
    auto& arena = Arena();
    auto& registry = UnitManager::Instance();

    std::vector<std::shared_ptr<UnitSource>> unitSources;
    std::vector<std::shared_ptr<BuffSource>> buffSources;
    for (const auto& source : env.SourceObjects()) {
        if (!Arena().IsSpawnPosition(source->Position)) continue;
        if (auto unitSource = std::dynamic_pointer_cast<UnitSource>(source)) unitSources.push_back(unitSource);
        else if (auto buffSource = std::dynamic_pointer_cast<BuffSource>(source))
            buffSources.push_back(buffSource);
    }
    SortDescending(unitSources, [](const auto& source) { return source->Data->Stars(); });
    SortDescending(buffSources, [](const auto& source) { return static_cast<int>(source->Data->GetBuffRarity()); });

    // Each source with the object that stands on its cell, when one does.
    auto withObjects = [&](const auto& sources) {
        std::vector<std::pair<std::shared_ptr<AbstractObjectSource>, IDragableObject*>> entries;
        // A source without an object on its cell is left out and keeps its position.
        for (const auto& source : sources)
            if (auto* object = dynamic_cast<IDragableObject*>(registry.GetObject(source->Position)))
                entries.emplace_back(source, object);
        return entries;
    };
    // The pairs are made before anything moves, because the lookup goes by the cell each source
    // has now.
    const auto unitEntries = withObjects(unitSources);
    const auto buffEntries = withObjects(buffSources);
    for (const auto& entry : unitEntries) arena.RemoveObjectPosition(*entry.second);
    for (const auto& entry : buffEntries) arena.RemoveObjectPosition(*entry.second);

    const int width = Arena().ArenaSize().x;
    const int unitCount = static_cast<int>(unitEntries.size());
    const int buffCount = static_cast<int>(buffEntries.size());
    const int lastUnitColumn = (unitCount - 1) / 2;
    const int lastBuffColumn = width - 1 - (buffCount - 1) / 2;
    // Tells whether the last hero and the last item fall in the same column. With a width of 5 and
    // five of each, the heroes end in column 2 and the items in 4 - 2 = 2. The counts are tested
    // because an empty side has no last column.
    const bool shared = unitCount > 0 && buffCount > 0 && lastUnitColumn == lastBuffColumn;

    auto move = [&](const std::shared_ptr<AbstractObjectSource>& source, IDragableObject& object, CellPosition to) {
        // The position is read at the moment of the move, since an earlier move in this sort may
        // have changed it. An entry already in place needs no store call but is still put back on
        // the board.
        if (source->Position != to) env.MoveSourceObject(source->Position, to);
        arena.AddObjectPosition(object, to, true);
    };
    for (int k = 0; k < unitCount; ++k) {
        const int column = k / 2;
        int row = k % 2;
        // In a shared column the last hero takes row 1 and leaves row 0 to the last item. In the
        // example above they end on (2, 1) and (2, 0) instead of both on (2, 0).
        if (shared && column == lastUnitColumn) row = 1 - row;
        move(unitEntries[static_cast<std::size_t>(k)].first, *unitEntries[static_cast<std::size_t>(k)].second,
             {column, row});
    }
    for (int k = 0; k < buffCount; ++k)
        move(buffEntries[static_cast<std::size_t>(k)].first, *buffEntries[static_cast<std::size_t>(k)].second,
             {width - 1 - k / 2, k % 2});
    arena.SyncInactiveHighlights();
}

// Picks the removal that fits the object's real type. A null pointer matches neither cast and
// throws like an unknown type.
void CombatManager::RemoveDragableObject(IDragableObject* object) {
    if (auto* unit = dynamic_cast<Unit*>(object)) RemoveUnit(*unit);
    else if (auto* buff = dynamic_cast<Buff*>(object))
        RemoveBuff(*buff);
    else
        throw std::invalid_argument("Unexpected object type");
}

// Removes the unit from the board and the registry but not from the run store; selling and merging
// take its source out themselves. The unit must not be used after this call.
void CombatManager::RemoveUnit(Unit& unit) {
    DisableUnit(unit);
    if (UnitManager::HasInstance() && !unit.IsDestroyed()) UnitManager::Instance().RemoveUnit(unit.ObjectIndex());
}

// Frees the cell and drops the health bar, the events and the controller, while the object itself
// remains. This lets a dead unit play its last animation without taking part in the fight.
void CombatManager::DisableUnit(Unit& unit) {
    if (ArenaManager::HasInstance()) Arena().RemoveObjectPosition(unit);
    if (auto* hud = Hud()) hud->RemoveHealthBar(unit.ObjectIndex());
    UnsubscribeObject(unit.ObjectIndex());
    _unitControllers.erase(unit.ObjectIndex());
}

// The unit leaves play at once, while its object is removed later by a task that nobody waits for.
// The handle lets that task notice if the unit is gone by then.
void CombatManager::OnDeathUnit(Unit& unit) {
    DisableUnit(unit);
    AsyncRemoveUnit(platform::Handle<Unit>(unit)).Forget();
}

platform::Task<void> CombatManager::AsyncRemoveUnit(platform::Handle<Unit> unit) {
    // Read before the wait, because the unit may no longer exist when the task resumes.
    const int objectIndex = unit->ObjectIndex();
    co_await unit->PlayDeath();
    // The fight may have been closed or the unit removed during the animation, so the registry and
    // the unit are both checked again.
    if (UnitManager::HasInstance() && unit && !unit->IsDestroyed()) UnitManager::Instance().RemoveUnit(objectIndex);
}

}  // namespace Game
