/*
 * Holds the input state that game code can poll and the queue of events still to be dispatched,
 * all in one static State. Injected events only wait in the queue. BeginFrame opens a frame by
 * clearing what lasts one frame, TakeQueued hands the queue over, and Record applies the pointer
 * events one at a time as they are dispatched.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

struct State {
    std::vector<InputEvent> queue;
    std::vector<Touch> touches;
    std::array<bool, 3> mouse{};
    std::array<bool, 3> mouseDown{};
    std::array<bool, 3> mouseUp{};
    glm::vec2 mousePosition{0.0f};
    glm::vec2 scroll{0.0f};
    bool textWanted = false;
    std::function<void()> source;
};

State& S() {
    static State state;
    return state;
}

// The button arrays have three entries, so a button's enum value must lie between 0 and 2.
std::size_t Index(PointerButton button) { return static_cast<std::size_t>(button); }

}  // namespace

void Input::InjectPointer(const PointerInputEvent& event) { S().queue.emplace_back(event); }

void Input::InjectText(std::string utf8) { S().queue.emplace_back(TextInputEvent{std::move(utf8)}); }

void Input::InjectKey(EditKey key) { S().queue.emplace_back(KeyInputEvent{key}); }

int Input::TouchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = S().touches;
    if (index < 0 || index >= static_cast<int>(touches.size()))
        throw std::out_of_range("Input.GetTouch: no such touch");
    return touches[static_cast<std::size_t>(index)];
}

bool Input::GetMouseButton(PointerButton button) { return S().mouse[Index(button)]; }
bool Input::GetMouseButtonDown(PointerButton button) { return S().mouseDown[Index(button)]; }
bool Input::GetMouseButtonUp(PointerButton button) { return S().mouseUp[Index(button)]; }
glm::vec2 Input::MousePosition() { return S().mousePosition; }
glm::vec2 Input::MouseScrollDelta() { return S().scroll; }

bool Input::TextInputWanted() { return S().textWanted; }
void Input::SetTextInputWanted(bool wanted) { S().textWanted = wanted; }

void Input::BeginFrame() {
    auto& s = S();
    s.mouseDown = {};
    s.mouseUp = {};
    s.scroll = glm::vec2(0.0f);
    // Ended touches are removed here and not in Record, so they stay visible for the rest of the
    // frame in which they ended.
    std::erase_if(s.touches,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& touch : s.touches) {
        // A touch that gets no event this frame keeps this phase.
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = glm::vec2(0.0f);
    }
}

std::vector<InputEvent> Input::TakeQueued() {
    std::vector<InputEvent> taken;
    // The swap leaves an empty queue, so events injected while the batch is being handled wait for
    // the next call.
    taken.swap(S().queue);
    return taken;
}

void Input::Record(const PointerInputEvent& event) {
    auto& s = S();
    if (event.pointerId < 0) {
        s.mousePosition = event.position;
        const auto b = Index(event.button);
        if (event.type == PointerEventType::Down) {
            s.mouse[b] = true;
            s.mouseDown[b] = true;
        } else if (event.type == PointerEventType::Up || event.type == PointerEventType::Cancel) {
            // An up without a recorded down sets no edge. A press and release within one frame
            // leaves both edges set and the button itself up.
            if (s.mouse[b]) s.mouseUp[b] = true;
            s.mouse[b] = false;
        } else if (event.type == PointerEventType::Scroll) {
            s.scroll += event.scroll;
        }
        return;
    }
    auto it =
        std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == event.pointerId; });
    switch (event.type) {
        case PointerEventType::Down:
            if (it == s.touches.end()) {
                s.touches.push_back({event.pointerId, event.position, {0, 0}, TouchPhase::Began});
            } else {
                // A second down for a known finger restarts its touch instead of adding a
                // duplicate.
                it->position = event.position;
                it->phase = TouchPhase::Began;
            }
            break;
        case PointerEventType::Move:
            if (it != s.touches.end()) {
                // Several moves in a frame add up: x going from 5 to 8 to 12 gives 3 + 4 = 7.
                it->deltaPosition += event.position - it->position;
                it->position = event.position;
                // A touch that began this frame stays Began, so its start is not hidden by a move
                // that follows at once.
                if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
            }
            break;
        case PointerEventType::Up:
        case PointerEventType::Cancel:
            if (it != s.touches.end()) {
                it->position = event.position;
                it->phase = event.type == PointerEventType::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            }
            break;
        case PointerEventType::Scroll: break;
    }
}

void Input::SetEventSource(std::function<void()> poll) { S().source = std::move(poll); }

void Input::PollEventSource() {
    // Calls a copy, so the callback may replace the event source while it runs.
    if (auto source = S().source) source();
}

void Input::Reset() {
    // Taken out before the state is replaced and put back after, so polling goes on following a
    // reset.
    auto source = std::move(S().source);
    S() = State{};
    S().source = std::move(source);
}

}  // namespace platform
