#pragma once
// The castle shop's lasting state: the set of three advert bonuses renewed after a wait, the loot boxes of
// the shop's groups with their opening counters and advert time-outs, the chests bought, and the six daily
// offers renewed at UTC midnight. The store decides what a box gives and which rewards a bonus set or the
// daily offers hold; the shop screen takes prices and gives rewards. A watcher tells the screens when an
// advert bonus or an advert opening becomes available.

#include "game/config/CSV.h"
#include "game/config/TRarity.h"
#include "game/state/BaseStorageBehaviour.h"
#include "game/state/SaveFields.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Event.h"
#include "platform/core/Task.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Game {

class VOShopLootBox;

// The advert buttons of the shops (the run's shop defines the values).
enum class ExtraButtonType : std::int32_t;

struct ShopAdsBonusData {
    CostPtr Reward;
    bool IsAdViewed = false;

    template <typename V>
    void VisitFields(V& v) {
        v("Reward", Reward);
        v("IsAdViewed", IsAdViewed);
    }
};

struct ShopAdsBonusesData {
    // On the player's clock; none: a new set may be made at once.
    std::optional<double> NewBonusesStartTime;
    std::vector<std::shared_ptr<ShopAdsBonusData>> Slots;

    template <typename V>
    void VisitFields(V& v) {
        v("NewBonusesStartTime", NewBonusesStartTime);
        v("Slots", Slots);
    }
};

struct ShopLootBoxData {
    std::string Kind;
    std::int32_t OpenCounter = 0;
    std::int32_t FullOpenCounter = 0;
    std::optional<double> OpenForAdsTimeoutEndTime;

    template <typename V>
    void VisitFields(V& v) {
        v("Kind", Kind);
        v("OpenCounter", OpenCounter);
        v("FullOpenCounter", FullOpenCounter);
        v("OpenForAdsTimeoutEndTime", OpenForAdsTimeoutEndTime);
    }
};

struct ShopLootBoxesGroupData {
    std::string GroupKind;
    std::vector<std::shared_ptr<ShopLootBoxData>> LootBoxes;

    template <typename V>
    void VisitFields(V& v) {
        v("GroupKind", GroupKind);
        v("LootBoxes", LootBoxes);
    }
};

struct ShopDailyOfferData {
    std::int32_t SlotNumber = 0;
    CostPtr Reward;
    std::int32_t Price = 0;
    bool IsPurchased = false;

    template <typename V>
    void VisitFields(V& v) {
        v("SlotNumber", SlotNumber);
        v("Reward", Reward);
        v("Price", Price);
        v("IsPurchased", IsPurchased);
    }
};

struct ShopDailyOffersData {
    std::vector<std::shared_ptr<ShopDailyOfferData>> Slots;
    double CreatedTime = 0.0;
    // The buttons that forced the generations since the last one without a button, oldest first.
    std::optional<std::vector<ExtraButtonType>> AppliedButtons;

    template <typename V>
    void VisitFields(V& v) {
        v("Slots", Slots);
        v("CreatedTime", CreatedTime);
        v("AppliedButtons", AppliedButtons);
    }
};

struct ShopSave : BaseStorageContent {
    std::shared_ptr<ShopAdsBonusesData> AdsBonuses;
    std::optional<std::vector<std::string>> PurchasedChests;
    std::optional<std::vector<std::shared_ptr<ShopLootBoxesGroupData>>> LootBoxesGroups;
    std::shared_ptr<ShopDailyOffersData> DailyOffers;

    template <typename V>
    void VisitFields(V& v) {
        v("ContentVersion", ContentVersion);
        v("AdsBonuses", AdsBonuses);
        v("PurchasedChests", PurchasedChests);
        v("LootBoxesGroups", LootBoxesGroups);
        v("DailyOffers", DailyOffers);
    }
};

class ShopEnv : public BaseStorageBehaviour<ShopSave, ShopEnv> {
public:
    enum class OpenLootBoxReason : std::int32_t { Unset = 0, Ads = 1, Price = 2 };

    static constexpr std::int32_t FixedAdsBonusesCount = 3;
    static constexpr double AdsBonusesAvailabilityNotifyDelaySeconds = 1.0;
    static constexpr const char* LootBoxPrefix = "sh_lb_";
    static constexpr const char* LootBoxGroupPrefix = "sh_lbgr_";
    static constexpr const char* HeroCardsLootBoxesGroupKind = "sh_lbgr_hero_cards";
    static constexpr const char* AmmunitionLootBoxesGroupKind = "sh_lbgr_ammunition";
    static constexpr const char* GoldCoinsLootBoxesGroupKind = "sh_lbgr_gold_coins";
    static constexpr const char* SpellCardsLootBoxesGroupKind = "sh_lbgr_spell_cards";
    // The loot-box groups in the order the shop shows them.
    static const std::array<const char*, 4> AllLootBoxesGroupKindArr;
    static constexpr std::int32_t DailyOfferSlotsCount = 6;

    using GroupPtr = std::shared_ptr<ShopLootBoxesGroupData>;
    using BoxPtr = std::shared_ptr<ShopLootBoxData>;
    using OfferPtr = std::shared_ptr<ShopDailyOfferData>;

    // Advert bonuses.
    std::optional<double> AdsBonusesNewBonusesStartTime() const { return adsBonuses->NewBonusesStartTime; }
    CostList AdsBonusesRewards() const;
    bool IsAdsBonusesAvailable(double now) const;
    void GenerateAdsBonuses(double newBonusesStartTime, const CostList& allRewards);
    void SetAdsBonusAdViewed(std::int32_t slotIndex);
    bool IsAdsBonusAdViewed(std::int32_t slotIndex) const;
    void NotifyAdsBonusesUpdated();
    // The shop's badge count: a due set counts as three, then every box that may be opened for an advert.
    std::int32_t GetAdsBonusesCount() const;
    std::optional<double> GetNearestAdsBonusAvailabilityTime(double now, bool includeElapsed) const;
    void RestartAdsBonusesAvailabilityWatcher();
    void StopAdsBonusesAvailabilityWatcher();

    // Loot boxes.
    std::pair<GroupPtr, bool> CreateOrUpdateLootBoxesGroup(const std::string& groupKind);
    BoxPtr FindLootBox(const std::string& kind) const;
    bool TryFinishLootBoxAdsTimeout(ShopLootBoxData& box, double now);
    static bool IsLootBoxFirstOpeningEver(std::int32_t openCounter, std::int32_t fullOpenCounter);
    static bool IsWillLootBoxInitReward(std::int32_t openCounter, std::int32_t fullOpenCounter,
                                        const VOShopLootBox& conf, CostPtr& initReward);
    CostList OpenLootBox(const std::string& groupKind, const std::string& boxKind, OpenLootBoxReason reason,
                         double now);
    const std::vector<GroupPtr>& LootBoxesGroups() const { return lootBoxesGroups; }

    // Chests bought for in-game currency.
    const std::vector<std::string>& PurchasedChests() const { return purchasedChests; }
    void PurchaseChest(const std::string& kind);

    // Daily offers.
    const std::shared_ptr<ShopDailyOffersData>& DailyOffers() const { return dailyOffers; }
    static CostPtr GetDailyOfferPrice(const ShopDailyOfferData& slot);
    double GetNextDailyOffersTime(double now) const;
    double GetNextDailyOffersTimeLeft(double now) const { return GetNextDailyOffersTime(now) - now; }
    bool GenerateDailyOffers(std::optional<ExtraButtonType> button = std::nullopt);
    CostList BuyDailyOffer(std::int32_t slotNumber);
    static std::pair<CostPtr, std::optional<TRarity>> UnpackDailyOfferReward(const VOCost& packedReward,
                                                                             const CostList& exclude);
    static std::pair<CostList, CostList> GetSetItems(TRarity rarity);
    static void Assert_CheckSlotDuplicates(const std::vector<OfferPtr>& oldSlots,
                                           const std::vector<OfferPtr>& newSlots);

    void Debug_ResetAll();
    void Cheat_ResetTimers();

    platform::Event<> AdsBonusesUpdated;
    platform::Event<> DailyOffersGenerated;
    platform::Event<const ShopDailyOfferData&> DailyOfferPurchased;

protected:
    std::string fileName() const override { return "shop"; }
    std::int32_t saveVersion() const override { return 2; }
    void OnAwake() override;
    void ReleaseInstance() override;
    void ResetContent() override;
    void SaveContent(ShopSave& record) override;
    void LoadContent(ShopSave& record) override;
    void MigrateSave(ShopSave& record) override;

private:
    static double Now();
    void Normalize();
    platform::Task<void> WatchAdsBonusesAvailabilityAsync(platform::CancellationToken token);

    std::shared_ptr<ShopAdsBonusesData> adsBonuses = std::make_shared<ShopAdsBonusesData>();
    std::vector<std::string> purchasedChests;
    std::vector<GroupPtr> lootBoxesGroups;
    std::shared_ptr<ShopDailyOffersData> dailyOffers;
    std::optional<platform::CancellationTokenSource> adsBonusesAvailabilityCts;
    platform::Subscription _saveLoaded;
};

}  // namespace Game
