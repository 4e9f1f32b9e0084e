/*
 * Drives the ticker with a fake wall clock and records the timestamp and new-day flag it sends,
 * plus the clock reading when each tick arrives. The run starts shortly before midnight, so a day
 * change falls among the first three ticks.
 */
#include "game/ui/UITimeTicker.h"

#include "platform/scene/GameObject.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using namespace Game;

namespace {

class UITimeTickerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The zone is pinned so that a local midnight coincides with the constant below; tzset
        // makes the C library read the changed variable.
        setenv("TZ", "UTC", 1);
        tzset();
    }
};

constexpr double Midnight = 1'782'864'000.0;  // a midnight in UTC

}  // namespace

TEST_F(UITimeTickerTest, TicksJustAfterEachWholeSecondAndFlagsTheFirstTickOfANewDay) {
    // The first whole second, Midnight - 1, is 0.3 s away, so the second tick is midnight itself
    // and the only one of the three flagged.
    clock->SetWallClock(Midnight - 1.3);
    auto& object = platform::GameObject::Create("Ticker");
    auto& ticker = object.AddComponent<UITimeTicker>();
    std::vector<std::pair<std::int64_t, bool>> ticks;
    std::vector<double> at;
    ticker.Ticked().Add([&](const UITimeTicker::TickArgs& args) {
        ticks.emplace_back(args.UnixTimestamp, args.IsNewDay);
        at.push_back(platform::Environment::WallClockUnixSeconds());
    });
    RunFrames(180);
    ASSERT_GE(ticks.size(), 3u);
    EXPECT_EQ(ticks[0], std::make_pair(static_cast<std::int64_t>(Midnight) - 1, false));
    EXPECT_EQ(ticks[1], std::make_pair(static_cast<std::int64_t>(Midnight), true));
    EXPECT_EQ(ticks[2], std::make_pair(static_cast<std::int64_t>(Midnight) + 1, false));
    EXPECT_NEAR(at[0], Midnight - 1.0, 1.0 / 30);

    // Turning it off and on again runs one loop, not two.
    object.SetActive(false);
    object.SetActive(true);
    ticks.clear();
    RunFrames(120);
    // Two loops would have sent four ticks in these two seconds.
    EXPECT_EQ(ticks.size(), 2u);
}
