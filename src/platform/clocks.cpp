#include "platform/clocks.h"

#include <utility>

#include "platform/clocks_system.h"

namespace platform {
namespace {

std::function<std::int64_t()>& CounterHook()
{
    static std::function<std::int64_t()> hook;
    return hook;
}

std::function<bool(LocalDateTime&)>& NowHook()
{
    static std::function<bool(LocalDateTime&)> hook;
    return hook;
}

std::function<int()>& RandomHook()
{
    static std::function<int()> hook;
    return hook;
}

// The monotonic clock when the process started (static initialisation).
const std::int64_t g_start_ns = SystemMonotonicNs();

std::int64_t CounterNs() { return CounterHook() ? CounterHook()() : SystemMonotonicNs(); }

// The generator of the Microsoft runtime, so that a seed gives the same
// numbers on every build.
unsigned g_random_state = 1;

}  // namespace

std::int64_t PerformanceCounter() { return CounterNs(); }

std::int64_t PerformanceFrequency() { return 1'000'000'000; }

std::int64_t MonotonicTicks100ns() { return CounterNs() / 100; }

std::int64_t MillisecondsSinceStart()
{
    // Elapsed wall time, as the Windows clock() counts it; the C library's
    // clock() counts processor time and would hide waiting.
    const std::int64_t start = CounterHook() ? 0 : g_start_ns;
    return (CounterNs() - start) / 1'000'000;
}

bool LocalNow(LocalDateTime& out)
{
    if (NowHook()) return NowHook()(out);
    return SystemLocalNow(out);
}

void SeedRandom(unsigned seed) { g_random_state = seed; }

int NextRandom()
{
    if (RandomHook()) return RandomHook()() & 0x7FFF;
    g_random_state = g_random_state * 214013u + 2531011u;
    return static_cast<int>((g_random_state >> 16) & 0x7FFF);
}

void SetLocalNowForTests(std::function<bool(LocalDateTime&)> now) { NowHook() = std::move(now); }

void SetCountersForTests(std::function<std::int64_t()> counter_ns) { CounterHook() = std::move(counter_ns); }

void SetRandomForTests(std::function<int()> random) { RandomHook() = std::move(random); }

}  // namespace platform
