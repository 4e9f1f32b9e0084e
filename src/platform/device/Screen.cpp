/*
 * Remembers the chosen sleep timeout in a static and passes it to SDL's screen saver switch only
 * while SDL's video subsystem is initialised; otherwise the value is just stored.
 */
#include "platform/device/Screen.h"

#include <SDL.h>

namespace platform {

namespace {
SleepTimeout& Current() {
    static SleepTimeout timeout = SleepTimeout::SystemSetting;
    return timeout;
}
}  // namespace

void Screen::SetSleepTimeout(SleepTimeout timeout) {
    Current() = timeout;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (timeout == SleepTimeout::NeverSleep) SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

SleepTimeout Screen::GetSleepTimeout() { return Current(); }

}  // namespace platform
