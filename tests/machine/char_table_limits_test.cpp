// The memory limits of the char-table pipeline: a program's size and a total
// of words against the 3500 words of its COMET2.

#include <gtest/gtest.h>

#include "machine/char_table_limits.h"
#include "platform/console_sink.h"
#include "support/char_table_rows.h"

namespace {

using test_support::RowN;

// The fixture holds the char-table objects and a console capture that collects every message.
// SetUp selects the English texts; LangIndex 0 gives the Japanese ones.
class CharTableLimitsTest : public ::testing::Test {
protected:
    test_support::CharTableObjects o;
    platform::ScopedConsoleCapture capture;

    void SetUp() override { o.checker.LangIndex = 1; }
};

TEST_F(CharTableLimitsTest, TotalsAgainstTheSimulatorAndTheMachine)
{
    struct Case {
        std::int64_t total;
        int result;
        const char* text;
    };
    const Case cases[] = {
        {3500, 0, ""},
        {3501, 2,
         "Error : line 8: Your program needs 3501 words in memory. This simulator has only 3500 words for the sake "
         "of simplicity. So more than 3500 words cannot be assiged to your program. Reduce the memory size reserved "
         "on your source code. \n"},
        {65536, 2, nullptr},
        {65537, 1,
         "Error : line 8: Your program needs 65537 words in memory. The comet2 is a 16-bit machine. So it has 65536 "
         "words in all. \n"},
    };
    for (const Case& c : cases) {
        capture.Clear();
        const std::int32_t before = o.checker.ErrorKazu;
        EXPECT_EQ(machine::CkMaxMemoryTotal(o.checker, c.total, 7), c.result) << c.total;
        EXPECT_EQ(o.checker.ErrorKazu - before, c.result == 0 ? 0 : 1) << c.total;
        if (c.text != nullptr) {
            EXPECT_EQ(capture.Text(), c.text);
        }
    }
    capture.Clear();
    o.checker.LangIndex = 0;
    machine::CkMaxMemoryTotal(o.checker, 4000, 0);
    EXPECT_EQ(capture.Text(),
              "エラー： 1 行目： 必要なメモリ数は、少なくても 4000 個です。 しかし、このシミレータで用意されている全メモリ"
              "数は 3500 個（パソコンのメモリの節約のため ）なので制限をこえています。 必要なメモリ数が少なくなるように"
              "プログラムを修正してご利用ください。\n");
}

// The messages ask for a reduction by 1, so the literal limit is 300 words and the DC/DS limit is
// 3500. The returned value is the offending size, and each breach adds one error.
TEST_F(CharTableLimitsTest, DataAndLiteralWordsHaveLimitsOfTheirOwn)
{
    o.Program(0, 0, 1, 1);
    o.Row(0, RowN{"PRG", "START", 1});
    o.checker.max_rl_memory_l = 301;
    EXPECT_EQ(machine::CkMaxMemory(o.Ctx(), 0), 301);
    EXPECT_EQ(capture.Text(),
              "Prg Error: MaxMemoryLiteral < max_rl_memory_l\nReduce Your litereal word size by 1. \n"
              "CkMaxMemory line=79 ");
    capture.Clear();
    o.checker.max_rl_memory_d = 3501;
    EXPECT_EQ(machine::CkMaxMemory(o.Ctx(), 0), 3501);
    EXPECT_EQ(capture.Text(),
              "Prg Error: MaxMemoryDCDS < max_rl_memory_d\nReduce your reserved DC and DS memory size\u3000by 1. \n"
              "CkMaxMemory line=66 ");
    EXPECT_EQ(o.checker.ErrorKazu, 2);
}

TEST_F(CharTableLimitsTest, AProgramCountsItsMacroRowsByTheirExpansion)
{
    // 214 RPUSH rows and two LD rows are 3000 instruction words.
    std::int32_t r = 0;
    o.Row(r++, RowN{"PRG", "START", 1});
    for (int k = 0; k < 214; ++k) o.Row(r++, RowN{" ", "RPUSH", 14});
    o.Row(r++, RowN{" ", "LD", 2});
    o.Row(r++, RowN{" ", "LD", 2});
    o.Row(r++, RowN{" ", "LD", 3});  // no such count: reported, not counted
    o.Program(0, 1, r, r + 1);
    o.checker.max_rl_memory_d = 400;
    o.checker.max_rl_memory_l = 101;
    EXPECT_EQ(machine::CkMaxMemory(o.Ctx(), 0), 2);
    EXPECT_NE(capture.Text().find("Error : line 218: Unknown error in CkMaxMemory(). Error : line 219: Your program "
                                  "needs 3501 words in memory."),
              std::string::npos)
        << capture.Text();
    EXPECT_EQ(o.checker.ErrorKazu, 1);

    // With 100 literal words the total is exactly 3500, and the check passes with 0.
    o.checker.max_rl_memory_l = 100;
    EXPECT_EQ(machine::CkMaxMemory(o.Ctx(), 0), 0);
}

}  // namespace
