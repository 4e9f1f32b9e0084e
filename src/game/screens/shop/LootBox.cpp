/*
 * Builds the shop's loot box card and two info dialogs, and keeps the card in step with time and
 * with what the player holds. The box's configuration decides in Build which parts a card gets;
 * Assign then writes the texts, progress, price and advert state, and relies on the card having
 * been built for the same type of box. Ticks and resource changes redraw single parts from the
 * stored Data. Button presses go out as events, except on the picture and info buttons, which open
 * a dialog from here. The chest dialog holds a loot box card of its own and gets its contents
 * through a grid.
 */
#include "game/screens/shop/LootBox.h"

#include "game/app/AdsHelper.h"
#include "game/config/Conf.h"
#include "game/config/ShopRecords.h"
#include "game/config/Utils.h"
#include "game/config/VOCost.h"
#include "game/screens/combat/CombatWidgets.h"
#include "game/screens/shop/ReturnsDialog.h"
#include "game/screens/shop/ShopMediator.h"
#include "game/state/ShopEnv.h"
#include "game/state/UserEnv.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/DialogAnimator.h"
#include "game/ui/Hints.h"
#include "game/ui/LangHelper.h"
#include "game/ui/SmallWidgets.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "game/ui/UITimeTicker.h"
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/lang/Lang.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutElement.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace Game {

using platform::GameObject;
using platform::Handle;

namespace {

// The picture is centred on the card's left side, so 420 less 300 leaves 60 above and 60 below it.
constexpr float CardHeight = 420;
constexpr float PictureSize = 300;
constexpr const char* ChestAtlas = "Shop/ShopItemChest/ShopItemChest";

// Searching backwards from position 0 can match only at the start of the text, so the rest is not
// scanned.
bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

// The cast to unsigned char matters: std::tolower has undefined behaviour for negative values,
// which a plain char may hold.
std::string Lower(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Gives the number of the type, so an error message is useful even for a value that has no name.
std::string TypeText(VOShopLootBoxType type) { return std::to_string(static_cast<std::int32_t>(type)); }

const Hollowgate::Lang& L() { return Hollowgate::Lang::Instance(); }

// Both anchors are the same point, so the size delta is the full size of the rect and does not
// depend on the parent.
platform::RectTransform& Place(platform::RectTransform& rect, glm::vec2 anchor, glm::vec2 at, glm::vec2 size) {
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(at);
    rect.SetSizeDelta(size);
    return rect;
}

// The picture of a box: its chest of the key's rarity, the gold pile, or a pack of cards.
std::string BoxPicture(const VOShopLootBox& conf) {
    switch (conf.LootBoxType) {
        case VOShopLootBoxType::GoldCoin: return AddressableImage::GetAtlasedSpritePath("Rares/Rares", "coin_castle");
        case VOShopLootBoxType::HeroCard:
            return AddressableImage::GetAtlasedSpritePath("Rares/Rares", "hero_card_random");
        case VOShopLootBoxType::SpellCard: return AddressableImage::GetAtlasedSpritePath(ChestAtlas, "chest_epic");
        default: break;
    }
    TRarity rarity = TRarity::Common;
    // A box whose rarity cannot be worked out still gets a card, with the common chest as its
    // picture.
    try {
        rarity = ShopOpenChestDialog::GetChestRarity(conf);
    } catch (const std::out_of_range&) {
        rarity = TRarity::Common;
    }
    return AddressableImage::GetAtlasedSpritePath(ChestAtlas, "chest_" + Lower(ToString(rarity)));
}

// The text may shrink down to 22 to fit the line; headings start from a larger size than the other
// roles.
UIText& CardLabel(const std::string& name, GameObject& parent, TextRole role, float height) {
    auto& label = Theme::Label(name, parent, "", role, platform::Alignment::MiddleLeft);
    label.SetAutoSize(true, 22, role == TextRole::Heading ? Theme::HeadingSize : Theme::SmallSize);
    Theme::Size(label.GetGameObject(), 0, height);
    return label;
}

}  // namespace

// Item is dereferenced without a check here and in AdsTimeoutEndTime, so it must be set before
// either is called.
const std::string& LootBoxData::Kind() const { return Item->Kind; }
std::optional<double> LootBoxData::AdsTimeoutEndTime() const { return Item->OpenForAdsTimeoutEndTime; }

// The m_Has flags record which parts this configuration called for, and Assign tests them along
// with the handles. A card must therefore be given data of the type it was built for: a card built
// for HeroCard, for example, makes Assign throw when it gets another type.
LootBox& LootBox::Build(const std::string& name, GameObject& parent, const VOShopLootBox& conf) {
    auto& panel = Theme::Panel(name, parent, PanelKind::Raised);
    Theme::Size(panel.GetGameObject(), 0, CardHeight);
    auto& card = panel.GetGameObject().AddComponent<LootBox>();
    card.m_Kind = conf.Kind;
    const auto type = conf.LootBoxType;

    // The box's picture is its info button.
    auto& picture = Theme::Button("Picture_" + conf.Kind, panel.GetGameObject(), ButtonKind::Main, "");
    if (auto* old = picture.Label()) platform::Object::Destroy(old->GetGameObject());
    // The frame is made fully transparent instead of being removed, so the box's picture shows
    // without a button face behind it.
    if (auto* frame = picture.GetGameObject().GetComponent<platform::Picture>()) frame->SetColor({1, 1, 1, 0});
    Place(picture.GetRectTransform(), {0, 0.5f}, {Theme::Gap, 0}, {PictureSize, PictureSize});
    auto& icon = Theme::Icon("Icon", picture.GetGameObject(), BoxPicture(conf), PictureSize);
    icon.GetRectTransform().Stretch();
    card.m_IconButton = Handle<UIButton>(&picture);
    card.m_Icon = Handle<AddressableImage>(&icon);

    auto& body = Theme::Rect("Body", panel.GetGameObject());
    body.Stretch();
    // The left inset is the gap before the picture, the picture's 300 and a second gap after it,
    // so the texts start clear of the picture.
    body.SetOffsetMin({PictureSize + Theme::Gap * 2, Theme::Gap});
    body.SetOffsetMax({-Theme::Gap, -Theme::Gap});
    Theme::Column(body.GetGameObject(), Theme::Step);

    card.m_HasNameText = true;
    card.m_NameText = Handle<UIText>(&CardLabel("Name", body.GetGameObject(), TextRole::Heading, 60));
    // These are the two types for which Assign has a description to write; on other cards the
    // column has one line less.
    if (type == VOShopLootBoxType::Default || type == VOShopLootBoxType::GoldCoin) {
        card.m_HasDescText = true;
        card.m_DescText = Handle<UIText>(&CardLabel("Desc", body.GetGameObject(), TextRole::Quiet, 44));
    }
    if (type == VOShopLootBoxType::HeroCard) {
        card.m_HasNormalRewardDescText = true;
        card.m_NormalRewardDescText =
            Handle<UIText>(&CardLabel("NormalReward", body.GetGameObject(), TextRole::Quiet, 44));
    }
    // The count must be above zero because Assign divides by it to get the filled part of the bar.
    if (conf.CoolReward && conf.CoolRewardOpenCount > 0) {
        card.m_HasCoolRewardDescText = true;
        card.m_CoolRewardDescText = Handle<UIText>(&CardLabel("CoolReward", body.GetGameObject(), TextRole::Small, 44));
        card.m_HasProgressbar = true;
        auto& bar = Theme::Panel("Progressbar", body.GetGameObject(), PanelKind::Well);
        Theme::Size(bar.GetGameObject(), 0, 44);
        auto& filler = Theme::Rect("Filler", bar.GetGameObject());
        // The filler starts with no width, its two horizontal anchors both at the left edge.
        // Assign moves the right one to show progress.
        filler.SetAnchors({0, 0}, {0, 1});
        filler.SetPivot({0, 0.5f});
        filler.SetOffsetMin({0, 0});
        filler.SetOffsetMax({0, 0});
        auto& fill = filler.GetGameObject().AddComponent<platform::Picture>();
        fill.SetColor(Theme::MainColor);
        fill.SetRaycastTarget(false);
        if (auto sprite = Theme::Sprite("bar_fill")) fill.SetSprite(sprite);
        auto& text = Theme::Label("Text", bar.GetGameObject(), "", TextRole::Small);
        text.GetRectTransform().Stretch();
        card.m_ProgressbarPanel = Handle<platform::RectTransform>(&bar.GetRectTransform());
        card.m_ProgressbarFiller = Handle<platform::RectTransform>(&filler);
        card.m_ProgressbarText = Handle<UIText>(&text);
    }

    auto& buttons = Theme::Rect("Buttons", body.GetGameObject());
    Theme::Size(buttons.GetGameObject(), 0, 132);
    Theme::Row(buttons.GetGameObject(), Theme::Gap).SetChildForceExpandWidth(true);
    if (conf.OpenAdsEnabled) {
        card.m_HasOpenForAdsButton = true;
        auto& ads = CombatWidgets::BuildAdsButton("OpenForAds_" + conf.Kind, buttons.GetGameObject(), "lb_free");
        Theme::Size(ads.GetGameObject(), 0, 120);
        card.m_OpenForAdsButton = Handle<AdsButton>(&ads);
        // The timer covers the whole advert button, so Assign hides the button's own panels while
        // it is showing.
        auto& timer = Theme::Label("Timer", ads.GetGameObject(), "", TextRole::Button);
        timer.GetRectTransform().Stretch();
        timer.SetAutoSize(true, 22, Theme::SmallSize);
        card.m_OpenForAdsTimerText = Handle<UIText>(&timer);
        auto& ready = Theme::Badge("AdsReady", ads.GetGameObject(), "!");
        // The positive offsets push the badge one step out over the button's upper right corner,
        // and passing its own size delta back keeps its size.
        Place(ready.GetRectTransform(), {1, 1}, {Theme::Step, Theme::Step}, ready.GetRectTransform().SizeDelta());
        ready.SetRaycastTarget(false);
        auto& alert = ready.GetGameObject().AddComponent<AlertSignIcon>();
        card.m_AdsReadyIcon = Handle<AlertSignIcon>(&alert);
    }
    // One price is enough to get the button. Which of the two is asked for is decided later, in
    // AssignPriceButton, and can change while the card is on screen.
    if (conf.OpenPrice1 || conf.OpenPrice2) {
        card.m_HasOpenForPriceButton = true;
        auto& price = Theme::Button("OpenForPrice_" + conf.Kind, buttons.GetGameObject(), ButtonKind::Main, "");
        Theme::Size(price.GetGameObject(), 0, 120);
        if (auto* old = price.Label()) platform::Object::Destroy(old->GetGameObject());
        auto& face = Theme::Fill("Price", price.GetGameObject());
        face.SetOffsetMin({Theme::Step, Theme::PressSink + 4});
        face.SetOffsetMax({-Theme::Step, -4});
        Theme::Row(face.GetGameObject(), Theme::Step);
        auto& priceIcon = Theme::Icon("PriceIcon", face.GetGameObject(), "", 72);
        auto& priceText = Theme::Label("PriceText", face.GetGameObject(), "", TextRole::Button);
        priceText.SetAutoSize(true, 28, Theme::ButtonTextSize);
        Theme::Size(priceText.GetGameObject(), 110, 96);
        price.SetLabel(&priceText);
        card.m_OpenForPriceButton = Handle<UIButton>(&price);
        card.m_OpenForPriceText = Handle<UIText>(&priceText);
        card.m_OpenForPriceIcon = Handle<AddressableImage>(&priceIcon);
        // Paying in keys: the count shown is the keys at hand, and this mark says so.
        card.m_HasOpenForPriceInfoIcon = true;
        auto& marker = Theme::Badge("KeyMarker", price.GetGameObject(), "", Theme::ConfirmColor);
        // Inside the button's corner, clear of the card's edge.
        Place(marker.GetRectTransform(), {1, 1}, {-Theme::Step, -Theme::Step}, {72, 60});
        marker.SetRaycastTarget(false);
        card.m_OpenForPriceInfoIcon = Handle<GameObject>(&marker.GetGameObject());
    }

    // These two groups are the ones OnInfoButtonClicked has a dialog for. The picture button
    // exists on cards of other groups too, where pressing it opens no dialog.
    if (conf.Group == ShopEnv::AmmunitionLootBoxesGroupKind || conf.Group == ShopEnv::GoldCoinsLootBoxesGroupKind) {
        auto& info = Theme::IconButton("Info_" + conf.Kind, panel.GetGameObject(), ButtonKind::Advert, "i", 84);
        Place(info.GetRectTransform(), {0, 1}, {Theme::Step, -Theme::Step}, {84, 84});
        card.m_InfoButton = Handle<UIButton>(&info);
    }
    // Assign accepts a hint trigger on these two types and throws for others, so the two
    // conditions have to change together.
    if (type == VOShopLootBoxType::GoldCoin || type == VOShopLootBoxType::HeroCard)
        card.m_HintTrigger = Handle<HintTrigger>(&icon.GetGameObject().AddComponent<HintTrigger>());
    // Awake reads the button handles, so it has to run after they are set.
    card.Awake();
    return card;
}

void LootBox::Awake() {
    // Keeps a repeated call from attaching the listeners twice, which would raise each event twice
    // for one press.
    if (!_listeners.empty()) return;
    if (m_HasOpenForAdsButton)
        if (auto* ads = m_OpenForAdsButton.TryGet(); ads != nullptr && ads->Button() != nullptr)
            _listeners.emplace_back(Handle<UIButton>(ads->Button()),
                                    ads->AddOnClickListener([this] { _openForAdsClicked.Raise(*this); }));
    if (m_HasOpenForPriceButton)
        if (auto* price = m_OpenForPriceButton.TryGet())
            _listeners.emplace_back(Handle<UIButton>(price),
                                    price->Clicked().Add([this] { _openForPriceClicked.Raise(*this); }));
    // Picture and info button share one handler. The info button is missing on some cards, hence
    // the null check.
    for (auto* button : {m_InfoButton.TryGet(), m_IconButton.TryGet()})
        if (button != nullptr)
            _listeners.emplace_back(Handle<UIButton>(button), button->Clicked().Add([this] { OnInfoButtonClicked(); }));
}

// The listeners hold a bare pointer to this card, so they must come off any button that is still
// alive.
void LootBox::OnDestroy() {
    for (auto& [button, id] : _listeners)
        if (auto* live = button.TryGet()) live->Clicked().Remove(id);
    _listeners.clear();
}

// Two subscriptions drive the card while it is enabled: ticks for the advert timer, and resource
// changes for the price button.
void LootBox::OnEnable() {
    if (UITimeTicker::HasInstance())
        _ticker = UITimeTicker::Instance().Ticked().Subscribe(*this, [this](const auto&) { OnSecondPassed(); });
    if (UserEnv::HasInstance())
        _resources =
            UserEnv::Instance().ResourceChanged().Subscribe(*this, [this](const ResourceChangedEventArgs& args) {
                // Keys, and the currency of either price: which price stands, and what the button says,
                // follow what the player holds.
                const auto* conf = Data ? Data->Conf.get() : nullptr;
                const bool priced = conf != nullptr && ((conf->OpenPrice1 && conf->OpenPrice1->Kind == args.Kind) ||
                                                        (conf->OpenPrice2 && conf->OpenPrice2->Kind == args.Kind));
                // A change in keys redraws the button even when neither listed price has that
                // kind. Before the first Assign this is harmless, as AssignPriceButton returns
                // when there is no Data.
                if (StartsWith(args.Kind, VOCost::KeyPrefix) || priced) AssignPriceButton();
            });
}

// Changes in resources are not seen while the card is disabled, and OnEnable does not redraw the
// price; it is next written by a resource change or by Assign.
void LootBox::OnDisable() {
    _ticker.Reset();
    _resources.Reset();
}

// Conf and Item must both be set, as they are dereferenced without a check. Data is stored first
// because AssignPriceButton and OnSecondPassed read the member.
void LootBox::Assign(const LootBoxData& data, bool /*ignoreKindDiff*/) {
    Data = data;
    const auto& conf = *data.Conf;
    const auto type = conf.LootBoxType;
    if (auto* name = m_NameText.TryGet(); name != nullptr && m_HasNameText) name->SetText(L().GetString(data.Kind()));

    if (type == VOShopLootBoxType::Unset)
        throw std::runtime_error(fmt::format("unexpected type: '{0}'", TypeText(type)));
    // A default box has its own text under its kind plus "_desc", while a gold box describes its
    // first normal reward and keeps its old text if it has none.
    if (auto* desc = m_DescText.TryGet(); desc != nullptr && m_HasDescText) {
        if (type == VOShopLootBoxType::Default) desc->SetText(L().GetString(data.Kind() + "_desc"));
        else if (type == VOShopLootBoxType::GoldCoin && !conf.NormalReward.empty())
            RefreshRewardLabel(*desc, type, *conf.NormalReward.front(), "", false);
    }
    if (auto* normal = m_NormalRewardDescText.TryGet(); normal != nullptr && m_HasNormalRewardDescText) {
        if (type != VOShopLootBoxType::HeroCard)
            throw std::runtime_error(fmt::format("unexpected type: '{0}'", TypeText(type)));
        // Adds up the cards of all normal rewards: counts of 3 and 2 give 5, and a null entry adds
        // nothing.
        std::int32_t sum = 0;
        for (const auto& reward : conf.NormalReward) sum += reward ? reward->Count() : 0;
        normal->SetText(L().getReplaceString("sh_lb_cards_count", "__COUNT__", std::to_string(sum)));
    }

    const std::string openText = std::to_string(conf.CoolRewardOpenCount);
    auto* cool = m_HasCoolRewardDescText ? m_CoolRewardDescText.TryGet() : nullptr;
    // Default boxes need their own branch because RefreshRewardLabel throws for that type. Their
    // text names the item through GetItemStr, without a count.
    if (type == VOShopLootBoxType::Default) {
        if (cool != nullptr && conf.CoolReward)
            cool->SetText(
                L().getReplaceString("sh_lb_cool_reward_desc",
                                     {{"__ITEM__", GetItemStr(conf.CoolReward->Kind, false)}, {"__OPEN__", openText}}));
    } else if (cool != nullptr && conf.CoolReward) {
        RefreshRewardLabel(*cool, type, *conf.CoolReward, openText, true);
    }
    if (auto* count = m_CoolRewardCountText.TryGet(); count != nullptr && m_HasCoolRewardCountText && conf.CoolReward)
        count->SetText(m_IsCutBigCoolRewardCount
                           ? Utils::ConvertNumberToPrettyString(static_cast<float>(conf.CoolReward->Count()), 9999)
                           : std::to_string(conf.CoolReward->Count()));

    auto* ads = m_HasOpenForAdsButton ? m_OpenForAdsButton.TryGet() : nullptr;
    if (ads != nullptr) ads->GetGameObject().SetActive(conf.OpenAdsEnabled);
    AssignPriceButton();

    if (m_HasProgressbar && conf.CoolRewardOpenCount > 0) {
        if (auto* text = m_ProgressbarText.TryGet())
            text->SetText(fmt::format("{0}/{1}", data.Item->OpenCounter, conf.CoolRewardOpenCount));
        if (auto* filler = m_ProgressbarFiller.TryGet()) {
            // Three openings out of ten give "3/10" and 0.3; twelve out of ten still write
            // "12/10", but the bar stops at 1. Both numbers are cast first, since dividing them as
            // integers would give 0 until the bar is full.
            const float fraction = std::clamp(
                static_cast<float>(data.Item->OpenCounter) / static_cast<float>(conf.CoolRewardOpenCount), 0.0f, 1.0f);
            // With the offset at zero, the filler's right edge lies exactly on its anchor, so the
            // width is that share of the bar at whatever size the bar has.
            filler->SetAnchorMax({fraction, 1});
            filler->SetOffsetMax({0, 0});
        }
    }

    if (ads != nullptr) {
        // What counts is whether an end time is set, not whether it has passed. The button
        // therefore stays locked after the timer runs out, until Assign brings data without an end
        // time.
        const bool timeout = data.AdsTimeoutEndTime().has_value();
        if (auto* timer = m_OpenForAdsTimerText.TryGet()) timer->GetGameObject().SetActive(timeout);
        if (auto* button = ads->Button()) button->SetInteractable(!timeout);
        if (auto* ready = m_AdsReadyIcon.TryGet()) ready->GetGameObject().SetActive(conf.OpenAdsEnabled && !timeout);
        if (timeout) {
            // The timer is drawn over the same face, so both panels are switched off beneath it.
            // Without a timeout, the face is left to Refresh.
            if (auto* watch = ads->m_WatchAdsPanel.TryGet()) watch->GetGameObject().SetActive(false);
            if (auto* free = ads->m_FreeAdsPanel.TryGet()) free->GetGameObject().SetActive(false);
        } else {
            ads->Refresh();
        }
    }
    // Writes the timer text now instead of at the next tick. With an end time already passed, this
    // raises the timeout event from within Assign.
    OnSecondPassed();
    if (auto* hint = m_HintTrigger.TryGet()) {
        if (type != VOShopLootBoxType::GoldCoin && type != VOShopLootBoxType::HeroCard)
            throw std::runtime_error(fmt::format("unexpected type: '{0}'", TypeText(type)));
        hint->m_TextHintTriggerData.TitleText =
            conf.NormalReward.empty() ? std::string() : L().GetString(conf.NormalReward.front()->Kind);
        hint->m_TextHintTriggerData.TitleTextType = HintTextType::Raw;
    }
}

// Picks the price afresh on each call, so the same card can move from one price to the other as
// the player's resources change. Without data, a live button or a price, it leaves things as they
// are.
void LootBox::AssignPriceButton() {
    if (!Data || !m_HasOpenForPriceButton || m_OpenForPriceButton.TryGet() == nullptr) return;
    const auto [price, owned] = ShopMediator::GetLootBoxOpenPrice(*Data->Conf);
    if (!price) return;
    // The keys at hand stand in for the price; a price in crystals shows what it costs, not the purse.
    const bool keys = StartsWith(price->Kind, VOCost::KeyPrefix);
    // With a key price of 2 and 5 keys at hand, the button reads "5" and the marker "x2". With a
    // price of 50 crystals, it reads "50" and the marker is hidden. If the number owned is not
    // given, the price's own count is shown.
    if (auto* text = m_OpenForPriceText.TryGet())
        text->SetText(std::to_string(owned && keys ? *owned : price->Count()));
    if (auto* icon = m_OpenForPriceIcon.TryGet()) icon->Load(VOCost::GetIconPath(price->Kind));
    if (!m_HasOpenForPriceInfoIcon) return;
    if (auto* marker = m_OpenForPriceInfoIcon.TryGet()) {
        // The label search below includes inactive objects, so the text is also updated when this
        // call has just hidden the marker.
        marker->SetActive(keys);
        // What one opening takes of the keys shown.
        if (auto* label = marker->GetComponentInChildren<UIText>(true))
            label->SetText("x" + std::to_string(price->Count()));
    } else
        Hollowgate::Hollowgate::ReportError(
            "[LootBox]", fmt::format("null m_OpenForPriceInfoIcon, this: {0}", GetGameObject().Name()));
}

// Does nothing for a card without an advert timeout, which includes a card that has not been
// assigned yet.
void LootBox::OnSecondPassed() {
    if (!Data || !Data->AdsTimeoutEndTime() || !UserEnv::HasInstance()) return;
    const double remaining = *Data->AdsTimeoutEndTime() - UserEnv::Instance().GetCurrentTimeSeconds();
    // The cast drops the fraction, so 59.9 seconds count as 59. In the last second the timer gets
    // 0 while the event still waits for the remainder to reach zero.
    if (auto* timer = m_OpenForAdsTimerText.TryGet())
        timer->SetText(L().getTimeDesc(static_cast<std::int64_t>(remaining), true, false));
    if (remaining > 0) return;
    if (Hollowgate::Hollowgate::IsAdmin())
        platform::Log::Info("(ad) fire time event because remainingTime: {0}, kind: '{1}', this={2}", remaining,
                            Data->Kind(), GetGameObject().Name());
    // Raised on each tick after the end until new data arrives, so listeners should expect it more
    // than once.
    _adsTimeoutFinished.Raise(*this);
}

// Turns "card_random_epic" into "epic"; a kind without the marker comes back unchanged.
std::string LootBox::GetRarityStrFromCardRandom(const std::string& kind) {
    std::string result = kind;
    const std::string marker = "card_random_";
    if (const auto at = result.find(marker); at != std::string::npos) result.erase(at, marker.size());
    return result;
}

// The part after the last slash names the inline sprite: "Icons/Rares/hero_card_random" gives
// icon_hero_card_random. A path without a slash is used whole.
std::string LootBox::PictureTag(const std::string& picturePath) {
    const auto slash = picturePath.find_last_of('/');
    const std::string name = slash == std::string::npos ? picturePath : picturePath.substr(slash + 1);
    return "<sprite name=\"icon_" + name + "\">";
}

// Takes a translated pattern, puts the number of openings and the reward's count in place of its
// markers, then sets the picture beside the count. The type chooses the pattern and the picture;
// gold has no picture, and types without a case throw.
void LootBox::RefreshRewardLabel(UIText& label, VOShopLootBoxType type, const VOCost& reward,
                                 const std::string& openText, bool isCool) {
    std::string key;
    std::string picture;
    std::string rarityText;
    switch (type) {
        case VOShopLootBoxType::HeroCard:
            key = "lb_card_lootbox_bonus";
            picture = "Icons/Rares/hero_card_random";
            break;
        case VOShopLootBoxType::GoldCoin:
            key = std::string("lb_gold_lootbox_reward_") + (isCool ? "cool" : "simple");
            break;
        case VOShopLootBoxType::SpellCard:
            // The rarity at the end of the kind also names the picture, so "card_random_epic"
            // leads to card_bit_epic.
            rarityText = GetRarityStrFromCardRandom(reward.Kind);
            key = "lb_card_lootbox_bonus";
            picture = "Icons/SpellCards/card_bit_" + rarityText;
            break;
        default: throw std::runtime_error(fmt::format("Unexpected lbType: '{0}'", TypeText(type)));
    }
    std::string text = L().GetString(key);
    // Has to come before the search for __ITEM__, since a replacement of another length would
    // shift that position. Both markers are 8 characters long, and a pattern without __OPEN__ is
    // fine.
    if (const auto at = text.find("__OPEN__"); at != std::string::npos) text.replace(at, 8, openText);
    std::size_t insertAt = 0;
    const auto marker = text.find("__ITEM__");
    // A translation without the item marker is reported, but the label still gets the reward:
    // count, rarity and openings are put in front of the text, and any picture goes to the very
    // start.
    if (marker == std::string::npos) {
        Hollowgate::Hollowgate::ReportError("LootBox", fmt::format("bad item key index, {0}", TypeText(type)));
        text = fmt::format("{0} ({1}), {2}", reward.Count(), rarityText, openText) + text;
    } else {
        const bool gold = type == VOShopLootBoxType::GoldCoin;
        const std::string replacement =
            gold ? std::to_string(reward.Count()) + " " : " " + std::to_string(reward.Count());
        // For three cards and "Get __ITEM__" the marker is at 4 and becomes " 3"; the picture then
        // goes in at 4, so it stands before the space and the number. For gold the number comes
        // first and the space after it.
        text.replace(marker, 8, replacement);
        insertAt = gold ? marker + replacement.size() : marker;
    }
    // The picture shows as itself, inline, never as its path.
    if (!picture.empty()) text.insert(insertAt, PictureTag(picture));
    label.SetText(LangHelper::ApplyGlobalReplace(text, std::nullopt));
}

// The key uses the first and last parts of the kind: "card_random_epic" gives "sh_lb_card_epic",
// with "_short" added for the short form. Kinds other than random equipment or cards are logged
// and returned between question marks, so they show up on screen.
std::string LootBox::GetItemStr(const std::string& kind, bool isShort) {
    if (!StartsWith(kind, VOCost::equip_random) && !StartsWith(kind, "card_random")) {
        platform::Log::Warning("unexpected itemKind: '{}'", kind);
        return "?" + kind + "?";
    }
    const auto parts = CSV::Split(kind, '_');
    const std::string key = Lower("sh_lb_" + parts.front() + "_" + parts.back() + (isShort ? "_short" : ""));
    return L().GetString(key);
}

// Reads the rarity from the last part of the kind. A kind that is not a random draw is logged and
// counts as common.
TRarity LootBox::GetItemRarity(const std::string& kind) {
    if (!StartsWith(kind, VOCost::equip_random) && !StartsWith(kind, "card_random")) {
        platform::Log::Warning("unexpected itemKind: '{}'", kind);
        return TRarity::Common;
    }
    return CSV::GetRarityFromString(CSV::Split(kind, '_').back());
}

std::vector<std::pair<TRarity, std::string>> LootBox::GetProbabilitiesInfo() const {
    std::vector<std::pair<TRarity, std::string>> info;
    if (!Data) return info;
    const auto& conf = *Data->Conf;
    // Rewards and probabilities are matched by index, so their order must agree; what one list has
    // beyond the other is ignored.
    for (std::size_t i = 0; i < conf.NormalReward.size() && i < conf.RewardProbabilityScaled.size(); ++i) {
        // Only item draws have a rarity; the chance of gold or shards is no chance of a common item.
        const auto& kind = conf.NormalReward[i]->Kind;
        if (!StartsWith(kind, VOCost::equip_random) && !StartsWith(kind, "card_random")) continue;
        // Divides rounding up, so a small chance above zero shows as 1% and not 0%. Were the scale
        // 100, a value of 250 would give 349 / 100, which is 3, and 200 would give 2. The shown
        // percentages can therefore add up to more than 100.
        const auto percent = (conf.RewardProbabilityScaled[i] + VOShopLootBox::RewardProbabilityScale - 1) /
                             VOShopLootBox::RewardProbabilityScale;
        info.emplace_back(GetItemRarity(conf.NormalReward[i]->Kind), std::to_string(percent) + "%");
    }
    return info;
}

// The group of the box decides which dialog opens. For an equipment chest, the possible items are
// worked out here from the rarities of its rewards.
void LootBox::OnInfoButtonClicked() {
    if (!Data) return;
    const auto& conf = *Data->Conf;
    if (conf.Group == ShopEnv::AmmunitionLootBoxesGroupKind) {
        CostList rewards = conf.NormalReward;
        if (conf.CoolReward) rewards.push_back(conf.CoolReward);
        // The range starts inverted, so the first equipment reward sets both ends. If there is
        // none, it stays inverted, no rarity passes the test below and the list stays empty.
        TRarity lo = TRarity::All;
        TRarity hi = TRarity::Common;
        for (const auto& reward : rewards) {
            if (!reward || !StartsWith(reward->Kind, VOCost::equip_random)) continue;
            const TRarity rarity = Conf::GetEquipmentRandomRarityType(reward->Kind).first;
            lo = std::min(lo, rarity);
            hi = std::max(hi, rarity);
        }
        PossibleDropDialogData dialog;
        // Runs downwards so that the rarest items come first in the grid. With rare and epic
        // rewards, the epic items are listed, then the rare ones, and other rarities are skipped.
        for (int r = static_cast<int>(TRarity::All); r >= static_cast<int>(TRarity::Common); --r) {
            const auto rarity = static_cast<TRarity>(r);
            if (rarity < lo || rarity > hi) continue;
            // Relies on the equipment types being numbered from zero with Special last; a type
            // placed after it would not be listed.
            for (int t = 0; t <= static_cast<int>(EquipmentType::Special); ++t)
                for (const auto& kind : Conf::GetEquipmentList(static_cast<EquipmentType>(t), rarity, ""))
                    dialog.Items.push_back(std::make_shared<VOCost>(kind, 1));
        }
        dialog.Kind = Data->Kind();
        dialog.Rarity = ShopOpenChestDialog::GetChestRarity(conf);
        dialog.ProbabilitiesInfo = GetProbabilitiesInfo();
        // A copy of the card's data, from which the dialog fills its own loot box card.
        dialog.LootBoxData = *Data;
        dialog.ContainsItems = conf.NormalRewardCount;
        CanvasManager::Instance().ShowShopInfoChestDialog(dialog);
    } else if (conf.Group == ShopEnv::GoldCoinsLootBoxesGroupKind) {
        // The amounts come from the first normal reward and the cool reward, with 0 standing in
        // for one that is missing.
        CanvasManager::Instance().ShowShopInfoPileDialog(
            conf.NormalReward.empty() ? 0 : conf.NormalReward.front()->Count(),
            conf.CoolReward ? conf.CoolReward->Count() : 0, conf.CoolRewardOpenCount);
    }
}

// The configuration is needed at build time because the loot box card inside gets its buttons and
// bars from it. Assign must then bring data for a box of the same type.
ShopInfoChestDialog& ShopInfoChestDialog::Build(GameObject& parent, const VOShopLootBox& conf) {
    auto& root = Theme::Fill("ShopInfoChestDialog", parent);
    root.GetGameObject().AddComponent<DialogAnimator>();
    auto& dialog = root.GetGameObject().AddComponent<ShopInfoChestDialog>();
    dialog.ShowBackground = true;
    dialog.ShowNextSibling = true;
    auto& panel = Theme::DialogPanel(root.GetGameObject(), 1008, {Theme::Gap, Theme::Gap, Theme::Step, Theme::Gap});

    auto& head = Theme::Rect("Head", panel.GetGameObject());
    Theme::Size(head.GetGameObject(), 0, Theme::RibbonHeight);
    const auto background = [&head](const std::string& name, int rarity) {
        auto& bg = Theme::Panel(name, head.GetGameObject(), PanelKind::Well);
        bg.GetRectTransform().Stretch();
        bg.SetColor(Theme::RarityColor(rarity));
        bg.SetRaycastTarget(false);
        return Handle<GameObject>(&bg.GetGameObject());
    };
    // Four backgrounds fill the same space, one for each rarity colour. They all start out active,
    // and Assign leaves on just the one that matches the chest.
    dialog.m_TitleCommonBg = background("TitleCommonBg", 0);
    dialog.m_TitleRareBg = background("TitleRareBg", 1);
    dialog.m_TitleEpicBg = background("TitleEpicBg", 2);
    dialog.m_TitleLegendBg = background("TitleLegendBg", 3);
    auto& title = Theme::Title("Title", head.GetGameObject(), "");
    title.GetGameObject().Parent()->GetComponent<platform::RectTransform>()->Stretch();
    dialog.m_TitleText = Handle<UIText>(&title);
    auto& close = Theme::IconButton("CloseButton", head.GetGameObject(), ButtonKind::Danger, "\u2715", 96);
    Place(close.GetRectTransform(), {1, 0.5f}, {-Theme::Step, 0}, {96, 96});
    dialog.CloseBt = Handle<platform::Button>(&close);

    auto& top = Theme::Rect("Top", panel.GetGameObject());
    Theme::Size(top.GetGameObject(), 0, 240);
    auto& chest = Theme::Icon("ChestIcon", top.GetGameObject(), "", 240);
    Place(chest.GetRectTransform(), {0, 0.5f}, {Theme::Step, 0}, {240, 240});
    dialog.chestIcon = Handle<AddressableImage>(&chest);
    auto& chances = Theme::Rect("Chances", top.GetGameObject());
    chances.Stretch();
    // Clears the 240 wide chest icon; as the icon itself starts one step in, the space between
    // them is two gaps less that step.
    chances.SetOffsetMin({240 + Theme::Gap * 2, 0});
    Theme::Column(chances.GetGameObject(), Theme::Step);
    auto& contains =
        Theme::Label("Contains", chances.GetGameObject(), "", TextRole::Heading, platform::Alignment::MiddleLeft);
    Theme::Size(contains.GetGameObject(), 0, 56);
    dialog.m_ContainsText = Handle<UIText>(&contains);
    auto& slots = Theme::Rect("RaritySlots", chances.GetGameObject());
    Theme::Size(slots.GetGameObject(), 0, 150);
    // Each chance keeps its chip's width, however few rarities the chest has.
    auto& chips = Theme::Row(slots.GetGameObject(), Theme::Step);
    chips.SetChildAlignment(platform::Alignment::MiddleLeft);
    chips.SetChildForceExpandWidth(false);
    // One chip is made for each rarity up to Legend, whatever the chest holds, and Assign hides
    // those without a chance to show.
    for (int r = 0; r <= static_cast<int>(TRarity::Legend); ++r) {
        auto& slot = Theme::Cell(fmt::format("Rarity{}", r), slots.GetGameObject(), Theme::RarityColor(r));
        Theme::Size(slot.GetGameObject(), 150, 132).SetFlexibleWidth(0);
        Theme::Column(slot.GetGameObject(), 0, {4, 4, Theme::Step, Theme::Step});
        auto& word = Theme::Label("Rarity", slot.GetGameObject(), "rarity_" + Lower(ToString(static_cast<TRarity>(r))),
                                  TextRole::Small);
        word.SetAutoSize(true, 18, Theme::SmallSize);
        word.SetColor(Theme::TextColor);
        word.SetOutline(3, Theme::Outline);
        Theme::Size(word.GetGameObject(), 0, 48);
        auto& percent = Theme::Label("Percent", slot.GetGameObject(), "", TextRole::Heading);
        Theme::Size(percent.GetGameObject(), 0, 56);
        dialog.raritySlots.push_back(
            {static_cast<TRarity>(r), Handle<GameObject>(&slot.GetGameObject()), Handle<UIText>(&percent)});
    }

    auto& well = Theme::Panel("Well", panel.GetGameObject(), PanelKind::Well);
    Theme::Column(well.GetGameObject(), 0, {Theme::Step, Theme::Step, Theme::Step, Theme::Step});
    auto& view = Theme::Rect("Grid", well.GetGameObject());
    auto& grid = Theme::VerticalGrid(view);
    grid.Mode = UIGridMode::REWARD;
    grid.m_GridSize = 6;
    grid.m_HorizontalSpacing = static_cast<int>(Theme::Step);
    grid.m_VerticalSpacing = static_cast<int>(Theme::Step);
    GridCellTemplate cell;
    // The size 144 appears in the cell builder, in the cell size and in the height of the view
    // below; all three must agree for the rows to fit.
    cell.build = [](GameObject& at) -> GridCell& { return ItemSlotGridCell::Build(at, 144); };
    cell.size = {144, 144};
    grid.m_CellPrefab = cell;
    // Leaves room for three rows and the two spaces between them.
    Theme::Size(view.GetGameObject(), 0, 144 * 3 + Theme::Step * 2);
    dialog.m_Grid = Handle<UIGrid>(&grid);

    auto& box = LootBox::Build("LootBox", panel.GetGameObject(), conf);
    dialog.lootBox = Handle<Game::LootBox>(&box);
    // Runs last because Awake sets up the grid through the m_Grid handle.
    dialog.Awake();
    return dialog;
}

void ShopInfoChestDialog::Awake() {
    BaseDialog::Awake();
    // The IsInited check lets Awake run more than once without setting up the grid again. The
    // dialog passes itself in as the grid's source of cells.
    if (auto* grid = m_Grid.TryGet(); grid != nullptr && !grid->IsInited()) grid->InitWithoutSync(this);
}

void ShopInfoChestDialog::Assign(const PossibleDropDialogData& data) {
    // Must come before Sync, since SetCellT fills the cells from _data.
    _data = data;
    if (auto* grid = m_Grid.TryGet()) grid->Sync(1, 0, false);
    if (auto* title = m_TitleText.TryGet()) title->SetText(L().GetString(data.Kind));
    if (auto* contains = m_ContainsText.TryGet())
        contains->SetText(
            L().getReplaceString("sh_lb_chest_contains", "__COUNT__", std::to_string(data.ContainsItems)));
    if (auto* chest = chestIcon.TryGet())
        chest->Load(AddressableImage::GetAtlasedSpritePath(ChestAtlas, "chest_" + Lower(ToString(data.Rarity))));
    for (const auto& slot : raritySlots) {
        // Takes the first entry with the slot's rarity, so when two rewards share a rarity the
        // second one's chance is not shown.
        const auto found = std::find_if(data.ProbabilitiesInfo.begin(), data.ProbabilitiesInfo.end(),
                                        [&slot](const auto& pair) { return pair.first == slot.rarity; });
        auto* object = slot.rarityCommonSlot.TryGet();
        if (object == nullptr) continue;
        object->SetActive(found != data.ProbabilitiesInfo.end());
        if (found != data.ProbabilitiesInfo.end())
            if (auto* label = slot.rarityCommonLabel.TryGet()) label->SetText(found->second);
    }
    // LootBox::Assign dereferences Item, so data without one leaves the card as it was built.
    if (auto* box = lootBox.TryGet(); box != nullptr && data.LootBoxData.Item) box->Assign(data.LootBoxData);
    const std::pair<Handle<GameObject>*, TRarity> backgrounds[] = {{&m_TitleCommonBg, TRarity::Common},
                                                                   {&m_TitleRareBg, TRarity::Rare},
                                                                   {&m_TitleEpicBg, TRarity::Epic},
                                                                   {&m_TitleLegendBg, TRarity::Legend}};
    // If the chest's rarity is none of the four, no background stays visible.
    for (const auto& [bg, rarity] : backgrounds)
        if (auto* object = bg->TryGet()) object->SetActive(data.Rarity == rarity);
}

void ShopInfoChestDialog::SetCellT(ItemSlotGridCell* cell, int index) {
    // An index outside the list leaves the cell untouched. Ruling out negative values here also
    // makes the cast to an unsigned index valid.
    if (cell == nullptr || index < 0 || index >= GetItemCount()) return;
    cell->Assign(ItemSlot::CreateDataCost(*_data.Items[static_cast<std::size_t>(index)]));
}

ShopInfoPileDialog& ShopInfoPileDialog::Build(GameObject& parent) {
    auto& root = Theme::Fill("ShopInfoPileDialog", parent);
    root.GetGameObject().AddComponent<DialogAnimator>();
    auto& dialog = root.GetGameObject().AddComponent<ShopInfoPileDialog>();
    dialog.ShowBackground = true;
    dialog.ShowNextSibling = true;
    auto& panel = Theme::DialogPanel(root.GetGameObject(), 840);
    Theme::Title("Title", panel.GetGameObject(), "lb_gold");
    auto& pile = Theme::Icon("Pile", panel.GetGameObject(),
                             AddressableImage::GetAtlasedSpritePath("Rares/Rares", "coin_castle"), 260);
    (void)pile;
    auto& desc = Theme::Label("Desc", panel.GetGameObject(), "", TextRole::Body);
    desc.SetAutoSize(true, 24, Theme::BodySize);
    Theme::Size(desc.GetGameObject(), 0, 220);
    // The description is empty after Build and has to be written through this handle before the
    // dialog has anything to say.
    dialog.descLabel = Handle<UIText>(&desc);
    auto& ok = Theme::Button("OkButton", panel.GetGameObject(), ButtonKind::Confirm, "lb_ok");
    // The OK button takes the role that the cross has in the chest dialog, and is set before Awake
    // runs.
    dialog.CloseBt = Handle<platform::Button>(&ok);
    dialog.Awake();
    return dialog;
}

}  // namespace Game
