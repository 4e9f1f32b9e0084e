// Rewarded adverts through the facade: one-shot callbacks, analytics, the view counter and the switches.
#include "hollowgate/FrameworkTest.h"
#include "hollowgate/advertisement/Advertisement.h"
#include "hollowgate/advertisement/MediationAgent.h"
#include "platform/device/DesktopAdMediation.h"

using Hollowgate::Advertisement;
using Hollowgate::HollowgateSettings;
using Hollowgate::IMetrica;
using Hollowgate::ProfilePairs;
namespace HollowgateData = Hollowgate::HollowgateData;
using HG = ::Hollowgate::Hollowgate;

namespace {

// Keeps each event as one line, the key followed by its parameters as JSON, and ignores the rest
// of the interface. ordered_json writes parameters in the order they were added, so tests can
// compare the text directly.
class EventLog final : public IMetrica {
public:
    void Start(const std::string&, const std::string&, const std::string&, const std::string&) override {}
    void ReportEvent(const std::string& key) override { keys.push_back(key); }
    void ReportEvent(const std::string& key, const nlohmann::ordered_json& parameters) override {
        keys.push_back(key + " " + parameters.dump());
    }
    void SetProfileData(const ProfilePairs&) override {}
    void PauseSession() override {}
    void ResumeSession() override {}
    void ReportError(std::exception_ptr, const std::string&) override {}
    void ReportError(const std::string&, const std::string&, std::exception_ptr) override {}
    void ReportAdRevenue(const HollowgateData::AdImressionData&) override {}
    std::vector<std::string> keys;
};

class AdvertisementTest : public hollowgate_tests::FrameworkTest {
protected:
    // Settings and metrica go in before the framework starts, since start-up itself already uses
    // them: one of the tests looks for an event sent while the adverts initialise. Override
    // replaces the fixture's settings, which do not mention rewarded adverts.
    EventLog& Start(bool simulation) {
        auto settings = HollowgateSettings::Parse(R"({"langs": ["EN"], "enableRewardedAd": true})", {}, {});
        settings.advertisementSimulation = simulation;
        HollowgateSettings::Override(settings);
        auto log = std::make_unique<EventLog>();
        // The reference is taken before the move, which leaves the pointer empty. The framework
        // owns the log from then on, so the reference is good only while it keeps that metrica.
        auto& events = *log;
        HG::SetMetrica(std::move(log));
        StartFramework();
        RunFrames(3);
        return events;
    }
    // rfind with position 0 can match only at the very start, so this is a prefix test. A bare key
    // therefore matches whatever parameters follow it.
    bool Sent(const EventLog& log, const std::string& prefix) {
        return std::any_of(log.keys.begin(), log.keys.end(),
                           [&](const auto& key) { return key.rfind(prefix, 0) == 0; });
    }
};

TEST_F(AdvertisementTest, ACompletedRewardedAdvertPaysOnceAndCountsTheView) {
    auto& events = Start(false);
    ASSERT_TRUE(Advertisement::IsRewardedVideoAvailable());
    int rewards = 0;
    int failures = 0;
    Advertisement::ShowRewardedVideo([&rewards](const Advertisement::Reward&) { ++rewards; },
                                     std::string("Home_Screen"), nullptr, [&failures] { ++failures; });
    // Several frames run although one show was asked for, so a reward paid twice would show in the
    // count.
    RunFrames(5);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(platform::Preferences::GetInt(Advertisement::HG_AD_VIEW_KEY), 1);
    // The prefix runs to the closing brace, so the complete parameter set and its order are
    // compared here, unlike the bare keys below.
    EXPECT_TRUE(Sent(events, R"(ad_view_start {"ad_type":"rewarded_video","ad_placement":"Home_Screen"})"));
    EXPECT_TRUE(Sent(events, "ad_view_result"));
    EXPECT_TRUE(Sent(events, "RW1"));
    EXPECT_TRUE(Sent(events, "advertisement_init_success"));
}

TEST_F(AdvertisementTest, AShowFailureCallsOnlyTheFailureCallback) {
    auto& events = Start(false);
    // The reference form of dynamic_cast throws if another mediation service is installed, so the
    // test cannot carry on with the wrong one.
    auto& mediation = dynamic_cast<platform::DesktopAdMediation&>(platform::DeviceServices::AdMediation());
    mediation.FailShows(platform::AdError{7, "no fill"});
    int rewards = 0;
    int failures = 0;
    Advertisement::ShowRewardedVideo([&rewards](const Advertisement::Reward&) { ++rewards; }, std::nullopt, nullptr,
                                     [&failures] { ++failures; });
    RunFrames(5);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(Sent(events, R"(ad_view_result {"ad_type":"rewarded_video","result":"fail"})"));
    // A failed show must not even create the counter; reading it as an integer could not tell a
    // missing key from a stored zero.
    EXPECT_FALSE(platform::Preferences::HasKey(Advertisement::HG_AD_VIEW_KEY));
}

TEST_F(AdvertisementTest, SwitchedOffAdvertsCallNothing) {
    Start(false);
    Advertisement::SetEnabledRewarded(false);
    // The default of -1 separates a switch stored as off from one that was never written.
    EXPECT_EQ(platform::Preferences::GetInt("ADV_REWARDED_ENABLED", -1), 0);
    EXPECT_FALSE(Advertisement::IsRewardedVideoAvailable());
    // All three callbacks set the same flag. A switched-off advert is not treated as a failed one:
    // the failure callback stays silent too, and only the log tells why nothing happened.
    bool called = false;
    Advertisement::ShowRewardedVideo([&called](const Advertisement::Reward&) { called = true; }, std::nullopt,
                                     [&called] { called = true; }, [&called] { called = true; });
    RunFrames(5);
    EXPECT_FALSE(called);
    EXPECT_TRUE(testing_support::Logged("ShowRewardedVideo: Ads manually disabled"));
}

TEST_F(AdvertisementTest, TheSimulationPlaysOpenedRewardedAndClosedOnSuccessiveFrames) {
    Start(true);
    auto& agent = Advertisement::Instance()->Agent();
    std::vector<std::string> seen;
    // The subscriptions are held in locals so that they last for the whole run of frames below.
    auto opened = agent.OnRewardedVideoOpenedEvent.Subscribe([&seen] { seen.push_back("opened"); });
    auto rewarded = agent.OnRewardedVideoRewarded.Subscribe([&seen](const auto&) { seen.push_back("rewarded"); });
    auto closed = agent.OnRewardedVideoClosed.Subscribe([&seen] { seen.push_back("closed"); });
    int rewards = 0;
    // The reward is counted only when its amount is 0, so the final count of 1 checks both that
    // the callback ran once and that the simulated reward carries no amount.
    Advertisement::ShowRewardedVideo(
        [&rewards](const Advertisement::Reward& reward) { rewards += reward.Amount == 0 ? 1 : 0; }, std::nullopt);
    // Sampling the number of events after each frame gives a running total; a step of two between
    // neighbours would mean that two events shared a frame.
    std::vector<std::size_t> counts;
    for (int i = 0; i < 5; ++i) {
        RunFrames(1);
        counts.push_back(seen.size());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"opened", "rewarded", "closed"}));
    EXPECT_EQ(rewards, 1);
    // One event a frame, never two at once.
    for (std::size_t i = 1; i < counts.size(); ++i) EXPECT_LE(counts[i] - counts[i - 1], 1u);
}

}  // namespace
