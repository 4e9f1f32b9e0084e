// Building a level: the board of the run's current level from its layout and the run store's saved board,
// the enemies' items flying in, the drop buffer emptied onto the bench and free places filled before a round.

#include "game/app/SoundManager.h"
#include "game/app/TutorialManager.h"
#include "game/combat/board/ArenaManager.h"
#include "game/combat/board/Hexagonal.h"
#include "game/combat/run/Combat.h"
#include "game/combat/run/CombatManager.h"
#include "game/combat/units/Buff.h"
#include "game/combat/units/BuffData.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitManager.h"
#include "game/combat/units/UnitSource.h"
#include "game/config/CombatRecords.h"
#include "game/config/Conf.h"
#include "game/config/LevelRecords.h"
#include "game/screens/combat/CombatUI.h"
#include "game/state/CombatEnv.h"
#include "game/state/DungeonEnv.h"
#include "game/ui/PressWidgets.h"
#include "hollowgate/core/Hollowgate.h"
#include "platform/animation/Sequence.h"
#include "platform/animation/Tweens.h"
#include "platform/core/StableSort.h"
#include "platform/scene/GameObject.h"

#include <cmath>
#include <stdexcept>

namespace Game {

namespace {

// Where the enemies' items gather before they fly to their carriers: three columns, three apart.
constexpr int FlightColumns = 3;
constexpr float FlightSpacing = 3.0f;
// Centre of the gathering grid, in the local space the flight runs in. The columns stand at x 1.5,
// 4.5 and 7.5, and the rows are centred on z 8.
constexpr glm::vec3 FlightBase{4.5f, 2.0f, 8.0f};
constexpr float FlightDuration = 1.5f;
constexpr float FlightStagger = 0.25f;
constexpr int FlightArcSamples = 12;
constexpr float FlightArcStrength = 0.35f;

// Takes a map number that counts from 1. The scan goes on after a hit so that a second row for the
// same map is noticed; both a missing and a duplicate row throw, because the arena cannot be built
// without one definite biome.
RegionBiome MapBiome(std::int32_t map) {
    std::shared_ptr<VORegionLevel> found;
    for (const auto& row : Conf::RegionLevels) {
        if (row->Level != map) continue;
        if (found)
            throw std::runtime_error("InitCombatScene: more than one region point for map " + std::to_string(map));
        found = row;
    }
    if (!found) throw std::runtime_error("InitCombatScene: no region point for map " + std::to_string(map));
    return found->Biome;
}

}  // namespace

// Full load of the scene: log, generator, arena and HUD are reset before the level is built.
// Combat::PlayNext skips this and goes straight to InitMapAsync, so between levels the draws
// continue where they stood and the arena keeps its biome.
platform::Task<void> CombatManager::InitCombatScene() {
    CombatLog.Clear();
    auto& env = CombatEnv::Instance();
    // Every load of the scene replays the run's draws from its stored seed.
    Random.Reseed(env.Seed());
    // CurrentMap counts from 0 and the region rows from 1, hence the added one. A dungeon has a
    // fixed biome and needs no region row.
    const RegionBiome biome = env.InDungeon() ? RegionBiome::Dungeon : MapBiome(env.CurrentMap() + 1);
    ArenaManager::Instance().InitArena(biome);
    if (auto* hud = HUD()) {
        hud->SetHealth(env.Tries());
        hud->SetCoins(env.Coins());
    }
    co_await InitMapAsync();
}

// Puts the current level on the board in three layers: the layout's obstacles and enemies, then
// the saved objects, then items from the drop buffer. It does not clear the board, so
// Combat::Dispose has to run before it when a level is already standing.
void CombatManager::InitMap() {
    // InitMapAsync flies whatever this list holds, so items left from the last level would fly
    // again.
    _enemyBuffs.clear();
    auto& env = CombatEnv::Instance();
    std::shared_ptr<VOLevel> level;
    std::shared_ptr<VOLevelStage> stage;
    if (env.InDungeon()) {
        const std::int32_t map = env.CurrentLevel() + 1;
        const auto& indexes = DungeonEnv::Instance().LevelIndexes();
        // The index below is unchecked, so a level outside the chosen list has to stop here.
        if (env.CurrentLevel() < 0 || static_cast<std::size_t>(env.CurrentLevel()) >= indexes.size())
            throw std::runtime_error("InitMap: no dungeon level chosen for stage " + std::to_string(map));
        // In a dungeon the stage number takes the place of the map, and the run's own list says
        // which layout of that stage is used. For CurrentLevel 2 that is map 3 with the index
        // stored at place 2.
        const std::int32_t index = indexes[static_cast<std::size_t>(env.CurrentLevel())];
        for (const auto& row : Conf::DungeonLevels)
            if (row->Map == map && row->Index == index) {
                level = row;
                break;
            }
        stage = Conf::GetDungeonStage(map);
    } else {
        // For CurrentMap 1 and CurrentLevel 4 this looks up map 2, layout index 4 and stage row 5.
        const std::int32_t map = env.CurrentMap() + 1;
        // Layouts count their levels from 0, as the run does; the stage rows count from 1.
        const std::int32_t index = env.CurrentLevel();
        for (const auto& row : Conf::Levels)
            if (row->Map == map && row->Index == index) {
                level = row;
                break;
            }
        stage = Conf::GetLevelStage(map, index + 1);
    }
    if (!level)
        throw std::runtime_error("InitMap: no level " + std::to_string(env.CurrentLevel() + 1) + " for map " +
                                 std::to_string(env.CurrentMap() + 1));

    const auto& words = VOCombatItem::ItemStringToTypeDict();
    for (const auto& entry : level->Level) {
        if (entry.Kind == "obstacle") {
            ArenaManager::Instance().AddObstacle(entry.Position);
            continue;
        }
        // The star count comes from the stage row, so the enemies of one level share it whatever
        // their kind.
        auto source = env.GetUnitSource(entry.Kind, stage->Stars);
        if (!source) {
            // A kind without a template cannot stand on the board; the rest of the level still can.
            Hollowgate::Hollowgate::ReportError("CombatManager", "InitMap: no unit template for kind " + entry.Kind);
            continue;
        }
        source->Position = entry.Position;
        for (const auto& word : entry.Buffs) {
            // An unknown item word throws, unlike an unknown unit kind above, which is reported
            // and skipped.
            const BuffType* type = words.TryGet(word);
            if (type == nullptr) throw std::runtime_error("InitMap: unknown item word '" + word + "'");
            auto item = env.GetBuffSource(*type, BuffRarity::Common);
            // The item takes its carrier's cell, which FlyEnemyBuff later reads as the place to
            // land.
            item->Position = entry.Position;
            _enemyBuffs.push_back(item);
            // The buff works on the unit's data before the unit is added. The flight that follows
            // is for show and changes no stats.
            source->Data->ApplyBuff(item->Data);
        }
        AddUnit(*source, true, true);
    }

    // A copy: entering the board may not change the saved list, but nothing here depends on that.
    const auto sources = env.SourceObjects();
    // The saved list mixes units and items under one base type, so the real type is found by
    // casting. An object that is neither throws, as it would otherwise vanish from the board
    // unnoticed.
    for (const auto& object : sources) {
        if (auto unit = std::dynamic_pointer_cast<UnitSource>(object)) AddUnit(*unit, false, true);
        else if (auto item = std::dynamic_pointer_cast<BuffSource>(object))
            AddBuff(*item);
        else
            throw std::runtime_error("InitMap: source is incorrect");
    }

    // Runs after the saved objects are back, so that the search for a spawn place sees the cells
    // they take.
    FillFromBuffBuffer();
    SyncCanvasButtons();
    UpdateMasteryListButton();

    // Counted from 1 to match the last stage: with ten stages, CurrentLevel 9 gives 10 and the
    // final stage panel shows.
    const std::int32_t stageNumber = env.CurrentLevel() + 1;
    const std::int32_t lastStage =
        env.InDungeon() ? DungeonEnv::Instance().LevelsCount() : Conf::GetMaxStage(env.CurrentMap() + 1);
    if (auto* hud = HUD()) {
        // A dungeon has no map number to show, so -1 is passed in its place.
        hud->SetMap(stageNumber, lastStage, env.InDungeon() ? -1 : env.CurrentMap() + 1);
        if (auto* panel = hud->finalStagePanel.TryGet()) {
            if (stageNumber == lastStage) panel->Show();
            else
                panel->Hide();
        }
    }
    if (SoundManager::HasInstance()) SoundManager::Instance().PlayOneShot(initMapSoundEvent);
}

// Builds the level at once and then waits until the last enemy item has landed. With no items
// there is nothing to wait for.
platform::Task<void> CombatManager::InitMapAsync() {
    InitMap();
    if (TutorialManager::HasInstance()) {
        auto& tutorial = TutorialManager::Instance();
        tutorial.TryShowCombatStep(CombatTutorialStep::PullFirstHero);
        tutorial.TryShowCombatStep(CombatTutorialStep::EquipBuff);
    }
    std::vector<platform::Task<void>> flights;
    const int count = static_cast<int>(_enemyBuffs.size());
    // The index sets both the place in the grid and the delay, so the flights overlap: with five
    // items the last one starts after 1 second and lands at 2.5.
    for (int i = 0; i < count; ++i) flights.push_back(FlyEnemyBuff(_enemyBuffs[static_cast<std::size_t>(i)], i, count));
    co_await platform::WhenAll(std::move(flights));
}

// The item is taken by value, so the coroutine holds its own share of it even if InitMap clears
// _enemyBuffs in the meantime.
platform::Task<void> CombatManager::FlyEnemyBuff(std::shared_ptr<BuffSource> item, int index, int count) {
    auto& arena = ArenaManager::Instance();
    auto& object = platform::GameObject::Create("EnemyBuffFlight", &arena.GetObjectRoot(item->Position));
    object.AddComponent<Buff>().Init(*item);
    auto& transform = object.GetTransform();
    transform.SetLocalScale(glm::vec3(2.0f));

    // Division rounded up: five items give (5 + 2) / 3 = 2 rows, and index 4 lands in row 1,
    // middle column.
    const int rows = (count + FlightColumns - 1) / FlightColumns;
    const int row = index / FlightColumns;
    // The column offset runs from -1 to 1, and the rows spread evenly around the base. Two rows
    // stand at z 6.5 and 9.5, a single row at 8.
    const glm::vec3 start{FlightBase.x + FlightSpacing * static_cast<float>((index % FlightColumns) - 1), FlightBase.y,
                          FlightBase.z +
                              FlightSpacing * (static_cast<float>(row) - static_cast<float>(rows - 1) / 2.0f)};
    const glm::vec3 end = Hexagonal::ConvertToLocalPosition(item->Position);
    transform.SetLocalPosition(start);
    // A quarter turn towards the side the target lies on. When start and end share nearly the same
    // x there is no side to turn to, and the item keeps its heading.
    float turn = 0.0f;
    if (std::fabs(end.x - start.x) > 1e-5f) turn = end.x < start.x ? -90.0f : 90.0f;

    auto sequence = platform::Tweens::CreateSequence();
    sequence->Append(platform::Tweens::LocalPath(
        transform, TweenHelpers::GetArcPath(start, end, FlightArcSamples, FlightArcStrength), FlightDuration));
    // Joined to the path, so shrinking and turning take the same 1.5 seconds as the movement.
    sequence->Join(platform::Tweens::Scale(transform, 0.5f, FlightDuration));
    sequence->Join(platform::Tweens::RotateBy(transform, glm::vec3(0.0f, turn, 0.0f), FlightDuration));
    sequence->SetEase(platform::Ease::InCubic);
    sequence->SetDelay(FlightStagger * static_cast<float>(index));
    sequence->SetTarget(object);
    platform::Tweens::Play(sequence);
    // The object can be destroyed while the coroutine waits, for example when the board is
    // cleared. The handle then tests false and the object is not destroyed a second time.
    platform::Handle<platform::GameObject> handle(&object);
    co_await sequence->WaitForCompletion();
    if (handle) platform::Object::Destroy(*handle);
}

// Moves drops onto the board until the buffer is empty or no spawn place is left. What does not
// fit stays in CombatEnv's buffer, and the HUD shows that remaining number.
void CombatManager::FillFromBuffBuffer() {
    auto& env = CombatEnv::Instance();
    while (!env.DropBuffer().empty()) {
        CellPosition cell{};
        if (TutorialManager::HasInstance() &&
            TutorialManager::Instance().CombatCurrentStep() == CombatTutorialStep::EquipBuff) {
            // During the tutorial's equip step the item goes to the agreed cell without a search
            // for a free one. The step is read again on the next pass.
            cell = TutorialManager::CombatTutorialStartPosition;
        } else if (!SelectSpawnPosition(false, cell)) {
            break;
        }
        // Pulled after a cell is known, so an item does not leave the buffer with nowhere to go.
        auto item = env.PullFromDropBuffer(cell);
        AddBuff(*item);
    }
    if (auto* hud = HUD()) hud->SetBuffBuffer(static_cast<int>(env.DropBuffer().size()));
    SyncCanvasButtons();
    ArenaManager::Instance().SyncInactiveHighlights();
}

// Tops the placement area up to its limit from the spawn cells, highest stars first. With a limit
// of 5, three units placed and units of 1, 3 and 2 stars waiting, the 3 and the 2 move and the 1
// stays.
void CombatManager::FillPlacementUnits() {
    auto& env = CombatEnv::Instance();
    int missing = env.PlacementLimit() - GetUnitsInPlacementCount();
    // The area is full or over its limit: nothing moves, so the syncs below are not needed either.
    if (missing <= 0) return;
    auto& arena = ArenaManager::Instance();
    std::vector<Unit*> candidates;
    for (Unit* unit : UnitManager::Instance().GetPlayerUnits())
        if (arena.IsSpawnPosition(unit->OccupiedPosition())) candidates.push_back(unit);
    // A stable sort keeps units of equal stars in the order of GetPlayerUnits, so the same board
    // gives the same choice.
    platform::StableSort(candidates,
                         [](const Unit* a, const Unit* b) { return a->Data()->Stars() > b->Data()->Stars(); });
    for (Unit* unit : candidates) {
        if (missing <= 0) break;
        CellPosition cell{};
        // Below the limit a free cell is expected. Finding none means the limit and the board
        // disagree, which must not pass silently.
        if (!arena.TryGetFreePlacementPosition(cell))
            throw std::runtime_error("FillPlacementUnits: no position to place");
        // The old cell is given up before the new one is taken, so the unit is not registered on
        // two cells.
        arena.RemoveObjectPosition(*unit);
        arena.AddObjectPosition(*unit, cell, true);
        --missing;
        ++_filledPlacementUnits;
    }
    SyncPlacementLimit();
    arena.SyncInactiveHighlights();
}

// Resets what belongs to one level. _enemyBuffs is left alone because InitMap clears it before
// filling it.
void CombatManager::Dispose() {
    ClearSelectMastery();
    ClearShopItems();
    _filledPlacementUnits = 0;
}

}  // namespace Game
