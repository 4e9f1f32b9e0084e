#pragma once
// The combat scene's board manager, as far as the rules of a fight reach it: whether a round is being
// played, the run's seeded generator and its percent test, the run's coins and the combat log.

#include "game/app/Singleton.h"
#include "game/combat/run/CombatLog.h"
#include "game/combat/units/BuffType.h"
#include "game/config/TRarity.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Event.h"
#include "platform/core/Random.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Game {

class EffectDesc;
class VOCombatItem;
class VOCombatMastery;

// The advert buttons that act once per mastery offer or shop visit.
enum class ExtraButtonType : std::int32_t { Unset = 0, GenerateForAds = 10, GetCoinsForAds = 20 };

class CombatManager : public Singleton<CombatManager> {
public:
    // One offer of the in-run shop: an item row and the bonus effects it comes with.
    struct ShopItemData {
        std::shared_ptr<VOCombatItem> Conf;
        std::vector<std::shared_ptr<EffectDesc>> BonusEffects;
    };

    bool IsPlaying() const { return _isPlaying; }
    void SetPlaying(bool playing) { _isPlaying = playing; }

    platform::Random Random{0};
    // False for a chance of 0 or less; otherwise a draw of the run's generator below the chance.
    bool RandomTestPercent(float percent);

    int Coins() const { return _coins; }
    void ChangeCoins(int delta);
    platform::Event<int> CoinsChanged;

    CombatLog& GetCombatLog() { return _combatLog; }

    // --- Masteries and the in-run shop ---
    void GenerateNewMasteries(std::optional<ExtraButtonType> button = std::nullopt);
    static std::optional<std::vector<std::shared_ptr<VOCombatMastery>>>
    GetRandomMasteries(platform::Random& random, int count,
                       const std::optional<std::vector<std::string>>& excludeEffects,
                       const std::optional<std::vector<TRarity>>& requiredRarities,
                       const std::optional<std::vector<std::pair<std::string, TRarity>>>& excludePairs);
    void SelectMastery(int index);
    void ClearSelectMastery();
    const std::vector<std::shared_ptr<VOCombatMastery>>& SelectMasteryItems() const { return _selectMasteryItems; }
    const std::vector<ExtraButtonType>& SelectMasteryAppliedButtons() const { return _selectMasteryAppliedButtons; }

    void GenerateNewShopItems(std::optional<ExtraButtonType> button = std::nullopt);
    std::optional<std::vector<std::shared_ptr<VOCombatItem>>>
    GetRandomShopItems(int count, const std::optional<std::vector<std::pair<std::string, BuffRarity>>>& excludePairs);
    static std::vector<std::shared_ptr<EffectDesc>> GetRandomShopBonusEffects(BuffType type, BuffRarity rarity);
    void BuyShopItem(int index);
    void ApplyShopItemsAdsReward();
    void CompleteShopItems();
    void ClearShopItems();
    const std::vector<ShopItemData>& PurchaseShopItems() const { return _purchaseShopItems; }
    const std::vector<ShopItemData>& PurchasedShopItems() const { return _purchasedShopItems; }
    const std::vector<ExtraButtonType>& ShopItemsAppliedButtons() const { return _shopItemsAppliedButtons; }

    int GetUnitsInPlacementCount() const;
    bool CanAddUnitToPlacement() const;

private:
    std::vector<std::shared_ptr<VOCombatMastery>> _selectMasteryItems;
    std::vector<ExtraButtonType> _selectMasteryAppliedButtons;
    std::vector<ShopItemData> _purchaseShopItems;
    std::vector<ShopItemData> _purchasedShopItems;
    std::vector<ExtraButtonType> _shopItemsAppliedButtons;

    bool _isPlaying = false;
    int _coins = 0;
    CombatLog _combatLog;
};

}  // namespace Game
