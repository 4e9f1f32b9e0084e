/*
 * Hands clipboard text and links to SDL, but only while its video subsystem is initialised. A
 * request counts as taken when SDL returns 0; in every other case it is logged and the answer is
 * false.
 */
#include "platform/device/SystemBridge.h"

#include "platform/core/Log.h"

#include <SDL.h>

namespace platform {

bool DesktopSystemBridge::SetClipboardText(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) == 0) {
        return true;
    }
    Log::Info("[device] no clipboard while no window is up; not copied: {}", text);
    return false;
}

bool DesktopSystemBridge::OpenUrl(const std::string& url) {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_OpenURL(url.c_str()) == 0) {
        return true;
    }
    Log::Info("[device] links cannot be opened while no window is up; not opened: {}", url);
    return false;
}

}  // namespace platform
