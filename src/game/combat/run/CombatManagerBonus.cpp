// What a won level may bring besides its coins and items: a choice of three masteries, run-long bonuses,
// or a visit to the in-run shop, where combat coins buy items for the bench.

#include "game/app/StatisticsManager.h"
#include "game/combat/board/ArenaManager.h"
#include "game/combat/effects/EffectDesc.h"
#include "game/combat/run/Combat.h"
#include "game/combat/run/CombatManager.h"
#include "game/combat/units/Buff.h"
#include "game/combat/units/BuffData.h"
#include "game/combat/units/UnitSource.h"
#include "game/config/ArgumentOutOfRangeError.h"
#include "game/config/CombatRecords.h"
#include "game/config/Conf.h"
#include "game/config/ConfUtils.h"
#include "game/config/LevelRecords.h"
#include "game/config/ModelUtils.h"
#include "game/config/References.h"
#include "game/screens/combat/CombatUI.h"
#include "game/screens/combat/MasteryDialogs.h"
#include "game/screens/combat/ShopItemsDialog.h"
#include "game/state/BlessingEnv.h"
#include "game/state/CombatEnv.h"
#include "game/ui/BaseDialog.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "hollowgate/core/Hollowgate.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Game {

namespace {

// Reporting doesn't stop the caller: each place that calls this picks its own way out afterwards,
// mostly an early return.
void Report(const std::string& condition) { Hollowgate::Hollowgate::ReportError("CombatManager", condition); }

bool Contains(const std::vector<ExtraButtonType>& buttons, ExtraButtonType button) {
    return std::find(buttons.begin(), buttons.end(), button) != buttons.end();
}

// The run's player units that can still gain a star.
std::vector<std::shared_ptr<UnitSource>> UpgradableUnits() {
    std::vector<std::shared_ptr<UnitSource>> units;
    // The result shares the sources held by the run store, so upgrading a unit through this list
    // changes the run itself. Sources that aren't units fail the cast and are skipped, as are
    // units without data.
    for (const auto& object : CombatEnv::Instance().SourceObjects())
        if (auto unit = std::dynamic_pointer_cast<UnitSource>(object))
            if (unit->Data && unit->Data->Team() == UnitTeam::TeamPlayer && unit->Data->CanUpgradeStars())
                units.push_back(unit);
    return units;
}

// The sources of the pool with the highest star count, in pool order.
std::vector<std::shared_ptr<UnitSource>> HighestStars(const std::vector<std::shared_ptr<UnitSource>>& pool) {
    // Two passes: the first finds the top star count, the second keeps every unit that has it.
    // Stars of 1, 3, 2, 3 give the second and fourth units; an empty pool gives an empty result.
    int best = 0;
    for (const auto& unit : pool) best = std::max(best, unit->Data->Stars());
    std::vector<std::shared_ptr<UnitSource>> result;
    for (const auto& unit : pool)
        if (unit->Data->Stars() == best) result.push_back(unit);
    return result;
}

}  // namespace

platform::Task<void> CombatManager::TryShowSelectBonusOnWinAsync(std::shared_ptr<VOLevelStage> stageConf,
                                                                 platform::CancellationToken ct,
                                                                 std::function<void()> settle) {
    // The exchange empties settle before the call, so the level can't be completed twice by this
    // lambda, and an absent settle is simply skipped.
    const auto settleNow = [&settle] {
        if (auto action = std::exchange(settle, nullptr)) action();
    };
    // All stages but Mastery complete the level before any dialog opens, so the shop branch below
    // has nothing left to settle, even when its mediator is missing.
    if (stageConf->Stage != VOLevelStageType::Mastery) settleNow();
    switch (stageConf->Stage) {
        case VOLevelStageType::None: co_return;
        case VOLevelStageType::Mastery: {
            GenerateNewMasteries();
            // With nothing to offer there is nothing to choose, and the round would wait for ever.
            if (_selectMasteryItems.empty()) {
                settleNow();
                co_return;
            }
            // The dialog counts the mastery about to be chosen: with two already selected it shows
            // level 3.
            const int level = static_cast<int>(CombatEnv::Instance().SelectedMasteryItems().size()) + 1;
            CanvasManager::Instance().ShowSelectMasteryDialog(level, _selectMasteryItems);
            auto mediator = CanvasManager::FindMediator<SelectMasteryMediator>();
            if (!mediator) {
                Report("null selectMasteryMediator");
                settleNow();
                co_return;
            }
            // The level is settled in the very step that applies the choice, before any save can come.
            platform::Subscription chosen;
            // The subscription is declared outside the condition so that it lives in the coroutine
            // frame through the wait. Here settle is handed to the event and not called, so a wait
            // that ends without a choice leaves the level unsettled.
            if (settle) chosen = mediator->MasterySelected.Subscribe(std::move(settle));
            co_await BaseDialog::WaitForEvent(mediator->MasterySelected, ct);
            co_return;
        }
        case VOLevelStageType::ShopGain: {
            GenerateNewShopItems();
            ShopItemsDialogData data;
            // The getters go back to the manager on each call, so the dialog reads the current
            // coins and lists after a purchase or a reroll. The explicit reference return types
            // matter: without them the lambdas would return copies of the lists.
            data.GetPlayerCoins = [] { return CombatEnv::Instance().Coins(); };
            data.GetItems = []() -> const std::vector<ShopItemData>& { return Instance()._purchaseShopItems; };
            data.GetPurchasedItems = []() -> const std::vector<ShopItemData>& {
                return Instance()._purchasedShopItems;
            };
            data.AppliedButtons = []() -> const std::vector<ExtraButtonType>& {
                return Instance()._shopItemsAppliedButtons;
            };
            CanvasManager::Instance().ShowShopItemsDialog(std::move(data));
            auto mediator = CanvasManager::FindMediator<ShopItemsMediator>();
            if (!mediator) {
                Report("null shopItemsMediator");
                co_return;
            }
            co_await BaseDialog::WaitForEvent(mediator->Completed, ct);
            co_return;
        }
    }
    // Reached only by a stage value without a case, since each case returns. The level has been
    // settled above by then, and the round goes on without a bonus.
    Report(fmt::format("unexpected stageConf.Stage: '{}', stageConf.CombatNumber: '{}'",
                       static_cast<int>(stageConf->Stage), stageConf->CombatNumber));
}

// Without a button this starts a new offer and makes the advert buttons available again. With one
// it rerolls the current offer, and each button works once until the offer is cleared.
void CombatManager::GenerateNewMasteries(std::optional<ExtraButtonType> button) {
    std::optional<std::vector<std::pair<std::string, TRarity>>> excluded;
    // Copied before either branch empties the list, since a failed reroll has to put the same
    // masteries back.
    auto previous = _selectMasteryItems;
    if (!button) {
        ClearSelectMastery();
    } else {
        if (Contains(_selectMasteryAppliedButtons, *button)) {
            Report(fmt::format("GenerateNewMasteries: already contains val '{}' in _selectMasteryAppliedButtons",
                               static_cast<int>(*button)));
            return;
        }
        // The reroll bars exact pairs of kind and rarity, so a kind shown as Epic may return as
        // Legend but not as Epic.
        excluded.emplace();
        for (const auto& mastery : _selectMasteryItems) excluded->emplace_back(mastery->Kind, mastery->Rarity);
        _selectMasteryItems.clear();
        // The button is marked before the draw, so it stays used even when the draw finds nothing
        // and the old offer is restored.
        _selectMasteryAppliedButtons.push_back(*button);
    }
    auto offer = GetRandomMasteries(Random, References::SELECT_MASTERY_COUNT, std::nullopt, std::nullopt, excluded);
    if (offer && !offer->empty()) _selectMasteryItems = std::move(*offer);
    // A reroll that finds nothing new keeps the offer the player was looking at.
    else if (button)
        _selectMasteryItems = std::move(previous);
}

// Filters the rows, then draws by weight without repeating a kind. The result is nullopt when no
// row passes the filters, and may hold fewer than count masteries when the kinds run out.
std::optional<std::vector<std::shared_ptr<VOCombatMastery>>>
CombatManager::GetRandomMasteries(platform::Random& random, int count,
                                  const std::optional<std::vector<std::string>>& excludeEffects,
                                  const std::optional<std::vector<TRarity>>& requiredRarities,
                                  const std::optional<std::vector<std::pair<std::string, TRarity>>>& excludePairs) {
    const bool anyUpgradable = !UpgradableUnits().empty();
    std::vector<std::shared_ptr<VOCombatMastery>> candidates;
    std::vector<std::int32_t> weights;
    for (const auto& row : Conf::CombatMasteries) {
        // A star mastery needs a unit to act on; ApplyMasteryStars throws when it finds none.
        if (row->Type == MasteryType::Stars && !anyUpgradable) continue;
        // Excluded effects concern only Effect rows; a row of another type, or one without an
        // effect, passes this test.
        if (row->Type == MasteryType::Effect && excludeEffects && row->Effect &&
            std::find(excludeEffects->begin(), excludeEffects->end(), row->Effect->Kind) != excludeEffects->end())
            continue;
        if (requiredRarities &&
            std::find(requiredRarities->begin(), requiredRarities->end(), row->Rarity) == requiredRarities->end())
            continue;
        if (excludePairs && std::find(excludePairs->begin(), excludePairs->end(),
                                      std::pair<std::string, TRarity>{row->Kind, row->Rarity}) != excludePairs->end())
            continue;
        // A rarity without a configured weight gets 0 instead of dropping the row. Candidates and
        // weights must grow and shrink together, because the drawn index is used for both.
        const std::int32_t* weight = References::SELECT_MASTERY_RARITY_WEIGHTS.TryGet(row->Rarity);
        candidates.push_back(row);
        weights.push_back(weight ? *weight : 0);
    }
    if (candidates.empty()) {
        Report(fmt::format("GetRandomMasteries: empty masteries after preparation, exclude_effects: '{}', "
                           "Conf.CombatMasteries: '{}'",
                           excludeEffects ? std::to_string(excludeEffects->size()) : std::string(),
                           Conf::CombatMasteries.size()));
        return std::nullopt;
    }
    std::vector<std::shared_ptr<VOCombatMastery>> picked;
    while (count-- > 0 && !candidates.empty()) {
        const auto index = static_cast<std::size_t>(ConfUtils::RandomIndexProbs(weights, &random));
        auto pick = candidates[index];
        // Removes every rarity of the picked kind, so one offer can't show a kind twice. Going
        // from the back keeps the indices still to be visited valid: with kinds A, B, A and A
        // picked, rows 2 and 0 go and B stays. The pick is held by its own pointer, so erasing its
        // row doesn't destroy it.
        for (std::size_t i = candidates.size(); i-- > 0;)
            if (candidates[i]->Kind == pick->Kind) {
                candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
                weights.erase(weights.begin() + static_cast<std::ptrdiff_t>(i));
            }
        picked.push_back(std::move(pick));
    }
    return picked;
}

// The mastery is taken out of the list before the list is cleared. The offer ends in either case:
// a bad index clears it too and is then reported.
void CombatManager::SelectMastery(int index) {
    std::shared_ptr<VOCombatMastery> mastery;
    if (index >= 0 && static_cast<std::size_t>(index) < _selectMasteryItems.size())
        mastery = _selectMasteryItems[static_cast<std::size_t>(index)];
    ClearSelectMastery();
    if (!mastery) {
        Report(fmt::format("SelectMastery: null mastery, masteryIndex: '{}'", index));
        return;
    }
    // Effect and UpgradePull masteries are added to the run store, while Stars and Coins are spent
    // on the spot and leave no mastery there.
    switch (mastery->Type) {
        case MasteryType::Effect:
        case MasteryType::UpgradePull: CombatEnv::Instance().AddMastery(mastery); break;
        case MasteryType::Stars: ApplyMasteryStars(mastery->Rarity); break;
        case MasteryType::Coins: ChangeCoins(mastery->IntValue); break;
        default:
            throw ArgumentOutOfRangeError("Type", "SelectMastery: mastery type " +
                                                      std::to_string(static_cast<int>(mastery->Type)));
    }
    // Comes after the switch so that the button is judged with the new mastery already in the
    // store.
    UpdateMasteryListButton();
}

// Upgrades one random unit by one step. Units on placement cells go first, and the bench counts
// only when no placed unit can be upgraded. Legend narrows the pool to the highest stars, Epic
// does not: with placed units of 1, 2 and 2 stars, Legend draws between the last two and Epic
// among all three.
void CombatManager::ApplyMasteryStars(TRarity rarity) {
    std::vector<std::shared_ptr<UnitSource>> placement;
    std::vector<std::shared_ptr<UnitSource>> bench;
    const auto& arena = ArenaManager::Instance();
    for (const auto& unit : UpgradableUnits()) {
        if (arena.IsPlacementPosition(unit->Position)) placement.push_back(unit);
        else if (arena.IsSpawnPosition(unit->Position))
            bench.push_back(unit);
    }
    std::vector<std::shared_ptr<UnitSource>> chosen;
    switch (rarity) {
        case TRarity::Legend: chosen = HighestStars(placement.empty() ? bench : placement); break;
        case TRarity::Epic: chosen = placement.empty() ? bench : placement; break;
        default:
            throw ArgumentOutOfRangeError("rarity",
                                          "ApplyMasteryStars: rarity " + std::to_string(static_cast<int>(rarity)));
    }
    // Must come before the draw, which needs at least one unit to index.
    if (chosen.empty()) throw std::runtime_error("ApplyMasteryStars: No units to apply mastery");
    auto& unit = chosen[static_cast<std::size_t>(Model::Utils::RandomIndex(chosen, Random))];
    unit->Data->UpgradeStars();
    unit->Data->PlayUpgradeOnAppear = true;
    if (Combat::HasInstance())
        if (auto* hud = HUD()) hud->HideLogPanel();
}

// The offer and its used buttons go together, because a button's single use is counted per offer.
void CombatManager::ClearSelectMastery() {
    _selectMasteryItems.clear();
    _selectMasteryAppliedButtons.clear();
}

// One reason is enough to show the button: a selected mastery, a dungeon run or active blessing
// effects. The blessing store is asked only once it is known to exist.
void CombatManager::UpdateMasteryListButton() {
    auto* hud = HUD();
    if (hud == nullptr) return;
    const auto& env = CombatEnv::Instance();
    const bool show = !env.SelectedMasteryItems().empty() || env.InDungeon() ||
                      (BlessingEnv::HasInstance() && BlessingEnv::Instance().HasCombatEffectsActive());
    if (auto* button = hud->masteryListButton.TryGet()) button->GetGameObject().SetActive(show);
}

// Works like GenerateNewMasteries, with a new visit or a reroll. A new visit also forgets the
// purchases, while a reroll keeps them, so goods bought before it still count as bought.
void CombatManager::GenerateNewShopItems(std::optional<ExtraButtonType> button) {
    std::optional<std::vector<std::pair<std::string, BuffRarity>>> excluded;
    auto previous = _purchaseShopItems;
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
    auto rows = GetRandomShopItems(References::SHOP_ITEMS_COUNT, excluded);
    if (!rows || rows->empty()) {
        // A reroll that finds nothing new keeps the goods the player was looking at.
        if (button) _purchaseShopItems = std::move(previous);
        return;
    }
    for (auto& row : *rows) {
        // The bonus effects are drawn now and kept with the offer, so the player buys exactly what
        // was shown. They must be drawn before the push, which moves the row away.
        auto bonus = GetRandomShopBonusEffects(row->Type, row->Rarity);
        _purchaseShopItems.push_back({std::move(row), std::move(bonus)});
    }
}

std::optional<std::vector<std::shared_ptr<VOCombatItem>>>
CombatManager::GetRandomShopItems(int count,
                                  const std::optional<std::vector<std::pair<std::string, BuffRarity>>>& excludePairs) {
    std::vector<std::shared_ptr<VOCombatItem>> candidates;
    std::vector<std::int32_t> weights;
    for (const auto& row : Conf::CombatItems) {
        // Rows without a positive weight never enter the shop, so all the weights drawn from below
        // are above zero.
        if (row->ShopDropWeight <= 0) continue;
        if (excludePairs &&
            std::find(excludePairs->begin(), excludePairs->end(),
                      std::pair<std::string, BuffRarity>{row->TypeStr, row->Rarity}) != excludePairs->end())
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
    while (count > 0 && !candidates.empty()) {
        const auto index = static_cast<std::size_t>(ConfUtils::RandomIndexProbs(weights, &Random));
        auto pick = candidates[index];
        // All rarities of the picked type leave the pool, so the goods on show have different
        // types.
        for (std::size_t i = candidates.size(); i-- > 0;)
            if (candidates[i]->Type == pick->Type) {
                candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
                weights.erase(weights.begin() + static_cast<std::ptrdiff_t>(i));
            }
        picked.push_back(std::move(pick));
        --count;
    }
    return picked;
}

// Books get no bonus effects, nor do rarities other than Epic and Legend, whose count stays 0.
std::vector<std::shared_ptr<EffectDesc>> CombatManager::GetRandomShopBonusEffects(BuffType type, BuffRarity rarity) {
    std::vector<std::shared_ptr<EffectDesc>> effects;
    if (type == BuffType::Book) return effects;
    int count = 0;
    if (rarity == BuffRarity::Epic) count = References::EPIC_BUFF_BONUS_EFFECTS;
    else if (rarity == BuffRarity::Legend)
        count = References::LEGEND_BUFF_BONUS_EFFECTS;
    std::vector<std::string> drawn;
    for (int i = 0; i < count; ++i) {
        // The kinds drawn so far are passed to each new draw. A draw that yields nothing ends the
        // loop, so an item may carry fewer effects than its rarity allows.
        auto desc = BuffData::GetRandomEffectDesc(type, rarity, drawn);
        if (!desc) break;
        drawn.push_back(desc->Kind);
        effects.push_back(std::move(desc));
    }
    return effects;
}

// All checks come before the first change, so a refused purchase leaves the coins, the drop buffer
// and the lists as they were.
void CombatManager::BuyShopItem(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _purchaseShopItems.size()) {
        Report(fmt::format("BuyShopItem: null item, itemIndex: '{}'", index));
        return;
    }
    const ShopItemData offer = _purchaseShopItems[static_cast<std::size_t>(index)];
    if (!offer.Conf) {
        Report(fmt::format("BuyShopItem: null itemConf, itemIndex: '{}'", index));
        return;
    }
    // A bought offer stays in the goods list, so indices don't shift, and this test is what stops
    // a second purchase. It compares the config row itself, not the bonus effects.
    const bool bought = std::any_of(_purchasedShopItems.begin(), _purchasedShopItems.end(),
                                    [&](const ShopItemData& item) { return item.Conf == offer.Conf; });
    if (bought) {
        Report(fmt::format("BuyShopItem: already contains item in _purchasedShopItems, itemIndex: '{}'", index));
        return;
    }
    auto& env = CombatEnv::Instance();
    // Having exactly the price is enough: 50 coins buy an item for 50.
    if (env.Coins() < offer.Conf->ShopPriceCoins) {
        Report(
            fmt::format("BuyShopItem: not enough coins, _coins: '{}', itemConf.ShopPriceCoins: '{}', itemIndex: '{}'",
                        env.Coins(), offer.Conf->ShopPriceCoins, index));
        return;
    }
    // The coins and the item change the run together, so that no save can hold the one without the other.
    ChangeCoins(-offer.Conf->ShopPriceCoins);
    // A new item is built from the row's type and rarity, and the offer's effects are added to it;
    // the shared config row stays unchanged.
    auto data = std::make_shared<BuffData>(offer.Conf->Type, offer.Conf->Rarity);
    data->AddEffects(offer.BonusEffects);
    env.AddDropBuffer(env.GetBuffSource(data));
    _purchasedShopItems.push_back(offer);
    if (auto* hud = HUD()) hud->SetBuffBuffer(static_cast<int>(env.DropBuffer().size()));
}

// Uses the same button list as the reroll, so the coins can be claimed once per visit, until
// ClearShopItems runs.
void CombatManager::ApplyShopItemsAdsReward() {
    if (Contains(_shopItemsAppliedButtons, ExtraButtonType::GetCoinsForAds)) {
        Report("ApplyShopItemsAdsReward: already contains val in _shopItemsAppliedButtons");
        return;
    }
    _shopItemsAppliedButtons.push_back(ExtraButtonType::GetCoinsForAds);
    ChangeCoins(References::SHOP_ITEMS_ADS_COINS);
}

void CombatManager::CompleteShopItems() {
    // Sent before the lists are cleared, since the count is read from the purchases.
    StatisticsManager::SendFactToStat("CombatManager", "CompleteShopItems", std::nullopt, false,
                                      {{"purchasedCount", std::to_string(_purchasedShopItems.size())}});
    // The bought items joined the drop buffer when they were paid for.
    if (auto* hud = HUD()) hud->SetBuffBuffer(static_cast<int>(CombatEnv::Instance().DropBuffer().size()));
    ClearShopItems();
}

// Runs at the start and at the end of a visit. A purchase record left over would make BuyShopItem
// refuse the same row on the next visit.
void CombatManager::ClearShopItems() {
    _purchaseShopItems.clear();
    _purchasedShopItems.clear();
    _shopItemsAppliedButtons.clear();
}

}  // namespace Game
