#pragma once
// The combat scene's board and round manager. It holds the run's live state in the scene: the seeded
// generator, the combat log, the AI controller of every unit, the mastery offer, the in-run shop and the
// items the current level's enemies carry. The run itself (level, coins, tries, board, drop buffer,
// masteries, seed) lives in the run store, so that a run survives a restart; every change is made there
// first and then shown on the board and the HUD.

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
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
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
class CombatEnv;
class CombatUI;
class DungeonEnv;
class VOCombatItem;
class VOCombatMastery;
class VOLevelStage;

enum class CombatRoundResult : std::int32_t {
    LevelVictory = 0,
    LevelDefeat = 1,
    MapVictory = 2,
    MapDefeat = 3,
    Cancelled = 4,
};

// Where a round was played: the 1-based map (-1 in the dungeon) and the 1-based level within it.
struct CombatStartInfo {
    CombatStartInfo() = default;
    CombatStartInfo(std::int32_t level, std::int32_t stage, bool inDungeon)
        : Level(level), Stage(stage), InDungeon(inDungeon) {}
    std::int32_t Level = 0;
    std::int32_t Stage = 0;
    bool InDungeon = false;
};

struct CombatEndInfo {
    // The player took the resurrection offer during this round.
    bool JustResurrected = false;
};

using CombatRoundOutcome = std::tuple<CombatRoundResult, CombatStartInfo, CombatEndInfo>;

// The advert buttons that act once per mastery offer or shop visit.
enum class ExtraButtonType : std::int32_t { Unset = 0, GenerateForAds = 10, GetCoinsForAds = 20 };

class CombatManager : public Singleton<CombatManager> {
public:
    // One offer of the in-run shop: an item row and the bonus effects it comes with.
    struct ShopItemData {
        std::shared_ptr<VOCombatItem> Conf;
        std::vector<std::shared_ptr<EffectDesc>> BonusEffects;
    };

    CombatManager();

    // Sounds played by the run.
    std::string initMapSoundEvent{SoundEvents::InitMap};
    std::string mapVictorySoundEvent{SoundEvents::MapVictory};
    std::string mapDefeatSoundEvent{SoundEvents::MapDefeat};

    // --- The run ---
    void Init();
    bool IsPlaying() const { return _isPlaying; }
    // For fights played without a round around them.
    void SetPlaying(bool playing) { _isPlaying = playing; }
    // The run's generator: seeded from the run store when the scene's board is set up.
    platform::Random Random{0};
    // False for a chance of 0 or less; otherwise a draw of the run's generator below the chance.
    bool RandomTestPercent(int percent);
    bool RandomTestPercent(float percent);
    // Every coin change of a run: the store, then the HUD's label and buttons.
    void ChangeCoins(int delta);
    int Coins() const;
    Game::CombatLog& GetCombatLog() { return CombatLog; }
    Game::CombatLog CombatLog;

    // --- Level set-up ---
    platform::Task<void> InitCombatScene();
    platform::Task<void> InitMapAsync();
    void InitMap();
    void FillFromBuffBuffer();
    void FillPlacementUnits();
    void Dispose();
    const std::vector<std::shared_ptr<BuffSource>>& EnemyBuffs() const { return _enemyBuffs; }

    // --- A round and its result ---
    platform::Task<CombatRoundOutcome> PlayAsync(platform::CancellationToken ct);
    platform::CancellationToken CombatCancellationToken() const { return _combatCancellationToken->Token(); }
    platform::Task<void> RunTimeoutHandler(platform::CancellationToken token);
    void OnResurrection();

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
    // settle, when given, completes the won level in the run: at once for a shop visit or no bonus, and
    // together with the player's choice for a mastery offer, so that an offer left open by quitting the
    // game comes back with the level.
    platform::Task<void> TryShowSelectBonusOnWinAsync(std::shared_ptr<VOLevelStage> stageConf,
                                                      platform::CancellationToken ct,
                                                      std::function<void()> settle = {});
    void GenerateNewMasteries(std::optional<ExtraButtonType> button = std::nullopt);
    static std::optional<std::vector<std::shared_ptr<VOCombatMastery>>>
    GetRandomMasteries(platform::Random& random, int count,
                       const std::optional<std::vector<std::string>>& excludeEffects,
                       const std::optional<std::vector<TRarity>>& requiredRarities,
                       const std::optional<std::vector<std::pair<std::string, TRarity>>>& excludePairs);
    void SelectMastery(int index);
    void ApplyMasteryStars(TRarity rarity);
    void ClearSelectMastery();
    void UpdateMasteryListButton();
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

protected:
    void ReleaseInstance() override;

private:
    platform::Task<CombatRoundOutcome> Defeat(CombatStartInfo start, CombatEndInfo end, platform::CancellationToken ct);
    platform::Task<CombatRoundOutcome> Victory(CombatStartInfo start, CombatEndInfo end,
                                               platform::CancellationToken ct);
    platform::Task<void> FlyEnemyBuff(std::shared_ptr<BuffSource> item, int index, int count);
    CombatUI* HUD() const;
    void RenewCombatCancellation();

    std::vector<std::shared_ptr<VOCombatMastery>> _selectMasteryItems;
    std::vector<ExtraButtonType> _selectMasteryAppliedButtons;
    std::vector<ShopItemData> _purchaseShopItems;
    std::vector<ShopItemData> _purchasedShopItems;
    std::vector<ExtraButtonType> _shopItemsAppliedButtons;
    std::vector<std::shared_ptr<BuffSource>> _enemyBuffs;
    bool _isPlaying = false;
    // Bench units that a round's start moved onto free placement cells: their saved sources stay on the
    // bench, but the placement count shows them until the board is rebuilt.
    int _filledPlacementUnits = 0;
    std::optional<platform::CancellationTokenSource> _combatCancellationToken;
    platform::Handle<Game::CombatEnv> _combatEnv;
    platform::Handle<Game::DungeonEnv> _dungeonEnv;
    platform::Handle<Game::CombatUI> _combatUI;
};

}  // namespace Game
