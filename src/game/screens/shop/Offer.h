/*
 * Declares an offer card and a grid dialog that both take their content as an OfferData through
 * Assign. The card's two events pass the card itself, so a subscriber can read Data from the card
 * concerned. The dialog answers the grid from _data, with GetItemCount giving its length and
 * SetCellT filling one cell by index.
 */
#pragma once
// Chest offers: one-time bundles of rewards sold for crystals, each a card of the shop's carousel, and the
// dialog behind a card's info button that lists the bundle as configured, with a copy of the card to buy
// it from.

#include "game/config/CSV.h"
#include "game/ui/ItemSlot.h"
#include "game/ui/UIGrid.h"
#include "platform/core/Event.h"

#include <memory>
#include <optional>
#include <string>

namespace Game {

class AddressableImage;
class UIButton;
class UIText;
class VOShopItem;

struct OfferData {
    std::shared_ptr<VOShopItem> Conf;
    const std::string& Kind() const;
};

class Offer : public GridCell {
public:
    bool m_HasNameText = false;
    platform::Handle<UIText> m_NameText;
    bool m_HasIcon = false;
    platform::Handle<AddressableImage> m_Icon;
    platform::Handle<UIButton> m_OpenForPriceButton;
    platform::Handle<UIText> m_OpenForPriceLabel;
    platform::Handle<AddressableImage> m_OpenForPriceIcon;
    platform::Handle<UIButton> m_InfoButton;
    platform::Handle<platform::GameObject> m_RewardsRow;
    // Optional, so a card can stand without an offer; check it before reading.
    std::optional<OfferData> Data;

    platform::Event<Offer&>& OpenForPriceClicked() { return _openForPriceClicked; }
    platform::Event<Offer&>& InfoClicked() { return _infoClicked; }

    // ShopDialog.cpp derives its strip from these two: the strip is 720 + 48 = 768 high, and its
    // side room comes from Width.
    static constexpr float Width = 720;
    static constexpr float Height = 720;
    static Offer& Build(const std::string& name, platform::GameObject& parent, bool withInfoButton);
    void Assign(const OfferData& data);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Event<Offer&> _openForPriceClicked;
    platform::Event<Offer&> _infoClicked;
    std::vector<std::pair<platform::Handle<UIButton>, std::uint64_t>> _listeners;
};

class ShopInfoOffersDialog : public GridBaseDialog<ItemSlotGridCell> {
public:
    platform::Handle<AddressableImage> offerIcon;
    // Spelled Game::Offer because the Offer() method below takes over the plain name inside this
    // class.
    platform::Handle<Game::Offer> offer;
    platform::Handle<UIText> titleText;
    platform::Handle<UIGrid> chestGrid;

    // Null when the handle has no live card behind it.
    Game::Offer* Offer() const { return offer.TryGet(); }
    static ShopInfoOffersDialog& Build(platform::GameObject& parent);
    void Assign(const OfferData& data);

    int GetItemCount() override { return static_cast<int>(_data.size()); }
    void OnCreateCellT(ItemSlotGridCell*) override {}
    void OnDestroyCellT(ItemSlotGridCell*) override {}
    void SetCellT(ItemSlotGridCell* cell, int index) override;

protected:
    void Awake() override;

private:
    CostList _data;
};

}  // namespace Game
