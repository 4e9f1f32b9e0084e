#pragma once
// The integer coordinate of a hex board cell: column x and row y in odd-q offset layout. The same pair
// also carries axial coordinates and offsets where the hex geometry says so.

#include <cstdint>

namespace Game {

struct CellPosition {
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend bool operator==(const CellPosition&, const CellPosition&) = default;
};

}  // namespace Game
