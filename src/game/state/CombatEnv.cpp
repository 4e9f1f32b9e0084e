/*
 * Keeps the state of one run, on a map or in the dungeon, and builds the units and items that
 * stand on its board. InitMap and InitDungeon start a run by clearing the store and drawing a
 * seed; the presence of a seed marks a run as started. Units are assembled from templates,
 * configuration rows and the barracks, blessing and dungeon stores. Loading rebuilds them from
 * short save records, so the configuration and those stores have to be ready before a run is
 * loaded. Each built source takes its object index from one shared counter.
 */
#include "game/state/CombatEnv.h"

#include "game/combat/effects/EffectFactory.h"
#include "game/combat/passives/AbstractUnitPassive.h"
#include "game/combat/units/Buff.h"
#include "game/combat/units/BuffData.h"
#include "game/combat/units/UnitData.h"
#include "game/combat/units/UnitSource.h"
#include "game/config/CombatRecords.h"
#include "game/config/Conf.h"
#include "game/config/HeroRecords.h"
#include "game/config/LevelRecords.h"
#include "game/config/QuestRecords.h"
#include "game/config/References.h"
#include "game/config/Utils.h"
#include "game/state/BarracksEnv.h"
#include "game/state/BlessingEnv.h"
#include "game/state/CastleEnv.h"
#include "game/state/DungeonEnv.h"
#include "game/state/Hero.h"
#include "hollowgate/core/Hollowgate.h"
#include "platform/core/Numbers.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Game {

namespace {

// A unit whose configuration row is gone: the store can say so without failing a whole load.
class MissingUnitRow : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string CellText(CellPosition cell) { return fmt::format("({0}, {1})", cell.x, cell.y); }

std::string ItemText(const IBuffData& data) {
    return VOCombatItem::GetTypeStr(data.GetBuffType()) + "_" + VOCombatItem::GetRarityStr(data.GetBuffRarity());
}

// Returns the first row of the kind, or null, in which case the unit is built without passives
// from the table.
std::shared_ptr<VOPassive> PassiveRowOf(const std::string& kind) {
    for (const auto& row : Conf::CombatPassives)
        if (row && row->Kind == kind) return row;
    return nullptr;
}

}  // namespace

void CombatEnv::InitMap(std::int32_t mapIndex) {
    // Clear has to come first: it resets the map, level and seed and fills in the starting coins,
    // tries and placement limit. Values set before it would be lost.
    Clear();
    _currentMap = mapIndex;
    _inDungeon = false;
    _currentLevel = 0;
    _seed = Utils::CreateSeed();
}

void CombatEnv::InitDungeon() {
    Clear();
    _currentLevel = 0;
    // A dungeon run has no map, so the index is -1; GetUnitSource then takes the balance from the
    // dungeon store.
    _currentMap = -1;
    _inDungeon = true;
    _seed = Utils::CreateSeed();
}

// Leaves a started or loaded run untouched; without a seed the run begins on the first map, index
// 0.
void CombatEnv::EnsureRun() {
    if (_seed) return;
    InitMap(0);
}

std::int32_t CombatEnv::Seed() const {
    if (!_seed) throw std::runtime_error("Seed is not ready");
    return *_seed;
}

// The sum sticks at the limits of the 32-bit range instead of wrapping.
void CombatEnv::ChangeTries(std::int32_t delta) { _tries = platform::Numbers::SaturatingAdd(_tries, delta); }

void CombatEnv::ChangeCoins(std::int32_t delta) {
    // The check adds in 64 bits so that it cannot overflow itself. With 5 coins a change of -8
    // gives -3 and throws, leaving the 5 in place; a sum above the 32-bit maximum is capped at it.
    const std::int64_t next = static_cast<std::int64_t>(_coins) + delta;
    if (next < 0) throw std::runtime_error("Coins cannot be negative");
    _coins = platform::Numbers::SaturatingAdd(_coins, delta);
}

void CombatEnv::AddMastery(std::shared_ptr<VOCombatMastery> mastery) {
    _selectedMasteryItems.push_back(std::move(mastery));
}

std::int32_t CombatEnv::GetBuyPlacementLimitCost() const {
    const auto& prices = References::COMBAT_UNIT_LIMIT_COSTS;
    // The position is the number of steps above the starting limit: at the starting limit the
    // first price applies, two steps above it the third. Outside the list the cost is 0, which
    // BuyPlacementLimit treats as not for sale.
    const std::int64_t position = static_cast<std::int64_t>(_placementLimit) - References::COMBAT_UNIT_LIMIT;
    if (position < 0 || position >= static_cast<std::int64_t>(prices.size())) return 0;
    return prices[static_cast<std::size_t>(position)];
}

void CombatEnv::BuyPlacementLimit() {
    const std::int32_t cost = GetBuyPlacementLimitCost();
    if (cost <= 0)
        throw std::runtime_error(fmt::format("BuyPlacementLimit: cost = {0} for limit {1}+1", cost, _placementLimit));
    if (_coins < cost) throw std::runtime_error(fmt::format("BuyPlacementLimit: cant pay cost {0}", cost));
    // Both checks stand before this line, so a refused purchase changes neither the coins nor the
    // limit.
    _coins -= cost;
    _placementLimit += 1;
}

// Finds the first source on the cell and skips null entries. The iterator must not be used after
// the board list grows or shrinks.
std::vector<CombatEnv::SourcePtr>::iterator CombatEnv::FindSource(CellPosition cell) {
    return std::find_if(_sourceObjects.begin(), _sourceObjects.end(),
                        [&](const SourcePtr& source) { return source && source->Position == cell; });
}

// The source should already carry its Position, since the board is searched by it.
void CombatEnv::AddSourceObject(SourcePtr source) {
    if (!source) throw std::invalid_argument("AddSourceObject: no source");
    _sourceObjects.push_back(std::move(source));
}

// An empty cell is an error here, while the overload that takes a pointer quietly does nothing if
// the source is not on the board.
void CombatEnv::RemoveSourceObject(CellPosition cell) {
    const auto found = FindSource(cell);
    if (found == _sourceObjects.end()) throw std::runtime_error("RemoveSourceObject: no source at " + CellText(cell));
    _sourceObjects.erase(found);
}

void CombatEnv::RemoveSourceObject(const SourcePtr& source) { std::erase(_sourceObjects, source); }

void CombatEnv::MoveSourceObject(CellPosition oldCell, CellPosition newCell) {
    const auto moving = FindSource(oldCell);
    if (moving == _sourceObjects.end()) throw std::runtime_error("MoveSourceObject: no source at " + CellText(oldCell));
    // Both sources are found before either position changes; after the first write two sources
    // share a cell and a search could return the wrong one. Moving from (0, 1) to an occupied (2,
    // 1) swaps the two, and moving to an empty cell changes just the one.
    const auto standing = FindSource(newCell);
    if (standing != _sourceObjects.end()) (*standing)->Position = oldCell;
    (*moving)->Position = newCell;
}

void CombatEnv::EquipSourceObject(CellPosition unitCell, CellPosition itemCell) {
    const auto unitAt = FindSource(unitCell);
    if (unitAt == _sourceObjects.end())
        throw std::runtime_error("EquipSourceObject: no source at " + CellText(unitCell));
    const auto itemAt = FindSource(itemCell);
    if (itemAt == _sourceObjects.end())
        throw std::runtime_error("EquipSourceObject: no source at " + CellText(itemCell));
    // The cast results decide whether the first cell really holds a unit and the second an item.
    // Nothing is changed until this and the CanApplyBuff check have passed.
    const auto unit = std::dynamic_pointer_cast<UnitSource>(*unitAt);
    const auto item = std::dynamic_pointer_cast<BuffSource>(*itemAt);
    if (!unit || !unit->Data || !item || !item->Data) {
        // Either side may be the one that is missing, so each text is built only when its data
        // exists and is otherwise left empty.
        const std::string itemText = item && item->Data ? ItemText(*item->Data) + " at " + CellText(itemCell) : "";
        const std::string unitText = unit && unit->Data ? unit->Data->Kind() + " at " + CellText(unitCell) : "";
        throw std::runtime_error(
            fmt::format("EquipSourceObject: equipPosition={0} and unitPosition={1}", itemText, unitText));
    }
    if (!unit->Data->CanApplyBuff(*item->Data)) throw std::runtime_error("EquipSourceObject: cant equip buff");
    unit->Data->ApplyBuff(item->Data);
    // The item stops being a board object once the unit has it. Erasing comes last because it
    // invalidates the iterators found above.
    _sourceObjects.erase(itemAt);
}

void CombatEnv::AddDropBuffer(BuffSourcePtr source) {
    if (!source) throw std::invalid_argument("AddDropBuffer: no source");
    _dropBuffer.push_back(std::move(source));
}

CombatEnv::BuffSourcePtr CombatEnv::PullFromDropBuffer(CellPosition cell) {
    if (_dropBuffer.empty()) throw std::runtime_error("PullFromDropBuffer: the drop buffer is empty");
    // Drops leave in the order they came, oldest first. The drop gets its cell only now, and the
    // returned pointer is the same object that stands on the board.
    BuffSourcePtr source = _dropBuffer.front();
    _dropBuffer.erase(_dropBuffer.begin());
    source->Position = cell;
    _sourceObjects.push_back(source);
    return source;
}

std::vector<std::shared_ptr<AbstractEffect>> CombatEnv::DayEffectsFor(UnitTeam team) const {
    std::vector<std::shared_ptr<AbstractEffect>> effects;
    // Outside the dungeon there are no day effects, and the dungeon store is not touched.
    if (!_inDungeon) return effects;
    const auto& day = DungeonEnv::Instance().Effects();
    if (!day) return effects;
    // The two halves are tested separately, so a team can receive both, the upside first, or
    // neither.
    if (day->UpsideEffect && day->UpsideTarget == team)
        effects.push_back(EffectFactory::Create(day->UpsideEffect, EffectSourceType::Buff));
    if (day->DownsideEffect && day->DownsideTarget == team)
        effects.push_back(EffectFactory::Create(day->DownsideEffect, EffectSourceType::Buff));
    return effects;
}

// Failure takes two forms that LoadBoard tells apart: null when the kind has no template,
// MissingUnitRow when its configuration row is gone. A kind with neither known prefix is a plain
// runtime error.
CombatEnv::UnitSourcePtr CombatEnv::GetUnitSource(const std::string& kind, std::int32_t stars) {
    const UnitSettingsItem* templates = CombatTemplates().GetUnitTemplates(kind);
    if (templates == nullptr) return nullptr;

    std::shared_ptr<UnitData> data;
    if (kind.starts_with("hr_")) {
        const auto* found = BarracksEnv::Instance().Heroes.TryGet(kind);
        const Hero* hero = found != nullptr ? found->get() : nullptr;
        // A hero the barracks does not hold is built from the level 1 row, with a null hero passed
        // on to CreateData.
        const auto row = hero != nullptr && hero->HeroData ? hero->HeroData : Conf::GetHero(kind, 1);
        if (!row) throw MissingUnitRow("GetUnitSource: no hero row of " + kind);
        // A static empty list gives the reference below something that outlives the statement when
        // there is no blessing store, and lets it bind without copying the list.
        static const std::vector<std::shared_ptr<AbstractEffect>> noBlessing;
        const auto& blessing = BlessingEnv::HasInstance() ? BlessingEnv::Instance().BlessingEffectsList() : noBlessing;
        data = UnitData::CreateData(*row, stars, hero, blessing, DayEffectsFor(UnitTeam::TeamPlayer));
    } else if (kind.starts_with("en_")) {
        const auto enemy = Conf::GetEnemy(kind);
        if (!enemy) throw MissingUnitRow("GetUnitSource: no enemy row of " + kind);
        // Balance rows count maps from one, so map index 0 reads balance 1. A dungeon run uses the
        // dungeon store's balance id, shifted the same way.
        const std::int32_t mapId = _inDungeon ? DungeonEnv::Instance().BalanceId() + 1 : _currentMap + 1;
        const auto balance = Conf::GetBalance(CombatDifficulty::Normal, mapId);
        data = UnitData::CreateData(*enemy, *balance, stars, _currentLevel, DayEffectsFor(UnitTeam::TeamEnemy));
    } else {
        throw std::runtime_error("GetUnitSource: kind is incorrect");
    }

    auto source = std::make_shared<UnitSource>();
    source->Template = templates->UnitTemplate;
    source->AttackSkillTemplate = templates->AttackSkillTemplate;
    source->UltimateSkillTemplate = templates->UltimateSkillTemplate;
    source->ActiveSkillTemplate = templates->ActiveSkillTemplate;
    if (const auto passives = PassiveRowOf(kind)) {
        source->Passive1 = passives->GetPassive1();
        source->Passive2 = passives->GetPassive2();
    }
    source->Data = std::move(data);
    // Taken after the steps above that can fail, so a unit that could not be built uses up no
    // index.
    source->ObjectIndex = HandleIndex();
    return source;
}

CombatEnv::UnitSourcePtr CombatEnv::GetUnitSource(const UnitSave& save) {
    auto source = GetUnitSource(save.Kind, save.Stars);
    if (!source) return nullptr;
    source->Position = save.Position;
    // Items go back on in their saved order, each tested against those already applied. One that
    // no longer fits throws a plain runtime error rather than MissingUnitRow, so it fails the load
    // instead of skipping the unit.
    for (const auto& itemSave : save.EquippedBuffs) {
        auto item = std::make_shared<BuffData>(itemSave);
        if (!source->Data->CanApplyBuff(*item))
            throw std::runtime_error(fmt::format("Can't apply saved buff {0}/{1} to unit {2}",
                                                 VOCombatItem::GetTypeStr(item->GetBuffType()),
                                                 VOCombatItem::GetRarityStr(item->GetBuffRarity()), save.Kind));
        source->Data->ApplyBuff(item);
    }
    return source;
}

CombatEnv::BuffSourcePtr CombatEnv::GetBuffSource(std::shared_ptr<IBuffData> data) {
    if (!data) throw std::invalid_argument("GetBuffSource: no item");
    auto source = std::make_shared<BuffSource>();
    // The type and rarity are read before the data is moved into the source. An item without a
    // settings entry is still built, with its template left unset.
    if (const auto* entry = CombatTemplates().GetBuffSettingsItem(data->GetBuffType(), data->GetBuffRarity()))
        source->BuffTemplate = entry->Template;
    source->Data = std::move(data);
    source->ObjectIndex = HandleIndex();
    return source;
}

CombatEnv::BuffSourcePtr CombatEnv::GetBuffSource(BuffType type, BuffRarity rarity) {
    return GetBuffSource(std::make_shared<BuffData>(type, rarity));
}

CombatEnv::BuffSourcePtr CombatEnv::GetBuffSource(const BuffSave& save) {
    auto source = GetBuffSource(std::make_shared<BuffData>(save));
    source->Position = save.Position;
    return source;
}

// Without an argument the counter steps up and is returned: from 7 it gives 8. A given index is
// returned as it is and pushes the counter past it, so 10 at a counter of 7 returns 10 and leaves
// 11. An index below the counter is refused.
std::int32_t CombatEnv::HandleIndex(std::optional<std::int32_t> index) {
    if (!index) {
        _globalIndex = platform::Numbers::SaturatingAdd(_globalIndex, 1);
        return _globalIndex;
    }
    if (*index < _globalIndex) throw std::runtime_error("UnitManager index must be greater than global index");
    _globalIndex = platform::Numbers::SaturatingAdd(*index, 1);
    return *index;
}

void CombatEnv::DebugPlacementLimit() {
    if (!Hollowgate::Hollowgate::IsAdmin()) return;
    _placementLimit = static_cast<std::int32_t>(References::COMBAT_UNIT_LIMIT_COSTS.size()) + 3;
}

std::int32_t CombatEnv::MapLevelCount(std::int32_t mapIndex) {
    std::int32_t count = 0;
    // Rows number their maps from one, so index 0 counts the rows with Map 1. A count of 0 tells
    // DebugChangeLevel that there is no such map.
    for (const auto& level : Conf::Levels)
        if (level && level->Map == mapIndex + 1) ++count;
    return count;
}

// Meant for steps of one: the ends are recognised by n being exactly -1 or exactly the level
// count. Without admin rights it does nothing.
void CombatEnv::DebugChangeLevel(std::int32_t delta) {
    if (!Hollowgate::Hollowgate::IsAdmin()) return;
    const std::int32_t n = _currentLevel + delta;
    if (_inDungeon) {
        // The day's chain of the dungeon store bounds the step at both ends.
        _currentLevel = n;
        if (n == -1) _currentLevel = 0;
        if (DungeonEnv::HasInstance() && n == DungeonEnv::Instance().LevelsCount())
            _currentLevel = DungeonEnv::Instance().LevelsCount() - 1;
        return;
    }
    _currentLevel = n;
    const std::int32_t count = MapLevelCount(_currentMap);
    if (n == -1) {
        // Stepping back from level 0 of map 1 lands on the last level of map 0, level 9 if that
        // map has ten. On the first map the level stays 0.
        const std::int32_t previous = MapLevelCount(_currentMap - 1);
        if (_currentMap > 0 && previous > 0) {
            _currentMap -= 1;
            _currentLevel = previous - 1;
        } else {
            _currentLevel = 0;
        }
    } else if (n == count) {
        // On a map of ten levels, a step from level 9 gives n = 10 and moves to level 0 of the
        // next map, or stays on 9 if no map follows.
        if (MapLevelCount(_currentMap + 1) > 0) {
            _currentMap += 1;
            _currentLevel = 0;
        } else {
            _currentLevel = count - 1;
        }
    }
}

// The object index counter is not reset, so sources of a new run continue the numbering of the
// previous one.
void CombatEnv::ResetContent() {
    _currentLevel = 0;
    _inDungeon = false;
    _currentMap = 0;
    _seed.reset();
    _coins = 0;
    _tries = 0;
    _placementLimit = 0;
    _sourceObjects.clear();
    _dropBuffer.clear();
    _selectedMasteryItems.clear();
    _wasResurrection = false;
}

const Game::CombatTemplates& CombatEnv::CombatTemplates() {
    const auto& set = combatTemplates;
    // The shipped set is filled in on first use, and only if all three lists are empty; a set with
    // an entry in any of them is kept as it is.
    if (set.unitSettingsItems.empty() && set.buffSettingsItems.empty() && set.obstacleSettingsItems.empty())
        combatTemplates = Game::CombatTemplates::Shipped();
    return combatTemplates;
}

// Clear runs this after ResetContent. LoadBytes does not, so a loaded run has its coins, tries and
// limit from the document alone.
void CombatEnv::InitContent() {
    _placementLimit = References::COMBAT_UNIT_LIMIT;
    _coins = References::COMBAT_START_COINS;
    _tries = References::COMBAT_TRIES;
}

void CombatEnv::SaveContent(CombatSave& record) {
    record.Seed = _seed;
    record.Coins = _coins;
    record.Tries = _tries;
    record.PlacementLimit = _placementLimit;
    record.CurrentMap = _currentMap;
    record.CurrentLevel = _currentLevel;
    // The lists are created even when nothing goes into them, so an empty board is written as
    // empty lists rather than as absent ones.
    record.BuffSourceSaves.emplace();
    record.UnitSourceSaves.emplace();
    // The board is split by type into two lists. Order is kept within each, but a loaded board has
    // all items ahead of the units.
    for (const auto& source : _sourceObjects) {
        if (const auto* item = dynamic_cast<const BuffSource*>(source.get()))
            record.BuffSourceSaves->push_back(item->GetSave());
        else if (const auto* unit = dynamic_cast<const UnitSource*>(source.get()))
            record.UnitSourceSaves->push_back(unit->GetSave());
    }
    record.BuffBufferSourceSaves.emplace();
    for (const auto& item : _dropBuffer) record.BuffBufferSourceSaves->push_back(item->GetSave());
    record.masteryBonuses.emplace();
    // Only kind and rarity are written; the full row is looked up in Conf again on load.
    for (const auto& mastery : _selectedMasteryItems)
        if (mastery) record.masteryBonuses->emplace_back(mastery->Kind, mastery->Rarity);
    record.WasResurrection = _wasResurrection;
    record.InDungeon = _inDungeon;
}

void CombatEnv::LoadBoard(const CombatSave& record) {
    if (record.BuffSourceSaves)
        for (const auto& save : *record.BuffSourceSaves) _sourceObjects.push_back(GetBuffSource(save));
    if (record.UnitSourceSaves) {
        for (const auto& save : *record.UnitSourceSaves) {
            // A unit the tables or templates no longer have is left out; the rest of the run goes on.
            UnitSourcePtr unit;
            // Only a missing row is forgiven here. Any other exception leaves the function, and
            // the base resets the store and rethrows.
            try {
                unit = GetUnitSource(save);
            } catch (const MissingUnitRow& error) {
                Hollowgate::Hollowgate::ReportError("CombatEnv",
                                                    fmt::format("LoadContent: {0}, skipped", error.what()));
                continue;
            }
            if (!unit) {
                Hollowgate::Hollowgate::ReportError(
                    "CombatEnv", fmt::format("LoadContent: no template of unit '{0}', skipped", save.Kind));
                continue;
            }
            _sourceObjects.push_back(std::move(unit));
        }
    }
    // The saved order is kept, so PullFromDropBuffer hands the drops out in the same sequence
    // after a load.
    if (record.BuffBufferSourceSaves)
        for (const auto& save : *record.BuffBufferSourceSaves) _dropBuffer.push_back(GetBuffSource(save));
}

void CombatEnv::LoadContent(CombatSave& record) {
    _seed = record.Seed;
    _coins = record.Coins;
    _tries = record.Tries;
    _placementLimit = record.PlacementLimit;
    _currentLevel = record.CurrentLevel;
    _inDungeon = record.InDungeon;
    _currentMap = record.CurrentMap;
    // The level, map and dungeon flag must be set before this call, because building an enemy
    // reads all three for its balance and day effects. LoadBoard appends, relying on the reset
    // that LoadBytes does first.
    LoadBoard(record);
    if (record.masteryBonuses) {
        for (const auto& [kind, rarity] : *record.masteryBonuses) {
            auto mastery = Conf::GetCombatMastery(kind, rarity);
            if (!mastery) {
                // The tables dropped this mastery; the run goes on without it rather than failing to load.
                Hollowgate::Hollowgate::ReportError(
                    "CombatEnv", fmt::format("LoadContent: unknown mastery '{0}' of rarity {1}, skipped", kind,
                                             static_cast<int>(rarity)));
                continue;
            }
            _selectedMasteryItems.push_back(std::move(mastery));
        }
    }
    _wasResurrection = record.WasResurrection;
}

}  // namespace Game
