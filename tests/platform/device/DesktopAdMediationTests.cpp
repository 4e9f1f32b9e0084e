/*
 * Drives the desktop advert service through initialising, loading, showing and closing, and
 * compares the callbacks with an expected order. Calls such as Load and Show only queue their
 * outcome; Poll delivers it, so the tests poll after each step before they look at the result.
 * AdRecorder turns an advert's callbacks into one list of words, which makes order and absence
 * equally easy to check. Failures can be set for each stage, and a presenter can take over the
 * decision whether a show earns its reward.
 */
#include "platform/device/DesktopAdMediation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// Records every callback of one advert, in order, as short words.
class AdRecorder {
public:
    // The callbacks hold a pointer to this recorder, so it has to stay alive and in place while
    // the advert can still call them. The order of the entries is the order of the fields in
    // FullScreenAd::Callbacks.
    FullScreenAd::Callbacks Callbacks() {
        return {
            [this] { events.push_back("loaded"); },
            [this](const AdError& error) { events.push_back("load failed " + std::to_string(error.code)); },
            [this] { events.push_back("displayed"); },
            [this](const AdError& error) { events.push_back("display failed " + std::to_string(error.code)); },
            [this] { events.push_back("closed"); },
            [this](const AdReward& reward) { events.push_back("rewarded " + reward.name); },
        };
    }
    // Returns the events and leaves the list empty, so the next check sees only what happened
    // since.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

class DesktopAdMediationTest : public ::testing::Test {
protected:
    void Initialise() {
        service.Initialize(
            "app-key", "profile-1", [this](const AdMediationConfiguration&) { initialised = true; },
            [](const AdError&) {});
        // The configuration callback that sets the flag has run by the time this Poll returns.
        service.Poll();
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(initialised);
    }

    // Gives back an advert that is loaded and a recorder that is empty, so a test can begin at
    // Show. The service must already be initialised, or the load fails.
    std::unique_ptr<FullScreenAd> LoadedRewarded() {
        auto ad = service.CreateRewarded("rewarded-unit");
        ad->SetCallbacks(recorder.Callbacks());
        ad->Load();
        service.Poll();
        // EXPECT and not ASSERT, because the ASSERT macros can only be used in functions that
        // return void.
        EXPECT_EQ(recorder.Take(), Events{"loaded"});
        return ad;
    }

    DesktopAdMediation service;
    AdRecorder recorder;
    bool initialised = false;
};

}  // namespace

TEST_F(DesktopAdMediationTest, ARewardedShowIsACompletedViewOnTheNextPoll) {
    Initialise();
    std::vector<AdImpression> impressions;
    service.SetImpressionListener([&](const AdImpression& impression) {
        impressions.push_back(impression);
        // The impression goes into the same list as the advert's callbacks, which fixes its place
        // between "displayed" and the reward.
        recorder.events.push_back("impression");
    });
    auto ad = LoadedRewarded();
    ASSERT_TRUE(ad->IsReady());

    ad->Show("Home_Screen");
    EXPECT_TRUE(recorder.events.empty());
    // Readiness ends at the Show call itself, before the poll that reports the display.
    EXPECT_FALSE(ad->IsReady());
    service.Poll();
    EXPECT_EQ(recorder.Take(), (Events{"displayed", "impression", "rewarded reward", "closed"}));
    ASSERT_EQ(impressions.size(), 1u);
    EXPECT_EQ(impressions[0].placement, "Home_Screen");
    EXPECT_EQ(impressions[0].revenue, 0.0);

    // Used up: showing again without a new load fails, and says so only on the next poll.
    ad->Show(std::nullopt);
    EXPECT_TRUE(recorder.events.empty());
    service.Poll();
    EXPECT_EQ(recorder.Take(), Events{"display failed " + std::to_string(DesktopAdMediation::NotReadyCode)});
}

TEST_F(DesktopAdMediationTest, AnInterstitialClosesWithoutAReward) {
    Initialise();
    auto ad = service.CreateInterstitial("interstitial-unit");
    ad->SetCallbacks(recorder.Callbacks());
    ad->Load();
    service.Poll();
    ad->Show(std::nullopt);
    service.Poll();
    // The recorder was not emptied after the load, so its "loaded" is still at the front.
    EXPECT_EQ(recorder.Take(), (Events{"loaded", "displayed", "closed"}));
}

TEST_F(DesktopAdMediationTest, EachStageCanBeToldToFail) {
    AdError failInit{42, "no fill"};
    // The failure is set before Initialize, and its code and text must reach the error callback
    // unchanged.
    service.FailInitialization(failInit);
    std::optional<AdError> initError;
    service.Initialize(
        "app-key", "profile-1", [](const AdMediationConfiguration&) {},
        [&](const AdError& error) { initError = error; });
    service.Poll();
    ASSERT_TRUE(initError.has_value());
    EXPECT_EQ(initError->ToString(), "42: 'no fill'");

    // Not initialised: loading fails.
    auto early = service.CreateRewarded("rewarded-unit");
    // This advert is created before initialisation has succeeded and is used again below, so a
    // failed load must not spoil it.
    early->SetCallbacks(recorder.Callbacks());
    early->Load();
    service.Poll();
    EXPECT_EQ(recorder.Take(), Events{"load failed " + std::to_string(DesktopAdMediation::NotInitializedCode)});

    // Passing nullopt lifts the failure, and the same service can then be initialised after all.
    service.FailInitialization(std::nullopt);
    Initialise();
    service.FailLoads(AdError{7, "network"});
    early->Load();
    service.Poll();
    EXPECT_EQ(recorder.Take(), Events{"load failed 7"});

    // Load failures are lifted before show failures are set, so the advert gets as far as Show and
    // fails there.
    service.FailLoads(std::nullopt);
    auto ad = LoadedRewarded();
    service.FailShows(AdError{9, "display"});
    ad->Show("Home_Screen");
    service.Poll();
    EXPECT_EQ(recorder.Take(), Events{"display failed 9"});
}

TEST_F(DesktopAdMediationTest, AnEmptyAppKeyFailsInitialisation) {
    std::optional<AdError> error;
    service.Initialize("", "profile-1", [](const AdMediationConfiguration&) {}, [&](const AdError& e) { error = e; });
    service.Poll();
    ASSERT_TRUE(error.has_value());
    // The failure has its own code and comes through the error callback, not as an exception.
    EXPECT_EQ(error->code, DesktopAdMediation::MissingAppKeyCode);
    EXPECT_EQ(service.ConfiguredAppKey(), "desktop");
}

TEST_F(DesktopAdMediationTest, APresenterDecidesBetweenRewardAndAnEarlyClose) {
    Initialise();
    std::function<void(bool)> finish;
    std::optional<DesktopAdMediation::ShowRequest> shown;
    // With a presenter set, a show stops after "displayed" until done is called: true means the
    // view was completed, false that it was closed early. The callback is kept here so that the
    // test can answer later.
    service.SetPresenter([&](const DesktopAdMediation::ShowRequest& request, std::function<void(bool)> done) {
        shown = request;
        finish = std::move(done);
    });
    auto ad = LoadedRewarded();
    ad->Show("GetEnergyDlg");
    service.Poll();
    EXPECT_EQ(recorder.Take(), Events{"displayed"});
    ASSERT_TRUE(shown.has_value());
    EXPECT_TRUE(shown->rewarded);
    EXPECT_EQ(shown->placement, "GetEnergyDlg");

    finish(false);
    finish(true);  // a second answer from the same card is ignored
    // Answering only queues the result; the advert hears of it on the next poll.
    EXPECT_TRUE(recorder.events.empty());
    service.Poll();
    EXPECT_EQ(recorder.Take(), Events{"closed"});

    // One advert can go round again after it closes, but it needs a new load first.
    ad->Load();
    service.Poll();
    ad->Show("GetEnergyDlg");
    service.Poll();
    // The second show has replaced finish, so this answers the new request and not the one already
    // used up.
    finish(true);
    service.Poll();
    EXPECT_EQ(recorder.Take(), (Events{"loaded", "displayed", "rewarded reward", "closed"}));
}

TEST_F(DesktopAdMediationTest, ADestroyedAdvertHearsNothingMore) {
    Initialise();
    auto ad = LoadedRewarded();
    ad->Show("Home_Screen");
    // Destroyed between Show and Poll, while its results are still queued. They must be dropped,
    // because their callbacks belong to an advert that is gone.
    ad.reset();
    service.Poll();
    EXPECT_TRUE(recorder.events.empty());

    auto banner = service.CreateBanner("banner-unit", AdBannerSize::Banner, AdBannerPosition::BottomCenter);
    std::vector<std::string> bannerEvents;
    banner->SetCallbacks({[&] { bannerEvents.push_back("loaded"); },
                          [&](const AdError&) { bannerEvents.push_back("failed"); },
                          [&] { bannerEvents.push_back("displayed"); }});
    banner->Load();
    service.Poll();
    banner->Show();
    service.Poll();
    banner->Show();
    // Destroy falls between the second Show and its poll, so "displayed" appears once, from the
    // first Show.
    banner->Destroy();
    service.Poll();
    EXPECT_EQ(bannerEvents, (std::vector<std::string>{"loaded", "displayed"}));
}

TEST_F(DesktopAdMediationTest, KeepsMetadataUserAndTestSuiteRequests) {
    // Metadata is accepted before initialisation, and a key that was never set gives no value.
    service.SetMetadata("is_test_suite", "enable");
    EXPECT_EQ(service.Metadata("is_test_suite"), "enable");
    EXPECT_FALSE(service.Metadata("other").has_value());
    Initialise();
    // The user id is the second argument that the fixture hands to Initialize.
    EXPECT_EQ(service.UserId(), "profile-1");
    EXPECT_FALSE(service.TestSuiteLaunched());
    service.LaunchTestSuite();
    EXPECT_TRUE(service.TestSuiteLaunched());
}
