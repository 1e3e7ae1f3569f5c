// TCorrectScode: construction and clearing of the char-table tables, the
// DC-row lookup and the bounded getters with their "Prg Error" texts.

#include <gtest/gtest.h>

#include <string>

#include "model/correct_scode.h"
#include "model_test_support.h"
#include "platform/codecs.h"
#include "platform/console_sink.h"

namespace {

using model_test::MakeFreshObjects;

// MakeFreshObjects builds a new set of model objects, and pCorrectScode points to the checker
// inside it. A new checker marks row addresses with -99 at index 0 and 329 and sets every dc_line
// slot to -1. It names GR0 to GR7 in the narrow, wide and char tables and leaves slot 8 empty.
// Prefixes 0 to 2 are held as CP932 bytes, which is why they are converted to UTF-8 before
// comparing.
TEST(CorrectScode, ConstructionClearsTablesAndSetsRegisterNames)
{
    auto objects = MakeFreshObjects();
    const TCorrectScode& cs = objects->checker;
    EXPECT_EQ(pCorrectScode, &cs);
    EXPECT_EQ(cs.RowAdrCS[0], -99);
    EXPECT_EQ(cs.RowAdrCS[329], -99);
    for (std::int32_t entry : cs.dc_line) EXPECT_EQ(entry, -1);
    EXPECT_TRUE(cs.GRxCkFlag);
    EXPECT_EQ(cs.LabelMaxLen, 8);
    EXPECT_EQ(cs.RegNameStr[0], "GR0");
    EXPECT_EQ(cs.RegNameStr[7], "GR7");
    EXPECT_EQ(cs.RegNameStr[8], "");
    EXPECT_EQ(cs.RegNameWStr[5], u"GR5");
    EXPECT_EQ(cs.RegNameChH[3], "GR3");
    EXPECT_EQ(platform::Cp932ToUtf8(cs.PrefixCS[0]), "エラー ");
    EXPECT_EQ(platform::Cp932ToUtf8(cs.PrefixCS[1]), "警告 ");
    EXPECT_EQ(platform::Cp932ToUtf8(cs.PrefixCS[2]), "行目 ");
    EXPECT_EQ(cs.PrefixCS[3], "Error: ");
    EXPECT_EQ(cs.PrefixCS[5], "line= ");
    EXPECT_FALSE(cs.chLiteH.has_value());
    EXPECT_FALSE(cs.wchMoziH.has_value());
}

// Each cell has a fixed room: a 30-character label keeps 20 characters and a 100-character operand
// keeps 80. The label cell still reads NUL at index 20 after the cut.
TEST(CorrectScode, CellsKeepTheirSize)
{
    auto objects = MakeFreshObjects();
    TCorrectScode& cs = objects->checker;
    cs.LabelRowCS[0] = std::string(30, 'L');
    cs.OprndRowCS[0][0] = std::string(100, 'O');
    EXPECT_EQ(cs.LabelRowCS[0].size(), 20u);
    EXPECT_EQ(cs.OprndRowCS[0][0].size(), 80u);
    EXPECT_EQ(cs.LabelRowCS[0][20], '\0');
}

// ClearPrgCS returns 0 and resets what one program fills in: operands, first words, the DC tables
// (up to slot 3499 of dcds_word) and the counts. Labels and opcodes survive it; only
// ClearCorrectScode empties those as well.
TEST(CorrectScode, ClearPrgCSKeepsLabelsAndOpcodes)
{
    auto objects = MakeFreshObjects();
    TCorrectScode& cs = objects->checker;
    cs.LabelRowCS[4] = "LOOP";
    cs.OpRowCS[4] = "LD";
    cs.OprndRowCS[4][1] = "GR1,";
    cs.FirstWordCS[4] = 0x1010;
    cs.dc_line[0] = 7;
    cs.dc_oprnd_tbl[0][0] = "'AB'";
    cs.dcds_word[3499] = 5;
    cs.MacroWordKazuCS = 4;
    cs.max_rl_memory_d = 12;

    EXPECT_EQ(cs.ClearPrgCS(), 0);

    EXPECT_EQ(cs.LabelRowCS[4], "LOOP");
    EXPECT_EQ(cs.OpRowCS[4], "LD");
    EXPECT_TRUE(cs.OprndRowCS[4][1].empty());
    EXPECT_EQ(cs.FirstWordCS[4], 0);
    EXPECT_EQ(cs.dc_line[0], -1);
    EXPECT_TRUE(cs.dc_oprnd_tbl[0][0].empty());
    EXPECT_EQ(cs.dcds_word[3499], 0);
    EXPECT_EQ(cs.MacroWordKazuCS, 0);
    EXPECT_EQ(cs.max_rl_memory_d, 0);

    cs.ClearCorrectScode();
    EXPECT_TRUE(cs.LabelRowCS[4].empty());
    EXPECT_TRUE(cs.OpRowCS[4].empty());
}

TEST(CorrectScode, GetDcLineFindsTheSlotOfARow)
{
    auto objects = MakeFreshObjects();
    TCorrectScode& cs = objects->checker;
    // The capture starts before the lookups, so any message they print would show; none is
    // expected.
    platform::ScopedConsoleCapture capture;
    EXPECT_EQ(cs.GetDcLine(12), 0);  // no DC rows at all
    cs.dc_line[0] = 10;
    cs.dc_line[1] = 12;
    cs.dc_line[2] = 15;
    EXPECT_EQ(cs.GetDcLine(10), 0);
    EXPECT_EQ(cs.GetDcLine(15), 2);
    EXPECT_EQ(cs.GetDcLine(11), 3);  // not a DC row: the slot of the end mark
    EXPECT_EQ(capture.Text(), "");
}

TEST(CorrectScode, GetDcLineStopsAtTheTableEndWithoutAnEndMark)
{
    auto objects = MakeFreshObjects();
    TCorrectScode& cs = objects->checker;
    // Every slot holds its own index, so no slot is -1 and an absent row leaves the scan no end
    // mark to stop at.
    for (std::size_t slot = 0; slot < cs.dc_line.size(); ++slot) cs.dc_line[slot] = static_cast<std::int32_t>(slot);
    platform::ScopedConsoleCapture capture;
    EXPECT_EQ(cs.GetDcLine(55), 55);
    EXPECT_EQ(capture.Text(), "");
    // Row 200 is not in the table, so the result is 56, and the message shows the row one-based as
    // 201.
    EXPECT_EQ(cs.GetDcLine(200), 56);
    EXPECT_EQ(capture.Text(),
              "エラー： 201 行目： An unknown error has happened in GetDcLine(i,b) \n"
              "between dcdsWordKazu30 and dcdsMemoryIn.  \n");
}

// Row 330 is read as stored, with no message. 331 is taken as 330 and -1 as 0, each with its own
// message, so the value returned is that of the corrected row: 0x8100 and 0x1000.
TEST(CorrectScode, GetFirstWordCorrectsRowsOutsideTheTable)
{
    auto objects = MakeFreshObjects();
    TCorrectScode& cs = objects->checker;
    cs.FirstWordCS[0] = 0x1000;
    cs.FirstWordCS[330] = 0x8100;
    platform::ScopedConsoleCapture capture;
    EXPECT_EQ(cs.Get_first_word(330), 0x8100);
    EXPECT_EQ(capture.Text(), "");
    EXPECT_EQ(cs.Get_first_word(331), 0x8100);
    EXPECT_EQ(capture.Text(), "Prg Error: MaxLine < line Get_firs_word(int)\nline is Corrected to be Maxline.\n");
    capture.Clear();
    EXPECT_EQ(cs.Get_first_word(-1), 0x1000);
    EXPECT_EQ(capture.Text(),
              "PrgError: line < 0  Get_first_word(int)\nline should be positive. It is corrected to be line=0;\n");
}

// The getters return the stored count whatever it is. 3500 and 300 pass with no message, while
// each read above them adds one to ErrorKazu and prints the limit passed together with a location
// line.
TEST(CorrectScode, MemoryCountsAboveTheirLimitsCountAnError)
{
    auto objects = MakeFreshObjects();
    TCorrectScode& cs = objects->checker;
    platform::ScopedConsoleCapture capture;
    cs.max_rl_memory_d = 3500;
    cs.max_rl_memory_l = 300;
    EXPECT_EQ(cs.Get_max_rl_memory_d(), 3500);
    EXPECT_EQ(cs.Get_max_rl_memory_l(), 300);
    EXPECT_EQ(cs.ErrorKazu, 0);
    EXPECT_EQ(capture.Text(), "");

    cs.max_rl_memory_d = 3501;
    EXPECT_EQ(cs.Get_max_rl_memory_d(), 3501);
    EXPECT_EQ(cs.ErrorKazu, 1);
    EXPECT_EQ(capture.Text(), "Prg Error: (MaxMemoryDCDS < max_rl_memory_d)\nGetSetCS line=228 \n");
    capture.Clear();
    cs.max_rl_memory_l = 301;
    EXPECT_EQ(cs.Get_max_rl_memory_l(), 301);
    EXPECT_EQ(cs.ErrorKazu, 2);
    EXPECT_EQ(capture.Text(), "Prg Error: (MaxMemoryLiteral < max_rl_memory_l)\nGetSetCS line=240 \n");
}

// SetPrgKazuInFile copies the count from the basic data and stores it even when it is negative,
// only reporting it. SetEndLineCS writes the same row into end_line, ret_line and the basic data's
// EndLineN.
TEST(CorrectScode, ProgramCountEndLinesAndLabelCount)
{
    auto objects = MakeFreshObjects();
    TCorrectScode& cs = objects->checker;
    TBasicData& b = objects->basic;
    platform::ScopedConsoleCapture capture;

    b.PrgKazuInFile = 3;
    cs.SetPrgKazuInFile();
    EXPECT_EQ(cs.PrgKazuInFile, 3);
    b.PrgKazuInFile = -2;
    cs.SetPrgKazuInFile();
    EXPECT_EQ(cs.PrgKazuInFile, -2);
    EXPECT_EQ(capture.Text(), "PrgError: kazu is negative. kazu=-2  TCorrectScode::SetPrgKazuInFile(int)\n");

    cs.SetEndLineCS(1, 42);
    EXPECT_EQ(cs.end_line[1], 42);
    EXPECT_EQ(cs.ret_line[1], 42);
    EXPECT_EQ(b.EndLineN[1], 42);
    cs.SetEndLineCS(7, 9);  // no such slot: nothing changes

    // Four label cells are set and the count comes out as 2, so not every non-empty cell is
    // counted as a label.
    cs.LabelRowCS[0] = "MAIN";
    cs.LabelRowCS[3] = " ";
    cs.LabelRowCS[5] = "lower";
    cs.LabelRowCS[9] = "ZZ";
    cs.SetLabelKazuInFile();
    EXPECT_EQ(cs.LabelKazuInFile, 2);
}

// GetTextEditorIndex takes the index by reference. 2 is returned as it is, while 5 is out of
// range, so the caller's variable itself is set to 0 and a message is printed.
TEST(CorrectScode, EditorIndexOutsideItsRangeIsCorrected)
{
    platform::ScopedConsoleCapture capture;
    std::int32_t index = 2;
    EXPECT_EQ(GetTextEditorIndex(index), 2);
    EXPECT_EQ(capture.Text(), "");
    index = 5;
    EXPECT_EQ(GetTextEditorIndex(index), 0);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(capture.Text(),
              "Error: TextEditorFlag is out of range. TextEditorIndex=5\nTextEditorIndex is corrected to be 0. \n");
}

}  // namespace
