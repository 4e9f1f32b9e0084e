// The board manager's merging: two equal heroes become one with a star more, two equal items one of the
// next rarity; the merge buttons merge the whole board until nothing merges. Administrators can add items.

#include "game/combat/board/ArenaManager.h"
#include "game/combat/run/CombatManager.h"
#include "game/combat/units/Buff.h"
#include "game/combat/units/BuffData.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitManager.h"
#include "game/combat/units/UnitSource.h"
#include "game/screens/combat/CombatUI.h"
#include "game/state/CombatEnv.h"
#include "hollowgate/core/Hollowgate.h"

#include <stdexcept>

namespace Game {

namespace {

// The sources of the type, those on placement cells first, otherwise in run-store order.
template <typename T>
std::vector<std::shared_ptr<T>> MergeCandidates() {
    std::vector<std::shared_ptr<T>> placed;
    std::vector<std::shared_ptr<T>> rest;
    for (const auto& object : CombatEnv::Instance().SourceObjects())
        if (auto source = std::dynamic_pointer_cast<T>(object))
            (ArenaManager::Instance().IsPlacementPosition(source->Position) ? placed : rest).push_back(source);
    placed.insert(placed.end(), rest.begin(), rest.end());
    return placed;
}

}  // namespace

Buff& CombatManager::AddBuff(const BuffSource& source) {
    auto& buff = UnitManager::Instance().AddBuff(source);
    ArenaManager::Instance().AddObjectPosition(buff, source.Position, true);
    return buff;
}

// The item that a merge pushed off a hero goes back to the bench, or waits in the drop buffer.
static void ReturnToBench(CombatManager& manager, const std::shared_ptr<IBuffData>& data) {
    auto& env = CombatEnv::Instance();
    auto source = env.GetBuffSource(data);
    CellPosition cell{};
    if (manager.SelectSpawnPosition(false, cell)) {
        source->Position = cell;
        env.AddSourceObject(source);
        manager.AddBuff(*source);
    } else {
        env.AddDropBuffer(source);
    }
}

template <>
void CombatManager::MergeSpawn<UnitSource>() {
    auto& env = CombatEnv::Instance();
    auto& arena = ArenaManager::Instance();
    bool merged = true;
    while (merged) {
        merged = false;
        const auto sources = MergeCandidates<UnitSource>();
        for (std::size_t i = 0; i < sources.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < sources.size() && !merged; ++j) {
                const auto& a = sources[i];
                const auto& b = sources[j];
                if (arena.IsPlacementPosition(a->Position) && arena.IsPlacementPosition(b->Position)) continue;
                if (!a->Data->CanMerge(*b->Data)) continue;
                auto* kept = dynamic_cast<Unit*>(UnitManager::Instance().GetObject(a->Position));
                auto* absorbed = dynamic_cast<Unit*>(UnitManager::Instance().GetObject(b->Position));
                env.RemoveSourceObject(std::static_pointer_cast<AbstractObjectSource>(b));
                for (const auto& rest : a->Data->Upgrade(*b->Data)) ReturnToBench(*this, rest);
                if (auto* hud = HUD()) hud->SetBuffBuffer(static_cast<int>(env.DropBuffer().size()));
                if (absorbed != nullptr) {
                    arena.RemoveObjectPosition(*absorbed);
                    if (auto* hud = HUD()) hud->RemoveHealthBar(absorbed->ObjectIndex());
                    _unitControllers.erase(absorbed->ObjectIndex());
                    UnitManager::Instance().RemoveUnit(absorbed->ObjectIndex());
                }
                if (kept != nullptr) {
                    kept->PlayUpgrade();
                    kept->SyncUnit(true);
                    if (auto* hud = HUD()) hud->SyncHealthBarEquipBuff(kept->ObjectIndex());
                }
                merged = true;
            }
    }
    FillFromBuffBuffer();
    SyncCanvasButtons();
    arena.SyncInactiveHighlights();
}

template <>
void CombatManager::MergeSpawn<BuffSource>() {
    auto& env = CombatEnv::Instance();
    auto& arena = ArenaManager::Instance();
    bool merged = true;
    while (merged) {
        merged = false;
        const auto sources = MergeCandidates<BuffSource>();
        for (std::size_t i = 0; i < sources.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < sources.size() && !merged; ++j) {
                const auto& dragged = sources[i];
                const auto& target = sources[j];
                if (!dragged->Data->CanMerge(*target->Data)) continue;
                const CellPosition cell = target->Position;
                for (const auto& source : {dragged, target})
                    if (auto* object = UnitManager::Instance().GetObject(source->Position)) {
                        arena.RemoveObjectPosition(*dynamic_cast<IDragableObject*>(object));
                        UnitManager::Instance().RemoveBuff(source->ObjectIndex);
                    }
                env.RemoveSourceObject(std::static_pointer_cast<AbstractObjectSource>(dragged));
                target->Data->Upgrade(*dragged->Data);
                env.RemoveSourceObject(std::static_pointer_cast<AbstractObjectSource>(target));
                auto renewed = env.GetBuffSource(target->Data);
                renewed->Position = cell;
                env.AddSourceObject(renewed);
                AddBuff(*renewed);
                merged = true;
            }
    }
    FillFromBuffBuffer();
    SyncCanvasButtons();
    arena.SyncInactiveHighlights();
}

void CombatManager::AddBuff() {
    if (_isPlaying || !Hollowgate::Hollowgate::IsAdmin()) return;
    CellPosition cell{};
    if (!SelectSpawnPosition(false, cell)) throw std::runtime_error("No position for buff equip");
    auto& env = CombatEnv::Instance();
    static constexpr BuffType Types[] = {BuffType::Sword, BuffType::Staff, BuffType::Armor, BuffType::Bow,
                                         BuffType::Shield};
    auto source = env.GetBuffSource(Types[Random.Next(5)], BuffRarity::Common);
    source->Position = cell;
    env.AddSourceObject(source);
    AddBuff(*source);
}

void CombatManager::AddBook() {
    if (_isPlaying || !Hollowgate::Hollowgate::IsAdmin()) return;
    CellPosition cell{};
    if (!SelectSpawnPosition(false, cell)) throw std::runtime_error("No position for buff equip");
    auto& env = CombatEnv::Instance();
    static constexpr BuffRarity Rarities[] = {BuffRarity::Common, BuffRarity::Rare, BuffRarity::Legend};
    auto source = env.GetBuffSource(BuffType::Book, Rarities[Random.Next(3)]);
    source->Position = cell;
    env.AddSourceObject(source);
    AddBuff(*source);
}

}  // namespace Game
