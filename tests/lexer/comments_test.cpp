// Comments and literal figures.

#include "lexer/comments.h"

#include "lexer/line_split.h"
#include "lexer_test_support.h"

namespace {

using lexer_test::LexerTest;
using lexer_test::U8;
using lexer_test::W;

class Comments : public LexerTest {
protected:
    // One line before an END line, as program 0.
    void OneLine(std::string_view work)
    {
        basic.vecSrcW.clear();
        basic.vecPrgW.clear();
        WideLines({work, " END ;end"});
        WideProgram(0, 1);
    }
};

TEST_F(Comments, CommentCutOutsideApostrophes)
{
    const struct {
        const char* work;
        const char* cut;
    } cases[] = {
        {" LD GR1,A ;c", " LD GR1,A "},
        {" DC 'A;B' ;c", " DC 'A;B' "},
        {" DC 'IT''S;X' ;c", " DC 'IT''S;X' "},
        {" OUT 'X ;c", " OUT 'X ;c"},  // an unclosed apostrophe hides the ';'
        {" DC '' ;c", " DC '' "},
        {" NOP;X", " NOP"},
        {";", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.work);
        OneLine(c.work);
        EXPECT_EQ(lexer::CutComOutsideApost<line_access::WideInline>(ctx, lexer::kPipeNW, 0), 0);
        EXPECT_EQ(U8(WLine(0).WorkText), c.cut);
        EXPECT_EQ(U8(WLine(0).ComText), "");
        EXPECT_EQ(U8(WLine(1).WorkText), " END ;end");  // the END line is never touched
    }
}

TEST_F(Comments, OperandFieldSplitOfInstructionsWithoutCharacterConstants)
{
    WideLines({" OUT 'X ;c", " LD GR1,='A;B", " POP GR1 'x;y", " END"});
    WideProgram(0, 3);
    lexer::CutComOutsideApost<line_access::WideInline>(ctx, lexer::kPipeNW, 0);
    lexer::SplitLabelOpOprnd<line_access::WideInline>(ctx, lexer::kPipeNW, 0);
    EXPECT_EQ(lexer::SearchApostInPrg<line_access::WideInline>(ctx, lexer::kPipeNW, 0), 0);
    EXPECT_EQ(U8(WLine(0).OprndField), "'X ");
    EXPECT_EQ(U8(WLine(0).ComText), ";c");
    EXPECT_EQ(U8(WLine(1).OprndField), "GR1,='A;B");  // LD is left alone
    EXPECT_EQ(U8(WLine(2).OprndField), "GR1 'x");
    EXPECT_EQ(U8(WLine(2).ComText), ";y");
}

TEST_F(Comments, LiteralFigures)
{
    const struct {
        const char* work;
        const char* edited;
        int result;
    } cases[] = {
        {"GR1,= 5", "GR1,=5", 0},
        {"GR1,=\t 5", "GR1,=5", 0},
        {"GR1,=+ 5", "GR1,=+ 5", -1},
        {"GR1,=#\t1A", "GR1,=#\t1A", -1},
        {"GR1,= +5", "GR1,=+5", 0},
        {"GR1,=   ", "GR1,", 0},
        {"GR1,='A =+ B'", "GR1,='A =+ B'", -1},  // the sequence test ignores apostrophes
        {"'X= 5", "'X= 5", 0},                   // an apostrophe before the first '='
        {"GR1,=5,= 6", "GR1,=5,= 6", 0},          // only the first '='
        {"", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.work);
        OneLine(c.work);
        cs.ResetMsgCounts();
        EXPECT_EQ(lexer::Edit30c<line_access::WideInline>(ctx, lexer::kPipeNW, 0), c.result);
        EXPECT_EQ(U8(WLine(0).WorkText), c.edited);
        EXPECT_EQ(cs.ErrorKazu, c.result == 0 ? 0 : 1);
    }
}

TEST_F(Comments, LiteralFigureFindingTextsAndOnlyTheFirstLine)
{
    WideLines({"GR1,=+ 5", "GR2,=- 6", " END"});
    WideProgram(0, 2);
    EXPECT_EQ(lexer::Edit30c<line_access::WideInline>(ctx, lexer::kPipeNW, 0), -1);
    // No line end in the wide English text.
    EXPECT_EQ(Out(),
              "Error : line 1:  \"GR1,=+ 5\" : A space is found just after =+, =-, or =#. "
              "Remove off the space at the right side of the literal figure. ");
    EXPECT_EQ(cs.ErrorKazu, 1);
    ASSERT_EQ(msgs.MsgListW.size(), 1u);
    EXPECT_EQ(msgs.MsgListW[0].MsgLine, 0);
    EXPECT_EQ(U8(msgs.MsgListW[0].MsgSubject), " \"GR1,=+ 5\" ");
    EXPECT_EQ(RecordLine(0, 0), " \"GR1,=+ 5\" : A space is found just after =+, =-, or =#. "
                                "Remove off the space at the right side of the literal figure. ");
    EXPECT_EQ(RecordLine(0, 1), "");

    ClearOut();
    Lang(0);
    lexer::Edit30c<line_access::WideInline>(ctx, lexer::kPipeNW, 0);
    EXPECT_EQ(Out(),
              "エラー： 1 行目：  \"GR1,=+ 5\" : =+, =-, =# 記号の直後に空白がある。"
              "記号の直後、数字の直前にある空白を取り除くこと。\n");

    ClearOut();
    Lang(1);
    NarrowLines({"GR1,=# 5", " END"});
    NarrowProgram(0, 1);
    EXPECT_EQ(lexer::Edit30c<line_access::NarrowInline>(ctx, lexer::kPipeNA, 0), -1);
    EXPECT_EQ(Out(),
              "Error : line 1:  \"GR1,=# 5\" : There is a space just after =+, =-, or =#. "
              "Remove off the space at the left side of the literal figure.\n");
}

TEST_F(Comments, OperandFieldIntoWorkingText)
{
    WideLines({"LAB LD GR1,A", "LAB2", " END X"});
    WideProgram(0, 2);
    lexer::SplitLabelOpOprnd<line_access::WideInline>(ctx, lexer::kPipeNW, 0);
    EXPECT_EQ(lexer::CopyOprndComStrToWork<line_access::WideInline>(ctx, lexer::kPipeNW, 0), 0);
    EXPECT_EQ(U8(WLine(0).WorkText), "GR1,A");
    EXPECT_EQ(U8(WLine(1).WorkText), "");
    EXPECT_EQ(U8(WLine(2).WorkText), " END X");
}

// The narrow and the wide pipelines differ on a ';' inside and behind the
// apostrophes.
TEST_F(Comments, WorkingTextCommentSplitInBothWidths)
{
    const struct {
        const char* work;
        const char* wide_work;
        const char* wide_com;
        const char* narrow_work;
        const char* narrow_com;
    } cases[] = {
        {"GR1,A;c", "GR1,A", ";c", "GR1,A", ";c"},
        {"GR1;c,='A'", "GR1", ";c,='A'", "GR1", ";c,='A'"},
        {"GR1,='A' ;c", "GR1,='A' ", ";c", "GR1,='A' ", ";c"},
        {"GR1,='A;B' ;c", "GR1,='A;B' ;c", "", "GR1,='A;B' ", ";c"},
        {"GR1,='A;B'", "GR1,='A;B'", "", "GR1,='A;B'", ""},
        {"GR1,A", "GR1,A", "", "GR1,A", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.work);
        basic.vecSrcW.clear();
        basic.vecPrgW.clear();
        basic.vecSrcA.clear();
        basic.vecPrgA.clear();
        WideLines({c.work, " END"});
        WideProgram(0, 1);
        NarrowLines({c.work, " END"});
        NarrowProgram(0, 1);
        EXPECT_EQ(lexer::SplitComAtSemicolon<line_access::WideInline>(ctx, lexer::kPipeNW, 0), 0);
        EXPECT_EQ(lexer::SplitComAtSemicolon<line_access::NarrowInline>(ctx, lexer::kPipeNA, 0), 0);
        EXPECT_EQ(U8(WLine(0).WorkText), c.wide_work);
        EXPECT_EQ(U8(WLine(0).ComText), c.wide_com);
        EXPECT_EQ(ALine(0).WorkText, c.narrow_work);
        EXPECT_EQ(ALine(0).ComText, c.narrow_com);
    }
}

}  // namespace
