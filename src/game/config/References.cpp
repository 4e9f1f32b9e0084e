/*
 * Supplies the values of the References members that need more than a number in the class body:
 * prices, locks, reward lists and maps. Small helpers build the repeated shapes, and the rest are
 * written in place. Apart from the plain integers, these objects are built from top to bottom
 * while the program's static data is being initialised. Static data in another source file may be
 * initialised before them, so its initialisers must not read them.
 */
#include "game/config/References.h"

#include "game/config/VOCost.h"
#include "game/config/VORequirement.h"

namespace Game {
namespace {

#ifndef EV_APP_URL_ANDROID
// A definition supplied by the build wins, and this fallback keeps the file compiling without one.
// A supplied value must be a quoted string literal, because it initialises a std::string directly.
#define EV_APP_URL_ANDROID ""
#endif
#ifndef EV_APP_URL_IOS
#define EV_APP_URL_IOS ""
#endif

// The result points to a const VOCost, so a price shared by several readers cannot be altered
// through it.
std::shared_ptr<const VOCost> Cost(const char* kind, std::int32_t count) {
    return std::make_shared<VOCost>(kind, count);
}

CostList Costs(const char* kind, std::int32_t count) { return {std::make_shared<VOCost>(kind, count)}; }

// The values add up to 3 + 3 + 2 + 1 = 9, the same as DAILY_QUEST_COUNT and WEEKLY_QUEST_COUNT, so
// changing a row or a count breaks that match. Daily and weekly quests call this separately and
// own separate maps.
platform::OrderedMap<TRarity, std::int32_t> QuestRarities() {
    platform::OrderedMap<TRarity, std::int32_t> map;
    map.Set(TRarity::Common, 3);
    map.Set(TRarity::Rare, 3);
    map.Set(TRarity::Epic, 2);
    map.Set(TRarity::Legend, 1);
    return map;
}

}  // namespace

const std::string References::APP_URL_ANDROID = EV_APP_URL_ANDROID;
const std::string References::APP_URL_IOS = EV_APP_URL_IOS;

// The count comes from the constexpr member (8), so the number and the cost record cannot drift
// apart.
const std::shared_ptr<const VOCost> References::COMBAT_LOSE_COIN_REWARD_COST =
    Cost(VOCost::SilverCoin, COMBAT_LOSE_COIN_REWARD);
const std::vector<std::int32_t> References::COMBAT_UNIT_LIMIT_COSTS = {5, 10, 20, 40, 60};
const std::shared_ptr<const VOCost> References::RESURRECTION_PRICE = Cost(VOCost::Crystal, 20);
// std::nullopt marks a slot without a unit, which differs from a slot holding an empty string.
// Test an entry for a value before reading it.
const std::vector<std::optional<std::string>> References::NEW_PLAYER_UNITS = {
    "hr_knight", "hr_nerida", "hr_knight_holy", std::nullopt, std::nullopt};
const std::vector<std::string> References::COMBAT_FIRST_PULL_PRIO_CLASSES = {"warrior", "paladin"};
const std::int32_t References::SELECT_MASTERY_COUNT = 3;
// The lambda runs once on the spot, which lets the map be filled with Set and still end up const.
// The weights add up to 90, not 100, so a share has to be taken against the sum: Common is 50 of
// 90, about 56 percent.
const platform::OrderedMap<TRarity, std::int32_t> References::SELECT_MASTERY_RARITY_WEIGHTS = [] {
    platform::OrderedMap<TRarity, std::int32_t> map;
    map.Set(TRarity::Common, 50);
    map.Set(TRarity::Rare, 30);
    map.Set(TRarity::Epic, 7);
    map.Set(TRarity::Legend, 3);
    return map;
}();
const std::shared_ptr<const VORequirement> References::LOCAL_PUSH_LOCK_REQUIREMENT =
    VORequirement::CreateLevelRequirement(2, CombatDifficulty::Normal);
const std::shared_ptr<const VORequirement> References::SHOP_LOCK_REQUIREMENT =
    VORequirement::CreateLevelRequirement(2, CombatDifficulty::Normal);
const std::shared_ptr<const VOCost> References::SHOP_DAILY_OFFERS_GENERATION_PRICE = Cost(VOCost::Crystal, 50);
const CostList References::NEW_PLAYER_RESOURCES = {std::make_shared<VOCost>(VOCost::Crystal, 100),
                                                   std::make_shared<VOCost>(VOCost::GoldCoin, 100),
                                                   std::make_shared<VOCost>(VOCost::Energy, 20)};
const std::vector<TRarity> References::CHEST_RARITIES = {TRarity::Common, TRarity::Rare, TRarity::Epic,
                                                         TRarity::Legend};
// Four numbers, as many as CHEST_RARITIES has entries, adding up to 100. The two zeros hold the
// last two positions, so dropping them would shorten the list.
const std::vector<std::int32_t> References::EQUIP_CHEST_RARITY_PROPS = {95, 5, 0, 0};
// Maps a unit to four names, two starting with "sp_" followed by two starting with "pa_". Keep
// that order when adding a unit.
const platform::OrderedMap<std::string, std::vector<std::string>> References::SoonInGameUnits = [] {
    platform::OrderedMap<std::string, std::vector<std::string>> map;
    map.Set("hr_paladin_crystal", {"sp_paladin_crystal_wraith_attack", "sp_paladin_crystal_saint_anger",
                                   "pa_paladin_crystal_holy_martyr", "pa_paladin_crystal_armored"});
    map.Set("hr_capitan_guard", {"sp_capitan_guard_secret_slash", "sp_capitan_guard_provokator",
                                 "pa_capitan_guard_last_chance", "pa_capitan_guard_sharped_shield"});
    map.Set("hr_monk",
            {"sp_monk_fatigue_sphere", "sp_monk_explode_sphere", "pa_monk_ying_yang", "pa_monk_sacred_health"});
    map.Set("hr_nekro",
            {"sp_nekro_curse_spell", "sp_nekro_summon_skeleton", "pa_nekro_lich_resurection", "pa_nekro_unpoisoned"});
    map.Set("hr_cow", {"sp_cow_fury_slash", "sp_cow_charge", "pa_cow_ally_buff", "pa_cow_already_fight"});
    map.Set("hr_cat", {"sp_cat_musket_shot", "sp_cat_grenade_throw", "pa_cat_overheat", "pa_cat_rebound"});
    return map;
}();
const std::int32_t References::DAILY_QUEST_COUNT = 9;
// Unsigned, unlike the neighbouring counts: comparing it with a signed 32-bit value converts that
// value to unsigned, so -1 would compare as greater than 3.
const std::uint32_t References::DAILY_QUEST_DIFFICULTY_LIMIT = 3;
const platform::OrderedMap<TRarity, std::int32_t> References::DAILY_QUEST_REWARD_RARITIES = QuestRarities();
const CostList References::DAILY_QUEST_CHEST1_REWARD = Costs(VOCost::Crystal, 15);
const CostList References::DAILY_QUEST_CHEST2_REWARD = {std::make_shared<VOCost>("shard_rare", 1)};
const CostList References::DAILY_QUEST_CHEST3_REWARD = Costs(VOCost::KeyLootboxChest1, 1);
const std::int32_t References::WEEKLY_QUEST_COUNT = 9;
const platform::OrderedMap<TRarity, std::int32_t> References::WEEKLY_QUEST_REWARD_RARITIES = QuestRarities();
const CostList References::WEEKLY_QUEST_CHEST1_REWARD = Costs(VOCost::Crystal, 100);
// The number of the quest chest and the number of the key it holds are independent: the second
// weekly chest gives KeyLootboxChest2, while the third daily chest gives KeyLootboxChest1.
const CostList References::WEEKLY_QUEST_CHEST2_REWARD = Costs(VOCost::KeyLootboxChest2, 1);
const CostList References::WEEKLY_QUEST_CHEST3_REWARD = Costs("hero_card_random", 3);
const std::shared_ptr<const VORequirement> References::DUNGEON_REQ =
    VORequirement::CreateLevelRequirement(5, CombatDifficulty::Normal);
const std::int32_t References::DUNGEON_DIFFICULTY_DELTA = 0;
const std::int32_t References::DUNGEON_EXCLUDE_USED_EFFECTS = 2;
// Keys run from 5 to 30 in steps of 5, with one cost per key. A number between them, such as 7,
// has no entry, so a lookup must allow for a miss.
const platform::OrderedMap<std::int32_t, std::shared_ptr<const VOCost>> References::DUNGEON_REWARDS = [] {
    platform::OrderedMap<std::int32_t, std::shared_ptr<const VOCost>> map;
    map.Set(5, Cost(VOCost::KeyLootboxChest0, 1));
    map.Set(10, Cost(VOCost::Crystal, 10));
    map.Set(15, Cost(VOCost::Steel, 8));
    map.Set(20, Cost("shard_common", 2));
    map.Set(25, Cost(VOCost::Crystal, 15));
    map.Set(30, Cost("hero_card_random", 3));
    return map;
}();
const std::shared_ptr<const VORequirement> References::BLESSING_LOCK_REQUIREMENT =
    VORequirement::CreateLevelRequirement(3, CombatDifficulty::Normal);
const std::shared_ptr<const VOCost> References::BLESSING_ACTIVATION_PRICE = Cost(VOCost::Crystal, 15);

}  // namespace Game
