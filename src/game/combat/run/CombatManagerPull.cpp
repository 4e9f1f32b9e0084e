// The board manager's pull, placement and sale: heroes bought onto the bench, room bought on the
// placement rows, heroes sold back for coins, the bench tidied, and how a unit enters and leaves the board.

#include "game/app/TutorialManager.h"
#include "game/combat/ai/UnitController.h"
#include "game/combat/board/ArenaManager.h"
#include "game/combat/board/HexagonalCell.h"
#include "game/combat/effects/EffectDesc.h"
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
#include "game/config/QuestRecords.h"
#include "game/config/References.h"
#include "game/screens/combat/CombatUI.h"
#include "game/state/CastleEnv.h"
#include "game/state/CombatEnv.h"
#include "game/state/DailyQuestsEnv.h"
#include "platform/core/StableSort.h"

#include <algorithm>
#include <stdexcept>

namespace Game {

int CombatManager::GetUnitsInPlacementCount() const {
    const auto& sources = CombatEnv::Instance().SourceObjects();
    return static_cast<int>(std::count_if(sources.begin(), sources.end(), [](const auto& source) {
        return ArenaManager::Instance().IsPlacementPosition(source->Position);
    }));
}

bool CombatManager::CanAddUnitToPlacement() const {
    return GetUnitsInPlacementCount() < CombatEnv::Instance().PlacementLimit();
}

bool CombatManager::SelectSpawnPosition(bool isUnit, CellPosition& cell) const {
    const auto& arena = ArenaManager::Instance();
    const int width = arena.ArenaSize().x;
    for (int i = 0; i < 2 * width; ++i) {
        const CellPosition candidate{isUnit ? i / 2 : width - 1 - i / 2, i % 2};
        const auto* at = arena.GetCellAt(candidate);
        if (at != nullptr && !at->Occupied()) {
            cell = candidate;
            return true;
        }
    }
    cell = {0, 0};
    return false;
}

Unit& CombatManager::AddUnit(const UnitSource& source, bool playSpawnVFX, bool playSpawnAnimation) {
    auto& unit = UnitManager::Instance().AddUnit(source, playSpawnVFX, playSpawnAnimation);
    ArenaManager::Instance().AddObjectPosition(unit, source.Position, true);
    if (auto* hud = HUD()) hud->AddHealthBar(unit);
    auto controller = std::make_shared<UnitController>();
    controller->Init(unit);
    _unitControllers[unit.ObjectIndex()] = controller;
    if (unit.Team() == UnitTeam::TeamPlayer)
        for (const auto& mastery : CombatEnv::Instance().SelectedMasteryItems())
            if (mastery->Type == MasteryType::Effect && mastery->Effect)
                unit.AddCombatEffect(EffectFactory::Create(mastery->Effect, EffectSourceType::Buff), true, false);
    for (const auto& passive : {unit.Passive1(), unit.Passive2()})
        if (passive)
            if (auto effect = passive->OnStartEffect(unit)) unit.AddCombatEffect(effect, true, false);
    // A fallen unit leaves the fight's bookkeeping at once and the board once its death has played.
    unit.OnDeath.Add(unit, [this](Unit& dead) {
        const int index = dead.ObjectIndex();
        if (ArenaManager::HasInstance() && ArenaManager::Instance().GetCellAt(dead.Position()) != nullptr)
            ArenaManager::Instance().RemoveObjectPosition(dead);
        if (auto* hud = HUD()) hud->RemoveHealthBar(index);
        _unitControllers.erase(index);
        platform::Handle<Unit> handle(&dead);
        [](platform::Handle<Unit> unit, int objectIndex) -> platform::Task<void> {
            co_await unit->PlayDeath();
            if (unit && UnitManager::HasInstance()) UnitManager::Instance().RemoveUnit(objectIndex);
        }(handle, index)
                                                                .Forget();
    });
    if (source.Data && source.Data->PlayUpgradeOnAppear) {
        source.Data->PlayUpgradeOnAppear = false;
        unit.PlayUpgrade();
    }
    return unit;
}

void CombatManager::SyncPlacementLimit() {
    if (auto* hud = HUD()) hud->SetPlacementLimit(CombatEnv::Instance().PlacementLimit(), GetUnitsInPlacementCount());
}

void CombatManager::SyncCanvasButtons() {
    if (!UnitManager::HasInstance() || !ArenaManager::HasInstance()) return;
    const auto& env = CombatEnv::Instance();
    const int coins = env.Coins();
    const bool canPull =
        !_isPlaying && coins >= References::COMBAT_PULL_HERO_COST && ArenaManager::Instance().HasFreeSpawnPosition();
    const int cost = env.GetBuyPlacementLimitCost();
    const bool canBuy = !_isPlaying && cost > 0 && coins >= cost &&
                        (coins - cost > 2 || !UnitManager::Instance().GetPlayerUnits().empty());
    if (auto* hud = HUD()) hud->SyncButtons(_isPlaying, canPull, canBuy, cost);
    SyncPlacementLimit();
}

void CombatManager::AddPlayerUnit() {
    auto& env = CombatEnv::Instance();
    if (env.Coins() < References::COMBAT_PULL_HERO_COST) return;
    auto* tutorial = TutorialManager::HasInstance() ? &TutorialManager::Instance() : nullptr;
    const auto step = tutorial != nullptr ? tutorial->CombatCurrentStep() : CombatTutorialStep::Completed;
    const bool tutorialPull = step == CombatTutorialStep::PullFirstHero || step == CombatTutorialStep::PullSecondHero;
    // The cell is found before anything is paid, so a full bench never costs coins.
    CellPosition cell = TutorialManager::CombatTutorialStartPosition;
    if (!tutorialPull && !SelectSpawnPosition(true, cell)) throw std::runtime_error("No position for unit");
    ChangeCoins(-References::COMBAT_PULL_HERO_COST);
    if (DailyQuestsEnv::HasInstance())
        DailyQuestsEnv::Instance().TryProgressTask(DailyQuestTask::CombatPullHero, 1, std::nullopt);

    std::shared_ptr<UnitSource> source;
    if (tutorialPull) {
        tutorial->TryCompleteCombatStep(CombatTutorialStep::PullFirstHero);
        tutorial->TryCompleteCombatStep(CombatTutorialStep::PullSecondHero);
        source = env.GetUnitSource("hr_knight", 1);
    } else {
        std::vector<std::string> kinds;
        if (CastleEnv::HasInstance())
            for (const auto& slot : CastleEnv::Instance().SelectedUnits())
                if (slot && !slot->empty()) kinds.push_back(*slot);
        if (UnitManager::Instance().GetPlayerUnits().empty()) {
            std::vector<std::string> first;
            const auto& classes = References::COMBAT_FIRST_PULL_PRIO_CLASSES;
            for (const auto& kind : kinds)
                if (std::find(classes.begin(), classes.end(), Conf::GetHeroClass(kind)) != classes.end())
                    first.push_back(kind);
            if (!first.empty()) kinds = std::move(first);
        }
        if (kinds.empty()) throw std::runtime_error("AddPlayerUnit: the squad is empty");
        const auto& kind = kinds[static_cast<std::size_t>(Random.Next(static_cast<std::int32_t>(kinds.size())))];
        int chance = 0;
        for (const auto& mastery : env.SelectedMasteryItems())
            if (mastery->Type == MasteryType::UpgradePull) chance += mastery->IntValue;
        source = env.GetUnitSource(kind, RandomTestPercent(chance) ? 2 : 1);
    }
    if (!source) throw std::runtime_error("AddPlayerUnit: no unit template for the pulled hero");
    source->Position = cell;
    env.AddSourceObject(source);
    AddUnit(*source, true, true);
    SyncCanvasButtons();
    ArenaManager::Instance().SyncInactiveHighlights();
}

void CombatManager::BuyPlacementLimit() {
    auto& env = CombatEnv::Instance();
    env.BuyPlacementLimit();
    if (DailyQuestsEnv::HasInstance())
        DailyQuestsEnv::Instance().TryProgressTask(DailyQuestTask::CombatExpandSquad, 1, std::nullopt);
    if (auto* hud = HUD()) hud->SetCoins(env.Coins());
    SyncPlacementLimit();
    SyncCanvasButtons();
}

void CombatManager::SortSpawn() {
    auto& env = CombatEnv::Instance();
    auto& arena = ArenaManager::Instance();
    std::vector<std::shared_ptr<UnitSource>> unitSources;
    std::vector<std::shared_ptr<BuffSource>> itemSources;
    for (const auto& object : env.SourceObjects()) {
        if (!arena.IsSpawnPosition(object->Position)) continue;
        if (auto unit = std::dynamic_pointer_cast<UnitSource>(object)) unitSources.push_back(unit);
        else if (auto item = std::dynamic_pointer_cast<BuffSource>(object))
            itemSources.push_back(item);
    }
    platform::StableSort(unitSources, [](const auto& a, const auto& b) { return a->Data->Stars() > b->Data->Stars(); });
    platform::StableSort(
        itemSources, [](const auto& a, const auto& b) { return a->Data->GetBuffRarity() > b->Data->GetBuffRarity(); });
    std::vector<std::pair<std::shared_ptr<AbstractObjectSource>, IDragableObject*>> units;
    std::vector<std::pair<std::shared_ptr<AbstractObjectSource>, IDragableObject*>> items;
    for (const auto& source : unitSources)
        if (auto* object = dynamic_cast<IDragableObject*>(UnitManager::Instance().GetObject(source->Position)))
            units.emplace_back(source, object);
    for (const auto& source : itemSources)
        if (auto* object = dynamic_cast<IDragableObject*>(UnitManager::Instance().GetObject(source->Position)))
            items.emplace_back(source, object);
    for (auto& [source, object] : units) arena.RemoveObjectPosition(*object);
    for (auto& [source, object] : items) arena.RemoveObjectPosition(*object);
    const int width = arena.ArenaSize().x;
    const int unitCount = static_cast<int>(units.size());
    const int itemCount = static_cast<int>(items.size());
    const int unitLast = (unitCount - 1) / 2;
    const int itemLast = width - 1 - (itemCount - 1) / 2;
    const bool shared = unitCount > 0 && itemCount > 0 && unitLast == itemLast;
    const auto move = [&](const std::shared_ptr<AbstractObjectSource>& source, IDragableObject& object,
                          CellPosition target) {
        env.MoveSourceObject(source->Position, target);
        arena.AddObjectPosition(object, target, true);
    };
    for (int k = 0; k < unitCount; ++k) {
        int row = k % 2;
        if (shared && k / 2 == unitLast) row = 1 - row;
        move(units[static_cast<std::size_t>(k)].first, *units[static_cast<std::size_t>(k)].second, {k / 2, row});
    }
    for (int k = 0; k < itemCount; ++k)
        move(items[static_cast<std::size_t>(k)].first, *items[static_cast<std::size_t>(k)].second,
             {width - 1 - k / 2, k % 2});
    arena.SyncInactiveHighlights();
}

}  // namespace Game
