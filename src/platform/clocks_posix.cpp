/*
 * Reads the POSIX monotonic clock in nanoseconds and the local calendar into LocalDateTime.
 */
#include <time.h>

#include "platform/clocks_system.h"

namespace platform {

std::int64_t SystemMonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // tv_sec 2 and tv_nsec 5 give 2000000005.
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

bool SystemLocalNow(LocalDateTime& out)
{
    const time_t now = time(nullptr);
    // time gives -1 when the calendar time is unavailable.
    if (now == static_cast<time_t>(-1)) return false;
    tm local{};
    if (localtime_r(&now, &local) == nullptr) return false;
    // tm counts years from 1900 and months from 0, so both are shifted here.
    out.year = local.tm_year + 1900;
    out.month = local.tm_mon + 1;
    out.day = local.tm_mday;
    out.hour = local.tm_hour;
    out.minute = local.tm_min;
    out.second = local.tm_sec;
    out.weekday = local.tm_wday;
    return true;
}

}  // namespace platform
