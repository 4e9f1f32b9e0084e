/*
 * Answers queries on the loaded tables by scanning them in order and returning the first row that
 * fits. Two private helpers set the failure style: FirstOrNone gives null, which the caller must
 * check, while First throws a logic_error with the query in its text. The queries read shared
 * tables that Conf::Init fills, so they need a finished load. Some adjust the request before
 * searching, clamping a map number or turning it into a stage preset.
 */
#include "game/config/ArgumentOutOfRangeError.h"
#include "game/config/Conf.h"
#include "platform/core/StableSort.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Game {
namespace {

// Returns a shared pointer to the row in the table, not a copy, so changes made through it are
// visible to other users of the configuration. If several rows match, table order decides.
template <typename T, typename Match>
std::shared_ptr<T> FirstOrNone(const Conf::Table<T>& table, Match match) {
    for (const auto& row : table)
        if (match(*row)) return row;
    return nullptr;
}

// For rows that the caller cannot do without. The text in what is built before the search, even
// when a row is found.
template <typename T, typename Match>
std::shared_ptr<T> First(const Conf::Table<T>& table, Match match, const std::string& what) {
    if (auto row = FirstOrNone(table, match)) return row;
    throw std::logic_error(what + ": no matching row");
}

}  // namespace

std::shared_ptr<VOHero> Conf::GetHero(const std::string& kind, std::int32_t level) {
    return FirstOrNone(HeroList, [&](const VOHero& row) { return row.Kind == kind && row.Level == level; });
}

// Reads the class from the level-1 row, so a kind with rows for higher levels alone still throws.
std::string Conf::GetHeroClass(const std::string& kind) {
    auto hero = GetHero(kind, 1);
    if (!hero) throw std::logic_error("Conf.GetHeroClass: no level-1 row for '" + kind + "'");
    return hero->Class;
}

std::shared_ptr<VOEnemy> Conf::GetEnemy(const std::string& kind) {
    return FirstOrNone(CombatEnemies, [&](const VOEnemy& row) { return row.Kind == kind; });
}

std::shared_ptr<VOCombatMastery> Conf::GetCombatMastery(const std::string& kind, TRarity rarity) {
    return FirstOrNone(CombatMasteries,
                       [&](const VOCombatMastery& row) { return row.Kind == kind && row.Rarity == rarity; });
}

std::shared_ptr<VOCombatItem> Conf::GetCombatItem(BuffType type, BuffRarity rarity) {
    return FirstOrNone(CombatItems, [&](const VOCombatItem& row) { return row.Type == type && row.Rarity == rarity; });
}

std::shared_ptr<VOCombatEffect> Conf::GetCombatEffect(const std::string& kind) {
    return FirstOrNone(CombatEffects, [&](const VOCombatEffect& row) { return row.Kind == kind; });
}

std::shared_ptr<VOCombatPlayerSpell> Conf::GetCombatPlayerSpell(const std::string& kind, std::int32_t level) {
    return FirstOrNone(CombatPlayerSpells,
                       [&](const VOCombatPlayerSpell& row) { return row.Kind == kind && row.Level == level; });
}

std::shared_ptr<VOCombatPlayerSpell> Conf::GetCombatEnemySpell(const std::string& kind, std::int32_t level) {
    return FirstOrNone(CombatEnemySpells,
                       [&](const VOCombatPlayerSpell& row) { return row.Kind == kind && row.Level == level; });
}

// Chooses the spell table by the owner: a kind in HeroKindList uses the player spells, and any
// other text, including an unknown kind, uses the enemy spells. Level 1 is looked up in both
// cases, and the result may be null.
std::shared_ptr<VOCombatPlayerSpell> Conf::GetSpellConf(const std::string& heroKind, const std::string& skillKind) {
    const bool isHero = std::find(HeroKindList.begin(), HeroKindList.end(), heroKind) != HeroKindList.end();
    return isHero ? GetCombatPlayerSpell(skillKind, 1) : GetCombatEnemySpell(skillKind, 1);
}

std::shared_ptr<VOEquipment> Conf::GetEquipment(EquipmentType type, const std::string& kind, std::int32_t level) {
    return FirstOrNone(GetEquipmentList(type),
                       [&](const VOEquipment& row) { return row.Kind == kind && row.Level == level; });
}

std::shared_ptr<VOUpturn> Conf::GetUpturn(TRarity rarity, std::int32_t level) {
    return FirstOrNone(UpturnsList, [&](const VOUpturn& row) { return row.Rarity == rarity && row.Level == level; });
}

// Unlike the neighbouring lookups, a missing combination throws, so callers need no null check.
std::shared_ptr<VOForging> Conf::GetForging(ForgingType type, TRarity rarity) {
    if (auto row = FirstOrNone(ForgingList, [&](const VOForging& r) { return r.Type == type && r.Rarity == rarity; }))
        return row;
    throw std::logic_error(
        fmt::format("null forgingConf, type: '{0}', rarity: '{1}'", ToString(type), ToString(rarity)));
}

// Returns a reference into BalancesDict, so it should not be kept across a reload, which clears
// that dictionary.
const Conf::Table<VOBoardMapBalance>& Conf::GetDifficultyBalances(CombatDifficulty difficulty) {
    const auto* balances = BalancesDict.TryGet(difficulty);
    if (balances == nullptr)
        throw std::logic_error("Conf.GetDifficultyBalances: no balances for " + ToString(difficulty));
    return *balances;
}

std::shared_ptr<VOBoardMapBalance> Conf::GetBalance(CombatDifficulty difficulty, std::int32_t mapId) {
    // Maps outside the range use the nearest end: with FinalLevelId 40, map 0 reads the row of map
    // 1 and map 55 reads that of map 40. The error text below keeps the number that was asked for.
    const std::int32_t clamped = mapId < 1 ? 1 : (mapId > FinalLevelId ? FinalLevelId : mapId);
    return First(
        GetDifficultyBalances(difficulty), [&](const VOBoardMapBalance& row) { return row.MapId == clamped; },
        "Conf.GetBalance(" + std::to_string(mapId) + ")");
}

std::shared_ptr<VORewardScale> Conf::GetBonusMapScaling(CombatDifficulty difficulty, std::int32_t mapId) {
    // Difficulties other than Normal disregard the requested map and scale as the final one. The
    // parameter itself is overwritten, so an error message below shows the replaced number.
    if (difficulty != CombatDifficulty::Normal) mapId = FinalLevelId;
    if (RewardScaling.empty()) throw std::logic_error("Conf.GetBonusMapScaling: no reward scaling");
    // The row with the largest MaxLevel is searched for, so the table need not be sorted.
    std::shared_ptr<VORewardScale> widest;
    for (const auto& row : RewardScaling)
        if (!widest || row->MaxLevel > widest->MaxLevel) widest = row;
    // With bands 1-10 and 11-20, map 35 becomes 20 and falls in the second band. The inner max
    // keeps the upper bound at 1 or more, because std::clamp requires that it not lie below the
    // lower one. A gap between bands still ends in the exception from First.
    const std::int32_t clamped = std::clamp(mapId, 1, std::max(1, widest->MaxLevel));
    return First(
        RewardScaling, [&](const VORewardScale& row) { return row.MinLevel <= clamped && row.MaxLevel >= clamped; },
        "Conf.GetBonusMapScaling(" + std::to_string(mapId) + ")");
}

// The map number is not clamped here, unlike in GetBalance, so a map without its own row throws.
std::shared_ptr<VOMapRewards> Conf::GetRewards(CombatDifficulty difficulty, std::int32_t mapId) {
    const auto* rewards = RewardsDict.TryGet(difficulty);
    if (rewards == nullptr) throw std::logic_error("Conf.GetRewards: no rewards for " + ToString(difficulty));
    return First(
        *rewards, [&](const VOMapRewards& row) { return row.MapId == mapId; },
        "Conf.GetRewards(" + std::to_string(mapId) + ")");
}

// Counts the rows in Levels for this map rather than reading a stored number; an unknown map gives
// 0.
std::int32_t Conf::GetMaxStage(std::int32_t level) {
    return static_cast<std::int32_t>(
        std::count_if(Levels.begin(), Levels.end(), [&](const auto& row) { return row->Map == level; }));
}

std::shared_ptr<VOLevelStage> Conf::GetLevelStage(std::int32_t map, std::int32_t level) {
    // The stage count of the map selects the preset. A map with 10 rows in Levels uses the stages
    // whose Preset is 10, so maps of equal length share their stages, and adding a row to a map
    // moves it to another preset.
    const std::int32_t preset = GetMaxStage(map);
    return First(
        LevelStages, [&](const VOLevelStage& row) { return row.Preset == preset && row.CombatNumber == level; },
        fmt::format("Conf.GetLevelStage({}, {})", map, level));
}

std::shared_ptr<VOLevelStage> Conf::GetDungeonStage(std::int32_t level) {
    return First(
        DungeonStages, [&](const VOLevelStage& row) { return row.CombatNumber == level; },
        fmt::format("Conf.GetDungeonStage({})", level));
}

// An offer can list several slots and is then returned for each of them. Hidden offers are
// skipped, and a slot without offers gives an empty table.
Conf::Table<VOShopDailyOffer> Conf::GetShopDailyOffers(std::int32_t slotNumber) {
    Table<VOShopDailyOffer> offers;
    for (const auto& offer : ShopDailyOffers)
        if (!offer->Hidden &&
            std::find(offer->SlotNumber.begin(), offer->SlotNumber.end(), slotNumber) != offer->SlotNumber.end())
            offers.push_back(offer);
    return offers;
}

// A kind whose highest enabled level is 1 has nothing to upgrade to. The maximums come from
// BuildSpellSummaries; a kind with levels 1 to 3 is left out.
std::vector<std::pair<std::string, std::int32_t>> Conf::GetNonUpgradableCombatPlayerSpells() {
    std::vector<std::pair<std::string, std::int32_t>> spells;
    for (const auto& [kind, level] : CombatSpellsMaxLevels)
        if (level == 1) spells.emplace_back(kind, 1);
    return spells;
}

platform::OrderedMap<std::int32_t, std::shared_ptr<VODailyReward>>
Conf::GetDefaultDailyRewards(std::int32_t currentIndex) {
    // Sorting works on a copy of the pointer list, so DailyRewards keeps its own order while the
    // rows stay shared.
    auto sorted = DailyRewards;
    platform::StableSort(sorted, [](const auto& a, const auto& b) { return a->Day < b->Day; });
    // Integer division finds the start of the seven-day block: index 9 gives 9 / 7 * 7 = 7, so the
    // window holds keys 7 to 13.
    const std::int32_t start = currentIndex / 7 * 7;
    platform::OrderedMap<std::int32_t, std::shared_ptr<VODailyReward>> window;
    for (std::int32_t i = 0; i < 7; ++i) {
        const std::int32_t index = start + i;
        // An incomplete last block throws instead of giving a short window. With 10 rewards, index
        // 9 fails on reaching position 10.
        if (index < 0 || index >= static_cast<std::int32_t>(sorted.size()))
            throw std::out_of_range(
                fmt::format("Conf.GetDefaultDailyRewards({}): no reward at {}", currentIndex, index));
        window.Set(index, sorted[static_cast<std::size_t>(index)]);
    }
    return window;
}

// Turns a zero-based index into a day counted from one, so index 0 finds day 1. This agrees with
// the positions in GetDefaultDailyRewards as long as the days run from 1 without gaps or repeats.
std::shared_ptr<VODailyReward> Conf::GetCurrentDailyReward(std::int32_t index) {
    return First(
        DailyRewards, [&](const VODailyReward& row) { return row.Day == index + 1; },
        fmt::format("Conf.GetCurrentDailyReward({})", index));
}

}  // namespace Game
