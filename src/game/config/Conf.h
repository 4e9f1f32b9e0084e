#pragma once
// The registry of every balance table. Start-up fills it once from the CSV assets, in a fixed order,
// with the derived lists and the cross-table checks; after that it is only read: directly, through the
// lookups, and through prize rolling, which turns random draw kinds into concrete rewards.

#include "game/config/CSV.h"
#include "game/config/CombatDifficulty.h"
#include "game/config/CombatRecords.h"
#include "game/config/EquipmentRecords.h"
#include "game/config/EquipmentType.h"
#include "game/config/HeroRecords.h"
#include "game/config/LevelRecords.h"
#include "game/config/QuestRecords.h"
#include "game/config/ShopRecords.h"
#include "game/config/SpellRecords.h"
#include "game/config/TRarity.h"
#include "platform/core/Log.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Task.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Game {

// Table paths that have A/B variants. Nothing adds to it, so no table is read under a variant name
// unless a path is listed here.
class ABTestReference {
public:
    static inline std::vector<std::string> CSV_LIST;
};

class Conf {
public:
    template <typename T>
    using Table = std::vector<std::shared_ptr<T>>;

    static inline std::string csvVariance;
    static inline std::optional<std::string> csvOverride;
    static inline std::vector<CombatDifficulty> DifficultiesList = {CombatDifficulty::Normal};

    static inline Table<VOHero> HeroList;
    static inline Table<VOHeroMerge> HeroMergeList;
    static inline std::int32_t HeroMaxStars = 0;
    static inline std::vector<std::string> HeroKindList;
    static inline std::vector<std::string> HeroClassList;
    static inline Table<VORegionLevel> RegionLevels;
    static inline Table<VOLevelStage> LevelStages;
    static inline Table<VOLevel> Levels;
    static inline std::int32_t FinalLevelId = 0;
    static inline Table<VOEnemy> CombatEnemies;
    static inline Table<VOCombatItem> CombatItems;
    static inline Table<VOCombatItemBonus> CombatItemBonuses;
    static inline Table<VOCombatMastery> CombatMasteries;
    static inline Table<VOPassive> CombatPassives;
    static inline platform::OrderedMap<CombatDifficulty, Table<VOBoardMapBalance>> BalancesDict;
    static inline platform::OrderedMap<CombatDifficulty, Table<VOMapRewards>> RewardsDict;
    static inline Table<VORewardScale> RewardScaling;
    static inline Table<VOCombatEffect> CombatEffects;
    static inline Table<VOCombatPlayerSpell> CombatPlayerSpells;
    static inline Table<VOCombatPlayerSpell> CombatEnemySpells;
    static inline std::vector<std::string> CombatSpellsList;
    static inline platform::OrderedMap<std::string, std::int32_t> CombatSpellsMaxLevels;
    static inline Table<VOEquipment> AccessoryList;
    static inline Table<VOEquipment> ArmorsList;
    static inline Table<VOEquipment> BootsList;
    static inline Table<VOEquipment> GlovesList;
    static inline Table<VOEquipment> HelmetsList;
    static inline Table<VOEquipment> SpecialItemsList;
    static inline Table<VOEquipment> WeaponsList;
    static inline Table<VOUpturn> UpturnsList;
    static inline Table<VOForging> ForgingList;
    static inline Table<VOFusionSpecial> FusionSpecial;
    static inline Table<VOShopItem> ShopItems;
    static inline Table<VOShopLootBox> ShopLootBoxes;
    static inline Table<VOShopDailyOffer> ShopDailyOffers;
    static inline Table<VODailyQuest> DailyQuests;
    static inline Table<VODailyQuestReward> DailyQuestRewards;
    static inline Table<VODailyReward> DailyRewards;
    static inline Table<VODailyQuest> WeeklyQuests;
    static inline Table<VODailyQuestReward> WeeklyQuestRewards;
    static inline Table<VOLevel> DungeonLevels;
    static inline Table<VOLevelStage> DungeonStages;
    static inline Table<VODungeonEffect> DungeonEffects;
    static inline Table<VOBlessingBonus> BlessingBonuses;

    // Loading.

    // Init with the variant "a" and, as the override, the stored preference "CSV_OVERRIDE".
    static platform::Task<void> InitWithDefaultAB();
    static platform::Task<void> Init(std::string variance, std::optional<std::string> overrideVariance);
    template <typename T>
    static platform::Task<Table<T>> GetCSVData(std::string path);
    // Parses one table's text into its records, in line order, without skipped rows and duplicates.
    template <typename T>
    static Table<T> GetCSVDataInternal(const std::string& path, const std::string& textAssetText);
    static std::string FixCsvPath(const std::string& path);
    static bool UseCSVOverride();
    static platform::Task<std::string> LoadRemoteConfCsv(std::string path);
    static void AdminLog(const std::string& text);

    // Lookups. None is a normal answer; the ones that must find a row throw when there is none.

    static std::shared_ptr<VOHero> GetHero(const std::string& kind, std::int32_t level);
    static std::string GetHeroClass(const std::string& kind);
    static std::shared_ptr<VOEnemy> GetEnemy(const std::string& kind);
    static std::shared_ptr<VOCombatMastery> GetCombatMastery(const std::string& kind, TRarity rarity);
    static std::shared_ptr<VOCombatItem> GetCombatItem(BuffType type, BuffRarity rarity);
    static std::shared_ptr<VOCombatEffect> GetCombatEffect(const std::string& kind);
    static std::shared_ptr<VOCombatPlayerSpell> GetCombatPlayerSpell(const std::string& kind, std::int32_t level);
    static std::shared_ptr<VOCombatPlayerSpell> GetCombatEnemySpell(const std::string& kind, std::int32_t level);
    // The level-1 row: player spells for hero kinds, enemy spells for any other kind.
    static std::shared_ptr<VOCombatPlayerSpell> GetSpellConf(const std::string& heroKind, const std::string& skillKind);
    static std::shared_ptr<VOEquipment> GetEquipment(EquipmentType type, const std::string& kind, std::int32_t level);
    static std::shared_ptr<VOUpturn> GetUpturn(TRarity rarity, std::int32_t level);
    static std::shared_ptr<VOForging> GetForging(ForgingType type, TRarity rarity);
    // The map id is clamped to 1..FinalLevelId.
    static std::shared_ptr<VOBoardMapBalance> GetBalance(CombatDifficulty difficulty, std::int32_t mapId);
    static const Table<VOBoardMapBalance>& GetDifficultyBalances(CombatDifficulty difficulty);
    static std::shared_ptr<VORewardScale> GetBonusMapScaling(CombatDifficulty difficulty, std::int32_t mapId);
    static std::shared_ptr<VOMapRewards> GetRewards(CombatDifficulty difficulty, std::int32_t mapId);
    static std::int32_t GetMaxStage(std::int32_t level);
    static std::shared_ptr<VOLevelStage> GetLevelStage(std::int32_t map, std::int32_t level);
    static std::shared_ptr<VOLevelStage> GetDungeonStage(std::int32_t level);
    static Table<VOShopDailyOffer> GetShopDailyOffers(std::int32_t slotNumber);
    static std::vector<std::pair<std::string, std::int32_t>> GetNonUpgradableCombatPlayerSpells();
    // The week of rewards around the index, keyed by absolute reward index.
    static platform::OrderedMap<std::int32_t, std::shared_ptr<VODailyReward>>
    GetDefaultDailyRewards(std::int32_t currentIndex);
    static std::shared_ptr<VODailyReward> GetCurrentDailyReward(std::int32_t index);

    // Validators: each throws with a message naming the offending value.

    static void ValidateLevelStages();
    static void ValidateBoardMapBalances(const Table<VOBoardMapBalance>& balances);
    static void ValidateRewardsScaling(const Table<VORewardScale>& scaling);
    static void ValidateEquipments(const Table<VOEquipment>& equipments);
    static void ValidateDailyRewards(const Table<VODailyReward>& rewards);
    static void ValidateDungeons();
    // A development check: reports special items with a bad kind or class, without stopping.
    static void Assert_CheckSpecialItems(const Table<VOEquipment>& equipments);
    static bool IsSpecialItem(const std::string& kind);

    // Prize rolling.

    using CostListFactory = std::function<CostList()>;

    // The concrete costs of a reward; a kind that is no random draw comes back as the cost itself.
    static CostList UnpackPrize(const CostPtr& cost, bool analysePlayer);
    // Whether the cost was a random draw, and what it was turned into.
    static std::pair<bool, CostList> GetRandomPrize(const CostPtr& cost, const CostList* exclusions,
                                                    const CostListFactory& onEmptyList, bool analysePlayer);
    static CostPtr GetRandomEquipmentPrize(const std::string& kind, const CostList* exclusions);
    // The rarity and the equipment type word that a draw kind names; All and none when it names neither.
    static std::pair<TRarity, std::optional<std::string>> GetEquipmentRandomRarityType(const std::string& text);
    static const Table<VOEquipment>& GetEquipmentList(EquipmentType type);
    // The kinds of the rarity, once each, in record order; All rolls a rarity first.
    static std::vector<std::string> GetEquipmentList(const Table<VOEquipment>& records, TRarity rarity);
    static std::vector<std::string> GetEquipmentList(EquipmentType type, TRarity rarity, const std::string& heroClass);
    static std::optional<CostList> GetRandomHeroCardPrize(const CostPtr& cost, const CostList* exclusions,
                                                          bool analysePlayer);
    static std::optional<CostList> GetRandomCardPrize(const std::vector<std::string>& candidates, const CostPtr& cost,
                                                      const CostList* exclusions, bool analysePlayer);

private:
    // The texts of the preloaded configuration assets by address, held while the tables are read.
    static inline std::map<std::string, std::string> _preloaded;
};

template <typename T>
Conf::Table<T> Conf::GetCSVDataInternal(const std::string& path, const std::string& textAssetText) {
    // The reader's header and row are shared state: they are cleared however the parse ends.
    struct ClearReader {
        ~ClearReader() {
            CSV::Headers.reset();
            CSV::Rows.reset();
        }
    } clearReader;
    CSV::Headers.reset();
    CSV::Rows.reset();

    Table<T> records;
    bool header = true;
    for (const auto& rawLine : CSV::Split(textAssetText, '\n')) {
        const std::string_view line = CSV::Trim(rawLine);
        // A blank or comment line ends the table, whatever follows it.
        if (line.empty() || line.substr(0, 2) == "//") break;
        auto cells = CSV::Split(line, ',');
        if (header) {
            CSV::Headers = std::move(cells);
            header = false;
            continue;
        }
        CSV::Rows = std::move(cells);
        auto record = std::make_shared<T>();
        if (!record->Assign()) continue;
        bool duplicate = false;
        for (auto it = records.rbegin(); it != records.rend(); ++it) {
            if (!(*it)->CheckEqual(*record)) continue;
            platform::Log::Warning("CSV Equals: {} at {}", path, line);
            duplicate = true;
            break;
        }
        if (!duplicate) records.push_back(std::move(record));
    }
    return records;
}

}  // namespace Game
