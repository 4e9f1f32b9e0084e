#include "platform/device/DeepLinks.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

struct State {
    std::string launchLink;
    std::vector<std::pair<std::uint64_t, DeepLinks::Handler>> handlers;
    std::uint64_t nextId = 1;
};

State& Shared() {
    static State state;
    return state;
}

}  // namespace

const std::string& DeepLinks::LaunchLink() { return Shared().launchLink; }

void DeepLinks::SetLaunchLink(std::string link) { Shared().launchLink = std::move(link); }

std::uint64_t DeepLinks::Subscribe(Handler handler) {
    auto& state = Shared();
    state.handlers.emplace_back(state.nextId, std::move(handler));
    return state.nextId++;
}

void DeepLinks::Unsubscribe(std::uint64_t id) {
    std::erase_if(Shared().handlers, [id](const auto& entry) { return entry.first == id; });
}

void DeepLinks::Activate(const std::string& link) {
    // Over a copy, so a handler may subscribe or unsubscribe while the link is handed out.
    auto handlers = Shared().handlers;
    for (const auto& [id, handler] : handlers) {
        if (handler) {
            handler(link);
        }
    }
}

}  // namespace platform
