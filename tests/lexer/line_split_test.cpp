// Splitting a line into label, opcode and operand field, and the stores of
// the wide members, in the four record pipelines side by side; the char
// table's operand-field step, which stores the field in cell 0 of its rows.

#include "lexer/line_split.h"

#include "lexer_test_support.h"

namespace {

using lexer_test::kRecordPipes;
using lexer_test::LexerTest;
using lexer_test::RecordPipe;
using lexer_test::W;
using lexer_test::WithAccess;

class LineSplit : public LexerTest {
protected:
    int Split(const RecordPipe& p, std::int32_t i)
    {
        return WithAccess(p, [&]<class A>() { return lexer::SplitLabelOpOprnd<A>(ctx, *p.line, i); });
    }
};

// The fields are alike in every pipeline; only the wide members store the
// operand field as they split ("NWW" inline, "WP" in a buffer).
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
        for (const RecordPipe& p : kRecordPipes) {
            SCOPED_TRACE(std::string(p.name) + ": " + c.work);
            lines.Set(p, {c.work});
            lines.AddProgram(p, 0, 0);
            EXPECT_EQ(Split(p, 0), 0);
            EXPECT_EQ(lines.Label(p, 0), c.label);
            EXPECT_EQ(WithAccess(p, [&]<class A>() { return test_support::U8Of<A>(A::AfterLabel(ctx, 0)); }), c.after);
            EXPECT_EQ(lines.Op(p, 0), c.op);
            EXPECT_EQ(lines.Field(p, 0), c.field);
            EXPECT_EQ(lines.Oprnd(p, 0, 0), p.line->split_stores_field ? c.field : "");
        }
    }
    EXPECT_EQ(Out(), "");
}

TEST_F(LineSplit, OnlyTheLinesOfTheProgramAreSplit)
{
    for (const RecordPipe& p : kRecordPipes) {
        SCOPED_TRACE(p.name);
        lines.Set(p, {" LD GR1,A", "P START", " RET", " END", " LD GR2,B"});
        lines.AddProgram(p, 1, 3);
        Split(p, 0);
        EXPECT_EQ(lines.Op(p, 0), "");
        EXPECT_EQ(lines.Label(p, 1), "P");
        EXPECT_EQ(lines.Op(p, 3), "END");  // END itself is split
        EXPECT_EQ(lines.Op(p, 4), "");
        // An index that is no program splits nothing.
        EXPECT_EQ(Split(p, 7), 0);
        EXPECT_EQ(Split(p, -1), 0);
    }
}

// The inline store of "NWW" holds 225 characters; the first longer field of
// a program is warned about (no count: the copy step refreshes the store
// later). The other pipelines store nothing here, or the whole field.
TEST_F(LineSplit, InlineStoreOf225AndThe226Warning)
{
    const std::string f225 = "A," + std::string(223, 'B');
    const std::string f226 = f225 + "C";
    const std::string l225 = " DC " + f225;
    const std::string l226 = " DC " + f226;
    const char* warning =
        "Warning: line 2: There are 226 characters in the line. "
        "The Spec. of Orvane has a length limit for every line. "
        "The assembler reads 225 characters or less a line. "
        "This might have caused an error for all your intention. \n";
    for (const RecordPipe& p : kRecordPipes) {
        SCOPED_TRACE(p.name);
        ClearOut();
        lines.Set(p, {l225, l226, l226});
        lines.AddProgram(p, 0, 2);
        Split(p, 0);
        const bool inline_store = p.line->split_stores_field && !p.buffers();
        EXPECT_EQ(lines.Oprnd(p, 0, 0), p.line->split_stores_field ? f225 : "");
        EXPECT_EQ(lines.Oprnd(p, 1, 0), inline_store ? f225 : p.buffers() && p.line->split_stores_field ? f226 : "");
        EXPECT_EQ(lines.Field(p, 1), f226);
        EXPECT_EQ(Out(), inline_store ? warning : "");
        EXPECT_EQ(basic.ErrorKazu + basic.WarningKazu + cs.ErrorKazu, 0);
        EXPECT_TRUE(msgs.MsgListW.empty());
    }

    ClearOut();
    Lang(0);
    lines.Set(test_support::kNWW, {l225, l226});
    lines.AddProgram(test_support::kNWW, 0, 1);
    Split(test_support::kNWW, 0);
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
    EXPECT_EQ(WLine(0).OprndComAry(), W(std::string(224, 'A')));
}

TEST_F(LineSplit, BufferHoldsTheWholeField)
{
    const std::string field = "X," + std::string(298, 'Y');
    const std::string line = "L DC " + field;
    WideLines({line.c_str(), "LABONLY"});
    WideProgram(0, 1);
    EXPECT_EQ(lexer::SplitLabelOpOprnd<line_access::WideBuffer>(ctx, lexer::kPipeWP, 0), 0);
    EXPECT_EQ(WLine(0).OprndComLen, 300u);
    ASSERT_TRUE(WLine(0).OprndComChH().has_value());
    EXPECT_EQ(WLine(0).OprndComChH()->capacity, 325u);
    EXPECT_EQ(WLine(0).OprndComChH()->text, W(field));
    EXPECT_TRUE(WLine(0).OprndComAry().empty());
    EXPECT_FALSE(WLine(1).OprndComChH().has_value());  // no text after the label
    EXPECT_EQ(Out(), "");
}

// The char table takes the text behind the second white character of each
// row, skips its DC/DS block, and leaves the cell of a row without a second
// white character as it was.
TEST_F(LineSplit, CharTableOperandFields)
{
    const test_support::RecordPipe& p = test_support::kNH;
    lines.Set(p, {"MAIN START X", " LD GR1,A ", "L RET", " NOP", "LOOP", "D DC 'A B'", " DS 3", " END"});
    lines.AddProgram(p, 0, 7);
    basic.DefLineN[0] = 5;
    cs.OprndRowCS[4][0] = "KEPT";
    EXPECT_EQ(lexer::TakeOutOprndComStr<line_access::CharTable>(ctx, lexer::kPipeNH, 0), 0);
    const char* fields[] = {"X", "GR1,A ", "", "", "KEPT", "", "", ""};
    for (std::int32_t k = 0; k < 8; ++k) EXPECT_EQ(lines.Field(p, k), fields[k]) << k;
    EXPECT_EQ(Out(), "");
}

}  // namespace
