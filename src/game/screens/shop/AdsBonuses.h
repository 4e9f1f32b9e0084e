/*
 * Declares the data and the widgets of both rows. Data goes in through Assign and is kept as a
 * copy, and the gift row reports clicks and the end of its countdown through events, while a gold
 * pack exposes its button instead. Widgets are made with the static Build functions, which fill
 * the public handles that Assign relies on.
 */
#pragma once
// Two rows of the castle shop: three free gifts, each claimed once by watching an advert, with the countdown
// to the next set of three; and the gold packs, fixed amounts of gold bought for crystals.

#include "game/config/CSV.h"
#include "platform/core/Event.h"
#include "platform/ui/UIBehaviour.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class AddressableImage;
class AdsButton;
class HintTrigger;
class UIButton;
class UIText;

struct AdsBonusData {
    std::string Kind;
    // May be null; the slot then shows no count.
    CostPtr Reward;
    bool IsAdViewed = false;
    bool HasNewIcon = false;
};

struct AdsBonusesData {
    std::string Kind;
    std::vector<AdsBonusData> Items;
    // A point in time in seconds on the clock of UserEnv, not a duration. When empty, the
    // countdown is hidden and does not run.
    std::optional<double> NewBonusesStartTime;
};

class AdsBonus : public platform::UIBehaviour {
public:
    platform::Handle<UIText> m_NameText;
    platform::Handle<AddressableImage> m_Icon;
    platform::Handle<platform::GameObject> m_CountPanel;
    platform::Handle<UIText> m_CountText;
    platform::Handle<AdsButton> m_ShowAdsButton;
    platform::Handle<platform::GameObject> m_TakenMark;
    platform::Handle<platform::GameObject> m_NewIcon;
    platform::Handle<HintTrigger> m_HintTrigger;
    AdsBonusData Data;

    UIButton* ShowAdsButton() const;
    static AdsBonus& Build(const std::string& name, platform::GameObject& parent);
    void Assign(const AdsBonusData& data);
    void RefreshShowAdsButton();
};

class AdsBonuses : public platform::UIBehaviour {
public:
    std::vector<platform::Handle<AdsBonus>> m_Items;
    platform::Handle<UIText> m_TimerText;
    // Empty until the first Assign, and ticks that arrive before then are ignored.
    std::optional<AdsBonusesData> Data;

    platform::Event<AdsBonuses&>& NewItemsTimeStarted() { return _newItemsTimeStarted; }
    platform::Event<AdsBonuses&, AdsBonus&>& ItemShowAdsClicked() { return _itemShowAdsClicked; }

    static AdsBonuses& Build(const std::string& name, platform::GameObject& parent);
    void Assign(const AdsBonusesData& data);
    void OnSecondPassed();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    platform::Event<AdsBonuses&> _newItemsTimeStarted;
    platform::Event<AdsBonuses&, AdsBonus&> _itemShowAdsClicked;
    // An id has meaning only for the button that issued it, so the two are kept together for
    // removal.
    std::vector<std::pair<platform::Handle<AdsButton>, std::uint64_t>> _listeners;
    // Held from OnEnable to OnDisable; the ticker's callback uses the row itself.
    platform::Subscription _ticker;
};

struct GoldPackData {
    std::string Kind;
    CostPtr Reward;
    CostPtr Price;
};

class GoldPack : public platform::UIBehaviour {
public:
    platform::Handle<UIText> m_CountLabel;
    platform::Handle<UIButton> m_BuyButton;
    platform::Handle<UIText> m_PriceText;
    platform::Handle<AddressableImage> m_PriceIcon;
    platform::Handle<AddressableImage> m_Icon;
    std::optional<GoldPackData> Data;

    // Null before Build has set the handle or after the button is gone, so check it before
    // attaching a listener.
    UIButton* BuyButton() const { return m_BuyButton.TryGet(); }
    static GoldPack& Build(const std::string& name, platform::GameObject& parent);
    void Assign(const GoldPackData& data);
};

}  // namespace Game
