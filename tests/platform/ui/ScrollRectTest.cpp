#include "platform/ui/ScrollRect.h"

#include "UiTestScene.h"

#include "platform/ui/Selectable.h"

#include <gtest/gtest.h>

using namespace platform;
using ui_test::UiTest;

namespace {

class ScrollViews : public UiTest {
protected:
    // A 400 x 400 masked view over content 400 x 1200 anchored at its top, with a button near the top.
    ScrollRect& MakeList(GameObject& parent, glm::vec2 position, bool vertical, RectTransform*& content) {
        auto& view = MakeImage("view", parent, position, {400, 400});
        view.GetGameObject().AddComponent<RectMask>();
        auto& scroll = view.GetGameObject().AddComponent<ScrollRect>();
        scroll.SetHorizontal(!vertical);
        scroll.SetVertical(vertical);
        content = &MakeRect("content", view.GetGameObject());
        if (vertical) {
            content->SetAnchors({0, 1}, {1, 1});
            content->SetPivot({0.5f, 1});
            content->SetSizeDelta({0, 1200});
        } else {
            content->SetAnchors({0, 0}, {0, 1});
            content->SetPivot({0, 0.5f});
            content->SetSizeDelta({1200, 0});
        }
        content->SetAnchoredPosition({0, 0});
        scroll.SetContent(content);
        return scroll;
    }
};

TEST_F(ScrollViews, DraggingMovesTheContentAndCancelsTheButtonClick) {
    RectTransform* content = nullptr;
    auto& scroll = MakeList(Root(), {0, 0}, true, content);
    auto& buttonImage = MakeImage("button", content->GetGameObject(), {0, 0}, {300, 120});
    buttonImage.GetRectTransform().SetAnchors({0.5f, 1}, {0.5f, 1});
    buttonImage.GetRectTransform().SetAnchoredPosition({0, -100});
    int clicks = 0;
    auto& button = buttonImage.GetGameObject().AddComponent<Button>();
    auto subscription = button.Clicked().Subscribe([&] { ++clicks; });
    RunFrames(1);
    // The button's centre sits 100 below the view's top edge (at canvas y 200).
    Tap({0, 100});
    EXPECT_EQ(clicks, 1);

    scroll.SetInertia(false);
    Drag({0, 100}, {0, 300}, 10);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(content->AnchoredPosition().y, 200, 0.5);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1 - 200.0f / 800.0f, 1e-3);
    EXPECT_FALSE(button.IsPressed());

    scroll.SetVerticalNormalizedPosition(0);  // the bottom
    EXPECT_NEAR(content->AnchoredPosition().y, 800, 1e-3);
    scroll.SetVerticalNormalizedPosition(1);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-3);
}

TEST_F(ScrollViews, AFlickGlidesAndSettlesInsideTheEnds) {
    RectTransform* content = nullptr;
    auto& scroll = MakeList(Root(), {0, 0}, true, content);
    RunFrames(1);
    Drag({0, -150}, {0, 50}, 4);  // 200 units in four frames
    const float released = content->AnchoredPosition().y;
    EXPECT_GT(scroll.Velocity().y, 1000);
    RunFrames(10);
    EXPECT_GT(content->AnchoredPosition().y, released + 50);  // still gliding
    RunFrames(600);
    EXPECT_EQ(scroll.Velocity(), glm::vec2(0.0f));
    EXPECT_GE(content->AnchoredPosition().y, 0);
    EXPECT_LE(content->AnchoredPosition().y, 800 + 0.5f);
}

TEST_F(ScrollViews, PullingPastAnEndStretchesAndSpringsBack) {
    RectTransform* content = nullptr;
    MakeList(Root(), {0, 0}, true, content);
    RunFrames(1);
    Down({0, 0});
    for (int i = 1; i <= 10; ++i) Move({0, -20.0f * static_cast<float>(i)});
    const float pulled = content->AnchoredPosition().y;
    EXPECT_LT(pulled, -20);   // it moved past the top...
    EXPECT_GT(pulled, -200);  // ...by less than the finger
    Up({0, -200});
    RunFrames(120);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.5);

    // Clamped views stop at the end.
    auto* scroll = content->GetGameObject().Parent()->GetComponent<ScrollRect>();
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    Drag({0, 0}, {0, -200}, 10);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-3);
}

TEST_F(ScrollViews, ADragAlongTheOtherAxisGoesToTheParentScrollView) {
    RectTransform* outerContent = nullptr;
    MakeList(Root(), {0, 0}, true, outerContent);
    RectTransform* stripContent = nullptr;
    auto& strip = MakeList(outerContent->GetGameObject(), {0, -200}, false, stripContent);
    strip.GetRectTransform().SetSizeDelta({400, 200});
    RunFrames(1);
    strip.SetInertia(false);
    strip.GetRectTransform().SetAnchors({0.5f, 1}, {0.5f, 1});
    strip.GetRectTransform().SetAnchoredPosition({0, -100});
    RunFrames(1);
    // The strip fills the view's top half (canvas y 0 to 200). Sideways, it scrolls itself.
    Drag({100, 100}, {-100, 100}, 10);
    EXPECT_NEAR(stripContent->AnchoredPosition().x, -200, 1e-3);
    EXPECT_EQ(outerContent->AnchoredPosition().y, 0);

    // Up and down, the list it lies in scrolls, and follows the finger from where it went down.
    outerContent->GetGameObject().Parent()->GetComponent<ScrollRect>()->SetInertia(false);
    Drag({0, 100}, {0, 250}, 10);
    EXPECT_NEAR(outerContent->AnchoredPosition().y, 150, 1e-3);
    EXPECT_NEAR(stripContent->AnchoredPosition().x, -200, 1e-3);
}

TEST_F(ScrollViews, TheWheelScrollsAndStopsAtTheEnds) {
    RectTransform* content = nullptr;
    auto& scroll = MakeList(Root(), {0, 0}, true, content);
    scroll.SetScrollSensitivity(100);
    RunFrames(1);
    PointerInputEvent wheel;
    wheel.type = PointerEventType::Scroll;
    wheel.position = Screen({0, 0});
    wheel.scroll = {0, -3};  // towards the player: further down the list
    Input::InjectPointer(wheel);
    RunFrames(1);
    EXPECT_NEAR(content->AnchoredPosition().y, 300, 1e-3);
    wheel.scroll = {0, -30};
    Input::InjectPointer(wheel);
    RunFrames(1);
    EXPECT_NEAR(content->AnchoredPosition().y, 800, 1e-3);
}

TEST_F(ScrollViews, NestedMasksClipDrawingAndRefuseHitsOutside) {
    auto& outer = MakeRect("outer", Root(), {0, 0}, {400, 400});
    outer.GetGameObject().AddComponent<RectMask>();
    auto& inner = MakeRect("inner", outer.GetGameObject(), {100, 0}, {400, 200});
    inner.GetGameObject().AddComponent<RectMask>().SetPadding({10, 0, 0, 0});
    auto& below = MakeImage("below", Root(), {0, 0}, {1000, 1000});
    below.GetGameObject().SetAsFirstSibling();
    auto& picture = MakeImage("picture", inner.GetGameObject(), {0, 0}, {600, 600});
    RunFrames(1);

    // Visible where both masks overlap: x from -90 (inner's left edge plus its padding) to 200, y -100 to 100.
    const auto& quads = canvas->DrawList().quads;
    ASSERT_EQ(quads.size(), 2u);
    const UIQuad& clipped = quads[1];
    EXPECT_EQ(clipped.vertices[0].position, glm::vec2(-90, -100));
    EXPECT_EQ(clipped.vertices[2].position, glm::vec2(200, 100));
    // Texture coordinates are cut with it: the picture spans x -200 to 400.
    EXPECT_NEAR(clipped.vertices[0].uv.x, 110.0f / 600.0f, 1e-5);
    EXPECT_NEAR(clipped.vertices[2].uv.x, 400.0f / 600.0f, 1e-5);
    EXPECT_FALSE(clipped.clip.has_value());

    EXPECT_EQ(TopAt({0, 0})->Name(), "picture");
    EXPECT_EQ(TopAt({-95, 0})->Name(), "below");  // inside the picture, outside the inner mask's padding
    EXPECT_EQ(TopAt({250, 0})->Name(), "below");  // outside the outer mask
    EXPECT_EQ(TopAt({0, 150})->Name(), "below");

    // A picture wholly outside the masks draws nothing; a turned one keeps the rectangle to scissor by.
    MakeImage("hidden", inner.GetGameObject(), {0, 300}, {50, 50});
    auto& turned = MakeImage("turned", inner.GetGameObject(), {0, 0}, {600, 50});
    turned.GetRectTransform().SetLocalEulerAngles({0, 0, 30});
    RunFrames(1);
    ASSERT_EQ(canvas->DrawList().quads.size(), 3u);
    ASSERT_TRUE(canvas->DrawList().quads[2].clip.has_value());
    EXPECT_EQ(*canvas->DrawList().quads[2].clip, UIRect::MinMax({-90, -100}, {200, 100}));
    (void)picture;
}

}  // namespace
