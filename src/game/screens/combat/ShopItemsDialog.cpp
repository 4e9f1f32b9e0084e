/*
 * Builds the shop cards and the shop dialog in code and runs one visit to the shop.
 * ShopItemsDialog::Assign pulls coins, offers, purchases and used advert buttons through the
 * functions of the data record and turns each offer into a card. A buy click travels from the card
 * through ItemBuyClicked to the mediator, which passes it to CombatManager and then refreshes the
 * dialog, so the view is re-read and not patched by hand. Advert rewards take the same way back
 * once the advert has paid out. The _completed flag ends the visit: after it is set, clicks and
 * late rewards do nothing.
 */
#include "game/screens/combat/ShopItemsDialog.h"

#include "game/app/AdsHelper.h"
#include "game/combat/effects/EffectDesc.h"
#include "game/config/CombatRecords.h"
#include "game/config/Conf.h"
#include "game/config/References.h"
#include "game/screens/combat/CombatWidgets.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/DialogAnimator.h"
#include "game/ui/InfoPanels.h"
#include "game/ui/ItemSlot.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/lang/Lang.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutElement.h"

#include <fmt/format.h>

#include <algorithm>

namespace Game {

using platform::GameObject;
using platform::Handle;
using platform::Picture;

namespace {

// The coin is a tag inside the text, so icon and number share one label: a price of 50 becomes the
// tag, a space and 50.
std::string CoinIcon() { return "<sprite name=\"icon_silver_coin\">"; }

}  // namespace

// --- ShopItem ------------------------------------------------------------------------------------

ShopItem& ShopItem::Build(GameObject& parent) {
    auto& card = Theme::Rect("ShopItem", parent);
    auto& row = Theme::Row(card.GetGameObject(), Theme::Gap);
    row.SetChildAlignment(platform::Alignment::MiddleCenter);
    // The card takes its height from its contents, so a longer item description makes a taller
    // card.
    card.GetGameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    auto& item = card.GetGameObject().AddComponent<ShopItem>();
    auto& info = ItemInfoPanel::Build(card.GetGameObject());
    // The info panel has no fixed size and takes the width that the buy button leaves in the row.
    Theme::Size(info.GetGameObject(), 0, 0).SetFlexibleWidth(1);
    item.m_ItemInfo = Handle<ItemInfoPanel>(&info);
    auto& buy = Theme::Button("BuyButton", card.GetGameObject(), ButtonKind::Confirm, "", 216);
    item.m_BuyButton = Handle<UIButton>(&buy);
    item.m_BuyButtonPriceLabel = Handle<UIText>(buy.Label());
    // The mark is a child of the buy button and covers it, so it stands where the price was.
    // Assign shows either the price or the mark and hides the other.
    auto& bought = Theme::Rect("Purchased", buy.GetGameObject());
    bought.Stretch();
    auto& boughtLabel = Theme::Label("Label", bought.GetGameObject(), "lb_purchased", TextRole::Button);
    boughtLabel.SetAutoSize(true, 24, Theme::SmallSize + 4);
    item.m_PurchasedMark = Handle<GameObject>(&bought.GetGameObject());
    bought.GetGameObject().SetActive(false);
    return item;
}

// A card can be filled again with another offer, so price, mark and button state are written in
// both directions on each call. Setting them only for a purchase would leave the mark on a card
// that now shows a fresh offer.
void ShopItem::Assign(const ShopItemData& data) {
    Data = data;
    GetGameObject().SetName(fmt::format("ShopItem{}", data.Index));
    // Without an item record the panel keeps what it showed before; CreateItemInfoPanelData
    // returns a record even for an offer with no Conf.
    if (auto* info = m_ItemInfo.TryGet(); info != nullptr && Data.ItemInfo) info->Assign(Data.ItemInfo);
    if (auto* price = m_BuyButtonPriceLabel.TryGet()) {
        price->SetText(fmt::format("{} {}", CoinIcon(), Data.PriceCoins));
        price->GetGameObject().SetActive(!Data.IsPurchased);
    }
    if (auto* mark = m_PurchasedMark.TryGet()) mark->SetActive(Data.IsPurchased);
    // The check uses the coins copied into the card: a price of 30 can be paid with 30 coins but
    // not with 29, and a purchased item stays disabled whatever the coins.
    if (auto* buy = m_BuyButton.TryGet()) buy->SetInteractable(Data.CanBuy());
}

// --- ShopItemsDialog -----------------------------------------------------------------------------

ShopItemsDialog& ShopItemsDialog::Build(GameObject& parent) {
    auto& root = Theme::Fill("ShopItemsDialog", parent);
    auto& dialog = root.GetGameObject().AddComponent<ShopItemsDialog>();
    dialog.ShowBackground = true;
    root.GetGameObject().AddComponent<DialogAnimator>();
    auto& panel = Theme::DialogPanel(root.GetGameObject(), 1008);
    Theme::Title("Title", panel.GetGameObject(), "lb_combat_shop");
    // The run's coins in a well of their own, centred under the title.
    auto& coinsRow = Theme::Rect("CoinsRow", panel.GetGameObject());
    Theme::Row(coinsRow.GetGameObject());
    Theme::Size(coinsRow.GetGameObject(), 0, 96);
    auto& coins = Theme::Panel("Coins", coinsRow.GetGameObject(), PanelKind::Well);
    Theme::Size(coins.GetGameObject(), 336, 96);
    auto& coinsLabel = Theme::Label("Label", coins.GetGameObject(), "", TextRole::Value);
    coinsLabel.SetFontSize(Theme::TitleSize - 4);
    dialog.m_PlayerCoinsLabel = Handle<UIText>(&coinsLabel);
    auto& cards = Theme::Rect("Items", panel.GetGameObject());
    Theme::Column(cards.GetGameObject(), Theme::Gap);
    cards.GetGameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    dialog.m_ItemsContainer = Handle<GameObject>(&cards.GetGameObject());
    auto& adverts = Theme::Rect("Adverts", panel.GetGameObject());
    Theme::Row(adverts.GetGameObject(), Theme::Gap).SetChildForceExpandWidth(true);
    Theme::Size(adverts.GetGameObject(), 0, Theme::ButtonHeight);
    auto& coinsAds = CombatWidgets::BuildAdsButton("GetCoinsAdsButton", adverts.GetGameObject(), "");
    dialog.m_GetCoinsAdsButton = Handle<AdsButton>(&coinsAds);
    dialog.m_GetCoinsAdsLabel = Handle<UIText>(coinsAds.Button()->Label());
    auto& rerollAds = CombatWidgets::BuildAdsButton("UpdateListAdsButton", adverts.GetGameObject(), "lb_new_items");
    dialog.m_UpdateListAdsButton = Handle<AdsButton>(&rerollAds);
    auto& close = Theme::Button("CloseButton", panel.GetGameObject(), ButtonKind::Main, "lb_continue");
    dialog.m_CloseButton = Handle<UIButton>(&close);
    // The click keeps a handle and not a reference, so a click that comes after the dialog is gone
    // finds nothing and raises nothing.
    Handle<ShopItemsDialog> handle(&dialog);
    close.Clicked().Add(dialog, [handle] {
        if (auto* held = handle.TryGet()) held->CloseButtonClicked.Raise();
    });
    return dialog;
}

// An offer without Conf gives an empty record, not null. Otherwise the record gets the slot, the
// item's own effect if it has one, and the list of bonus effects, which is set even when it is
// empty.
std::shared_ptr<ItemInfoPanelData> ShopItemsDialog::CreateItemInfoPanelData(const CombatManager::ShopItemData& offer) {
    auto data = std::make_shared<ItemInfoPanelData>();
    if (!offer.Conf) return data;
    data->ItemSlot = ItemSlot::CreateData(*offer.Conf);
    if (const auto& effect = offer.Conf->Effect) {
        data->BaseEffectConf = Conf::GetCombatEffect(effect->Kind);
        // Only the first value of the effect is shown; with no values the field keeps its default.
        if (effect->Values && !effect->Values->empty()) data->BaseEffectMechanicValue = effect->Values->front();
    }
    auto bonus = std::make_shared<std::vector<std::shared_ptr<const EffectDesc>>>();
    for (const auto& desc : offer.BonusEffects) bonus->push_back(desc);
    data->BonusEffects = std::move(bonus);
    return data;
}

// The click listener is attached here, where the card is made, and not in ShopItem::Assign, which
// runs on every refresh and would add one more listener each time. The event passes the card
// itself, so its Data is read at the moment of the click.
ShopItem& ShopItemsDialog::MakeItem(GameObject& container) {
    auto& item = ShopItem::Build(container);
    Handle<ShopItem> handle(&item);
    if (auto* buy = item.BuyButton())
        buy->Clicked().Add(item, [this, handle] {
            if (auto* held = handle.TryGet()) ItemBuyClicked.Raise(*held);
        });
    return item;
}

// All four functions of the record must be set, because calling an empty std::function throws. The
// lists are held by reference and used only within this call.
void ShopItemsDialog::Assign(const ShopItemsDialogData& data) {
    // Read once, so the label and all cards are judged against the same sum.
    const int coins = data.GetPlayerCoins();
    const auto& offers = data.GetItems();
    const auto& purchased = data.GetPurchasedItems();
    const auto& used = data.AppliedButtons();
    const auto wasUsed = [&used](ExtraButtonType type) {
        return std::find(used.begin(), used.end(), type) != used.end();
    };
    if (auto* label = m_PlayerCoinsLabel.TryGet()) label->SetText(fmt::format("{} {}", CoinIcon(), coins));
    if (auto* label = m_GetCoinsAdsLabel.TryGet())
        label->SetText(fmt::format("+{} {}", References::SHOP_ITEMS_ADS_COINS, CoinIcon()));
    if (auto* ads = GetCoinsAdsButton()) ads->Button()->SetInteractable(!wasUsed(ExtraButtonType::GetCoinsForAds));
    if (auto* ads = UpdateListAdsButton()) ads->Button()->SetInteractable(!wasUsed(ExtraButtonType::GenerateForAds));
    std::vector<ShopItemData> cards;
    for (std::size_t i = 0; i < offers.size(); ++i) {
        const auto& offer = offers[i];
        ShopItemData card;
        // The position in the offer list is the card's identity: OnBuy hands this number back to
        // the manager, so the cards must keep the order of GetItems.
        card.Index = static_cast<int>(i);
        card.ItemInfo = CreateItemInfoPanelData(offer);
        card.PriceCoins = offer.Conf ? offer.Conf->ShopPriceCoins : 0;
        // A purchase is recognised by its Conf together with its bonus effects, not by position.
        // An offer of the same item with other bonuses therefore stays on sale.
        card.IsPurchased = std::any_of(purchased.begin(), purchased.end(), [&offer](const auto& bought) {
            return bought.Conf == offer.Conf && bought.BonusEffects == offer.BonusEffects;
        });
        card.PlayerCoins = coins;
        cards.push_back(std::move(card));
    }
    if (auto* container = m_ItemsContainer.TryGet())
        ItemPoolUtils::RefreshItemPool<ShopItem, ShopItemData>(
            _items, cards, [this](GameObject& at) -> ShopItem& { return MakeItem(at); }, *container,
            [](ShopItem& item, const ShopItemData& card) { item.Assign(card); });
}

// --- ShopItemsMediator ---------------------------------------------------------------------------

std::weak_ptr<ShopItemsMediator> ShopItemsMediator::Self() const {
    // The shared pointer is taken from the dialog, and the result is weak so that a waiting advert
    // does not keep the mediator alive. With the dialog gone the result is empty and lock() fails.
    auto* dialog = Dialog.TryGet();
    return std::static_pointer_cast<ShopItemsMediator>(dialog != nullptr ? dialog->Mediator : nullptr);
}

void ShopItemsMediator::OnInit(ShopItemsDialog& dialog) {
    _subscriptions.push_back(dialog.ItemBuyClicked.Subscribe([this](ShopItem& item) { OnBuy(item); }));
    _subscriptions.push_back(dialog.CloseButtonClicked.Subscribe([this] { OnClose(); }));
    if (auto* ads = dialog.GetCoinsAdsButton())
        _coinsListener = ads->AddOnClickListener([this] {
            auto* view = Dialog.TryGet();
            if (_completed || view == nullptr) return;
            // The reward arrives later, when the visit may be over or the mediator gone, so the
            // callback holds a weak pointer instead of this and checks everything again. The
            // placement here reads ShopItemsDlg_GetCoinsAdsButton.
            _advert.Show(*view, std::string(Placement) + "_GetCoinsAdsButton", [self = Self()] {
                auto mediator = self.lock();
                if (!mediator || mediator->_completed || !CombatManager::HasInstance()) return;
                CombatManager::Instance().ApplyShopItemsAdsReward();
                mediator->Refresh();
            });
        });
    if (auto* ads = dialog.UpdateListAdsButton())
        _rerollListener = ads->AddOnClickListener([this] {
            auto* view = Dialog.TryGet();
            if (_completed || view == nullptr) return;
            _advert.Show(*view, std::string(Placement) + "_UpdateListAdsButton", [self = Self()] {
                auto mediator = self.lock();
                if (!mediator || mediator->_completed || !CombatManager::HasInstance()) return;
                // The button type goes along with the request, and the refresh then reads the new
                // offers and the used buttons from the data record.
                CombatManager::Instance().GenerateNewShopItems(ExtraButtonType::GenerateForAds);
                mediator->Refresh();
            });
        });
}

// Undoes OnInit: the subscriptions go first, then the advert listeners by the ids kept at
// registration, if the dialog still exists.
void ShopItemsMediator::OnRemove() {
    _subscriptions.clear();
    if (auto* dialog = Dialog.TryGet()) {
        if (auto* ads = dialog->GetCoinsAdsButton()) ads->RemoveOnClickListener(_coinsListener);
        if (auto* ads = dialog->UpdateListAdsButton()) ads->RemoveOnClickListener(_rerollListener);
    }
    _data.reset();
}

// Fills an open dialog from the record; with no record there is nothing to show, so the error is
// reported and the dialog closed.
void ShopItemsMediator::TryAssignOrClose() {
    auto* dialog = Dialog.TryGet();
    if (dialog == nullptr || dialog->IsClosed) return;
    if (_data) {
        dialog->Assign(*_data);
        return;
    }
    Hollowgate::Hollowgate::ReportError("ShopItemsMediator", "TryAssignOrClose, bad fields, _data: ''");
    dialog->Close();
}

void ShopItemsMediator::Refresh() {
    // After the dialog has closed there is nothing left to show.
    if (auto* dialog = Dialog.TryGet(); dialog != nullptr && !dialog->IsClosed) TryAssignOrClose();
}

void ShopItemsMediator::OnBuy(ShopItem& item) {
    // While an advert is out the goods or the coins may still change; the purchase waits.
    if (_completed || _advert.IsOut()) return;
    if (CombatManager::HasInstance()) CombatManager::Instance().BuyShopItem(item.Data.Index);
    Refresh();
}

// Closing waits while an advert is out, because the reward callback gives up once _completed is
// set and the reward would be lost. The flag is set before the calls that follow, so a second
// click during them is ignored. Completed is raised last, after the manager has ended the visit
// and the dialog has been told to close.
void ShopItemsMediator::OnClose() {
    auto* dialog = Dialog.TryGet();
    if (_completed || _advert.IsOut() || dialog == nullptr || dialog->IsClosed) return;
    _completed = true;
    if (CombatManager::HasInstance()) CombatManager::Instance().CompleteShopItems();
    dialog->Close();
    Completed.Raise();
}

}  // namespace Game
