// The two-form instructions in the four record pipelines: the words of both
// forms for all ten, and the findings of a line with their counters.

#include "instructions/two_form.h"

#include "instruction_test_support.h"
#include "model/opcode_table.h"

namespace {

using casl::Op;
using instruction_test::WithPipe;
using instruction_test::kPipes;
using instruction_test::NameOf;
using instruction_test::Outcome;
using instruction_test::PerPipe;
using instruction_test::Pipe;
using instruction_test::Slots;

class TwoForm : public instruction_test::InstructionTest {
protected:
    int Run(Pipe p, Op op, const Slots& slots)
    {
        MakeOpLine(p, casl::Info(op).name, slots);
        return WithPipe(p, [&]<class A>(const auto& d) { return instructions::CheckTwoForm<A>(ctx, d, kLine, op); });
    }
};

TEST_F(TwoForm, EncodesEveryInstructionInBothForms)
{
    // The words of "OP GR3,GR5", "OP GR3,LBL,GR4" and "OP GR3,LBL".
    const struct {
        Op op;
        std::int32_t regs;
        std::int32_t adr_x;
        std::int32_t adr;
    } rows[] = {
        {Op::LD, 0x1435, 0x1034, 0x1030},   {Op::ADDA, 0x2435, 0x2034, 0x2030}, {Op::SUBA, 0x2535, 0x2134, 0x2130},
        {Op::ADDL, 0x2635, 0x2234, 0x2230}, {Op::SUBL, 0x2735, 0x2334, 0x2330}, {Op::AND, 0x3435, 0x3034, 0x3030},
        {Op::OR, 0x3535, 0x3134, 0x3130},   {Op::XOR, 0x3635, 0x3234, 0x3230},  {Op::CPA, 0x4435, 0x4034, 0x4030},
        {Op::CPL, 0x4535, 0x4134, 0x4130},
    };
    for (const auto& row : rows) {
        for (const Pipe p : kPipes) {
            SCOPED_TRACE(std::string(casl::Info(row.op).name) + " in " + NameOf(p));
            EXPECT_EQ(Run(p, row.op, {"GR3,", "GR5", "", ""}), 0);
            EXPECT_EQ(Words().word1, row.regs);
            EXPECT_EQ(Words().kazu, 1);
            EXPECT_EQ(Slot(1), "GR3");  // its comma dropped
            EXPECT_EQ(Run(p, row.op, {"GR3,", "LBL,", "GR4", ""}), 0);
            EXPECT_EQ(Words().word1, row.adr_x);
            EXPECT_EQ(Words().kazu, 2);
            EXPECT_EQ(Run(p, row.op, {"GR3,", "LBL", "", ""}), 0);
            EXPECT_EQ(Words().word1, row.adr);
            EXPECT_EQ(Words().kazu, 2);
            EXPECT_EQ(Errors() + Warnings(), 0);
            EXPECT_EQ(Out(), "");
        }
    }
}

TEST_F(TwoForm, LinesWithFindings)
{
    const struct {
        const char* what;
        Op op;
        Slots slots;
        Outcome want;
    } cases[] = {
        {"XOR GR7,LBL,GR1", Op::XOR, {"GR7,", "LBL,", "GR1", ""}, {0, 0x3271, 2, 0, 0}},
        {"CPL GR1,GR8: GR8 is a label", Op::CPL, {"GR1,", "GR8", "", ""}, {0, 0x4110, 2, 0, 0}},
        {"ADDA GR1,gr2: a label", Op::ADDA, {"GR1,", "gr2", "", ""}, {0, 0x2010, 2, 0, 0}},
        // LD wants the register alone: GR2 with its comma is the address.
        {"LD GR1,GR2,GR3", Op::LD, {"GR1,", "GR2,", "GR3", ""}, {0, 0x1013, 2, 0, 0}},
        // The others take r1,r2 and drop the third operand with a warning.
        {"ADDA GR1,GR2,GR3", Op::ADDA, {"GR1,", "GR2,", "GR3", ""}, {0, 0x2412, 1, 0, 1, {.all = "*"}}},
        // A bad second register: no code, no word count.
        {"ADDA GR1,GR2X", Op::ADDA, {"GR1,", "GR2X", "", ""}, {1, 0x0012, 0, 1, 0, {.all = "*"}}},
        // Missing second operand: ADDA goes on and the address check
        // reports the empty operand once more; the index check then finds
        // nothing and gives the line its two words without a code.
        {"ADDA GR1,", Op::ADDA, {"GR1,", "", "", ""},
         {0, 0x0010, 2, 2, 0,
          {.all = "Error : line 5: ADDA Add Arithmetic: Either a general register or a label is expected as the "
                  "2nd operand. \nError : line 5: The 2nd operand is expected. \n",
           .ap = "Error : line 5: ADDA Add Arithmetic: The 2nd operand is expected. It is either a general "
                 "register(GRx)  or an adress constant(label).\nError : line 5: The 2nd operand is expected. \n",
           .na = "Error : line 5: ADDA Add Arithmetic: The 2nd operand is expected. It is either a general "
                 "register(GRx)  or an adress constant(label).\nError : line 5: The 2nd operand is expected. \n"}}},
        // SUBA stops there, without a line end.
        {"SUBA GR1,", Op::SUBA, {"GR1,", "", "", ""},
         {1, 0x0010, 0, 1, 0,
          {.all = "Error : line 5: SUBA: Either a general register or an address constant is expected as the 2nd "
                  "operand of the SUBA. "}}},
        {"ADDL GR1,", Op::ADDL, {"GR1,", "", "", ""},
         {1, 0x0010, 0, 1, 0,
          {.all = "Error : line 5: ADDL Add Logical: Either a general register or a label (an address constant) is "
                  "expected as the 2nd operand. ",
           .nw = "Error : line 5: ADDL Add Logical:  The 2nd operand is expected. \nIt is either a general register "
                 "or a label (an address constant). \n",
           .wp = "Error : line 5: The 2nd operand is expected. \nIt is either a general register or an address "
                 "constant, that is, a label. \n"}}},
        // XOR in "AP" and "NA": the uncounted notice after an address
        // operand that left the line without its two words. The index check
        // then accepts GR2 and completes the word count.
        {"XOR GR1,LBL GR2", Op::XOR, {"GR1,", "LBL", "GR2", ""},
         {0, 0x0012, 2, 1, 0,
          {.all = "Error : line 5:  \"GR2\" : A comma is expected between the 2nd operand and the 3rd one. "
                  "2nd operand=LBL   3rd operand=GR2  \n",
           .ap = "Error : line 5: GR2: A comma is expected between the 2nd operand and the 3rd one. "
                 "2nd operand=LBL   3rd operand=GR2  \nPrg. Error of else: ",
           .na = "Error : line 5: GR2: A comma is expected between the 2nd operand and the 3rd one. "
                 "2nd operand=LBL   3rd operand=GR2  \nPrg. Error of else: ",
           .nh = "Error : line 5: GR2: A comma is expected between the 2nd and the 3rd operands. \n"
                 "2nd operand=LBL\n3rd operand=GR2\n"}}},
    };
    ExpectCases(cases, [this](Pipe p, const auto& c) { return Run(p, c.op, c.slots); });
}

// LD without a second operand: "WP" tests for its operands first and stops
// without a word; the others report twice and go on ("NH" in words of its
// own).
TEST_F(TwoForm, LdWithoutSecondOperand)
{
    for (const Pipe p : kPipes) {
        SCOPED_TRACE(NameOf(p));
        const int result = Run(p, Op::LD, {"GR1,", "", "", ""});
#define LD_MISSING "Error : line 5: The 2nd operand of LD should be either an address constant(label) or GR0-GR7. \n"
#define LD_MISSING_NH "Error : line 5: Either a label or GRn is expected as the second operand of the LD instruction. \n"
#define EMPTY_ADDRESS "Error : line 5: The 2nd operand is expected. \n"
        if (p == Pipe::WP) {
            ExpectOutcome(p, result, {-2, 0, 0, 1, 0, {.all = LD_MISSING}});
        } else {
            ExpectOutcome(p, result,
                          {0, 0x0010, 2, 2, 0, {.all = LD_MISSING EMPTY_ADDRESS, .nh = LD_MISSING_NH EMPTY_ADDRESS}});
        }
#undef LD_MISSING
#undef LD_MISSING_NH
#undef EMPTY_ADDRESS
    }
}

// "WP" LD without any operand: its own message, before the first-operand
// check could report.
TEST_F(TwoForm, WideBufferLdWithoutOperands)
{
    for (const int lang : {0, 1}) {
        Lang(lang);
        EXPECT_EQ(Run(Pipe::WP, Op::LD, {}), -1);
        EXPECT_EQ(Errors(), 1);
        EXPECT_EQ(Out(), lang == 0 ? "エラー： 5 行目： LD命令の第1オペランドを示すレジスター名(GR0-GR7)が必要。\n"
                                   : "Error : line 5: The 1st operand(GR0-GR7) of LD is expected. \n");
    }
}

// Once the checker has counted an error, a clean line gets only its first
// operand examined: the check returns the count and writes nothing.
TEST_F(TwoForm, StopsAfterAnEarlierError)
{
    for (const Pipe p : kPipes) {
        SCOPED_TRACE(NameOf(p));
        MakeOpLine(p, "ADDA", {"GR1,", "GR2", "", ""});
        o.checker.ErrorKazu = 3;
        SetWords({0x7777, 0, 0});
        EXPECT_EQ(WithPipe(p, [&]<class A>(const auto& d) { return instructions::CheckTwoForm<A>(ctx, d, kLine, Op::ADDA); }), 3);
        EXPECT_EQ(Words().word1, 0);
        EXPECT_EQ(Words().kazu, 0);
        EXPECT_EQ(Slot(1), "GR1,");
        EXPECT_EQ(Out(), "");
    }
}

// The Japanese texts of a missing second operand, where the pipelines
// differ.
TEST_F(TwoForm, JapaneseTextsOfAMissingSecondOperand)
{
    Lang(0);
    const struct {
        Op op;
        PerPipe out;
    } cases[] = {
        {Op::SUBA,
         {.all = "エラー： 5 行目： 算術減算命令  SUBA 元を示すレジスター名又はアドレス名（ラベル）が必要。",
          .nw = "エラー： 5 行目： 算術減算命令  SUBA の２番目のオペランドを示すレジスター名又はアドレス名（ラベル）が必要。",
          .wp = "エラー： 5 行目： 算術減算命令  SUBA の２番目のオペランドを示すレジスター名又はアドレス名（ラベル）が必要。",
          .nh = "エラー： 5 行目： 算術減算 SUBA 元を示すレジスター名又はアドレス名（ラベル）が必要。"}},
        {Op::ADDL,
         {.all = "エラー： 5 行目： 論理加算 ADDL 元を示すレジスター名又はアドレス名（ラベル）が必要。",
          .wp = "エラー： 5 行目： 論理加算命令 ADDL のオペランドとして\nレジスター名またはアドレス定数（ラベル）が必要。\n"}},
        {Op::XOR,
         {.all = "エラー： 5 行目： 排他的論理和 XOR 元を示すレジスター名又はアドレス名（ラベル）が必要。\n",
          .ap = "エラー： 5 行目： 排他的論理和 XOR 第二オペランド示すレジスター名又はアドレス名（ラベル）が必要。\n",
          .na = "エラー： 5 行目： 排他的論理和 XOR 第二オペランド示すレジスター名又はアドレス名（ラベル）が必要。\n",
          .nh = "エラー： 5 行目： 排他的論理和 XOR 元を示すレジスター名又はアドレス名（ラベル）が必要。"}},
    };
    for (const auto& c : cases) {
        for (const Pipe p : kPipes) {
            SCOPED_TRACE(std::string(casl::Info(c.op).name) + " in " + NameOf(p));
            EXPECT_EQ(Run(p, c.op, {"GR1,", "", "", ""}), 1);
            EXPECT_EQ(Out(), c.out.For(p));
        }
    }
}

// The char table's own English texts of a missing second operand: none of
// them ends its line.
TEST_F(TwoForm, CharTableTextsOfAMissingSecondOperand)
{
    const struct {
        Op op;
        const char* text;
    } cases[] = {
        {Op::AND, "Either GRn or an address constant(or a label) is expected as the 2nd operand of AND. "},
        {Op::OR, "Either a general register or an address constan is expected as the 2nd operand of OR. "},
        {Op::XOR, "Either a general register or a label is expected as the 2nd operand. "},
        {Op::CPA, "Compare Arithmetic CPA takes either a general register or an address constant(or a label) as the "
                  "2nd operand. "},
        {Op::CPL, "An operand is expected at the right side of the CPL. The operand is either a GRn or an address "
                  "constant or a label. "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(casl::Info(c.op).name);
        Run(Pipe::NH, c.op, {"GR1,", "", "", ""});
        EXPECT_EQ(Out().substr(0, 16 + std::string(c.text).size()), std::string("Error : line 5: ") + c.text);
    }
}

}  // namespace
