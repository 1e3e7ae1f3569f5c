// The opcode word check: the unrecognised word and its usual reasons.

#include "lexer/opcode_check.h"

#include "lexer/line_split.h"
#include "lexer_test_support.h"

namespace {

using lexer_test::A;
using lexer_test::LexerTest;
using lexer_test::U8;

class OpcodeCheck : public LexerTest {
protected:
    // One program: START, the given lines, END.
    int Check(std::initializer_list<std::string_view> body)
    {
        basic.vecSrcW.clear();
        basic.vecPrgW.clear();
        WideLines({"P START"});
        WideLines(body);
        WideLines({" END"});
        WideProgram(0, static_cast<std::int32_t>(basic.vecSrcW.size()) - 1);
        lexer::SplitLabelOpOprnd<line_access::WideInline>(ctx, lexer::kPipeNW, 0);
        cs.ResetMsgCounts();
        ClearOut();
        return lexer::CkOpStr<line_access::WideInline>(ctx, lexer::kPipeNW, 0);
    }
};

TEST_F(OpcodeCheck, KnownWordsAndLinesWithoutWordPass)
{
    EXPECT_EQ(Check({" LD GR1,A", "", "LAB", " RPUSH", " RPOP", " NOP", " RET", "A DC 1", "B DS 2", " SVC 1",
                     " IN X,Y", " OUT X,Y", " CALL Q", " PUSH 0", " POP GR1", " JUMP L", " SLL GR1,1"}),
              0);
    EXPECT_EQ(Out(), "");
    EXPECT_EQ(cs.ErrorKazu, 0);
}

TEST_F(OpcodeCheck, FindingsAndCountsOfTheFirstUnknownWord)
{
    const struct {
        const char* line;
        int errors;
    } cases[] = {
        {" ld GR1,A", 2},           // unknown, lowercase
        {" LD, GR1,A", 2},          // unknown, comma
        {" RETX ; RET;", 3},        // unknown, comment mark (counted twice)
        {" RETX \tRET;", 3},        // the form with the TAB
        {" RETURN GR1", 1},         // RET inside, but no faulty form in the raw line
        {" LD　GR1,A", 3},          // unknown, the service, the own test
        {" ADD GR1,A", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Check({" NOP", c.line, " XYZ"}), -c.errors);
        EXPECT_EQ(cs.ErrorKazu, c.errors);
        EXPECT_EQ(Out().find("XYZ"), std::string::npos);  // only the first unknown word
    }
}

TEST_F(OpcodeCheck, UnknownWordAndLowercaseTexts)
{
    Check({" ld GR1,A"});
    EXPECT_EQ(Out(),
              "Error : line 2 \"ld\"  is not an assembler, machine, or macro instruction. \n\n"
              "Error : line 2: A lowercase letter is found. in ld. \n");
    ASSERT_EQ(msgs.MsgListW.size(), 2u);
    EXPECT_EQ(msgs.MsgListW[0].MsgLine, 1);
    EXPECT_EQ(RecordLine(0, 0), " \"ld\"  is not an assembler, machine, or macro instruction. \n");
    EXPECT_EQ(msgs.MsgListW[1].MsgLine, 1);
    EXPECT_EQ(RecordLine(1, 0), "A lowercase letter is found. in ld. ");

    Lang(0);
    Check({" ld GR1,A"});
    EXPECT_EQ(Out(),
              "エラー： 2 行目：  \"ld\"  は アセンブラ命令 でも 機械語命令 でも マクロ命令 でもない。  "
              "正しい 命令語 の記述が必要です。 \n"
              "エラー： 2 行目： : 演算子 ld の中に小文字がある。\n");
    EXPECT_EQ(RecordLine(1, 0), "演算子 ld の中に小文字がある。");
}

TEST_F(OpcodeCheck, CommentMarkAndCommaTexts)
{
    Check({" RETX ; RET;"});
    EXPECT_EQ(Out(),
              "Error : line 2 \"RETX\"  is not an assembler, machine, or macro instruction. \n\n"
              "Error :  \" RET;\" : \n"
              "NOP, RPUSH, RPOP, RET, and END do not take any operand, but a space at the right side. \n"
              "One space or more are expected between the opcode and a comment mark(;).\n"
              "Example 1: RPUSH ;Comments (Good)\n"
              "Example 2: RPUSH;Comments  (Error)\n"
              "Spec. 2. 1, Table (4) Row 3.\n");
    ASSERT_EQ(msgs.MsgListW.size(), 2u);
    EXPECT_EQ(RecordLine(1, 0), " \" RET;\" : ");
    EXPECT_EQ(RecordLine(1, 5), "Spec. 2. 1, Table (4) Row 3.");

    Lang(0);
    Check({" LD, GR1"});
    EXPECT_EQ(Out(),
              "エラー： 2 行目：  \"LD,\"  は アセンブラ命令 でも 機械語命令 でも マクロ命令 でもない。  "
              "正しい 命令語 の記述が必要です。 \n"
              "エラー： 2 行目： 演算子の右は空白にする。コンマは不要です。 \n");
    EXPECT_EQ(msgs.MsgListW.size(), 1u);  // the comma files no record
}

TEST_F(OpcodeCheck, FullWidthSpaceInTheWord)
{
    Check({" LD　GR1,A"});
    EXPECT_NE(Out().find("Error : line 2:  \"LD　GR1,A\" : \n"), std::string::npos);
    EXPECT_NE(Out().find("Error: A full-width letter is found. \n"), std::string::npos);
    EXPECT_EQ(msgs.MsgListW.size(), 3u);
}

// The narrow members print the same findings with their own layouts.
TEST_F(OpcodeCheck, NarrowPipelineLayouts)
{
    NarrowLines({"P START", " LD\x81\x40X", " END"});
    basic.vecSrcA[1] = SrcDataA(std::string(" LD\x81\x40X"));
    basic.vecSrcA[1].WorkText = basic.vecSrcA[1].RawText;
    NarrowProgram(0, 2);
    lexer::SplitLabelOpOprnd<line_access::NarrowInline>(ctx, lexer::kPipeNA, 0);
    EXPECT_EQ(lexer::CkOpStr<line_access::NarrowInline>(ctx, lexer::kPipeNA, 0), -3);
    EXPECT_EQ(Out(),
              "Error : line 2 \"LD\u3000X\"  is not an assembler, machine, or macro instruction. \n"
              "A valid instruction code is required. \n"
              "Error : line 2:  \"LD\u3000X\" : A full-width is found. It is not allowed to be used in CASL2. "
              "The full-width space should be deleted or replaced with a half-width space.  \n"
              "Error: A full-width space is found.\n");
    EXPECT_TRUE(msgs.MsgListW.empty());

    // A trail byte 0x81 followed by '@' is no full-width space: "求" is 0x8B 0x81.
    basic.vecSrcA.clear();
    basic.vecPrgA.clear();
    cs.ResetMsgCounts();
    ClearOut();
    NarrowLines({"P START", " END"});
    basic.vecSrcA.insert(basic.vecSrcA.begin() + 1, SrcDataA(std::string(" L\x8b\x81@")));
    basic.vecSrcA[1].WorkText = basic.vecSrcA[1].RawText;
    NarrowProgram(0, 2);
    lexer::SplitLabelOpOprnd<line_access::NarrowInline>(ctx, lexer::kPipeNA, 0);
    EXPECT_EQ(lexer::CkOpStr<line_access::NarrowInline>(ctx, lexer::kPipeNA, 0), -1);
    EXPECT_EQ(Out().find("full-width"), std::string::npos);

    // A lowercase letter, walked by character: the trail byte 'a' of 0x82 0x61 (a full-width B) is no letter.
    basic.vecSrcA[1] = SrcDataA(std::string(" L\x82\x61"));
    basic.vecSrcA[1].WorkText = basic.vecSrcA[1].RawText;
    lexer::SplitLabelOpOprnd<line_access::NarrowInline>(ctx, lexer::kPipeNA, 0);
    cs.ResetMsgCounts();
    ClearOut();
    EXPECT_EQ(lexer::CkOpStr<line_access::NarrowInline>(ctx, lexer::kPipeNA, 0), -1);
    basic.vecSrcA[1] = SrcDataA(A(" ld,"));
    basic.vecSrcA[1].WorkText = basic.vecSrcA[1].RawText;
    lexer::SplitLabelOpOprnd<line_access::NarrowInline>(ctx, lexer::kPipeNA, 0);
    cs.ResetMsgCounts();
    ClearOut();
    EXPECT_EQ(lexer::CkOpStr<line_access::NarrowInline>(ctx, lexer::kPipeNA, 0), -3);
    EXPECT_NE(Out().find("Error : line 2: A lowercase letter is found in 'ld,'. \n"
                         "Error : line 2: A space is expected at the right side of the opcode. A comma is of no use. "),
              std::string::npos);
}

}  // namespace
