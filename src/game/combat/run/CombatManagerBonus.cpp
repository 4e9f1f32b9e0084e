// The bonus step after a won level: the mastery offer and its choice, and the in-run shop's offers,
// purchases, advert gift and close.
#include "game/app/StatisticsManager.h"
#include "game/combat/effects/EffectDesc.h"
#include "game/combat/run/CombatManager.h"
#include "game/combat/units/BuffData.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitManager.h"
#include "game/config/ArgumentOutOfRangeError.h"
#include "game/config/CombatRecords.h"
#include "game/config/Conf.h"
#include "game/config/ConfUtils.h"
#include "game/config/References.h"
#include "game/state/CombatEnv.h"
#include "hollowgate/core/Hollowgate.h"

#include <fmt/format.h>

#include <algorithm>

namespace Game {

namespace {

void Report(const std::string& text) { Hollowgate::Hollowgate::ReportError("CombatManager", text); }

bool Contains(const std::vector<ExtraButtonType>& list, ExtraButtonType value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// How many of the player's heroes can still gain a star.
int UpgradableUnitCount() {
    if (!UnitManager::HasInstance()) return 0;
    int count = 0;
    for (auto* unit : UnitManager::Instance().GetPlayerUnits())
        if (unit->Data() != nullptr && unit->Data()->CanUpgradeStars()) ++count;
    return count;
}

}  // namespace

void CombatManager::ClearSelectMastery() {
    _selectMasteryItems.clear();
    _selectMasteryAppliedButtons.clear();
}

void CombatManager::GenerateNewMasteries(std::optional<ExtraButtonType> button) {
    std::optional<std::vector<std::pair<std::string, TRarity>>> excluded;
    if (!button) {
        ClearSelectMastery();
    } else {
        if (Contains(_selectMasteryAppliedButtons, *button)) {
            Report(fmt::format("GenerateNewMasteries: already contains val '{}' in _selectMasteryAppliedButtons",
                               static_cast<int>(*button)));
            return;
        }
        excluded.emplace();
        for (const auto& mastery : _selectMasteryItems) excluded->emplace_back(mastery->Kind, mastery->Rarity);
        _selectMasteryAppliedButtons.push_back(*button);
    }
    auto offer = GetRandomMasteries(Random, References::SELECT_MASTERY_COUNT, std::nullopt, std::nullopt, excluded);
    // A reroll that draws nothing keeps the offer the player has, so that a choice stays possible.
    if (offer && !offer->empty()) _selectMasteryItems = std::move(*offer);
    else if (!button)
        _selectMasteryItems.clear();
}

std::optional<std::vector<std::shared_ptr<VOCombatMastery>>>
CombatManager::GetRandomMasteries(platform::Random& random, int count,
                                  const std::optional<std::vector<std::string>>& excludeEffects,
                                  const std::optional<std::vector<TRarity>>& requiredRarities,
                                  const std::optional<std::vector<std::pair<std::string, TRarity>>>& excludePairs) {
    const bool canGainStars = UpgradableUnitCount() > 0;
    std::vector<std::shared_ptr<VOCombatMastery>> candidates;
    std::vector<std::int32_t> weights;
    for (const auto& row : Conf::CombatMasteries) {
        if (row->Type == MasteryType::Stars && !canGainStars) continue;
        if (row->Type == MasteryType::Effect && excludeEffects && row->Effect &&
            std::find(excludeEffects->begin(), excludeEffects->end(), row->Effect->Kind) != excludeEffects->end())
            continue;
        if (requiredRarities &&
            std::find(requiredRarities->begin(), requiredRarities->end(), row->Rarity) == requiredRarities->end())
            continue;
        if (excludePairs && std::find(excludePairs->begin(), excludePairs->end(),
                                      std::pair<std::string, TRarity>(row->Kind, row->Rarity)) != excludePairs->end())
            continue;
        candidates.push_back(row);
        const auto* weight = References::SELECT_MASTERY_RARITY_WEIGHTS.TryGet(row->Rarity);
        weights.push_back(weight != nullptr ? *weight : 0);
    }
    if (candidates.empty()) {
        Report(fmt::format(
            "GetRandomMasteries: empty masteries after preparation, exclude_effects: '{}', Conf.CombatMasteries: '{}'",
            excludeEffects ? std::to_string(excludeEffects->size()) : std::string(), Conf::CombatMasteries.size()));
        return std::nullopt;
    }
    std::vector<std::shared_ptr<VOCombatMastery>> picked;
    while (count-- > 0 && !candidates.empty()) {
        const auto index = static_cast<std::size_t>(ConfUtils::RandomIndexProbs(weights, &random));
        auto mastery = candidates.at(index);
        for (std::size_t i = candidates.size(); i-- > 0;)
            if (candidates[i]->Kind == mastery->Kind) {
                candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
                weights.erase(weights.begin() + static_cast<std::ptrdiff_t>(i));
            }
        picked.push_back(std::move(mastery));
    }
    return picked;
}

void CombatManager::SelectMastery(int index) {
    std::shared_ptr<VOCombatMastery> mastery;
    if (index >= 0 && static_cast<std::size_t>(index) < _selectMasteryItems.size())
        mastery = _selectMasteryItems[static_cast<std::size_t>(index)];
    ClearSelectMastery();
    if (!mastery) {
        Report(fmt::format("SelectMastery: null mastery, masteryIndex: '{}'", index));
        return;
    }
    switch (mastery->Type) {
        case MasteryType::Effect:
        case MasteryType::UpgradePull:
            if (CombatEnv::HasInstance()) CombatEnv::Instance().AddMastery(mastery);
            break;
        case MasteryType::Stars: {
            // A star for a hero on the board: the strongest for a legendary mastery, any for an epic one.
            std::vector<Unit*> pool;
            for (auto* unit : UnitManager::Instance().GetPlayerUnits())
                if (unit->Data() != nullptr && unit->Data()->CanUpgradeStars()) pool.push_back(unit);
            if (mastery->Rarity == TRarity::Legend && !pool.empty()) {
                const auto best =
                    std::max_element(pool.begin(), pool.end(),
                                     [](Unit* a, Unit* b) { return a->Data()->Stars() < b->Data()->Stars(); })
                        .operator*()
                        ->Data()
                        ->Stars();
                std::erase_if(pool, [best](Unit* unit) { return unit->Data()->Stars() != best; });
            } else if (mastery->Rarity != TRarity::Epic && mastery->Rarity != TRarity::Legend) {
                throw ArgumentOutOfRangeError("rarity", "");
            }
            if (pool.empty()) throw std::runtime_error("ApplyMasteryStars: No units to apply mastery");
            pool[static_cast<std::size_t>(Random.Next(0, static_cast<std::int32_t>(pool.size())))]
                ->Data()
                ->UpgradeStars();
            break;
        }
        case MasteryType::Coins: ChangeCoins(mastery->IntValue); break;
        default: throw ArgumentOutOfRangeError("Type", "");
    }
}

void CombatManager::ClearShopItems() {
    _purchaseShopItems.clear();
    _purchasedShopItems.clear();
    _shopItemsAppliedButtons.clear();
}

void CombatManager::GenerateNewShopItems(std::optional<ExtraButtonType> button) {
    std::optional<std::vector<std::pair<std::string, BuffRarity>>> excluded;
    if (!button) {
        ClearShopItems();
    } else {
        if (Contains(_shopItemsAppliedButtons, *button)) {
            Report(fmt::format("GenerateNewShopItems: already contains val '{}' in _shopItemsAppliedButtons",
                               static_cast<int>(*button)));
            return;
        }
        excluded.emplace();
        for (const auto& offer : _purchaseShopItems) excluded->emplace_back(offer.Conf->TypeStr, offer.Conf->Rarity);
        _purchaseShopItems.clear();
        _shopItemsAppliedButtons.push_back(*button);
    }
    if (auto rows = GetRandomShopItems(References::SHOP_ITEMS_COUNT, excluded))
        for (auto& row : *rows) _purchaseShopItems.push_back({row, GetRandomShopBonusEffects(row->Type, row->Rarity)});
}

std::optional<std::vector<std::shared_ptr<VOCombatItem>>>
CombatManager::GetRandomShopItems(int count,
                                  const std::optional<std::vector<std::pair<std::string, BuffRarity>>>& excludePairs) {
    std::vector<std::shared_ptr<VOCombatItem>> candidates;
    std::vector<std::int32_t> weights;
    for (const auto& row : Conf::CombatItems) {
        if (row->ShopDropWeight <= 0) continue;
        if (excludePairs &&
            std::find(excludePairs->begin(), excludePairs->end(),
                      std::pair<std::string, BuffRarity>(row->TypeStr, row->Rarity)) != excludePairs->end())
            continue;
        candidates.push_back(row);
        weights.push_back(row->ShopDropWeight);
    }
    if (candidates.empty()) {
        Report(fmt::format("GetRandomShopItems: empty items after preparation, Conf.CombatItems: '{}'",
                           Conf::CombatItems.size()));
        return std::nullopt;
    }
    std::vector<std::shared_ptr<VOCombatItem>> picked;
    while (count-- > 0 && !candidates.empty()) {
        auto item = candidates.at(static_cast<std::size_t>(ConfUtils::RandomIndexProbs(weights, &Random)));
        for (std::size_t i = candidates.size(); i-- > 0;)
            if (candidates[i]->Type == item->Type) {
                candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
                weights.erase(weights.begin() + static_cast<std::ptrdiff_t>(i));
            }
        picked.push_back(std::move(item));
    }
    return picked;
}

std::vector<std::shared_ptr<EffectDesc>> CombatManager::GetRandomShopBonusEffects(BuffType type, BuffRarity rarity) {
    std::vector<std::shared_ptr<EffectDesc>> effects;
    if (type == BuffType::Book) return effects;
    int count = 0;
    if (rarity == BuffRarity::Epic) count = References::EPIC_BUFF_BONUS_EFFECTS;
    if (rarity == BuffRarity::Legend) count = References::LEGEND_BUFF_BONUS_EFFECTS;
    std::vector<std::string> drawn;
    for (int i = 0; i < count; ++i) {
        auto desc = BuffData::GetRandomEffectDesc(type, rarity, drawn);
        if (!desc) break;
        drawn.push_back(desc->Kind);
        effects.push_back(std::move(desc));
    }
    return effects;
}

void CombatManager::BuyShopItem(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _purchaseShopItems.size()) {
        Report(fmt::format("BuyShopItem: null item, itemIndex: '{}'", index));
        return;
    }
    const auto& offer = _purchaseShopItems[static_cast<std::size_t>(index)];
    if (!offer.Conf) {
        Report(fmt::format("BuyShopItem: null itemConf, itemIndex: '{}'", index));
        return;
    }
    const bool bought = std::any_of(_purchasedShopItems.begin(), _purchasedShopItems.end(),
                                    [&offer](const ShopItemData& item) { return item.Conf == offer.Conf; });
    if (bought) {
        Report(fmt::format("BuyShopItem: already contains item in _purchasedShopItems, itemIndex: '{}'", index));
        return;
    }
    if (Coins() < offer.Conf->ShopPriceCoins) {
        Report(
            fmt::format("BuyShopItem: not enough coins, _coins: '{}', itemConf.ShopPriceCoins: '{}', itemIndex: '{}'",
                        Coins(), offer.Conf->ShopPriceCoins, index));
        return;
    }
    auto purchase = offer;
    ChangeCoins(-purchase.Conf->ShopPriceCoins);
    _purchasedShopItems.push_back(std::move(purchase));
}

void CombatManager::ApplyShopItemsAdsReward() {
    if (Contains(_shopItemsAppliedButtons, ExtraButtonType::GetCoinsForAds)) {
        Report("ApplyShopItemsAdsReward: already contains val in _shopItemsAppliedButtons");
        return;
    }
    _shopItemsAppliedButtons.push_back(ExtraButtonType::GetCoinsForAds);
    ChangeCoins(References::SHOP_ITEMS_ADS_COINS);
}

void CombatManager::CompleteShopItems() {
    StatisticsManager::SendFactToStat("CombatManager", "CompleteShopItems", std::nullopt, false,
                                      {{"purchasedCount", std::to_string(_purchasedShopItems.size())}});
    ClearShopItems();
}

}  // namespace Game
