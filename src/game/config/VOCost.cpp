/*
 * Builds, merges, draws and previews prices and rewards. Evaluate turns a configured cost into a
 * new plain VOCost and leaves the configured one untouched; ranges and chances use the generator
 * the caller passes in. GetPreviewCountString applies the same gold bonus as Evaluate, so the
 * shown amounts match what can be granted. The static lookups lead from a kind text to its rarity,
 * icon and background, with the equipment tables asked before the fixed dictionaries.
 */
#include "game/config/VOCost.h"

#include "game/config/Conf.h"
#include "game/config/EquipmentRecords.h"
#include "game/config/ModelUtils.h"
#include "game/state/Equipment.h"
#include "game/ui/AddressableImage.h"
#include "hollowgate/core/Hollowgate.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Game {

const std::string VOCost::ShardCommon = "shard_common";
const std::string VOCost::ShardRare = "shard_rare";
const std::string VOCost::ShardEpic = "shard_epic";
const std::string VOCost::ShardLegend = "shard_legend";

namespace {

bool StartsWith(const std::string& text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::string_view(text).substr(0, prefix.size()) == prefix;
}

// Shared by the draws and the previews, so both agree on when the bonus counts. A bonus of zero or
// below changes nothing.
bool IsGoldWithBonus(const std::string& kind, std::int32_t bonus) { return kind == VOCost::GoldCoin && bonus > 0; }

std::string LowerRarityName(TRarity rarity) {
    switch (rarity) {
        case TRarity::Common: return "common";
        case TRarity::Rare: return "rare";
        case TRarity::Epic: return "epic";
        case TRarity::Legend: return "legend";
        case TRarity::Ancient: return "ancient";
        case TRarity::All: return "all";
    }
    // Reached only by a number outside the enumeration, which a cast from a stored integer can
    // produce.
    return "common";
}

}  // namespace

// Built on the first call and shared by reference afterwards. An entry without an icon name makes
// GetIconName fall back to the kind itself.
const platform::OrderedMap<std::string, VOCost::KindInfo>& VOCost::KindInfoDict() {
    static const auto table = [] {
        platform::OrderedMap<std::string, KindInfo> map;
        map.Set(Crystal, {TRarity::Legend, "diamond_blue"});
        map.Set(GoldCoin, {TRarity::Common, "coin_castle"});
        map.Set(Energy, {TRarity::Common, "energy_blue"});
        map.Set(Steel, {TRarity::Common, std::nullopt});
        map.Set(Silver, {TRarity::Rare, std::nullopt});
        map.Set(Mithril, {TRarity::Epic, std::nullopt});
        map.Set(Duranium, {TRarity::Legend, std::nullopt});
        map.Set(Vibranium, {TRarity::Ancient, std::nullopt});
        map.Set(SilverCoin, {TRarity::Common, "coin_combat"});
        return map;
    }();
    return table;
}

const platform::OrderedMap<std::string, TRarity>& VOCost::KeyLootboxChestDict() {
    static const auto table = [] {
        platform::OrderedMap<std::string, TRarity> map;
        map.Set(KeyLootboxChest0, TRarity::Common);
        map.Set(KeyLootboxChest1, TRarity::Rare);
        map.Set(KeyLootboxChest2, TRarity::Epic);
        map.Set(KeyLootboxChest3, TRarity::Legend);
        map.Set(KeyLootboxChest4, TRarity::Ancient);
        return map;
    }();
    return table;
}

const platform::OrderedMap<std::string, TRarity>& VOCost::KeyLootboxBookDict() {
    static const auto table = [] {
        platform::OrderedMap<std::string, TRarity> map;
        map.Set(KeyLootboxBook1, TRarity::Rare);
        map.Set(KeyLootboxBook2, TRarity::Epic);
        map.Set(KeyLootboxBook3, TRarity::Legend);
        return map;
    }();
    return table;
}

const platform::OrderedMap<std::string, TRarity>& VOCost::KeyLootboxAllDict() {
    static const auto table = [] {
        platform::OrderedMap<std::string, TRarity> map;
        // Filled from the two smaller tables, so a key added to either of them also gets its
        // rarity in FindRarity.
        for (const auto& [kind, rarity] : KeyLootboxBookDict()) map.Set(kind, rarity);
        for (const auto& [kind, rarity] : KeyLootboxChestDict()) map.Set(kind, rarity);
        return map;
    }();
    return table;
}

// During construction this call reaches VOCost::SetCount even when a subclass is being built,
// because the subclass part does not exist yet.
VOCost::VOCost(std::string kind, std::int32_t count) : Kind(std::move(kind)) { SetCount(count); }

CostPtr VOCost::Copy() const { return std::make_shared<VOCost>(Kind, Count()); }

CostPtr VOCost::Evaluate(platform::Random&, std::int32_t bonus) const {
    if (IsGoldWithBonus(Kind, bonus))
        return std::make_shared<VOCost>(Kind, GetCostBonus(Count(), static_cast<float>(bonus)));
    // Copy is virtual: a VOHaveCost, which inherits this method, also comes out as a plain cost
    // without its owned amount.
    return Copy();
}

std::string VOCost::GetPreviewCountString(bool, std::int32_t bonus) const {
    if (IsGoldWithBonus(Kind, bonus)) return std::to_string(GetCostBonus(Count(), static_cast<float>(bonus)));
    return std::to_string(Count());
}

std::string VOCost::ToString() const { return fmt::format("[VOCost: kind: '{}', Count: '{}']", Kind, Count()); }

// The extra part is rounded up, so a small count still gains: 50 with a bonus of 15 gives 7.5,
// rounded to 8, and returns 58. Only the extra goes through floating point; the count itself is
// added as an integer.
std::int32_t VOCost::GetCostBonus(std::int32_t count, float bonus) {
    const float extra = static_cast<float>(count) * bonus / 100.0f;
    return platform::Numbers::SaturatingAdd(count, platform::Numbers::CeilToInt(extra));
}

// Every kind that begins with "equip_random" collapses to that bare prefix, whatever follows it;
// other kinds pass through unchanged.
std::string VOCost::GetGenericKind(const std::string& kind) {
    return StartsWith(kind, equip_random) ? std::string(equip_random) : kind;
}

std::string VOCost::GetIconPath(const std::string& kind) {
    // Items have one picture file each, named after the kind; everything else is a sprite in a
    // shared atlas.
    if (Equipment::IsValid(kind)) return "Icons/Equipments/" + kind + ".png";
    return AddressableImage::GetAtlasedSpritePath("Rares/Rares", GetIconName(kind));
}

std::string VOCost::GetIconName(const std::string& kind) {
    // "crystal" gives "diamond_blue", while "steel" has no icon name and gives "steel". Kinds
    // absent from the table also return themselves, so their sprite must carry the kind's name.
    if (const auto* info = KindInfoDict().TryGet(kind); info && info->Icon && !info->Icon->empty()) return *info->Icon;
    return kind;
}

std::string VOCost::GetBgPath(const std::string& kind, bool inUse) {
    return AddressableImage::GetAtlasedSpritePath("EquipmentSlot/EquipmentSlot",
                                                  "slot_" + GetRarityStr(kind) + (inUse ? "_active" : ""));
}

// Unknown kinds count as common here, so a background path can be formed for any text. Callers
// that must tell unknown from common need FindRarity.
std::string VOCost::GetRarityStr(const std::string& kind) {
    const auto rarity = FindRarity(kind);
    return rarity ? LowerRarityName(*rarity) : "common";
}

std::optional<TRarity> VOCost::FindRarity(const std::string& kind) {
    if (Equipment::IsValid(kind)) {
        if (auto conf = FindEquipmentConf(kind)) return conf->Rarity;
        // An item kind without a level-1 row is reported and ends the search; the dictionaries
        // below are not tried for it.
        Hollowgate::Hollowgate::ReportError("[VOCost]", "FindRarity: not found equipmentConf, kind: '" + kind + "'");
        return std::nullopt;
    }
    if (const auto* info = KindInfoDict().TryGet(kind)) return info->Rarity;
    if (const auto* rarity = KeyLootboxAllDict().TryGet(kind)) return *rarity;
    return std::nullopt;
}

// Asks one table after another and returns the first match, or null when no table has the kind. A
// new equipment type must be added to this list, or its items will have no rarity and no set.
std::shared_ptr<VOEquipment> VOCost::FindEquipmentConf(const std::string& kind) {
    for (auto type : {EquipmentType::Weapon, EquipmentType::Gloves, EquipmentType::Accessory, EquipmentType::Helmet,
                      EquipmentType::Armor, EquipmentType::Boots, EquipmentType::Special})
        if (auto conf = Conf::GetEquipment(type, kind, 1)) return conf;
    return nullptr;
}

// Keeps one entry per kind when adding. Entries already in the list must not be null, and a
// matching entry is changed in place, so anyone else holding that pointer sees the new amount.
void VOCost::AddCostToList(CostList& list, const VOCost& cost, bool sumRanges) {
    auto it = std::find_if(list.begin(), list.end(), [&](const CostPtr& entry) { return entry->Kind == cost.Kind; });
    if (it == list.end()) {
        // A copy goes in, so later merges into this entry leave the caller's cost as it was.
        list.push_back(cost.Copy());
        return;
    }
    auto* entryRange = dynamic_cast<VORangeCost*>(it->get());
    const auto* costRange = dynamic_cast<const VORangeCost*>(&cost);
    // Two ranges add bound by bound: 2-4 and 3-6 become 5-10. In any other pairing only counts are
    // added, so a range merged into a plain 5 contributes its minimum. A range entry that reaches
    // SetCount below throws, so ranges of the same kind need sumRanges set.
    if (sumRanges && entryRange && costRange) {
        entryRange->Min = platform::Numbers::SaturatingAdd(entryRange->Min, costRange->Min);
        entryRange->Max = platform::Numbers::SaturatingAdd(entryRange->Max, costRange->Max);
        return;
    }
    (*it)->SetCount(platform::Numbers::SaturatingAdd((*it)->Count(), cost.Count()));
}

void VOCost::AddCostToList(CostList& target, const CostList& source) {
    // Merges with sumRanges off, so the target must not already hold a range of a kind that the
    // source brings. Null entries in the source are not allowed.
    for (const auto& cost : source) AddCostToList(target, *cost, false);
}

// Keeps the order and any repeated kinds of the input. A null exclusion list excludes nothing, and
// null entries inside the list are skipped.
std::vector<std::string> VOCost::TryExclude(const std::vector<std::string>& kinds, const CostList* exclude) {
    if (exclude == nullptr) return kinds;
    std::vector<std::string> kept;
    for (const auto& kind : kinds) {
        const bool excluded = std::any_of(exclude->begin(), exclude->end(),
                                          [&](const CostPtr& cost) { return cost && cost->Kind == kind; });
        if (!excluded) kept.push_back(kind);
    }
    return kept;
}

bool VOCost::IsSetItem(const std::string& kind) {
    if (!Equipment::IsValid(kind)) return false;
    auto conf = FindEquipmentConf(kind);
    // A valid item kind without a row is logged and treated as not belonging to a set.
    if (!conf) {
        platform::Log::Error("not found equipmentConf, kind: '{}'", kind);
        return false;
    }
    return conf->Set.has_value() && !conf->Set->empty();
}

bool VOCost::IsConcreteResource(const std::string& kind) {
    return !StartsWith(kind, equip_random) && !StartsWith(kind, "hero_card");
}

// The base count stays 0 and is not read, since Count returns Min. Passing a count to the base
// constructor would suggest a second value to keep in step.
VORangeCost::VORangeCost(std::string kind, std::int32_t min, std::int32_t max) : Min(min), Max(max) {
    Kind = std::move(kind);
}

void VORangeCost::SetCount(std::int32_t) { throw std::logic_error("Cant write VORangeCost.Count"); }

// The copy constructor is protected, which std::make_shared cannot reach; a member of the class
// can call it through new.
CostPtr VORangeCost::Copy() const { return CostPtr(new VORangeCost(*this)); }

CostPtr VORangeCost::Evaluate(platform::Random& random, std::int32_t bonus) const {
    std::int32_t low = Min;
    std::int32_t high = Max;
    if (IsGoldWithBonus(Kind, bonus)) {
        low = GetCostBonus(Min, static_cast<float>(bonus));
        high = GetCostBonus(Max, static_cast<float>(bonus));
    }
    // The upper bound of Next is exclusive, hence the added 1. Gold of 10 to 20 with a bonus of 50
    // becomes 15 to 30 and is drawn with Next(15, 31). The saturating addition keeps the largest
    // integer from wrapping to a negative bound.
    const std::int32_t count = random.Next(low, platform::Numbers::SaturatingAdd(high, 1));
    return std::make_shared<VOCost>(Kind, count);
}

std::string VORangeCost::GetPreviewCountString(bool, std::int32_t bonus) const {
    std::int32_t low = Min;
    std::int32_t high = Max;
    if (IsGoldWithBonus(Kind, bonus)) {
        low = GetCostBonus(Min, static_cast<float>(bonus));
        high = GetCostBonus(Max, static_cast<float>(bonus));
    }
    // Compared after the bonus, so a range with equal ends reads as one number, such as "15"
    // instead of "15-15".
    if (low == high) return std::to_string(low);
    return fmt::format("{0}-{1}", low, high);
}

VOChanceCost::VOChanceCost(std::string kind, std::int32_t count, std::int32_t chance)
    : VOCost(std::move(kind), count), Chance(chance) {}

CostPtr VOChanceCost::Copy() const { return CostPtr(new VOChanceCost(*this)); }

std::int32_t VOChanceCost::ChanceWithBonus(std::int32_t bonus) const {
    std::int32_t chance = Chance;
    if (bonus > 0) {
        const float extra = static_cast<float>(chance) * static_cast<float>(bonus) / 100.0f;
        // A chance of 30 with a bonus of 25 gains 7.5, rounded up to 8, and becomes 38. The cap
        // applies only on this path; without a bonus the configured chance is returned as it is.
        chance = std::min(platform::Numbers::SaturatingAdd(chance, platform::Numbers::CeilToInt(extra)), 100);
    }
    return chance;
}

CostPtr VOChanceCost::Evaluate(platform::Random& random, std::int32_t bonus) const {
    // The bonus raises the chance for every kind, but the amount only for gold. A failed roll
    // stays 0, because the bonus on 0 is 0.
    std::int32_t count = Model::Utils::TestPercent(ChanceWithBonus(bonus), &random) ? Count() : 0;
    if (IsGoldWithBonus(Kind, bonus)) count = GetCostBonus(count, static_cast<float>(bonus));
    return std::make_shared<VOCost>(Kind, count);
}

std::string VOChanceCost::GetPreviewCountString(bool detailed, std::int32_t bonus) const {
    std::string text = VOCost::GetPreviewCountString(detailed, bonus);
    // Shows the raised chance beside the raised amount: 50 gold at 30 percent with a bonus of 25
    // reads "63 (38%)".
    if (detailed) text += fmt::format("{0}({1}%)", " ", ChanceWithBonus(bonus));
    return text;
}

VOHaveCost::VOHaveCost(std::string kind, std::int32_t count, std::int32_t haveCount)
    : VOCost(std::move(kind), count), HaveCount(haveCount) {}

// Count is virtual, so a range passed in is priced at its minimum.
VOHaveCost::VOHaveCost(const VOCost& cost, std::int32_t haveCount)
    : VOCost(cost.Kind, cost.Count()), HaveCount(haveCount) {}

CostPtr VOHaveCost::Copy() const { return std::make_shared<VOCost>(Kind, Count()); }

}  // namespace Game
