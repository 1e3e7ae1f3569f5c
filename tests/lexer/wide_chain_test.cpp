// The line-analysis steps of the wide pipelines in the order of the mode loop
// and the check driver, from raw lines to operand slots. "NaW"/"NWW" and "WP"
// must end with the same slots.

#include "lexer/line_analysis.h"

#include "lexer_test_support.h"

namespace {

using lexer_test::LexerTest;
using lexer_test::U8;

class WideChain : public LexerTest {
protected:
    void Source()
    {
        WideLines({
            "; a program",
            "PRG\tSTART",
            "\tLD\tGR1, GR2\t; load",
            "  LD GR1,= 5",
            "  LD GR2,='A;B' ;lit",
            "  OUT BUF , LEN ;out",
            "LOOP  JUMP LOOP;x",
            "  POP GR1",
            "BUF DS 3 ; three",
            "C  DC 'A;B' , 12 ;c",
            "  RET",
            "  END ; end",
        });
    }

    // Program records as the split into programs makes them.
    void Programs() { WideProgram(1, 11); }

    // Returns the first negative result of a tested step, else 0.
    int Run(bool wp)
    {
        TabToSpaceBeforeApostNW(basic);
        CopySrcStrToWorkNW(basic);
        if (editNWB(basic) != 0) return -100;
        TabToSpaceBeforeApostNW(basic);
        Programs();
        CutComOutsideApostW(basic, 0);
        if (wp) {
            SplitLabelOpOprndNWP(basic, 0);
        } else {
            SplitLabelOpOprndNW(basic, 0);
        }
        if (CkOpStrNWCS(cs, 0) < 0) return -2;
        SearchApostInPrgNW(basic, 0);
        CopyOprndComStrToWorkNW(basic, 0);
        if (edit30cNWCS(cs, 0) < 0) return -51;
        SplitComAtSemicolonNW(basic, 0);
        TrimZenOprndComNWCS(basic);
        TrimOprndComStrNW(basic, 0);
        if (wp) {
            CopyOprndComStrToChWH_WP3BD(basic, 0);
            NewOprndsOfPrgW(basic, 0);
            CkNextOprndAriWithCommaWP_CS(0);
            operand20m15NWPCS(cs, 0);
            ExtractAllOprndsNWPCS(cs, 0, nullptr);
        } else {
            CopyOprndComStrToChWH2BD(basic, 0);
            ExtractOprndsInPrgNW(basic, cs, 0);
            ExtractAllOprndsNWCS(cs, 0, nullptr);
        }
        return 0;
    }

    std::string Slot(std::size_t j, int k, bool wp)
    {
        return U8(wp ? WLine(j).OprndStrP(k) : WLine(j).OprndAry(k));
    }
};

TEST_F(WideChain, BothWidePipelinesGiveTheSameFieldsAndSlots)
{
    const struct {
        std::size_t line;
        const char* label;
        const char* op;
        const char* field;
        const char* com;
        std::array<const char*, 2> slots;
        int count;
    } expected[] = {
        {2, "", "LD", "GR1, GR2", "", {"GR1,", "GR2"}, 2},
        {3, "", "LD", "GR1,=5", "", {"GR1,", "=5"}, 2},
        {4, "", "LD", "GR2,='A;B'", "", {"GR2,", "='A;B'"}, 2},
        {5, "", "OUT", "BUF , LEN", "", {"BUF,", "LEN"}, 2},
        {6, "LOOP", "JUMP", "LOOP", "", {"LOOP", ""}, 1},
        {7, "", "POP", "GR1", "GR1", {"GR1", ""}, 1},
        {8, "BUF", "DS", "3", "3", {"3", ""}, 1},
        {9, "C", "DC", "'A;B',12", "", {"", ""}, 0},
        {10, "", "RET", "", "", {"", ""}, 0},
    };
    for (bool wp : {false, true}) {
        SCOPED_TRACE(wp ? "WP" : "NWW");
        basic.vecSrcW.clear();
        basic.vecPrgW.clear();
        Source();
        ASSERT_EQ(Run(wp), 0);
        EXPECT_EQ(Out(), "");
        EXPECT_EQ(cs.ErrorKazu + basic.ErrorKazu + session.ErrorKazu, 0);
        EXPECT_EQ(U8(WLine(0).ComText), "; a program");
        EXPECT_EQ(U8(WLine(1).LabelText), "PRG");
        EXPECT_EQ(U8(WLine(11).OpText), "END");
        for (const auto& e : expected) {
            SCOPED_TRACE(e.line);
            const SrcDataW& line = WLine(e.line);
            EXPECT_EQ(U8(line.LabelText), e.label);
            EXPECT_EQ(U8(line.OpText), e.op);
            EXPECT_EQ(U8(line.OprndField), e.field);
            EXPECT_EQ(U8(line.ComText), e.com);
            if (e.line != 9) {
                EXPECT_EQ(Slot(e.line, 1, wp), e.slots[0]);
                EXPECT_EQ(Slot(e.line, 2, wp), e.slots[1]);
                EXPECT_EQ(line.OprndKazu, e.count);
            }
        }
        EXPECT_EQ(WLine(6).word_kazu, 2);
        EXPECT_EQ(WLine(1).word_kazu, 1);
    }
}

TEST_F(WideChain, AnUnknownOpcodeStopsAtTheOpcodeCheck)
{
    WideLines({"PRG START", " LOAD GR1,A", " END"});
    TabToSpaceBeforeApostNW(basic);
    CopySrcStrToWorkNW(basic);
    ASSERT_EQ(editNWB(basic), 0);
    WideProgram(0, 2);
    CutComOutsideApostW(basic, 0);
    SplitLabelOpOprndNWP(basic, 0);
    EXPECT_EQ(CkOpStrNWCS(cs, 0), -1);
    EXPECT_EQ(Out(), "Error : line 2 \"LOAD\"  is not an assembler, machine, or macro instruction. \n\n");
}

}  // namespace
