#pragma once
// A UI test bench: a 1080x1920 screen (one canvas unit per pixel, the canvas's centre at the screen's
// centre), a root overlay canvas, an event system, and helpers to build rectangles and press pointers.

#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/input/ScreenFit.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Picture.h"
#include "support/TestSupport.h"

#include <glm/glm.hpp>

namespace ui_test {

class UiTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::Input::Reset();
        platform::ScreenFit::SetSize(1080, 1920);
        events = &platform::GameObject::Create("EventSystem").AddComponent<platform::EventSystem>();
        canvas = &platform::Canvas::CreateRoot("Canvas");
    }

    platform::GameObject& Root() { return canvas->GetGameObject(); }

    // A rectangle under the parent with centred anchors, at a position (of its pivot) and size.
    static platform::RectTransform& MakeRect(const char* name, platform::GameObject& parent,
                                             glm::vec2 position = {0, 0}, glm::vec2 size = {100, 100}) {
        auto& object = platform::GameObject::Create<platform::RectTransform>(name, parent);
        auto& rect = static_cast<platform::RectTransform&>(object.GetTransform());
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }
    static platform::Picture& MakeImage(const char* name, platform::GameObject& parent, glm::vec2 position = {0, 0},
                                        glm::vec2 size = {100, 100}) {
        return MakeRect(name, parent, position, size).GetGameObject().AddComponent<platform::Picture>();
    }

    // Screen pixels of a canvas point: the canvas is centred and unscaled.
    static glm::vec2 Screen(glm::vec2 canvasPoint) { return canvasPoint + glm::vec2(540, 960); }

    void Pointer(platform::PointerEventType type, glm::vec2 canvasPoint, int id = 0) {
        platform::PointerInputEvent event;
        event.type = type;
        event.pointerId = id;
        event.position = Screen(canvasPoint);
        platform::Input::InjectPointer(event);
        RunFrames(1);
    }
    void Down(glm::vec2 p, int id = 0) { Pointer(platform::PointerEventType::Down, p, id); }
    void Move(glm::vec2 p, int id = 0) { Pointer(platform::PointerEventType::Move, p, id); }
    void Up(glm::vec2 p, int id = 0) { Pointer(platform::PointerEventType::Up, p, id); }
    void Tap(glm::vec2 p, int id = 0) {
        Down(p, id);
        Up(p, id);
    }
    // Presses at `from`, moves to `to` in even steps, one frame each, and releases there.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 8, int id = 0) {
        Down(from, id);
        for (int i = 1; i <= steps; ++i)
            Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)), id);
        Up(to, id);
    }

    platform::GameObject* TopAt(glm::vec2 canvasPoint) { return events->ObjectAt(Screen(canvasPoint)); }

    platform::EventSystem* events = nullptr;
    platform::Canvas* canvas = nullptr;
};

}  // namespace ui_test
