/*
 * Drains SDL's event queue and turns each input event into a call to Input's injection methods.
 * Install registers PumpEvents as the event source; each pump first syncs text input, then passes
 * events one by one to Translate, except a quit, which goes to the frame loop. Mouse positions are
 * scaled from window points and finger positions from fractions of the screen. The one state kept
 * between events is the map from SDL finger ids to small pointer numbers.
 */
#include "platform/input/SdlInputTranslator.h"

#include "platform/input/Input.h"
#include "platform/input/ScreenFit.h"
#include "platform/scene/FrameLoop.h"

#include <map>

#include <SDL.h>

namespace platform {

namespace {

// Window points to screen pixels, y flipped so that it grows upwards.
glm::vec2 WindowToScreen(Uint32 windowId, int x, int y) {
    // A window 400 points wide with an 800-pixel drawable gives a scale of 2. An unknown window or
    // a zero size leaves the scale at 1.
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        int w = 0;
        int h = 0;
        int pw = 0;
        int ph = 0;
        SDL_GetWindowSize(window, &w, &h);
        SDL_GL_GetDrawableSize(window, &pw, &ph);
        if (w > 0 && h > 0 && pw > 0 && ph > 0) {
            scaleX = static_cast<float>(pw) / static_cast<float>(w);
            scaleY = static_cast<float>(ph) / static_cast<float>(h);
        }
    }
    // With a screen 1600 pixels high and a scale of 2, a window y of 100 becomes 1600 - 200 =
    // 1400.
    return {static_cast<float>(x) * scaleX, static_cast<float>(ScreenFit::Height()) - static_cast<float>(y) * scaleY};
}

PointerButton ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_RIGHT: return PointerButton::Right;
        case SDL_BUTTON_MIDDLE: return PointerButton::Middle;
        // Side buttons and other extra ones count as the left button.
        default: return PointerButton::Left;
    }
}

std::map<SDL_FingerID, int>& Fingers();

}  // namespace

bool SdlInputTranslator::Translate(const SDL_Event& event) {
    PointerInputEvent pointer;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL can also report touches as mouse events under this id; injecting those would
            // press twice for one tap.
            if (event.button.which == SDL_TOUCH_MOUSEID) return true;  // the finger events say it already
            pointer.type = event.type == SDL_MOUSEBUTTONDOWN ? PointerEventType::Down : PointerEventType::Up;
            pointer.pointerId = Input::MouseId;
            pointer.button = ButtonOf(event.button.button);
            pointer.position = WindowToScreen(event.button.windowID, event.button.x, event.button.y);
            Input::InjectPointer(pointer);
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
            pointer.type = PointerEventType::Move;
            pointer.pointerId = Input::MouseId;
            pointer.position = WindowToScreen(event.motion.windowID, event.motion.x, event.motion.y);
            Input::InjectPointer(pointer);
            return true;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return true;
            int x = 0;
            int y = 0;
            // The position is taken from SDL's mouse state, which is in window points like the
            // other mouse events.
            SDL_GetMouseState(&x, &y);
            // A flipped wheel reports its amounts with the opposite sign, so they are turned back
            // here.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            pointer.type = PointerEventType::Scroll;
            pointer.pointerId = Input::MouseId;
            pointer.position = WindowToScreen(event.wheel.windowID, x, y);
            pointer.scroll = {static_cast<float>(event.wheel.x) * flip, static_cast<float>(event.wheel.y) * flip};
            Input::InjectPointer(pointer);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const bool down = event.type == SDL_FINGERDOWN;
            auto& fingers = Fingers();
            int id = -1;
            if (auto it = fingers.find(event.tfinger.fingerId); it != fingers.end()) {
                id = it->second;
            } else if (down) {
                // Takes the lowest number not in use: with fingers 0 and 1 down, lifting 0 and
                // touching again gives 0, while the other finger stays 1.
                for (id = 0;; ++id) {
                    bool taken = false;
                    for (const auto& entry : fingers) taken = taken || entry.second == id;
                    if (!taken) break;
                }
                fingers[event.tfinger.fingerId] = id;
            } else {
                return true;  // a finger that went down before we were watching
            }
            pointer.type = down ? PointerEventType::Down
                                : (event.type == SDL_FINGERUP ? PointerEventType::Up : PointerEventType::Move);
            pointer.pointerId = id;
            // Finger coordinates run from 0 to 1 with y down, so no window scale applies: y 0.25
            // on a screen 2000 pixels high becomes 1500.
            pointer.position = {event.tfinger.x * static_cast<float>(ScreenFit::Width()),
                                (1.0f - event.tfinger.y) * static_cast<float>(ScreenFit::Height())};
            // The number is freed for the next touch, but the Up event already carries its copy.
            if (event.type == SDL_FINGERUP) fingers.erase(event.tfinger.fingerId);
            Input::InjectPointer(pointer);
            return true;
        }
        case SDL_TEXTINPUT: Input::InjectText(event.text.text); return true;
        case SDL_KEYDOWN: {
            switch (event.key.keysym.sym) {
                case SDLK_BACKSPACE: Input::InjectKey(EditKey::Backspace); break;
                case SDLK_DELETE: Input::InjectKey(EditKey::Delete); break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER: Input::InjectKey(EditKey::Return); break;
                case SDLK_ESCAPE: Input::InjectKey(EditKey::Escape); break;
                case SDLK_LEFT: Input::InjectKey(EditKey::Left); break;
                case SDLK_RIGHT: Input::InjectKey(EditKey::Right); break;
                case SDLK_HOME: Input::InjectKey(EditKey::Home); break;
                case SDLK_END: Input::InjectKey(EditKey::End); break;
                // Character keys end here; their text arrives separately as SDL_TEXTINPUT.
                default: return false;
            }
            return true;
        }
        default: return false;
    }
}

void SdlInputTranslator::SyncTextInput() {
    const bool wanted = Input::TextInputWanted();
    // Acts only on a change, so calling this every frame does not restart the text input.
    if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (wanted) SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void SdlInputTranslator::PumpEvents() {
    // Without SDL's video part there is no window to pump, and injected events still work.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    SyncTextInput();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // Translate's answer is ignored, so events that are not input are taken from the queue and
        // dropped.
        if (event.type == SDL_QUIT) FrameLoop::RequestQuit();
        else
            Translate(event);
    }
}

void SdlInputTranslator::Install() {
    Input::SetEventSource([] { PumpEvents(); });
}

namespace {
std::map<SDL_FingerID, int>& Fingers() {
    static std::map<SDL_FingerID, int> fingers;
    return fingers;
}
}  // namespace

}  // namespace platform
