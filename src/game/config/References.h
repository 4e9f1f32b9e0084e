/*
 * Declares two unrelated classes that share the name References, one in Game and one in
 * Game::Model. Code inside namespace Game::Model that writes plain References gets the Model one,
 * so it has to write Game::References to reach the other. Numbers given in the class bodies are
 * compile-time constants, while members declared without a value get theirs in References.cpp.
 */
#pragma once
// The game's tuning values that are not in the balance tables: the economy of a run, unit limits and
// damage multipliers, energy, shops, quests, dungeon, blessing and the rate-the-game prompt, with the
// constant records (prices, locks, the new player's resources and squad). Read-only for the process.

#include "game/config/CSV.h"
#include "game/config/TRarity.h"
#include "platform/core/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game {

// The header names this type only through shared_ptr, so a declaration is enough. Code that reads
// the fields of a price needs the full definition from VOCost.h.
class VOCost;
class VORequirement;

class References {
public:
    // A combat run.
    static constexpr float COMBAT_SPEED = 1.3f;
    static constexpr std::int32_t COMBAT_TRIES = 3;
    static constexpr std::int32_t COMBAT_START_COINS = 6;
    static constexpr std::int32_t COMBAT_NOTIFY_COINS = 20;
    static constexpr std::int32_t COMBAT_PULL_HERO_COST = 3;
    // Lower than COMBAT_PULL_HERO_COST, so a pull followed by a sale costs 3 - 2 = 1 coin. At 3 or
    // more the pair would be free or make a profit.
    static constexpr std::int32_t COMBAT_SELL_HERO_COST = 2;
    static constexpr std::int32_t COMBAT_LOSE_COIN_REWARD = 8;
    static constexpr std::int32_t COMBAT_UNIT_LIMIT = 3;
    static constexpr std::int32_t COMBAT_TIMEOUT = 120;
    static constexpr std::int32_t COMBAT_TIMEOUT_BUFF_INTERVAL = 5;
    static constexpr std::int32_t COMBAT_TIMEOUT_BUFF = 15;

    // Unit stats and damage.
    static constexpr float HOLY_DAMAGE_PHYSICAL_SCALE = 0.8f;
    // Not interchangeable with Model::References::HOLY_DAMAGE_MAGICK_SCALE, which has nearly the
    // same name but is 0.23.
    static constexpr float HOLY_DAMAGE_MAGICAL_SCALE = 0.8f;
    // Keep each MIN below its MAX here and in the movement pair. The two ranges share the lower
    // bound of 20 but not the upper one, 500 against 100.
    static constexpr std::int32_t ACTION_SPEED_LIMIT_MIN = 20;
    static constexpr std::int32_t ACTION_SPEED_LIMIT_MAX = 500;
    static constexpr std::int32_t MOVEMENT_SPEED_LIMIT_MIN = 20;
    static constexpr std::int32_t MOVEMENT_SPEED_LIMIT_MAX = 100;
    static constexpr float CRITICAL_CHANCE_LIMIT = 70.0f;
    static constexpr float EVASION_CHANCE_LIMIT = 70.0f;
    static constexpr float RESISTANCE_DAMAGE_MULTIPLIER = 0.7f;
    // Resistance and weakness do not cancel out when both are multiplied in: 0.7 * 1.3 = 0.91, so
    // 100 damage would become 91.
    static constexpr float WEAKNESS_DAMAGE_MULTIPLIER = 1.3f;

    // Castle, equipment, combat items and shops.
    static constexpr std::int32_t MaxEquipmentLevel = 30;
    static constexpr std::int32_t CASTLE_UNLOCK_SLOT4 = 1;
    static constexpr std::int32_t CASTLE_UNLOCK_SLOT5 = 2;
    // Written as 0.35, while CARD_MAX_PROB_PERCENT is written as 75. The word PERCENT in a name
    // does not settle the scale, so look at the value before combining such constants.
    static constexpr float FUSION_BONUS_PERCENT = 0.35f;
    static constexpr std::int32_t FUSION_MAX = 4;
    static constexpr std::int32_t EPIC_BUFF_BONUS_EFFECTS = 1;
    static constexpr std::int32_t LEGEND_BUFF_BONUS_EFFECTS = 3;
    static constexpr std::int32_t BOOK_COMMON_STAR_LIMIT = 2;
    static constexpr std::int32_t BOOK_RARE_STAR_LIMIT = 4;
    static constexpr std::int32_t CARD_MAX_PROB_PERCENT = 75;
    static constexpr std::int32_t SHOP_ITEMS_COUNT = 3;
    static constexpr std::int32_t SHOP_ITEMS_ADS_COINS = 6;
    // Counted in minutes, whereas REGEN_ENERGY_SECONDS is in seconds. Convert before comparing or
    // adding them: 300 minutes are 18000 seconds.
    static constexpr std::int32_t SHOP_ADS_BONUSES_INTERVAL_IN_MINUTES = 300;

    // Energy.
    static constexpr std::int32_t MAX_ENERGY = 20;
    // At one point per interval, filling from 0 to MAX_ENERGY takes 20 * 600 = 12000 seconds, or 3
    // hours 20 minutes. Changing either constant moves that time.
    static constexpr std::int32_t REGEN_ENERGY_SECONDS = 600;
    static constexpr std::int32_t BUY_ENERGY_COST = 30;
    static constexpr std::int32_t TV_ENERGY_PRIZE = 5;
    static constexpr std::int32_t ENERGY_ADS_VIEWS_LIMIT = 10;
    static constexpr std::int32_t ENERGY_ADS_VIEWS_DURATION = 10800;
    static constexpr std::int32_t ENERGY_ADS_VIEWS_COOLDOWN = 10800;

    // Map balance, blessing, rate-the-game.
    static constexpr std::int32_t MapBalance_MaxBaseDamage = 9999;
    static constexpr std::int32_t MapBalance_MaxBaseHealth = 9999;
    static constexpr std::int32_t MapBalance_MaxAddDamage = 9999;
    static constexpr std::int32_t MapBalance_MaxAddHealth = 9999;
    static constexpr std::int32_t BLESSING_FREE_ACTIVATIONS = 2;
    static constexpr std::int32_t RATE_APP_MINIMAL_STORE_RATE = 4;
    static constexpr std::int32_t RATE_APP_DIALOG_MAX_DISPLAYS = 3;
    // The store pages are settings of the build; EV_APP_URL_ANDROID and EV_APP_URL_IOS set them.
    static const std::string APP_URL_ANDROID;
    static const std::string APP_URL_IOS;

    // Constant records, made when first used.
    static const std::shared_ptr<const VOCost> COMBAT_LOSE_COIN_REWARD_COST;
    static const std::vector<std::int32_t> COMBAT_UNIT_LIMIT_COSTS;
    static const std::shared_ptr<const VOCost> RESURRECTION_PRICE;
    // Five squad slots; the last two are empty.
    static const std::vector<std::optional<std::string>> NEW_PLAYER_UNITS;
    static const std::vector<std::string> COMBAT_FIRST_PULL_PRIO_CLASSES;
    // Declared without a value, so other source files cannot use it as an array size, a case label
    // or in a static_assert, unlike the constexpr members above. In return, changing the number
    // recompiles References.cpp alone.
    static const std::int32_t SELECT_MASTERY_COUNT;
    static const platform::OrderedMap<TRarity, std::int32_t> SELECT_MASTERY_RARITY_WEIGHTS;
    static const std::shared_ptr<const VORequirement> LOCAL_PUSH_LOCK_REQUIREMENT;
    static const std::shared_ptr<const VORequirement> SHOP_LOCK_REQUIREMENT;
    static const std::shared_ptr<const VOCost> SHOP_DAILY_OFFERS_GENERATION_PRICE;
    static const CostList NEW_PLAYER_RESOURCES;
    static const std::vector<TRarity> CHEST_RARITIES;
    static const std::vector<std::int32_t> EQUIP_CHEST_RARITY_PROPS;
    static const platform::OrderedMap<std::string, std::vector<std::string>> SoonInGameUnits;
    static const std::int32_t DAILY_QUEST_COUNT;
    static const std::uint32_t DAILY_QUEST_DIFFICULTY_LIMIT;
    static const platform::OrderedMap<TRarity, std::int32_t> DAILY_QUEST_REWARD_RARITIES;
    static const CostList DAILY_QUEST_CHEST1_REWARD;
    static const CostList DAILY_QUEST_CHEST2_REWARD;
    static const CostList DAILY_QUEST_CHEST3_REWARD;
    static const std::int32_t WEEKLY_QUEST_COUNT;
    static const platform::OrderedMap<TRarity, std::int32_t> WEEKLY_QUEST_REWARD_RARITIES;
    static const CostList WEEKLY_QUEST_CHEST1_REWARD;
    static const CostList WEEKLY_QUEST_CHEST2_REWARD;
    static const CostList WEEKLY_QUEST_CHEST3_REWARD;
    static const std::shared_ptr<const VORequirement> DUNGEON_REQ;
    static const std::int32_t DUNGEON_DIFFICULTY_DELTA;
    static const std::int32_t DUNGEON_EXCLUDE_USED_EFFECTS;
    static const platform::OrderedMap<std::int32_t, std::shared_ptr<const VOCost>> DUNGEON_REWARDS;
    static const std::shared_ptr<const VORequirement> BLESSING_LOCK_REQUIREMENT;
    static const std::shared_ptr<const VOCost> BLESSING_ACTIVATION_PRICE;
};

namespace Model {

// Constants of the combat mechanics.
class References {
public:
    // An inline const integer with a constant initialiser works in constant expressions just like
    // a constexpr one. A float does not, which is why the factors in this class have to be
    // constexpr for that use.
    static inline const std::int32_t MECHANICS_PERCENT_CAP = 50;
    static constexpr float HolyStack_Dot_Factor = 0.5f;
    static constexpr float HOLY_DAMAGE_MAGICK_SCALE = 0.23f;
    static inline const std::int32_t ENEMY_SPELL_CHARGE_REQUIRED = 100;
    static inline const std::int32_t REBOUND_EFFECT_DAMAGE_PERCENT = 50;
    static inline const std::int32_t PERSISTENCE_EFFECT_STACKS_CAP = 5;
    static constexpr std::int32_t BLEEDING_STACK_CAPACITY = 6;
    static constexpr std::int32_t BLEEDING_STACK_DAMAGE_PERCENT_BASE = 35;
    // Half of 35 is 17.5, stored here rounded up to 18. Integer division would give 17, so do not
    // replace the constant with BASE / 2, and update it by hand when BASE changes.
    static constexpr std::int32_t BLEEDING_STACK_DAMAGE_PERCENT_HALF = 18;
    static constexpr std::int32_t BLINDNESS_MISS_CHANCE_PERCENT_BASE = 50;
    // Exactly half of the base 50, but stored separately, so the two must be changed together.
    static constexpr std::int32_t BLINDNESS_MISS_CHANCE_PERCENT_HALF = 25;
};

}  // namespace Model
}  // namespace Game
