#pragma once
// Links that open the app: the one it was started with (on the desktop, a launch argument) and links
// that arrive while it runs. Handlers are called on the main thread, in the order they subscribed.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class DeepLinks {
public:
    using Handler = std::function<void(const std::string& link)>;

    // The link the app was opened with; empty when it was started plainly.
    static const std::string& LaunchLink();
    static void SetLaunchLink(std::string link);

    static std::uint64_t Subscribe(Handler handler);
    static void Unsubscribe(std::uint64_t id);

    // A link opens the running app: every handler hears of it.
    static void Activate(const std::string& link);
};

}  // namespace platform
