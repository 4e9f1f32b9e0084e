#include "PlaytestDriver.h"
#include "PlaytestScript.h"

#include "platform/core/Environment.h"
#include "platform/core/Task.h"
#include "platform/core/Time.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

using namespace playtest;

namespace {

TEST(PlaytestScript, ReadsEveryCommandAndRefusesBadLines) {
    const auto commands = ParseScript(
        "# a comment\n\nwait Play\ntap Play\nhold Card\ndrag cell:1,2 Sell\ntype  Aria Dawnblade\nadvance 1d2h\n"
        "shot a.png\ntree\ndrag-hold hero:a squad:3\nrelease\nclear\n");
    ASSERT_EQ(commands.size(), 11u);
    EXPECT_EQ(commands[8].kind, CommandKind::DragHold);
    EXPECT_EQ(commands[8].arguments, (std::vector<std::string>{"hero:a", "squad:3"}));
    EXPECT_EQ(commands[9].kind, CommandKind::Release);
    EXPECT_EQ(commands[10].kind, CommandKind::Clear);
    EXPECT_EQ(commands[3].arguments, (std::vector<std::string>{"cell:1,2", "Sell"}));
    EXPECT_EQ(commands[4].arguments[0], "Aria Dawnblade");
    EXPECT_DOUBLE_EQ(commands[5].seconds, 93600.0);
    EXPECT_EQ(commands[0].line, 3);
    for (const char* bad : {"jump Play", "tap", "tap a b", "advance soon", "advance 3", "drag a", "drag-hold a",
                            "release a", "clear all", "type"})
        EXPECT_THROW(ParseScript(bad), ScriptError) << bad;
    EXPECT_EQ(ParseDuration("90s"), 90.0);
    EXPECT_EQ(ParseDuration("h"), std::nullopt);
}

// The driver reaches a widget only where a finger could: a hidden or covered one is an error.
TEST(PlaytestDriver, TapsOnlyWhatIsVisibleAndUncovered) {
    Driver driver(DriverOptions{});
    auto& canvas = platform::Canvas::CreateRoot("TestCanvas");
    // Above the game's own screens, which start behind it.
    canvas.SetSortOrder(30000);
    auto makeBox = [&](const char* name) -> platform::GameObject& {
        auto& object = platform::GameObject::Create<platform::RectTransform>(name, canvas.GetGameObject());
        object.GetComponent<platform::RectTransform>()->SetSizeDelta({300, 200});
        object.AddComponent<platform::Picture>();
        return object;
    };
    auto& target = makeBox("Target");
    driver.RunFrames(2);
    std::string why;
    EXPECT_TRUE(driver.Locate("Target", &why)) << why;
    auto& cover = makeBox("Cover");
    driver.RunFrames(2);
    EXPECT_FALSE(driver.Locate("Target", &why));
    EXPECT_EQ(why, "'Target' is covered by 'Cover'");
    cover.SetActive(false);
    auto& group = target.AddComponent<platform::CanvasGroup>();
    group.SetAlpha(0.0f);
    driver.RunFrames(1);
    EXPECT_FALSE(driver.Locate("Target", &why));
    EXPECT_EQ(why, "'Target' is faded out");
    target.SetActive(false);
    driver.RunFrames(1);
    EXPECT_THROW(driver.Tap("Target"), PlaytestError);
    EXPECT_THROW(driver.Tap("cell:1,1"), PlaytestError);
    std::ostringstream tree;
    driver.Tree(tree);
    EXPECT_NE(tree.str().find("TestCanvas"), std::string::npos);
}

// Waiting is waiting with the game running: frames go by on the game's clock as well as the wall clock,
// so what the game times (a delay, a tween, a fight) has happened afterwards.
TEST(PlaytestDriver, AdvanceRunsTheGameForTheWholeWait) {
    Driver driver(DriverOptions{});
    const double gameStart = platform::Time::UnscaledNow();
    const double wallStart = platform::Environment::WallClockUnixSeconds();
    const auto framesStart = platform::Time::FrameCount();
    bool delayed = false;
    auto wait = [](bool* done) -> platform::Task<void> {
        co_await platform::Delay(1.5);
        *done = true;
    };
    auto task = wait(&delayed);
    driver.Advance(2.0);
    EXPECT_TRUE(delayed);
    EXPECT_NEAR(platform::Time::UnscaledNow() - gameStart, 2.0, 0.02);
    EXPECT_NEAR(platform::Environment::WallClockUnixSeconds() - wallStart, 2.0, 1e-4);
    EXPECT_EQ(platform::Time::FrameCount() - framesStart, 120u);

    // A day goes by on the wall clock in full; the game's clock moves by its longest frames meanwhile.
    const double gameBefore = platform::Time::UnscaledNow();
    const double wallBefore = platform::Environment::WallClockUnixSeconds();
    driver.Execute(ParseScript("advance 1d")[0], std::cout);
    EXPECT_NEAR(platform::Environment::WallClockUnixSeconds() - wallBefore, 86400.0, 1e-3);
    EXPECT_GT(platform::Time::UnscaledNow() - gameBefore, 300.0);
    EXPECT_LE(platform::Time::UnscaledNow() - gameBefore, 86400.0);
}

}  // namespace
