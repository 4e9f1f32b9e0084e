/*
 * Turns the frame's queued input into handler calls on scene objects. An enabled system hooks
 * ProcessInput into the input phase, which drains the queue and routes pointer events by type to
 * Press, Move, Release or Scroll. Each of these raycasts first, then works on the PointerEventData
 * kept per pointer id, where Press leaves the pressed and dragged objects for Move and Release to
 * use. Text and keys skip the raycast and go to the selected object.
 */
#include "platform/input/EventSystem.h"

#include "platform/core/StableSort.h"
#include "platform/core/Time.h"
#include "platform/render/Screen.h"

#include <algorithm>

namespace platform {

namespace {

Handle<EventSystem>& CurrentHandle() {
    static Handle<EventSystem> current;
    return current;
}

constexpr double DoubleClickSeconds = 0.3;

// Each mouse button has a pointer of its own with a negative id: enum value 0 gives -1, value 2
// gives -3. Ids from 0 up are treated as touches, so the two cannot collide.
int MousePointerId(PointerButton button) { return -1 - static_cast<int>(button); }

// Earlier criteria win outright: priority 1 with depth 0 beats priority 0 with depth 9. The first
// three prefer the larger value, distance the smaller.
bool IsOnTop(const RaycastResult& a, const RaycastResult& b) {
    if (a.priority != b.priority) return a.priority > b.priority;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.distance < b.distance;
}

}  // namespace

// Uses the raycast saved at the press, so the camera stays the same during a drag even when the
// pointer moves over something else.
const Camera* PointerEventData::PressEventCamera() const {
    auto* module = pointerPressRaycast.module.TryGet();
    return module != nullptr ? module->EventCamera() : nullptr;
}

const Camera* PointerEventData::EnterEventCamera() const {
    auto* module = pointerCurrentRaycast.module.TryGet();
    return module != nullptr ? module->EventCamera() : nullptr;
}

EventSystem* EventSystem::Current() { return CurrentHandle().TryGet(); }

void EventSystem::OnEnable() {
    // The system enabled last becomes the current one.
    CurrentHandle() = Handle<EventSystem>(this);
    _hook = FrameLoop::AddHook(FramePhase::Input, [this] { ProcessInput(); });
}

void EventSystem::OnDisable() {
    _hook.Reset();
    // Clears the handle only if it still names this system, so disabling an older one does not
    // unseat its successor.
    if (CurrentHandle().TryGet() == this) CurrentHandle().Reset();
}

void EventSystem::RaycastAll(const PointerEventData& pointer, std::vector<RaycastResult>& results) const {
    results.clear();
    auto raycasters = PointerRaycaster::All();
    // All raycasters are prepared before the first one casts. The enabled check comes afterwards,
    // so one that is switched off during preparation is left out.
    for (auto* raycaster : raycasters) raycaster->PrepareForRaycast();
    for (auto* raycaster : raycasters)
        if (raycaster->IsActiveAndEnabled()) raycaster->Raycast(pointer, results);
    StableSort(results, IsOnTop);
}

GameObject* EventSystem::ObjectAt(glm::vec2 screenPoint) const {
    PointerEventData probe;
    probe.position = screenPoint;
    std::vector<RaycastResult> results;
    RaycastAll(probe, results);
    return results.empty() ? nullptr : results.front().gameObject.TryGet();
}

void EventSystem::SetSelected(GameObject* object) {
    GameObject* old = _selected.TryGet();
    if (old == object) return;
    // Stored before the handlers run, so they already see the new selection through Selected(),
    // and selecting the same object again from within them ends at the check above.
    _selected = Handle<GameObject>(object);
    if (old != nullptr) Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    if (object != nullptr) Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

PointerEventData* EventSystem::Pointer(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : it->second.get();
}

// Answers from the last raycast made for this pointer and does not cast a new one.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* pointer = Pointer(pointerId);
    return pointer != nullptr && pointer->pointerCurrentRaycast.IsValid();
}

// The data is made on first use and sits behind a pointer in the map, so the reference stays valid
// while other ids come and go, until this id is erased.
PointerEventData& EventSystem::GetPointer(int pointerId, bool create) {
    auto& slot = _pointers[pointerId];
    if (!slot) {
        slot = std::make_shared<PointerEventData>();
        slot->pointerId = pointerId;
    }
    (void)create;
    return *slot;
}

void EventSystem::ProcessInput() {
    // Has to precede polling and dispatch: it clears the last frame's button edges and scroll,
    // which Record then fills for this frame.
    Input::BeginFrame();
    FrameLoop::Guarded("input events", [] { Input::PollEventSource(); });
    for (const auto& event : Input::TakeQueued()) {
        // A handler may have destroyed this system; the rest of the batch is then dropped.
        if (IsDestroyed()) return;
        if (const auto* pointer = std::get_if<PointerInputEvent>(&event)) ProcessPointer(*pointer);
        else if (const auto* text = std::get_if<TextInputEvent>(&event))
            ProcessText(*text);
        else if (const auto* key = std::get_if<KeyInputEvent>(&event))
            ProcessKey(*key);
    }
}

void EventSystem::Raycast(PointerEventData& pointer) {
    std::vector<RaycastResult> results;
    RaycastAll(pointer, results);
    pointer.pointerCurrentRaycast = results.empty() ? RaycastResult{} : results.front();
}

void EventSystem::ProcessPointer(const PointerInputEvent& event) {
    // Recorded before dispatch, so a handler that asks Input sees the state with this event
    // included.
    Input::Record(event);
    const bool mouse = event.pointerId < 0;
    auto place = [&](PointerEventData& pointer) {
        // Needs the old position, so it comes before the overwrite: from (10, 10) to (13, 9) the
        // delta is (3, -1).
        pointer.delta = event.position - pointer.position;
        pointer.position = event.position;
    };
    switch (event.type) {
        case PointerEventType::Down: {
            const int id = mouse ? MousePointerId(event.button) : event.pointerId;
            PointerEventData& pointer = GetPointer(id, true);
            if (pointer.pressed) Release(pointer, true);  // a press we never saw end
            pointer.button = event.button;
            place(pointer);
            // The stored position may date from an earlier gesture, and the jump from there is not
            // a movement.
            pointer.delta = glm::vec2(0.0f);
            Press(pointer);
            break;
        }
        case PointerEventType::Move: {
            if (mouse) {
                // A mouse move applies to every button's pointer, but only the held ones are
                // dispatched. With left and right both down, each runs its own drag.
                for (auto button : {PointerButton::Left, PointerButton::Right, PointerButton::Middle}) {
                    PointerEventData* pointer = Pointer(MousePointerId(button));
                    if (pointer == nullptr) continue;
                    place(*pointer);
                    if (pointer->pressed) Move(*pointer);
                }
                if (Pointer(MousePointerId(PointerButton::Left)) == nullptr) place(GetPointer(Input::MouseId, true));
            } else if (PointerEventData* pointer = Pointer(event.pointerId); pointer != nullptr && pointer->pressed) {
                place(*pointer);
                Move(*pointer);
            }
            break;
        }
        case PointerEventType::Up:
        case PointerEventType::Cancel: {
            const int id = mouse ? MousePointerId(event.button) : event.pointerId;
            PointerEventData* pointer = Pointer(id);
            if (pointer == nullptr || !pointer->pressed) break;
            // A release elsewhere first counts as a move, so a drag ends where the pointer was
            // lifted, and a quick flick with no move event in between can still become a drag.
            if (pointer->position != event.position) {
                place(*pointer);
                Move(*pointer);
            }
            Release(*pointer, event.type == PointerEventType::Cancel);
            // Mouse pointers are kept, because their last press and click time decide the count of
            // the next click.
            if (!mouse) _pointers.erase(id);
            break;
        }
        case PointerEventType::Scroll: {
            PointerEventData& pointer = GetPointer(mouse ? Input::MouseId : event.pointerId, true);
            place(pointer);
            pointer.scrollDelta = event.scroll;
            Scroll(pointer);
            // The data outlives this event, so the scroll must not show up in the pointer's next
            // one.
            pointer.scrollDelta = glm::vec2(0.0f);
            break;
        }
    }
}

void EventSystem::Press(PointerEventData& pointer) {
    Raycast(pointer);
    pointer.pressed = true;
    pointer.eligibleForClick = true;
    pointer.dragging = false;
    pointer.useDragThreshold = true;
    pointer.pressPosition = pointer.position;
    // A copy, since every later Move or Release overwrites the current raycast.
    pointer.pointerPressRaycast = pointer.pointerCurrentRaycast;
    GameObject* hit = pointer.pointerCurrentRaycast.gameObject.TryGet();

    // Pressing anything but the selected object ends its selection (an input field stops editing).
    if (GetEventHandler<ISelectHandler>(hit) != Selected()) SetSelected(nullptr);

    GameObject* pressed =
        ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(pointer); });
    // Without a handler for the press itself, the nearest click handler counts as pressed, so that
    // Release can still click it.
    if (pressed == nullptr) pressed = GetEventHandler<IPointerClickHandler>(hit);

    const double now = Time::UnscaledNow();
    // Time is measured from press to press on the same object. Presses at 1.00 s and 1.25 s count
    // 1 and 2; another at 1.60 s comes 0.35 s later and starts again at 1.
    if (pressed != nullptr && pressed == pointer.lastPress.TryGet() && now - pointer.clickTime < DoubleClickSeconds)
        ++pointer.clickCount;
    else
        pointer.clickCount = 1;
    pointer.clickTime = now;

    pointer.pointerPress = Handle<GameObject>(pressed);
    pointer.rawPointerPress = Handle<GameObject>(hit);
    // Looked up separately from the pressed object, so a button can take the press while a parent
    // of it takes the drag.
    GameObject* drag = GetEventHandler<IDragHandler>(hit);
    pointer.pointerDrag = Handle<GameObject>(drag);
    // Sent at the press, before any movement, so the handler can still turn off useDragThreshold
    // for this gesture.
    if (drag != nullptr)
        Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(pointer); });
}

void EventSystem::Move(PointerEventData& pointer) {
    Raycast(pointer);
    GameObject* drag = pointer.pointerDrag.TryGet();
    if (drag == nullptr) return;
    if (!pointer.dragging) {
        // Measured in a straight line from the press, not summed over steps. A threshold of 10
        // means 20 pixels at density 2, and still 10 at density 0.5, because the factor never
        // drops below 1.
        const float moved = glm::length(pointer.position - pointer.pressPosition);
        // The threshold is in points, so a finger travels as far on a dense screen.
        if (pointer.useDragThreshold && moved < _dragThreshold * std::max(1.0f, Screen::PixelDensity())) return;
        pointer.dragging = true;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(pointer); });
        drag = pointer.pointerDrag.TryGet();  // the handler may have handed the drag on
        if (drag == nullptr) return;
    }
    // A drag uses the press up: what was pressed is released and will not be clicked.
    if (GameObject* pressed = pointer.pointerPress.TryGet(); pressed != drag) {
        // An object that is both pressed and dragged does not get here and stays eligible for a
        // click. On later moves the pressed object is already empty, so the up event is not sent
        // twice.
        if (pressed != nullptr)
            Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer); });
        pointer.eligibleForClick = false;
        pointer.pointerPress.Reset();
        pointer.rawPointerPress.Reset();
    }
    Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(pointer); });
}

// Sends up, then click, then end drag, and only then clears the gesture, so the handlers still
// find its data. A cancelled press gets up and end drag but no click.
void EventSystem::Release(PointerEventData& pointer, bool cancelled) {
    Raycast(pointer);
    GameObject* hit = pointer.pointerCurrentRaycast.gameObject.TryGet();
    GameObject* pressed = pointer.pointerPress.TryGet();
    if (pressed != nullptr) Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer); });
    GameObject* clickTarget = GetEventHandler<IPointerClickHandler>(hit);
    // Read again because the up handler may have cleared or destroyed the pressed object.
    pressed = pointer.pointerPress.TryGet();
    if (!cancelled && pressed != nullptr && pressed == clickTarget && pointer.eligibleForClick)
        Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(pointer); });
    if (GameObject* drag = pointer.pointerDrag.TryGet(); drag != nullptr && pointer.dragging)
        Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(pointer); });
    // Empty if a drag took the press over, so the next press does not count as a double click.
    pointer.lastPress = pointer.pointerPress;
    pointer.pressed = false;
    pointer.eligibleForClick = false;
    pointer.dragging = false;
    pointer.pointerPress.Reset();
    pointer.rawPointerPress.Reset();
    pointer.pointerDrag.Reset();
}

void EventSystem::Scroll(PointerEventData& pointer) {
    Raycast(pointer);
    GameObject* hit = pointer.pointerCurrentRaycast.gameObject.TryGet();
    ExecuteHierarchy<IScrollHandler>(hit, [&](IScrollHandler& h) { h.OnScroll(pointer); });
}

void EventSystem::ProcessText(const TextInputEvent& event) {
    // With nothing selected, Execute receives null and the text is dropped.
    Execute<ITextInputHandler>(Selected(), [&](ITextInputHandler& h) { h.OnTextInput(event.utf8); });
}

void EventSystem::ProcessKey(const KeyInputEvent& event) {
    Execute<ITextInputHandler>(Selected(), [&](ITextInputHandler& h) { h.OnKey(event.key); });
}

}  // namespace platform
