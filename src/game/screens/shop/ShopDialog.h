#pragma once
// The castle's shop: one long page that scrolls from the free gifts past the gold packs and the four
// groups of loot boxes to the carousel of chest offers. The view holds the last record its mediator built
// and refreshes one section at a time; a search text chooses where the page opens. ShopCarousel is the
// offer strip: it glides the nearest card to the middle and hands mostly vertical drags to the page.

#include "game/screens/shop/AdsBonuses.h"
#include "game/screens/shop/LootBox.h"
#include "game/screens/shop/Offer.h"
#include "game/ui/BaseDialog.h"
#include "platform/core/Cancellation.h"
#include "platform/input/PointerHandlers.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class RectMask;
class ScrollRect;
}  // namespace platform

namespace Game {

enum class ShopSectionType : std::int32_t {
    None = 0,
    GoldBox = 1,
    Ads = 2,
    Heroes = 3,
    Offers = 4,
    Chests = 5,
    GoldPacks = 6
};
std::string ToString(ShopSectionType section);

struct ShopSection {
    ShopSectionType Section = ShopSectionType::None;
    platform::Handle<platform::RectTransform> Transform;
};

struct ShopDialogData {
    AdsBonusesData AdsBonuses;
    std::vector<GoldPackData> GoldPacks;
    std::vector<LootBoxData> LootBoxes;
    std::vector<OfferData> ChestOffers;
};

class ShopCarousel : public platform::UIBehaviour,
                     public platform::IInitializePotentialDragHandler,
                     public platform::IBeginDragHandler,
                     public platform::IDragHandler,
                     public platform::IEndDragHandler,
                     public platform::IScrollHandler {
public:
    platform::Handle<platform::ScrollRect> _scrollRect;
    platform::Handle<platform::ScrollRect> _parentScrollRect;
    platform::Handle<platform::RectTransform> _viewport;
    platform::Handle<platform::RectTransform> _content;
    platform::Handle<UIButton> _prevButton;
    platform::Handle<UIButton> _nextButton;
    float _snapSpeed = 10;

    std::vector<Offer*> Cards() const;
    bool IsSnapping() const { return _snapRoutine != nullptr; }
    bool IsRoutingDragToParent() const { return _routeDragToParent; }

    void SnapToRandom();
    void MoveToNext();
    void MoveToPrev();
    void Snap(Offer* card);
    static float SmoothStep(float t) { return t * t * (3 - 2 * t); }
    // Binds the arrows; the template calls it once their references are set.
    void Wire();
    glm::vec2 CalculateCenteredPosition(const Offer& card) const;
    Offer* GetNearestActiveItem() const;
    static Offer* GetAdjacentItem(Offer* card, bool next);

    void OnInitializePotentialDrag(platform::PointerEventData& data) override;
    void OnBeginDrag(platform::PointerEventData& data) override;
    void OnDrag(platform::PointerEventData& data) override;
    void OnEndDrag(platform::PointerEventData& data) override;
    void OnScroll(platform::PointerEventData& data) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    platform::Task<void> SnapRoutine(platform::Handle<Offer> card, platform::CancellationToken token);
    void StopSnap();
    void RestoreHorizontal();

    std::unique_ptr<platform::CancellationTokenSource> _snapRoutine;
    bool _routeDragToParent = false;
    bool _restoreHorizontal = false;
    std::vector<std::pair<platform::Handle<UIButton>, std::uint64_t>> _listeners;
};

class ShopDialog : public BaseDialog {
public:
    platform::Handle<platform::ScrollRect> m_ScrollView;
    platform::Handle<platform::RectTransform> m_Content;
    platform::Handle<platform::RectMask> m_Mask;
    std::vector<ShopSection> m_Sections;
    platform::Handle<Game::AdsBonuses> m_AdsBonuses;
    std::vector<platform::Handle<GoldPack>> m_GoldPacks;
    std::vector<platform::Handle<LootBox>> m_LootBoxes;
    std::vector<platform::Handle<platform::GameObject>> m_LootBoxGroups;
    platform::Handle<platform::GameObject> m_ChestOffersPanel;
    platform::Handle<ShopCarousel> m_Carousel;
    std::vector<platform::Handle<Offer>> m_ChestOffers;
    ShopDialogData Data;

    Game::AdsBonuses* AdsBonuses() const { return m_AdsBonuses.TryGet(); }
    std::vector<GoldPack*> GoldPacks() const;
    std::vector<LootBox*> LootBoxes() const;
    std::vector<Offer*> ChestOffers() const;
    LootBox* FindLootBoxCard(const std::string& kind) const;

    // The page with a card for every configured gold pack, loot box and chest offer.
    static ShopDialog& Build(platform::GameObject& parent);

    void Assign(ShopDialogData data);
    void AssignGoldPacks();
    void AssignAdsBonuses();
    void AssignLootBoxes();
    void AssignLootBox(LootBox& card);
    void AssignChestOffers();
    void ScrollToSection(ShopSectionType section);
};

}  // namespace Game
