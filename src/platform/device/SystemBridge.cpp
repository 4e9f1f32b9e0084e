#include "platform/device/SystemBridge.h"

#include <SDL.h>

#include <cstdio>

namespace platform {

bool DesktopSystemBridge::SetClipboardText(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) == 0) {
        return true;
    }
    std::fprintf(stderr, "clipboard unavailable; text not copied: %s\n", text.c_str());
    return false;
}

bool DesktopSystemBridge::OpenUrl(const std::string& url) {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_OpenURL(url.c_str()) == 0) {
        return true;
    }
    std::fprintf(stderr, "no program to open links; not opened: %s\n", url.c_str());
    return false;
}

}  // namespace platform
