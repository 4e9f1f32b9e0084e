#pragma once
// Turns the window's mouse, touch, wheel, text and key events into injected input, so that the game sees
// a real player exactly as it sees the playtest tool: through Input's injection and nothing else.
// Positions become screen pixels from the bottom-left.

union SDL_Event;

namespace platform {

class SdlInputTranslator {
public:
    // Injects what the event means for input; false when it is no input event.
    static bool Translate(const SDL_Event& event);
    // Starts or stops the window's text input (the on-screen keyboard) to match Input::TextInputWanted.
    static void SyncTextInput();
    // Takes every pending window event: input is translated, a close of the window asks the frame loop to
    // quit. Install makes it the input layer's event source, so the event system pumps it each frame.
    static void PumpEvents();
    static void Install();
};

}  // namespace platform
