/*
 * Turns a millisecond count into fixed-width UTC text with the C++20 chrono calendar types.
 */
#include "hollowgate/core/DateTime.h"

#include <chrono>

namespace Hollowgate {

std::string DateTime::ToString() const {
    using namespace std::chrono;
    const sys_time<milliseconds> moment{milliseconds{unixMilliseconds}};
    // floor rounds towards the past, so moments before 1970 work too: -1 gives
    // 1969-12-31T23:59:59.999Z.
    const auto day = floor<days>(moment);
    const year_month_day date{day};
    const hh_mm_ss<milliseconds> time{moment - day};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count(), time.subseconds().count());
}

}  // namespace Hollowgate
