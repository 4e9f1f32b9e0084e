/*
 * Checks the arithmetic that turns anchors, pivot, position and size into rectangles, from a child
 * inside its parent up to the root canvas on the screen. The first three tests place children
 * under a parent made by MakeRect and compare RectIn with hand-worked numbers in the parent's
 * space, y up. The last resizes the screen and reads the canvas's scale, size and safe area.
 * Rectangles are read straight after the setters, without running a frame, so a change has to show
 * at once.
 */
#include "platform/ui/RectTransform.h"

#include "UiTestScene.h"

#include <gtest/gtest.h>

using namespace platform;
using ui_test::UiTest;

namespace {

void ExpectRect(const UIRect& actual, const UIRect& expected, const std::string& label) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << label;
    EXPECT_NEAR(actual.width, expected.width, 1e-3) << label;
    EXPECT_NEAR(actual.height, expected.height, 1e-3) << label;
}

class RectTransformMath : public UiTest {};

// The size is the span between the anchors plus the size delta; the pivot lies at the anchored
// position, measured from the anchors' reference point. For "top strip" the anchors span 400 x 0,
// so the size is 400 x 60; the pivot, on its top edge, sits at 100 - 10 = 90, which puts the
// bottom at 30.
TEST_F(RectTransformMath, AnchorsPivotPositionAndSizeGiveTheRectangleInTheParent) {
    // The parent is 400 x 200 with its pivot in the middle, so its own rectangle runs from (-200, -100).
    auto& parent = MakeRect("parent", Root(), {0, 0}, {400, 200});
    struct Case {
        const char* label;
        glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        UIRect expected;  // in the parent's space
    };
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}},
        {"moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, -10}, {100, 50}, {-20, -35, 100, 50}},
        {"bottom-left anchor, corner pivot", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {-190, -80, 100, 50}},
        {"top-right anchor and pivot", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 50}, {100, 50, 100, 50}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-200, -100, 400, 200}},
        {"stretched with inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {-180, -90, 360, 180}},
        {"stretched, pivot ignored", {0, 0}, {1, 1}, {0, 1}, {0, 0}, {0, 0}, {-200, -100, 400, 200}},
        {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 60}, {-200, 30, 400, 60}},
        {"left half", {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 0}, {-200, -100, 200, 200}},
    };
    for (const auto& c : cases) {
        auto& child = MakeRect(c.label, parent.GetGameObject());
        child.SetAnchors(c.anchorMin, c.anchorMax);
        child.SetPivot(c.pivot);
        child.SetSizeDelta(c.sizeDelta);
        child.SetAnchoredPosition(c.position);
        ExpectRect(child.RectIn(parent), c.expected, c.label);
        EXPECT_EQ(child.AnchoredPosition(), c.position) << c.label;
    }
}

TEST_F(RectTransformMath, OffsetsMoveTheCornersAndInsetsPlaceFromAnEdge) {
    auto& parent = MakeRect("parent", Root(), {0, 0}, {400, 200});
    auto& child = MakeRect("child", parent.GetGameObject());
    child.SetAnchors({0, 0}, {1, 1});
    // Each offset is measured from its own anchor corner: the lower left lands at (-200 + 10, -100
    // + 20), the upper right at (200 - 30, 100 - 40), leaving 360 x 140.
    child.SetOffsetMin({10, 20});
    child.SetOffsetMax({-30, -40});
    ExpectRect(child.RectIn(parent), {-190, -80, 360, 140}, "offsets");
    EXPECT_EQ(child.OffsetMin(), glm::vec2(10, 20));
    EXPECT_EQ(child.OffsetMax(), glm::vec2(-30, -40));

    auto& row = MakeRect("row", parent.GetGameObject());
    // Each call settles one axis, so both are needed. The top edge lies at 100 - 25 = 75, and 50
    // of height puts the bottom at 25.
    row.SetInsetAndSizeFromParentEdge(RectEdge::Top, 25, 50);
    row.SetInsetAndSizeFromParentEdge(RectEdge::Left, 5, 80);
    ExpectRect(row.RectIn(parent), {-195, 25, 80, 50}, "inset from the top-left");

    // Axis 0 is the width. The child is still stretched across 400, so the result must be the
    // final width and not an addition to the span.
    child.SetSizeWithCurrentAnchors(0, 100);
    EXPECT_FLOAT_EQ(child.Size().x, 100);
}

TEST_F(RectTransformMath, ChildrenFollowTheirParentAndHearOfSizeChanges) {
    auto& parent = MakeRect("parent", Root(), {0, 0}, {400, 200});
    auto& stretched = MakeRect("stretched", parent.GetGameObject());
    stretched.Stretch();
    auto& pinned = MakeRect("pinned", parent.GetGameObject(), {0, 0}, {20, 20});
    pinned.SetAnchors({1, 1}, {1, 1});
    // Counting begins after Stretch, so only the parent's resizes below can add to it.
    int changes = 0;
    auto subscription = stretched.SizeChanged().Subscribe([&] { ++changes; });

    parent.SetSizeDelta({600, 300});
    EXPECT_EQ(stretched.Size(), glm::vec2(600, 300));
    EXPECT_EQ(changes, 1);
    // The pivot is the middle, so the centre sits on the corner (300, 150) and the rectangle
    // starts 10 before it on both axes.
    ExpectRect(pinned.RectIn(parent), {290, 140, 20, 20}, "pinned to the top-right corner");
    parent.SetSizeDelta({600, 300});
    EXPECT_EQ(changes, 1);  // no change, no call

    // Moving the transform directly moves the anchored position with it, as tweens expect.
    pinned.SetLocalPosition({250, 100, 0});
    // The anchor corner is at (300, 150), so local (250, 100) is 50 short on each axis.
    EXPECT_EQ(pinned.AnchoredPosition(), glm::vec2(-50, -50));

    auto corners = stretched.WorldCorners();
    EXPECT_EQ(glm::vec2(corners[0]), Screen({-300, -150}));
    EXPECT_EQ(glm::vec2(corners[2]), Screen({300, 150}));
}

TEST_F(RectTransformMath, RootCanvasFitsTheFrameToTheScreen) {
    struct Case {
        int width, height;
        float scale;
        glm::vec2 canvasSize;
    };
    const Case cases[] = {
        {1080, 1920, 1.0f, {1080, 1920}},            // the design size
        {540, 960, 0.5f, {1080, 1920}},              // the default window
        {540, 1260, 0.5f, {1080, 2520}},             // 9:21 grows taller
        {1280, 720, 0.375f, {1280 / 0.375f, 1920}},  // wide: fit the height
    };
    // The smaller of width / 1080 and height / 1920 wins: 1280 x 720 gives 1.185 and 0.375, so
    // 0.375. The wide case must stay last, because the safe area check after the loop uses the
    // screen it leaves behind.
    for (const auto& c : cases) {
        platform::ScreenFit::SetSize(c.width, c.height);
        Canvas::ForceUpdateCanvases();
        EXPECT_FLOAT_EQ(canvas->ScaleFactor(), c.scale) << c.width << "x" << c.height;
        EXPECT_NEAR(canvas->GetRectTransform().Size().x, c.canvasSize.x, 1e-2);
        EXPECT_NEAR(canvas->GetRectTransform().Size().y, c.canvasSize.y, 1e-2);
    }
    // In the wide window the content column is 9:16 and centred.
    const UIRect safe = canvas->SafeAreaRect();
    EXPECT_NEAR(safe.width, 1080, 1e-2);
    EXPECT_NEAR(safe.height, 1920, 1e-2);
    EXPECT_NEAR(safe.Center().x, 0, 1e-2);

    platform::ScreenFit::SetSize(1080, 1920);
    platform::ScreenFit::SetDeviceSafeArea(
        platform::ScreenRect{0, 0, 1080, 1800});  // a notch takes 120 pixels at the top
    const UIRect notched = canvas->SafeAreaRect();
    EXPECT_NEAR(notched.YMax(), 960 - 120, 1e-2);
    EXPECT_NEAR(canvas->ScreenToCanvasPoint({540, 960}).x, 0, 1e-3);
}

}  // namespace
