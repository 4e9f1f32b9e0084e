/*
 * Keeps the launch link and the event in function-local statics, made on first use, so static
 * initialisation order does not matter.
 */
#include "platform/device/DeepLinks.h"

namespace platform {
namespace {

std::string& Launch() {
    static std::string link;
    return link;
}

}  // namespace

const std::string& DeepLinks::LaunchLink() { return Launch(); }

void DeepLinks::SetLaunchLink(std::string link) { Launch() = std::move(link); }

Event<std::string>& DeepLinks::Activated() {
    static Event<std::string> event;
    return event;
}

}  // namespace platform
