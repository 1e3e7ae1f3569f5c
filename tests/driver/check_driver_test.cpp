// The check-driver engine on fake steps: where it stops, what it returns,
// and that a stop leaves the later programs untouched.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/check_driver.h"
#include "driver/mode_tables.h"
#include "driver_test_support.h"

namespace {

using driver_test::DriverTest;

class CheckDriverTest : public DriverTest {
protected:
    // A step that records its call and, on the program `on`, returns
    // `result` and counts `errors` errors in the checker.
    ProgramStep Fake(std::string name, int on = -1, int result = 0, int errors = 0)
    {
        return [this, name, on, result, errors](TGame&, int i) {
            calls_.push_back(name + std::to_string(i));
            if (i != on) {
                return 0;
            }
            pCorrectScode->ErrorKazu += errors;
            return result;
        };
    }
    CheckDriver Driver(int programs, std::vector<DriverStep> steps)
    {
        CheckDriver d;
        d.name = "fake";
        d.program_count = [programs] { return programs; };
        d.steps = std::move(steps);
        return d;
    }
    std::vector<std::string> calls_;
};

// The "WP" kind: every stop has its own code.
TEST_F(CheckDriverTest, StopCodesOfTheirOwn)
{
    struct Case {
        int result;
        int errors;
        int expected;
    };
    const Case cases[] = {
        {-1, 0, -31},  // the result stops first
        {-1, 1, -31},
        {0, 1, -32},   // else the sum stops
        {2, 0, 0},     // a positive result and no errors pass
        {0, 0, 0},
    };
    for (const Case& c : cases) {
        pCorrectScode->ResetMsgCounts();
        calls_.clear();
        const CheckDriver d = Driver(2, {
            DriverStep{"a", Fake("a"), kStopErrors, false, -1, -1},
            DriverStep{"b", Fake("b", 0, c.result, c.errors), kStopNegative | kStopErrors, false, -31, -32},
            DriverStep{"c", Fake("c"), kStopErrors, false, -4, -4},
        });
        EXPECT_EQ(RunCheckDriver(game_, d), c.expected);
        if (c.expected != 0) {
            // Program 1 and the later steps of program 0 never ran.
            EXPECT_EQ(calls_, (std::vector<std::string>{"a0", "b0"}));
        } else {
            EXPECT_EQ(calls_, (std::vector<std::string>{"a0", "b0", "c0", "a1", "b1", "c1"}));
        }
    }
}

// The other record drivers: a stop returns what the kept steps left.
TEST_F(CheckDriverTest, KeptResultIsWhatAStopReturns)
{
    const CheckDriver d = Driver(2, {
        DriverStep{"kept", Fake("kept", 1, 7), kStopNegative, true, {}, {}},
        DriverStep{"errors", Fake("errors", 1, 0, 1), kStopErrors, false, {}, {}},
    });
    // Program 1: the kept step returns 7 (no stop: it stops only below 0),
    // then the error stops the driver with the kept 7, not negative.
    EXPECT_EQ(RunCheckDriver(game_, d), 7);

    pCorrectScode->ResetMsgCounts();
    const CheckDriver negative = Driver(1, {
        DriverStep{"kept", Fake("kept", 0, -5), kStopNegative, true, {}, {}},
        DriverStep{"never", Fake("never"), kStopErrors, false, {}, {}},
    });
    EXPECT_EQ(RunCheckDriver(game_, negative), -5);
}

// The char-table kind: "that result" on a non-zero stop, 0 after errors, the
// last kept result after the last program.
TEST_F(CheckDriverTest, CharTableStopsAndFinalResult)
{
    const CheckDriver nonzero = Driver(3, {
        DriverStep{"start", Fake("start", 1, 4), kStopNonZero, true, {}, {}},
        DriverStep{"max", Fake("max", 0, -3), kStopPositive, true, {}, {}},
    });
    EXPECT_EQ(RunCheckDriver(game_, nonzero), 4);

    const CheckDriver last = Driver(2, {
        DriverStep{"start", Fake("start"), kStopNonZero, true, {}, {}},
        DriverStep{"max", Fake("max", 1, -3), kStopPositive, true, {}, {}},
    });
    EXPECT_EQ(RunCheckDriver(game_, last), -3);

    const CheckDriver errors = Driver(2, {
        DriverStep{"start", Fake("start"), kStopNonZero, true, {}, {}},
        DriverStep{"sum", Fake("sum", 0, 0, 2), kStopErrors, false, {}, {}},
    });
    EXPECT_EQ(RunCheckDriver(game_, errors), 0);
    EXPECT_EQ(calls_.back(), "sum0");
}

TEST_F(CheckDriverTest, NotesWarningsAndMemosNeverStop)
{
    const CheckDriver d = Driver(2, {
        DriverStep{"lesser", [](TGame&, int) {
                       pCorrectScode->WarningKazu++;
                       pBasicData->NoteKazu++;
                       pSessionData->MemoKazu++;
                       return 0;
                   },
                   kStopErrors, false, -9, -9},
    });
    EXPECT_EQ(RunCheckDriver(game_, d), 0);
    EXPECT_EQ(game_.WarningKazu, 2);
}

TEST_F(CheckDriverTest, WithoutProgramsOnlyThePrologueRuns)
{
    int prologue_calls = 0;
    CheckDriver d = Driver(0, {DriverStep{"a", Fake("a", 0, -1), kStopNegative, false, -1, -1}});
    d.prologue = [&prologue_calls](TGame&) { ++prologue_calls; };
    EXPECT_EQ(RunCheckDriver(game_, d), 0);
    EXPECT_EQ(prologue_calls, 1);
    EXPECT_TRUE(calls_.empty());
}

// The char-table driver resets the DC/DS row counters once per call, before
// its programs, so the limit counts the rows of all programs together.
TEST_F(CheckDriverTest, CharTableDriverResetsRowCountersOncePerCall)
{
    pCorrectScode->DcRowKazuCS = 40;
    pCorrectScode->DsRowKazuCS = 20;
    pBasicData->PrgKazuInFile = 0;
    EXPECT_EQ(CkPrgLinesN(game_), 0);
    EXPECT_EQ(pCorrectScode->DcRowKazuCS, 0);
    EXPECT_EQ(pCorrectScode->DsRowKazuCS, 0);
}

TEST_F(CheckDriverTest, CharTableDriverMakesEachProgramCurrent)
{
    pBasicData->PrgKazuInFile = 2;
    const char* rows[] = {"A START", " RET", "", "", " END", "B START", " RET", "", "", " END"};
    for (std::size_t r = 0; r < std::size(rows); ++r) pBasicData->SrcRowN[r] = rows[r];
    pBasicData->MaxLineKazuAText = 10;
    pCorrectScode->start_line = {0, 5};
    pCorrectScode->end_line = {4, 9};
    EXPECT_EQ(CkPrgLinesN(game_), 0);
    EXPECT_EQ(pCorrectScode->StartRowCS, 5);
    EXPECT_EQ(pCorrectScode->EndRowCS, 9);
    EXPECT_EQ(pCorrectScode->PrgNrCS, 1);
    EXPECT_EQ(pBasicData->StartLineN[1], 5);
    EXPECT_EQ(pBasicData->DefLineN[1], 9);
    EXPECT_EQ(pBasicData->EndLineN[0], 4);
    EXPECT_EQ(pBasicData->PrgNrN, 1);
}

}  // namespace
