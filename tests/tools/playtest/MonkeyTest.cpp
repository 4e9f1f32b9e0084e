/*
 * Tests the two things the monkey relies on: spotting impossible counts in a saved document and
 * finding what a finger could press. The first test feeds JSON text to the checker and compares
 * the reported paths. The second starts a driver, builds a small canvas, runs frames and then asks
 * the driver what can be touched.
 */
#include "Monkey.h"

#include "PlaytestDriver.h"

#include "platform/core/Environment.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace playtest;

namespace {

// Only counts the player holds are checked: a missing index of -1 is no fault, a count of -1 is.
TEST(MonkeyChecks, FindsCountsBelowZeroAndNothingElse) {
    // Results are compared in order, and that order is by key, not by place in the text:
    // DefeatCounter is reported before Energy although it is written after it. Text that is not
    // JSON yields one finding instead of an exception.
    const struct {
        const char* document;
        std::vector<std::string> found;
    } cases[] = {
        {R"({"Resources":{"Resources":[{"Kind":"gold_coin","Count":5},{"Kind":"crystal","Count":-3}]}})",
         {"user.Resources.Resources[1].Count = -3"}},
        {R"({"Energy":{"Energy":-1},"DefeatCounter":-2})", {"user.DefeatCounter = -2", "user.Energy.Energy = -1"}},
        {R"({"TriesLeft":-1,"weaponIndex":-1,"MaxMapCompleted":-1,"ForwardedDeltaTime":-60})", {"user.TriesLeft = -1"}},
        {R"({"Heroes":[{"kind":"hr_knight","level":-1,"fusion":0}]})", {"user.Heroes[0].level = -1"}},
        {R"({"Count":0,"Stars":2})", {}},
        {"not json", {"user: the document does not read as JSON"}},
    };
    for (const auto& c : cases) EXPECT_EQ(NegativeCounts(c.document, "user"), c.found) << c.document;
}

// The monkey's targets: what answers a touch and is in reach, by name and where to touch it.
TEST(MonkeyTargets, ListsTheWidgetsAFingerCanTouch) {
    DriverOptions options;
    options.wallClockStart = 1'800'000'000.0;
    Driver driver(options);
    EXPECT_NEAR(platform::Environment::WallClockUnixSeconds(), 1'800'000'000.0, 60.0) << "starts on the clock given";
    auto& canvas = platform::Canvas::CreateRoot("TestCanvas");
    canvas.SetSortOrder(30000);
    // All boxes share one size, so those placed 200 apart vertically do not overlap, being 100
    // high.
    auto makeBox = [&](const char* name, glm::vec2 at, bool button) -> platform::GameObject& {
        auto& object = platform::GameObject::Create<platform::RectTransform>(name, canvas.GetGameObject());
        object.GetComponent<platform::RectTransform>()->SetSizeDelta({200, 100});
        object.GetComponent<platform::RectTransform>()->SetAnchoredPosition(at);
        object.AddComponent<platform::Picture>();
        if (button) object.AddComponent<platform::Button>();
        return object;
    };
    makeBox("Open", {0, 200}, true);
    makeBox("Hidden", {0, -200}, true);
    makeBox("Plain", {0, 0}, false);
    // Cover sits exactly over Hidden and is created after it, which puts it on top. It has no
    // button, so a plain picture is enough to block a touch.
    makeBox("Cover", {0, -200}, false);
    driver.RunFrames(2);
    const auto touchables = driver.Touchables();
    const auto has = [&](const char* name) {
        return std::any_of(touchables.begin(), touchables.end(), [&](const Touchable& t) { return t.name == name; });
    };
    EXPECT_TRUE(has("Open"));
    EXPECT_FALSE(has("Hidden")) << "covered by a picture above it";
    EXPECT_FALSE(has("Plain")) << "takes no touch";
    // Locate() and the list must agree on where to press. The loop checks nothing if "Open" is
    // absent, which the expectation above already reports.
    for (const auto& t : touchables)
        if (t.name == "Open") EXPECT_EQ(driver.Locate("Open", nullptr), t.point);
}

}  // namespace
