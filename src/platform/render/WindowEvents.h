#pragma once
// Pumps the window's events once a frame, before anything else of the input phase: pointer, text and key
// events go to the input layer; closing the window asks the game to quit; minimising and restoring raise
// the pause notice; a size change keeps the back buffer and the screen's size current.

#include "platform/core/Event.h"

namespace platform {

class Window;

class WindowEvents {
public:
    // Hooks the pump into the frame loop for this window; the subscription unhooks it.
    [[nodiscard]] static Subscription Attach(Window& window);
    // Pumps once now (the hook calls this).
    static void Pump(Window& window);
};

}  // namespace platform
