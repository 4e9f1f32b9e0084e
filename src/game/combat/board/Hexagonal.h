#pragma once
// The one toolkit of hex geometry: conversions between offset, axial and cube coordinates, distances,
// neighbour tables, the local placement of cells and the turning of area footprints towards a target.
// Every operation is pure.

#include "game/combat/board/CellPosition.h"

#include <glm/vec3.hpp>

#include <array>
#include <vector>

namespace Game {

class Hexagonal {
public:
    static constexpr float OuterRadius = 1.0f;
    static constexpr float InnerRadius = 0.8660254f;

    static constexpr std::array<CubePosition, 6> CubeDirs{
        {{0, 1, -1}, {-1, 1, 0}, {-1, 0, 1}, {0, -1, 1}, {1, -1, 0}, {1, 0, -1}}};
    static constexpr std::array<CellPosition, 6> EvenQDirs{{{0, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}}};
    static constexpr std::array<CellPosition, 6> OddQDirs{{{0, 1}, {1, 1}, {1, 0}, {0, -1}, {-1, 0}, {-1, 1}}};

    static glm::vec3 ConvertToLocalPosition(CellPosition cell);
    static CellPosition WorldToLocal(const glm::vec3& point);
    static CubePosition CubeRound(float fx, float fy, float fz);

    static CubePosition OddQ_ToCube(CellPosition cell);
    static CellPosition Cube_ToOddQ(CubePosition cube);
    static CellPosition OddQ_ToAxial(CellPosition cell);
    static CellPosition Axial_ToOddQ(CellPosition axial);
    static CubePosition Axial_ToCube(CellPosition axial);
    static CellPosition Cube_ToAxial(CubePosition cube);

    static int HexDistance(CellPosition a, CellPosition b);
    static float HeuristicDistance(CellPosition a, CellPosition b);

    static CubePosition RotateCubeCW(CubePosition cube, int sixthTurns);
    static int GetDirectionIndexAxialQ(CellPosition attackerAxial, CellPosition targetAxial);
    static std::vector<CellPosition> RotateOffsetsTowardTarget(const std::vector<CellPosition>& offsets,
                                                               CellPosition attacker, CellPosition target,
                                                               bool anchoredAtAttacker);

    static bool IsOddColumn(int column) { return (column & 1) != 0; }
    // Column >> 1 as arithmetic shift: towards minus infinity.
    static int HalfColumn(int column) { return column >> 1; }
};

// An area skill's footprint, as axial offsets from its anchor for an attack in direction 0.
struct HexGridField {
    std::vector<CellPosition> selectedHexes;
};

}  // namespace Game
