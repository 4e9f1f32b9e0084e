#pragma once
// The rows of the map tables: level layouts, region-map points, level stages, map balances, map rewards
// and reward scaling.

#include "game/combat/board/CellPosition.h"
#include "game/config/CSV.h"
#include "game/config/VOEqual.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Game {

class VOChanceCost;
class VORangeCost;

// One placed object of a layout: an enemy kind or "obstacle" on a board cell.
class LevelContent {
public:
    CellPosition Position;
    std::string Kind;
    // The further words of the group; stored, nothing reads them.
    std::set<std::string> Buffs;
};

// One level of a map or of the dungeon. Key: Map and Index.
class VOLevel : public VOEqual {
public:
    std::int32_t Map = 0;
    std::int32_t Index = 0;
    std::vector<LevelContent> Level;

    // "[x;y;kind;item...]" groups; anything outside the brackets is ignored. Layout rows count from the
    // first row of the enemy side, board row 5.
    static std::vector<LevelContent> ParseLevel(const std::string& text);

    bool Assign() override;
    bool CheckEqual(const VOEqual& other) const override;
};

enum class RegionBiome : std::int32_t {
    ForestAdventures = 0,
    IceAdventures = 1,
    DesertAdventures = 2,
    FireAdventures = 3,
    ForestExile = 4,
    IceExile = 5,
    DesertExile = 6,
    FireExile = 7,
    Dungeon = 8,
};

// One point of the region map. Key: Region and Level.
class VORegionLevel : public VOEqual {
public:
    std::int32_t Region = 0;
    std::int32_t Level = 0;
    std::int32_t Energy = 0;
    RegionBiome Biome = RegionBiome::ForestAdventures;

    bool Assign() override;
    bool CheckEqual(const VOEqual& other) const override;
};

enum class VOLevelStageType : std::int32_t { None = 0, Mastery = 1, ShopGain = 2 };

// One level position of a map length. Key: Preset and CombatNumber.
class VOLevelStage : public VOEqual {
public:
    std::int32_t Preset = 0;
    std::int32_t CombatNumber = 0;
    std::int32_t WinCoinReward = 0;
    VOLevelStageType Stage = VOLevelStageType::None;
    std::int32_t Stars = 1;

    bool Assign() override;
    bool CheckEqual(const VOEqual& other) const override;
};

// The enemy balance of one map. Key: MapId.
class VOBoardMapBalance : public VOEqual {
public:
    std::int32_t MapId = 0;
    float BaseDamage = 0.0f;
    float BaseHealth = 0.0f;
    float BaseDefence = 0.0f;
    float AddDamage = 0.0f;
    float AddHealth = 0.0f;
    float AddDefence = 0.0f;

    bool Assign() override;
    bool CheckEqual(const VOEqual& other) const override;
};

// The rewards of one map. Key: MapId.
class VOMapRewards : public VOEqual {
public:
    std::int32_t MapId = 0;
    std::optional<CostList> OneTimeReward;
    std::optional<CostList> StepPrize;
    CostList MapPrize;
    std::vector<std::shared_ptr<VORangeCost>> MapRangePrize;
    std::vector<std::shared_ptr<VOChanceCost>> MapChancePrize;

    // The fixed, then the range, then the chance prizes of winning the map.
    CostList GetAllMapPrize() const;
    // The step prize repeated once per completed stage; the entries are the record's own objects.
    CostList GetStepPrize(std::int32_t completedStages) const;

    bool Assign() override;
    bool CheckEqual(const VOEqual& other) const override;
};

// The reward multipliers of a range of map numbers. Two rows whose ranges overlap are duplicates.
class VORewardScale : public VOEqual {
public:
    enum ScaleFlag : std::int32_t {
        ScaleNothing = 0,
        ScaleGold = 2,
        ScaleEquip = 8,
        ScaleShardCommon = 16,
        ScaleShardRare = 32,
        ScaleSteel = 64,
        ScaleSilver = 128,
    };
    // The scaling of quest rewards.
    static constexpr std::int32_t DailyQuestScaling = ScaleGold | ScaleSteel | ScaleSilver;

    std::int32_t MinLevel = 0;
    std::int32_t MaxLevel = 0;
    float GoldMulti = 0.0f;
    float EquipMulti = 0.0f;
    float ShardCommonMulti = 0.0f;
    float ShardRareMulti = 0.0f;
    float SteelMulti = 0.0f;
    float SilverMulti = 0.0f;

    // A new plain cost with the count scaled by the first multiplier that the flags and the kind select.
    static CostPtr ScaleMapReward(const VOCost& cost, const VORewardScale& scale, std::int32_t flags);

    bool Assign() override;
    bool CheckEqual(const VOEqual& other) const override;
};

}  // namespace Game
