#pragma once
// Runs the frame loop until the game quits: closing the window, SIGINT or SIGTERM raise the quit notice
// and the loop finishes its frame; the caller then shuts the game down.

namespace platform {

class Application {
public:
    // SIGINT and SIGTERM ask the loop to quit at its next frame.
    static void InstallSignalHandlers();
    // Runs frames until a quit is requested, sleeping to the target frame rate in between. Returns the
    // exit code.
    static int Run();
    // Runs at most this many frames of the given length (on whatever clock the environment has).
    static int RunFrames(int frames, double dt);
    // Whether a signal asked for the quit.
    static bool SignalReceived();
};

}  // namespace platform
