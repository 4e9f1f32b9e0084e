/*
 * Runs frames until a quit is requested and turns SIGINT and SIGTERM into such a request. The
 * handler only stores an atomic flag, which the loops poll between frames, because the quit notice
 * calls handlers that must not run inside a signal handler.
 */
#include "platform/scene/Application.h"

#include "platform/core/Log.h"
#include "platform/scene/FrameLoop.h"

#include <atomic>
#include <csignal>

namespace platform {
namespace {

std::atomic<bool> signalled{false};

extern "C" void OnQuitSignal(int) { signalled.store(true); }

void CheckSignal() {
    if (signalled.load() && !FrameLoop::QuitRequested()) FrameLoop::RequestQuit();
}

}  // namespace

void Application::InstallSignalHandlers() {
    struct sigaction action{};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int Application::Run() {
    while (!FrameLoop::QuitRequested()) {
        CheckSignal();
        FrameLoop::RunFrame();
        CheckSignal();
        // A quit raised during the frame skips the sleep, so the exit does not wait for the frame
        // rate.
        if (!FrameLoop::QuitRequested()) FrameLoop::WaitForNextFrame();
    }
    return 0;
}

int Application::RunFrames(int frames, double dt) {
    for (int i = 0; i < frames && !FrameLoop::QuitRequested(); ++i) {
        CheckSignal();
        FrameLoop::RunFrame(dt);
    }
    return 0;
}

bool Application::SignalReceived() { return signalled.load(); }

}  // namespace platform
