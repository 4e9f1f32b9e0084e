#pragma once
// The castle shop's logic: it builds the shop's record from the tables and the shop store on every fill,
// takes the prices, gives the rewards and refreshes the section an action changed. It keeps nothing but
// the search text the shop was opened with. Its static rules are shared with the reminders and with other
// screens that give the shop's rewards: a packed reward (a random item, random hero or spell cards) is
// unpacked into concrete kinds, without repeats within one delivery, before it is given.

#include "game/config/CSV.h"
#include "game/screens/shop/ShopDialog.h"
#include "game/state/ShopEnv.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Game {

class VOShopItem;
class VOShopLootBox;

class ShopMediator : public DialogMediator<ShopDialog> {
public:
    explicit ShopMediator(std::optional<std::string> search) : _search(std::move(search)) {}

    void OnInit(ShopDialog& dialog) override;
    void OnShow() override;
    void OnRemove() override;

    void Assign();
    ShopDialogData GetDialogData();
    static ShopSectionType GetSectionType(const std::optional<std::string>& search);

    // Free gifts and gold packs.
    static AdsBonusesData GetAdsBonusesData();
    static std::vector<GoldPackData> GetGoldPacksData();
    void OnAdsBonusesItemShowAdsClicked(AdsBonuses& row, AdsBonus& slot);
    void OnAdsBonusesNewItemsTimeStarted(AdsBonuses& row);
    void OnGoldPackBuyClick(GoldPack& card);
    static std::optional<double> CalcRemainingTimeForNewAdsBonuses();
    static bool HasNewAdsBonuses();

    // Loot boxes.
    static std::vector<LootBoxData> GetLootBoxDatasAll();
    static std::vector<LootBoxData> GetLootBoxDatasByGroup(const std::string& group);
    static LootBoxData GetLootBoxDataFromSave(const std::shared_ptr<ShopLootBoxData>& box);
    void InitLootBox(LootBox& card);
    void ClearLootBox(LootBox& card);
    // The price to pay now, with the keys owned when it is paid in keys.
    static std::pair<CostPtr, std::optional<std::int32_t>> GetLootBoxOpenPrice(const VOShopLootBox& conf);
    void OpenLootBox(const std::shared_ptr<VOShopLootBox>& conf, ShopEnv::OpenLootBoxReason reason);
    void UpdateDialogDataLootBox(const std::string& kind);
    void OnLootBoxOpenForAdsClicked(LootBox& card);
    void OnLootBoxOpenForPriceClicked(LootBox& card);
    void OnLootBoxAdsTimeoutFinished(LootBox& card);

    // Chest offers.
    std::vector<OfferData> GetChestOfferDatas() const;
    static std::vector<OfferData> GetOfferDatas(const std::string& kindPrefix,
                                                const std::vector<std::string>* excludedKinds);
    static bool IsOkStartAndStopReq(const VOShopItem& item);
    void InitOffer(Offer& card);
    void ClearOffer(Offer& card);
    void OnOfferOpenForPriceClicked(Offer& card);
    void OnOfferInfoClicked(Offer& card);

    // Unpacks the rewards and, unless onlyUnpacking, gives them all; returns the unpacked list. Nothing
    // is given when any reward fails to unpack.
    static CostList UnpackAndAddRewards(const CostList& rewards, bool analyzeUser, bool onlyUnpacking);
    static CostList UnpackAndAddRewards(const CostPtr& reward, bool analyzeUser, bool onlyUnpacking);

private:
    // Takes the price and runs the delivery; a delivery that fails gives the price back, then fails on.
    static CostList PaidDelivery(const VOCost& price, const std::function<CostList()>& deliver);
    // The open shop's view, or none once it has closed: a late advert reward refreshes nothing.
    ShopDialog* OpenDialog() const;
    template <typename T>
    struct Wiring {
        platform::Handle<T> card;
        std::vector<std::uint64_t> ids;
    };

    std::optional<std::string> _search;
    std::vector<Wiring<LootBox>> _lootBoxWiring;
    std::vector<Wiring<Offer>> _offerWiring;
    std::vector<std::pair<platform::Handle<UIButton>, std::uint64_t>> _goldPackListeners;
    std::uint64_t _itemClicked = 0;
    std::uint64_t _newItems = 0;
};

}  // namespace Game
