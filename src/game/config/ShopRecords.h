#pragma once
// The castle shop's tables: shop items, loot boxes and the candidates of the six daily-offer slots.

#include "game/config/CSV.h"
#include "game/config/TRarity.h"
#include "game/config/VOEqual.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class VORequirement;

enum class VOShopItemPriceType : std::int32_t { Default = 0, ShowAds = 2 };
enum class VOShopItemCategory : std::int32_t { None = 0, Equipment = 1, Resource = 2, Hero = 3 };

// One shop item. Key: Kind.
class VOShopItem : public VOEqual {
public:
    const std::string& Kind() const { return _kind; }
    VOShopItemPriceType PriceType() const { return _priceType; }

    std::optional<CostList> Rewards;
    CostPtr Price;
    TRarity Rarity = TRarity::Common;
    std::shared_ptr<VORequirement> StartRequirement;
    std::shared_ptr<VORequirement> StopRequirement;
    bool Hidden = false;
    VOShopItemCategory Category = VOShopItemCategory::None;

    bool Assign() override;
    bool CheckEqual(const VOEqual& other) const override;

private:
    std::string _kind;
    VOShopItemPriceType _priceType = VOShopItemPriceType::Default;
};

enum class VOShopLootBoxType : std::int32_t { Unset = 0, Default = 1, SpellCard = 2, GoldCoin = 3, HeroCard = 4 };

// One loot box. Key: Kind.
class VOShopLootBox : public VOEqual {
public:
    // Probabilities are kept in tenths of a percent.
    static constexpr std::int32_t RewardProbabilityScale = 10;

    std::string Kind;
    std::string Group;
    VOShopLootBoxType LootBoxType = VOShopLootBoxType::Unset;
    bool IsBigView = false;
    CostPtr InitReward;
    CostList NormalReward;
    std::vector<std::string> RewardProbabilityStrings;
    std::vector<std::int32_t> RewardProbabilityScaled;
    std::int32_t NormalRewardCount = 0;
    std::int32_t LimitDrop = 0;
    CostPtr CoolReward;
    std::int32_t CoolRewardOpenCount = 0;
    CostPtr OpenPrice1;
    CostPtr OpenPrice2;
    bool OpenAdsEnabled = false;
    // None: the box may be opened for an advert at once.
    std::optional<double> OpenAdsInitTimeout;
    double OpenAdsNormalTimeout = 0.0;

    bool IsDefaultLootBox() const { return LootBoxType == VOShopLootBoxType::Default; }
    bool IsSpellCardLootBox() const { return LootBoxType == VOShopLootBoxType::SpellCard; }
    std::int32_t TotalDropCardsSum() const { return LimitDrop; }
    const CostList& GuaranteedDropCards() const { return NormalReward; }
    std::int32_t GuaranteedDropCardsSum() const;
    std::int32_t RandomDropCardsSum() const { return LimitDrop - GuaranteedDropCardsSum(); }

    bool Assign() override;
    bool CheckEqual(const VOEqual& other) const override;
};

enum class VOShopDailyOfferType : std::int32_t { Weight = 0, NextRarityFromPrevSlot = 1 };

// A candidate of the daily offers. Every row stays.
class VOShopDailyOffer : public VOEqual {
public:
    static constexpr const char* next_rarity_from_prev_slot = "next_rarity_from_prev_slot";
    // The currency of every daily offer.
    static const std::string& PriceKind();

    std::vector<std::int32_t> SlotNumber;
    CostPtr PossibleReward;
    CostPtr PossibleRewardPrice;
    std::int32_t PossibleRewardWeight = 0;
    VOShopDailyOfferType Type = VOShopDailyOfferType::Weight;
    bool Hidden = false;

    bool Assign() override;
};

}  // namespace Game
