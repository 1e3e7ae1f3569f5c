// The line-analysis steps of the wide pipelines in the order of the mode loop
// and the check driver, from raw lines to operand slots. "NaW"/"NWW" and "WP"
// must end with the same slots.

#include "lexer/line_analysis.h"

#include "lexer_test_support.h"

namespace {

using lexer_test::LexerTest;
using lexer_test::U8;

// The fixture runs the wide line-analysis chain on one fixed source. Source fills the raw lines,
// Run applies the steps, and Slot reads the resulting slots from whichever storage the chosen
// pipeline fills.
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
        // Tabs before an apostrophe are turned into spaces both before the copy and after
        // EditFile, in the order of the mode loop. A nonzero EditFile result ends the run with
        // -100.
        lexer::TabToSpaceBeforeApost<line_access::WideInline>(ctx, lexer::kPipeNW);
        lexer::CopySrcStrToWork<line_access::WideInline>(ctx, lexer::kPipeNW);
        if (lexer::EditFile<line_access::WideInline>(ctx, session, lexer::kPipeNW) != 0) return -100;
        lexer::TabToSpaceBeforeApost<line_access::WideInline>(ctx, lexer::kPipeNW);
        // The program records must exist before the per-program steps below, which all work on
        // program 0.
        Programs();
        lexer::CutComOutsideApost<line_access::WideInline>(ctx, lexer::kPipeNW, 0);
        // Only the label/op/operand split, the operand copy and the slot extraction switch to the
        // buffer access and kPipeWP; every other step runs through the wide inline access in both
        // passes.
        if (wp) {
            lexer::SplitLabelOpOprnd<line_access::WideBuffer>(ctx, lexer::kPipeWP, 0);
        } else {
            lexer::SplitLabelOpOprnd<line_access::WideInline>(ctx, lexer::kPipeNW, 0);
        }
        // Only CkOpStr (-2) and Edit30c (-51) can stop the run here; the results of the other
        // steps are not checked.
        if (lexer::CkOpStr<line_access::WideInline>(ctx, lexer::kPipeNW, 0) < 0) return -2;
        lexer::SearchApostInPrg<line_access::WideInline>(ctx, lexer::kPipeNW, 0);
        lexer::CopyOprndComStrToWork<line_access::WideInline>(ctx, lexer::kPipeNW, 0);
        if (lexer::Edit30c<line_access::WideInline>(ctx, lexer::kPipeNW, 0) < 0) return -51;
        lexer::SplitComAtSemicolon<line_access::WideInline>(ctx, lexer::kPipeNW, 0);
        lexer::TrimZenOprndCom<line_access::WideInline>(ctx, lexer::kPipeNW);
        lexer::TrimOprndComStr<line_access::WideInline>(ctx, lexer::kPipeNW, 0);
        // In the WP pass the slot buffers of program 0 are created by NewOprndsOfPrgW after the
        // operand copy and before the extraction that fills them.
        if (wp) {
            lexer::CopyOprndComStr<line_access::WideBuffer>(ctx, lexer::kPipeWP, 0);
            NewOprndsOfPrgW(basic, 0);
            CkNextOprndAriWithCommaWP_CS(0);
            lexer::ExtractOprndsInPrg<line_access::WideBuffer>(ctx, lexer::kPipeWP, 0);
            lexer::ExtractAllOprnds<line_access::WideBuffer>(ctx, lexer::kPipeWP, 0, nullptr);
        } else {
            lexer::CopyOprndComStr<line_access::WideInline>(ctx, lexer::kPipeNW, 0);
            lexer::ExtractOprndsInPrg<line_access::WideInline>(ctx, lexer::kPipeNW, 0);
            lexer::ExtractAllOprnds<line_access::WideInline>(ctx, lexer::kPipeNW, 0, nullptr);
        }
        return 0;
    }

    // WP slots live in the buffer member and NW slots in the inline array. Both are converted to
    // UTF-8, so one table of expectations serves both passes.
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
    // Each pass clears the wide lines and programs first, so the WP pass cannot read what the NW
    // pass left behind.
    for (bool wp : {false, true}) {
        SCOPED_TRACE(wp ? "WP" : "NWW");
        basic.vecSrcW.clear();
        basic.vecPrgW.clear();
        Source();
        ASSERT_EQ(Run(wp), 0);
        EXPECT_EQ(Out(), "");
        // Errors are counted in three places, and a clean run leaves all of them at zero.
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
    lexer::TabToSpaceBeforeApost<line_access::WideInline>(ctx, lexer::kPipeNW);
    lexer::CopySrcStrToWork<line_access::WideInline>(ctx, lexer::kPipeNW);
    ASSERT_EQ(lexer::EditFile<line_access::WideInline>(ctx, session, lexer::kPipeNW), 0);
    WideProgram(0, 2);
    lexer::CutComOutsideApost<line_access::WideInline>(ctx, lexer::kPipeNW, 0);
    lexer::SplitLabelOpOprnd<line_access::WideBuffer>(ctx, lexer::kPipeWP, 0);
    EXPECT_EQ(lexer::CkOpStr<line_access::WideInline>(ctx, lexer::kPipeNW, 0), -1);
    EXPECT_EQ(Out(), "Error : line 2 \"LOAD\"  is not an assembler, machine, or macro instruction. \n\n");
}

}  // namespace
