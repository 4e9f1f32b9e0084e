#pragma once
// A moment as the backend records carry it: milliseconds since the Unix epoch, UTC. The local clock's now
// comes from the platform's environment, so a test can set it.
#include "platform/core/Environment.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace Hollowgate {

struct DateTime {
    std::int64_t unixMilliseconds = 0;

    static DateTime Now() {
        return DateTime{static_cast<std::int64_t>(std::floor(platform::Environment::WallClockUnixSeconds() * 1000.0))};
    }
    static DateTime FromUnixSeconds(double seconds) {
        return DateTime{static_cast<std::int64_t>(std::floor(seconds * 1000.0))};
    }
    double UnixSeconds() const { return static_cast<double>(unixMilliseconds) / 1000.0; }
    DateTime AddSeconds(std::int64_t seconds) const { return DateTime{unixMilliseconds + seconds * 1000}; }
    // ISO 8601 in UTC, for log lines.
    std::string ToString() const;

    friend bool operator==(const DateTime&, const DateTime&) = default;
    friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

}  // namespace Hollowgate
