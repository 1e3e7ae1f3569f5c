// The char table's opcode analysis (AnalystOP) and its walk (OpCk).

#include "instructions/char_table_dispatch.h"

#include <gtest/gtest.h>

#include "platform/console_sink.h"
#include "support/char_table_rows.h"

namespace {

using test_support::RowN;

// Fixture over the char-table objects. Console output is captured so texts can be compared whole.
class CharTableDispatch : public ::testing::Test {
protected:
    test_support::CharTableObjects o;
    // The capture collects all console output; Out returns it and clears it, so each check sees
    // only the output of the last call.
    platform::ScopedConsoleCapture capture;

    // LangIndex 1 gives English messages; tests set 0 to get Japanese.
    void SetUp() override { o.checker.LangIndex = 1; }

    // The rows of the file, and program 0 from row `start` to row `end`.
    int Analyse(std::initializer_list<std::string_view> rows, std::int32_t start, std::int32_t end)
    {
        o.Source(rows);
        o.Program(0, start, end, end);
        o.checker.ClearPrgCS();
        return instructions::AnalystOP(o.Ctx(), 0);
    }
    // The opcode word AnalystOP found for a row.
    std::string Op(std::int32_t row) { return o.checker.OpRowCS[static_cast<std::size_t>(row)].Str(); }
    std::string Out()
    {
        std::string text = capture.Text();
        capture.Clear();
        return text;
    }
};

TEST_F(CharTableDispatch, OpcodeWordsOfTheWholeFile)
{
    // Rows are 0-based; printed line numbers are one higher. The blank row 3 yields an empty
    // opcode.
    EXPECT_EQ(Analyse({"PRG START", " RPUSH", "L NOP", " ", " END", "Q START", " RET", " END"}, 0, 4), 0);
    EXPECT_EQ(Op(1), "RPUSH");
    EXPECT_EQ(Op(2), "NOP");
    EXPECT_EQ(Op(3), "");
    EXPECT_EQ(Op(6), "RET");  // a later program's rows too
    EXPECT_EQ(Op(8), "\xFF");
    EXPECT_EQ(o.checker.RetLineCS, 4);  // no DC or DS: the END row
    EXPECT_EQ(o.basic.DefLineN[0], 4);
    EXPECT_EQ(Out(), "");

    // A word of six characters, even in a later program, ends the analysis.
    EXPECT_EQ(Analyse({"PRG START", " RET", " END", "Q START", " RPUSHX", " END"}, 0, 2), 1);
    EXPECT_EQ(Op(4), "RPUSHX");
    EXPECT_EQ(Out(), "Error : line 5:  \"RPUSHX\" : There does not exist any operator which consists of more than 5 "
                     "characters. \n");
}

TEST_F(CharTableDispatch, WordsThatAreNoInstruction)
{
    struct Case {
        std::string_view row;
        int errors;
        std::string_view text;
    };
    const Case cases[] = {
        // A mnemonic in the first column is a label; the next word the opcode.
        {"LD GR1", 1,
         "Error : line 2: \n \"GR1\" ' is neither an assembler, machine, nor macro instruction. \n"
         "A valid instruction code is expected. \n"},
        {" ld GR1,A", 1,
         "Error : line 2: \n \"ld\" ' is neither an assembler, machine, nor macro instruction. \n"
         "A valid instruction code is expected. \nError : line 2: There is a small letter in ld. \n"},
        {" LD, GR1", 2,
         "Error : line 2: \n \"LD,\" ' is neither an assembler, machine, nor macro instruction. \n"
         "A valid instruction code is expected. \n"
         "Error : line 2: A space is expected at the right side of the opcode. A comma is of no use. "},
        {" NOP;", 1,
         "Error : line 2: \n \"NOP;\" ' is neither an assembler, machine, nor macro instruction. \n"
         "A valid instruction code is expected. \n"
         "These opcodes such as NOP, RPUSH, RPOP, RET, END do not take any operand. One space or more are expected "
         "between the opcode and a comment mark(;).\nExample 1: RPUSH ;Comments (Good)\n"
         "Example 2: RPUSH;Comments  (Error)\nSpec. 2. 1, Table (4) Row 3.\n"},
        {" NOP;X", 1,
         "Error : line 2: \n \"NOP;X\" ' is neither an assembler, machine, nor macro instruction. \n"
         "A valid instruction code is expected. \n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // Resets the counts so ErrorKazu holds only this case's errors.
        o.checker.ResetMsgCounts();
        // Every case ends the analysis with 1. The comma after LD adds a second error; only a bare
        // ";" after NOP adds the operand-spacing explanation.
        EXPECT_EQ(Analyse({"PRG START", c.row, " RET", " END"}, 0, 3), 1);
        EXPECT_EQ(o.checker.ErrorKazu, c.errors);
        EXPECT_EQ(Out(), c.text);
    }
}

TEST_F(CharTableDispatch, TheFourthUnknownWordEndsTheAnalysis)
{
    // Five unknown words in a row: the fourth one stops the analysis. So A4 is reported and
    // counted (4 errors), but A5 is never looked at.
    EXPECT_EQ(Analyse({"PRG START", " A1", " A2", " A3", " A4", " A5", " END"}, 0, 6), 1);
    EXPECT_EQ(o.checker.ErrorKazu, 4);
    const std::string out = Out();
    EXPECT_NE(out.find("\"A4\""), std::string::npos);
    EXPECT_EQ(out.find("\"A5\""), std::string::npos);
}

TEST_F(CharTableDispatch, OnlyDcAndDsAfterTheFirstOfThem)
{
    // DS and DC placed after RET are accepted. RetLineCS and ret_line[0] point to row 2, the first
    // of them.
    EXPECT_EQ(Analyse({"PRG START", " RET", "A DS 1", "B DC 2", " END"}, 0, 4), 0);
    EXPECT_EQ(o.checker.RetLineCS, 2);
    EXPECT_EQ(o.checker.ret_line[0], 2);
    o.checker.LangIndex = 0;
    EXPECT_EQ(Analyse({"PRG START", "A DS 1", " RET", " END"}, 0, 3), 1);
    EXPECT_EQ(Out(), "エラー： 3 行目： DC と DS の 非実行文は、ソースコードを読みやすくするために、 END アセンブラ命令の直前に"
                     "まとめて記述する（独自仕様）。 Ｃ言語でも同様の理由で関数の前半に定義文をまとめる。\n");
}

TEST_F(CharTableDispatch, TheWalkRoutesAndEncodesTheRows)
{
    // Sets the row cells directly, without AnalystOP. Rows 3 and 7 start with a nonzero third
    // value yet end with a word count of 0, while the unwalked DS row keeps its 3.
    o.Row(0, RowN{"PRG", "START", 0, 0, 0, ""});
    o.Row(1, RowN{" ", "LD", 0, 0, 0, "GR1,", "GR2"});
    o.Row(2, RowN{"L", "", 0});
    o.Row(3, RowN{"", "", 5});
    o.Row(4, RowN{" ", "EXIT", 0});
    o.Row(5, RowN{" ", "RET", 0});
    o.Row(6, RowN{"X", "DS", 3});
    o.Row(7, RowN{" ", "END", 9});
    o.checker.OprndRowCS[0][0] = "MAIN";  // START's operand field
    o.Program(0, 0, 6, 7);
    EXPECT_EQ(instructions::OpCk(o.Ctx(), 0), 0);
    EXPECT_EQ(o.checker.WordKazuCS[0], 2);
    // LD GR1,GR2 in register form gives 0x1412: code 0x14, r1 = 1 in bits 4-7, r2 = 2 in the low
    // nibble, in one word.
    EXPECT_EQ(o.checker.FirstWordCS[1], 0x1412);
    EXPECT_EQ(o.checker.WordKazuCS[1], 1);
    EXPECT_EQ(o.checker.WordKazuCS[3], 0);
    // RET is encoded as 0x8100 in one word.
    EXPECT_EQ(o.checker.FirstWordCS[5], 0x8100);
    EXPECT_EQ(o.checker.WordKazuCS[6], 3);  // the DC/DS block is not walked
    EXPECT_EQ(o.checker.WordKazuCS[7], 0);  // END lays no word
    // A label alone and an unknown EXIT each print one error. Both are counted, yet the walk still
    // returns 0.
    EXPECT_EQ(Out(), "Error : line 3:  \"L\" : An instruction code is expected at the right side of the label. \n"
                     "Error : line 5:  \"EXIT\"  is not an instruction of casl2. \n");
    EXPECT_EQ(o.checker.ErrorKazu, 2);
}

TEST_F(CharTableDispatch, MembersOnTheGlobalObjects)
{
    o.Source({"PRG START", " RET", " END"});
    o.Program(0, 0, 2, 2);
    // The context-free AnalystOP and OpCk act on the same objects o fills. OpCk's word count for
    // the RET row shows up in o.checker.
    EXPECT_EQ(AnalystOP(0), 0);
    EXPECT_EQ(OpCk(0), 0);
    EXPECT_EQ(o.checker.WordKazuCS[1], 1);
}

}  // namespace
