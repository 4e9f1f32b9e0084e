/*
 * Looks layer names up in one process-wide table of 32 entries, built on first use with four names
 * filled in and changed through Define.
 */
#include "platform/render/LayerMask.h"

#include <array>
#include <stdexcept>

namespace platform {
namespace {

std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[LayerMask::Default] = "Default";
        n[LayerMask::UI] = "UI";
        n[LayerMask::UI3D] = "UI3D";
        n[LayerMask::Top3D] = "Top3D";
        return n;
    }();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold an empty string, so without this check an empty name would match the
    // first of them.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < 32; ++i) {
        // If two layers share a name, the lower index wins.
        if (names[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    return Names()[static_cast<std::size_t>(layer)];
}

void LayerMask::Define(int layer, std::string name) {
    if (layer < 0 || layer >= 32) throw std::out_of_range("A layer index is 0 to 31");
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

}  // namespace platform
