#pragma once
// The way of a unit across a hex board towards a goal, stopping at the first cell from which the goal is
// within reach. An A* search with step cost 1, the hex distance as heuristic, the neighbour order of the
// geometry tables and a min-heap whose tie-break is fixed, so the same board always gives the same path.

#include "game/combat/board/CellPosition.h"

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Game {

class HexagonalCell;

class HexAStar {
public:
    using CellLookup = std::function<HexagonalCell*(CellPosition)>;

    // The cells to walk (possibly none), or nothing when no cell within reach can be reached.
    static std::optional<std::vector<CellPosition>> FindPath(CellPosition start, CellPosition goal, int reach,
                                                             const CellLookup& lookup, CellPosition gridSize);
    static bool InBounds(CellPosition cell, CellPosition gridSize);
    // The in-bounds neighbours of a cell, in the table order of its column's parity.
    static std::vector<CellPosition> GetNeighbors(CellPosition cell, CellPosition gridSize);
    static std::vector<CellPosition> ReconstructPath(CellPosition last,
                                                     const std::unordered_map<CellPosition, CellPosition>& cameFrom);

    // An array-based binary heap ordered by f, ties broken by h; equal items keep their heap positions.
    class MinHeap {
    public:
        struct Item {
            CellPosition pos;
            float f = 0.0f;
            float h = 0.0f;
        };

        MinHeap() { _items.reserve(32); }
        int Count() const { return static_cast<int>(_items.size()); }
        void Enqueue(CellPosition pos, float f, float h);
        CellPosition Dequeue();

        static bool Less(const Item& a, const Item& b);

    private:
        std::vector<Item> _items;
    };
};

}  // namespace Game
