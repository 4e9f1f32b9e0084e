#pragma once
// The combat scene's board manager, as far as the rules of a fight reach it: whether a round is being
// played, the run's seeded generator and its percent test, the run's coins and the combat log.

#include "game/app/Singleton.h"
#include "game/app/SoundEvents.h"
#include "game/combat/board/CellPosition.h"
#include "game/combat/run/CombatLog.h"
#include "game/combat/units/BuffType.h"
#include "game/config/TRarity.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Random.h"
#include "platform/core/Task.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Game {

class Buff;
class BuffSource;
class EffectDesc;
class IBuffData;
class IDragableObject;
class Unit;
class UnitController;
class UnitSource;
struct DragResult;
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
    void FillFromBuffBuffer();

    // ---- The board between fights: pulling, placing and selling heroes, merging and equipping, and what
    // a drag or a tap on a board object does. Every change is made in the run store first, then shown.
public:
    // A pull: a random squad hero onto the bench for the pull price.
    void AddPlayerUnit();
    // The first free bench cell: units fill from the left, items from the right.
    bool SelectSpawnPosition(bool isUnit, CellPosition& cell) const;
    // A unit of either team enters the board on its source's cell.
    Unit& AddUnit(const UnitSource& source, bool playSpawnVFX, bool playSpawnAnimation);
    int GetUnitsInPlacementCount() const;
    bool CanAddUnitToPlacement() const;
    void BuyPlacementLimit();
    void SyncPlacementLimit();
    void SyncCanvasButtons();
    void UpdateButtonLoops(bool canPull, bool canBuy);
    int CalcSellCost(const Unit& unit, bool sellAll) const;
    void SellUnit(Unit& unit, bool sellAll);
    void SortSpawn();
    void RemoveDragableObject(IDragableObject* object);
    void RemoveUnit(Unit& unit);
    // Takes the unit out of the fight's bookkeeping at once; its object stays until removed.
    void DisableUnit(Unit& unit);
    void OnDeathUnit(Unit& unit);
    platform::Task<void> AsyncRemoveUnit(platform::Handle<Unit> unit);

    void MergeSourceObject(CellPosition sourcePosition, CellPosition targetPosition);
    bool TryMergeUnits(const UnitSource& a, const UnitSource& b);
    bool TryMergeBuffs(const BuffSource& a, const BuffSource& b);
    // Merges everything of the source type that merges, over and over; UnitSource or BuffSource.
    template <typename T>
    void MergeSpawn();
    void MergeBuffs(Buff& dragged, Buff& target);
    void EquipSourceObject(CellPosition unitPosition, CellPosition buffPosition);
    // Without a list every item comes off.
    void UnequipSourceObject(CellPosition unitPosition,
                             const std::optional<std::vector<std::shared_ptr<IBuffData>>>& buffs = std::nullopt);
    void RemoveBuffs(Unit& unit, const std::optional<std::vector<std::shared_ptr<IBuffData>>>& buffs,
                     bool initShieldFromDefence);
    Buff& AddBuff(const BuffSource& source);
    void RemoveBuff(Buff& buff);
    // Administrator buttons: a Common item of a random type, a book of a random rarity.
    void AddBuff();
    void AddBook();
    std::vector<Unit*> GetInvalidUnitsFor(const Unit& unit) const;
    std::vector<Buff*> GetInvalidBuffsFor(const Unit& unit) const;
    std::vector<Unit*> GetInvalidUnitsFor(const Buff& buff) const;
    std::vector<Buff*> GetInvalidBuffsFor(const Buff& buff) const;

    void OnBeginDragUnit(Unit& unit);
    void OnDragUnit(Unit& unit);
    void OnEndDragUnit(Unit& unit, DragResult& result);
    void OnPointerClickUnit(Unit& unit);
    void OnBeginDragBuff(Buff& buff);
    void OnDragBuff(Buff& buff);
    void OnEndDragBuff(Buff& buff, DragResult& result);
    void OnPointerClickBuff(Buff& buff);
    // The cell under a dragged object, from its point local to the root of the cell it came from.
    CellPosition ApplyDragOffset(const glm::vec3& localPosition, bool isNotSpawn) const;
    void MoveSourceObject(CellPosition oldPosition, CellPosition newPosition);
    void CheatChangeCoins(int delta);
    void CheatFillBoard();

    CellPosition CacheDragObjectPosition() const { return _cacheDragObjectPosition; }
    std::string unitPositionChangedSoundEvent{SoundEvents::UnitPositionChanged};

private:
    void SubscribeObject(Unit& unit);
    void SubscribeObject(Buff& buff);
    void UnsubscribeObject(int objectIndex) { _objectSubscriptions.erase(objectIndex); }
    // An item data back onto the bench, or into the drop buffer when the bench is full.
    void ReturnBuffToSpawn(const std::shared_ptr<IBuffData>& data);
    void ResetDragMaterials();
    // The drop rules once the sell zones have had their say.
    void DropUnit(Unit& unit, DragResult& result);
    void DropBuff(Buff& buff, DragResult& result);
    bool IsSellZoneShown() const;
    void HideSellZone();

    CellPosition _cacheDragObjectPosition;
    platform::OrderedMap<int, std::shared_ptr<UnitController>> _unitControllers;
    std::map<int, std::vector<platform::Subscription>> _objectSubscriptions;
    // ---- end of the board between fights.

public:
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
