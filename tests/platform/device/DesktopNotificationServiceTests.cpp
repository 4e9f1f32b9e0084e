/*
 * Checks that scheduled reminders, the channel and the permission answer are kept in
 * notifications.json and read back by a new service on the same directory. A second service opened
 * on the folder is the usual proof that a change reached the disk and not just memory. The last
 * test pins the numbers made from text ids, since a reminder can only be replaced or cancelled
 * under the same number.
 */
#include "platform/device/DesktopNotificationService.h"
#include "platform/device/TempDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

using namespace platform;
using testing_support::TempDirectory;

namespace {

// Takes whole seconds since the Unix epoch, the same unit as fireTime in the file.
std::chrono::system_clock::time_point At(std::int64_t unixSeconds) {
    return std::chrono::system_clock::time_point(std::chrono::seconds(unixSeconds));
}

const NotificationChannel Channel{"ember_vale_id", "Ember Vale", "Ember Vale notification channel",
                                  NotificationImportance::High};

}  // namespace

TEST(DesktopNotificationService, PendingRemindersSurviveARestartAndCanBeReadInTheFile) {
    TempDirectory data;
    {
        // The inner scope destroys this service, so the one opened below can know only what the
        // file holds.
        DesktopNotificationService service(data.Path());
        service.RegisterChannel(Channel);
        EXPECT_EQ(service.RequestPermission(), NotificationPermission::Allowed);
        service.Schedule(
            {NotificationService::IdFromText("kDay1Notification"), "", "", "Come back!", At(1'900'000'000)});
        // 172,800 seconds after the first, which is exactly two days.
        service.Schedule(
            {NotificationService::IdFromText("kDay3Notification"), "", "", "Heroes wait", At(1'900'172'800)});
    }
    DesktopNotificationService reopened(data.Path());
    EXPECT_EQ(reopened.Permission(), NotificationPermission::Allowed);
    ASSERT_TRUE(reopened.Channel().has_value());
    EXPECT_EQ(reopened.Channel()->description, "Ember Vale notification channel");
    EXPECT_EQ(reopened.Channel()->importance, NotificationImportance::High);
    auto pending = reopened.Pending();
    ASSERT_EQ(pending.size(), 2u);
    // The comparison covers the whole record, including the id of the channel registered above.
    EXPECT_EQ(pending[0], (ScheduledNotification{NotificationService::IdFromText("kDay1Notification"), "ember_vale_id",
                                                 "", "Come back!", At(1'900'000'000)}));
    EXPECT_EQ(pending[1].body, "Heroes wait");

    std::ifstream file(data.Path() / "notifications.json");
    auto document = nlohmann::json::parse(file);
    // The number is stored next to a textual local time, which lets a person read the file.
    EXPECT_EQ(document["pending"][1]["fireTime"], 1'900'172'800);
    EXPECT_TRUE(document["pending"][1]["fireTimeLocal"].is_string());
}

TEST(DesktopNotificationService, SchedulingAnIdAgainReplacesItAndCancelRemoves) {
    TempDirectory data;
    DesktopNotificationService service(data.Path());
    service.Schedule({7, "", "", "first", At(100)});
    service.Schedule({8, "", "", "other", At(200)});
    // Id 7 is replaced, not added, so two reminders remain. The new one still comes first although
    // it fires at 300 and id 8 at 200, so the list is not in order of time.
    service.Schedule({7, "", "", "second", At(300)});
    auto pending = service.Pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].body, "second");
    EXPECT_EQ(pending[0].fireTime, At(300));

    service.Cancel(8);
    // Cancelling an id that was never scheduled changes nothing and is no error.
    service.Cancel(12345);
    // The first service is still open here, so Cancel must write the file at once and not when the
    // service is destroyed.
    EXPECT_EQ(DesktopNotificationService(data.Path()).Pending().size(), 1u);
    service.CancelAll();
    EXPECT_TRUE(DesktopNotificationService(data.Path()).Pending().empty());
}

TEST(DesktopNotificationService, PermissionIsAskedOnceAndTheAnswerKept) {
    TempDirectory data;
    DesktopNotificationService service(data.Path());
    EXPECT_EQ(service.Permission(), NotificationPermission::NotDetermined);
    // This sets the answer that the simulated prompt will give; it does not grant or deny anything
    // by itself.
    service.SetPermissionAnswer(NotificationPermission::Denied);
    EXPECT_EQ(service.RequestPermission(), NotificationPermission::Denied);
    service.SetPermissionAnswer(NotificationPermission::Allowed);
    // The first answer stands: a new prompt answer has no effect once permission has been decided.
    EXPECT_EQ(service.RequestPermission(), NotificationPermission::Denied);
    EXPECT_EQ(DesktopNotificationService(data.Path()).Permission(), NotificationPermission::Denied);
}

TEST(DesktopNotificationService, ADamagedFileStartsEmptyAndIsReplacedOnTheNextChange) {
    TempDirectory data;
    // Three kinds of damage: text that does not parse, a field of the wrong type, and valid JSON
    // whose top level is not an object.
    for (std::string damaged : {"{not json", R"({"pending":[{"id":"seven"}]})", "[]"}) {
        std::ofstream(data.Path() / "notifications.json") << damaged;
        DesktopNotificationService service(data.Path());
        EXPECT_TRUE(service.Pending().empty()) << damaged;
        // The next change has to write a whole valid file, which the second service then reads
        // with its single entry.
        service.Schedule({1, "", "", "fresh", At(10)});
        EXPECT_EQ(DesktopNotificationService(data.Path()).Pending().size(), 1u) << damaged;
    }
}

TEST(NotificationService, TextIdsGiveStableNumbers) {
    EXPECT_EQ(NotificationService::IdFromText(""), 0);
    // These values match the hash h = 31 * h + character in 32 bits: 104, 3325, 103183, 3198781,
    // 99162322 for the five letters.
    EXPECT_EQ(NotificationService::IdFromText("hello"), 99162322);
    EXPECT_EQ(NotificationService::IdFromText("kDay1Notification"), 1141924907);
    // Long ids wrap around into negative numbers rather than overflowing.
    EXPECT_EQ(NotificationService::IdFromText("kDay7Notification"), -618493135);
    // The smallest 32-bit integer, written as a subtraction because 2147483648 does not fit in an
    // int before the minus sign is applied.
    EXPECT_EQ(NotificationService::IdFromText("polygenelubricants"), -2147483647 - 1);
}
