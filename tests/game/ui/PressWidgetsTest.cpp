/*
 * Tests small touch and animation helpers: a button that tells a tap from a long press, a scale
 * animation with a pulse and a one-off pop, a panel dragged within bounds, and a path along an
 * arc. Input and time are simulated by the fixture, so the tests hold, drag and wait in exact
 * numbers of frames.
 */
#include "game/ui/PressWidgets.h"

#include "UiFixture.h"

#include "game/ui/Theme.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Picture.h"

#include <gtest/gtest.h>

using namespace Game;

namespace ui_game_test {

class PressWidgetsTest : public DialogTest {
protected:
    ExpandingButton& MakeButton() {
        auto& rect = Theme::Rect("Expanding", manager->canvas->GetGameObject());
        rect.SetSizeDelta({300, 150});
        auto& picture = rect.GetGameObject().AddComponent<platform::Picture>();
        auto& handler = rect.GetGameObject().AddComponent<PointerLongPressHandler>();
        auto& button = rect.GetGameObject().AddComponent<ExpandingButton>();
        button.m_LongPressHandler = platform::Handle<PointerLongPressHandler>(&handler);
        button.m_Graphic = platform::Handle<platform::Graphic>(&picture);
        // Wiring comes after the handler and the graphic are set, so the button has both when it
        // connects itself.
        button.Wire();
        // The counters belong to the fixture and keep running through a test, so later checks
        // compare against the earlier totals.
        button.SimpleClicked.Add(button, [this](ExpandingButton&) { ++taps; });
        button.LongClicked.Add(button, [this](ExpandingButton&) { ++longs; });
        return button;
    }
    // Holds the pointer on the middle of the screen for a number of frames of 1/100 s.
    void Hold(int frames) {
        Down({0, 0});
        RunFrames(frames, 0.01);
        Up({0, 0});
        RunFrames(1, 0.01);
    }
    int taps = 0;
    int longs = 0;
};

TEST_F(PressWidgetsTest, AShortPressTapsAndAHeldOneFiresTheLongPressAlone) {
    auto& button = MakeButton();
    // 98 frames of 0.01 s make 0.98 s, still a tap, while the 102 frames further down make 1.02 s
    // and count as a long press. The limit therefore lies close to one second.
    Hold(98);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(longs, 0);
    Hold(102);
    EXPECT_EQ(taps, 1);  // releasing after a long press does not tap
    EXPECT_EQ(longs, 1);

    button.SetInteractable(false);
    EXPECT_EQ(button.m_Graphic->Color(), button.m_NotInteractableColor);
    // A short and a long hold are both tried on the disabled button, and neither moves its
    // counter.
    Hold(30);
    Hold(102);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(longs, 1);
}

TEST_F(PressWidgetsTest, APopInterruptsThePulseAndThePulseComesBack) {
    auto& object = platform::GameObject::Create("Pop");
    auto& pop = object.AddComponent<ScaleAnimationComponent>();
    RunFrames(1);
    pop.ChangeLoop(true);
    RunFrames(6);
    EXPECT_GT(object.GetTransform().LocalScale().x, 1.0f);
    // The pop starts from scale 1 at once, whatever size the pulse had reached, so the two scales
    // do not add up.
    pop.PlayScale();
    EXPECT_EQ(object.GetTransform().LocalScale(), glm::vec3(1.0f));
    RunFrames(16);  // the pop lasts its whole duration, then the pulse runs on
    RunFrames(6);
    EXPECT_GT(object.GetTransform().LocalScale().x, 1.0f);
    // Ending the loop resets the scale immediately; the frames after it show that no leftover
    // animation moves it again.
    pop.ChangeLoop(false);
    EXPECT_EQ(object.GetTransform().LocalScale(), glm::vec3(1.0f));
    RunFrames(6);
    EXPECT_EQ(object.GetTransform().LocalScale(), glm::vec3(1.0f));
}

TEST_F(PressWidgetsTest, ADraggedPanelStaysInsideItsBounds) {
    auto& area = Theme::Rect("Area", manager->canvas->GetGameObject());
    area.SetSizeDelta({800, 800});
    auto& panel = Theme::Rect("Panel", area.GetGameObject());
    panel.SetSizeDelta({200, 200});
    panel.GetGameObject().AddComponent<platform::Picture>();
    auto& drag = panel.GetGameObject().AddComponent<UIDragMoveLazy>();
    drag.bounds = platform::Handle<platform::RectTransform>(&area);
    // The area reaches from -400 to 400 and the panel is 200 wide, so its centre can go no further
    // left than -300, although the drag asks for -900.
    Drag({0, 0}, {-900, 0});
    EXPECT_NEAR(panel.RectIn(area).x, -400, 0.5f);  // its left edge on the bounds' left edge
}

TEST_F(PressWidgetsTest, AnArcBendsSidewaysUnlessItRunsStraightAhead) {
    // Ten segments make eleven points, both ends included. They are evenly spaced over a length of
    // 10, so point i lies at z = i.
    const auto straight = TweenHelpers::GetArcPath({0, 0, 0}, {0, 0, 10}, 10, 0.5f);
    ASSERT_EQ(straight.size(), 11u);
    for (std::size_t i = 0; i < straight.size(); ++i) {
        EXPECT_FLOAT_EQ(straight[i].x, 0);
        EXPECT_FLOAT_EQ(straight[i].z, static_cast<float>(i));
    }
    const auto arc = TweenHelpers::GetArcPath({0, 0, 0}, {4, 0, 0}, 4, 0.5f);
    EXPECT_EQ(arc.front(), glm::vec3(0, 0, 0));
    EXPECT_EQ(arc.back(), glm::vec3(4, 0, 0));
    // Four segments make five points, so index 2 is the middle; an even straight line would have x
    // = 2 there.
    EXPECT_GT(arc[2].x, 2.0f);  // the middle leans towards the end's side
}

}  // namespace ui_game_test
