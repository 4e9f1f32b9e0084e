// The rating request and the help pages, by finger over the castle: stars, the stored answer and the
// thank-you state; a page's groups and items read from its text, and a page that cannot be read.

#include "../hub/HubFixture.h"

#include "game/screens/app/InfoDialog.h"
#include "game/screens/app/RateAppDialog.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/UIText.h"
#include "support/TestSupport.h"

namespace castle_test {
namespace {

using Game::InfoDialog;
using Game::RateAppDialog;

// Opens the dialogs over a running castle and reads both what they show and what the player's
// store keeps. Each test starts from its own fresh SetUp, in which the castle opens only after
// everything is started.
class RateAndHelp : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        StartAll();
        OpenCastle();
    }
    // The flag decides whether the answer reaches the player's store; with false the dialog
    // behaves the same but leaves the stored data alone. The frames let the dialog finish
    // appearing before it is tapped.
    RateAppDialog& OpenRate(bool updateRateApp) {
        auto& dialog = Game::CanvasManager::Instance().ShowRateAppDialog(updateRateApp);
        RunFrames(30);
        return dialog;
    }
    // Stars are numbered from 1 as a player counts them, so star 4 is element 3; a number outside
    // the row throws from at().
    void TapStar(RateAppDialog& dialog, int number) {
        Tap(*dialog.stars.at(static_cast<std::size_t>(number - 1))->button);
    }
    // Counts each star's own active flag, so the result doesn't depend on whether the dialog
    // around it is visible.
    static int Lit(const RateAppDialog& dialog) {
        int lit = 0;
        for (const auto& star : dialog.stars) lit += star->starActive->GetGameObject().ActiveSelf() ? 1 : 0;
        return lit;
    }
};

TEST_F(RateAndHelp, AHighRatingIsStoredAndClosesTheRequest) {
    auto& dialog = OpenRate(true);
    EXPECT_EQ(Lit(dialog), 0);
    // Without a chosen star there is nothing to send, so the button stays disabled until the first
    // tap on one.
    EXPECT_FALSE(dialog.rateButton->Interactable());
    TapStar(dialog, 4);
    EXPECT_EQ(Lit(dialog), 4);
    EXPECT_TRUE(dialog.rateButton->Interactable());
    TapStar(dialog, 2);  // a second choice replaces the first
    EXPECT_EQ(Lit(dialog), 2);
    TapStar(dialog, 5);
    Tap(*dialog.rateButton);
    EXPECT_TRUE(dialog.IsClosed);
    EXPECT_EQ(user->RateAppData().Stars, 5);
    // A stored rating also ends further requests, not just this dialog.
    EXPECT_FALSE(user->CanShowRateApp());
}

TEST_F(RateAndHelp, ALowRatingIsThankedForAndTheStarsStayPut) {
    auto& dialog = OpenRate(true);
    TapStar(dialog, 3);
    Tap(*dialog.rateButton);
    // Three stars keep the dialog open in its thank-you state, where five closed it at once; the
    // rating is stored already, before the thanks button is tapped.
    EXPECT_FALSE(dialog.IsClosed);
    EXPECT_TRUE(dialog.IsThanks());
    EXPECT_EQ(user->RateAppData().Stars, 3);
    EXPECT_TRUE(Shown(dialog.thanksButton.TryGet()));
    EXPECT_FALSE(Shown(dialog.rateButton.TryGet()));
    EXPECT_FALSE(Shown(dialog.laterButton.TryGet()));
    // In the thank-you state a tap on a star is ignored: both the lit stars and the index stay at
    // 3, the index being the star's number and not its place in the list.
    TapStar(dialog, 5);
    EXPECT_EQ(Lit(dialog), 3);
    EXPECT_EQ(dialog.CurrentIndex(), 3);
    Tap(*dialog.thanksButton);
    EXPECT_TRUE(dialog.IsClosed);
}

TEST_F(RateAndHelp, LaterCountsADisplayOnlyWhenTheAnswerIsStored) {
    auto& stored = OpenRate(true);
    Tap(*stored.laterButton);
    EXPECT_TRUE(stored.IsClosed);
    // Putting the request off counts one display and stores no stars.
    EXPECT_EQ(user->RateAppData().DisplaysCount, 1);
    EXPECT_EQ(user->RateAppData().Stars, 0);
    RunFrames(30);
    // Rates two stars and then postpones, both without storing, so the count must still be 1 and
    // the stars 0 from the first dialog.
    auto& loose = OpenRate(false);
    TapStar(loose, 2);
    Tap(*loose.rateButton);
    Tap(*loose.thanksButton);
    auto& again = OpenRate(false);
    Tap(*again.laterButton);
    EXPECT_EQ(user->RateAppData().DisplaysCount, 1);
    EXPECT_EQ(user->RateAppData().Stars, 0);
}

TEST_F(RateAndHelp, AHelpPageReadsItsGroupsAndItemsFromItsText) {
    Game::CanvasManager::Instance().ShowStatsInfoDialog(true);
    RunFrames(30);
    auto* dialog = Open<InfoDialog>();
    ASSERT_NE(dialog, nullptr);
    // The argument true gives the page a back button in place of the close button; the forge page
    // below is opened with false and has the reverse.
    EXPECT_TRUE(Shown(dialog->m_BackButton.TryGet()));
    EXPECT_FALSE(Shown(dialog->m_CloseButton.TryGet()));
    EXPECT_EQ(dialog->m_TitleText->GetText(), "Hero stats");
    const auto groups = dialog->GetGroupDatas();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].GroupType, "stats");
    EXPECT_EQ(groups[0].Items.size(), 7u);
    // The text names only the icon; the page turns that name into a path within the items atlas.
    EXPECT_EQ(groups[0].Items[0].Icon, Game::AddressableImage::GetAtlasedSpritePath(InfoDialog::ItemsAtlas, "health"));
    EXPECT_EQ(groups[1].GroupType, "types");
    ASSERT_EQ(groups[1].Items.size(), 2u);
    EXPECT_TRUE(groups[1].Items[1].Icon.empty());
    // No group has settings of its own: every one takes the default template.
    for (const auto& group : groups) EXPECT_TRUE(static_cast<bool>(group.ItemPrototype));

    const auto& shown = dialog->Groups();
    // At least two, because only the first two groups are looked at.
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[0]->m_TitleText->GetText(), "Stats");
    // The second item of "types", the one whose icon was empty above.
    const auto& note = *shown[1]->Items().at(1);
    EXPECT_FALSE(note.m_Icon->GetGameObject().ActiveSelf());
    EXPECT_TRUE(note.m_DescText->GetText().starts_with("- "));  // without an icon the dash stays

    // An item with an icon loses a leading dash.
    Game::InfoItem& item = *shown[0]->Items().at(0);
    // Both the dash and the spaces after it go, so "-  Health first" becomes "Health first". The
    // icon is borrowed from the same item's data.
    item.Assign({"-  Health first", groups[0].Items[0].Icon});
    EXPECT_EQ(item.m_DescText->GetText(), "Health first");
    EXPECT_TRUE(item.m_Icon->GetGameObject().ActiveSelf());

    Tap(*dialog->m_BackButton);
    EXPECT_TRUE(dialog->IsClosed);
}

TEST_F(RateAndHelp, APageWithoutADefaultTemplateIsReportedAndStaysAsFarAsItGot) {
    Game::CanvasManager::Instance().ShowForgeInfoDialog(false);
    RunFrames(30);
    auto* dialog = Open<InfoDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(Shown(dialog->m_CloseButton.TryGet()));
    EXPECT_FALSE(Shown(dialog->m_BackButton.TryGet()));
    // A copy, so the first entry can be added again to make its type appear twice; the lookup then
    // throws instead of picking one.
    auto settings = dialog->m_GroupSettings;
    dialog->m_GroupSettings.push_back(settings.front());
    EXPECT_THROW(dialog->GetGroupSettings("fusion"), std::logic_error);  // two of one type
    // With no settings left there is no default template to fall back on, so the groups of the
    // next page can't be built.
    dialog->m_GroupSettings.clear();
    // Must be announced before Assign runs, since the error is logged during that call.
    testing_support::ExpectLoggedError("InfoDialog.Assign: failed, type: 'card'");
    dialog->Assign("card", false);
    // The title is set before the groups fail, so it already names the new page; the failure is
    // logged and does not throw out of Assign.
    EXPECT_EQ(dialog->m_TitleText->GetText(), "Hero cards");
}

}  // namespace
}  // namespace castle_test
