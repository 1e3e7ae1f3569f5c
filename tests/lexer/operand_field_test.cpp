// Operand-field normalising and the operand field copies.

#include "lexer/operand_copies.h"
#include "lexer/operand_field_normalising.h"
#include "lexer/operand_text_steps.h"

#include "lexer_test_support.h"

namespace {

using lexer_test::kRecordPipes;
using lexer_test::LexerTest;
using lexer_test::RecordPipe;
using lexer_test::U8;
using lexer_test::W;
using lexer_test::WithAccess;

class OperandField : public LexerTest {};

// A column for the narrow pipelines and one for the wide ones: the narrow
// normalising also takes the blanks beside commas of every class, and ends a
// plain or instruction field at a blank and '=' behind its last apostrophe.
TEST_F(OperandField, NormalisingByClassInEveryPipeline)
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
        {"LD", "GR1,='A' =5", "GR1,='A' =5", "GR1,='A'"},  // a blank and '=' behind the last apostrophe
        {"LD", "GR1,='A =B'", "GR1,='A =B'", "GR1,='A =B'"},  // between the apostrophes it stays
        {"DC", "'A;B' ;c", "'A;B'", "'A;B'"},
        {"DC", "12 ;c", "12", "12"},
        {"DC", "'A\tB'", "'A\tB'", "'A\tB'"},        // a TAB inside a string stays
        {"DC", "'A' , 'B'", "'A' , 'B'", "'A' , 'B'"},  // blanks between the strings stay
        {"DC", "1 ,  2", "1,2", "1,2"},
        {"DC", "= 5", "= 5", "= 5"},
        {"DC", "'A' =5", "'A' =5", "'A' =5"},  // not for DC
        {"START", "BEGIN;x", "BEGIN", "BEGIN"},
        {"IN", "'A;B'", "'A", "'A"},  // the plain class cuts at the first ';'
        {"IN", "BUF   LEN", "BUF LEN", "BUF LEN"},
        {"IN", "BUF , LEN", "BUF , LEN", "BUF,LEN"},
        {"OUT", "'X' =Y", "'X' =Y", "'X'"},
        {"END", "; end", "", ""},
        {"RET", "\t;x", "", ""},
        {"", "whatever ;x", "whatever ;x", "whatever ;x"},  // no opcode: untouched
        // A blank, TAB or ';' is found wherever it stands in a long field.
        {"LD", "GR1,LABELX1 ;c", "GR1,LABELX1", "GR1,LABELX1"},
        {"LD", "GR1,ABCDEFGH;c", "GR1,ABCDEFGH", "GR1,ABCDEFGH"},
        {"LD", "GR1,ABCDEFGHIJKLMN\t", "GR1,ABCDEFGHIJKLMN", "GR1,ABCDEFGHIJKLMN"},
    };
    for (const auto& c : cases) {
        for (const RecordPipe& p : kRecordPipes) {
            SCOPED_TRACE(std::string(p.name) + ": " + c.op + " " + c.field);
            const std::string expected = p.narrow() ? c.narrow : c.wide;
            const auto normalise = [&](const std::string& field) {
                return p.narrow() ? platform::Cp932ToUtf8(lexer::NormaliseOprndField(*p.line, lexer_test::A(c.op),
                                                                                      lexer_test::A(field)))
                                  : U8(lexer::NormaliseOprndField(*p.line, W(c.op), W(field)));
            };
            EXPECT_EQ(normalise(c.field), expected);
            // Normalising its own result changes nothing.
            if (c.op[0] != '\0') {
                EXPECT_EQ(normalise(expected), expected);
            }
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
    for (const RecordPipe& p : kRecordPipes) {
        SCOPED_TRACE(p.name);
        lines.Set(p, {"P START", " LD GR1, GR2 ;c", "LAB", " END ; end", " LD GR3 , GR4"});
        lines.AddProgram(p, 0, 3);
        const char* ops[] = {"START", "LD", "", "END", ""};  // the last line belongs to a program not split yet
        const char* fields[] = {"", "GR1, GR2 ;c", "", "; end", "GR3 , GR4"};
        for (std::int32_t j = 0; j < 5; ++j) {
            lines.SetOp(p, j, ops[j]);
            lines.SetField(p, j, fields[j]);
        }
        EXPECT_EQ(WithAccess(p, [&]<class A>() { return lexer::TrimZenOprndCom<A>(ctx, *p.line); }), 0);
        EXPECT_EQ(lines.Field(p, 1), p.narrow() ? "GR1,GR2" : "GR1, GR2");
        EXPECT_EQ(lines.Field(p, 3), "");
        EXPECT_EQ(lines.Field(p, 4), "GR3 , GR4");

        lines.SetField(p, 1, "\t GR1 ");
        lines.SetField(p, 3, " X ");
        EXPECT_EQ(WithAccess(p, [&]<class A>() { return lexer::TrimOprndComStr<A>(ctx, *p.line, 0); }), 0);
        EXPECT_EQ(lines.Field(p, 1), "GR1");
        EXPECT_EQ(lines.Field(p, 3), " X ");  // the END line is not visited
    }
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
    EXPECT_EQ(WLine(1).OprndComAry(), f225);
    EXPECT_EQ(WLine(2).OprndComAry(), f225);
    EXPECT_EQ(WLine(3).OprndComAry(), f225);
    EXPECT_EQ(WLine(4).OprndComAry(), u"");
    EXPECT_EQ(WLine(5).OprndComAry(), u"");  // the END line is not copied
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
    EXPECT_EQ(ALine(1).OprndComAry(), std::string(224, 'A'));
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
    ASSERT_TRUE(WLine(1).OprndComChH().has_value());
    EXPECT_EQ(WLine(1).OprndComChH()->text, f300);
    EXPECT_EQ(WLine(1).OprndComChH()->capacity, 325u);
    EXPECT_EQ(WLine(1).OprndComLen, 300u);
    ASSERT_TRUE(WLine(0).OprndComChH().has_value());  // an empty field gets 25 characters
    EXPECT_EQ(WLine(0).OprndComChH()->capacity, 25u);
    EXPECT_FALSE(WLine(2).OprndComChH().has_value());  // no opcode: no buffer in "WP"
    EXPECT_FALSE(WLine(3).OprndComChH().has_value());  // the END line
    EXPECT_EQ(Out(), "");

    // "AP" copies every line, a label alone too.
    NarrowLines({"P START", "LAB", " END"});
    NarrowProgram(0, 2);
    lexer::CopyOprndComStr<line_access::NarrowBuffer>(ctx, lexer::kPipeAP, 0);
    ASSERT_TRUE(ALine(1).OprndComChH().has_value());
    EXPECT_EQ(ALine(1).OprndComChH()->capacity, 25u);
    EXPECT_EQ(ALine(1).OprndComChH()->text, "");
}

}  // namespace
