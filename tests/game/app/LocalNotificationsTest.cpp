#include "game/app/LocalNotifications.h"

#include "../state/StateFixture.h"

#include "game/screens/region_map/RegionMap.h"
#include "game/state/ShopEnv.h"
#include "hollowgate/lang/Lang.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/device/DeviceServices.h"
#include "platform/scene/FrameLoop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <map>

using namespace Game;
using namespace std::chrono;

namespace state_tests {

class LocalNotificationsTest : public StateTest {
protected:
    void SetUp() override {
        // The device's clock runs on UTC here, so that local and system times read alike.
        setenv("TZ", "UTC", 1);
        tzset();
        StateTest::SetUp();
        allStores = true;
        LoadAllTables();
        StartGame();
        FinishTutorials();
        // The small tables come from a folder of their own; the texts from the game's.
        platform::AssetCatalogue::SetRoot(std::filesystem::path(EV_SOURCE_DIR) / "Assets");
        Hollowgate::Lang::ResetForTests();
        Hollowgate::Lang::SetLocale(Hollowgate::Lang::Locale::EN);
        auto& object = platform::GameObject::Create("Reminders");
        reminders = &object.AddComponent<LocalNotifications>();
        RunFrames(1);
    }

    static platform::NotificationService& Device() { return platform::DeviceServices::Notifications(); }
    static void Allow() { Device().RequestPermission(); }
    // Pending reminders by id, as local times.
    static std::map<std::int32_t, system_clock::time_point> Pending() {
        std::map<std::int32_t, system_clock::time_point> pending;
        for (const auto& entry : Device().Pending()) pending[entry.id] = entry.fireTime;
        return pending;
    }
    static system_clock::time_point At(local_seconds local) { return AndroidLocalNotifications::ToSystemTime(local); }
    static std::int32_t Id(const char* text) { return platform::NotificationService::IdFromText(text); }
    // New gifts due that many seconds after the player's clock now, as a save loaded at start has them.
    void GiftsIn(double seconds) {
        const double wall = clock->WallClockUnixSeconds();
        CostList rewards;
        for (const char* kind : {"gold_coin", "energy", "steel", "silver", "crystal", "mithril", "shard_common"})
            rewards.push_back(std::make_shared<VOCost>(kind, 5));
        shop->GenerateAdsBonuses(user->GetCurrentTimeSeconds() + seconds, rewards);
        saves->Save(true);
        Restart();
        FinishTutorials();
        // The restart took a few frames of the clock; the pause comes at the moment the gifts were made.
        clock->SetWallClock(wall);
        ASSERT_TRUE(shop->SaveLoaded());
    }

    static constexpr local_days Day{year{2026} / 6 / 10};
    LocalNotifications* reminders = nullptr;
};

TEST_F(LocalNotificationsTest, TimesOutsideTenToTwentyTwoMoveIntoTheDay) {
    const std::pair<local_seconds, local_seconds> cases[] = {
        {Day + 9h + 59min + 59s, Day + 10h},
        {Day + 10h, Day + 10h},
        {Day + 10h + 0min + 1s, Day + 10h + 0min + 1s},
        {Day + 21h + 59min + 59s, Day + 21h + 59min + 59s},
        {Day + 22h, Day + days{1} + 10h},
        {Day + 23h + 30min, Day + days{1} + 10h},
        {Day + 0h, Day + 10h},
    };
    for (const auto& [time, fixed] : cases)
        EXPECT_EQ(LocalNotifications::TryFixBadDayTime(time), fixed) << time.time_since_epoch().count();
    EXPECT_EQ(LocalNotifications::TryFixSmallRemainingTime(3600), 10800);
    EXPECT_EQ(LocalNotifications::TryFixSmallRemainingTime(7200), 7200);
}

TEST_F(LocalNotificationsTest, ThePauseSchedulesTheGiftsAndTheComeBackReminders) {
    Allow();
    // Paused at 15:20:05 with the gifts in an hour: two hours more than that, and the days follow it.
    GiftsIn(3600);
    reminders->ScheduleOnPause(Day + 15h + 20min + 5s);
    auto pending = Pending();
    ASSERT_EQ(pending.size(), 5u);
    EXPECT_EQ(pending[Id("kShopNewAdsBonusesNotification")], At(Day + 18h + 20min + 5s));
    EXPECT_EQ(pending[Id("kDay1Notification")], At(Day + days{1} + 18h + 20min + 5s));
    EXPECT_EQ(pending[Id("kDay30Notification")], At(Day + days{30} + 18h + 20min + 5s));

    // Paused at 20:00 with the gifts in three hours: both move to the next morning.
    GiftsIn(3 * 3600);
    reminders->ScheduleOnPause(Day + 20h);
    pending = Pending();
    ASSERT_EQ(pending.size(), 5u);
    EXPECT_EQ(pending[Id("kShopNewAdsBonusesNotification")], At(Day + days{1} + 10h));
    EXPECT_EQ(pending[Id("kDay1Notification")], At(Day + days{2} + 10h));
    EXPECT_EQ(pending[Id("kDay3Notification")], At(Day + days{4} + 10h));
    EXPECT_EQ(pending[Id("kDay7Notification")], At(Day + days{8} + 10h));
}

TEST_F(LocalNotificationsTest, WithoutGiftsTheDaysCountFromThePauseAndWithoutLeaveNothingIsScheduled) {
    reminders->ScheduleOnPause(Day + 23h + 30min);
    EXPECT_TRUE(Pending().empty());

    Allow();
    reminders->ScheduleOnPause(Day + 23h + 30min);
    auto pending = Pending();
    EXPECT_EQ(pending.size(), 4u);
    EXPECT_FALSE(pending.contains(Id("kShopNewAdsBonusesNotification")));
    EXPECT_EQ(pending[Id("kDay1Notification")], At(Day + days{2} + 10h));
    EXPECT_EQ(pending[Id("kDay3Notification")], At(Day + days{4} + 10h));

    // Gifts already due give no shop reminder either.
    GiftsIn(-10);
    reminders->ScheduleOnPause(Day + 12h);
    EXPECT_FALSE(Pending().contains(Id("kShopNewAdsBonusesNotification")));
    for (const auto& entry : Device().Pending()) EXPECT_FALSE(entry.body.empty());

    // Coming back cancels them all.
    platform::FrameLoop::NotifyPause(false);
    platform::FrameLoop::NotifyPause(true);
    EXPECT_FALSE(Pending().empty());
    platform::FrameLoop::NotifyPause(false);
    EXPECT_TRUE(Pending().empty());
}

TEST_F(LocalNotificationsTest, ThePermissionIsAskedOnTheMapOnlyOnceThePlayerIsReady) {
    RegionMapMediator::Showed().Raise();
    EXPECT_EQ(Device().Permission(), platform::NotificationPermission::NotDetermined);
    castle->TryCompleteMap(0);
    castle->TryCompleteMap(1);
    tutorial->SetSteps(CombatTutorialStep::Completed, CastleTutorialStep::Completed,
                       Castle2TutorialStep::SetSecondHero);
    RegionMapMediator::Showed().Raise();
    EXPECT_EQ(Device().Permission(), platform::NotificationPermission::NotDetermined);
    FinishTutorials();
    RegionMapMediator::Showed().Raise();
    EXPECT_EQ(Device().Permission(), platform::NotificationPermission::Allowed);
}

}  // namespace state_tests
