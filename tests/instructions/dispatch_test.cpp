// The walk over a program's lines in the four record pipelines: routing,
// the words of START, NOP, RET and END, the directive steps, and an opcode
// that matches no instruction.

#include "instructions/dispatch.h"

#include <utility>

#include "instruction_test_support.h"
#include "instructions/in_out_checks.h"

namespace {

using instruction_test::kPipes;
using instruction_test::NameOf;
using instruction_test::PerPipe;
using instruction_test::Pipe;
using instruction_test::SrcLine;
using instruction_test::WithPipe;

// The directive steps a walk called, in order: (step, line).
std::vector<std::pair<int, std::int32_t>> g_steps;
template <int kStep>
int RecordStep(std::int32_t line)
{
    g_steps.emplace_back(kStep, line);
    return 0;
}

class Dispatch : public instruction_test::InstructionTest {
protected:
    // The walk of program 0, with directive steps that only record their
    // calls: DC 1, 2, 3 and DS 4, 5, 6.
    int Walk(Pipe p)
    {
        g_steps.clear();
        return WithPipe(p, [&]<class A>(const auto& d) {
            auto with_steps = d;
            with_steps.dc_steps = {RecordStep<1>, RecordStep<2>, RecordStep<3>};
            with_steps.ds_steps = {RecordStep<4>, RecordStep<5>, RecordStep<6>};
            return instructions::WalkProgram<A>(ctx, with_steps, 0);
        });
    }
};

TEST_F(Dispatch, RoutesEveryLineAndEncodesTheWordsOfItsOwn)
{
    for (const Pipe p : kPipes) {
        SCOPED_TRACE(NameOf(p));
        MakeProgram(p, {{"MAIN", "START", {"BEGIN", "", "", ""}},  // 0
                        {"BEGIN", "LD", {"GR1,", "GR2", "", ""}},   // 1
                        {"", "", {}},                               // 2: a comment line
                        {"L3", "", {}},                             // 3: a label alone
                        {"", "JUMP", {"BEGIN", "", "", ""}},        // 4
                        {"", "NOP"},                                // 5
                        {"", "RPUSH"},                              // 6
                        {"", "IN", {"BUF,", "LEN", "", ""}},        // 7
                        {"", "RET"},                                // 8
                        {"BUF", "DS", {"2", "", "", ""}},           // 9
                        {"LEN", "DC", {"2", "", "", ""}},           // 10
                        {"", "END"}},                               // 11
                    2);  // the program starts at line 2 of the file
        EXPECT_EQ(Walk(p), 0);
        EXPECT_EQ(Errors() + Warnings(), 0);
        EXPECT_EQ(Out(), "");
        const std::int32_t s = 2;
        EXPECT_EQ(WordsOf(s + 0).kazu, 2);  // START with an operand
        EXPECT_EQ(WordsOf(s + 1).word1, 0x1412);
        EXPECT_EQ(WordsOf(s + 1).kazu, 1);
        EXPECT_EQ(WordsOf(s + 4).word1, 0x6400);
        EXPECT_EQ(WordsOf(s + 5).word1, 0x0000);
        EXPECT_EQ(WordsOf(s + 5).kazu, 1);
        EXPECT_EQ(WordsOf(s + 6).kazu, 14);
        EXPECT_EQ(WordsOf(s + 7).kazu, 12);
        EXPECT_EQ(SlotOf(s + 7, 1), "BUF");
        EXPECT_EQ(WordsOf(s + 8).word1, 0x8100);
        EXPECT_EQ(WordsOf(s + 8).kazu, 1);
        // Three directive steps on each DC and DS line, in order.
        EXPECT_EQ(g_steps, (std::vector<std::pair<int, std::int32_t>>{
                               {4, s + 9}, {5, s + 9}, {6, s + 9}, {1, s + 10}, {2, s + 10}, {3, s + 10}}));
        // "AP" never visits the END line.
        EXPECT_EQ(WordsOf(s + 11).kazu, p == Pipe::AP ? 0 : 1);
    }
}

TEST_F(Dispatch, StartWithoutOperandAndEndWithText)
{
    for (const Pipe p : kPipes) {
        SCOPED_TRACE(NameOf(p));
        MakeProgram(p, {{"MAIN", "START"}, {"", "RET"}, {"", "END", {"X", "", "", ""}}});
        EXPECT_EQ(Walk(p), 0);
        EXPECT_EQ(WordsOf(0).kazu, 1);
        // Text after END: reported where the END line is visited, and the
        // line keeps what it had.
        EXPECT_EQ(Errors(), p == Pipe::AP ? 0 : 1);
        EXPECT_EQ(WordsOf(2).kazu, 0);
        EXPECT_EQ(Out().empty(), p == Pipe::AP);
    }
}

// A finding does not stop the walk: the next lines are checked too, and an
// instruction without operands is still encoded.
TEST_F(Dispatch, FindingsDoNotStopTheWalk)
{
    for (const Pipe p : kPipes) {
        SCOPED_TRACE(NameOf(p));
        MakeProgram(p, {{"MAIN", "START"}, {"", "RET", {"X", "", "", ""}}, {"", "NOP"}, {"", "END"}});
        EXPECT_EQ(Walk(p), 0);
        EXPECT_EQ(Errors(), 1);
        EXPECT_EQ(WordsOf(1).kazu, 0);  // not encoded
        EXPECT_EQ(WordsOf(2).kazu, 1);
    }
}

// An opcode that no instruction matches ends the walk with -2; "WP" files
// it as a program error.
TEST_F(Dispatch, UnknownOpcodeEndsTheWalk)
{
    for (const int lang : {1, 0}) {
        Lang(lang);
        for (const Pipe p : kPipes) {
            SCOPED_TRACE(NameOf(p));
            MakeProgram(p, {{"MAIN", "START"}, {"", "NOP"}, {"", "ld", {"GR1,", "GR2", "", ""}}, {"", "NOP"}, {"", "END"}});
            EXPECT_EQ(Walk(p), -2);
            EXPECT_EQ(Errors(), 1);
            EXPECT_EQ(WordsOf(1).kazu, 1);
            EXPECT_EQ(WordsOf(3).kazu, 0);  // not visited
            const PerPipe en{.all = "Prg. Error: Error : line 3:  \"ld\"  is not an instruction of casl2. \n",
                             .ap = "Prg. Error: Error : line 3:  \"ld\"  is not a registred instruction of casl2. \n"};
            EXPECT_EQ(Out(), lang == 1 ? en.For(p) : "Prg. Error: エラー： 3 行目： :  \"ld\"  に該当する命令がない。\n");
            ASSERT_EQ(Records(), p == Pipe::WP ? 1u : 0u);
            if (p == Pipe::WP) {
                const MsgRecW& rec = o.msgs.MsgListW[0];
                EXPECT_EQ(rec.MsgKind, 4444);
                EXPECT_EQ(rec.MsgLine, 2);
                EXPECT_EQ(rec.MsgLabel, u"");
                EXPECT_EQ(rec.MsgSubject, u" \"ld\" ");
                EXPECT_EQ(rec.MsgLines[0], u"");
            }
        }
    }
}

// The full-width space check runs on the unknown opcode.
TEST_F(Dispatch, UnknownOpcodeWithAFullWidthSpace)
{
    for (const Pipe p : kPipes) {
        SCOPED_TRACE(NameOf(p));
        MakeProgram(p, {{"MAIN", "START"}, {"", "NOP　"}, {"", "END"}});
        EXPECT_EQ(Walk(p), -2);
        EXPECT_EQ(Errors(), 2);
    }
}

// A comma after a mnemonic, or a program index that is no program.
TEST_F(Dispatch, MnemonicWithACommaAndNoProgram)
{
    for (const Pipe p : kPipes) {
        SCOPED_TRACE(NameOf(p));
        MakeProgram(p, {{"MAIN", "START"}, {"", "NOP,"}, {"", "END"}});
        EXPECT_EQ(Walk(p), -2);
        const int errors = Errors();
        EXPECT_EQ(WithPipe(p, [&]<class A>(const auto& d) { return instructions::WalkProgram<A>(ctx, d, 5); }), 0);
        EXPECT_EQ(Errors(), errors);
    }
}

// A program record that reaches past the lines read (a fault elsewhere)
// ends the walk at the last line, as it ends the label lookup of IN and OUT.
TEST_F(Dispatch, AProgramPastTheLinesEndsWithThem)
{
    for (const Pipe p : kPipes) {
        SCOPED_TRACE(NameOf(p));
        MakeProgram(p, {{"MAIN", "START"}, {"", "NOP"}, {"", "IN", {"X", "Y", "", ""}}});
        if (operand_test::IsWide(p)) {
            o.basic.vecPrgW[0].EndLine = 2'000'000'000;
        } else {
            o.basic.vecPrgA[0].EndLine = 2'000'000'000;
        }
        EXPECT_EQ(Walk(p), 0);
        EXPECT_EQ(WordsOf(1).kazu, 1);
        EXPECT_EQ(WithPipe(p, [&]<class A>(const auto& d) { return instructions::InOutExpansion<A>(ctx, d, 2); }), 1);
    }
}

}  // namespace
