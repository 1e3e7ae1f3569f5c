// Phase timing: interval texts of the three methods, method selection and
// the time lines, with the clocks fixed through the platform hook.

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "driver/TimeVcl/time_vcl.h"
#include "platform/clocks.h"
#include "platform/codecs.h"
#include "platform/console_sink.h"

namespace {

// The fake counter runs in nanoseconds. Under method 2 the stamps read back in milliseconds, so 40
// ms leaves a ClockStamp difference of 40.
constexpr std::int64_t kMs = 1'000'000;  // nanoseconds of a millisecond

class TimeVclTest : public ::testing::Test {
protected:
    // The hook makes every stamp read the current now_ns_, so a test sets the time by writing that
    // field. TearDown passes an empty function to drop the hook.
    void SetUp() override {
        platform::SetCountersForTests([this] { return now_ns_; });
    }
    void TearDown() override { platform::SetCountersForTests({}); }

    // Stamps the phase whose two slots are given, d nanoseconds apart.
    void StampRun(std::int64_t d) {
        // Only the difference d between the two stamps matters for the interval texts; the fixed
        // starting time does not.
        now_ns_ = 5 * kMs;
        timer_.RunStart();
        now_ns_ += d;
        timer_.RunEnd();
    }
    // Stamps read, assemble and link with the three intervals.
    void StampPhases(std::int64_t read, std::int64_t assemble, std::int64_t link) {
        // Each phase ends at the stamp that starts the next one. Read runs from ReadFileStart to
        // AssembleStart, assemble runs to AssembleEndTime, and link runs to LinkEnd.
        now_ns_ = 7 * kMs;
        timer_.ReadFileStart();
        now_ns_ += read;
        timer_.AssembleStart();
        now_ns_ += assemble;
        timer_.AssembleEndTime();
        now_ns_ += link;
        timer_.LinkEnd();
    }

    std::int64_t now_ns_ = 0;
    TTimeVcl timer_;
};

// One row holds the method index, the interval in nanoseconds, the general text and the
// millisecond text.
struct IntervalCase {
    int method;
    std::int64_t ns;
    const char* text;
    const char* ms;
};

TEST_F(TimeVclTest, IntervalTextsOfEachMethod) {
    // Method 0 shows tenths of a millisecond and a fixed text below 1 µs, so 999,960,000 ns reads
    // "999.9 msec", not "1.000 sec". Method 1 truncates, so 1250 ms reads "1.2 sec", and at
    // 300,000 ns it gives "0 msec " with a trailing blank. Method 2 shows whole milliseconds below
    // one second and three decimals from one second up.
    const IntervalCase cases[] = {
        {0, 400'000, "1 micro second or less", "0.4"},
        {0, 0, "1 micro second or less", "0.0"},
        {0, 12'340'000, "12.3 msec", "12.3"},
        {0, 1005 * kMs, "1.005 sec", "1005.0"},
        {0, 999'960'000, "999.9 msec", "999.9"},
        {0, 1000 * kMs, "1.000 sec", "1000.0"},
        {1, 300'000, "0 msec ", "0"},
        {1, 1250 * kMs, "1.2 sec", "1250"},
        {1, 999 * kMs + 900'000, "999 msec", "999"},
        {1, 1000 * kMs, "1.0 sec", "1000"},
        {2, 0, "0 msec", "0"},
        {2, 3000 * kMs, "3.000 sec", "3000"},
        {2, 999 * kMs, "999 msec", "999"},
        {2, 1 * kMs, "1 msec", "1"},
        {2, 61'042 * kMs, "61.042 sec", "61042"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("method ") + std::to_string(c.method) + ", " + std::to_string(c.ns) + " ns");
        timer_.SetTimeFuncInt(c.method);
        StampRun(c.ns);
        // For the same stamps, the wide and narrow general readers must give the same text.
        EXPECT_EQ(platform::Utf16ToUtf8(timer_.DetTimeDiff_GeneralW_TimeVcl("RunTime")), c.text);
        EXPECT_EQ(timer_.DetTimeDiff_GeneralA_TimeVcl("RunTime"), c.text);
        EXPECT_EQ(timer_.DetTimeDiff_MilliSecStrA_General_TimeVcl("RunTime"), c.ms);
    }
}

TEST_F(TimeVclTest, PhasesUseTheirOwnSlots) {
    timer_.SetTimeFuncInt(2);
    StampPhases(3 * kMs, 20 * kMs, 700 * kMs);
    // A run stamped after the phases must leave the read, assemble and link slots as they were.
    StampRun(1500 * kMs);
    EXPECT_EQ(timer_.DetTimeDiff_MilliSecStrA_General_TimeVcl("ReadFileTime"), "3");
    EXPECT_EQ(timer_.DetTimeDiff_MilliSecStrA_General_TimeVcl("AssembleTime"), "20");
    EXPECT_EQ(timer_.DetTimeDiff_MilliSecStrA_General_TimeVcl("LinkTime"), "700");
    EXPECT_EQ(timer_.DetTimeDiff_MilliSecStrA_General_TimeVcl("RunTime"), "1500");
    EXPECT_EQ(timer_.DetTimeDiff_GeneralA_TimeVcl("RunTime"), "1.500 sec");
}

// Each method writes only its own stamp array. QPC holds nanoseconds, Clock holds milliseconds,
// and Chrono stays 0 while it is never selected.
TEST_F(TimeVclTest, AStampWritesOnlyTheCurrentMethodsArray) {
    timer_.SetTimeFuncInt(2);
    StampRun(40 * kMs);
    timer_.SetTimeFuncInt(0);
    StampRun(7 * kMs);
    EXPECT_EQ(timer_.QpcStamp[TTimeVcl::kRunEnd] - timer_.QpcStamp[TTimeVcl::kRunStart], 7 * kMs);
    EXPECT_EQ(timer_.ClockStamp[TTimeVcl::kRunEnd] - timer_.ClockStamp[TTimeVcl::kRunStart], 40);
    EXPECT_EQ(timer_.ChronoStamp[TTimeVcl::kRunEnd], 0);
    // Back on method 2, the interval is the stale one of that method.
    timer_.SetTimeFuncInt(2);
    EXPECT_EQ(timer_.DetTimeDiff_GeneralA_TimeVcl("RunTime"), "40 msec");
}

TEST_F(TimeVclTest, MethodSelection) {
    TTimeVcl fresh;
    EXPECT_EQ(fresh.TimeFuncInt, 0);
    EXPECT_TRUE(fresh.TimeFuncStr.empty());

    // Only the exact names "QPC", "Chrono" and "Clock" map to 0, 1 and 2. Any other string,
    // including " QPC", "qpc" and the empty string, maps to 1.
    EXPECT_EQ(TTimeVcl::TimeFuncStrToInt("QPC"), 0);
    EXPECT_EQ(TTimeVcl::TimeFuncStrToInt("Chrono"), 1);
    EXPECT_EQ(TTimeVcl::TimeFuncStrToInt("Clock"), 2);
    EXPECT_EQ(TTimeVcl::TimeFuncStrToInt(" QPC"), 1);
    EXPECT_EQ(TTimeVcl::TimeFuncStrToInt("qpc"), 1);
    EXPECT_EQ(TTimeVcl::TimeFuncStrToInt(""), 1);

    // An index out of range, such as 7, falls back to 1 and sets both the narrow and the wide name
    // to "Chrono".
    timer_.SetTimeFuncInt(7);
    EXPECT_EQ(timer_.TimeFuncInt, 1);
    EXPECT_EQ(timer_.TimeFuncStr, "Chrono");
    EXPECT_EQ(timer_.TimeFuncStrW, u"Chrono");
    timer_.SetTimeFuncInt(2);
    EXPECT_EQ(timer_.TimeFuncStr, "Clock");
    timer_.SetTimeFuncInt(0);
    EXPECT_EQ(timer_.TimeFuncStrW, u"QPC");
    EXPECT_EQ(timer_.TimeFuncInt, 0);

    timer_.SetTimeFuncStr("Clock");
    EXPECT_EQ(timer_.TimeFuncInt, 2);
    EXPECT_EQ(timer_.TimeFuncStrW, u"Clock");
    // An unknown name selects method 1 but keeps the given text "Fast" as the stored name.
    timer_.SetTimeFuncStr("Fast");
    EXPECT_EQ(timer_.TimeFuncInt, 1);
    EXPECT_EQ(timer_.TimeFuncStr, "Fast");
    timer_.SetTimeFuncStrW(u"QPC");
    EXPECT_EQ(timer_.TimeFuncInt, 0);
    EXPECT_EQ(timer_.TimeFuncStr, "QPC");
}

TEST_F(TimeVclTest, ConsoleTimeLines) {
    timer_.SetTimeFuncInt(0);
    // Under QPC, 1.5 ms, 20 ms and 0.7 ms print with one decimal. The four display calls differ
    // only in which phases they list, their spacing, and whether they name the method.
    StampPhases(1'500'000, 20 * kMs, 700'000);
    platform::ScopedConsoleCapture capture;
    timer_.DspTimeReadAsmLinkW();
    EXPECT_EQ(capture.Text(), "(1.5, 20.0, 0.7) msec =(ReadFile, Assemble, Link)Time  QPC \n");
    capture.Clear();
    timer_.DspTimeReadAsmW();
    EXPECT_EQ(capture.Text(), "(1.5, 20.0) msec =(ReadFile, Assemble)Time QPC  \n");
    capture.Clear();
    timer_.DspTimeReadAsmA();
    EXPECT_EQ(capture.Text(), "(1.5, 20.0) msec =(ReadFile, Assemble)Time \n");
    capture.Clear();
    timer_.DspTimeReadAsmLinkA();
    EXPECT_EQ(capture.Text(), "(1.5, 20.0, 0.7) msec =(ReadFile, Assemble, Link)Time QPC  \n");
}

// Under Clock the phases print as whole milliseconds. PutTimeLine ends without a newline, while
// PutTimeLine2 spells "Read File" and ends with one, and neither writes to the console.
TEST_F(TimeVclTest, DumpFileTimeLines) {
    timer_.SetTimeFuncInt(2);
    StampPhases(4 * kMs, 30 * kMs, 2 * kMs);
    platform::ScopedConsoleCapture capture;

    std::ostringstream narrow_dump;
    timer_.PutTimeLine(narrow_dump);
    // The dump writer continues the line.
    EXPECT_EQ(narrow_dump.str(), "(4, 30, 2) msec =(ReadFile, Assemble, Link)Time Clock  ");
    EXPECT_EQ(capture.Text(), "");

    capture.Clear();
    std::ostringstream wide_dump;
    timer_.PutTimeLine2(wide_dump);
    EXPECT_EQ(wide_dump.str(), "(4, 30, 2) msec =(Read File, Assemble, Link)Time  Clock \n");
    EXPECT_EQ(capture.Text(), "");
}

// A phase name the timer does not know reads as a zero interval in both texts.
TEST_F(TimeVclTest, UnknownPhaseIsAnEmptyInterval) {
    timer_.SetTimeFuncInt(2);
    StampRun(5 * kMs);
    EXPECT_EQ(timer_.DetTimeDiff_GeneralA_TimeVcl("Other"), "0 msec");
    EXPECT_EQ(timer_.DetTimeDiff_MilliSecStrA_General_TimeVcl("Other"), "0");
}

}  // namespace
