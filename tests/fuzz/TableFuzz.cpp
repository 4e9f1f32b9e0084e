// The configuration tables as the game reads them. The first byte picks the table's record; the rest is
// the table's text. The seeds are the shipped tables.

#include "fuzz/FuzzTarget.h"

#include "game/combat/effects/EffectDesc.h"
#include "game/config/Conf.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>

namespace {

using namespace Game;

// Each record with one shipped table it is read from.
using Tables =
    std::tuple<VOHero, VOHeroMerge, VORegionLevel, VOLevelStage, VOLevel, VOEnemy, VOCombatItem, VOCombatItemBonus,
               VOCombatMastery, VOPassive, VOBoardMapBalance, VOMapRewards, VORewardScale, VOCombatEffect,
               VOCombatPlayerSpell, VOEquipment, VOFusionSpecial, VOUpturn, VOForging, VOShopItem, VOShopLootBox,
               VOShopDailyOffer, VODailyQuest, VODailyQuestReward, VODailyReward, VODungeonEffect, VOBlessingBonus>;
// The position ties a name to its record in Tables: index 5 is both VOEnemy and "combat/enemy". A
// new table has to go in at the same place in both lists.
constexpr const char* ShippedTables[] = {"hero",
                                         "hero_merge",
                                         "combat/region_levels",
                                         "combat/level_stage",
                                         "combat/levels",
                                         "combat/enemy",
                                         "combat/items",
                                         "combat/item_bonuses",
                                         "combat/mastery",
                                         "combat/passives",
                                         "combat_difficulties/normal/level_difficulties",
                                         "combat_difficulties/normal/map_rewards",
                                         "rewards_scaling",
                                         "combat/effects",
                                         "combat/spells",
                                         "equipments/weapon",
                                         "equipments/equip_merge",
                                         "equipments/upturn",
                                         "equipments/forging",
                                         "shop_items",
                                         "shop_loot_boxes",
                                         "shop_daily_offers",
                                         "daily_quests/daily_quests",
                                         "daily_quests/daily_quest_rewards",
                                         "daily_quests/daily_rewards",
                                         "dungeon/dungeon_effects",
                                         "combat/blessings"};
constexpr std::size_t TableCount = std::tuple_size_v<Tables>;
// Compares the lengths only. Two names swapped in the list still compile, and their texts would
// then be seeds for each other's record.
static_assert(std::size(ShippedTables) == TableCount);

// The rows are thrown away, as what matters is that the parse ends in rows or in a std::exception.
// An exception of another type passes through and stops the run.
template <typename T>
void Read(const std::string& text) {
    try {
        (void)Conf::GetCSVDataInternal<T>("fuzz", text);
    } catch (const std::exception&) {
        // refused with a reason, as start-up refuses a broken table with its message
    }
}

// T must be known when compiling while the table is picked by a byte of the input, so the fold
// instantiates Read for every record and runs the one at index which.
template <std::size_t... I>
void ReadAs(std::size_t which, const std::string& text, std::index_sequence<I...>) {
    ((which == I ? Read<std::tuple_element_t<I, Tables>>(text) : void()), ...);
}

}  // namespace

namespace fuzz {

std::vector<Input> Seeds() {
    std::vector<Input> seeds;
    for (std::size_t i = 0; i < TableCount; ++i) {
        // Binary mode keeps the line ends as they stand in the file. A file that does not open
        // yields no characters, and its seed is then the index byte alone.
        std::ifstream in(std::filesystem::path(EV_SOURCE_ASSETS) / "conf" / (std::string(ShippedTables[i]) + ".csv"),
                         std::ios::binary);
        // The braces make a vector of one byte with the value i; with parentheses it would be i
        // zero bytes.
        Input seed{static_cast<std::uint8_t>(i)};
        seed.insert(seed.end(), std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        seeds.push_back(seed);
    }
    return seeds;
}

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    if (size == 0) return 0;
    // The length is passed along, so zero bytes inside the input stay part of the text. The
    // subtraction relies on the check for an empty input above it.
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    // With 27 tables a first byte of 30 reads as index 3, VOLevelStage. The seeds' own bytes are
    // below 27 and pick their own record.
    ReadAs(data[0] % TableCount, text, std::make_index_sequence<TableCount>());
    return 0;
}
