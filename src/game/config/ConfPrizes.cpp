/*
 * Turns prize descriptions such as "equip_random_weapon" or a "hero_card" kind into concrete
 * costs. UnpackPrize is the entry that keeps ordinary costs as they are; GetRandomPrize recognises
 * the random kinds by prefix and sends them to the equipment or the card draw. Both draws build a
 * list of candidate kinds from the shared tables, remove exclusions, and pick with the ConfUtils
 * random functions. They differ when nothing remains: equipment falls back to the full pool, while
 * cards report that no draw was possible.
 */
#include "game/config/ArgumentOutOfRangeError.h"
#include "game/config/Conf.h"
#include "game/config/ConfUtils.h"
#include "game/config/References.h"
#include "game/config/VOCost.h"
#include "game/state/BarracksEnv.h"
#include "game/state/Equipment.h"
#include "game/state/UserEnv.h"
#include "hollowgate/core/Hollowgate.h"

#include <algorithm>
#include <stdexcept>

namespace Game {
namespace {

// A text shorter than the prefix is simply unequal, as string_view::substr shortens the length to
// what is there.
bool StartsWith(const std::string& text, std::string_view prefix) {
    return std::string_view(text).substr(0, prefix.size()) == prefix;
}

// The position in CSV::RarityList is cast straight to TRarity, so the order of that list must
// follow the enum values.
std::optional<TRarity> RarityWord(const std::string& word) {
    for (std::size_t i = 0; i < CSV::RarityList.size(); ++i)
        if (CSV::RarityList[i] == word) return static_cast<TRarity>(i);
    return std::nullopt;
}

bool IsTypeWord(const std::string& word) {
    const auto& words = Equipment::EquipmentTypeList;
    return std::find(words.begin(), words.end(), word) != words.end();
}

// Must know the words in Equipment::EquipmentTypeList, since IsTypeWord accepts a word from that
// list and this function then converts it. A word known there but not here throws during the draw.
EquipmentType TypeOfWord(const std::string& word) {
    if (word == "accessory") return EquipmentType::Accessory;
    if (word == "armor") return EquipmentType::Armor;
    if (word == "boots") return EquipmentType::Boots;
    if (word == "gloves") return EquipmentType::Gloves;
    if (word == "helmet") return EquipmentType::Helmet;
    if (word == "special") return EquipmentType::Special;
    if (word == "weapon") return EquipmentType::Weapon;
    throw ArgumentOutOfRangeError("type", "unexpected type word: '" + word + "'");
}

}  // namespace

CostList Conf::UnpackPrize(const CostPtr& cost, bool analysePlayer) {
    CostList exclusions;
    // Spells that cannot be levelled are put on the exclusion list for the draw.
    for (const auto& [kind, level] : GetNonUpgradableCombatPlayerSpells())
        exclusions.push_back(std::make_shared<VOCost>(kind, 1));
    auto [handled, costs] = GetRandomPrize(cost, &exclusions, nullptr, analysePlayer);
    if (handled) return costs;
    // A cost that is not random comes back as the same shared object in a list of one, so the
    // caller can treat both cases alike.
    return {cost};
}

// The flag tells whether the kind was recognised as random, not whether anything was won: {true,
// empty} is possible, while {false, empty} means the cost should be used unchanged.
std::pair<bool, CostList> Conf::GetRandomPrize(const CostPtr& cost, const CostList* exclusions,
                                               const CostListFactory& onEmptyList, bool analysePlayer) {
    if (StartsWith(cost->Kind, "equip")) {
        CostList costs;
        const std::int32_t count = cost->Count();
        // The draws are independent, so a count of 3 may give the same item twice. A count of zero
        // gives an empty list that still counts as handled.
        for (std::int32_t i = 0; i < count; ++i) costs.push_back(GetRandomEquipmentPrize(cost->Kind, exclusions));
        return {true, costs};
    }
    if (StartsWith(cost->Kind, "hero_card")) {
        auto cards = GetRandomHeroCardPrize(cost, exclusions, analysePlayer);
        if (cards && !cards->empty()) return {true, *cards};
        // The factory lets the caller supply a substitute when no card can be drawn. UnpackPrize
        // passes none, so there this case is reported and yields an empty list.
        if (onEmptyList) return {true, onEmptyList()};
        Hollowgate::Hollowgate::ReportError("[Conf]", "GetRand..: null onEmptyList (hero_card)");
        return {true, {}};
    }
    return {false, {}};
}

// Reads the optional third and fourth words in either order, each being a rarity or an equipment
// type. "equip_random_weapon" gives TRarity::All with "weapon", and "equip_random" alone leaves
// the type empty. Words that fit neither list are ignored, as is anything after the fourth.
std::pair<TRarity, std::optional<std::string>> Conf::GetEquipmentRandomRarityType(const std::string& text) {
    const auto parts = CSV::Split(text, '_');
    if (parts.size() < 2 || parts[0] != "equip" || parts[1] != "random")
        throw std::invalid_argument("Incorrect category: " + text);
    TRarity rarity = TRarity::All;
    std::optional<std::string> type;
    if (parts.size() > 2) {
        if (auto word = RarityWord(parts[2])) rarity = *word;
        else if (IsTypeWord(parts[2]))
            type = parts[2];
    }
    if (parts.size() > 3) {
        if (auto word = RarityWord(parts[3])) rarity = *word;
        else if (IsTypeWord(parts[3]))
            type = parts[3];
    }
    return {rarity, type};
}

const Conf::Table<VOEquipment>& Conf::GetEquipmentList(EquipmentType type) {
    switch (type) {
        case EquipmentType::Weapon: return WeaponsList;
        case EquipmentType::Gloves: return GlovesList;
        case EquipmentType::Accessory: return AccessoryList;
        case EquipmentType::Helmet: return HelmetsList;
        case EquipmentType::Armor: return ArmorsList;
        case EquipmentType::Boots: return BootsList;
        case EquipmentType::Special: return SpecialItemsList;
    }
    throw ArgumentOutOfRangeError("type", "");
}

std::vector<std::string> Conf::GetEquipmentList(const Table<VOEquipment>& records, TRarity rarity) {
    // All means that the rarity is still open, so it is rolled here. The index drawn from the
    // probabilities is used in CHEST_RARITIES, so the two lists must have matching order and
    // length.
    if (rarity == TRarity::All) {
        const std::int32_t index =
            ConfUtils::RandomIndexProbs(References::EQUIP_CHEST_RARITY_PROPS, &ConfUtils::Random());
        rarity = References::CHEST_RARITIES[static_cast<std::size_t>(index)];
    }
    // An item has a row per level, so kinds are collected once each; otherwise an item with ten
    // levels would be ten times as likely as one with a single level. The result is empty if no
    // record has the rarity.
    std::vector<std::string> kinds;
    for (const auto& record : records)
        if (record->Rarity == rarity && std::find(kinds.begin(), kinds.end(), record->Kind) == kinds.end())
            kinds.push_back(record->Kind);
    return kinds;
}

// Items of class "all" suit any hero and are kept beside those of the given class. An empty class
// name turns the filter off.
std::vector<std::string> Conf::GetEquipmentList(EquipmentType type, TRarity rarity, const std::string& heroClass) {
    const auto& records = GetEquipmentList(type);
    if (heroClass.empty()) return GetEquipmentList(records, rarity);
    Table<VOEquipment> ofClass;
    for (const auto& record : records)
        if (record->Class == heroClass || record->Class == "all") ofClass.push_back(record);
    return GetEquipmentList(ofClass, rarity);
}

CostPtr Conf::GetRandomEquipmentPrize(const std::string& kind, const CostList* exclusions) {
    const auto [rarity, type] = GetEquipmentRandomRarityType(kind);
    std::vector<std::string> pool;
    if (type) {
        pool = GetEquipmentList(GetEquipmentList(TypeOfWord(*type)), rarity);
    } else {
        // Each table makes its own list, so with an open rarity every table rolls its own.
        for (const auto* records :
             {&HelmetsList, &GlovesList, &WeaponsList, &AccessoryList, &BootsList, &ArmorsList, &SpecialItemsList}) {
            auto kinds = GetEquipmentList(*records, rarity);
            pool.insert(pool.end(), kinds.begin(), kinds.end());
        }
    }
    // Reached when no record fits the requested or rolled rarity, since exclusions have not yet
    // been applied.
    if (pool.empty()) throw std::invalid_argument("Cant find random equipment for " + kind);
    auto kept = VOCost::TryExclude(pool, exclusions);
    // When the exclusions take every kind, the draw is made from the whole pool again: a repeat is better
    // than no reward at all.
    if (kept.empty()) kept = std::move(pool);
    return std::make_shared<VOCost>(kept[static_cast<std::size_t>(ConfUtils::RandomIndex(kept))], 1);
}

// Candidates are hero kinds whose level-1 row exists and is not marked SoonInGame.
std::optional<CostList> Conf::GetRandomHeroCardPrize(const CostPtr& cost, const CostList* exclusions,
                                                     bool analysePlayer) {
    std::vector<std::string> candidates;
    for (const auto& kind : HeroKindList) {
        const auto hero = GetHero(kind, 1);
        if (hero && !hero->SoonInGame) candidates.push_back(kind);
    }
    return GetRandomCardPrize(candidates, cost, exclusions, analysePlayer);
}

std::optional<CostList> Conf::GetRandomCardPrize(const std::vector<std::string>& candidates, const CostPtr& cost,
                                                 const CostList* exclusions, bool analysePlayer) {
    if (candidates.empty()) throw std::invalid_argument("Cant find random card for " + cost->Kind);
    const auto kept = VOCost::TryExclude(candidates, exclusions);
    // Running out through exclusions is an expected result and gives nullopt, which GetRandomPrize
    // handles, whereas having no candidates at all throws above.
    if (kept.empty()) {
        platform::Log::Warning("after exclude: empty list for {}", cost->Kind);
        return std::nullopt;
    }
    // Without the player's data, the full count goes to one kind drawn at random: a cost of 20
    // cards becomes 20 of a single hero.
    if (!analysePlayer)
        return CostList{
            std::make_shared<VOCost>(kept[static_cast<std::size_t>(ConfUtils::RandomIndex(kept))], cost->Count())};

    CostList result;
    // Here the count is split into parts that are drawn separately, so the result can spread over
    // several heroes.
    for (const std::int32_t part : ConfUtils::ConvertCardCountToParts(cost->Count())) {
        std::vector<std::pair<std::string, std::int32_t>> pairs;
        // The pairs follow the order of kept, which is why the index from CalcCardDrop can be used
        // in kept below. The counts come from the player's state and do not include parts already
        // drawn in this loop.
        for (const auto& kind : kept)
            pairs.emplace_back(kind, UserEnv::Instance().GetCostCount(kind) +
                                         BarracksEnv::Instance().GetUsedHeroCardsCount(kind));
        const std::int32_t index = ConfUtils::CalcCardDrop(pairs, ConfUtils::Random());
        VOCost::AddCostToList(result, VOCost(kept[static_cast<std::size_t>(index)], part), false);
    }
    return result;
}

}  // namespace Game
