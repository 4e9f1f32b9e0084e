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
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

using namespace playtest;

namespace {

TEST(PlaytestScript, ReadsEveryCommandAndRefusesBadLines) {
    const auto commands = ParseScript(
        "# a comment\n\nwait Play\ntap Play\nhold Card\ndrag cell:1,2 Sell\ntype  Aria Dawnblade\nadvance 1d2h\n"
        "shot a.png\ntree\nscroll Run_Save\ndrag-hold hero:a squad:3\nrelease\nclear\n");
    ASSERT_EQ(commands.size(), 12u);
    EXPECT_EQ(commands[8].kind, CommandKind::Scroll);
    EXPECT_EQ(commands[8].arguments[0], "Run_Save");
    EXPECT_EQ(commands[9].kind, CommandKind::DragHold);
    EXPECT_EQ(commands[9].arguments, (std::vector<std::string>{"hero:a", "squad:3"}));
    EXPECT_EQ(commands[10].kind, CommandKind::Release);
    EXPECT_EQ(commands[11].kind, CommandKind::Clear);
    EXPECT_EQ(commands[3].arguments, (std::vector<std::string>{"cell:1,2", "Sell"}));
    EXPECT_EQ(commands[4].arguments[0], "Aria Dawnblade");
    EXPECT_DOUBLE_EQ(commands[5].seconds, 93600.0);
    EXPECT_EQ(commands[0].line, 3);
    for (const char* bad : {"jump Play", "tap", "tap a b", "advance soon", "advance 3", "drag a", "drag-hold a",
                            "release a", "clear all", "type", "scroll"})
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

// A row below the end of a scroll view is reached as a finger reaches it: by dragging the view, which
// takes the drag even where the finger lands on a button, until the row shows; then back up again.
TEST(PlaytestDriver, ScrollsAViewByDraggingUntilTheTargetShows) {
    Driver driver(DriverOptions{});
    auto& canvas = platform::Canvas::CreateRoot("TestCanvas");
    canvas.SetSortOrder(30000);
    // Kept while the game behind it moves on to its first screen.
    platform::GameObject::DontDestroyOnLoad(canvas.GetGameObject());
    auto& view = platform::GameObject::Create<platform::RectTransform>("View", canvas.GetGameObject());
    view.GetComponent<platform::RectTransform>()->SetSizeDelta({400, 300});
    view.AddComponent<platform::Picture>();
    view.AddComponent<platform::RectMask>();
    auto& content = platform::GameObject::Create<platform::RectTransform>("Content", view);
    auto& contentRect = *content.GetComponent<platform::RectTransform>();
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetSizeDelta({0, 30 * 100});
    auto& scroll = view.AddComponent<platform::ScrollRect>();
    scroll.SetContent(&contentRect);
    scroll.SetHorizontal(false);
    for (int i = 0; i < 30; ++i) {
        auto& row = platform::GameObject::Create<platform::RectTransform>("Row: " + std::to_string(i), content);
        auto& rect = *row.GetComponent<platform::RectTransform>();
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetSizeDelta({0, 90});
        rect.SetAnchoredPosition({0, -100.0f * static_cast<float>(i)});
        row.AddComponent<platform::Picture>();
        row.AddComponent<platform::Button>();
    }
    driver.RunFrames(2);
    std::string why;
    EXPECT_TRUE(driver.Locate("Row: 0", &why)) << why;
    EXPECT_FALSE(driver.Locate("Row: 27", nullptr));
    driver.ScrollTo("Row: 27");
    EXPECT_TRUE(driver.Locate("Row: 27", &why)) << why;
    EXPECT_FALSE(driver.Locate("Row: 0", nullptr));
    driver.ScrollTo("Row: 0");
    EXPECT_TRUE(driver.Locate("Row: 0", &why)) << why;
    // What lies in no scroll view, or nowhere, cannot be scrolled to.
    EXPECT_THROW(driver.ScrollTo("Nothing"), PlaytestError);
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
