#pragma once
// Links that open the app: held until the game save has loaded from the backend, then, when they have
// the framework's form (host "hglink" and a first path segment), sent to the backend to be processed.
#include "platform/core/Event.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace Hollowgate {

class DeepLinkHandler {
public:
    static constexpr const char* HOLLOW_GATE_DEEP_LINK_HOST = "hglink";
    DeepLinkHandler() = default;
    void Initialize();
    void OnDeepLinkActivated(const std::string& link);
    void ProcessDeepLink(const std::string& link);
    // The deep-link id of a framework link, or none for any other text.
    static std::optional<std::string> EnsureHollowgateDeepLink(const std::string& link);
    void SendProcessDeepLinkRequest(const std::string& id, std::function<void(bool, const std::string&)> callback = {});

private:
    bool _isGameLoaded = false;
    std::deque<std::string> _deepLinksQueue;
    platform::Subscription _gameSaveLoaded;
    platform::Subscription _activated;
};

}  // namespace Hollowgate
