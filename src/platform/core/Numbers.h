#pragma once
// Number parsing, rounding and printing that behave the same in every locale and on every machine.
// Parsing is strict: the whole text must be the number. Rounding of halves goes to even unless a
// function says otherwise, and conversions to integers saturate instead of overflowing.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform::Numbers {

std::optional<std::int32_t> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<std::uint64_t> ParseUInt64(std::string_view text);
// A point is the decimal mark; exponents are accepted; "nan" and "inf" are not.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// The shortest text that reads back to the same value ("0.1", "3", "-2.5").
std::string Format(float value);
std::string Format(double value);

// Halves to even: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2.
double RoundHalfEven(double value);
float RoundHalfEven(float value);
// Halves away from zero: 0.5 -> 1, -0.5 -> -1.
double RoundHalfAway(double value);

// Converts to an integer type, clamping to its range; NaN gives 0.
template <typename Int, typename Real>
Int SaturatingCast(Real value) {
    static_assert(std::is_integral_v<Int> && std::is_floating_point_v<Real>);
    if (std::isnan(value)) return 0;
    constexpr auto low = static_cast<long double>(std::numeric_limits<Int>::min());
    constexpr auto high = static_cast<long double>(std::numeric_limits<Int>::max());
    const auto wide = static_cast<long double>(value);
    if (wide <= low) return std::numeric_limits<Int>::min();
    if (wide >= high) return std::numeric_limits<Int>::max();
    return static_cast<Int>(value);
}

// Rounds halves to even and saturates.
std::int32_t RoundToInt(float value);
std::int32_t RoundToInt(double value);
std::int32_t FloorToInt(float value);
std::int32_t CeilToInt(float value);

// Adds without overflow, clamping to the range of the type.
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b);
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b);

}  // namespace platform::Numbers
