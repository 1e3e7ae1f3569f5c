// The normalising pass: raw line to working and comment texts, TABs, and the
// empty source, in the four record pipelines side by side.

#include "lexer/normalising_pass.h"

#include "lexer_test_support.h"

namespace {

using lexer_test::kRecordPipes;
using lexer_test::LexerTest;
using lexer_test::RecordPipe;
using lexer_test::U8;
using lexer_test::WithAccess;

// Each test here pushes the same lines through every record pipeline and compares the UTF-8 views
// of their raw, working and comment texts.
class NormalisingPass : public LexerTest {
protected:
    // The steps in the order of the mode loops.
    int Run(const RecordPipe& p)
    {
        // WithAccess hands the lambda the access type A of pipeline p, so one body runs against
        // narrow and wide lines alike.
        return WithAccess(p, [&]<class A>() {
            lexer::TabToSpaceBeforeApost<A>(ctx, *p.line);
            lexer::CopySrcStrToWork<A>(ctx, *p.line);
            // Only the file edit's result is returned: 0 for a source with code, 1 for an empty
            // one; the TAB steps' results are dropped.
            const int r = lexer::EditFile<A>(ctx, session, *p.line);
            // The second TAB pass works on the text the edit left, turning a TAB outside
            // apostrophes into a blank, e.g. "='A'\t;x" into "='A' ;x", while "'A\tB'" keeps its
            // TAB.
            lexer::TabToSpaceBeforeApost<A>(ctx, *p.line);
            return r;
        });
    }
};

TEST_F(NormalisingPass, RawLineToWorkingAndCommentText)
{
    // Per case: the raw line, the raw line after the pass (blanked only when it held nothing but
    // blanks and TABs), the working text, and the comment text, which is filled only for a line
    // that is nothing but a comment.
    const struct {
        const char* raw;
        const char* raw_after;
        const char* work;
        const char* com;
    } cases[] = {
        {"   LD GR1,A", "   LD GR1,A", " LD GR1,A", ""},
        {"\tLD GR1,A", "\tLD GR1,A", " LD GR1,A", ""},
        {" LD GR1,A", " LD GR1,A", " LD GR1,A", ""},
        {"LAB  LD  GR1,A   ", "LAB  LD  GR1,A   ", "LAB  LD  GR1,A", ""},
        {"   ;note  ", "   ;note  ", "", ";note"},
        {" \t \t", "", "", ""},
        {"", "", "", ""},
        {"LAB LD GR1,A ;c", "LAB LD GR1,A ;c", "LAB LD GR1,A ;c", ""},  // the comment cut comes later
        {" LD GR1,='A'\t;x", " LD GR1,='A'\t;x", " LD GR1,='A' ;x", ""},
        {" DC\t'A\tB'\t;x", " DC\t'A\tB'\t;x", " DC 'A\tB'\t;x", ""},  // a TAB between the apostrophes
        {"LAB\tLD\tGR1,'A'\t\t;x", "LAB\tLD\tGR1,'A'\t\t;x", "LAB LD GR1,'A'  ;x", ""},
        {"  ＬＤ　GR1", "  ＬＤ　GR1", " ＬＤ　GR1", ""},  // U+3000 is no white character
        {"  LAB\tDC\t'漢字'\t;注", "  LAB\tDC\t'漢字'\t;注", " LAB DC '漢字' ;注", ""},
    };
    for (const auto& c : cases) {
        for (const RecordPipe& p : kRecordPipes) {
            SCOPED_TRACE(std::string(p.name) + ": " + c.raw);
            // The second line " RET" keeps the source from being empty, so a blank or comment-only
            // first line still gives 0.
            lines.Set(p, {c.raw, " RET"});
            ASSERT_EQ(Run(p), 0);
            EXPECT_EQ(lines.Raw(p, 0), c.raw_after);
            EXPECT_EQ(lines.Work(p, 0), c.work);
            EXPECT_EQ(lines.Com(p, 0), c.com);
        }
    }
    EXPECT_EQ(Out(), "");
}

TEST_F(NormalisingPass, NormalisingTwiceChangesNothing)
{
    for (const RecordPipe& p : kRecordPipes) {
        SCOPED_TRACE(p.name);
        lines.Set(p, {"   LD   GR1,A  ", "\t\tRET\t", "LAB\tDC\t'A\tB'\t;c", "  ;x "});
        ASSERT_EQ(Run(p), 0);
        std::vector<std::string> once;
        for (std::int32_t j = 0; j < 4; ++j) once.push_back(lines.Work(p, j));
        // The working texts as raw texts again.
        lines.Set(p, {once[0], once[1], once[2], lines.Com(p, 3)});
        ASSERT_EQ(Run(p), 0);
        for (std::int32_t j = 0; j < 4; ++j) EXPECT_EQ(lines.Work(p, j), once[static_cast<std::size_t>(j)]) << j;
    }
}

// An empty source: the wide pipelines print one line and file it, the narrow
// ones two lines in English, filed as a narrow record.
TEST_F(NormalisingPass, CommentsAndBlanksOnlyIsAnEmptySourceInBothLanguages)
{
    const struct {
        int lang;
        const char* narrow;
        const char* wide;
        const char* label;
    } cases[] = {
        {1, "Error: The source code is empty.\n  The assembler is ready to go! \n",
         "Error: The source code is empty.  The assembler is ready to go!\n", "Error: "},
        {0, "エラー：\u3000アセンブラは準備完了、 ソースコードの記述がない。 \n",
         "エラー：\u3000アセンブラは準備完了、 ソースコードの記述がない。 \n", "エラー： "},
    };
    for (const auto& c : cases) {
        for (const RecordPipe& p : kRecordPipes) {
            SCOPED_TRACE(std::string(p.name) + " " + std::to_string(c.lang));
            // The counts are reset each round, so ErrorKazu is 1 for this single empty source.
            session.ResetMsgCounts();
            ClearOut();
            Lang(c.lang);
            lines.Set(p, {";head", "   ", "  ; more  "});
            // Comments and blanks alone count as an empty source, so the edit returns 1.
            EXPECT_EQ(Run(p), 1);
            EXPECT_EQ(Out(), p.narrow() ? c.narrow : c.wide);
            EXPECT_EQ(session.ErrorKazu, 1);
            EXPECT_EQ(cs.ErrorKazu + basic.ErrorKazu, 0);
            EXPECT_EQ(lines.Com(p, 0), ";head");
            EXPECT_EQ(lines.Com(p, 2), "; more");
            if (p.narrow()) {
                EXPECT_TRUE(msgs.MsgListW.empty());
                ASSERT_EQ(msgs.MsgListA.size(), 1u);
                // The narrow record's two lines are joined again with line breaks; the second gets
                // one only when it is not empty, so a one-line Japanese text matches too.
                EXPECT_EQ(platform::Cp932ToUtf8(msgs.MsgListA[0].MsgLines[0]) + "\n" +
                              platform::Cp932ToUtf8(msgs.MsgListA[0].MsgLines[1]) +
                              (msgs.MsgListA[0].MsgLines[1].empty() ? "" : "\n"),
                          c.narrow);
                // Cleared so the next narrow pipeline again finds exactly one record.
                msgs.MsgListA.clear();
                continue;
            }
            ASSERT_EQ(msgs.MsgListW.size(), 1u);
            // 100 is the kind the wide pipelines give the empty-source record.
            EXPECT_EQ(msgs.MsgListW[0].MsgKind, 100);
            EXPECT_EQ(U8(msgs.MsgListW[0].MsgLabel), c.label);
            EXPECT_EQ(RecordLine(0, 0) + "\n", c.wide);
            EXPECT_EQ(RecordLine(0, 1), "");
        }
    }
}

TEST_F(NormalisingPass, FileWithoutLinesIsEmptyInEveryRecordPipeline)
{
    for (const RecordPipe& p : kRecordPipes) {
        lines.Set(p, {});
        EXPECT_EQ(Run(p), 1) << p.name;
    }
    // No reset inside the loop: each pipeline adds one error, so the four pipelines sum to 4.
    EXPECT_EQ(session.ErrorKazu, 4);
}

// The narrow file edit relies on the copy step before it; the wide one makes
// its own copy.
TEST_F(NormalisingPass, OnlyTheWideEditCopiesTheRawTexts)
{
    for (const RecordPipe& p : kRecordPipes) {
        SCOPED_TRACE(p.name);
        lines.Set(p, {"   LD GR1,A", " RET"});
        // The working text is blanked before an edit run without the copy step.
        lines.SetWork(p, 0, "");
        WithAccess(p, [&]<class A>() { lexer::EditFile<A>(ctx, session, *p.line); });
        // The wide edit rebuilds the working text from "   LD GR1,A", leaving one leading blank;
        // the narrow edit leaves it empty.
        EXPECT_EQ(lines.Work(p, 0), p.narrow() ? "" : " LD GR1,A");
    }
}

}  // namespace
