#pragma once
// Day arithmetic on Unix times, shared by the stores that count days: a time before the epoch still falls
// in the day that began before it.

#include <cstdint>

namespace Game {

inline constexpr std::int64_t SECONDS_PER_DAY = 86400;

// a / b rounded towards minus infinity.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const auto q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace Game
