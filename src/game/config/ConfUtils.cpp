/*
 * Draws random indices, turns duration and date texts into numbers and instants, and weights and
 * splits hero cards. Weighted draws end in the pointer form of RandomIndexProbs, which uses the
 * caller's generator or, without one, the static one held by Random(). CalcCardDrop converts
 * holdings to weights and passes them on with its own generator. The two parsers keep no state
 * between calls and report malformed text as std::invalid_argument.
 */
#include "game/config/ConfUtils.h"

#include "game/config/References.h"
#include "platform/core/Environment.h"
#include "platform/core/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Game {
namespace {

using platform::Numbers::ParseInt;

// The length test comes first, so a field that is too short or too long fails even when it holds
// nothing but digits.
bool AllDigits(std::string_view text, std::size_t count) {
    if (text.size() != count) return false;
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Relies on AllDigits having accepted the text: it checks no character, and the four digits at
// most that ParseDateTime passes cannot overflow an int.
int Digits(std::string_view text) {
    int value = 0;
    for (char c : text) value = value * 10 + (c - '0');
    return value;
}

}  // namespace

platform::Random& ConfUtils::Random() {
    // A function-local static is seeded once, on the first call, from the wall clock in
    // milliseconds; later calls continue the same sequence.
    static platform::Random random(static_cast<std::int64_t>(platform::Environment::WallClockUnixSeconds() * 1000.0));
    return random;
}

// Weights 25, 75 and 50 give the running sums 25, 100 and 150. A draw of 24 picks index 0, 25
// picks index 1 and 100 picks index 2. A zero weight repeats the previous sum, so its index is
// never picked.
std::int32_t ConfUtils::RandomIndexProbs(const std::vector<std::int32_t>* weights, platform::Random* random) {
    if (weights == nullptr || weights->empty()) throw std::invalid_argument("RandomIndex: probabilities is null/empty");
    std::vector<std::int32_t> sums;
    std::int32_t total = 0;
    for (std::int32_t weight : *weights) {
        total = platform::Numbers::SaturatingAdd(total, weight);
        sums.push_back(total);
    }
    platform::Random& generator = random ? *random : Random();
    const std::int32_t r = generator.Next(0, total);
    for (std::size_t i = 0; i < sums.size(); ++i)
        if (sums[i] > r) return static_cast<std::int32_t>(i);
    // Reached only when no running sum exceeds the draw. With a positive total the last sum is the
    // total itself, which lies above the draw.
    throw std::logic_error("RandomIndex: Can't be here");
}

// The product is computed in float, so values beyond 2^24 may lose their lowest digits. 10 at 25
// percent is 2.5 and gives 2.
std::int32_t ConfUtils::ValueOfPercent(std::int32_t value, float percent) {
    return platform::Numbers::RoundToInt(static_cast<float>(value) * percent / 100.0f);
}

// Adds up the terms between semicolons: "1D;2H;30M;10S" is 86400 + 7200 + 1800 + 10 = 95410. Empty
// text means 0, and a term that ParseInt rejects throws.
double ConfUtils::ParseTime(const std::string& text) {
    if (text.empty()) return 0.0;
    std::int32_t total = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(';', start);
        const std::string term = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::int32_t unit = 1;
        std::string number = term;
        if (!term.empty()) {
            switch (term.back()) {
                case 'D': unit = 86400; break;
                case 'H': unit = 3600; break;
                case 'M': unit = 60; break;
                case 'S': unit = 1; break;
                // Zero marks a last character that is no unit letter. The term then stays whole
                // and counts as seconds, so "45" equals "45S"; only capital letters are units.
                default: unit = 0; break;
            }
            if (unit != 0) number = term.substr(0, term.size() - 1);
            else
                unit = 1;
        }
        const auto value = ParseInt(number);
        if (!value) throw std::invalid_argument("The input string '" + term + "' was not in a correct format.");
        // The product is formed in 64 bits and clamped before it is narrowed: "30000D" is
        // 2592000000 seconds, which does not fit 32 bits and becomes INT32_MAX.
        total = platform::Numbers::SaturatingAdd(
            total, static_cast<std::int32_t>(
                       std::clamp<std::int64_t>(static_cast<std::int64_t>(*value) * unit, INT32_MIN, INT32_MAX)));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return static_cast<double>(total);
}

std::chrono::sys_seconds ConfUtils::ParseDateTime(const std::string& text, const std::string& offset) {
    const auto fail = [&] { return std::invalid_argument("ParseDateTime: incorrect format for string " + text); };
    // dd.MM.yyyy_HH:mm
    if (text.size() != 16 || text[2] != '.' || text[5] != '.' || text[10] != '_' || text[13] != ':') throw fail();
    const std::string_view view(text);
    // The fixed length and separators were checked above, so these positions exist, and Digits
    // below may run without checks of its own.
    if (!AllDigits(view.substr(0, 2), 2) || !AllDigits(view.substr(3, 2), 2) || !AllDigits(view.substr(6, 4), 4) ||
        !AllDigits(view.substr(11, 2), 2) || !AllDigits(view.substr(14, 2), 2))
        throw fail();
    const int day = Digits(view.substr(0, 2));
    const int month = Digits(view.substr(3, 2));
    const int year = Digits(view.substr(6, 4));
    const int hour = Digits(view.substr(11, 2));
    const int minute = Digits(view.substr(14, 2));
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // date.ok() rejects days the month does not have, such as 31.02 or 29.02 outside a leap year.
    if (!date.ok() || hour > 23 || minute > 59) throw fail();
    // The offset: a sign, one or two digits of hours, ":" and two digits of minutes.
    const std::string_view zone(offset);
    const std::size_t colon = zone.find(':');
    // The size test must stay first, since it guards zone[0]. In "+3:00" the colon is at 2,
    // leaving "3" and "00"; in "+10:30" it is at 3.
    if (zone.size() < 4 || (zone[0] != '+' && zone[0] != '-') || colon == std::string_view::npos || colon < 2 ||
        colon > 3 || !AllDigits(zone.substr(1, colon - 1), colon - 1) || !AllDigits(zone.substr(colon + 1), 2))
        throw fail();
    const int zoneHours = Digits(zone.substr(1, colon - 1));
    const int zoneMinutes = Digits(zone.substr(colon + 1));
    if (zoneHours > 14 || zoneMinutes > 59) throw fail();
    const int zoneSign = zone[0] == '-' ? -1 : 1;
    const auto local = std::chrono::sys_days(date) + std::chrono::hours(hour) + std::chrono::minutes(minute);
    const auto shift = std::chrono::minutes(zoneSign * (zoneHours * 60 + zoneMinutes));
    // A zone ahead of UTC has a positive shift, which is subtracted: 12:00 at "+3:00" is 09:00
    // UTC.
    return std::chrono::time_point_cast<std::chrono::seconds>(local - shift);
}

// Weights fall linearly from 75 for a kind with no cards to 25 for the kind held most. Counts 0, 5
// and 10 give 75, 50 and 25, so every kind keeps a chance. An empty list makes RandomIndexProbs
// throw.
std::int32_t ConfUtils::CalcCardDrop(const std::vector<std::pair<std::string, std::int32_t>>& pairs,
                                     platform::Random& random) {
    std::int32_t most = 0;
    for (const auto& pair : pairs) most = std::max(most, pair.second);
    // When nothing is held yet, the divisor of 1 avoids a division by zero and every kind weighs
    // 75.
    const float divisor = most < 2 ? 1.0f : static_cast<float>(most);
    constexpr float least = static_cast<float>(100 - References::CARD_MAX_PROB_PERCENT);   // 25
    constexpr float span = static_cast<float>(References::CARD_MAX_PROB_PERCENT) - least;  // 50
    std::vector<std::int32_t> weights;
    for (const auto& pair : pairs) {
        const float c = 1.0f - static_cast<float>(pair.second) / divisor;
        const float weight = c < 0.0f ? least : std::min(c, 1.0f) * span + least;
        weights.push_back(platform::Numbers::RoundToInt(weight));
    }
    return RandomIndexProbs(weights, &random);
}

// Gives each part a base, adds random extras up to a cap, then deals out what is left. For 100
// cards there are 10 parts averaging 10, with base 8, cap 12 and 20 cards to spread. A count below
// 1 gives an empty list.
std::vector<std::int32_t> ConfUtils::ConvertCardCountToParts(std::int32_t count) {
    std::int32_t n = 0;
    if (count >= 100) n = 10;
    else if (count >= 50)
        n = 5;
    else if (count >= 25)
        n = 4;
    else if (count >= 7)
        n = 3;
    else if (count >= 2)
        n = 2;
    else if (count >= 1)
        n = 1;
    std::vector<std::int32_t> parts;
    if (n == 0) return parts;

    const float average =
        static_cast<float>(platform::Numbers::RoundToInt(static_cast<float>(count) / static_cast<float>(n)));
    const std::int32_t cap = std::max(1, platform::Numbers::CeilToInt(average + 0.2f * average));
    const std::int32_t base = std::max(1, platform::Numbers::FloorToInt(average - 0.2f * average));
    std::int32_t rest = count - n * base;
    for (std::int32_t i = 0; i < n; ++i) {
        // The extra may exceed neither the cards left nor the room under the cap, so the sum stays
        // at count and no part passes the cap.
        const std::int32_t top = std::clamp(rest, 0, cap - base);
        const std::int32_t extra = platform::Random::Global().Next(0, top + 1);
        parts.push_back(base + extra);
        rest -= extra;
    }
    // The random extras can leave cards over. They go one at a time to parts still below the cap,
    // and a part leaves the list once full.
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (parts[i] < cap) open.push_back(i);
    while (rest > 0 && !open.empty()) {
        const std::int32_t pick = RandomIndex(open);
        const std::size_t part = open[static_cast<std::size_t>(pick)];
        ++parts[part];
        // pick is a position in open, while part is the position in parts; the erase needs the
        // former.
        if (parts[part] >= cap) open.erase(open.begin() + pick);
        --rest;
    }
    return parts;
}

}  // namespace Game
