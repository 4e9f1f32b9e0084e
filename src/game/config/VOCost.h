#pragma once
// The one value type of every price and reward: a kind text that names a resource, a card, an item or a
// random draw, and a count. Three subclasses widen it (a drawn range, a chance, a price with the amount
// owned). Costs are polymorphic and are always held by pointer; Copy keeps the dynamic class.

#include "game/config/CSV.h"
#include "game/config/TRarity.h"
#include "platform/core/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Random;
}

namespace Game {

class VOEquipment;

class VOCost {
public:
    static constexpr const char* Crystal = "crystal";
    static constexpr const char* GoldCoin = "gold_coin";
    static constexpr const char* Energy = "energy";
    static constexpr const char* Steel = "steel";
    static constexpr const char* Silver = "silver";
    static constexpr const char* Mithril = "mithril";
    static constexpr const char* Duranium = "duranium";
    static constexpr const char* Vibranium = "vibranium";
    static constexpr const char* SilverCoin = "silver_coin";
    static const std::string ShardCommon;
    static const std::string ShardRare;
    static const std::string ShardEpic;
    static const std::string ShardLegend;
    static constexpr const char* equip_random = "equip_random";
    static constexpr const char* KeyPrefix = "key_";
    static constexpr const char* KeyLootboxChest0 = "key_lb_chest_0";
    static constexpr const char* KeyLootboxChest1 = "key_lb_chest_1";
    static constexpr const char* KeyLootboxChest2 = "key_lb_chest_2";
    static constexpr const char* KeyLootboxChest3 = "key_lb_chest_3";
    static constexpr const char* KeyLootboxChest4 = "key_lb_chest_4";
    static constexpr const char* KeyLootboxBook1 = "key_lb_book_1";
    static constexpr const char* KeyLootboxBook2 = "key_lb_book_2";
    static constexpr const char* KeyLootboxBook3 = "key_lb_book_3";

    struct KindInfo {
        TRarity Rarity;
        std::optional<std::string> Icon;
    };
    static const platform::OrderedMap<std::string, KindInfo>& KindInfoDict();
    static const platform::OrderedMap<std::string, TRarity>& KeyLootboxChestDict();
    static const platform::OrderedMap<std::string, TRarity>& KeyLootboxBookDict();
    // The book keys followed by the chest keys.
    static const platform::OrderedMap<std::string, TRarity>& KeyLootboxAllDict();

    VOCost() = default;
    VOCost(std::string kind, std::int32_t count);
    virtual ~VOCost() = default;
    // Values are copied only through Copy, never by assignment, so a subclass is never cut down.
    VOCost& operator=(const VOCost&) = delete;

    std::string Kind;

    virtual std::int32_t Count() const { return _count; }
    virtual void SetCount(std::int32_t count) { _count = count; }
    virtual CostPtr Copy() const;
    // The concrete reward: a new plain cost. Only "gold_coin" gains from the drop bonus.
    virtual CostPtr Evaluate(platform::Random& random, std::int32_t bonus) const;
    virtual std::string GetPreviewCountString(bool detailed, std::int32_t bonus) const;
    std::string GetPreviewCountString(bool detailed) const { return GetPreviewCountString(detailed, 0); }
    virtual std::string ToString() const;

    // count + ceiling(count x bonus / 100), in single precision.
    static std::int32_t GetCostBonus(std::int32_t count, float bonus);
    static std::string GetGenericKind(const std::string& kind);
    static std::string GetIconPath(const std::string& kind);
    static std::string GetIconName(const std::string& kind);
    static std::string GetBgPath(const std::string& kind, bool inUse);
    static std::string GetRarityStr(const std::string& kind);
    static std::optional<TRarity> FindRarity(const std::string& kind);
    // The level-1 equipment row of an item kind, searched in every equipment table.
    static std::shared_ptr<VOEquipment> FindEquipmentConf(const std::string& kind);
    static void AddCostToList(CostList& list, const VOCost& cost, bool sumRanges);
    static void AddCostToList(CostList& target, const CostList& source);
    static std::vector<std::string> TryExclude(const std::vector<std::string>& kinds, const CostList* exclude);
    static bool IsSetItem(const std::string& kind);
    // Whether a kind is granted as it stands: false for the random draws, which are unpacked first.
    static bool IsConcreteResource(const std::string& kind);

protected:
    VOCost(const VOCost&) = default;

private:
    std::int32_t _count = 0;
};

// A count drawn from Min to Max, both included.
class VORangeCost : public VOCost {
public:
    VORangeCost(std::string kind, std::int32_t min, std::int32_t max);

    std::int32_t Min = 0;
    std::int32_t Max = 0;

    // A range reads as its minimum and refuses writes.
    std::int32_t Count() const override { return Min; }
    void SetCount(std::int32_t count) override;
    CostPtr Copy() const override;
    CostPtr Evaluate(platform::Random& random, std::int32_t bonus) const override;
    std::string GetPreviewCountString(bool detailed, std::int32_t bonus) const override;
    using VOCost::GetPreviewCountString;

protected:
    VORangeCost(const VORangeCost&) = default;
};

// A count granted with a percent chance; a failed roll still yields a cost, of count 0.
class VOChanceCost : public VOCost {
public:
    VOChanceCost(std::string kind, std::int32_t count, std::int32_t chance);

    std::int32_t Chance = 0;

    CostPtr Copy() const override;
    CostPtr Evaluate(platform::Random& random, std::int32_t bonus) const override;
    std::string GetPreviewCountString(bool detailed, std::int32_t bonus) const override;
    using VOCost::GetPreviewCountString;

    // The chance raised by the bonus, at most 100.
    std::int32_t ChanceWithBonus(std::int32_t bonus) const;

protected:
    VOChanceCost(const VOChanceCost&) = default;
};

// A price together with the amount of it the player owns. It copies as a plain cost.
class VOHaveCost : public VOCost {
public:
    VOHaveCost(std::string kind, std::int32_t count, std::int32_t haveCount);
    VOHaveCost(const VOCost& cost, std::int32_t haveCount);

    std::int32_t HaveCount = 0;
    bool IsHave() const { return HaveCount >= Count(); }

    CostPtr Copy() const override;
};

}  // namespace Game
