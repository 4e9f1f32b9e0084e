/*
 * Opens the shop page through the fixture and reads back where things ended up: the scroll offset
 * of the page, the card objects and the carousel's centred card. Which offers are on sale depends
 * on the maps completed on the castle, so tests advance the castle first, open the page next, and
 * then run frames or send pointer events. Progress made on the castle lasts for the whole test,
 * and a page is closed before another is opened. Glides need frames to finish, so positions are
 * compared after RunFrames().
 */
#include "ShopFixture.h"

#include "game/config/ShopRecords.h"
#include "platform/core/Time.h"
#include "platform/ui/ScrollRect.h"

#include <gtest/gtest.h>

using namespace Game;

namespace shop_test {

namespace {

// How far below the top of the page's window a section's top lies; 0 when the page is scrolled to it.
float DepthOf(ShopDialog& page, ShopSectionType section) {
    // The section must be present in m_Sections, because the iterator found is used without
    // comparing it to end().
    const auto& entries = page.m_Sections;
    const auto found =
        std::find_if(entries.begin(), entries.end(), [section](const auto& s) { return s.Section == section; });
    const auto& view = page.m_ScrollView->GetTransform();
    // Both points are taken into the scroll view's local space, where y grows upwards. Half the
    // viewport height turns its centre into its top edge. With the centre at 0, a height of 800
    // and a section at 150, the result is 400 - 150 = 250, so positive means below the top edge.
    const float top = view.InverseTransformPoint(page.m_ScrollView->Viewport().Position()).y +
                      page.m_ScrollView->Viewport().Size().y * 0.5f;
    return top - view.InverseTransformPoint(found->Transform->Position()).y;
}

}  // namespace

TEST_F(ShopTest, TheSearchTextChoosesTheSectionThePageOpensAt) {
    EXPECT_EQ(ShopMediator::GetSectionType("gold_coin"), ShopSectionType::GoldPacks);
    EXPECT_EQ(ShopMediator::GetSectionType("ads"), ShopSectionType::Ads);
    EXPECT_EQ(ShopMediator::GetSectionType("chests"), ShopSectionType::Chests);
    // The match is case-sensitive: "chests" finds its section and "Chests" gives None, just like
    // unknown, empty or absent text.
    EXPECT_EQ(ShopMediator::GetSectionType("Chests"), ShopSectionType::None);
    EXPECT_EQ(ShopMediator::GetSectionType("energy"), ShopSectionType::None);
    EXPECT_EQ(ShopMediator::GetSectionType(""), ShopSectionType::None);
    EXPECT_EQ(ShopMediator::GetSectionType(std::nullopt), ShopSectionType::None);

    const std::pair<std::optional<std::string>, ShopSectionType> cases[] = {{"gold_coin", ShopSectionType::GoldPacks},
                                                                            {"chests", ShopSectionType::Chests}};
    for (const auto& [search, section] : cases) {
        auto& page = Open(search);
        // Without this check, a section that already lies at the top of an unscrolled page would
        // pass the depth test below.
        EXPECT_GT(page.m_Content->AnchoredPosition().y, 100) << *search;
        EXPECT_NEAR(DepthOf(page, section), 0, 2) << *search;
        Close();
    }
    // Unknown text and no text at all both leave the page unscrolled, at offset 0.
    for (const std::optional<std::string>& search :
         {std::optional<std::string>("energy"), std::optional<std::string>()}) {
        auto& page = Open(search);
        EXPECT_FLOAT_EQ(page.m_Content->AnchoredPosition().y, 0);
        Close();
    }

    // A section the page does not hold is only reported.
    auto& page = Open();
    // Taking the entry out of m_Sections makes the lookup fail; the scroll offset must then stay
    // where it was.
    std::erase_if(page.m_Sections, [](const auto& s) { return s.Section == ShopSectionType::Chests; });
    page.ScrollToSection(ShopSectionType::Chests);
    EXPECT_TRUE(testing_support::Logged("Section 'Chests' not found in ShopDialog"));
    EXPECT_FLOAT_EQ(page.m_Content->AnchoredPosition().y, 0);
}

TEST_F(ShopTest, ThePageHasACardForEveryPackBoxAndOfferOfTheTables) {
    auto& page = Open();
    EXPECT_EQ(page.GoldPacks().size(), 3u);
    EXPECT_EQ(page.LootBoxes().size(), Conf::ShopLootBoxes.size());
    // Cards are looked up by kind, so this also catches a card bound to the wrong box, which the
    // size check would miss.
    for (const auto& box : Conf::ShopLootBoxes) EXPECT_EQ(Card(box->Kind).Data->Kind(), box->Kind);
    // The shipped tables have no spell-card box: that group stays out of sight.
    EXPECT_FALSE(page.m_LootBoxGroups.back()->ActiveSelf());
    EXPECT_TRUE(page.m_LootBoxGroups.front()->ActiveSelf());
    // After two maps only the starter bundle is on sale.
    ASSERT_EQ(page.Data.ChestOffers.size(), 1u);
    EXPECT_EQ(page.Data.ChestOffers[0].Kind(), "sh_chest_starter");
    // Data.ChestOffers holds the offers on sale, while ChestOffers() holds the card objects. Four
    // cards exist for one offer, and the unused second card is inactive rather than missing.
    EXPECT_EQ(page.ChestOffers().size(), 4u);
    EXPECT_TRUE(page.ChestOffers()[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(page.ChestOffers()[1]->GetGameObject().ActiveSelf());
}

class CarouselTest : public ShopTest {
protected:
    // The page with that many offers on sale.
    ShopCarousel& WithOffers(int maps) {
        // The parameter counts completed maps, not offers. WithOffers(2) completes nothing
        // further, WithOffers(3) completes map 2, and WithOffers(4) completes maps 2 and 3.
        for (int map = 2; map < maps; ++map) castle->TryCompleteMap(map);
        return *Open().m_Carousel;
    }
    // Signed distance from the current content offset to the one that would centre the card; 0
    // means centred.
    float OffCentre(ShopCarousel& carousel, const Offer& card) {
        return carousel.CalculateCenteredPosition(card).x - carousel._content->AnchoredPosition().x;
    }
    // Returns the first card within 1 unit of the centre, or -1 while the carousel rests between
    // cards.
    int CentredIndex(ShopCarousel& carousel) {
        const auto cards = carousel.Cards();
        for (std::size_t i = 0; i < cards.size(); ++i)
            if (std::abs(OffCentre(carousel, *cards[i])) < 1) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(CarouselTest, TheOnlyOfferIsCentredAndTwoOpenOnTheSecond) {
    auto& one = WithOffers(2);
    ASSERT_EQ(one.Cards().size(), 1u);
    EXPECT_EQ(CentredIndex(one), 0);
    Close();
    // Map 3 brings the smith's bundle: two offers.
    auto& two = WithOffers(3);
    ASSERT_EQ(two.Cards().size(), 2u);
    // The opening card fits cards / 2 in whole numbers: one card gives 0, two give 1, and the
    // three of the next test give 1 as well.
    EXPECT_EQ(CentredIndex(two), 1);
}

TEST_F(CarouselTest, ThreeOffersOpenOnTheMiddleCardAndTheArrowsStopAtTheEnds) {
    // After map 4: the starter, the smith's and the heroes' bundles.
    castle->TryCompleteMap(2);
    auto& carousel = WithOffers(4);
    const auto cards = carousel.Cards();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(CentredIndex(carousel), 1);

    carousel.MoveToNext();
    RunFrames(30);
    EXPECT_EQ(CentredIndex(carousel), 2);
    const float end = carousel._content->AnchoredPosition().x;
    // The last card is already centred, so another press must leave the offset exactly as it is.
    carousel.MoveToNext();
    RunFrames(30);
    EXPECT_FLOAT_EQ(carousel._content->AnchoredPosition().x, end);
    carousel.MoveToPrev();
    carousel.MoveToPrev();  // the second press restarts the glide from where the first had got to
    RunFrames(30);
    // No frame runs between the two presses, so together they move one card, from 2 to 1, and not
    // on to 0.
    EXPECT_EQ(CentredIndex(carousel), 1);
}

TEST_F(CarouselTest, ASlowFrameEndsTheGlideOnTheCardWithoutSwingingBack) {
    castle->TryCompleteMap(2);
    auto& carousel = WithOffers(4);
    // The carousel opens on card 1, so the last card leaves a real distance to glide.
    auto* target = carousel.Cards().back();
    const float goal = carousel.CalculateCenteredPosition(*target).x;
    const float start = carousel._content->AnchoredPosition().x;
    carousel.Snap(target);
    RunFrames(1);
    // A frame of a third of a second takes the glide's time far past its end in one step.
    RunFrames(1, 1.0 / 3.0);
    const float after = carousel._content->AnchoredPosition().x;
    // A glide time left past its end would show here. The common smooth step 3t² - 2t³, for
    // example, is back at 0 for t = 1.5, which would put the content at its start again.
    EXPECT_LE(std::abs(after - goal), std::abs(start - goal));
    EXPECT_NEAR(after, goal, 0.5f);
    RunFrames(2);
    EXPECT_FALSE(carousel.IsSnapping());
    EXPECT_NEAR(carousel._content->AnchoredPosition().x, goal, 0.01f);
    EXPECT_FLOAT_EQ(ShopCarousel::SmoothStep(0.5f), 0.5f);
}

TEST_F(CarouselTest, AnUprightDragScrollsThePageAndASidewaysOneGlidesToTheNearestCard) {
    castle->TryCompleteMap(2);
    auto& carousel = WithOffers(4);
    auto& page = *shopDialog->m_Content;
    auto* own = carousel._scrollRect.TryGet();
    // Bring the carousel up into the window first.
    shopDialog->ScrollToSection(ShopSectionType::Offers);
    RunFrames(2);
    const float pageBefore = page.AnchoredPosition().y;
    // The start point is read after the scroll because the carousel moves with the page.
    const glm::vec2 at = CentreOf(carousel.GetRectTransform());
    Pointer(platform::PointerEventType::Down, at);
    // The moves add up to (32, 240), mostly vertical, so the carousel hands the drag to the page
    // and switches off its own horizontal scrolling until the pointer goes up.
    for (int i = 1; i <= 8; ++i) Pointer(platform::PointerEventType::Move, at + glm::vec2(4 * i, 30 * i));
    EXPECT_TRUE(carousel.IsRoutingDragToParent());
    EXPECT_FALSE(own->Horizontal());
    Pointer(platform::PointerEventType::Up, at + glm::vec2(32, 240));
    EXPECT_GT(page.AnchoredPosition().y, pageBefore + 100);
    EXPECT_TRUE(own->Horizontal());
    EXPECT_FALSE(carousel.IsRoutingDragToParent());

    RunFrames(60);
    // Ends any movement left from the first drag, so the second one starts from a known place.
    shopDialog->m_ScrollView->StopMovement();
    shopDialog->ScrollToSection(ShopSectionType::Offers);
    RunFrames(2);
    const glm::vec2 from = CentreOf(carousel.GetRectTransform());
    Pointer(platform::PointerEventType::Down, from);
    // The pointer travels 480 to the left and only 16 down, which the carousel keeps for itself;
    // moving left brings up card 2 from card 1.
    for (int i = 1; i <= 8; ++i) Pointer(platform::PointerEventType::Move, from - glm::vec2(60 * i, 2 * i));
    Pointer(platform::PointerEventType::Up, from - glm::vec2(480, 16));
    RunFrames(30);
    EXPECT_EQ(CentredIndex(carousel), 2);
}

TEST_F(CarouselTest, NoOfferLeftHidesThePanel) {
    // The starter bundle is the single offer at this stage, so buying it empties the carousel.
    shop->PurchaseChest("sh_chest_starter");
    auto& page = Open();
    EXPECT_FALSE(page.m_ChestOffersPanel->ActiveSelf());
    EXPECT_TRUE(page.m_Carousel->Cards().empty());
    // Snapping and stepping must cope with an empty card list; the frames afterwards give any
    // glide they started a chance to run.
    page.m_Carousel->SnapToRandom();
    page.m_Carousel->MoveToNext();
    RunFrames(5);
}

}  // namespace shop_test
