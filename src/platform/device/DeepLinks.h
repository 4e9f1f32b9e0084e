#pragma once
// Links that open the app: the one it was started with (on the desktop, a launch argument) and links
// that arrive while it runs, raised on the main thread.

#include "platform/core/Event.h"

#include <string>

namespace platform {

class DeepLinks {
public:
    // The link the app was opened with; empty when it was started plainly.
    static const std::string& LaunchLink();
    static void SetLaunchLink(std::string link);

    // Raised with each link that opens the running app.
    static Event<std::string>& Activated();
};

}  // namespace platform
