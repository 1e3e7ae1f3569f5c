// The normalising pass: raw line to working and comment texts, TABs, and the
// empty source.

#include "lexer/normalising_pass.h"

#include "lexer_test_support.h"

namespace {

using lexer_test::A;
using lexer_test::LexerTest;
using lexer_test::U8;

class NormalisingPass : public LexerTest {
protected:
    // The steps in the order of the mode loops.
    int RunWide()
    {
        lexer::TabToSpaceBeforeApost<line_access::WideInline>(ctx, lexer::kPipeNW);
        lexer::CopySrcStrToWork<line_access::WideInline>(ctx, lexer::kPipeNW);
        const int r = lexer::EditFile<line_access::WideInline>(ctx, session, lexer::kPipeNW);
        lexer::TabToSpaceBeforeApost<line_access::WideInline>(ctx, lexer::kPipeNW);
        return r;
    }
};

TEST_F(NormalisingPass, RawLineToWorkingAndCommentText)
{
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        basic.vecSrcW.clear();
        WideLines({c.raw, " RET"});
        ASSERT_EQ(RunWide(), 0);
        EXPECT_EQ(U8(WLine(0).RawText), c.raw_after);
        EXPECT_EQ(U8(WLine(0).WorkText), c.work);
        EXPECT_EQ(U8(WLine(0).ComText), c.com);
    }
    EXPECT_EQ(Out(), "");
}

TEST_F(NormalisingPass, NormalisingTwiceChangesNothing)
{
    WideLines({"   LD   GR1,A  ", "\t\tRET\t", "LAB\tDC\t'A\tB'\t;c", "  ;x "});
    ASSERT_EQ(RunWide(), 0);
    std::vector<std::u16string> once;
    for (auto& line : basic.vecSrcW) once.push_back(line.WorkText);
    // The working texts as raw texts again.
    for (auto& line : basic.vecSrcW) line.RawText = line.WorkText;
    basic.vecSrcW[3].RawText = basic.vecSrcW[3].ComText;
    ASSERT_EQ(RunWide(), 0);
    for (std::size_t j = 0; j < once.size(); ++j) EXPECT_EQ(basic.vecSrcW[j].WorkText, once[j]) << j;
}

TEST_F(NormalisingPass, CommentsAndBlanksOnlyIsAnEmptySourceInBothLanguages)
{
    const struct {
        int lang;
        const char* out;
        const char* label;
    } cases[] = {
        {1, "Error: The source code is empty.  The assembler is ready to go!\n", "Error: "},
        {0, "エラー：\u3000アセンブラは準備完了、 ソースコードの記述がない。 \n", "エラー： "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        basic.vecSrcW.clear();
        session.ResetMsgCounts();
        ClearOut();
        Lang(c.lang);
        WideLines({";head", "   ", "  ; more  "});
        EXPECT_EQ(RunWide(), 1);
        EXPECT_EQ(Out(), c.out);
        EXPECT_EQ(session.ErrorKazu, 1);
        EXPECT_EQ(cs.ErrorKazu + basic.ErrorKazu, 0);
        EXPECT_EQ(U8(WLine(0).ComText), ";head");
        EXPECT_EQ(U8(WLine(2).ComText), "; more");
        ASSERT_EQ(msgs.MsgListW.size(), 1u);
        EXPECT_EQ(msgs.MsgListW[0].MsgKind, 100);
        EXPECT_EQ(U8(msgs.MsgListW[0].MsgLabel), c.label);
        EXPECT_EQ(RecordLine(0, 0) + "\n", c.out);
        EXPECT_EQ(RecordLine(0, 1), "");
    }
}

TEST_F(NormalisingPass, FileWithoutLinesIsEmptyInEveryRecordPipeline)
{
    EXPECT_EQ(RunWide(), 1);
    EXPECT_EQ(lexer::EditFile<line_access::WideInline>(ctx, session, lexer::kPipeWP), 1);
    EXPECT_EQ(lexer::EditFile<line_access::NarrowInline>(ctx, session, lexer::kPipeNA), 1);
    EXPECT_EQ(session.ErrorKazu, 3);
}

// The narrow pipelines print two lines in English and file a narrow record.
TEST_F(NormalisingPass, NarrowEmptySourceHasItsOwnLayout)
{
    NarrowLines({"; only a comment"});
    EXPECT_EQ(lexer::EditFile<line_access::NarrowInline>(ctx, session, lexer::kPipeNA), 1);
    EXPECT_EQ(Out(), "Error: The source code is empty.\n  The assembler is ready to go! \n");
    EXPECT_TRUE(msgs.MsgListW.empty());
    ASSERT_EQ(msgs.MsgListA.size(), 1u);
    EXPECT_EQ(msgs.MsgListA[0].MsgLines[1], "  The assembler is ready to go! ");
    EXPECT_EQ(ALine(0).ComText, "; only a comment");
}

TEST_F(NormalisingPass, NarrowLinesKeepTheirDoubleByteCharacters)
{
    NarrowLines({"  LAB\tDC\t'漢字'\t;注"});
    lexer::TabToSpaceBeforeApost<line_access::NarrowInline>(ctx, lexer::kPipeNA);
    lexer::CopySrcStrToWork<line_access::NarrowInline>(ctx, lexer::kPipeNA);
    ASSERT_EQ(lexer::EditFile<line_access::NarrowInline>(ctx, session, lexer::kPipeNA), 0);
    lexer::TabToSpaceBeforeApost<line_access::NarrowInline>(ctx, lexer::kPipeNA);
    EXPECT_EQ(ALine(0).WorkText, A(" LAB DC '漢字' ;注"));
}

}  // namespace
