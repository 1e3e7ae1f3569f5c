// Operand-field normalising and the operand field copies.

#include "lexer/operand_copies.h"
#include "lexer/operand_field_normalising.h"
#include "lexer/operand_text_steps.h"

#include "lexer_test_support.h"

namespace {

using lexer_test::LexerTest;
using lexer_test::U8;
using lexer_test::W;

class OperandField : public LexerTest {};

TEST_F(OperandField, NormalisingByClassInBothWidths)
{
    const struct {
        const char* op;
        const char* field;
        const char* wide;
        const char* narrow;
    } cases[] = {
        {"LD", "GR1, GR2 ; load", "GR1, GR2", "GR1,GR2"},
        {"LD", "GR1,='A;B' ;x", "GR1,='A;B'", "GR1,='A;B'"},
        {"LD", "GR1,\tA", "GR1, A", "GR1,A"},
        {"LD", "GR1,= 5", "GR1,=5", "GR1,=5"},  // the blank after '=' goes, as in the working text
        {"LD", "GR1 ,=\t", "GR1 ,", "GR1,"},
        {"LD", "GR1,='A  B'  ,X", "GR1,='A  B' ,X", "GR1,='A  B',X"},
        {"DC", "'A;B' ;c", "'A;B'", "'A;B'"},
        {"DC", "12 ;c", "12", "12"},
        {"DC", "'A\tB'", "'A\tB'", "'A\tB'"},        // a TAB inside a string stays
        {"DC", "'A' , 'B'", "'A' , 'B'", "'A' , 'B'"},  // blanks between the strings stay
        {"DC", "1 ,  2", "1,2", "1,2"},
        {"DC", "= 5", "= 5", "= 5"},
        {"START", "BEGIN;x", "BEGIN", "BEGIN"},
        {"IN", "'A;B'", "'A", "'A"},  // the plain class cuts at the first ';'
        {"IN", "BUF   LEN", "BUF LEN", "BUF LEN"},
        {"IN", "BUF , LEN", "BUF , LEN", "BUF,LEN"},
        {"END", "; end", "", ""},
        {"RET", "\t;x", "", ""},
        {"", "whatever ;x", "whatever ;x", "whatever ;x"},  // no opcode: untouched
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.op) + " " + c.field);
        const std::u16string op = W(c.op);
        const std::u16string wide = lexer::NormaliseOprndField(lexer::kPipeNW, op, W(c.field));
        EXPECT_EQ(U8(wide), c.wide);
        const std::string narrow = lexer::NormaliseOprndField(lexer::kPipeNA, std::string(c.op), std::string(c.field));
        EXPECT_EQ(narrow, c.narrow);
        // Normalising its own result changes nothing.
        if (!op.empty()) {
            EXPECT_EQ(lexer::NormaliseOprndField(lexer::kPipeNW, op, wide), wide);
            EXPECT_EQ(lexer::NormaliseOprndField(lexer::kPipeNA, std::string(c.op), narrow), narrow);
        }
    }
}

TEST_F(OperandField, TextStepsOnQuotedText)
{
    EXPECT_EQ(U8(DelComAfterSemiColnW(u"='A;B' ;note;x")), "='A;B' ");
    EXPECT_EQ(U8(DelComAfterSemiColnW(u"A;B'x'")), "A");
    EXPECT_EQ(U8(DelComAfterSemiColnW(u"'X;Y'")), "'X;Y'");
    EXPECT_EQ(U8(TabToSpaceBeforeApostW(u"\tA'\t'\t")), " A'\t' ");
    EXPECT_EQ(U8(CollapseSpaceBeforeApostW(u"A   '  '   B")), "A '  ' B");
    EXPECT_EQ(U8(CutAtSemiColnW(u"'A;B'")), "'A");
    EXPECT_EQ(U8(RemoveSpaceAroundCommaW(u"A  ,  B,'C , D'  , E")), "A,B,'C , D',E");
    EXPECT_EQ(RemoveSpaceAroundCommaA("X , Y"), "X,Y");
    EXPECT_EQ(TabToSpaceBeforeApostA("\tA"), " A");
    EXPECT_EQ(CollapseSpaceBeforeApostA("A  B"), "A B");
    EXPECT_EQ(DelComAfterSemiColnA("A ;c"), "A ");
    EXPECT_EQ(CutAtSemiColnA("A;c"), "A");
}

TEST_F(OperandField, WholeFileAndPerProgramTrim)
{
    WideLines({"P START", " LD GR1, GR2 ;c", "LAB", " END ; end", " LD GR3 , GR4"});
    WideProgram(0, 3);
    const char* ops[] = {"START", "LD", "", "END", ""};  // the last line belongs to a program not split yet
    const char* fields[] = {"", "GR1, GR2 ;c", "", "; end", "GR3 , GR4"};
    for (std::size_t j = 0; j < 5; ++j) {
        WLine(j).OpText = W(ops[j]);
        WLine(j).OprndField = W(fields[j]);
    }
    EXPECT_EQ(lexer::TrimZenOprndCom<line_access::WideInline>(ctx, lexer::kPipeNW), 0);
    EXPECT_EQ(U8(WLine(1).OprndField), "GR1, GR2");
    EXPECT_EQ(U8(WLine(3).OprndField), "");
    EXPECT_EQ(U8(WLine(4).OprndField), "GR3 , GR4");

    WLine(1).OprndField = u"\t GR1 ";
    WLine(3).OprndField = u" X ";
    EXPECT_EQ(lexer::TrimOprndComStr<line_access::WideInline>(ctx, lexer::kPipeNW, 0), 0);
    EXPECT_EQ(U8(WLine(1).OprndField), "GR1");
    EXPECT_EQ(U8(WLine(3).OprndField), " X ");  // the END line is not visited
}

// The inline store: 225 characters; a longer field is warned about once per
// program, and the warning counts as an error so that no program runs with
// a cut operand field.
TEST_F(OperandField, InlineCopyOf225And226)
{
    const std::u16string f225 = W("A," + std::string(223, 'B'));
    const std::u16string f226 = f225 + u"C";
    WideLines({"P START", " DC 1", " DC 2", " DC 3", " DC 4", " END"});
    WideProgram(0, 5);
    WLine(1).OprndField = f225;
    WLine(2).OprndField = f226;
    WLine(3).OprndField = f226 + u"D";
    WLine(5).OprndField = u"E";
    EXPECT_EQ(lexer::CopyOprndComStr<line_access::WideInline>(ctx, lexer::kPipeNW, 0), 0);
    EXPECT_EQ(WLine(1).OprndComAry, f225);
    EXPECT_EQ(WLine(2).OprndComAry, f225);
    EXPECT_EQ(WLine(3).OprndComAry, f225);
    EXPECT_EQ(WLine(4).OprndComAry, u"");
    EXPECT_EQ(WLine(5).OprndComAry, u"");  // the END line is not copied
    EXPECT_EQ(Out(),
              "（規定の文字の長さ、文字数）＝（225, 226）\n"
              "Warning: line 3: There are 226 characters in the line. "
              "The Spec. of Orvane has a length limit in every line. "
              "The assembler reads 225 characters or less a line. "
              "This might have caused an error for all your intention. \n"
              "Error : line 3: The operand field is cut after 225 of its 226 characters. Shorten the line. \n");
    // The warning counts nothing; the cut is one error, filed for the
    // loops that print the message list again.
    EXPECT_EQ(basic.ErrorKazu, 1);
    EXPECT_EQ(basic.WarningKazu, 0);
    ASSERT_EQ(msgs.MsgListW.size(), 1u);
    EXPECT_EQ(msgs.MsgListW[0].MsgKind, kMsgKindError);
    EXPECT_EQ(msgs.MsgListW[0].MsgLine, 2);
    EXPECT_EQ(RecordLine(0, 0), "The operand field is cut after 225 of its 226 characters. Shorten the line. ");

    ClearOut();
    Lang(0);
    lexer::CopyOprndComStr<line_access::WideInline>(ctx, lexer::kPipeNW, 0);
    EXPECT_EQ(Out(),
              "（規定の文字の長さ、文字数）＝（225, 226）\n"
              "警告: 3行目：226 文字ある。Orvaneの仕様の規定よりも長い行がある。 225 文字まで読取り、"
              "それ以降の文字は読み捨てる。\n"
              "エラー： 3 行目： オペランドが 225 文字で切られた（226 文字ある）。行を短くすること。\n");

    // The narrow copy counts bytes and keeps double-byte characters whole.
    ClearOut();
    Lang(1);
    NarrowLines({"P START", " DC 1", " END"});
    NarrowProgram(0, 2);
    ALine(1).OprndField = std::string(224, 'A') + "\x82\xa0";
    lexer::CopyOprndComStr<line_access::NarrowInline>(ctx, lexer::kPipeNA, 0);
    EXPECT_EQ(ALine(1).OprndComAry, std::string(224, 'A'));
    EXPECT_EQ(Out(),
              "Warning: line 2: There are 226 characters in the line. "
              "The Spec. of orvane has a length limit in a line. "
              "The assembler reads 225 characters or less in a line. "
              "This might have caused an error for all your intention. \n"
              "Error : line 2: The operand field is cut after 225 of its 226 characters. Shorten the line. \n");
    EXPECT_TRUE(msgs.MsgListW.empty());  // the narrow pipelines file nothing
}

TEST_F(OperandField, BufferCopies)
{
    const std::u16string f300 = W("X," + std::string(298, 'Y'));
    WideLines({"P START", " DC 1", "LAB", " END"});
    WideProgram(0, 3);
    WLine(0).OpText = u"START";
    WLine(1).OpText = u"DC";
    WLine(1).OprndField = f300;
    WLine(3).OpText = u"END";
    EXPECT_EQ(lexer::CopyOprndComStr<line_access::WideBuffer>(ctx, lexer::kPipeWP, 0), 0);
    ASSERT_TRUE(WLine(1).OprndComChH.has_value());
    EXPECT_EQ(WLine(1).OprndComChH->text, f300);
    EXPECT_EQ(WLine(1).OprndComChH->capacity, 325u);
    EXPECT_EQ(WLine(1).OprndComLen, 300u);
    ASSERT_TRUE(WLine(0).OprndComChH.has_value());  // an empty field gets 25 characters
    EXPECT_EQ(WLine(0).OprndComChH->capacity, 25u);
    EXPECT_FALSE(WLine(2).OprndComChH.has_value());  // no opcode: no buffer in "WP"
    EXPECT_FALSE(WLine(3).OprndComChH.has_value());  // the END line
    EXPECT_EQ(Out(), "");

    // "AP" copies every line, a label alone too.
    NarrowLines({"P START", "LAB", " END"});
    NarrowProgram(0, 2);
    lexer::CopyOprndComStr<line_access::NarrowBuffer>(ctx, lexer::kPipeAP, 0);
    ASSERT_TRUE(ALine(1).OprndComChH.has_value());
    EXPECT_EQ(ALine(1).OprndComChH->capacity, 25u);
    EXPECT_EQ(ALine(1).OprndComChH->text, "");
}

}  // namespace
