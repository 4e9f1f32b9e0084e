/*
 * Searches the board best-first: FindPath takes the open cell with the lowest f (steps so far plus
 * distance to the goal) from MinHeap, expands it through GetNeighbors, and once a cell lies within
 * reach follows cameFrom back through ReconstructPath. Cells are seen through the caller's lookup,
 * and the search state is local to the call.
 */
#include "game/combat/board/HexAStar.h"

#include "game/combat/board/Hexagonal.h"
#include "game/combat/board/HexagonalCell.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

namespace Game {

bool HexAStar::MinHeap::Less(const Item& a, const Item& b) {
    const float scale = std::max(std::fabs(a.f), std::fabs(b.f));
    // Scaling the tolerance lets nearly equal f values tie, and the tiny floor keeps it above zero
    // when both are 0, where the strict comparison below would otherwise miss the tie. Of two
    // items with f 5, the one with h 2 comes before the one with h 3, which favours the cell
    // nearer the goal.
    const float tolerance = std::max(1e-6f * scale, std::numeric_limits<float>::denorm_min() * 8.0f);
    if (std::fabs(a.f - b.f) < tolerance) return a.h < b.h;
    return a.f < b.f;
}

void HexAStar::MinHeap::Enqueue(CellPosition pos, float f, float h) {
    _items.push_back({pos, f, h});
    std::size_t index = _items.size() - 1;
    while (index > 0) {
        const std::size_t parent = (index - 1) / 2;
        if (!Less(_items[index], _items[parent])) break;
        std::swap(_items[index], _items[parent]);
        index = parent;
    }
}

// The heap must not be empty, since front() and pop_back() are undefined then; FindPath checks
// Count() first.
CellPosition HexAStar::MinHeap::Dequeue() {
    const CellPosition root = _items.front().pos;
    _items.front() = _items.back();
    _items.pop_back();
    const std::size_t count = _items.size();
    std::size_t i = 0;
    while (count > 0) {
        std::size_t candidate = i;
        const std::size_t left = 2 * i + 1;
        const std::size_t right = 2 * i + 2;
        if (left < count && Less(_items[left], _items[i])) candidate = left;
        // Comparing with the candidate, not the parent, picks the smaller child, which must rise
        // to keep the heap order.
        if (right < count && Less(_items[right], _items[candidate])) candidate = right;
        if (candidate == i) break;
        std::swap(_items[i], _items[candidate]);
        i = candidate;
    }
    return root;
}

bool HexAStar::InBounds(CellPosition cell, CellPosition size) {
    return cell.x >= 0 && cell.x < size.x && cell.y >= 0 && cell.y < size.y;
}

std::vector<CellPosition> HexAStar::GetNeighbors(CellPosition cell, CellPosition size) {
    const auto& dirs = Hexagonal::IsOddColumn(cell.x) ? Hexagonal::OddQDirs : Hexagonal::EvenQDirs;
    std::vector<CellPosition> result;
    result.reserve(6);
    for (const auto& dir : dirs) {
        const CellPosition next{cell.x + dir.x, cell.y + dir.y};
        if (InBounds(next, size)) result.push_back(next);
    }
    return result;
}

std::vector<CellPosition> HexAStar::ReconstructPath(CellPosition last,
                                                    const std::unordered_map<CellPosition, CellPosition>& cameFrom) {
    std::vector<CellPosition> path{last};
    // The start has no entry in cameFrom, as its score of 0 can't be beaten, so the walk back ends
    // there.
    for (auto it = cameFrom.find(last); it != cameFrom.end(); it = cameFrom.find(it->second))
        path.push_back(it->second);
    std::reverse(path.begin(), path.end());
    return path;
}

std::optional<std::vector<CellPosition>> HexAStar::FindPath(CellPosition start, CellPosition goal, int reach,
                                                            const CellLookup& lookup, CellPosition size) {
    if (!InBounds(start, size) || !InBounds(goal, size)) return std::nullopt;
    if (lookup(start) == nullptr || lookup(goal) == nullptr) return std::nullopt;

    MinHeap open;
    std::unordered_map<CellPosition, CellPosition> cameFrom;
    std::unordered_map<CellPosition, float> gScore;
    std::unordered_set<CellPosition> closed;
    gScore[start] = 0.0f;
    open.Enqueue(start, Hexagonal::HeuristicDistance(start, goal), 0.0f);

    while (open.Count() > 0) {
        const CellPosition current = open.Dequeue();
        // A cell reached more cheaply is queued again, not updated in place, so an older entry may
        // surface later and is dropped here.
        if (!closed.insert(current).second) continue;

        if (Hexagonal::HexDistance(current, goal) <= reach) {
            auto path = ReconstructPath(current, cameFrom);
            if (path.size() >= 2) {
                path.erase(path.begin());
                path.pop_back();
            } else {
                path.clear();
            }
            return path;
        }

        const float currentScore = gScore[current];
        for (const CellPosition next : GetNeighbors(current, size)) {
            HexagonalCell* cell = lookup(next);
            if (cell == nullptr) continue;
            // The goal is let through even when blocked, so a search with reach 0 can still arrive
            // at it.
            if (!(next == goal) && cell->IsBlocked()) continue;
            const float tentative = currentScore + 1.0f;
            // An equally long way doesn't replace the first one found, so the neighbour order
            // helps decide between equal paths.
            if (auto known = gScore.find(next); known != gScore.end() && known->second <= tentative) continue;
            cameFrom[next] = current;
            gScore[next] = tentative;
            const float h = Hexagonal::HeuristicDistance(next, goal);
            open.Enqueue(next, tentative + h, h);
        }
    }
    return std::nullopt;
}

}  // namespace Game
