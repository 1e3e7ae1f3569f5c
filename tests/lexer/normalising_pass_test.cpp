// The normalising pass: raw line to working and comment texts, TABs, and the
// empty source, in the four record pipelines side by side, and the char
// table's file edit ("NH"), which copies the session's raw rows into its rows
// and normalises them as rows.

#include "lexer/normalising_pass.h"

#include "lexer_test_support.h"

namespace {

using lexer_test::LexerTest;
using lexer_test::RecordPipe;
using lexer_test::U8;
using test_support::kLinePipes;
using test_support::WithLineAccess;

class NormalisingPass : public LexerTest {
protected:
    // The raw texts of a pipeline: the line records, or the session's raw
    // rows of the char table (its own rows empty until the edit).
    void Raw(const RecordPipe& p, std::initializer_list<std::string_view> utf8)
    {
        lines.Set(p, utf8);
        if (!p.table()) return;
        std::size_t i = 0;
        for (std::string_view t : utf8) {
            session.RawRowN.at(i) = platform::Utf8ToCp932(t);
            basic.SrcRowN.at(i++).clear();
        }
    }
    // The steps in the order of the mode loops; mode "NH" runs its file edit
    // alone.
    int Run(const RecordPipe& p)
    {
        if (p.table()) return lexer::EditFile<line_access::CharTable>(ctx, session, *p.line);
        return test_support::WithAccess(p, [&]<class A>() {
            lexer::TabToSpaceBeforeApost<A>(ctx, *p.line);
            lexer::CopySrcStrToWork<A>(ctx, *p.line);
            const int r = lexer::EditFile<A>(ctx, session, *p.line);
            lexer::TabToSpaceBeforeApost<A>(ctx, *p.line);
            return r;
        });
    }
};

TEST_F(NormalisingPass, RawLineToWorkingAndCommentText)
{
    const struct {
        const char* raw;
        const char* raw_after;
        const char* work;
        const char* com;
        // The char table's row: the first two runs of white characters
        // become one blank each, the rest stays; a comment row is emptied.
        const char* row;
    } cases[] = {
        {"   LD GR1,A", "   LD GR1,A", " LD GR1,A", "", " LD GR1,A"},
        {"\tLD GR1,A", "\tLD GR1,A", " LD GR1,A", "", " LD GR1,A"},
        {" LD GR1,A", " LD GR1,A", " LD GR1,A", "", " LD GR1,A"},
        {"LAB  LD  GR1,A   ", "LAB  LD  GR1,A   ", "LAB  LD  GR1,A", "", "LAB LD GR1,A   "},
        {"   ;note  ", "   ;note  ", "", ";note", ""},
        {" \t \t", "", "", "", " "},
        {"", "", "", "", ""},
        {"LAB LD GR1,A ;c", "LAB LD GR1,A ;c", "LAB LD GR1,A ;c", "", "LAB LD GR1,A ;c"},  // the comment cut comes later
        {" LD GR1,='A'\t;x", " LD GR1,='A'\t;x", " LD GR1,='A' ;x", "", " LD GR1,='A'\t;x"},
        {" DC\t'A\tB'\t;x", " DC\t'A\tB'\t;x", " DC 'A\tB'\t;x", "", " DC 'A\tB'\t;x"},  // a TAB between the apostrophes
        {"LAB\tLD\tGR1,'A'\t\t;x", "LAB\tLD\tGR1,'A'\t\t;x", "LAB LD GR1,'A'  ;x", "", "LAB LD GR1,'A'\t\t;x"},
        {"  ＬＤ　GR1", "  ＬＤ　GR1", " ＬＤ　GR1", "", " ＬＤ　GR1"},  // U+3000 is no white character
        {"  LAB\tDC\t'漢字'\t;注", "  LAB\tDC\t'漢字'\t;注", " LAB DC '漢字' ;注", "", " LAB DC\t'漢字'\t;注"},
        {";x", ";x", "", ";x", ""},
        {"LAB ;x", "LAB ;x", "LAB ;x", "", "LAB ;x"},
    };
    for (const auto& c : cases) {
        for (const RecordPipe& p : kLinePipes) {
            SCOPED_TRACE(std::string(p.name) + ": " + c.raw);
            Raw(p, {c.raw, " RET"});
            ASSERT_EQ(Run(p), 0);
            EXPECT_EQ(lines.Raw(p, 0), p.table() ? c.row : c.raw_after);
            EXPECT_EQ(lines.Work(p, 0), p.table() ? c.row : c.work);
            EXPECT_EQ(lines.Com(p, 0), p.table() ? "" : c.com);  // the rows keep no comment
        }
    }
    EXPECT_EQ(Out(), "");
}

TEST_F(NormalisingPass, NormalisingTwiceChangesNothing)
{
    for (const RecordPipe& p : kLinePipes) {
        SCOPED_TRACE(p.name);
        Raw(p, {"   LD   GR1,A  ", "\t\tRET\t", "LAB\tDC\t'A\tB'\t;c", "  ;x "});
        ASSERT_EQ(Run(p), 0);
        std::vector<std::string> once;
        for (std::int32_t j = 0; j < 4; ++j) once.push_back(lines.Work(p, j));
        // The working texts as raw texts again.
        Raw(p, {once[0], once[1], once[2], lines.Com(p, 3)});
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
        for (const RecordPipe& p : kLinePipes) {
            SCOPED_TRACE(std::string(p.name) + " " + std::to_string(c.lang));
            session.ResetMsgCounts();
            ClearOut();
            Lang(c.lang);
            Raw(p, {";head", "   ", "  ; more  "});
            EXPECT_EQ(Run(p), 1);
            EXPECT_EQ(session.ErrorKazu, 1);
            EXPECT_EQ(cs.ErrorKazu + basic.ErrorKazu, 0);
            if (p.table()) {
                // No prefix, no record; the English text leaves its line open.
                EXPECT_EQ(Out(), c.lang == 1 ? "The assembler is ready to go! But the source code is empty. "
                                             : "アセンブラは準備完了、 ソースコードの記述がない。 \n");
                EXPECT_TRUE(msgs.MsgListW.empty());
                EXPECT_TRUE(msgs.MsgListA.empty());
                continue;
            }
            EXPECT_EQ(Out(), p.narrow() ? c.narrow : c.wide);
            EXPECT_EQ(lines.Com(p, 0), ";head");
            EXPECT_EQ(lines.Com(p, 2), "; more");
            if (p.narrow()) {
                EXPECT_TRUE(msgs.MsgListW.empty());
                ASSERT_EQ(msgs.MsgListA.size(), 1u);
                EXPECT_EQ(platform::Cp932ToUtf8(msgs.MsgListA[0].MsgLines[0]) + "\n" +
                              platform::Cp932ToUtf8(msgs.MsgListA[0].MsgLines[1]) +
                              (msgs.MsgListA[0].MsgLines[1].empty() ? "" : "\n"),
                          c.narrow);
                msgs.MsgListA.clear();
                continue;
            }
            ASSERT_EQ(msgs.MsgListW.size(), 1u);
            EXPECT_EQ(msgs.MsgListW[0].MsgKind, 100);
            EXPECT_EQ(U8(msgs.MsgListW[0].MsgLabel), c.label);
            EXPECT_EQ(RecordLine(0, 0) + "\n", c.wide);
            EXPECT_EQ(RecordLine(0, 1), "");
        }
    }
}

TEST_F(NormalisingPass, FileWithoutLinesIsEmptyInEveryPipeline)
{
    for (const RecordPipe& p : kLinePipes) {
        Raw(p, {});
        EXPECT_EQ(Run(p), 1) << p.name;
    }
    EXPECT_EQ(session.ErrorKazu, 5);
}

// The char table's rows end with the end mark after the last row; the
// language of its finding is the session's.
TEST_F(NormalisingPass, CharTableRowsAndTheirEndMark)
{
    const RecordPipe& p = test_support::kNH;
    Raw(p, {"MAIN START", " RET", " END"});
    ASSERT_EQ(Run(p), 0);
    EXPECT_EQ(basic.SrcRowN[3].view(), std::string_view("\xFF"));
    Lang(1);
    session.LangIndex = 0;
    Raw(p, {" "});
    EXPECT_EQ(Run(p), 1);
    EXPECT_EQ(Out(), "アセンブラは準備完了、 ソースコードの記述がない。 \n");
}

// The narrow file edit relies on the copy step before it; the wide one makes
// its own copy.
TEST_F(NormalisingPass, OnlyTheWideEditCopiesTheRawTexts)
{
    for (const RecordPipe& p : test_support::kRecordPipes) {
        SCOPED_TRACE(p.name);
        lines.Set(p, {"   LD GR1,A", " RET"});
        lines.SetWork(p, 0, "");
        test_support::WithAccess(p, [&]<class A>() { lexer::EditFile<A>(ctx, session, *p.line); });
        EXPECT_EQ(lines.Work(p, 0), p.narrow() ? "" : " LD GR1,A");
    }
}

}  // namespace
