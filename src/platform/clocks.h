#pragma once
// Clocks, the calendar and random numbers, each replaceable in tests.

#include <cstdint>
#include <functional>

namespace platform {

// Timing method 0: a monotonic counter in nanoseconds, frequency 1e9.
std::int64_t PerformanceCounter();
std::int64_t PerformanceFrequency();  // always 1'000'000'000
// Timing method 1: a monotonic clock in 100-nanosecond ticks.
std::int64_t MonotonicTicks100ns();
// Timing method 2: wall-clock milliseconds since the process started.
std::int64_t MillisecondsSinceStart();

struct LocalDateTime {
    int year = 0;    // e.g. 2026
    int month = 0;   // 1..12
    int day = 0;     // 1..31
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
    int second = 0;  // 0..60
    int weekday = 0; // 0 = Sunday
};

// Local date and time now; false when it cannot be determined.
bool LocalNow(LocalDateTime& out);

// Pseudo-random numbers (srand/rand): 0..32767, the same sequence for a seed
// on every build. Unseeded, the sequence starts as after SeedRandom(1).
void SeedRandom(unsigned seed);
int NextRandom();

// Test hooks: fix the calendar, the clocks or the random source. Passing an
// empty function restores the real one.
void SetLocalNowForTests(std::function<bool(LocalDateTime&)> now);
// One counter in nanoseconds drives all three timing methods: method 0 reads
// it as is, method 1 divides it by 100, and method 2 takes it as the time
// since the process started and divides it by 1,000,000.
void SetCountersForTests(std::function<std::int64_t()> counter_ns);
// The random hook replaces NextRandom (its value is kept within 0..32767).
void SetRandomForTests(std::function<int()> random);

}  // namespace platform
