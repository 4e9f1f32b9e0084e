#pragma once
// The input layer: every pointer, text and key event enters through Inject*, whether it comes from the
// window (the SDL translator), from the playtest tool or from a test. The event system takes the queued
// events at the start of each frame, updates the polled state below and dispatches them. Positions are
// screen pixels from the bottom-left, y up.

#include "platform/input/PointerEventData.h"
#include "platform/input/PointerHandlers.h"

#include <glm/vec2.hpp>

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

enum class PointerEventType : std::uint8_t { Down, Move, Up, Scroll, Cancel };

struct PointerInputEvent {
    PointerEventType type = PointerEventType::Move;
    // Fingers count from 0; the mouse is -1 whatever the button (the button says which).
    int pointerId = -1;
    glm::vec2 position{0.0f};
    PointerButton button = PointerButton::Left;
    glm::vec2 scroll{0.0f};
};

struct TextInputEvent {
    std::string utf8;
};

struct KeyInputEvent {
    EditKey key = EditKey::Return;
};

using InputEvent = std::variant<PointerInputEvent, TextInputEvent, KeyInputEvent>;

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    static constexpr int MouseId = -1;

    static void InjectPointer(const PointerInputEvent& event);
    static void InjectText(std::string utf8);
    static void InjectKey(EditKey key);

    // Touches down this frame (and those that ended in it), the first being the primary one.
    static int TouchCount();
    static Touch GetTouch(int index);
    static bool GetMouseButton(PointerButton button);
    static bool GetMouseButtonDown(PointerButton button);
    static bool GetMouseButtonUp(PointerButton button);
    static glm::vec2 MousePosition();
    static glm::vec2 MouseScrollDelta();

    // Whether something being edited wants typed text; the window starts or stops the on-screen keyboard.
    static bool TextInputWanted();
    static void SetTextInputWanted(bool wanted);

    // Where events come from besides injection by code: the window's event pump. The event system calls
    // it at the start of each frame's dispatch, so what the player did this frame is handled this frame.
    static void SetEventSource(std::function<void()> poll);
    static void PollEventSource();

    // The event system's side: start a frame, take what was injected, and record each event as it is
    // dispatched, so that polling agrees with what handlers saw.
    static void BeginFrame();
    static std::vector<InputEvent> TakeQueued();
    static void Record(const PointerInputEvent& event);
    // Back to no touches, no buttons and nothing queued.
    static void Reset();
};

}  // namespace platform
