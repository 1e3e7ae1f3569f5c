// Splitting a line into label, opcode and operand field, and the stores of
// the wide members.

#include "lexer/line_split.h"

#include "lexer_test_support.h"

namespace {

using lexer_test::LexerTest;
using lexer_test::U8;
using lexer_test::W;

class LineSplit : public LexerTest {};

TEST_F(LineSplit, FieldSplits)
{
    const struct {
        const char* work;
        const char* label;
        const char* after;
        const char* op;
        const char* field;
    } cases[] = {
        {"RET", "RET", "", "", ""},  // a word in the first column is a label
        {" RET", "", "RET", "RET", ""},
        {"LAB LD GR1,A ", "LAB", "LD GR1,A ", "LD", "GR1,A "},  // trailing blanks stay
        {" LD\t\tGR1, A", "", "LD\t\tGR1, A", "LD", "GR1, A"},
        {"LAB\t  ST GR0,X", "LAB", "ST GR0,X", "ST", "GR0,X"},
        {" DC 'A B'", "", "DC 'A B'", "DC", "'A B'"},
        {" LD　GR1", "", "LD　GR1", "LD　GR1", ""},  // U+3000 does not end a word
        {"", "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.work);
        basic.vecSrcW.clear();
        basic.vecPrgW.clear();
        WideLines({c.work});
        WideProgram(0, 0);
        EXPECT_EQ(lexer::SplitLabelOpOprnd<line_access::WideInline>(ctx, lexer::kPipeNW, 0), 0);
        EXPECT_EQ(U8(WLine(0).LabelText), c.label);
        EXPECT_EQ(U8(WLine(0).AfterLabelText), c.after);
        EXPECT_EQ(U8(WLine(0).OpText), c.op);
        EXPECT_EQ(U8(WLine(0).OprndField), c.field);
        EXPECT_EQ(U8(WLine(0).OprndComAry), c.field);
    }
    EXPECT_EQ(Out(), "");
}

TEST_F(LineSplit, OnlyTheLinesOfTheProgramAreSplit)
{
    WideLines({" LD GR1,A", "P START", " RET", " END", " LD GR2,B"});
    WideProgram(1, 3);
    lexer::SplitLabelOpOprnd<line_access::WideInline>(ctx, lexer::kPipeNW, 0);
    EXPECT_EQ(U8(WLine(0).OpText), "");
    EXPECT_EQ(U8(WLine(1).LabelText), "P");
    EXPECT_EQ(U8(WLine(3).OpText), "END");  // END itself is split
    EXPECT_EQ(U8(WLine(4).OpText), "");
    // An index that is no program splits nothing.
    EXPECT_EQ(lexer::SplitLabelOpOprnd<line_access::WideInline>(ctx, lexer::kPipeNW, 7), 0);
    EXPECT_EQ(lexer::SplitLabelOpOprnd<line_access::WideInline>(ctx, lexer::kPipeNW, -1), 0);
}

// The inline store holds 225 characters; the first longer field of a program
// is warned about (no count: the copy step refreshes the store later).
TEST_F(LineSplit, InlineStoreOf225AndThe226Warning)
{
    const std::string f225 = "A," + std::string(223, 'B');
    const std::string f226 = f225 + "C";
    const std::string l225 = " DC " + f225;
    const std::string l226 = " DC " + f226;
    WideLines({l225.c_str(), l226.c_str(), l226.c_str()});
    WideProgram(0, 2);
    lexer::SplitLabelOpOprnd<line_access::WideInline>(ctx, lexer::kPipeNW, 0);
    EXPECT_EQ(WLine(0).OprndComAry, W(f225));
    EXPECT_EQ(WLine(1).OprndComAry, W(f225));
    EXPECT_EQ(WLine(1).OprndField, W(f226));
    EXPECT_EQ(WLine(2).OprndComAry, W(f225));
    EXPECT_EQ(Out(),
              "Warning: line 2: There are 226 characters in the line. "
              "The Spec. of Orvane has a length limit for every line. "
              "The assembler reads 225 characters or less a line. "
              "This might have caused an error for all your intention. \n");
    EXPECT_EQ(basic.ErrorKazu + basic.WarningKazu + cs.ErrorKazu, 0);
    EXPECT_TRUE(msgs.MsgListW.empty());

    ClearOut();
    Lang(0);
    lexer::SplitLabelOpOprnd<line_access::WideInline>(ctx, lexer::kPipeNW, 0);
    EXPECT_EQ(Out(),
              "警告: 2行目：Orvaneの仕様よりも長い行がある。 226 文字ある。225 文字まで読取り、"
              "それ以降の文字は読み捨てる。\n");
}

TEST_F(LineSplit, InlineCutNeverSplitsASurrogatePair)
{
    const std::string field = std::string(224, 'A') + "😀" + "B";  // the pair at units 224 and 225
    const std::string line = " DC " + field;
    WideLines({line.c_str()});
    WideProgram(0, 0);
    lexer::SplitLabelOpOprnd<line_access::WideInline>(ctx, lexer::kPipeNW, 0);
    EXPECT_EQ(WLine(0).OprndComAry, W(std::string(224, 'A')));
}

TEST_F(LineSplit, BufferHoldsTheWholeField)
{
    const std::string field = "X," + std::string(298, 'Y');
    const std::string line = "L DC " + field;
    WideLines({line.c_str(), "LABONLY"});
    WideProgram(0, 1);
    EXPECT_EQ(lexer::SplitLabelOpOprnd<line_access::WideBuffer>(ctx, lexer::kPipeWP, 0), 0);
    EXPECT_EQ(WLine(0).OprndComLen, 300u);
    ASSERT_TRUE(WLine(0).OprndComChH.has_value());
    EXPECT_EQ(WLine(0).OprndComChH->capacity, 325u);
    EXPECT_EQ(WLine(0).OprndComChH->text, W(field));
    EXPECT_TRUE(WLine(0).OprndComAry.empty());
    EXPECT_FALSE(WLine(1).OprndComChH.has_value());  // no text after the label
    EXPECT_EQ(Out(), "");
}

}  // namespace
