#pragma once
// What the operating system does for the game outside its window: the clipboard, and opening a web page
// or a mail link in the program the player uses for it.

#include <string>

namespace platform {

class SystemBridge {
public:
    virtual ~SystemBridge() = default;
    // Both answer whether the system took the request.
    virtual bool SetClipboardText(const std::string& text) = 0;
    virtual bool OpenUrl(const std::string& url) = 0;
};

// Through the window system while a window is up; before that, or with no display, the request is only
// written to the log.
class DesktopSystemBridge final : public SystemBridge {
public:
    bool SetClipboardText(const std::string& text) override;
    bool OpenUrl(const std::string& url) override;
};

}  // namespace platform
