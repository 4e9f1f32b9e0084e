/*
 * Runs pointer input through the event system against small scenes and checks which object
 * receives which event, and in what order. The handler components append their object's name and
 * the event to one shared list, and each test compares that list after tapping, dragging or
 * holding. Which handler interfaces a component implements matters as much as what it does, since
 * an event goes up from the hit object to the first ancestor that handles it. New objects get a
 * frame before input reaches them.
 */
#include "../ui/UiTestScene.h"

#include "platform/input/EventSystem.h"
#include "platform/input/PointerHitFilter.h"
#include "platform/scene/FrameLoop.h"
#include "platform/ui/Selectable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;
using ui_test::UiTest;

namespace {

// Shared by the handler components in this file because the scene creates them and tests rarely
// hold them; the fixture empties it before each test.
std::vector<std::string> received;

// Takes every pointer event and writes down which object got it.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    void OnPointerDown(PointerEventData&) override { received.push_back(Name() + ".down"); }
    void OnPointerUp(PointerEventData&) override { received.push_back(Name() + ".up"); }
    void OnPointerClick(PointerEventData&) override { received.push_back(Name() + ".click"); }
    void OnBeginDrag(PointerEventData&) override { received.push_back(Name() + ".begin"); }
    void OnDrag(PointerEventData&) override {
        // Repeated drags on one object are folded into a single entry, so the expected lists do
        // not depend on how many frames a drag takes.
        if (received.empty() || received.back() != Name() + ".drag") received.push_back(Name() + ".drag");
    }
    void OnEndDrag(PointerEventData&) override { received.push_back(Name() + ".end"); }
};

// Has no down or up handler, so a tap leaves one entry. That makes it a clear marker for where a
// click ended up.
class ClickOnly : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { received.push_back(Name() + ".click"); }
};

// Leaves out the drag interfaces on purpose: a drag that starts here has to look for its handler
// among the ancestors.
class PressOnly : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    void OnPointerDown(PointerEventData&) override { received.push_back(Name() + ".down"); }
    void OnPointerUp(PointerEventData&) override { received.push_back(Name() + ".up"); }
    void OnPointerClick(PointerEventData&) override { received.push_back(Name() + ".click"); }
};

// The counterpart of PressOnly: it takes drags but neither presses nor clicks, like a scrolling
// list around its items.
class DragOnly : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void OnBeginDrag(PointerEventData&) override { received.push_back(Name() + ".begin"); }
    void OnDrag(PointerEventData&) override {
        if (received.empty() || received.back() != Name() + ".drag") received.push_back(Name() + ".drag");
    }
    void OnEndDrag(PointerEventData&) override { received.push_back(Name() + ".end"); }
};

class Refuse : public Component, public IPointerHitFilter {
public:
    // Refuses until a test changes it, so a newly added filter already lets hits through to what
    // lies behind.
    bool accept = false;
    bool AcceptsPointerHit(glm::vec2, const Camera*) const override { return accept; }
};

// A world raycaster that reports one object wherever the pointer is, as the board does for its cells.
class Everywhere : public PointerRaycaster {
public:
    // Must be set before the first raycast, since it is reported as the hit object without a
    // check.
    Handle<GameObject> target;
    void Raycast(const PointerEventData& pointer, std::vector<RaycastResult>& results) override {
        RaycastResult hit;
        hit.gameObject = target;
        hit.module = Handle<PointerRaycaster>(this);
        hit.distance = 10;
        results.push_back(hit);
    }
};

// Holds the press for a while, then uses it up so that the release does not click.
class LongPress : public Component, public IPointerDownHandler, public IPointerClickHandler {
public:
    // The wait outlives this call, so it takes shared ownership of the event data; a plain
    // reference could dangle. Forget lets the task run on without anyone awaiting it.
    void OnPointerDown(PointerEventData& data) override { Hold(data.shared_from_this()).Forget(); }
    void OnPointerClick(PointerEventData&) override { received.push_back("long.click"); }

private:
    Task<void> Hold(std::shared_ptr<PointerEventData> data) {
        // Unscaled time, so slowing or pausing the game clock does not lengthen the hold.
        co_await Delay(1.0, TimeKind::Unscaled);
        // The press may have ended during the wait; without this test a short tap would still fire
        // a second after it began.
        if (!data->pressed) co_return;
        // The release looks at this flag, so clearing it is what turns the coming click off.
        data->eligibleForClick = false;
        received.push_back("long.fired");
    }
};

class PointerDispatch : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The list is global and would otherwise carry entries over from the test before.
        received.clear();
    }
};

TEST_F(PointerDispatch, TheTopmostHitGetsTheEventAndItBubblesToTheFirstHandler) {
    auto& panel = MakeImage("panel", Root(), {0, 0}, {400, 400});
    panel.GetGameObject().AddComponent<ClickOnly>();
    auto& back = MakeImage("back", panel.GetGameObject(), {0, 0}, {200, 200});
    back.GetGameObject().AddComponent<Recorder>();
    // Drawn later, so on top; it has no handler, so its events go up to the panel.
    MakeImage("front", panel.GetGameObject(), {50, 0}, {200, 200});
    RunFrames(1);

    // The back image spans x from -100 to 100 and the front one from -50 to 150, so -80 meets only
    // the back and 80 meets both.
    Tap({-80, 0});  // only the back image is there
    Tap({80, 0});   // the front image covers the back one
    // The second tap skips "back" although it lies under the pointer: events climb from the front
    // image to its parent, the panel, and never go to a covered sibling. The panel handles only
    // clicks, so it adds a single entry.
    EXPECT_EQ(received, (std::vector<std::string>{"back.down", "back.up", "back.click", "panel.click"}));
    EXPECT_EQ(TopAt({80, 0})->Name(), "front");

    // A canvas with a higher sort order lies above; the world lies below every canvas.
    auto& world = GameObject::Create("world");
    world.AddComponent<Everywhere>().target = Handle<GameObject>(&world);
    Canvas& popup = Canvas::CreateRoot("popup");
    popup.SetSortOrder(5);
    MakeImage("popupImage", popup.GetGameObject(), {0, 0}, {100, 100});
    // The popup's 5 beats this canvas's 1, although both images cover the centre.
    canvas->SetSortOrder(1);
    RunFrames(1);
    EXPECT_EQ(TopAt({0, 0})->Name(), "popupImage");
    // At y 150 the pointer is above the front image, which ends at 100, but still within the
    // panel, which ends at 200.
    EXPECT_EQ(TopAt({150, 150})->Name(), "panel");
    // Outside the panel and the popup image no canvas reports a hit, so the world raycaster's
    // object is left as the topmost.
    EXPECT_EQ(TopAt({400, 400})->Name(), "world");
}

TEST_F(PointerDispatch, FiltersOnAncestorsLetTheHitPassThrough) {
    auto& below = MakeImage("below", Root(), {0, 0}, {300, 300});
    below.GetGameObject().AddComponent<ClickOnly>();
    // A bare rectangle without an image: it carries the filters for its button but catches no taps
    // itself.
    auto& dialog = MakeRect("dialog", Root(), {0, 0}, {300, 300});
    auto& filter = dialog.GetGameObject().AddComponent<Refuse>();
    auto& button = MakeImage("button", dialog.GetGameObject(), {0, 0}, {100, 100});
    button.GetGameObject().AddComponent<ClickOnly>();
    RunFrames(1);

    // The dialog is in front of "below", but its filter refuses the hit on the button, so the tap
    // falls through.
    Tap({0, 0});
    filter.accept = true;
    Tap({0, 0});
    // A group that does not block raycasts is a filter too; a group that ignores its parents is not.
    auto& group = dialog.GetGameObject().AddComponent<CanvasGroup>();
    group.SetBlocksRaycasts(false);
    Tap({0, 0});
    // The button's own group cuts it off from the dialog's group, so the button can be hit again
    // while that group still lets raycasts pass.
    button.GetGameObject().AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
    Tap({0, 0});
    // Not a raycast target: invisible to pointers.
    button.SetRaycastTarget(false);
    Tap({0, 0});
    // One entry for each of the five taps, in order; the switches between the two names show that
    // each change took effect.
    EXPECT_EQ(received,
              (std::vector<std::string>{"below.click", "button.click", "below.click", "button.click", "below.click"}));
}

TEST_F(PointerDispatch, MovingPastTheThresholdStartsADragAndCancelsTheClick) {
    auto& list = MakeImage("list", Root(), {0, 0}, {400, 400});
    list.GetGameObject().AddComponent<DragOnly>();
    auto& item = MakeImage("item", list.GetGameObject(), {0, 0}, {100, 100});
    item.GetGameObject().AddComponent<PressOnly>();
    RunFrames(1);
    // Set explicitly so that the distances below, 8 and 60, lie on either side of it.
    events->SetDragThreshold(10);

    Drag({0, 0}, {0, 8}, 2);  // under the threshold: a click
    // The list has no entry at all: a movement below the threshold does not even begin a drag.
    EXPECT_EQ(received, (std::vector<std::string>{"item.down", "item.up", "item.click"}));
    received.clear();

    Drag({0, 0}, {0, 60}, 3);
    // The drag goes to the list; the item it started on is released at once and never clicked.
    EXPECT_EQ(received, (std::vector<std::string>{"item.down", "list.begin", "item.up", "list.drag", "list.end"}));
}

TEST_F(PointerDispatch, TwoFingersAreTwoPointersAndPollingFollowsThem) {
    auto& left = MakeImage("left", Root(), {-200, 0}, {100, 100});
    left.GetGameObject().AddComponent<Recorder>();
    auto& right = MakeImage("right", Root(), {200, 0}, {100, 100});
    right.GetGameObject().AddComponent<Recorder>();
    RunFrames(1);
    // Both fingers are down before either is lifted, so each pointer has to remember its own
    // pressed object for its release and click.
    Down({-200, 0}, 0);
    Down({200, 0}, 1);
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).position, Screen({-200, 0}));
    Up({-200, 0}, 0);
    Up({200, 0}, 1);
    // A lifted finger is gone from polling once another frame has run.
    RunFrames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(received, (std::vector<std::string>{"left.down", "right.down", "left.up", "left.click", "right.up",
                                                  "right.click"}));

    PointerInputEvent mouse;
    mouse.type = PointerEventType::Down;
    // The mouse has an id of its own, so it is not mistaken for one of the fingers.
    mouse.pointerId = Input::MouseId;
    mouse.position = Screen({200, 0});
    Input::InjectPointer(mouse);
    RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButton(PointerButton::Left));
    // The button counts as newly pressed only in the frame that handles the press; one frame later
    // this is false although no release was sent.
    EXPECT_TRUE(Input::GetMouseButtonDown(PointerButton::Left));
    RunFrames(1);
    EXPECT_FALSE(Input::GetMouseButtonDown(PointerButton::Left));
}

TEST_F(PointerDispatch, ALongPressUsesUpThePressSoTheReleaseDoesNotClick) {
    auto& image = MakeImage("held", Root(), {0, 0}, {200, 200});
    image.GetGameObject().AddComponent<LongPress>();
    RunFrames(1);
    Down({0, 0});
    RunFrames(30);  // half a second
    Up({0, 0});
    // Released after half a second, the press is too short for the one-second hold, so it ends as
    // an ordinary click.
    EXPECT_EQ(received, (std::vector<std::string>{"long.click"}));
    received.clear();
    Down({0, 0});
    // 70 frames are about 1.17 seconds, enough to pass the hold. The wait left over from the first
    // press also runs out in this time and must add nothing, because its own press has ended.
    RunFrames(70);
    Up({0, 0});
    EXPECT_EQ(received, (std::vector<std::string>{"long.fired"}));
}

TEST_F(PointerDispatch, AHandlerThatThrowsIsLoggedAndTheGameGoesOn) {
    // Added to the object ahead of ClickOnly, to show that an exception in one handler does not
    // keep the click from the next.
    class Throws : public Component, public IPointerClickHandler {
    public:
        void OnPointerClick(PointerEventData&) override { throw std::runtime_error("handler failed"); }
    };
    auto& image = MakeImage("bad", Root(), {0, 0}, {200, 200});
    image.GetGameObject().AddComponent<Throws>();
    image.GetGameObject().AddComponent<ClickOnly>();
    RunFrames(1);
    // Has to be announced before the tap that causes it, as the error is logged while the click is
    // handled.
    testing_support::ExpectLoggedError("handler failed");
    Tap({0, 0});
    EXPECT_EQ(received, (std::vector<std::string>{"bad.click"}));
}

TEST_F(PointerDispatch, ButtonsSinkWhilePressedAndClickOnlyWhenInteractable) {
    auto& image = MakeImage("button", Root(), {0, 0}, {200, 100});
    auto& button = image.GetGameObject().AddComponent<Button>();
    int clicks = 0;
    auto subscription = button.Clicked().Subscribe([&] { ++clicks; });
    RunFrames(1);
    // The resting height comes from the quad that is actually drawn, so the test sees the visible
    // movement and not just a state.
    const float restingY = canvas->DrawList().quads.at(0).vertices[0].position.y;

    Down({0, 0});
    EXPECT_EQ(button.CurrentState(), Selectable::SelectionState::Pressed);
    // Y points up here, so sinking means a smaller value.
    EXPECT_FLOAT_EQ(canvas->DrawList().quads.at(0).vertices[0].position.y, restingY - button.PressSink());
    EXPECT_EQ(TopAt({0, -48})->Name(), "button");  // the hit area does not move
    Up({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(canvas->DrawList().quads.at(0).vertices[0].position.y, restingY);

    button.SetInteractable(false);
    // The tint is compared with the disabled colour only after these frames have run, not right
    // after the switch.
    RunFrames(10);
    Tap({0, 0});
    // The count stays at the one click made while the button was interactable.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.CurrentState(), Selectable::SelectionState::Disabled);
    EXPECT_EQ(image.TintColor(), button.Colors().disabled);

    button.SetInteractable(true);
    // The button itself is interactable again, so what stops the next tap is the group on the same
    // object: both must allow it.
    image.GetGameObject().AddComponent<CanvasGroup>().SetInteractable(false);
    RunFrames(1);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
