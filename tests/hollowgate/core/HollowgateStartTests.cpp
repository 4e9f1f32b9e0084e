// The framework object: identity on this device, the stages of start-up, deferred reports and the
// main-thread queues.
#include "hollowgate/FrameworkTest.h"
#include "hollowgate/core/Deployment.h"
#include "hollowgate/server/Server.h"

#include <fstream>

using HG = Hollowgate::Hollowgate;
using Stage = HG::InitStages;

namespace {

// Turns every call the tests care about into one text line in a single list, so that errors and
// events can be compared in the order they arrived. The two error overloads differ in form: a
// group, when given, stands in brackets before the condition.
class RecordingMetrica final : public Hollowgate::IMetrica {
public:
    void Start(const std::string&, const std::string&, const std::string&, const std::string&) override {
        lines.push_back("start");
    }
    void ReportEvent(const std::string& key) override { lines.push_back("event " + key); }
    void ReportEvent(const std::string& key, const nlohmann::ordered_json& parameters) override {
        lines.push_back("event " + key + " " + parameters.dump());
    }
    void SetProfileData(const Hollowgate::ProfilePairs&) override {}
    void PauseSession() override {}
    void ResumeSession() override {}
    void ReportError(std::exception_ptr, const std::string& condition) override {
        lines.push_back("error " + condition);
    }
    void ReportError(const std::string& group, const std::string& condition, std::exception_ptr) override {
        lines.push_back("error [" + group + "] " + condition);
    }
    void ReportAdRevenue(const Hollowgate::HollowgateData::AdImressionData&) override {}
    std::vector<std::string> lines;
};

class HollowgateStartTest : public hollowgate_tests::FrameworkTest {
protected:
    RecordingMetrica& UseRecordingMetrica() {
        auto metrica = std::make_unique<RecordingMetrica>();
        // Ownership passes to the framework on the next line, so the reference has to be taken
        // first.
        auto& recording = *metrica;
        HG::SetMetrica(std::move(metrica));
        return recording;
    }
};

TEST_F(HollowgateStartTest, AProfileIdIsMadeOnceAndTheSessionCounterCountsRuns) {
    StartFramework();
    ASSERT_TRUE(HG::IsNewProfile());
    const auto stored = platform::Preferences::GetString("PROFILE_ID");
    // The preference holds the standard GUID text, while SProfileId gives the same GUID in the
    // form GuidExt::Stringify makes; the two strings are not compared directly.
    const auto guid = Hollowgate::Guid::ParseStandard(stored);
    ASSERT_TRUE(guid);
    EXPECT_EQ(HG::SProfileId(), Hollowgate::GuidExt::Stringify(*guid));
    EXPECT_EQ(HG::SessionId(), 0);
    // The first run is session 0, so the default of -1 is needed to prove that a zero was really
    // stored.
    EXPECT_EQ(platform::Preferences::GetInt("SESSION_ID", -1), 0);

    // Restart saves the preferences and loads them again from the same folder, so what the second
    // run finds is what was written, not what was left in memory.
    Restart();
    StartFramework();
    EXPECT_FALSE(HG::IsNewProfile());
    EXPECT_EQ(platform::Preferences::GetString("PROFILE_ID"), stored);
    EXPECT_EQ(HG::SessionId(), 1);
}

TEST_F(HollowgateStartTest, AnOlderUuidIsKeptAsItStands) {
    // The older key takes precedence: its text is used unchanged, capitals included, and no
    // PROFILE_ID is written beside it.
    platform::Preferences::SetString("UUID", "AABBCCDD-0011-2233-4455-66778899AABB");
    StartFramework();
    EXPECT_EQ(HG::SProfileId(), "AABBCCDD-0011-2233-4455-66778899AABB");
    EXPECT_FALSE(platform::Preferences::HasKey("PROFILE_ID"));
}

TEST_F(HollowgateStartTest, ADamagedProfileIdIsReportedAndReplaced) {
    platform::Preferences::SetString("PROFILE_ID", "not a guid");
    // Start-up reads the damaged id, so the expected error is announced before it.
    testing_support::ExpectLoggedError("The stored profile id is not a GUID");
    StartFramework();
    // A replaced id counts as a new profile, just like a first run.
    EXPECT_TRUE(HG::IsNewProfile());
    EXPECT_TRUE(Hollowgate::Guid::ParseStandard(platform::Preferences::GetString("PROFILE_ID")));
}

TEST_F(HollowgateStartTest, TheStagesAreReportedInOrderAndWaitingActionsRunAtCompletion) {
    std::vector<int> stages;
    bool ran = false;
    // Both callbacks are registered before the framework object exists, and they still receive
    // every stage from the first on.
    HG::WhenInitialized([&ran] { ran = true; }, [&stages](Stage stage) { stages.push_back(static_cast<int>(stage)); });
    StartFramework();
    EXPECT_TRUE(HG::Initialized());
    EXPECT_TRUE(ran);
    // The shipped-like settings of the fixture do not sign in, so stage 3 is skipped.
    EXPECT_EQ(stages, (std::vector<int>{1, 2, 4, 5, 6, 8}));
    bool later = false;
    // After completion the action runs inside the call, with no frame in between, and the progress
    // callback is not used at all.
    HG::WhenInitialized([&later] { later = true; }, [](Stage) { FAIL() << "no progress after completion"; });
    EXPECT_TRUE(later);
}

TEST_F(HollowgateStartTest, ReportsAndEventsWaitForStartUpAndKeepTheirOrder) {
    auto& metrica = UseRecordingMetrica();
    testing_support::ExpectLoggedError("[Early] first");
    HG::ReportError("Early", "first");
    HG::SendEvent("second");
    HG::SendEvent("third", HG::Pairs{{"a", "1"}});
    // The metrica is already installed, so an empty list shows that the three calls above are held
    // back, not lost for want of a receiver.
    EXPECT_TRUE(metrica.lines.empty());
    StartFramework();
    // Start-up adds lines of its own. They are filtered out because the test is about the three
    // early calls alone, whose order must survive although they are of different kinds.
    std::vector<std::string> reported;
    for (const auto& line : metrica.lines)
        if (line.rfind("start", 0) != 0 && line.find("HG_SEND_HELLO") == std::string::npos &&
            line.find("advertisement_init") == std::string::npos)
            reported.push_back(line);
    EXPECT_EQ(reported, (std::vector<std::string>{"error [Early] first", "event second", R"(event third {"a":"1"})"}));
}

TEST_F(HollowgateStartTest, AnAdministratorWithoutTheSwitchSendsOnlyTheUngatedEvents) {
    auto& metrica = UseRecordingMetrica();
    HG::SetIsAdmin(true);
    StartFramework();
    // Drops what start-up recorded, so that only the four calls below are judged.
    metrica.lines.clear();
    HG::SendEvent("plain");
    // An event with parameters is held back for an administrator, as is the level-up; the bare key
    // and GAME_STARTED still go out.
    HG::SendEvent("gated", HG::Pairs{{"k", "v"}});
    HG::SendLevelUp(12, false);
    HG::GameStarted();
    EXPECT_EQ(metrica.lines, (std::vector<std::string>{"event plain", "event GAME_STARTED"}));
}

TEST_F(HollowgateStartTest, TheQueuesServeOneItemAFrameInOrder) {
    auto& hg = StartFramework();
    std::vector<int> ran;
    // All ten are queued before a frame runs. At one a frame, three frames serve 0, 1 and 2, and
    // seven more finish the rest.
    for (int i = 0; i < 10; ++i) hg.RunInMainThread([&ran, i] { ran.push_back(i); });
    RunFrames(3);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    RunFrames(7);
    EXPECT_EQ(ran.size(), 10u);
    EXPECT_EQ(ran.back(), 9);
    bool now = false;
    // A delay of zero frames runs the action during the call itself, before the queue is served
    // again.
    hg.StartInNextFrames([&now] { now = true; }, 0);
    EXPECT_TRUE(now);
}

TEST_F(HollowgateStartTest, PlayTimeGrowsInStepsOfFiveSecondsOnceStarted) {
    StartFramework();
    const auto start = HG::InGameTime();
    // Four seconds of frames stay below the first step of five, so the total does not move. Two
    // more make about six: one step is added, and the remaining second does not show yet.
    RunFrames(60 * 4, 1.0 / 60.0);
    EXPECT_EQ(HG::InGameTime(), start);
    RunFrames(60 * 2, 1.0 / 60.0);
    EXPECT_EQ(HG::InGameTime(), start + 5);
    // The stored value moves together with the one in memory, so a finished step survives a
    // restart.
    EXPECT_EQ(platform::Preferences::GetInt("IN_GAME_TIME"), start + 5);
}

TEST_F(HollowgateStartTest, TheAdministratorEventFiresOncePerChange) {
    int fired = 0;
    HG::OnAdminActivated([&fired] { ++fired; });
    HG::SetIsAdmin(true);
    // The value does not change, so the handler is not called again.
    HG::SetIsAdmin(true);
    EXPECT_EQ(fired, 1);
    // A handler added when administrator mode is already on is called at once. It alone runs,
    // which takes the count from 1 to 2.
    HG::OnAdminActivated([&fired] { ++fired; });
    EXPECT_EQ(fired, 2);
}

TEST_F(HollowgateStartTest, OfflineNoHelloIsSentAndRequestsFailOnALaterFrame) {
    StartFramework();
    auto* server = Hollowgate::Server::Instance();
    ASSERT_NE(server, nullptr);
    EXPECT_TRUE(server->IsOffline());
    EXPECT_FALSE(server->HelloSended());
    // Stays empty until the error handler runs, so it records both whether the request has failed
    // and how.
    std::optional<Hollowgate::ServerError> failure;
    server->SendGetTimeRequest([](const auto&) { FAIL(); },
                               [&failure](const Hollowgate::ServerError& error) {
                                   failure = error;
                                   return true;
                               });
    // The failure is not delivered inside the request call, even though the client already knows
    // it is offline. Callers can finish their own set-up before the handler runs.
    EXPECT_FALSE(failure);
    RunFrames(2);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->Kind, Hollowgate::ServerErrorKind::ConnectionError);
    RunFrames(120);  // answering "retry" does not make an offline client loop
    EXPECT_EQ(testing_support::LogGuard::Instance().Lines().size(), 0u);
}

TEST_F(HollowgateStartTest, TheShippedBuildInformationGivesTheHelloItsVersionAndBuildNumber) {
    // The settings text is dereferenced, so it has to exist among the resources, whereas the build
    // information is passed on as an optional. The version is compared with the one compiled into
    // the test.
    const auto settings =
        Hollowgate::HollowgateSettings::Parse(*platform::ApplicationResources::LoadText("HollowgateSettings"),
                                              platform::ApplicationResources::LoadText("BuildInfo"), {});
    EXPECT_EQ(settings.buildVersion, EV_VERSION);
    EXPECT_FALSE(settings.buildNumber.empty());
    EXPECT_EQ(settings.appIdentifier, "com.embervale.game");
}

TEST_F(HollowgateStartTest, DeploymentValuesAreMadeOwnerOnlyAndADamagedFileStopsStartUp) {
    // The fixture's folder is new, so this call takes the creating path; the sizes are those of a
    // 32-byte key and a 16-byte initialisation vector.
    const auto made = Hollowgate::Deployment::LoadOrCreate(folder);
    EXPECT_EQ(made.saveKey.size(), 32u);
    EXPECT_EQ(made.saveIv.size(), 16u);
    EXPECT_TRUE(made.endpoints.empty());
    EXPECT_EQ(made.developmentEndpoint, "http://127.0.0.1:8787");
    const auto file = folder / Hollowgate::Deployment::FileName;
    // The mask leaves out bits beyond the ordinary permissions. The comparison is exact, so any
    // right for the group or others, or an execute bit, fails it.
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // The second call reads the file back. A fresh key on every start would leave earlier saves
    // unreadable.
    EXPECT_EQ(Hollowgate::Deployment::LoadOrCreate(folder).saveKey, made.saveKey);
    // The temporary stream closes at the end of this statement, so the broken text is on disk
    // before the next load. That load must throw and not quietly make new values over the damaged
    // file.
    std::ofstream(file, std::ios::trunc) << "{ damaged";
    EXPECT_THROW(Hollowgate::Deployment::LoadOrCreate(folder), Hollowgate::DeploymentError);
}

}  // namespace

namespace {

// Keeps the address it is asked to open and reports success, so the mail link can be examined
// without starting a mail program.
class CapturingSystem final : public platform::SystemBridge {
public:
    bool SetClipboardText(const std::string&) override { return true; }
    bool OpenUrl(const std::string& url) override {
        opened = url;
        return true;
    }
    std::string opened;
};

TEST_F(HollowgateStartTest, TheSupportMailCarriesTheMessageOnItsSecondLineAndTheIdsInTheSupportId) {
    auto system = std::make_unique<CapturingSystem>();
    auto& captured = *system;
    // The service takes ownership here, and the reference taken above is how the test reads the
    // captured link later.
    platform::DeviceServices::Set(std::move(system));
    // The language is set before start-up because the greeting expected below is the English one.
    clock->systemLanguage = "en";
    StartFramework();
    HG::SendSupportMessage("help@example.org", "", "It broke & stopped");
    const auto& url = captured.opened;
    // Percent-encoding applies to the address and the subject alike: the at sign becomes %40 and
    // each space %20.
    ASSERT_EQ(url.rfind("mailto:help%40example.org?subject=Ember%20Vale%20feedback&body=", 0), 0u) << url;
    // Decoded, this is the greeting with its exclamation mark, a line break, then the message. The
    // ampersand has to travel as %26, or a mail program would take it for the start of another
    // parameter and cut the text off.
    EXPECT_NE(url.find("Hello%21%0AIt%20broke%20%26%20stopped%0A"), std::string::npos) << url;
    EXPECT_NE(url.find(HG::DeviceId()), std::string::npos);
    // Three parts without a save; the save's id joins them once there is one.
    const auto support = HG::SupportID();
    // The parts are d for the device, s, which is empty here, and p for the profile, each with its
    // value in single quotes.
    EXPECT_EQ(support, "d'" + HG::DeviceId() + "'s''p'" + HG::SProfileId() + "'");
}

}  // namespace
