/*
 * Builds the shop page from the configuration, fills its cards with data, and runs the sideways
 * strip of offers. ShopDialog::Build creates the cards and keeps handles to them; Assign comes
 * later, hands the cards their data and hides offer cards left without any. The strip is snapped
 * last, because ShopCarousel counts just the active cards. A drag on the strip goes either to the
 * strip or to the page around it, and _snapRoutine stands for the glide under way, which a new
 * glide, a drag or the strip's destruction cancels.
 */
#include "game/screens/shop/ShopDialog.h"

#include "game/config/Conf.h"
#include "game/config/ConfUtils.h"
#include "game/config/ShopRecords.h"
#include "game/config/VOCost.h"
#include "game/screens/castle/ModePage.h"
#include "game/state/ShopEnv.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/CoinEffectNoAddons.h"
#include "game/ui/DialogAnimator.h"
#include "game/ui/ResourceView.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIHelper.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/ScrollRect.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Game {

using platform::GameObject;
using platform::Handle;

namespace {

// Used twice, for the header itself and for the top edge of the scrolled page, so that the two
// meet.
constexpr float HeaderHeight = 228;
constexpr float MenuHeight = 228;
constexpr float CarouselHeight = Offer::Height + 48;
// An upper limit: Build makes fewer cards when fewer packs are configured.
constexpr std::size_t GoldPackCards = 3;

// Searching backwards from position 0 can match at the very start alone, so the rest of the text
// is not scanned.
bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

// A section of the page: its heading on a ribbon and a body below it; the section's top is its origin, so
// that scrolling to it brings its heading to the top of the page.
platform::RectTransform& Section(const std::string& name, GameObject& parent, const std::string& headingKey) {
    auto& section = Theme::Rect(name, parent);
    section.SetPivot({0.5f, 1});
    Theme::Column(section.GetGameObject(), Theme::Gap);
    // The section grows with its body, so cards added later push the sections below it down.
    section.GetGameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    auto& heading = Theme::Title("Heading", section.GetGameObject(), headingKey);
    Theme::Size(heading.GetGameObject(), 0, Theme::RibbonHeight);
    return section;
}

}  // namespace

std::string ToString(ShopSectionType section) {
    switch (section) {
        case ShopSectionType::None: return "None";
        case ShopSectionType::GoldBox: return "GoldBox";
        case ShopSectionType::Ads: return "Ads";
        case ShopSectionType::Heroes: return "Heroes";
        case ShopSectionType::Offers: return "Offers";
        case ShopSectionType::Chests: return "Chests";
        case ShopSectionType::GoldPacks: return "GoldPacks";
    }
    // Reached for a value outside the enum, which is then written as its number. The switch has no
    // default, so compilers that check for it can warn about a new section left out.
    return std::to_string(static_cast<std::int32_t>(section));
}

// Creates the whole page once; nothing here depends on the data that Assign brings. Objects are
// added from back to front, with the backdrop first, and handles to the parts needed later are
// stored in the dialog.
ShopDialog& ShopDialog::Build(GameObject& parent) {
    auto& root = Theme::Fill("ShopDialog", parent);
    root.GetGameObject().AddComponent<DialogAnimator>();
    auto& dialog = root.GetGameObject().AddComponent<ShopDialog>();
    dialog.ShowBackground = false;

    auto& backdrop = Theme::Fill("Backdrop", root.GetGameObject());
    backdrop.GetGameObject().AddComponent<platform::Picture>().SetColor(Theme::WellColor);
    auto& art = Theme::Fill("Art", backdrop.GetGameObject());
    auto& image = art.GetGameObject().AddComponent<AddressableImage>();
    image.SetRaycastTarget(false);
    image.SetFittingMode(STRETCH_EXPAND);
    image.Load("Backdrops/shop.png");
    FitModePageToFrame(root, backdrop);

    auto& header = Theme::Rect("Header", root.GetGameObject());
    header.SetAnchors({0, 1}, {1, 1});
    header.SetPivot({0.5f, 1});
    header.SetSizeDelta({0, HeaderHeight});
    auto& title = Theme::Title("Title", header.GetGameObject(), "menu_shop");
    // Theme::Title returns the text, while the ribbon to be placed is its parent, which is assumed
    // to exist and to have a RectTransform.
    auto& ribbon = *title.GetGameObject().Parent()->GetComponent<platform::RectTransform>();
    ribbon.SetAnchors({0.5f, 0}, {0.5f, 0});
    ribbon.SetPivot({0.5f, 0});
    ribbon.SetSizeDelta({500, Theme::RibbonHeight});
    ribbon.SetAnchoredPosition({0, Theme::Gap});
    // Either side of the title, what the player has to spend.
    std::vector<ResourceView*> counters;
    // Gold must stay first in this list: the coin burst further down takes counters.front() as its
    // target.
    for (const auto& [kind, x] :
         {std::pair{std::string(VOCost::GoldCoin), -390.0f}, {std::string("crystal"), 390.0f}}) {
        auto& counter = ResourceView::Build("ResourceView_" + kind, header.GetGameObject(), kind, false);
        auto& rect = counter.GetRectTransform();
        rect.SetAnchors({0.5f, 0}, {0.5f, 0});
        rect.SetSizeDelta({240, 84});
        rect.SetAnchoredPosition({x, Theme::Gap + Theme::RibbonHeight * 0.5f});
        counters.push_back(&counter);
    }

    // The page between the header and the bottom menu.
    auto& view = Theme::Fill("ScrollView", root.GetGameObject());
    // Offsets from a full-screen rectangle: the bottom edge is raised by the menu's height, and
    // the top edge lowered by the header's.
    view.SetOffsetMin({0, MenuHeight});
    view.SetOffsetMax({0, -HeaderHeight});
    view.GetGameObject().AddComponent<platform::Picture>().SetColor({1, 1, 1, 0});
    auto& mask = view.GetGameObject().AddComponent<platform::RectMask>();
    // The page is built with clipping off; Assign turns it on.
    mask.SetEnabled(false);
    auto& scroll = view.GetGameObject().AddComponent<platform::ScrollRect>();
    auto& content = Theme::Rect("Content", view.GetGameObject());
    // Anchored and pivoted at the top, so a larger y moves the page up and brings lower sections
    // into view. ScrollToSection relies on this.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 0});
    Theme::Column(content.GetGameObject(), Theme::Inset, {Theme::Gap, Theme::Gap, Theme::Gap, Theme::Inset});
    content.GetGameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetContent(&content);
    scroll.SetViewport(&view);
    scroll.SetHorizontal(false);
    dialog.m_ScrollView = Handle<platform::ScrollRect>(&scroll);
    dialog.m_Content = Handle<platform::RectTransform>(&content);
    dialog.m_Mask = Handle<platform::RectMask>(&mask);
    GameObject& page = content.GetGameObject();

    auto& ads = Section("AdsSection", page, "sh_ads_bonuses");
    dialog.m_AdsBonuses = Handle<Game::AdsBonuses>(&AdsBonuses::Build("AdsBonuses", ads.GetGameObject()));
    // An entry in m_Sections is what makes a section reachable through ScrollToSection.
    dialog.m_Sections.push_back({ShopSectionType::Ads, Handle<platform::RectTransform>(&ads)});

    auto& offers = Section("OffersSection", page, "sh_offers");
    // Kept apart from the section entry so that AssignChestOffers can hide heading and strip
    // together when there are no offers.
    dialog.m_ChestOffersPanel = Handle<GameObject>(&offers.GetGameObject());
    dialog.m_Sections.push_back({ShopSectionType::Offers, Handle<platform::RectTransform>(&offers)});
    auto& strip = Theme::Rect("Carousel", offers.GetGameObject());
    Theme::Size(strip.GetGameObject(), 0, CarouselHeight);
    strip.GetGameObject().AddComponent<platform::Picture>().SetColor({1, 1, 1, 0});
    strip.GetGameObject().AddComponent<platform::RectMask>();
    auto& own = strip.GetGameObject().AddComponent<platform::ScrollRect>();
    auto& cards = Theme::Rect("Strip", strip.GetGameObject());
    // Anchored and pivoted at the left edge, so the strip widens to the right as cards are added
    // or shown.
    cards.SetAnchors({0, 0.5f}, {0, 0.5f});
    cards.SetPivot({0, 0.5f});
    // Room either side, so the first and the last card can stand in the middle too.
    const float side = (1080 - Theme::Gap * 2 - Offer::Width) * 0.5f;
    // With a card 720 wide, the side room comes to (1080 - 2 * Gap - 720) / 2 = 180 - Gap. The sum
    // takes the page to be 1080 wide with a Gap on either side.
    Theme::Row(cards.GetGameObject(), Theme::Gap, {side, side, 0, 0});
    auto& fit = cards.GetGameObject().AddComponent<platform::ContentSizeFitter>();
    fit.SetHorizontalFit(platform::ContentSizeFitter::FitMode::PreferredSize);
    fit.SetVerticalFit(platform::ContentSizeFitter::FitMode::PreferredSize);
    own.SetContent(&cards);
    own.SetViewport(&strip);
    own.SetVertical(false);
    // Without inertia the strip stays where it is let go, and the glide started in OnEndDrag has
    // it to itself.
    own.SetInertia(false);
    // The glide brings the strip back to a card, so it needs no springs of its own at the ends.
    own.SetMovementType(platform::ScrollRect::MovementType::Unrestricted);
    // One card for each configured item whose kind has this prefix. AssignChestOffers later pairs
    // cards and offers by position and not by kind, so any card can show any offer.
    for (const auto& item : Conf::ShopItems)
        if (StartsWith(item->Kind(), "sh_chest_"))
            dialog.m_ChestOffers.emplace_back(&Offer::Build("Offer_" + item->Kind(), cards.GetGameObject(), true));
    auto& carousel = strip.GetGameObject().AddComponent<ShopCarousel>();
    carousel._scrollRect = Handle<platform::ScrollRect>(&own);
    carousel._parentScrollRect = Handle<platform::ScrollRect>(&scroll);
    carousel._viewport = Handle<platform::RectTransform>(&strip);
    carousel._content = Handle<platform::RectTransform>(&cards);
    // The offset x counts from the anchored edge, hence 66 at the left edge (anchor 0) and -66 at
    // the right edge (anchor 1).
    const auto arrow = [&strip](const std::string& name, const std::string& glyph, float x, float anchor) {
        auto& button = Theme::IconButton(name, strip.GetGameObject(), ButtonKind::Main, glyph, 108);
        auto& rect = button.GetRectTransform();
        rect.SetAnchors({anchor, 0.5f}, {anchor, 0.5f});
        rect.SetAnchoredPosition({x, 0});
        return Handle<UIButton>(&button);
    };
    carousel._prevButton = arrow("PrevButton", "\u25C0", 66, 0);
    carousel._nextButton = arrow("NextButton", "\u25B6", -66, 1);
    dialog.m_Carousel = Handle<ShopCarousel>(&carousel);
    // Has to follow the button handles above, since Wire skips a button it can't find.
    carousel.Wire();

    auto& gold = Section("GoldPacksSection", page, "sh_gold_packs");
    dialog.m_Sections.push_back({ShopSectionType::GoldPacks, Handle<platform::RectTransform>(&gold)});
    auto& packs = Theme::Rect("Packs", gold.GetGameObject());
    Theme::Row(packs.GetGameObject(), Theme::Gap);
    Theme::Size(packs.GetGameObject(), 0, 400);
    // Five configured packs still give three cards, two give two. AssignGoldPacks then expects at
    // least as many packs as there are cards.
    std::size_t configured = 0;
    for (const auto& item : Conf::ShopItems)
        if (StartsWith(item->Kind(), "sh_building_resource_")) ++configured;
    for (std::size_t i = 0; i < std::min(configured, GoldPackCards); ++i)
        dialog.m_GoldPacks.emplace_back(&GoldPack::Build(fmt::format("GoldPack{}", i + 1), packs.GetGameObject()));

    // One group of loot boxes a section, in the shop's order; a group with no boxes stays hidden.
    for (const char* group : ShopEnv::AllLootBoxesGroupKindArr) {
        auto& section = Section(std::string("Group_") + group, page, group);
        dialog.m_LootBoxGroups.emplace_back(&section.GetGameObject());
        const Handle<platform::RectTransform> anchor(&section);
        const std::string kind = group;
        // Three of the groups double as named places to scroll to. The entry is added whether or
        // not the group turns out to have boxes.
        if (kind == ShopEnv::AmmunitionLootBoxesGroupKind)
            dialog.m_Sections.push_back({ShopSectionType::Chests, anchor});
        if (kind == ShopEnv::HeroCardsLootBoxesGroupKind)
            dialog.m_Sections.push_back({ShopSectionType::Heroes, anchor});
        if (kind == ShopEnv::GoldCoinsLootBoxesGroupKind)
            dialog.m_Sections.push_back({ShopSectionType::GoldBox, anchor});
        bool any = false;
        for (const auto& box : Conf::ShopLootBoxes) {
            // Each box becomes a card in the section of its own group, and the card is built with
            // the box's configuration. AssignLootBox matches it to its data by kind.
            if (box->Group != kind) continue;
            dialog.m_LootBoxes.emplace_back(&LootBox::Build("LootBox_" + box->Kind, section.GetGameObject(), *box));
            any = true;
        }
        section.GetGameObject().SetActive(any);
    }
    // Buying gold sends a burst of coins from the pack to the gold counter, over the dialog that tells
    // what was bought.
    auto& coins = Theme::Fill("CoinBurst", root.GetGameObject());
    auto& coinsCanvas = coins.GetGameObject().AddComponent<platform::Canvas>();
    // Its own sorting order lifts the coins above canvases with a lower one, wherever the shop
    // itself stands.
    coinsCanvas.SetOverrideSorting(true);
    coinsCanvas.SetSortOrder(100);
    auto& burst = coins.GetGameObject().AddComponent<CoinEffectNoAddons>();
    // The coins are children of the burst object itself, so they share its canvas.
    burst.coinPool = Handle<GameObject>(&coins.GetGameObject());
    burst.coinPrefab = [](GameObject& at) -> GameObject& {
        auto& coin = Theme::Icon("Coin", at, VOCost::GetIconPath(VOCost::GoldCoin), 72);
        // A flying coin must not catch taps meant for the buttons below it.
        coin.SetRaycastTarget(false);
        return coin.GetGameObject();
    };
    // The gold counter, as gold is the first pair in the list above. Without an icon the burst is
    // left with no target set here.
    if (auto* icon = counters.front()->m_Icon.TryGet())
        burst.target = Handle<platform::RectTransform>(&icon->GetRectTransform());
    // Done after the pack cards exist, since the trigger sits on each card's buy button.
    for (auto* card : dialog.GoldPacks())
        if (auto* buy = card->BuyButton())
            buy->GetGameObject().AddComponent<CoinButtonTrigger>().effectManager = Handle<CoinEffectNoAddons>(&burst);

    auto& close = Theme::IconButton("CloseButton", header.GetGameObject(), ButtonKind::Danger, "\u2715", 108);
    close.GetRectTransform().SetAnchors({1, 0}, {1, 0});
    close.GetRectTransform().SetAnchoredPosition({-84, Theme::Gap + Theme::RibbonHeight * 0.5f});
    dialog.CloseBt = Handle<platform::Button>(&close);
    // Wired as the dialog's close button but hidden from the start.
    close.GetGameObject().SetActive(false);
    return dialog;
}

// Returns the cards still alive, in the order they were built. A destroyed card closes the gap, so
// an index here need not equal the one in m_GoldPacks.
std::vector<GoldPack*> ShopDialog::GoldPacks() const {
    std::vector<GoldPack*> cards;
    for (const auto& card : m_GoldPacks)
        if (auto* live = card.TryGet()) cards.push_back(live);
    return cards;
}

std::vector<LootBox*> ShopDialog::LootBoxes() const {
    std::vector<LootBox*> cards;
    for (const auto& card : m_LootBoxes)
        if (auto* live = card.TryGet()) cards.push_back(live);
    return cards;
}

std::vector<Offer*> ShopDialog::ChestOffers() const {
    std::vector<Offer*> cards;
    for (const auto& card : m_ChestOffers)
        if (auto* live = card.TryGet()) cards.push_back(live);
    return cards;
}

// Never returns null: it throws std::logic_error when no live card has this kind, and also when
// two have it. The search goes on after the first match in order to notice the second.
LootBox* ShopDialog::FindLootBoxCard(const std::string& kind) const {
    LootBox* found = nullptr;
    for (auto* card : LootBoxes())
        if (card->m_Kind == kind) {
            if (found != nullptr) throw std::logic_error("two shop cards of loot box '" + kind + "'");
            found = card;
        }
    if (found == nullptr) throw std::logic_error("no shop card of loot box '" + kind + "'");
    return found;
}

// The order matters at the end: the carousel picks among active cards, so AssignChestOffers must
// have shown and hidden them first. The data is stored before anything else because the steps
// below read it from Data.
void ShopDialog::Assign(ShopDialogData data) {
    Data = std::move(data);
    if (auto* mask = m_Mask.TryGet()) mask->SetEnabled(true);
    AssignGoldPacks();
    AssignAdsBonuses();
    AssignLootBoxes();
    AssignChestOffers();
    if (auto* carousel = m_Carousel.TryGet()) carousel->SnapToRandom();
}

void ShopDialog::AssignGoldPacks() {
    const auto cards = GoldPacks();
    // Checked before any card is touched, so a short list throws with the cards unchanged. Surplus
    // packs are allowed: with five packs and three cards, the first three are shown.
    if (Data.GoldPacks.size() < cards.size())
        throw std::logic_error(
            fmt::format("the shop has {} gold pack cards and {} packs", cards.size(), Data.GoldPacks.size()));
    for (std::size_t i = 0; i < cards.size(); ++i) cards[i]->Assign(Data.GoldPacks[i]);
}

void ShopDialog::AssignAdsBonuses() {
    if (auto* row = m_AdsBonuses.TryGet()) row->Assign(Data.AdsBonuses);
}

void ShopDialog::AssignLootBoxes() {
    for (auto* card : LootBoxes()) AssignLootBox(*card);
}

// Demands exactly one entry of the card's kind, and throws for none or two. Entries without a card
// are passed over. The pointer leads into Data.LootBoxes, so it is good just while that list stays
// unchanged.
void ShopDialog::AssignLootBox(LootBox& card) {
    const LootBoxData* match = nullptr;
    for (const auto& data : Data.LootBoxes)
        if (data.Kind() == card.m_Kind) {
            if (match != nullptr) throw std::logic_error("two loot boxes of kind '" + card.m_Kind + "'");
            match = &data;
        }
    if (match == nullptr) throw std::logic_error("no loot box of kind '" + card.m_Kind + "'");
    card.Assign(*match);
}

void ShopDialog::AssignChestOffers() {
    if (auto* panel = m_ChestOffersPanel.TryGet()) panel->SetActive(!Data.ChestOffers.empty());
    const auto cards = ChestOffers();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // With five cards and three offers, cards 0 to 2 are filled and cards 3 and 4 hidden.
        // Hidden cards keep what they had, and offers beyond the last card are not shown.
        const bool shown = i < Data.ChestOffers.size();
        cards[i]->GetGameObject().SetActive(shown);
        if (shown) cards[i]->Assign(Data.ChestOffers[i]);
    }
}

// Moves the page so that the section's top meets the top of the view. None is a silent no-op,
// while a section that isn't registered or no longer exists logs a warning.
void ShopDialog::ScrollToSection(ShopSectionType section) {
    if (section == ShopSectionType::None) return;
    const auto found = std::find_if(m_Sections.begin(), m_Sections.end(),
                                    [section](const ShopSection& entry) { return entry.Section == section; });
    auto* scroll = m_ScrollView.TryGet();
    auto* target = found != m_Sections.end() ? found->Transform.TryGet() : nullptr;
    auto* content = scroll != nullptr ? scroll->Content() : nullptr;
    if (target == nullptr || content == nullptr) {
        platform::Log::Warning("Section '{0}' not found in ShopDialog", ToString(section));
        return;
    }
    // Cards may just have been filled, shown or hidden, so the layout is brought up to date before
    // positions are read from it.
    UIHelper::ForceRebuildLayouts(*content);
    const auto& space = scroll->GetTransform();
    const float a = space.InverseTransformPoint(content->Position()).y;
    const float b = space.InverseTransformPoint(target->Position()).y;
    // Both points are pivots at a top edge, measured in the view's space. If the section starts
    // 900 below the page's top, a - b is 900 and the page is raised by that much. The current
    // scroll doesn't matter, because it shifts a and b alike. No limit is applied here at the end
    // of the page.
    content->SetAnchoredPosition({content->AnchoredPosition().x, a - b});
}

}  // namespace Game

namespace Game {

void ShopCarousel::Awake() { Wire(); }

void ShopCarousel::Wire() {
    // Build calls this once the handles are set, and Awake may call it too; the check keeps a
    // click from being heard twice. While no button has been found the list stays empty, and a
    // later call tries again.
    if (!_listeners.empty()) return;
    if (auto* next = _nextButton.TryGet())
        _listeners.emplace_back(Handle<UIButton>(next), next->Clicked().Add([this] { MoveToNext(); }));
    if (auto* prev = _prevButton.TryGet())
        _listeners.emplace_back(Handle<UIButton>(prev), prev->Clicked().Add([this] { MoveToPrev(); }));
}

// The click handlers capture this, so they must be removed from buttons that are still alive. The
// glide goes first, as it too works on this object.
void ShopCarousel::OnDestroy() {
    StopSnap();
    for (auto& [button, id] : _listeners)
        if (auto* live = button.TryGet()) live->Clicked().Remove(id);
    _listeners.clear();
}

std::vector<Offer*> ShopCarousel::Cards() const {
    std::vector<Offer*> cards;
    auto* content = _content.TryGet();
    if (content == nullptr) return cards;
    // Lists the cards in the order they stand in the strip. Being active in the hierarchy also
    // takes the parents into account, so while the shop or its offers section is hidden the list
    // is empty.
    for (const auto& child : content->GetGameObject().Children())
        if (child->ActiveInHierarchy())
            if (auto* card = child->GetComponent<Offer>()) cards.push_back(card);
    return cards;
}

// The strip's x at which the card's pivot falls on the viewport's origin. With the strip at -200
// and the card 300 to the right of the origin, the result is -500. The y is kept. The handles are
// used unchecked, so callers need a live viewport and content.
glm::vec2 ShopCarousel::CalculateCenteredPosition(const Offer& card) const {
    const auto& viewport = *_viewport;
    const auto& content = *_content;
    const glm::vec3 p = viewport.InverseTransformPoint(card.GetRectTransform().Position());
    return {content.AnchoredPosition().x - p.x, content.AnchoredPosition().y};
}

void ShopCarousel::SnapToRandom() {
    const auto cards = Cards();
    if (cards.empty() || _content.TryGet() == nullptr || _viewport.TryGet() == nullptr) return;
    // Never the first card while there are two or more; the only card is simply centred.
    const auto count = static_cast<std::int32_t>(cards.size());
    // One card gives index 0 and two give index 1; from three on the index is drawn, with four
    // cards as Next(1, 3).
    const std::int32_t index = count == 1 ? 0 : count == 2 ? 1 : ConfUtils::Random().Next(1, count - 1);
    // A glide still running would go on setting the position and undo the jump.
    StopSnap();
    // The strip's window takes its width from the page around it.
    auto* parent = _parentScrollRect.TryGet();
    // Cards that have just been shown need their places before one can be centred, so the whole
    // page is laid out, or the strip alone when there is no page.
    if (auto* page = parent != nullptr ? parent->Content() : nullptr) UIHelper::ForceRebuildLayouts(*page);
    else
        UIHelper::ForceRebuildLayouts(*_viewport);
    _content->SetAnchoredPosition(CalculateCenteredPosition(*cards[static_cast<std::size_t>(index)]));
}

Offer* ShopCarousel::GetNearestActiveItem() const {
    const auto cards = Cards();
    auto* viewport = _viewport.TryGet();
    if (cards.empty() || viewport == nullptr) return nullptr;
    const auto corners = viewport->WorldCorners();
    // Corners 0 and 2 lie opposite each other, so their mean is the middle of the window.
    const glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
    Offer* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (auto* card : cards) {
        const float distance = glm::length(card->GetRectTransform().Position() - centre);
        // Strictly less, so of two cards equally far from the middle the one further left in the
        // order wins.
        if (distance < best) {
            best = distance;
            nearest = card;
        }
    }
    return nearest;
}

Offer* ShopCarousel::GetAdjacentItem(Offer* card, bool next) {
    if (card == nullptr) return nullptr;
    auto* parent = card->GetGameObject().Parent();
    if (parent == nullptr) return nullptr;
    const auto& siblings = parent->Children();
    const int count = static_cast<int>(siblings.size());
    // Steps over inactive siblings: with cards 0, 1 and 2 and card 1 hidden, the next after 0 is
    // 2. There is no wrapping round, so beyond either end the result is null.
    for (int i = card->GetGameObject().SiblingIndex() + (next ? 1 : -1); i >= 0 && i < count; i += next ? 1 : -1) {
        const auto& sibling = siblings[static_cast<std::size_t>(i)];
        if (sibling->GetComponent<platform::RectTransform>() != nullptr && sibling->ActiveInHierarchy())
            return sibling->GetComponent<Offer>();
    }
    return nullptr;
}

// The step counts from the card nearest the middle at this moment, not from the target of a glide
// under way. At either end there is no neighbour, and Snap gets null.
void ShopCarousel::MoveToNext() { Snap(GetAdjacentItem(GetNearestActiveItem(), true)); }
void ShopCarousel::MoveToPrev() { Snap(GetAdjacentItem(GetNearestActiveItem(), false)); }

void ShopCarousel::StopSnap() {
    // The source is moved out before Cancel, so _snapRoutine is already empty if cancelling
    // resumes the coroutine at once. Calling this with no glide running does nothing.
    if (auto routine = std::move(_snapRoutine)) routine->Cancel();
}

// Cancels the old glide before starting another, so that two never pull at the strip together. The
// card travels as a handle because it could be destroyed before the routine gets to it.
void ShopCarousel::Snap(Offer* card) {
    StopSnap();
    _snapRoutine = std::make_unique<platform::CancellationTokenSource>();
    SnapRoutine(Handle<Offer>(card), _snapRoutine->Token()).Forget();
}

platform::Task<void> ShopCarousel::SnapRoutine(Handle<Offer> card, platform::CancellationToken token) {
    try {
        // The start and target are measured after this wait, so they reflect the strip as it
        // stands then and not at the time of the click.
        co_await platform::EndOfFrame(token);
        if (!card || token.IsCancellationRequested()) {
            // When cancelled, _snapRoutine may already belong to a newer glide and must be left
            // alone. It is cleared here just when this glide is still the current one and its card
            // is gone.
            if (!token.IsCancellationRequested()) _snapRoutine.reset();
            co_return;
        }
        const glm::vec2 target = CalculateCenteredPosition(*card);
        const glm::vec2 start = _content->AnchoredPosition();
        float t = 0;
        // A glide takes about 1 / _snapSpeed seconds: at a speed of 4 and frames of 0.05 s, t
        // grows by 0.2 and arrives after five frames. The step is unscaled time, so slowing the
        // game's time doesn't slow the glide.
        while (t < 1) {
            // The time is clamped before easing: past the end the curve would turn back.
            t = std::min(1.0f, t + platform::Time::UnscaledDeltaTime() * _snapSpeed);
            const float s = std::clamp(SmoothStep(t), 0.0f, 1.0f);
            _content->SetAnchoredPosition(start + (target - start) * s);
            co_await platform::NextFrame(token);
        }
        // Lands on the exact target, free of any rounding in the eased sum.
        _content->SetAnchoredPosition(target);
        // Marks that no glide is running. The empty catch below is for cancellation, the normal
        // way for a glide to be cut short; whoever cancelled has already taken _snapRoutine away.
        _snapRoutine.reset();
    } catch (const platform::OperationCanceled&) {
    }
}

// Gives the strip its sideways scrolling back, but only if OnBeginDrag took it away. Clearing the
// flag makes a second call harmless.
void ShopCarousel::RestoreHorizontal() {
    if (_restoreHorizontal)
        if (auto* own = _scrollRect.TryGet()) own->SetHorizontal(true);
    _restoreHorizontal = false;
}

void ShopCarousel::OnInitializePotentialDrag(platform::PointerEventData& data) {
    // Which way the drag will go isn't known yet, so the page is told as well and can prepare for
    // it.
    if (auto* parent = _parentScrollRect.TryGet()) parent->OnInitializePotentialDrag(data);
}

void ShopCarousel::OnBeginDrag(platform::PointerEventData& data) {
    StopSnap();
    const glm::vec2 moved = data.position - data.pressPosition;
    auto* parent = _parentScrollRect.TryGet();
    // Decides once for the whole drag by the movement since the press: (10, 30) goes to the page,
    // (30, 10) to the strip. Equal amounts, or a missing page, leave it with the strip.
    _routeDragToParent = parent != nullptr && std::abs(moved.y) > std::abs(moved.x);
    if (!_routeDragToParent) return;
    auto* own = _scrollRect.TryGet();
    // Remembered before it is switched off below, so a strip that wasn't scrolling sideways isn't
    // made to afterwards.
    _restoreHorizontal = own != nullptr && own->Horizontal();
    if (own != nullptr) {
        // With both directions off, the strip stays put while the page moves under the same
        // pointer.
        own->SetHorizontal(false);
        own->StopMovement();
    }
    parent->OnBeginDrag(data);
    // The rest of this drag comes here, to be passed on, so that the strip gets its scrolling back at the end.
    data.pointerDrag = Handle<GameObject>(&GetGameObject());
}

void ShopCarousel::OnDrag(platform::PointerEventData& data) {
    // A sideways drag needs nothing here, as the strip's own ScrollRect moves it.
    if (!_routeDragToParent) return;
    if (auto* parent = _parentScrollRect.TryGet()) parent->OnDrag(data);
}

void ShopCarousel::OnEndDrag(platform::PointerEventData& data) {
    if (!_routeDragToParent) {
        // A sideways drag ends between cards more often than not, so the strip glides to the one
        // closest to the middle.
        Snap(GetNearestActiveItem());
        return;
    }
    if (auto* parent = _parentScrollRect.TryGet()) parent->OnEndDrag(data);
    // Comes after the page has been told of the end; the flag is cleared last so that the next
    // drag is decided afresh.
    RestoreHorizontal();
    _routeDragToParent = false;
}

void ShopCarousel::OnScroll(platform::PointerEventData& data) {
    // Scroll events go to the page whatever their direction, so the wheel isn't stuck while the
    // pointer is over the strip.
    if (auto* parent = _parentScrollRect.TryGet()) parent->OnScroll(data);
}

// Being disabled in the middle of a routed drag may mean that OnEndDrag doesn't come. Without this
// the strip would return with its sideways scrolling still off.
void ShopCarousel::OnDisable() {
    RestoreHorizontal();
    _routeDragToParent = false;
}

}  // namespace Game
