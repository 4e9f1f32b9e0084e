#include "platform/render/WindowEvents.h"

#include "platform/input/ScreenFit.h"
#include "platform/input/SdlInputTranslator.h"
#include "platform/render/Window.h"
#include "platform/scene/FrameLoop.h"

#include <SDL.h>

namespace platform {
namespace {

bool minimised = false;

void SyncScreen(Window& window) {
    window.OnResized();
    const auto pixels = window.DrawableSize();
    ScreenFit::SetSize(pixels.x, pixels.y);
    Screen::SetSize(pixels, window.PixelDensity());
}

void OnWindowEvent(Window& window, const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE: FrameLoop::RequestQuit(); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            if (!minimised) {
                minimised = true;
                FrameLoop::NotifyPause(true);
            }
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (minimised) {
                minimised = false;
                FrameLoop::NotifyPause(false);
            }
            if (event.event != SDL_WINDOWEVENT_SHOWN) SyncScreen(window);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: SyncScreen(window); break;
        default: break;
    }
}

}  // namespace

Subscription WindowEvents::Attach(Window& window) {
    if (window.RenderingOff()) return {};
    SyncScreen(window);
    Window* target = &window;
    return FrameLoop::AddHook(FramePhase::Input, [target] { Pump(*target); });
}

void WindowEvents::Pump(Window& window) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            FrameLoop::RequestQuit();
            continue;
        }
        if (event.type == SDL_WINDOWEVENT) {
            if (event.window.windowID == window.Id()) OnWindowEvent(window, event.window);
            continue;
        }
        SdlInputTranslator::Translate(event);
    }
    SdlInputTranslator::SyncTextInput();
}

}  // namespace platform
