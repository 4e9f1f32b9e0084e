/*
 * Fills the shop records from the current CSV row, reading each column by name through the static
 * CSV functions, so the reader must already stand on the right row when Assign is called. Text
 * that the parsers here reject raises std::invalid_argument and leaves the record partly filled.
 * CheckEqual compares the key alone, so two rows with the same kind count as equal even when their
 * prices or rewards differ.
 */
#include "game/config/ShopRecords.h"

#include "game/config/ConfUtils.h"
#include "game/config/VOCost.h"
#include "game/config/VORequirement.h"
#include "platform/core/Numbers.h"

#include <stdexcept>

namespace Game {
namespace {

// Throws instead of substituting a number. The message quotes the text as it was before trimming,
// so stray spaces show up in it.
std::int32_t StrictInt(const std::string& text) {
    const auto value = platform::Numbers::ParseInt(CSV::Trim(text));
    if (!value) throw std::invalid_argument("The input string '" + text + "' was not in a correct format.");
    return *value;
}

VOShopLootBoxType ParseLootBoxType(const std::string& word) {
    if (word == "default") return VOShopLootBoxType::Default;
    if (word == "card") return VOShopLootBoxType::SpellCard;
    if (word == "gold_coin") return VOShopLootBoxType::GoldCoin;
    if (word == "hero_card") return VOShopLootBoxType::HeroCard;
    throw std::invalid_argument("bad s: '" + word + "'");
}

// An unknown or empty word gives None without an error, whereas ParseLootBoxType throws on one.
VOShopItemCategory ParseCategory(const std::string& word) {
    if (word == "equip") return VOShopItemCategory::Equipment;
    if (word == "resources") return VOShopItemCategory::Resource;
    if (word == "hero") return VOShopItemCategory::Hero;
    return VOShopItemCategory::None;
}

}  // namespace

bool VOShopItem::Assign() {
    _kind = CSV::GetString("kind");
    Rewards = CSV::GetCostList("rewards");
    Price = CSV::GetCost("price");
    _priceType = CSV::GetString("price_type") == "ads" ? VOShopItemPriceType::ShowAds : VOShopItemPriceType::Default;
    Rarity = CSV::GetRarity("rarity");
    StartRequirement = CSV::GetRequirement("start_requirement");
    StopRequirement = CSV::GetRequirement("stop_requirement");
    Hidden = CSV::GetBool("hidden", false);
    Category = ParseCategory(CSV::GetString("category"));
    return true;
}

bool VOShopItem::CheckEqual(const VOEqual& other) const {
    const auto* item = dynamic_cast<const VOShopItem*>(&other);
    return item && item->_kind == _kind;
}

// SaturatingAdd stops at the integer limit instead of overflowing. With LimitDrop 10 and normal
// rewards of 2 and 3 this returns 5, and RandomDropCardsSum gives the other 5. No normal rewards
// give 0.
std::int32_t VOShopLootBox::GuaranteedDropCardsSum() const {
    std::int32_t sum = 0;
    for (const auto& cost : NormalReward) sum = platform::Numbers::SaturatingAdd(sum, cost->Count());
    return sum;
}

bool VOShopLootBox::Assign() {
    Kind = CSV::GetString("kind");
    Group = CSV::GetString("group");
    LootBoxType = ParseLootBoxType(CSV::GetString("lootbox_type"));
    IsBigView = CSV::GetBool("is_big_view", false);
    InitReward = CSV::GetCost("init_reward");
    const auto normal = CSV::GetCostList("normal_reward");
    // NormalReward is a plain list with no state for "absent", so a row without this column's
    // value is rejected here.
    if (!normal) throw std::invalid_argument("VOShopLootBox: no normal_reward, kind: '" + Kind + "'");
    NormalReward = *normal;
    const std::string probabilities = CSV::GetString("reward_probability");
    RewardProbabilityStrings = CSV::Split(probabilities, ';');
    for (const auto& text : RewardProbabilityStrings) {
        const auto value = platform::Numbers::ParseFloat(text);
        if (!value) throw std::invalid_argument("The input string '" + text + "' was not in a correct format.");
        // Stored as rounded integers: "12.5" becomes 12.5 * 10 = 125. Entries are appended in text
        // order, so index i matches RewardProbabilityStrings[i] as long as Assign runs once on a
        // fresh record.
        RewardProbabilityScaled.push_back(
            platform::Numbers::RoundToInt(*value * static_cast<float>(RewardProbabilityScale)));
    }
    NormalRewardCount = CSV::GetInt("normal_reward_count");
    LimitDrop = CSV::GetInt("limit_drop");
    CoolReward = CSV::GetCost("cool_reward");
    CoolRewardOpenCount = CSV::GetInt("cool_reward_open_count");
    OpenPrice1 = CSV::GetCost("open_price_1");
    OpenPrice2 = CSV::GetCost("open_price_2");
    OpenAdsEnabled = CSV::GetBool("open_ads_enabled", false);
    const double initTimeout = CSV::GetTime("open_ads_init_timeout");
    // A time below one second leaves the optional unset, so 0 and 0.5 both mean no initial wait.
    if (initTimeout >= 1.0) OpenAdsInitTimeout = initTimeout;
    OpenAdsNormalTimeout = CSV::GetTime("open_ads_normal_timeout");
    return true;
}

bool VOShopLootBox::CheckEqual(const VOEqual& other) const {
    const auto* box = dynamic_cast<const VOShopLootBox*>(&other);
    return box && box->Kind == Kind;
}

const std::string& VOShopDailyOffer::PriceKind() {
    static const std::string kind = VOCost::Crystal;
    return kind;
}

bool VOShopDailyOffer::Assign() {
    // "1;3" makes the row a candidate for slots 1 and 3. One bad number rejects the row.
    for (const auto& item : CSV::Split(CSV::GetString("slot_number"), ';')) SlotNumber.push_back(StrictInt(item));
    PossibleReward = CSV::GetCost("possible_reward");
    // The row holds just the amount; the currency comes from PriceKind.
    PossibleRewardPrice = std::make_shared<VOCost>(PriceKind(), CSV::GetInt("possible_reward_price"));
    PossibleRewardWeight = StrictInt(CSV::GetString("possible_reward_weight"));
    const std::string type = CSV::GetString("type");
    if (type.empty()) Type = VOShopDailyOfferType::Weight;
    else if (type == next_rarity_from_prev_slot)
        Type = VOShopDailyOfferType::NextRarityFromPrevSlot;
    else
        throw std::invalid_argument("VOShopDailyOffer.Assign: bad typeStr: '" + type + "'");
    Hidden = CSV::GetBool("hidden", false);
    return true;
}

}  // namespace Game
