// Operand slots: the splitter table, the literal errors, and the inline and
// buffer members.

#include "lexer/operand_slots.h"

#include "lexer/operand_copies.h"
#include "lexer_test_support.h"

namespace {

using lexer_test::LexerTest;
using lexer_test::U8;
using lexer_test::W;

struct SlotCase {
    const char* field;
    std::array<const char*, 4> slots;
    int count;
};

const SlotCase kSlotCases[] = {
    {"GR1,GR2", {"GR1,", "GR2", "", ""}, 2},
    {"GR1 , GR2", {"GR1,", "GR2", "", ""}, 2},
    {"GR1, GR2", {"GR1,", "GR2", "", ""}, 2},
    {"GR1 GR2", {"GR1", "GR2", "", ""}, 2},
    {"GR1,='A,B',GR2", {"GR1,", "='A,B',", "GR2", ""}, 3},
    {"GR1,='A B'", {"GR1,", "='A B'", "", ""}, 2},
    {"='IT''S'", {"='IT''S'", "", "", ""}, 1},
    {"L1,L2,L3,L4", {"L1,", "L2,", "L3,", "L4"}, 3},
    {"L1,L2,L3,L4,L5", {"L1,", "L2,", "L3,", "L4,L5"}, 3},
    {"L1,L2,L3,", {"L1,", "L2,", "L3,", ""}, 3},
    {"GR1,", {"GR1,", "", "", ""}, 1},
    {"A  B", {"A", "", "B", ""}, 3},  // a second blank gives an empty operand
    {"X=Y,'Z'", {"X=Y,", "'Z'", "", ""}, 2},
    {"=''", {"=''", "", "", ""}, 1},  // the empty literal is the literal checks' concern
    {"", {"", "", "", ""}, 0},
};

class OperandSlots : public LexerTest {
protected:
    // A program of START, " LD <field>" and END, with the field copied.
    void Program(const std::string& field, const char* op = "LD")
    {
        basic.vecSrcW.clear();
        basic.vecPrgW.clear();
        WideLines({"P START", "", " END"});
        WideProgram(0, 2);
        WLine(1).OpText = W(op);
        WLine(1).OprndField = W(field);
        WLine(1).AfterLabelText = W(std::string(op) + " " + field);
        WLine(1).OprndKazu = -1;  // to see whether the member sets it
    }
};

TEST_F(OperandSlots, InlineMemberSplitterTable)
{
    for (const SlotCase& c : kSlotCases) {
        SCOPED_TRACE(c.field);
        Program(c.field);
        lexer::CopyOprndComStr<line_access::WideInline>(ctx, lexer::kPipeNW, 0);
        WLine(1).OprndAry4 = u"old";
        EXPECT_EQ(lexer::ExtractOprndsInPrg<line_access::WideInline>(ctx, lexer::kPipeNW, 0), 0);
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(U8(WLine(1).OprndAry(k)), c.slots[static_cast<std::size_t>(k - 1)]) << k;
        }
        if (c.field[0] == '\0') {
            EXPECT_EQ(WLine(1).OprndKazu, -1);  // an empty field only empties the slots
        } else {
            EXPECT_EQ(WLine(1).OprndKazu, c.count);
            EXPECT_EQ(U8(WLine(1).OprndStrN2), c.slots[1]);
        }
    }
    EXPECT_EQ(Out(), "");
    EXPECT_EQ(cs.ErrorKazu, 0);
}

TEST_F(OperandSlots, BufferMemberSplitterTable)
{
    for (const SlotCase& c : kSlotCases) {
        if (c.field[0] == '\0') continue;
        SCOPED_TRACE(c.field);
        Program(c.field);
        lexer::CopyOprndComStr<line_access::WideBuffer>(ctx, lexer::kPipeWP, 0);
        NewOprndsOfPrgW(basic, 0);
        EXPECT_EQ(lexer::ExtractOprndsInPrg<line_access::WideBuffer>(ctx, lexer::kPipeWP, 0), 0);
        for (int k = 1; k <= 4; ++k) {
            const auto& slot = WLine(1).OprndChH(k);
            ASSERT_TRUE(slot.has_value());
            EXPECT_EQ(U8(slot->text), c.slots[static_cast<std::size_t>(k - 1)]) << k;
            EXPECT_EQ(U8(WLine(1).OprndStrP(k)), c.slots[static_cast<std::size_t>(k - 1)]) << k;
        }
        EXPECT_EQ(WLine(1).OprndKazu, c.count);
        EXPECT_TRUE(WLine(1).OprndAry1.empty());
    }
}

TEST_F(OperandSlots, DcLinesAreNotSplitDsLinesAre)
{
    Program("1,2", "DC");
    lexer::CopyOprndComStr<line_access::WideInline>(ctx, lexer::kPipeNW, 0);
    lexer::ExtractOprndsInPrg<line_access::WideInline>(ctx, lexer::kPipeNW, 0);
    EXPECT_EQ(WLine(1).OprndKazu, -1);
    EXPECT_TRUE(WLine(1).OprndAry1.empty());
    Program("3", "DS");
    lexer::CopyOprndComStr<line_access::WideInline>(ctx, lexer::kPipeNW, 0);
    lexer::ExtractOprndsInPrg<line_access::WideInline>(ctx, lexer::kPipeNW, 0);
    EXPECT_EQ(WLine(1).OprndKazu, 1);
    EXPECT_EQ(U8(WLine(1).OprndAry1), "3");
}

TEST_F(OperandSlots, UnclosedLiteralInBothLanguages)
{
    const struct {
        const char* field;
        int lang;
        const char* out;
        int count;
    } cases[] = {
        {"GR1,='AB", 1,
         "Error : line 2:  \"GR1,='AB\" : The literal string constant is not correctly closed. \n", 1},
        {"GR1,='AB'X", 1,
         "Error : line 2:  \"GR1,='AB'X\" : A literal charcter constant is not correctly closed. \n", 1},
        {"GR1,='AB", 0, "エラー： 2 行目：  \"GR1,='AB\" : リテラル文字定数が正しく閉じていない。\n", 1},
        {"GR1,='AB'X", 0, "エラー： 2 行目：  \"GR1,='AB'X\" : リテラル文字定数が正しく閉じていない。 \n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        Program(c.field);
        Lang(c.lang);
        cs.ResetMsgCounts();
        ClearOut();
        lexer::CopyOprndComStr<line_access::WideInline>(ctx, lexer::kPipeNW, 0);
        lexer::ExtractOprndsInPrg<line_access::WideInline>(ctx, lexer::kPipeNW, 0);
        EXPECT_EQ(Out(), c.out);
        EXPECT_EQ(cs.ErrorKazu, 1);
        EXPECT_EQ(WLine(1).OprndKazu, c.count);
        ASSERT_EQ(msgs.MsgListW.size(), 1u);
        EXPECT_EQ(msgs.MsgListW[0].MsgLine, 1);
        EXPECT_EQ(U8(msgs.MsgListW[0].MsgSubject), " \"" + std::string(c.field) + "\" ");
        EXPECT_EQ(RecordLine(0, 0) + "\n", std::string(c.out).substr(std::string(c.out).find(" \"")));
    }
}

TEST_F(OperandSlots, NarrowSplitterTexts)
{
    lexer::SplitState<char> st;
    st.line = 4;
    st.src = "GR1,='AB";
    EXPECT_EQ(lexer::ExtractOprnd(findings::kNA, cs, st), 0);
    EXPECT_EQ(st.slots[0], "GR1,");
    EXPECT_EQ(st.k, 2);
    EXPECT_EQ(lexer::ExtractOprnd(findings::kNA, cs, st), 1);
    EXPECT_EQ(st.k, 2);  // unchanged after an error
    EXPECT_EQ(Out(), "Error : line 5:  \"GR1,='AB\" : A literal character constant is not correctly closed. \n");
    EXPECT_TRUE(msgs.MsgListW.empty());

    ClearOut();
    lexer::SplitState<char> stray;
    stray.src = "='A'B";
    EXPECT_EQ(lexer::ExtractOprnd(findings::kNA, cs, stray), 1);
    EXPECT_EQ(Out(), "Error : line 1:  \"='A'B\" : The literal charcter constant is not correctly closed. \n");
}

}  // namespace
