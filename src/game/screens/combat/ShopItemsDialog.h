#pragma once
// The in-run item shop: three combat items for the run's coins, one advert that gives coins and one that
// replaces the offers, each once a visit. The dialog reads the run's live state through the functions
// of its data record, so it always shows what the combat manager holds. Closing it ends the visit.

#include "game/combat/run/CombatManager.h"
#include "game/screens/combat/DialogAdvert.h"
#include "game/ui/BaseDialog.h"
#include "game/ui/UIGrid.h"
#include "platform/ui/Picture.h"
#include "platform/ui/UIBehaviour.h"

#include <functional>
#include <vector>

namespace Game {

class AdsButton;
class AddressableImage;
class ItemInfoPanel;
struct ItemInfoPanelData;
class UIButton;
class UIText;

struct ShopItemsDialogData {
    std::function<int()> GetPlayerCoins;
    std::function<const std::vector<CombatManager::ShopItemData>&()> GetItems;
    std::function<const std::vector<CombatManager::ShopItemData>&()> GetPurchasedItems;
    std::function<const std::vector<ExtraButtonType>&()> AppliedButtons;
};

struct ShopItemData {
    int Index = 0;
    std::shared_ptr<ItemInfoPanelData> ItemInfo;
    int PriceCoins = 0;
    bool IsPurchased = false;
    int PlayerCoins = 0;
    bool IsEnoughCoins() const { return PlayerCoins >= PriceCoins; }
    bool CanBuy() const { return !IsPurchased && IsEnoughCoins(); }
};

class ShopItem : public platform::UIBehaviour {
public:
    platform::Handle<ItemInfoPanel> m_ItemInfo;
    platform::Handle<UIButton> m_BuyButton;
    platform::Handle<UIText> m_BuyButtonPriceLabel;
    platform::Handle<platform::GameObject> m_PurchasedMark;
    ShopItemData Data;

    UIButton* BuyButton() const { return m_BuyButton.TryGet(); }
    static ShopItem& Build(platform::GameObject& parent);
    void Assign(const ShopItemData& data);
};

class ShopItemsDialog : public BaseDialog {
public:
    platform::Handle<platform::GameObject> m_ItemsContainer;
    platform::Handle<UIText> m_PlayerCoinsLabel;
    platform::Handle<UIButton> m_CloseButton;
    platform::Handle<AdsButton> m_GetCoinsAdsButton;
    platform::Handle<UIText> m_GetCoinsAdsLabel;
    platform::Handle<AdsButton> m_UpdateListAdsButton;
    std::vector<platform::Handle<ShopItem>> _items;
    platform::Event<ShopItem&> ItemBuyClicked;
    platform::Event<> CloseButtonClicked;

    AdsButton* GetCoinsAdsButton() const { return m_GetCoinsAdsButton.TryGet(); }
    AdsButton* UpdateListAdsButton() const { return m_UpdateListAdsButton.TryGet(); }
    static ShopItemsDialog& Build(platform::GameObject& parent);
    void Assign(const ShopItemsDialogData& data);
    static std::shared_ptr<ItemInfoPanelData> CreateItemInfoPanelData(const CombatManager::ShopItemData& offer);

private:
    ShopItem& MakeItem(platform::GameObject& container);
};

class ShopItemsMediator : public DialogMediator<ShopItemsDialog> {
public:
    static constexpr const char* Placement = "ShopItemsDlg";
    explicit ShopItemsMediator(ShopItemsDialogData data) : _data(std::move(data)) {}

    platform::Event<> Completed;

    void OnInit(ShopItemsDialog& dialog) override;
    void OnShow() override { TryAssignOrClose(); }
    void OnRemove() override;

private:
    void TryAssignOrClose();
    void Refresh();
    void OnBuy(ShopItem& item);
    void OnClose();
    std::weak_ptr<ShopItemsMediator> Self() const;

    std::optional<ShopItemsDialogData> _data;
    std::vector<platform::Subscription> _subscriptions;
    std::uint64_t _coinsListener = 0;
    std::uint64_t _rerollListener = 0;
    bool _completed = false;
    // One advert at a time for the visit; its reward finds the shop still open.
    DialogAdvert _advert;
};

}  // namespace Game
