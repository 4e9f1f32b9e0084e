/*
 * Builds the gift slots and the gold packs as trees of themed panels, labels and icons, then fills
 * them from plain data. Each Build keeps handles to the parts that change, and Assign stores a
 * copy of the data and writes it through those handles, skipping parts that are gone. A click on a
 * slot's advert button is passed on as an event of the row, so giving out the reward is left to
 * the listener. While enabled, the row also follows the shared ticker, redraws its countdown from
 * the stored data and raises an event once the time is up.
 */
#include "game/screens/shop/AdsBonuses.h"

#include "game/app/AdsHelper.h"
#include "game/config/Utils.h"
#include "game/config/VOCost.h"
#include "game/screens/combat/CombatWidgets.h"
#include "game/state/UserEnv.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/Hints.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "game/ui/UITimeTicker.h"
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/lang/Lang.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutElement.h"

#include <fmt/format.h>

namespace Game {

using platform::GameObject;
using platform::Handle;

namespace {

// SlotHeight sizes both a slot and the row that holds the slots, so the two stay equal.
constexpr float SlotWidth = 304;
constexpr float SlotHeight = 440;
constexpr float PackWidth = 304;
constexpr float PackHeight = 400;

// Anchors and pivot share one point, so the offset runs from that point of the parent to the same
// point of the rect. With anchor {1, 0} and offset {-Step, Step} the rect sits one step inside the
// lower right corner.
platform::RectTransform& Corner(platform::RectTransform& rect, glm::vec2 anchor, glm::vec2 at) {
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(at);
    return rect;
}

}  // namespace

UIButton* AdsBonus::ShowAdsButton() const {
    auto* ads = m_ShowAdsButton.TryGet();
    return ads != nullptr ? ads->Button() : nullptr;
}

// Name, count and icon are left empty here, so Assign has to follow before the slot shows a gift.
AdsBonus& AdsBonus::Build(const std::string& name, GameObject& parent) {
    auto& panel = Theme::Panel(name, parent, PanelKind::Raised);
    Theme::Size(panel.GetGameObject(), SlotWidth, SlotHeight);
    auto& slot = panel.GetGameObject().AddComponent<AdsBonus>();
    Theme::Column(panel.GetGameObject(), Theme::Step, {Theme::Step, Theme::Step, Theme::Gap, Theme::Step});

    auto& title = Theme::Label("Name", panel.GetGameObject(), "", TextRole::Small);
    title.SetAutoSize(true, 22, Theme::SmallSize);
    Theme::Size(title.GetGameObject(), 0, 48);
    slot.m_NameText = Handle<UIText>(&title);

    auto& well = Theme::Panel("Well", panel.GetGameObject(), PanelKind::Well);
    Theme::Size(well.GetGameObject(), 0, 196);
    auto& icon = Theme::Icon("Icon", well.GetGameObject(), "", 150);
    // In a well 196 high, a centred icon of 150 has 23 free above and below; the lift of 8 makes
    // that 15 above and 31 below.
    Corner(icon.GetRectTransform(), {0.5f, 0.5f}, {0, 8});
    slot.m_Icon = Handle<AddressableImage>(&icon);
    auto& hint = well.GetGameObject().AddComponent<HintTrigger>();
    slot.m_HintTrigger = Handle<HintTrigger>(&hint);

    auto& count = Theme::Rect("CountPanel", well.GetGameObject());
    Corner(count, {1, 0}, {-Theme::Step, Theme::Step});
    count.SetSizeDelta({200, 56});
    auto& countText =
        Theme::Label("Count", count.GetGameObject(), "", TextRole::Value, platform::Alignment::MiddleRight);
    countText.GetRectTransform().Stretch();
    slot.m_CountPanel = Handle<GameObject>(&count.GetGameObject());
    slot.m_CountText = Handle<UIText>(&countText);

    // The word is looked up once, at build time; Assign just shows or hides the badge.
    auto& fresh = Theme::Badge("NewIcon", well.GetGameObject(), Hollowgate::Lang::Instance().GetString("sh_new"),
                               Theme::DangerColor);
    Corner(fresh.GetRectTransform(), {0, 1}, {Theme::Step, -Theme::Step});
    // A pill the word fits in, in either language.
    fresh.GetRectTransform().SetSizeDelta({150, 56});
    if (auto* word = fresh.GetGameObject().GetComponentInChildren<UIText>())
        word->SetAutoSize(true, 20, Theme::SmallSize);
    // The badge overlaps the well that carries the hint trigger, so it must let the pointer
    // through.
    fresh.SetRaycastTarget(false);
    slot.m_NewIcon = Handle<GameObject>(&fresh.GetGameObject());

    auto& ads = CombatWidgets::BuildAdsButton(name + "_Claim", panel.GetGameObject(), "sh_claim");
    Theme::Size(ads.GetGameObject(), 0, 120);
    slot.m_ShowAdsButton = Handle<AdsButton>(&ads);

    // Where the advert button stood once the gift is claimed: a tick on the confirm colour.
    auto& taken = Theme::Panel("TakenMark", panel.GetGameObject(), PanelKind::Well);
    // Same height as the advert button, so the column keeps its layout when one takes the other's
    // place.
    Theme::Size(taken.GetGameObject(), 0, 120);
    auto& takenLabel = Theme::Label("Label", taken.GetGameObject(), "sh_taken", TextRole::Button);
    takenLabel.SetColor(Theme::ConfirmColor);
    takenLabel.GetRectTransform().Stretch();
    slot.m_TakenMark = Handle<GameObject>(&taken.GetGameObject());
    taken.GetGameObject().SetActive(false);
    return slot;
}

// Data is stored first because RefreshShowAdsButton reads the member, not the argument. A null
// Reward is accepted: the kind is then empty and the count is blank.
void AdsBonus::Assign(const AdsBonusData& data) {
    Data = data;
    const std::string kind = data.Reward ? VOCost::GetGenericKind(data.Reward->Kind) : std::string();
    const std::string name = Hollowgate::Lang::Instance().GetString(kind);
    if (auto* label = m_NameText.TryGet()) label->SetText(name);
    if (auto* icon = m_Icon.TryGet()) icon->Load(VOCost::GetIconPath(kind));
    RefreshShowAdsButton();
    // The mark and the advert button both follow IsAdViewed, in opposite senses, so one of the two
    // is showing.
    if (auto* taken = m_TakenMark.TryGet()) taken->SetActive(data.IsAdViewed);
    if (auto* count = m_CountText.TryGet()) count->SetText(data.Reward ? std::to_string(data.Reward->Count()) : "");
    if (auto* fresh = m_NewIcon.TryGet()) fresh->SetActive(data.HasNewIcon);
    if (auto* hint = m_HintTrigger.TryGet()) {
        hint->m_TextHintTriggerData.TitleText = name;
        // The name has already been through Lang, so the hint must take it as finished text and
        // not as a key.
        hint->m_TextHintTriggerData.TitleTextType = HintTextType::Raw;
    }
}

// A button that is shown is also made clickable again, whatever had disabled it before.
void AdsBonus::RefreshShowAdsButton() {
    auto* ads = m_ShowAdsButton.TryGet();
    if (ads == nullptr) return;
    const bool shown = !Data.IsAdViewed;
    ads->GetGameObject().SetActive(shown);
    if (shown)
        if (auto* button = ads->Button()) button->SetInteractable(true);
}

AdsBonuses& AdsBonuses::Build(const std::string& name, GameObject& parent) {
    auto& root = Theme::Rect(name, parent);
    auto& row = root.GetGameObject().AddComponent<AdsBonuses>();
    Theme::Column(root.GetGameObject(), Theme::Step);
    root.GetGameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    auto& slots = Theme::Rect("Slots", root.GetGameObject());
    Theme::Row(slots.GetGameObject(), Theme::Gap).SetChildAlignment(platform::Alignment::MiddleCenter);
    Theme::Size(slots.GetGameObject(), 0, SlotHeight);
    // The slots are named AdsBonus1 to AdsBonus3, and their place in m_Items is the index that
    // Assign uses into the data.
    for (int i = 0; i < 3; ++i)
        row.m_Items.emplace_back(&AdsBonus::Build(fmt::format("AdsBonus{}", i + 1), slots.GetGameObject()));
    // The countdown on a dark pill, so that it reads over the market behind.
    auto& pill = Theme::Rect("TimerRow", root.GetGameObject());
    Theme::Size(pill.GetGameObject(), 0, 72);
    auto& well = Theme::Panel("TimerPanel", pill.GetGameObject(), PanelKind::Well);
    Corner(well.GetRectTransform(), {0.5f, 0.5f}, {0, 0});
    well.GetRectTransform().SetSizeDelta({640, 72});
    // Assign hides the direct parent of this label, so it has to stay a child of TimerPanel.
    // TimerRow around it stays active and keeps its 72 of height, so the slots do not move when
    // the countdown goes.
    auto& timer = Theme::Label("Timer", well.GetGameObject(), "", TextRole::Body);
    timer.GetRectTransform().Stretch();
    timer.SetAutoSize(true, 24, Theme::BodySize);
    row.m_TimerText = Handle<UIText>(&timer);
    // Listeners can be attached only now that m_Items is filled. An earlier Awake with no slots
    // would have added no listener and so does not block this one.
    row.Awake();
    return row;
}

// A filled _listeners means the work is done; without this check a second call would raise the
// click event twice for one press.
void AdsBonuses::Awake() {
    if (!_listeners.empty()) return;
    for (const auto& item : m_Items) {
        auto* slot = item.TryGet();
        auto* ads = slot != nullptr ? slot->m_ShowAdsButton.TryGet() : nullptr;
        if (ads == nullptr) continue;
        // The slot is captured as a handle and checked at click time, while the row is captured as
        // a bare pointer. That is why OnDestroy has to take the listeners off.
        Handle<AdsBonus> handle(slot);
        const auto id = ads->AddOnClickListener([this, handle] {
            if (auto* clicked = handle.TryGet()) _itemShowAdsClicked.Raise(*this, *clicked);
        });
        _listeners.emplace_back(Handle<AdsButton>(ads), id);
    }
}

// If there is no ticker at this moment, the countdown gets no ticks until the row is next enabled.
void AdsBonuses::OnEnable() {
    if (UITimeTicker::HasInstance())
        _ticker = UITimeTicker::Instance().Ticked().Subscribe(*this, [this](const auto&) { OnSecondPassed(); });
}

void AdsBonuses::OnDisable() { _ticker.Reset(); }

void AdsBonuses::OnDestroy() {
    // Buttons that were destroyed before the row are skipped. Clearing the list afterwards lets
    // Awake register again.
    for (auto& [ads, id] : _listeners)
        if (auto* button = ads.TryGet()) button->RemoveOnClickListener(id);
    _listeners.clear();
}

void AdsBonuses::Assign(const AdsBonusesData& data) {
    Data = data;
    if (auto* timer = m_TimerText.TryGet())
        timer->GetGameObject().Parent()->SetActive(data.NewBonusesStartTime.has_value());
    // With two gifts in the data the third slot is hidden, and gifts beyond the number of slots
    // are ignored.
    for (std::size_t i = 0; i < m_Items.size(); ++i) {
        auto* slot = m_Items[i].TryGet();
        if (slot == nullptr) continue;
        const bool shown = i < data.Items.size();
        slot->GetGameObject().SetActive(shown);
        if (shown) slot->Assign(data.Items[i]);
    }
    // Draws the countdown at once instead of at the next tick. If the time is already up,
    // NewItemsTimeStarted is raised before Assign returns.
    OnSecondPassed();
}

void AdsBonuses::OnSecondPassed() {
    if (!Data || !Data->NewBonusesStartTime || !UserEnv::HasInstance()) return;
    // The start time is a point on the same clock in seconds: a start at 5000 with the clock at
    // 4910 leaves 90.
    const double remaining = *Data->NewBonusesStartTime - UserEnv::Instance().GetCurrentTimeSeconds();
    if (auto* timer = m_TimerText.TryGet())
        timer->SetText(Hollowgate::Lang::Instance().GetPatternString(
            "new_rewards_timer", "__TIME__", Utils::GetTimeLeftFormat1String(remaining), false));
    if (remaining > 0) return;
    if (Hollowgate::Hollowgate::IsAdmin())
        platform::Log::Info("(ad) fire time event because remainingTime: {0}, this={1}", remaining,
                            GetGameObject().Name());
    // Raised again on each further tick until Assign brings a later start time or none, so a
    // listener must cope with repeats.
    _newItemsTimeStarted.Raise(*this);
}

// No listener is attached to the buy button here; the owner reaches it through BuyButton().
GoldPack& GoldPack::Build(const std::string& name, GameObject& parent) {
    auto& panel = Theme::Panel(name, parent, PanelKind::Raised);
    Theme::Size(panel.GetGameObject(), PackWidth, PackHeight);
    auto& pack = panel.GetGameObject().AddComponent<GoldPack>();
    Theme::Column(panel.GetGameObject(), Theme::Step, {Theme::Step, Theme::Step, Theme::Gap, Theme::Step});
    auto& well = Theme::Panel("Well", panel.GetGameObject(), PanelKind::Well);
    Theme::Size(well.GetGameObject(), 0, 200);
    auto& icon = Theme::Icon("Icon", well.GetGameObject(), "", 176);
    Corner(icon.GetRectTransform(), {0.5f, 0.5f}, {0, 0});
    pack.m_Icon = Handle<AddressableImage>(&icon);
    auto& count = Theme::Label("Count", panel.GetGameObject(), "", TextRole::Heading);
    Theme::Size(count.GetGameObject(), 0, 56);
    pack.m_CountLabel = Handle<UIText>(&count);

    auto& buy = Theme::Button(name + "_Buy", panel.GetGameObject(), ButtonKind::Main, "");
    Theme::Size(buy.GetGameObject(), 0, 120);
    // The stock label makes way for a row of icon and price, and SetLabel below hands the button
    // its new text.
    if (auto* old = buy.Label()) platform::Object::Destroy(old->GetGameObject());
    auto& price = Theme::Fill("Price", buy.GetGameObject());
    // The bottom inset is larger than the top one by PressSink, so the price sits that much above
    // the button's lower edge.
    price.SetOffsetMin({Theme::Step, Theme::PressSink + 4});
    price.SetOffsetMax({-Theme::Step, -4});
    Theme::Row(price.GetGameObject(), Theme::Step).SetChildAlignment(platform::Alignment::MiddleCenter);
    auto& priceIcon = Theme::Icon("PriceIcon", price.GetGameObject(), "", 64);
    auto& priceText = Theme::Label("PriceText", price.GetGameObject(), "", TextRole::Button);
    Theme::Size(priceText.GetGameObject(), 120, 96);
    buy.SetLabel(&priceText);
    pack.m_BuyButton = Handle<UIButton>(&buy);
    pack.m_PriceText = Handle<UIText>(&priceText);
    pack.m_PriceIcon = Handle<AddressableImage>(&priceIcon);
    return pack;
}

void GoldPack::Assign(const GoldPackData& data) {
    Data = data;
    if (auto* label = m_CountLabel.TryGet()) label->SetText(data.Reward ? std::to_string(data.Reward->Count()) : "");
    if (auto* text = m_PriceText.TryGet()) text->SetText(data.Price ? std::to_string(data.Price->Count()) : "");
    if (auto* icon = m_PriceIcon.TryGet(); icon != nullptr && data.Price)
        icon->Load(VOCost::GetIconPath(data.Price->Kind));
    // The picture is chosen by the pack's own Kind, not by its reward, so the atlas needs a sprite
    // of that name.
    if (auto* icon = m_Icon.TryGet())
        icon->Load(AddressableImage::GetAtlasedSpritePath("Shop/ShopOffers/ShopOffers", data.Kind));
}

}  // namespace Game
