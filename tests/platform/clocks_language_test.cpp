/*
 * Tests the platform clocks, the random numbers and the choice of UI language, partly through
 * hooks that replace the counter, the local time and the random source. A hook stays in force
 * until it is reset with nullptr, so each test that sets one restores it before ending, to keep
 * later tests on the real sources.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/clocks.h"
#include "platform/user_language.h"

using namespace platform;

namespace {
// For its lifetime, the counter returns ns on every read; the destructor removes the hook even
// when an assertion fails.
struct CounterFixed {
    explicit CounterFixed(std::int64_t ns) { SetCountersForTests([ns] { return ns; }); }
    ~CounterFixed() { SetCountersForTests(nullptr); }
};
}  // namespace

TEST(Clocks, TheThreeTimingMethodsReadOneCounter)
{
    CounterFixed counter(12'345'678'901);
    EXPECT_EQ(PerformanceFrequency(), 1'000'000'000);
    EXPECT_EQ(PerformanceCounter(), 12'345'678'901);
    // At a frequency of 1,000,000,000 the counter reads nanoseconds: 12,345,678,901 ns is
    // 123,456,789 ticks of 100 ns and 12,345 whole milliseconds, with the remainders dropped.
    EXPECT_EQ(MonotonicTicks100ns(), 123'456'789);
    EXPECT_EQ(MillisecondsSinceStart(), 12'345);
}

TEST(Clocks, RealClocksAdvanceFromTheStart)
{
    const std::int64_t ticks = MonotonicTicks100ns();
    const std::int64_t ms = MillisecondsSinceStart();
    EXPECT_GE(ms, 0);
    EXPECT_LT(ms, 60'000);  // measured from the process start, not the boot
    EXPECT_GE(MonotonicTicks100ns(), ticks);
    EXPECT_GT(PerformanceCounter(), 0);
}

TEST(Clocks, LocalNowAndItsHook)
{
    LocalDateTime now;
    ASSERT_TRUE(LocalNow(now));
    EXPECT_GE(now.year, 2024);
    EXPECT_TRUE(now.month >= 1 && now.month <= 12);
    SetLocalNowForTests([](LocalDateTime& out) {
        out = LocalDateTime{2026, 1, 2, 3, 4, 5, 5};
        return true;
    });
    ASSERT_TRUE(LocalNow(now));
    EXPECT_EQ(now.year, 2026);
    EXPECT_EQ(now.second, 5);
    SetLocalNowForTests(nullptr);
}

TEST(Clocks, RandomNumbersRepeatForASeedAndStayInRange)
{
    SeedRandom(1);
    EXPECT_EQ(NextRandom(), 41);  // the Microsoft runtime's first rand()
    EXPECT_EQ(NextRandom(), 18467);
    SeedRandom(12345);
    const int a = NextRandom();
    SeedRandom(12345);
    EXPECT_EQ(NextRandom(), a);
    for (int i = 0; i < 1000; ++i) {
        const int r = NextRandom();
        ASSERT_TRUE(r >= 0 && r <= 32767);
    }
    SetRandomForTests([] { return 7; });
    EXPECT_EQ(NextRandom(), 7);
    SetRandomForTests(nullptr);
}

TEST(UserLanguage, FirstSetVariableDecides)
{
    // The first non-empty argument decides, and an empty string counts as unset. A value starting
    // with "ja" gives 1041; any other value, such as "C", gives 1033, and so does no value at all.
    EXPECT_EQ(UserDefaultUILanguageFor(nullptr, nullptr, nullptr), 1033);
    EXPECT_EQ(UserDefaultUILanguageFor(nullptr, nullptr, "ja_JP.UTF-8"), 1041);
    EXPECT_EQ(UserDefaultUILanguageFor("", "", "ja"), 1041);
    EXPECT_EQ(UserDefaultUILanguageFor("C", nullptr, "ja_JP.UTF-8"), 1033);
    EXPECT_EQ(UserDefaultUILanguageFor(nullptr, "ja_JP.eucJP", "en_US.UTF-8"), 1041);
    EXPECT_EQ(UserDefaultUILanguageFor(nullptr, nullptr, "en_US.UTF-8"), 1033);
}
