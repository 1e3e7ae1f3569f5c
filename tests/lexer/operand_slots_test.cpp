// Operand slots: the splitter table, the literal errors, and the inline and
// buffer members, in the five pipelines side by side (the char table splits
// its cell 0 into cells 1 to 4).

#include "lexer/operand_slots.h"

#include "lexer/operand_copies.h"
#include "lexer_test_support.h"

namespace {

using lexer_test::kRecordPipes;
using lexer_test::LexerTest;
using lexer_test::RecordPipe;
using lexer_test::U8;
using lexer_test::WithAccess;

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
    // A program of START, " <op> <field>" and END, as the field's normalising
    // leaves it.
    void Program(const RecordPipe& p, const std::string& field, const char* op = "LD")
    {
        lines.Set(p, {"P START", "", " END"});
        lines.AddProgram(p, 0, 2);
        lines.SetOp(p, 1, op);
        lines.SetField(p, 1, field);
        test_support::WithLineAccess(p, [&]<class A>() {
            A::SetAfterLabel(ctx, 1, test_support::SrcOf<A>(std::string(op) + " " + field));
            A::SetOprndCount(ctx, 1, -1);  // to see whether the member sets it
        });
    }
    // The pipeline's copy, its slot buffers, and its slots.
    int Slots(const RecordPipe& p)
    {
        if (p.table()) return lexer::ExtractOprndsInPrg<line_access::CharTable>(ctx, *p.line, 0);
        return WithAccess(p, [&]<class A>() {
            lexer::CopyOprndComStr<A>(ctx, *p.line, 0);
            if constexpr (A::kBuffers) {
                p.narrow() ? NewOprndsOfPrgA(basic, 0) : NewOprndsOfPrgW(basic, 0);
            }
            return lexer::ExtractOprndsInPrg<A>(ctx, *p.line, 0);
        });
    }
    std::int32_t Count(const RecordPipe& p)
    {
        if (p.table()) return cs.OprndKazuCS[1];
        return p.narrow() ? basic.vecSrcA.at(1).OprndKazu : basic.vecSrcW.at(1).OprndKazu;
    }
};

// One splitter for every pipeline: the slots and their texts alike. An
// empty field only empties the inline slots (the char table's count becomes
// 0); the buffer members skip it.
TEST_F(OperandSlots, SplitterTableInEveryPipeline)
{
    for (const SlotCase& c : kSlotCases) {
        for (const RecordPipe& p : test_support::kLinePipes) {
            SCOPED_TRACE(std::string(p.name) + ": " + c.field);
            Program(p, c.field);
            EXPECT_EQ(Slots(p), 0);
            const bool empty = c.field[0] == '\0';
            for (int k = 1; k <= 4; ++k) {
                EXPECT_EQ(lines.Oprnd(p, 1, k), c.slots[static_cast<std::size_t>(k - 1)]) << k;
                if (!empty) {
                    EXPECT_EQ(lines.SlotCopy(p, 1, k), c.slots[static_cast<std::size_t>(k - 1)]) << k;
                }
            }
            EXPECT_EQ(Count(p), empty ? (p.table() ? 0 : -1) : c.count);
        }
    }
    EXPECT_EQ(Out(), "");
    EXPECT_EQ(cs.ErrorKazu, 0);
}

// The char table splits the rows from START to END, END included, except its
// DC/DS block (from the first DC/DS row up to END): its DS rows get no slots.
TEST_F(OperandSlots, CharTableSkipsItsDcDsBlock)
{
    const RecordPipe& p = test_support::kNH;
    lines.Set(p, {"P START L", " LD GR1,A", " DC 1,2", " DS 3", " END"});
    lines.AddProgram(p, 0, 4);
    basic.DefLineN[0] = 2;
    const char* fields[] = {"L", "GR1,A", "1,2", "3", ""};
    for (std::int32_t k = 0; k < 5; ++k) lines.SetField(p, k, fields[k]);
    for (std::int32_t k = 0; k < 5; ++k) cs.OprndKazuCS[static_cast<std::size_t>(k)] = -1;
    EXPECT_EQ(Slots(p), 0);
    EXPECT_EQ(lines.Oprnd(p, 0, 1), "L");
    EXPECT_EQ(lines.Oprnd(p, 1, 1), "GR1,");
    EXPECT_EQ(lines.Oprnd(p, 1, 2), "A");
    EXPECT_EQ(lines.Oprnd(p, 2, 1), "");
    EXPECT_EQ(lines.Oprnd(p, 3, 1), "");
    const std::int32_t counts[] = {1, 2, -1, -1, 0};
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(cs.OprndKazuCS[k], counts[k]) << k;
}

TEST_F(OperandSlots, BufferMembersLeaveTheInlineSlotsAlone)
{
    Program(test_support::kWP, "GR1,GR2");
    Slots(test_support::kWP);
    EXPECT_TRUE(WLine(1).OprndAry(1).empty());
    ASSERT_TRUE(WLine(1).OprndChH(1).has_value());
    Program(test_support::kAP, "GR1,GR2");
    Slots(test_support::kAP);
    EXPECT_TRUE(ALine(1).OprndAry(1).empty());
    EXPECT_EQ(ALine(1).OprndStrP(1), "GR1,");
}

TEST_F(OperandSlots, DcLinesAreNotSplitDsLinesAre)
{
    for (const RecordPipe& p : kRecordPipes) {
        SCOPED_TRACE(p.name);
        Program(p, "1,2", "DC");
        Slots(p);
        EXPECT_EQ(Count(p), -1);
        EXPECT_EQ(lines.Oprnd(p, 1, 1), "");
        Program(p, "3", "DS");
        Slots(p);
        EXPECT_EQ(Count(p), 1);
        EXPECT_EQ(lines.Oprnd(p, 1, 1), "3");
    }
}

TEST_F(OperandSlots, UnclosedLiteralInBothLanguages)
{
    const struct {
        const char* field;
        int lang;
        const char* narrow;
        const char* wide;
        const char* table = nullptr;  // when the char table's text differs from the narrow one
    } cases[] = {
        {"GR1,='AB", 1, "Error : line 2:  \"GR1,='AB\" : A literal character constant is not correctly closed. \n",
         "Error : line 2:  \"GR1,='AB\" : The literal string constant is not correctly closed. \n",
         "Error : line 2:  \"GR1,='AB\" : This literal character constant is not correctly closed. \n"},
        {"GR1,='AB'X", 1,
         "Error : line 2:  \"GR1,='AB'X\" : The literal charcter constant is not correctly closed. \n",
         "Error : line 2:  \"GR1,='AB'X\" : A literal charcter constant is not correctly closed. \n",
         "Error : line 2:  \"GR1,='AB'X\" : A literal charcter constant is not correctly closed. \n"},
        {"GR1,='AB", 0, "エラー： 2 行目：  \"GR1,='AB\" : リテラル文字定数が正しく閉じていない。\n",
         "エラー： 2 行目：  \"GR1,='AB\" : リテラル文字定数が正しく閉じていない。\n"},
        {"GR1,='AB'X", 0, "エラー： 2 行目：  \"GR1,='AB'X\" : リテラル文字定数が正しく閉じていない。 \n",
         "エラー： 2 行目：  \"GR1,='AB'X\" : リテラル文字定数が正しく閉じていない。 \n"},
    };
    for (const auto& c : cases) {
        for (const RecordPipe& p : test_support::kLinePipes) {
            SCOPED_TRACE(std::string(p.name) + ": " + c.field);
            Program(p, c.field);
            Lang(c.lang);
            cs.ResetMsgCounts();
            ClearOut();
            Slots(p);
            const std::string out = p.table() && c.table != nullptr ? c.table : p.narrow() ? c.narrow : c.wide;
            EXPECT_EQ(Out(), out);
            EXPECT_EQ(cs.ErrorKazu, 1);
            EXPECT_EQ(Count(p), 1);
            if (p.narrow()) {
                EXPECT_TRUE(msgs.MsgListW.empty());
                continue;
            }
            ASSERT_EQ(msgs.MsgListW.size(), 1u);
            EXPECT_EQ(msgs.MsgListW[0].MsgLine, 1);
            EXPECT_EQ(U8(msgs.MsgListW[0].MsgSubject), " \"" + std::string(c.field) + "\" ");
            EXPECT_EQ(RecordLine(0, 0) + "\n", out.substr(out.find(" \"")));
        }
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
