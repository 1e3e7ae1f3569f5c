#include <windows.h>

#include "platform/clocks_system.h"

namespace platform {

// QueryPerformanceCounter in nanoseconds. Whole seconds and the rest are
// scaled apart, so that a counter of many days does not overflow.
std::int64_t SystemMonotonicNs()
{
    static const std::int64_t frequency = [] {
        LARGE_INTEGER value{};
        return ::QueryPerformanceFrequency(&value) && value.QuadPart > 0 ? value.QuadPart : 1'000'000'000;
    }();
    LARGE_INTEGER counter{};
    ::QueryPerformanceCounter(&counter);
    const std::int64_t seconds = counter.QuadPart / frequency;
    const std::int64_t rest = counter.QuadPart % frequency;
    return seconds * 1'000'000'000 + rest * 1'000'000'000 / frequency;
}

bool SystemLocalNow(LocalDateTime& out)
{
    SYSTEMTIME local{};
    ::GetLocalTime(&local);
    out.year = local.wYear;
    out.month = local.wMonth;
    out.day = local.wDay;
    out.hour = local.wHour;
    out.minute = local.wMinute;
    out.second = local.wSecond;
    out.weekday = local.wDayOfWeek;
    return true;
}

}  // namespace platform
