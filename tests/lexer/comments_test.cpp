// Comments and literal figures, in the four record pipelines side by side.

#include "lexer/comments.h"

#include "lexer/line_split.h"
#include "lexer_test_support.h"

namespace {

using lexer_test::kRecordPipes;
using lexer_test::LexerTest;
using lexer_test::RecordPipe;
using lexer_test::U8;
using lexer_test::WithAccess;

// Fixture for the comment tests; `lines`, `ctx`, `cs`, `msgs` and the output helpers used below
// come from `LexerTest`.
class Comments : public LexerTest {
protected:
    // One line before an END line, as program 0.
    void OneLine(const RecordPipe& p, std::string_view work)
    {
        lines.Set(p, {work, " END ;end"});
        // Registers the two lines as program 0 with the bounds 0 and 1, which the lexer steps are
        // given through `ctx`.
        lines.AddProgram(p, 0, 1);
    }
    // `WithAccess` chooses the access type `A` for pipeline `p`, and `Run` hands it on to the
    // step. A generic lambda with an explicit template parameter list cannot deduce `A` from
    // arguments, so it has to be called as `step.template operator()<A>()`.
    template <class Step>
    int Run(const RecordPipe& p, Step step)
    {
        return WithAccess(p, [&]<class A>() { return step.template operator()<A>(); });
    }
};

// Every case runs in every pipeline of `kRecordPipes`. The cut keeps a ';' that lies inside
// apostrophes, and it treats the doubled apostrophe in 'IT''S;X' as part of one quoted text. It
// keeps the blank before a cut ';' and turns a lone ";" into an empty text.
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
        {" DC '注;意' ;c", " DC '注;意' "},
    };
    for (const auto& c : cases) {
        for (const RecordPipe& p : kRecordPipes) {
            SCOPED_TRACE(std::string(p.name) + ": " + c.work);
            OneLine(p, c.work);
            // The step returns 0 for every case, including the unclosed apostrophe where nothing
            // is cut.
            EXPECT_EQ(Run(p, [&]<class A>() { return lexer::CutComOutsideApost<A>(ctx, *p.line, 0); }), 0);
            EXPECT_EQ(lines.Work(p, 0), c.cut);
            // The cut part is dropped, not moved, so the comment field stays empty in every case.
            EXPECT_EQ(lines.Com(p, 0), "");
            EXPECT_EQ(lines.Work(p, 1), " END ;end");  // the END line is never touched
        }
    }
}

TEST_F(Comments, OperandFieldSplitOfInstructionsWithoutCharacterConstants)
{
    for (const RecordPipe& p : kRecordPipes) {
        SCOPED_TRACE(p.name);
        lines.Set(p, {" OUT 'X ;c", " LD GR1,='A;B", " POP GR1 'x;y", " END"});
        lines.AddProgram(p, 0, 3);
        EXPECT_EQ(Run(p,
                      [&]<class A>() {
                          lexer::CutComOutsideApost<A>(ctx, *p.line, 0);
                          lexer::SplitLabelOpOprnd<A>(ctx, *p.line, 0);
                          return lexer::SearchApostInPrg<A>(ctx, *p.line, 0);
                      }),
                  0);
        EXPECT_EQ(lines.Field(p, 0), "'X ");
        EXPECT_EQ(lines.Com(p, 0), ";c");
        EXPECT_EQ(lines.Field(p, 1), "GR1,='A;B");  // LD is left alone
        EXPECT_EQ(lines.Field(p, 2), "GR1 'x");
        EXPECT_EQ(lines.Com(p, 2), ";y");
    }
}

// `Edit30c` removes blanks and tabs right after the first '='. For example, "= +5" becomes "=+5",
// and a trailing "=   " is dropped together with its '='. A blank after =+ or =# is an error: the
// result is -1, the text is left unchanged and one error is counted.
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
        for (const RecordPipe& p : kRecordPipes) {
            SCOPED_TRACE(std::string(p.name) + ": " + c.work);
            OneLine(p, c.work);
            // The counts are reset so `ErrorKazu` holds only this call's finding: 0 on success and
            // 1 on -1.
            cs.ResetMsgCounts();
            EXPECT_EQ(Run(p, [&]<class A>() { return lexer::Edit30c<A>(ctx, *p.line, 0); }), c.result);
            EXPECT_EQ(lines.Work(p, 0), c.edited);
            EXPECT_EQ(cs.ErrorKazu, c.result == 0 ? 0 : 1);
        }
    }
}

TEST_F(Comments, LiteralFigureFindingTextsAndOnlyTheFirstLine)
{
    const struct {
        int lang;
        const char* narrow;
        const char* wide;
    } cases[] = {
        // No line end in the wide English text.
        {1,
         "Error : line 1:  \"GR1,=+ 5\" : There is a space just after =+, =-, or =#. "
         "Remove off the space at the left side of the literal figure.\n",
         "Error : line 1:  \"GR1,=+ 5\" : A space is found just after =+, =-, or =#. "
         "Remove off the space at the right side of the literal figure. "},
        {0,
         "エラー： 1 行目：  \"GR1,=+ 5\" : =+, =-, =# 記号の直後に空白がある。"
         "記号の直後、数字の直前にある空白を取り除くこと。\n",
         "エラー： 1 行目：  \"GR1,=+ 5\" : =+, =-, =# 記号の直後に空白がある。"
         "記号の直後、数字の直前にある空白を取り除くこと。\n"},
    };
    for (const auto& c : cases) {
        for (const RecordPipe& p : kRecordPipes) {
            SCOPED_TRACE(std::string(p.name) + " " + std::to_string(c.lang));
            // `Lang` selects the message language; these cases use 1 for English and 0 for
            // Japanese.
            Lang(c.lang);
            cs.ResetMsgCounts();
            // The output is cleared so `Out()` holds only the text of this call.
            ClearOut();
            lines.Set(p, {"GR1,=+ 5", "GR2,=- 6", " END"});
            lines.AddProgram(p, 0, 2);
            EXPECT_EQ(Run(p, [&]<class A>() { return lexer::Edit30c<A>(ctx, *p.line, 0); }), -1);
            EXPECT_EQ(Out(), p.narrow() ? c.narrow : c.wide);
            EXPECT_EQ(cs.ErrorKazu, 1);
            // Narrow pipelines file no record in `MsgListW`; the wide ones file exactly one.
            if (p.narrow()) {
                EXPECT_TRUE(msgs.MsgListW.empty());
                continue;
            }
            ASSERT_EQ(msgs.MsgListW.size(), 1u);
            EXPECT_EQ(msgs.MsgListW[0].MsgLine, 0);
            EXPECT_EQ(U8(msgs.MsgListW[0].MsgSubject), " \"GR1,=+ 5\" ");
            // The record line is the text after the head.
            const std::string head = c.lang == 0 ? "エラー： 1 行目： " : "Error : line 1: ";
            std::string record = std::string(c.wide).substr(head.size());
            if (record.back() == '\n') record.pop_back();
            EXPECT_EQ(RecordLine(0, 0), record);
            // The record has one line only; line index 1 comes back empty.
            EXPECT_EQ(RecordLine(0, 1), "");
        }
    }
}

// After the split, `CopyOprndComStrToWork` replaces each work text with its operand field. "LAB LD
// GR1,A" gives "GR1,A", the label-only line gives an empty text, and the END line keeps " END X"
// whole.
TEST_F(Comments, OperandFieldIntoWorkingText)
{
    for (const RecordPipe& p : kRecordPipes) {
        SCOPED_TRACE(p.name);
        lines.Set(p, {"LAB LD GR1,A", "LAB2", " END X"});
        lines.AddProgram(p, 0, 2);
        EXPECT_EQ(Run(p,
                      [&]<class A>() {
                          lexer::SplitLabelOpOprnd<A>(ctx, *p.line, 0);
                          return lexer::CopyOprndComStrToWork<A>(ctx, *p.line, 0);
                      }),
                  0);
        EXPECT_EQ(lines.Work(p, 0), "GR1,A");
        EXPECT_EQ(lines.Work(p, 1), "");
        EXPECT_EQ(lines.Work(p, 2), " END X");
    }
}

// The narrow and the wide pipelines differ on a ';' inside and behind the
// apostrophes.
TEST_F(Comments, WorkingTextCommentSplitInBothWidths)
{
    // Only a ';' inside apostrophes separates the widths. The wide pipelines then leave the text
    // whole with an empty comment, while the narrow ones cut at the first ';' outside the
    // apostrophes, so "GR1,='A;B' ;c" gives "GR1,='A;B' " and ";c".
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
        {"GR1,='漢;字' ;注", "GR1,='漢;字' ;注", "", "GR1,='漢;字' ", ";注"},
    };
    for (const auto& c : cases) {
        for (const RecordPipe& p : kRecordPipes) {
            SCOPED_TRACE(std::string(p.name) + ": " + c.work);
            lines.Set(p, {c.work, " END"});
            lines.AddProgram(p, 0, 1);
            // The split returns 0 whether or not it found a comment.
            EXPECT_EQ(Run(p, [&]<class A>() { return lexer::SplitComAtSemicolon<A>(ctx, *p.line, 0); }), 0);
            EXPECT_EQ(lines.Work(p, 0), p.narrow() ? c.narrow_work : c.wide_work);
            EXPECT_EQ(lines.Com(p, 0), p.narrow() ? c.narrow_com : c.wide_com);
        }
    }
}

}  // namespace
