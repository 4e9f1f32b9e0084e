/*
 * Loads the map-table rows and works out the rewards they grant. Each Assign fills its record by
 * asking CSV for columns by name, turning words and layout text into enums and objects through the
 * parsers at the top; an unknown word or malformed layout throws. CheckEqual compares key fields
 * alone. The prize methods of the map rewards read what Assign stored, while reward scaling works
 * on its arguments and changes neither.
 */
#include "game/config/LevelRecords.h"

#include "game/config/ArgumentOutOfRangeError.h"
#include "game/config/VOCost.h"
#include "platform/core/Numbers.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Game {
namespace {

std::int32_t ParseCoordinate(const std::string& field) {
    const auto value = platform::Numbers::ParseInt(CSV::Trim(field));
    if (!value) throw std::invalid_argument("The input string '" + field + "' was not in a correct format.");
    return *value;
}

// Matching is exact, so an empty cell throws as well. RegionBiome::Dungeon has no word here and
// cannot come out of this parser.
RegionBiome ParseBiome(const std::string& word) {
    static const std::pair<const char*, RegionBiome> words[] = {
        {"forest_adventures", RegionBiome::ForestAdventures}, {"ice_adventures", RegionBiome::IceAdventures},
        {"desert_adventures", RegionBiome::DesertAdventures}, {"fire_adventures", RegionBiome::FireAdventures},
        {"forest_exile", RegionBiome::ForestExile},           {"ice_exile", RegionBiome::IceExile},
        {"desert_exile", RegionBiome::DesertExile},           {"fire_exile", RegionBiome::FireExile},
    };
    for (const auto& [text, biome] : words)
        if (word == text) return biome;
    throw ArgumentOutOfRangeError("str", "unexpected str: '" + word + "'");
}

// An empty cell means no special stage; a misspelt word throws instead of passing as None.
VOLevelStageType ParseStageType(const std::string& word) {
    if (word.empty()) return VOLevelStageType::None;
    if (word == "mastery") return VOLevelStageType::Mastery;
    if (word == "shop_gain") return VOLevelStageType::ShopGain;
    throw ArgumentOutOfRangeError("str", "unexpected str: '" + word + "'");
}

bool StartsWith(const std::string& text, std::string_view prefix) {
    return std::string_view(text).substr(0, prefix.size()) == prefix;
}

}  // namespace

// Keeps the groups in text order. For example "[2;1;obstacle][0;3;wolf;a]" gives an obstacle at
// {2, 6} and a wolf at {0, 8} whose Buffs hold "a". Text with no opening bracket gives an empty
// list, while one bad group throws and discards the whole layout.
std::vector<LevelContent> VOLevel::ParseLevel(const std::string& text) {
    std::vector<LevelContent> objects;
    std::size_t position = 0;
    while (true) {
        const std::size_t open = text.find('[', position);
        if (open == std::string::npos) break;
        const std::size_t close = text.find(']', open);
        if (close == std::string::npos)
            throw std::invalid_argument(
                fmt::format("Could not find close bracket in level data {0} at {1}", text, open));
        const auto fields = CSV::Split(std::string_view(text).substr(open + 1, close - open - 1), ';');
        if (fields.size() < 3)
            throw std::invalid_argument(fmt::format("Not enough data in level data {0} at {1}", text, open));
        LevelContent object;
        // The addition saturates, so a huge row number stays at the integer limit instead of
        // overflowing.
        object.Position = {ParseCoordinate(fields[0]), platform::Numbers::SaturatingAdd(ParseCoordinate(fields[1]), 5)};
        object.Kind = fields[2];
        for (std::size_t i = 3; i < fields.size(); ++i) object.Buffs.insert(fields[i]);
        objects.push_back(std::move(object));
        position = close + 1;
    }
    return objects;
}

bool VOLevel::Assign() {
    Map = CSV::GetInt("map");
    Index = CSV::GetInt("index");
    Level = ParseLevel(CSV::GetString("level"));
    return true;
}

// dynamic_cast yields null for another record type, and the test on level then stops before any
// field is read. The layout takes no part in the comparison.
bool VOLevel::CheckEqual(const VOEqual& other) const {
    const auto* level = dynamic_cast<const VOLevel*>(&other);
    return level && level->Map == Map && level->Index == Index;
}

bool VORegionLevel::Assign() {
    Region = CSV::GetInt("region");
    Level = CSV::GetInt("level");
    Energy = CSV::GetInt("energy");
    Biome = ParseBiome(CSV::GetString("biome"));
    return true;
}

bool VORegionLevel::CheckEqual(const VOEqual& other) const {
    const auto* point = dynamic_cast<const VORegionLevel*>(&other);
    return point && point->Region == Region && point->Level == Level;
}

bool VOLevelStage::Assign() {
    Preset = CSV::GetInt("preset");
    CombatNumber = CSV::GetInt("combat_number");
    WinCoinReward = CSV::GetInt("win_coin_reward");
    Stage = ParseStageType(CSV::GetString("stage"));
    Stars = CSV::GetInt("stars", true, 1);
    return true;
}

bool VOLevelStage::CheckEqual(const VOEqual& other) const {
    const auto* stage = dynamic_cast<const VOLevelStage*>(&other);
    return stage && stage->Preset == Preset && stage->CombatNumber == CombatNumber;
}

bool VOBoardMapBalance::Assign() {
    MapId = CSV::GetInt("map_id");
    BaseDamage = CSV::GetFloat("base_damage");
    BaseHealth = CSV::GetFloat("base_health");
    BaseDefence = CSV::GetFloat("base_defence");
    AddDamage = CSV::GetFloat("add_damage");
    AddHealth = CSV::GetFloat("add_health");
    AddDefence = CSV::GetFloat("add_defence");
    return true;
}

bool VOBoardMapBalance::CheckEqual(const VOEqual& other) const {
    const auto* balance = dynamic_cast<const VOBoardMapBalance*>(&other);
    return balance && balance->MapId == MapId;
}

// The list holds pointers: range and chance entries are converted to plain cost pointers but still
// refer to this record's own objects.
CostList VOMapRewards::GetAllMapPrize() const {
    CostList all(MapPrize.begin(), MapPrize.end());
    all.insert(all.end(), MapRangePrize.begin(), MapRangePrize.end());
    all.insert(all.end(), MapChancePrize.begin(), MapChancePrize.end());
    return all;
}

CostList VOMapRewards::GetStepPrize(std::int32_t completedStages) const {
    CostList prizes;
    // An absent step prize must be caught here, because the loop dereferences the optional. With a
    // one-entry prize and 3 completed stages the result has three entries, not one with a tripled
    // count.
    if (completedStages <= 0 || !StepPrize) return prizes;
    for (std::int32_t i = 0; i < completedStages; ++i)
        prizes.insert(prizes.end(), StepPrize->begin(), StepPrize->end());
    return prizes;
}

bool VOMapRewards::Assign() {
    MapId = CSV::GetInt("map_id");
    OneTimeReward = CSV::GetCostList("one_time_reward");
    StepPrize = CSV::GetCostList("step_prize");
    CSV::GetComplexRewards("map_prize", MapPrize, MapRangePrize);
    const std::string chances = CSV::GetString("map_chance_prize");
    // Empty pieces, such as one left by a trailing semicolon, are skipped. Entries are appended,
    // so Assign relies on the list being empty beforehand.
    if (!chances.empty())
        for (const auto& item : CSV::Split(chances, ';'))
            if (!item.empty()) MapChancePrize.push_back(CSV::GetChanceCost(item, false));
    return true;
}

bool VOMapRewards::CheckEqual(const VOEqual& other) const {
    const auto* rewards = dynamic_cast<const VOMapRewards*>(&other);
    return rewards && rewards->MapId == MapId;
}

// At a GoldMulti of 1.5, 15 gold coins become 22, since 22.5 is rounded down. A kind that the
// flags do not select keeps its count: with DailyQuestScaling, equipment and shards pass through
// unchanged.
CostPtr VORewardScale::ScaleMapReward(const VOCost& cost, const VORewardScale& scale, std::int32_t flags) {
    // The optional separates no match from a multiplier of 0, which does scale the count to 0.
    std::optional<float> multiplier;
    const std::string& kind = cost.Kind;
    // Equipment is matched by prefix, so all kinds starting with "equip" share one multiplier; the
    // other kinds must match exactly.
    if ((flags & ScaleGold) && kind == VOCost::GoldCoin) multiplier = scale.GoldMulti;
    else if ((flags & ScaleEquip) && StartsWith(kind, "equip"))
        multiplier = scale.EquipMulti;
    else if ((flags & ScaleShardCommon) && kind == VOCost::ShardCommon)
        multiplier = scale.ShardCommonMulti;
    else if ((flags & ScaleShardRare) && kind == VOCost::ShardRare)
        multiplier = scale.ShardRareMulti;
    else if ((flags & ScaleSteel) && kind == VOCost::Steel)
        multiplier = scale.SteelMulti;
    else if ((flags & ScaleSilver) && kind == VOCost::Silver)
        multiplier = scale.SilverMulti;
    if (!multiplier) return std::make_shared<VOCost>(kind, cost.Count());
    return std::make_shared<VOCost>(kind,
                                    platform::Numbers::FloorToInt(*multiplier * static_cast<float>(cost.Count())));
}

bool VORewardScale::Assign() {
    MinLevel = CSV::GetInt("min_lvl");
    MaxLevel = CSV::GetInt("max_lvl");
    GoldMulti = CSV::GetFloat("gold_multi");
    EquipMulti = CSV::GetFloat("equip_multi");
    ShardCommonMulti = CSV::GetFloat("shard_common_multi");
    ShardRareMulti = CSV::GetFloat("shard_rare_multi");
    SteelMulti = CSV::GetFloat("steel_multi");
    SilverMulti = CSV::GetFloat("silver_multi");
    return true;
}

// Both ends belong to a range: 1 to 10 and 10 to 20 clash because 10 >= 10 and 20 >= 1, whereas 1
// to 10 and 11 to 20 do not.
bool VORewardScale::CheckEqual(const VOEqual& other) const {
    const auto* scale = dynamic_cast<const VORewardScale*>(&other);
    // This is the earlier row, the argument the new one.
    return scale && MaxLevel >= scale->MinLevel && scale->MaxLevel >= MinLevel;
}

}  // namespace Game
