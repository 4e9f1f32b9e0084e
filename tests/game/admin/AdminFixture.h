/*
 * Creates the administrator's object on demand and plays input against it as raw pointer events,
 * running frames so that the scene can react. CreateServices comes first in a test that looks for
 * widgets, because the searches start from the object it stores. Gestures go through the
 * platform's input queue, while TapNamed finds a control by its object's name and taps it.
 */
#pragma once
// The administrator's tools on the dialog bench: the persistent object with the service, the panel and
// the save and load tab, and the hidden gestures made with fingers and mouse buttons.

#include "../ui/UiFixture.h"

#include "game/admin/AdminPanel.h"
#include "game/admin/AdminService.h"
#include "game/admin/AdminWidgets.h"
#include "hollowgate/core/Hollowgate.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"

#include <string>

namespace admin_test {

class AdminTest : public ui_game_test::DialogTest {
protected:
    void CreateServices() {
        admin = &Game::AdminPanel::CreateServices();
        service = admin->GetComponent<Game::AdminService>();
        RunFrames(1);
    }

    // Both buttons share the mouse's one pointer id and the same spot, so the button field alone
    // tells them apart. The frame after each event lets it be seen before the next.
    void Mouse(platform::PointerEventType type, platform::PointerButton button) {
        platform::PointerInputEvent event;
        event.type = type;
        event.pointerId = platform::Input::MouseId;
        event.button = button;
        event.position = Screen({-500, -900});
        platform::Input::InjectPointer(event);
        RunFrames(1);
    }
    // Both buttons held together, then released.
    void MouseGesture() {
        Mouse(platform::PointerEventType::Down, platform::PointerButton::Left);
        Mouse(platform::PointerEventType::Down, platform::PointerButton::Right);
        Mouse(platform::PointerEventType::Up, platform::PointerButton::Left);
        Mouse(platform::PointerEventType::Up, platform::PointerButton::Right);
    }
    // One press of several fingers, lifted together.
    void FingerTap(int fingers) {
        // Finger i presses at x = -400 + 100 * i, so three fingers stand at -400, -300 and -200.
        // The lifts are injected with no frame between them.
        for (int i = 0; i < fingers; ++i) Down({-400.0f + 100.0f * static_cast<float>(i), -800}, i);
        for (int i = 0; i < fingers; ++i) platform::Input::InjectPointer(Finger(platform::PointerEventType::Up, i));
        RunFrames(1);
    }
    // Works out the same position from the id as FingerTap uses for its press, so a finger lifts
    // where it went down.
    static platform::PointerInputEvent Finger(platform::PointerEventType type, int id) {
        platform::PointerInputEvent event;
        event.type = type;
        event.pointerId = id;
        event.position = Screen({-400.0f + 100.0f * static_cast<float>(id), -800});
        return event;
    }
    void TriplTap() {
        for (int i = 0; i < 3; ++i) FingerTap(3);
    }

    // Null both before CreateServices and for a name that is not in the tree.
    platform::GameObject* Find(const std::string& name) const {
        return admin != nullptr ? Game::AdminUi::FindDeep(*admin, name) : nullptr;
    }
    // False for a missing object as well as a hidden one; a test that must tell these apart uses
    // Find.
    bool Shown(const std::string& name) const {
        auto* object = Find(name);
        return object != nullptr && object->ActiveInHierarchy();
    }
    // A failed ASSERT_NE leaves this method only. The calling test goes on without the tap.
    template <typename T>
    void TapNamed(const std::string& name) {
        auto* object = Find(name);
        ASSERT_NE(object, nullptr) << name;
        auto* control = object->GetComponent<T>();
        ASSERT_NE(control, nullptr) << name;
        TapOn(*control);
    }

    platform::GameObject* admin = nullptr;
    Game::AdminService* service = nullptr;
};

}  // namespace admin_test
