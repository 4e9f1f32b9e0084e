/*
 * Covers the desktop forms of analytics, attribution and games services, and the registry that
 * hands services out. Analytics and attribution append JSON records to files, which the tests read
 * back both as records and as raw text. The games service answers inside the call, with no
 * polling. DeviceServices is global, so its test clears it at both ends.
 */
#include "platform/device/DesktopAnalytics.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/GamesServices.h"
#include "platform/device/TempDirectory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace platform;
using testing_support::TempDirectory;

namespace {

// Returns the raw text, so a search covers the whole file and not just the fields a parser would
// expose.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(DesktopAnalytics, WritesEachCallAsALineAndNeverTheKeys) {
    TempDirectory data;
    DesktopAnalyticsService analytics(data.Path());
    // Both keys in this test begin with "secret", so one search at the end finds either of them.
    analytics.Activate({"secret-api-key", 10, 42, "profile-1", false});
    analytics.ReportEvent("ad_view_start", R"({"ad_type":"rewarded_video","ad_placement":"Home_Screen"})");
    analytics.ReportEvent("GAME_STARTED", std::nullopt);
    analytics.ReportUserProfile({{"SHOWADS", true}, {"LEVEL", 3.0}, {"USER_ID", std::string("gp_1")}});

    DesktopAttributionService attribution(data.Path());
    attribution.Start({"secret-app-token", AttributionEnvironment::Sandbox, "profile-1"}, [](const std::string&) {});
    attribution.AddGlobalCallbackParameter("session_id", "3");
    attribution.TrackEvent("tok123", {{"in_game_time", "35"}});

    auto events = analytics.File().ReadAll();
    // One record for Activate, two for the events and one for the profile; the activation comes
    // first.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[1]["name"], "ad_view_start");
    // The parameters were passed as JSON text but are stored as an object, so a single field can
    // be read.
    EXPECT_EQ(events[1]["parameters"]["ad_placement"], "Home_Screen");
    // An event without parameters leaves the field out and does not write null.
    EXPECT_FALSE(events[2].contains("parameters"));
    EXPECT_EQ(events[3]["attributes"]["SHOWADS"], true);
    EXPECT_EQ(events[3]["attributes"]["USER_ID"], "gp_1");

    auto tracked = attribution.File().ReadAll();
    // Only Start and TrackEvent write a record. The global parameter adds none of its own, but is
    // merged into the event's callback parameters.
    ASSERT_EQ(tracked.size(), 2u);
    EXPECT_EQ(tracked[1]["token"], "tok123");
    EXPECT_EQ(tracked[1]["callbackParameters"]["session_id"], "3");
    EXPECT_EQ(tracked[1]["callbackParameters"]["in_game_time"], "35");

    EXPECT_EQ(ReadFile(analytics.File().Path()).find("secret"), std::string::npos);
    EXPECT_EQ(ReadFile(attribution.File().Path()).find("secret"), std::string::npos);
    EXPECT_TRUE(attribution.AdvertiserId().empty());
}

TEST(JsonLinesFile, StaysWithinItsBoundByMovingTheOldLinesAside) {
    TempDirectory data;
    JsonLinesFile file(data.Path() / "log.jsonl", 1000);
    // Even in the tightest JSON, 200 records come to more than 4,000 bytes, so the 1,000-byte
    // limit is passed several times.
    for (int i = 0; i < 200; ++i) {
        file.Append({{"kind", "event"}, {"n", i}});
    }
    auto current = std::filesystem::file_size(file.Path());
    auto older = std::filesystem::file_size(data.Path() / "log.jsonl.1");
    EXPECT_LE(current, 1000u);
    // The file of older lines keeps to the same bound, so the two together hold at most 2,000
    // bytes and the earliest records are in neither.
    EXPECT_LE(older, 1000u);
    auto records = file.ReadAll();
    ASSERT_FALSE(records.empty());
    // Moving lines aside must not lose the newest record.
    EXPECT_EQ(records.back()["n"], 199);
}

TEST(DesktopGamesServices, AuthenticatingOfflineAnswersFailureAtOnce) {
    DesktopGamesServices games;
    games.Activate();
    std::optional<std::pair<bool, std::string>> answer;
    games.Authenticate([&](bool success, const std::string& message) { answer.emplace(success, message); });
    // The answer is there as soon as Authenticate returns, which is why the lambda may refer to a
    // local variable.
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->first);
    EXPECT_FALSE(answer->second.empty());
    EXPECT_FALSE(games.LocalUser().authenticated);

    // The user is handed over as not authenticated; the successful call below is what sets the
    // flag.
    games.SetSignedInUser({false, "1234", "Player"});
    games.Authenticate([&](bool success, const std::string& message) { answer.emplace(success, message); });
    EXPECT_TRUE(answer->first);
    EXPECT_TRUE(games.LocalUser().authenticated);
    EXPECT_EQ(games.LocalUser().id, "1234");
}

TEST(DeviceServices, AServiceNeverInstalledIsAnErrorAndATestCanReplaceOne) {
    // An earlier test may have left services installed, which would hide the error expected next.
    DeviceServices::Clear();
    EXPECT_THROW(DeviceServices::Notifications(), std::logic_error);
    TempDirectory data;
    DeviceServices::InstallDesktop(data.Path());
    DeviceServices::Notifications().Schedule({1, "", "", "hello", {}});
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "notifications.json"));

    auto games = std::make_unique<DesktopGamesServices>();
    games->SetSignedInUser({true, "42", "Tester"});
    // Set takes ownership and replaces the games service that InstallDesktop put there.
    DeviceServices::Set(std::move(games));
    // An empty callback is allowed; the sign-in still takes place.
    DeviceServices::Games().Authenticate({});
    EXPECT_EQ(DeviceServices::Games().LocalUser().id, "42");
    // Clears the global services while their directory still exists and leaves none behind for the
    // next test.
    DeviceServices::Clear();
}
