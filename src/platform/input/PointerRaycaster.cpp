/*
 * Keeps one shared list of handles that enabling and disabling edit, and from which All builds a
 * fresh vector of the raycasters still alive.
 */
#include "platform/input/PointerRaycaster.h"

#include <algorithm>

namespace platform {

namespace {
std::vector<Handle<PointerRaycaster>>& Registry() {
    static std::vector<Handle<PointerRaycaster>> registry;
    return registry;
}
}  // namespace

std::vector<PointerRaycaster*> PointerRaycaster::All() {
    std::vector<PointerRaycaster*> all;
    for (const auto& handle : Registry())
        if (auto* raycaster = handle.TryGet()) all.push_back(raycaster);
    return all;
}

void PointerRaycaster::OnEnable() {
    auto& registry = Registry();
    // Removing its earlier entry along with the empty handles keeps a raycaster listed once, now
    // in last place.
    std::erase_if(registry, [this](const Handle<PointerRaycaster>& h) { return !h || h.TryGet() == this; });
    registry.emplace_back(this);
}

void PointerRaycaster::OnDisable() {
    std::erase_if(Registry(), [this](const Handle<PointerRaycaster>& h) { return !h || h.TryGet() == this; });
}

}  // namespace platform
