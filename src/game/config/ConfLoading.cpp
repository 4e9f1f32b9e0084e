/*
 * Fills the shared configuration tables of Conf from CSV texts. Init is the central coroutine: it
 * preloads the texts labelled "Conf", stores the A/B settings, then reads the tables one after
 * another, checking some and deriving lists, maximum levels and links from them. A table request
 * passes through GetCSVData, which settles the variant name, fetches the text from the preload or
 * the asset catalogue, and parses it. The order inside Init matters, because several steps read
 * members that earlier steps have filled.
 */
#include "game/combat/effects/EffectDesc.h"
#include "game/config/Conf.h"
#include "game/state/Equipment.h"
#include "hollowgate/core/Hollowgate.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Environment.h"
#include "platform/core/Time.h"
#include "platform/device/Preferences.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <stdexcept>

namespace Game {

// A value without its own case becomes its number as text, so the result is still usable in
// messages and in the folder names that Init builds.
std::string ToString(CombatDifficulty difficulty) {
    switch (difficulty) {
        case CombatDifficulty::Normal: return "Normal";
    }
    return std::to_string(static_cast<std::int32_t>(difficulty));
}

namespace {

constexpr const char* ConfAddressPrefix = "Assets/conf/";

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char above 127 may hold.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Join(const std::vector<std::string>& parts, const char* separator) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += separator;
        text += parts[i];
    }
    return text;
}

// Keeps the order of first appearance and skips repeats with a linear search, so the lists stay
// plain vectors. Adding b, a, b gives b, a.
template <typename T>
void AppendDistinct(std::vector<T>& list, const T& value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

// Merges two spell tables, dropping disabled rows. Rows of the first table come first, and since
// the lookups return the first match, they win if both tables hold the same kind and level. The
// rows are shared pointers, so no spell is copied.
Conf::Table<VOCombatPlayerSpell> Enabled(const Conf::Table<VOCombatPlayerSpell>& first,
                                         const Conf::Table<VOCombatPlayerSpell>& second) {
    Conf::Table<VOCombatPlayerSpell> spells;
    for (const auto* table : {&first, &second})
        for (const auto& spell : *table)
            if (spell->Enabled) spells.push_back(spell);
    return spells;
}

// Derives the distinct player spell kinds and the highest level of each from CombatPlayerSpells,
// which must be filled beforehand. Rows for one kind at levels 1, 3 and 2 leave a maximum of 3.
// Both results are cleared first, so a repeated load does not keep old kinds.
void BuildSpellSummaries() {
    Conf::CombatSpellsList.clear();
    Conf::CombatSpellsMaxLevels.clear();
    for (const auto& spell : Conf::CombatPlayerSpells) {
        AppendDistinct(Conf::CombatSpellsList, spell->Kind);
        auto* level = Conf::CombatSpellsMaxLevels.TryGet(spell->Kind);
        if (level == nullptr) Conf::CombatSpellsMaxLevels.Set(spell->Kind, spell->Level);
        else if (*level < spell->Level)
            *level = spell->Level;
    }
}

// Writes the fusion row into the equipment rows of the same kind, at whatever level they are. The
// equipment tables must be loaded already. The tables are reached as const, but their rows are
// shared pointers, so the change is seen by everyone holding a row. If two fusion rows name one
// kind, the later one stays.
void LinkFusionSpecials() {
    for (const auto& fusion : Conf::FusionSpecial) {
        const EquipmentType type = Equipment::GetType(fusion->Kind);
        for (const auto& equipment : Conf::GetEquipmentList(type))
            if (equipment->Kind == fusion->Kind) equipment->FusionSpecial = fusion;
    }
}

}  // namespace

// Path is taken by value so that the coroutine owns its text while it is suspended. The parser
// receives the adjusted path, so it works with the name of the variant that was really loaded.
template <typename T>
platform::Task<Conf::Table<T>> Conf::GetCSVData(std::string path) {
    const std::string fixedPath = FixCsvPath(path);
    const std::string text = co_await LoadRemoteConfCsv(fixedPath);
    co_return GetCSVDataInternal<T>(fixedPath, text);
}

// Uses variance "a" and hands over a stored override if the preference exists. Whether that
// override takes effect is decided later, in UseCSVOverride.
platform::Task<void> Conf::InitWithDefaultAB() {
    std::optional<std::string> overrideVariance;
    if (platform::Preferences::HasKey("CSV_OVERRIDE"))
        overrideVariance = platform::Preferences::GetString("CSV_OVERRIDE");
    co_await Init("a", std::move(overrideVariance));
}

// Adds a suffix just for the paths named in CSV_LIST; others come back unchanged. For a listed
// path "x" with variance "a" the result is "x_a", or "x_b" when an active override holds "b".
std::string Conf::FixCsvPath(const std::string& path) {
    const auto& variants = ABTestReference::CSV_LIST;
    if (std::find(variants.begin(), variants.end(), path) == variants.end()) return path;
    if (UseCSVOverride()) return path + "_" + *csvOverride;
    return path + "_" + csvVariance;
}

bool Conf::UseCSVOverride() {
    // The game has no editor mode, so only an administrator's override counts.
    return csvOverride && !csvOverride->empty() && Hollowgate::Hollowgate::IsAdmin();
}

// The address built here must match the catalogue's spelling exactly, as it is also the key into
// _preloaded: "combat/spells" becomes "Assets/conf/combat/spells.csv". A text that was not
// preloaded is loaded on its own.
platform::Task<std::string> Conf::LoadRemoteConfCsv(std::string path) {
    const std::string address = ConfAddressPrefix + path + ".csv";
    if (auto it = _preloaded.find(address); it != _preloaded.end()) co_return it->second;
    co_return co_await platform::AssetCatalogue::LoadTextAsync(address);
}

void Conf::AdminLog(const std::string& text) {
    if (!Hollowgate::Hollowgate::IsAdmin()) return;
    // The cast to whole seconds drops any fraction, and sys_seconds is what lets the format string
    // print a calendar date.
    const auto now = std::chrono::sys_seconds(
        std::chrono::seconds(static_cast<std::int64_t>(platform::Environment::WallClockUnixSeconds())));
    platform::Log::Info("(adm) frame: {0}, time: {1} ({2:%Y-%m-%d %H:%M:%S}), {3}", platform::Time::FrameCount(),
                        platform::Time::RealtimeSinceStartup(), now, text);
}

// An exception from a load, a check or a parse leaves the coroutine at once, with the tables read
// so far already replaced and the later ones untouched.
platform::Task<void> Conf::Init(std::string variance, std::optional<std::string> overrideVariance) {
    AdminLog("PreloadConfs, begin");
    // The preloaded texts are held while the tables are read and let go however the load ends.
    struct ReleasePreload {
        ~ReleasePreload() { _preloaded.clear(); }
    } releasePreload;
    // Texts left from an earlier load would otherwise be found by address and used in place of new
    // ones.
    _preloaded.clear();
    const auto addresses = platform::AssetCatalogue::AddressesWithLabel("Conf");
    for (const auto& address : addresses)
        _preloaded[address] = co_await platform::AssetCatalogue::LoadTextAsync(address);
    AdminLog(
        fmt::format("PreloadConfs, end \n textAssetHandle, cnt: {0}, '{1}'", addresses.size(), Join(addresses, ",")));

    // Both settings must be in place before the first GetCSVData call, since FixCsvPath reads them
    // to choose the file.
    csvVariance = std::move(variance);
    csvOverride = std::move(overrideVariance);

    HeroList = co_await GetCSVData<VOHero>("hero");
    for (const auto& hero : HeroList) {
        AppendDistinct(HeroKindList, hero->Kind);
        AppendDistinct(HeroClassList, hero->Class);
    }

    HeroMergeList = co_await GetCSVData<VOHeroMerge>("hero_merge");
    // max_element returns the end iterator for an empty table, and reading through it would be
    // undefined, so the load stops here instead.
    if (HeroMergeList.empty()) throw std::invalid_argument("Conf: the hero_merge table is empty");
    HeroMaxStars = (*std::max_element(HeroMergeList.begin(), HeroMergeList.end(), [](const auto& a, const auto& b) {
                       return a->Stars < b->Stars;
                   }))->Stars;

    RegionLevels = co_await GetCSVData<VORegionLevel>("combat/region_levels");
    LevelStages = co_await GetCSVData<VOLevelStage>("combat/level_stage");
    Levels = co_await GetCSVData<VOLevel>("combat/levels");
    ValidateLevelStages();
    // The highest map number becomes the upper bound to which GetBalance clamps.
    for (const auto& level : Levels) FinalLevelId = std::max(FinalLevelId, level->Map);

    CombatEnemies = co_await GetCSVData<VOEnemy>("combat/enemy");
    CombatItems = co_await GetCSVData<VOCombatItem>("combat/items");
    CombatItemBonuses = co_await GetCSVData<VOCombatItemBonus>("combat/item_bonuses");
    CombatMasteries = co_await GetCSVData<VOCombatMastery>("combat/mastery");
    CombatPassives = co_await GetCSVData<VOPassive>("combat/passives");

    BalancesDict.clear();
    RewardsDict.clear();
    for (const CombatDifficulty difficulty : DifficultiesList) {
        // The lowered name is a folder: Normal reads
        // "combat_difficulties/normal/level_difficulties" and the map_rewards file beside it.
        const std::string name = Lower(ToString(difficulty));
        auto balances = co_await GetCSVData<VOBoardMapBalance>("combat_difficulties/" + name + "/level_difficulties");
        auto rewards = co_await GetCSVData<VOMapRewards>("combat_difficulties/" + name + "/map_rewards");
        // The check has to precede the move below, which gives the rows away to the dictionary.
        ValidateBoardMapBalances(balances);
        BalancesDict.Set(difficulty, std::move(balances));
        RewardsDict.Set(difficulty, std::move(rewards));
    }

    RewardScaling = co_await GetCSVData<VORewardScale>("rewards_scaling");
    ValidateRewardsScaling(RewardScaling);

    CombatEffects = co_await GetCSVData<VOCombatEffect>("combat/effects");

    {
        auto spells = co_await GetCSVData<VOCombatPlayerSpell>("combat/spells");
        auto passiveSpells = co_await GetCSVData<VOCombatPlayerSpell>("combat/passive_spells");
        CombatPlayerSpells = Enabled(spells, passiveSpells);
        // Actions are parsed after filtering, so disabled rows are not parsed at all.
        for (const auto& spell : CombatPlayerSpells) spell->ParseSpellActions();
    }
    {
        auto spells = co_await GetCSVData<VOCombatPlayerSpell>("combat/enemy_spells");
        auto passiveSpells = co_await GetCSVData<VOCombatPlayerSpell>("combat/passive_enemy_spells");
        CombatEnemySpells = Enabled(spells, passiveSpells);
        for (const auto& spell : CombatEnemySpells) spell->ParseSpellActions();
        BuildSpellSummaries();
    }

    AccessoryList = co_await GetCSVData<VOEquipment>("equipments/amulet");
    ArmorsList = co_await GetCSVData<VOEquipment>("equipments/armor");
    BootsList = co_await GetCSVData<VOEquipment>("equipments/boots");
    GlovesList = co_await GetCSVData<VOEquipment>("equipments/gloves");
    HelmetsList = co_await GetCSVData<VOEquipment>("equipments/helmet");
    SpecialItemsList = co_await GetCSVData<VOEquipment>("equipments/special");
    WeaponsList = co_await GetCSVData<VOEquipment>("equipments/weapon");
    // The loop goes over pointers because a braced list of the tables themselves would copy them.
    for (const auto* list :
         {&AccessoryList, &ArmorsList, &BootsList, &GlovesList, &HelmetsList, &SpecialItemsList, &WeaponsList})
        ValidateEquipments(*list);

    FusionSpecial = co_await GetCSVData<VOFusionSpecial>("equipments/equip_merge");
    // Needs both the fusion table and the seven equipment tables above, since it matches rows
    // between them.
    LinkFusionSpecials();

    UpturnsList = co_await GetCSVData<VOUpturn>("equipments/upturn");
    ForgingList = co_await GetCSVData<VOForging>("equipments/forging");
    ShopItems = co_await GetCSVData<VOShopItem>("shop_items");
    ShopLootBoxes = co_await GetCSVData<VOShopLootBox>("shop_loot_boxes");
    ShopDailyOffers = co_await GetCSVData<VOShopDailyOffer>("shop_daily_offers");
    DailyQuests = co_await GetCSVData<VODailyQuest>("daily_quests/daily_quests");
    DailyQuestRewards = co_await GetCSVData<VODailyQuestReward>("daily_quests/daily_quest_rewards");
    DailyRewards = co_await GetCSVData<VODailyReward>("daily_quests/daily_rewards");
    ValidateDailyRewards(DailyRewards);
    WeeklyQuests = co_await GetCSVData<VODailyQuest>("daily_quests/weekly_quests");
    WeeklyQuestRewards = co_await GetCSVData<VODailyQuestReward>("daily_quests/weekly_quest_rewards");
    DungeonLevels = co_await GetCSVData<VOLevel>("dungeon/dungeon_levels");
    DungeonStages = co_await GetCSVData<VOLevelStage>("dungeon/dungeon_stage");
    DungeonEffects = co_await GetCSVData<VODungeonEffect>("dungeon/dungeon_effects");
    ValidateDungeons();
    BlessingBonuses = co_await GetCSVData<VOBlessingBonus>("combat/blessings");
}

}  // namespace Game
