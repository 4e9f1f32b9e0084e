/*
 * Checks how the grant of administrator rights, the on and off switch of the tools and the widgets
 * on screen depend on each other. The usual path is CreateServices, then SetIsAdmin(true) with a
 * frame to take effect, then a gesture that flips the tools. Callbacks and change handlers are
 * registered through static members of AdminService, so they can be added before a service exists.
 */
#include "AdminFixture.h"

#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Game;
using HG = Hollowgate::Hollowgate;

namespace admin_test {

TEST_F(AdminTest, AnOrdinaryPlayerGetsNothingFromTheGestures) {
    CreateServices();
    EXPECT_FALSE(AdminService::IsEditor());
    EXPECT_FALSE(service->Enabled());
    MouseGesture();
    TriplTap();
    EXPECT_FALSE(AdminService::IsEnabled());
    EXPECT_FALSE(Game::AdminPanel::Instance().HasDocument());
    // Find rather than Shown: the button must not have been built at all, which is more than being
    // hidden.
    EXPECT_EQ(Find("open-button"), nullptr);
}

TEST_F(AdminTest, TheGrantWakesTheServiceWithTheToolsOffAndTheMouseGestureTogglesThem) {
    CreateServices();
    std::vector<bool> seen;
    AdminService::EvAdminFeaturesChanged().Add(*admin, [&seen](bool on) { seen.push_back(on); });
    HG::SetIsAdmin(true);
    RunFrames(1);
    EXPECT_TRUE(service->Enabled());
    EXPECT_FALSE(AdminService::IsEnabled());
    EXPECT_FALSE(Shown("open-button"));
    MouseGesture();
    EXPECT_TRUE(AdminService::IsEnabled());
    EXPECT_TRUE(Shown("open-button"));
    EXPECT_FALSE(Shown("panel"));
    MouseGesture();
    EXPECT_FALSE(AdminService::IsEnabled());
    // Switching off takes the button out of the tree, so a pointer to it must not be kept across a
    // toggle.
    EXPECT_EQ(Find("open-button"), nullptr);
    // Called at once on subscribing, then once per toggle.
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
}

TEST_F(AdminTest, ThreeMultiFingerTapsInTimeToggleAndASlowTapStartsAgain) {
    CreateServices();
    HG::SetIsAdmin(true);
    RunFrames(1);
    // Four quick taps surround the pause, yet they are two unfinished series of two. The next tap
    // is the third of the second series and toggles.
    FingerTap(3);
    FingerTap(3);
    RunFrames(60);  // one second: the series is over
    FingerTap(3);
    FingerTap(3);
    EXPECT_FALSE(AdminService::IsEnabled());
    FingerTap(3);
    EXPECT_TRUE(AdminService::IsEnabled());
    // The count starts from nothing after a toggle.
    FingerTap(3);
    FingerTap(3);
    EXPECT_TRUE(AdminService::IsEnabled());
    FingerTap(3);
    EXPECT_FALSE(AdminService::IsEnabled());
}

TEST_F(AdminTest, TwoFingersNeverCountAndLiftingOneOfFourCountsOnlyWhenFewerThanThreeRemain) {
    CreateServices();
    HG::SetIsAdmin(true);
    RunFrames(1);
    for (int i = 0; i < 3; ++i) FingerTap(2);
    EXPECT_FALSE(AdminService::IsEnabled());
    for (int tap = 0; tap < 3; ++tap) {
        // Four fingers go down and one lifts, which leaves three, still enough to hold the
        // gesture. The tap counts when the following lifts bring the number below three.
        for (int i = 0; i < 4; ++i) platform::Input::InjectPointer(Finger(platform::PointerEventType::Down, i));
        RunFrames(1);
        platform::Input::InjectPointer(Finger(platform::PointerEventType::Up, 3));
        RunFrames(1);
        // Checked on the third tap only, where a count made too early would already have switched
        // the tools on. After one or two taps they are off either way.
        if (tap == 2) EXPECT_FALSE(AdminService::IsEnabled()) << "three fingers are still down";
        for (int i = 0; i < 3; ++i) platform::Input::InjectPointer(Finger(platform::PointerEventType::Up, i));
        RunFrames(1);
    }
    EXPECT_TRUE(AdminService::IsEnabled());
}

TEST_F(AdminTest, CallbacksWaitingForActivationRunOnceInOrder) {
    std::vector<int> order;
    AdminService::OnActivated([&order] { order.push_back(1); });
    AdminService::OnActivated([&order] { order.push_back(2); });
    // Starts as true so that the call made on subscribing is visible as a change to false.
    bool initial = true;
    // This form of Add takes no owner and returns a handle, which the test has to give back to
    // Remove.
    const auto handler = AdminService::EvAdminFeaturesChanged().Add([&initial](bool on) { initial = on; });
    EXPECT_FALSE(initial) << "no service yet reads as switched off";
    CreateServices();
    EXPECT_TRUE(order.empty());
    HG::SetIsAdmin(true);
    RunFrames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    // With the service already active the callback runs inside the call, so no frame is needed
    // before the check.
    AdminService::OnActivated([&order] { order.push_back(3); });
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    // A second activation only warns.
    service->Activate(true);
    EXPECT_FALSE(AdminService::IsEnabled());
    EXPECT_TRUE(testing_support::Logged("AdminService has already been activated."));
    // The event outlives the test; its handler must not outlive what it writes to.
    AdminService::EvAdminFeaturesChanged().Remove(handler);
}

TEST_F(AdminTest, InTheEditorTheToolsStartOn) {
    // Set before the services are created, as they come up with the tools on. Neither the grant
    // nor a gesture is needed here.
    AdminService::SetRunningInEditor(true);
    CreateServices();
    EXPECT_TRUE(AdminService::IsEditor());
    EXPECT_TRUE(AdminService::IsEnabled());
    EXPECT_TRUE(Shown("open-button"));
}

TEST_F(AdminTest, TheOpenButtonShowsTheTabsAndTheCloseButtonHidesThem) {
    CreateServices();
    HG::SetIsAdmin(true);
    RunFrames(1);
    MouseGesture();
    TapNamed<UIButton>("open-button");
    EXPECT_TRUE(Shown("panel"));
    EXPECT_TRUE(Shown("Tab_Default"));
    EXPECT_TRUE(Shown("Tab_saveload"));
    TapNamed<UIButton>("close-button");
    EXPECT_FALSE(Shown("panel"));
    // Closing hides the panel but leaves the tools on, so the button that opens it is there again.
    EXPECT_TRUE(Shown("open-button"));
}

}  // namespace admin_test
