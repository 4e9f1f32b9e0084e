#pragma once
// The integer coordinate of a hex board cell: column x and row y in odd-q offset layout. The same pair
// also carries axial coordinates (q, r) and offsets where the hex geometry says so. CubePosition is the
// three-integer cube form with x + y + z = 0.

#include <cstddef>
#include <functional>

namespace Game {

struct CellPosition {
    int x = 0;
    int y = 0;

    constexpr CellPosition() = default;
    constexpr CellPosition(int column, int row) : x(column), y(row) {}

    friend constexpr bool operator==(const CellPosition&, const CellPosition&) = default;
};

struct CubePosition {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr CubePosition() = default;
    constexpr CubePosition(int cx, int cy, int cz) : x(cx), y(cy), z(cz) {}

    friend constexpr bool operator==(const CubePosition&, const CubePosition&) = default;
};

}  // namespace Game

template <>
struct std::hash<Game::CellPosition> {
    std::size_t operator()(const Game::CellPosition& cell) const noexcept {
        return std::hash<long long>()((static_cast<long long>(cell.x) << 32) ^ static_cast<unsigned>(cell.y));
    }
};
