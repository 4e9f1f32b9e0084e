/*
 * Checks configuration tables for gaps and contradictions that a single row cannot show. Some
 * checks receive their table as an argument, while ValidateLevelStages and ValidateDungeons read
 * tables held by Conf, which must be filled before the call. The Validate methods throw
 * std::invalid_argument at the first problem and change no table. Assert_CheckSpecialItems instead
 * logs each problem and carries on.
 */
#include "game/combat/effects/EffectDesc.h"
#include "game/config/Conf.h"
#include "game/config/References.h"
#include "platform/core/StableSort.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace Game {

// Counts the levels of each map and requires a stage row whose Preset equals that count. A map
// with 10 levels needs a row with Preset 10; presets that no map uses are accepted.
void Conf::ValidateLevelStages() {
    platform::OrderedMap<std::int32_t, std::int32_t> counts;
    for (const auto& level : Levels) ++counts[level->Map];
    std::set<std::int32_t> presets;
    for (const auto& stage : LevelStages) presets.insert(stage->Preset);
    for (const auto& [map, count] : counts)
        if (!presets.contains(count))
            throw std::invalid_argument(
                fmt::format("Balance for map id {0} with level count {1}: no level_stage preset", map, count));
}

void Conf::ValidateBoardMapBalances(const Table<VOBoardMapBalance>& balances) {
    // Both ends are allowed: 0 and the limit itself pass.
    const auto outside = [](float value, std::int32_t limit) {
        return value < 0.0f || value > static_cast<float>(limit);
    };
    for (const auto& row : balances) {
        // The chain stops at the first field out of range, so the error names one field even if
        // several are wrong.
        const char* field = nullptr;
        if (outside(row->BaseDamage, References::MapBalance_MaxBaseDamage)) field = "BaseDamage";
        else if (outside(row->BaseHealth, References::MapBalance_MaxBaseHealth))
            field = "BaseHealth";
        else if (outside(row->AddDamage, References::MapBalance_MaxAddDamage))
            field = "AddDamage";
        else if (outside(row->AddHealth, References::MapBalance_MaxAddHealth))
            field = "AddHealth";
        if (field)
            throw std::invalid_argument(fmt::format("Balance for map id: {0} have incorrect {1}", row->MapId, field));
    }
}

// Every map from 1 to FinalLevelId must lie in at least one row's MinLevel to MaxLevel range, both
// ends included. Ranges may overlap and come in any order: after 1 to 5, a row 4 to 10 only
// removes 6 to 10. A row whose minimum exceeds its maximum removes nothing.
void Conf::ValidateRewardsScaling(const Table<VORewardScale>& scaling) {
    std::set<std::int32_t> uncovered;
    for (std::int32_t map = 1; map <= FinalLevelId; ++map) uncovered.insert(map);
    for (const auto& row : scaling) {
        // Only the maps that are still uncovered matter, so a huge range costs no more than the maps.
        auto it = uncovered.lower_bound(row->MinLevel);
        while (it != uncovered.end() && *it <= row->MaxLevel) it = uncovered.erase(it);
    }
    if (!uncovered.empty()) throw std::invalid_argument("ValidateRewardsScaling: failed");
}

void Conf::ValidateEquipments(const Table<VOEquipment>& equipments) {
    for (const auto& equipment : equipments) {
        // std::pair deduces const char* for both labels despite their different lengths, which
        // gives the list the single element type it needs. The label serves only the error text.
        for (const auto& [desc, slot] : {std::pair{equipment->SpecialEffectDesc, "Special"},
                                         std::pair{equipment->Special2EffectDesc, "Special2"}}) {
            // A null descriptor means the item has no special in that slot, which is valid.
            if (!desc) continue;
            // The row is tested before use, so an unknown effect kind ends in the same error as a
            // descriptor its row refuses.
            const auto row = GetCombatEffect(desc->Kind);
            if (!row || !row->CheckEffectDesc(*desc))
                throw std::invalid_argument("Equipment " + equipment->Kind +
                                            " validation failed: effect check false, debugStr: '" + slot + "'");
        }
    }
}

void Conf::ValidateDailyRewards(const Table<VODailyReward>& rewards) {
    // Sorting needs a copy, as the table passed in is const and keeps its row order.
    auto sorted = rewards;
    platform::StableSort(sorted, [](const auto& a, const auto& b) { return a->Day < b->Day; });
    // Sorted days must read 1, 2, 3 and so on, which catches gaps and duplicates alike: days 1, 2,
    // 2, 4 fail at the third row, where 3 is expected.
    for (std::size_t i = 0; i < sorted.size(); ++i)
        if (sorted[i]->Day != static_cast<std::int32_t>(i) + 1)
            throw std::invalid_argument("VODailyReward days order incorrect");
    // Rewards come in whole weeks. An empty table passes, since 0 is divisible by 7.
    if (sorted.size() % 7 != 0)
        throw std::invalid_argument(
            fmt::format("VODailyReward count must be divisible by 7, count={0}", sorted.size()));
}

// Counts distinct maps, so levels on maps 1, 1 and 2 give 2. Unlike in ValidateLevelStages, every
// stage row must carry that count, not just one of them.
void Conf::ValidateDungeons() {
    std::set<std::int32_t> maps;
    for (const auto& level : DungeonLevels) maps.insert(level->Map);
    const auto count = static_cast<std::int32_t>(maps.size());
    for (const auto& stage : DungeonStages)
        if (stage->Preset != count)
            throw std::invalid_argument(fmt::format("ValidateDungeons: bad presets for dungeon count = {0}", count));
}

// Searching backwards from position 0 can match only at the start, so this is a prefix test that
// does not scan the rest of the string.
bool Conf::IsSpecialItem(const std::string& kind) { return kind.rfind("spec_", 0) == 0; }

void Conf::Assert_CheckSpecialItems(const Table<VOEquipment>& equipments) {
    // The joined class list is built once, for the error text only.
    std::string classes;
    for (std::size_t i = 0; i < HeroClassList.size(); ++i) classes += (i > 0 ? "," : "") + HeroClassList[i];
    for (const auto& item : equipments) {
        if (!IsSpecialItem(item->Kind))
            platform::Log::Error(
                "Conf.Assert_CheckSpecialItems: bad kind (or prefix), item: [Kind: '{0}', Level: '{1}', Class: '{2}']",
                item->Kind, item->Level, item->Class);
        // Independent of the prefix test above, so one item can log two errors.
        if (std::find(HeroClassList.begin(), HeroClassList.end(), item->Class) == HeroClassList.end())
            platform::Log::Error(
                "Conf.Assert_CheckSpecialItems: not found class '{0}' in HeroClassList ({1}), item: [Kind: '{2}', "
                "Level: '{3}', Class: '{4}']",
                item->Class, classes, item->Kind, item->Level, item->Class);
    }
}

}  // namespace Game
