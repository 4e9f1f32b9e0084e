/*
 * Does the hex arithmetic in cube or axial form, where a step means the same in every column, and
 * converts from and to odd-q cells around it. Local positions place columns 1.5 apart and rows two
 * inner radii apart, with odd columns half a row further along z. RotateOffsetsTowardTarget joins
 * the pieces: it picks a direction, turns each offset by it and shifts the result to the anchor.
 */
#include "game/combat/board/Hexagonal.h"

#include "platform/core/Numbers.h"

#include <cmath>
#include <cstdlib>

namespace Game {

glm::vec3 Hexagonal::ConvertToLocalPosition(CellPosition cell) {
    const float x = 1.5f * static_cast<float>(cell.x);
    float z = 2.0f * InnerRadius * static_cast<float>(cell.y);
    if (IsOddColumn(cell.x)) z += InnerRadius;
    return {x, 0.0f, z};
}

CellPosition Hexagonal::WorldToLocal(const glm::vec3& point) {
    // Undoes ConvertToLocalPosition: cell (1, 2) lies at x 1.5 and z about 4.33, which gives q 1
    // and r 2.5 - 0.5 = 2, and so (1, 2) again. Height is ignored, and the result may lie off the
    // board.
    const float q = point.x * 0.6666667f;
    const float r = point.z / 1.7320508f + q * -0.5f;
    return Cube_ToOddQ(CubeRound(q, r, -q - r));
}

CubePosition Hexagonal::CubeRound(float fx, float fy, float fz) {
    const float rxf = platform::Numbers::RoundHalfEven(fx);
    const float ryf = platform::Numbers::RoundHalfEven(fy);
    const float rzf = platform::Numbers::RoundHalfEven(fz);
    int rx = static_cast<int>(rxf);
    int ry = static_cast<int>(ryf);
    int rz = static_cast<int>(rzf);
    const float ex = std::fabs(rxf - fx);
    const float ey = std::fabs(ryf - fy);
    const float ez = std::fabs(rzf - fz);
    // Rounding each part alone can break x + y + z = 0, so the part with the largest error is
    // rebuilt from the other two: (0.4, 0.4, -0.8) rounds to (0, 0, -1) and becomes (0, 1, -1).
    if (ex > ey && ex > ez) rx = -ry - rz;
    else if (ey > ez)
        ry = -rx - rz;
    else
        rz = -rx - ry;
    return {rx, ry, rz};
}

CubePosition Hexagonal::OddQ_ToCube(CellPosition cell) {
    const int r = cell.y - HalfColumn(cell.x);
    return {cell.x, r, -cell.x - r};
}

CellPosition Hexagonal::Cube_ToOddQ(CubePosition cube) { return {cube.x, cube.y + HalfColumn(cube.x)}; }
CellPosition Hexagonal::OddQ_ToAxial(CellPosition cell) { return {cell.x, cell.y - HalfColumn(cell.x)}; }
CellPosition Hexagonal::Axial_ToOddQ(CellPosition axial) { return {axial.x, axial.y + HalfColumn(axial.x)}; }
CubePosition Hexagonal::Axial_ToCube(CellPosition axial) { return {axial.x, axial.y, -axial.x - axial.y}; }
CellPosition Hexagonal::Cube_ToAxial(CubePosition cube) { return {cube.x, cube.y}; }

namespace {
int CubeSpan(CellPosition a, CellPosition b) {
    const CubePosition ca = Hexagonal::OddQ_ToCube(a);
    const CubePosition cb = Hexagonal::OddQ_ToCube(b);
    // The three differences sum to zero, so this total is even and twice the step count: (0, 0) to
    // (3, 2) gives 3 + 1 + 4 = 8, a distance of 4.
    return std::abs(ca.x - cb.x) + std::abs(ca.y - cb.y) + std::abs(ca.z - cb.z);
}
}  // namespace

int Hexagonal::HexDistance(CellPosition a, CellPosition b) { return CubeSpan(a, b) / 2; }
float Hexagonal::HeuristicDistance(CellPosition a, CellPosition b) { return static_cast<float>(CubeSpan(a, b)) * 0.5f; }

CubePosition Hexagonal::RotateCubeCW(CubePosition c, int k) {
    k %= 6;
    // The remainder keeps the sign of k, so -1 becomes 5 here.
    if (k < 0) k += 6;
    switch (k) {
        case 1: return {-c.y, -c.z, -c.x};
        case 2: return {c.z, c.x, c.y};
        case 3: return {-c.x, -c.y, -c.z};
        case 4: return {c.y, c.z, c.x};
        case 5: return {-c.z, -c.x, -c.y};
        default: return c;
    }
}

int Hexagonal::GetDirectionIndexAxialQ(CellPosition a, CellPosition t) {
    if (a == t) return 0;
    const int dq = t.x - a.x;
    const int dr = t.y - a.y;
    const int ds = -(dq + dr);
    int best = 0;
    int bestScore = 0;
    for (int i = 0; i < 6; ++i) {
        const auto& dir = CubeDirs[static_cast<std::size_t>(i)];
        const int score = dq * dir.x + dr * dir.y + ds * dir.z;
        // The strict comparison leaves ties with the lower index: a difference of (2, -1, -1)
        // scores 3 in directions 4 and 5 and gives 4.
        if (i == 0 || score > bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

std::vector<CellPosition> Hexagonal::RotateOffsetsTowardTarget(const std::vector<CellPosition>& offsets,
                                                               CellPosition attacker, CellPosition target,
                                                               bool anchoredAtAttacker) {
    const CellPosition attackerAxial = OddQ_ToAxial(attacker);
    const CellPosition targetAxial = OddQ_ToAxial(target);
    const int k = GetDirectionIndexAxialQ(attackerAxial, targetAxial);
    const CellPosition anchor = anchoredAtAttacker ? attackerAxial : targetAxial;
    std::vector<CellPosition> cells;
    cells.reserve(offsets.size());
    for (const auto& offset : offsets) {
        // Turning by k carries CubeDirs[0] onto CubeDirs[k], which is why a direction index serves
        // as a turn count; reordering CubeDirs would break this.
        const CubePosition turned = RotateCubeCW(Axial_ToCube(offset), k);
        cells.push_back(Axial_ToOddQ({anchor.x + turned.x, anchor.y + turned.y}));
    }
    return cells;
}

}  // namespace Game
