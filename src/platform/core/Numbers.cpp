/*
 * Turns text into numbers and back, and rounds and adds without leaving the range of the integer
 * type. Parsing goes through two templates, one for integers and one for reals, which answer
 * nullopt for anything but a complete number. The conversions to int32 round first and then clamp
 * through SaturatingCast.
 */
#include "platform/core/Numbers.h"

#include <fmt/format.h>

#include <cctype>
#include <cfenv>
#include <charconv>

namespace platform::Numbers {
namespace {

template <typename T>
std::optional<T> ParseWhole(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // from_chars refuses a leading '+', which tables may hold; a sign must still be followed by a digit.
    if (text.front() == '+') {
        text.remove_prefix(1);
        // Without the digit check "+-5" would be read as -5. The cast is needed because isdigit is
        // undefined for negative char values.
        if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))) return std::nullopt;
    }
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12a" parses as 12 but stops short of the end, and "2147483648" is out of range for int32;
    // both give nullopt.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <typename T>
std::optional<T> ParseReal(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text.front() == '+') {
        text.remove_prefix(1);
        // A point may follow the plus, so "+.5" gives 0.5, while "+inf" is turned away here.
        if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.'))
            return std::nullopt;
    }
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // from_chars reads "inf" and "nan" without an error, so only the isfinite test refuses them.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::int32_t> ParseInt(std::string_view text) { return ParseWhole<std::int32_t>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseWhole<std::int64_t>(text); }
std::optional<std::uint64_t> ParseUInt64(std::string_view text) { return ParseWhole<std::uint64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseReal<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseReal<double>(text); }

std::string Format(float value) { return fmt::format("{}", value); }
std::string Format(double value) { return fmt::format("{}", value); }

double RoundHalfEven(double value) {
    // nearbyint follows the rounding mode, which the game never changes from to-nearest-even.
    return std::nearbyint(value);
}

float RoundHalfEven(float value) { return std::nearbyint(value); }

double RoundHalfAway(double value) { return std::round(value); }

// Rounding comes first because the cast alone cuts off the fraction: 3.5 becomes 4, not 3. A value
// of 1e10 clamps to 2147483647.
std::int32_t RoundToInt(float value) { return SaturatingCast<std::int32_t>(RoundHalfEven(value)); }
std::int32_t RoundToInt(double value) { return SaturatingCast<std::int32_t>(RoundHalfEven(value)); }
// Differs from a plain cast below zero: -1.5 gives -2, where the cast would give -1.
std::int32_t FloorToInt(float value) { return SaturatingCast<std::int32_t>(std::floor(value)); }
std::int32_t CeilToInt(float value) { return SaturatingCast<std::int32_t>(std::ceil(value)); }

std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    std::int32_t result{};
    // A sum can overflow only when both operands have the same sign, so the sign of b tells which
    // limit was passed: the maximum plus 1 stays at the maximum, the minimum plus -1 at the
    // minimum.
    if (__builtin_add_overflow(a, b, &result))
        return b > 0 ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int32_t>::min();
    return result;
}

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t result{};
    if (__builtin_add_overflow(a, b, &result))
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return result;
}

}  // namespace platform::Numbers
