#pragma once
// The display's power setting as the game sees it: a fight keeps the screen awake, and afterwards the
// system's own sleep setting applies again.

namespace platform {

enum class SleepTimeout { SystemSetting, NeverSleep };

class Screen {
public:
    // Takes effect on the window system while a window is up; the value is kept either way.
    static void SetSleepTimeout(SleepTimeout timeout);
    static SleepTimeout GetSleepTimeout();
};

}  // namespace platform
