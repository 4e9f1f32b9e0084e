#pragma once
// Stable sorting, the only kind the game uses: equal elements keep their order, so ties are decided by
// the order things were registered in and a fight plays the same on every machine. A bottom-up merge
// sort over a buffer (the standard library's stable sort leans on a helper this toolchain deprecates).

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

namespace platform {

template <typename Range, typename Less = std::less<>>
void StableSort(Range& range, Less less = {}) {
    using Value = std::remove_cvref_t<decltype(*std::begin(range))>;
    const auto first = std::begin(range);
    const auto count = static_cast<std::size_t>(std::distance(first, std::end(range)));
    if (count < 2) return;
    // Short runs by insertion, which is stable, then merges of doubling width.
    constexpr std::size_t run = 16;
    for (std::size_t start = 0; start < count; start += run) {
        const std::size_t end = std::min(start + run, count);
        for (std::size_t i = start + 1; i < end; ++i) {
            for (std::size_t j = i; j > start && less(first[j], first[j - 1]); --j) std::swap(first[j], first[j - 1]);
        }
    }
    if (count <= run) return;
    std::vector<Value> buffer;
    buffer.reserve(count);
    for (std::size_t width = run; width < count; width *= 2) {
        buffer.clear();
        for (std::size_t left = 0; left < count; left += 2 * width) {
            const std::size_t middle = std::min(left + width, count);
            const std::size_t right = std::min(left + 2 * width, count);
            std::merge(std::make_move_iterator(first + left), std::make_move_iterator(first + middle),
                       std::make_move_iterator(first + middle), std::make_move_iterator(first + right),
                       std::back_inserter(buffer), less);
        }
        std::move(buffer.begin(), buffer.end(), first);
    }
}

}  // namespace platform
