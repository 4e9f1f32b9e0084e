#pragma once
// Names of the 32 render layers. A camera draws the objects whose layer bit is in its culling
// mask; the 3D previews of dialogs, for one, live on their own layer.
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class LayerMask {
public:
    static constexpr int Default = 0;
    static constexpr int UI = 5;
    static constexpr int UI3D = 8;
    // Board figures held by a finger, drawn over the board.
    static constexpr int Top3D = 9;

    // The layer's index, or -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    // Names a layer; an index outside 0-31 throws std::out_of_range.
    static void Define(int layer, std::string name);
    static std::uint32_t Bit(int layer) { return layer >= 0 && layer < 32 ? (1u << layer) : 0u; }
    static constexpr std::uint32_t Everything = 0xFFFFFFFFu;
};

}  // namespace platform
