// The first operand of register-first instructions, of the instructions that
// take an address first, and of POP, in the four record pipelines. The
// result is the checker's error counter.

#include "instructions/operands/first_operand.h"

#include "operand_test_support.h"

namespace operand_test {
namespace {

// Picks which check Check dispatches to. kRegister goes to the register check. kAddress goes to
// the address check, which also takes the name words. kPop leaves the switch and reaches the POP
// call after it.
enum class Check { kRegister, kAddress, kPop };

// One instruction under test. check chooses the checker, mnemonic is a plain char literal that
// Check converts per pipeline, and name is passed only to the address check, so LD and POP leave
// it empty.
struct Instruction {
    Check check;
    const char* mnemonic;
    findings::Words name{};
};

constexpr Instruction kLD{Check::kRegister, "LD"};
constexpr Instruction kPOP{Check::kPop, "POP"};
// The address instructions carry a Japanese and an English name text, and the A0 findings print
// the one in use after the line number. For example, "Unconditional branch" appears in the English
// JUMP case and "ゼロ分岐" in the Japanese JZE case.
constexpr Instruction kJUMP{Check::kAddress, "JUMP", {"無条件分岐", "Unconditional branch"}};
constexpr Instruction kJZE{Check::kAddress, "JZE", {"ゼロ分岐", "Branch on zero"}};
constexpr Instruction kCALL{Check::kAddress, "CALL", {"サブルーチン呼出し", "Call"}};
constexpr Instruction kPUSH{Check::kAddress, "PUSH", {"プッシュ", "Push"}};
constexpr Instruction kSVC{Check::kAddress, "SVC", {"スーパーバイザコール", "Supervisor call"}};

// Each test builds a line with MakeLine, runs one of the first-operand checks through InPipe and
// compares the counters on o.checker and the printed text from Out() with the expected values for
// that pipeline.
class FirstOperand : public OperandTest {
protected:
    // The operand goes into slot 1 with "ADR" in slot 2, so a comma after a register reads as
    // separating two operands. The first test confirms slot 1 afterwards.
    int Run(Pipe p, const Instruction& in, const std::string& operand)
    {
        MakeLine(p, {operand, "ADR"});
        return Check(p, in);
    }
    // On the line as it is, with the counters as they are.
    int Check(Pipe p, const Instruction& in)
    {
        // InPipe runs the lambda for pipeline p with that pipeline's record type A and data d. The
        // mnemonic is rebuilt as A::Text with Of<A>, so one char literal serves every pipeline's
        // text type.
        return InPipe(p, [&]<class A>(const auto& d) {
            const typename A::Text mnemonic = Of<A>(in.mnemonic);
            switch (in.check) {
                case Check::kRegister: return operands::CheckFirstOperandRegister<A>(ctx, d, kLine, mnemonic);
                case Check::kAddress: return operands::CheckFirstOperandAddress<A>(ctx, d, kLine, mnemonic, in.name);
                // Breaking here rather than returning keeps every enumerator named in the switch
                // while giving the lambda one final return on the path that kPop takes.
                case Check::kPop: break;
            }
            return operands::CheckPopOperand<A>(ctx, d, kLine, mnemonic);
        });
    }
};

// The register-as-address finding, then A1.
constexpr PerPipe kJumpGR1{
    .ap = "Error: line= 5: The opcode JUMP does not take a general register but an address constant as the first "
          "operand.  \n"
          "Error : line 5: JUMP does not take a general register (GR0-GR7) as the 1st operand. \n",
    .na = "Error: line= 5: The opcode JUMP does not take a general register but an address constant as the first "
          "operand.  \n"
          "Error : line 5: JUMP does not take one of the general registers GR0-GR7 as the 1st operand. \n",
    .nw = "Error : line 5: The opcode JUMP does not take a general register but an address constant as the first "
          "operand.  \n"
          "Error : line 5: JUMP does not take one of the general registers GR0-GR7 as the 1st operand. \n",
    .wp = "Error : line 5: \n"
          "The 1st operand of JUMP is an address constant. (Spec. of COMET2  1.2)\n"
          "The opcode JUMP does not take a general register as the 1st operand.\n"
          "Error : line 5: JUMP does not take a general register as the 1st operand. \n",
};

// Every case runs in every pipeline of kPipes. The shared English texts are in .all, and a
// pipeline whose wording differs gets its own member, as .nw and .wp do for LD "GR1".
TEST_F(FirstOperand, FindingsAndCounterInEveryPipeline)
{
    // errors is used twice: as the expected return of Run and as ErrorKazu afterwards. That works
    // because the check returns the error counter. warnings is the expected WarningKazu, and out
    // is the expected printed text.
    const struct {
        Instruction in;
        const char* operand;
        int errors;
        int warnings;
        PerPipe out;
    } cases[] = {
        {kLD, "GR1,", 0, 0, {}},
        // The missing comma, then R3.
        {kLD, "GR1", 2, 0,
         {.all = "Error: line= 5: A comma is expected at the right side of GR1. \n"
                 "Error : line 5: An operand is expected at the right side of LD. \n",
          .nw = "Error : line 5: A comma is expected at the right side of GR1. \n"
                "Error : line 5: An operand is expected at the right side of LD. \n",
          .wp = "Error : line 5: A comma is expected at the right side of GR1. \n"
                "Error : line 5: An operand is expected at the right side of LD. \n"}},
        // R2, then the uncounted GR8/GR9 finding.
        {kLD, "GR8,", 1, 0,
         {.all = "Error : line 5:  \"GR8,\" A valid general register name is expected at the right side of LD. \n"
                 "Error : line 5: The comet2 has eight general registers of GR0-GR7. "
                 "Neither GR8 nor GR9 a general register of comet2 is. \n",
          .nw = "Error : line 5:  \"GR8,\" \n"
                "A valid general register name is expected at the right side of LD. \n"
                "Error : line 5: The comet2 has eight general registers of GR0-GR7. \n"
                "Neither GR8 nor GR9 a general register is. \n",
          .wp = "Error : line 5:  \"GR8,\"  is not a general register. \n"
                "A valid general register name is required at the right side of LD. \n"
                "Error : line 5: The comet2 has eight general registers of GR0-GR7. \n"
                "Neither GR8 nor GR9 a general register is. \n"}},
        {kLD, "gr1,", 2, 0,
         {.all = "Error : line 5:  \"gr1,\" A valid general register name is expected at the right side of LD. \n"
                 "Error : line 5: gr1,: A lowercase letter is found in it. It cannot be used in casl2.\n",
          .nw = "Error : line 5:  \"gr1,\" \n"
                "A valid general register name is expected at the right side of LD. \n"
                "Error : line 5: gr1,: A half-width letter is found in it. It cannot be used in casl2.\n",
          .wp = "Error : line 5:  \"gr1,\"  is not a general register. \n"
                "A valid general register name is required at the right side of LD. \n"
                "Error : line 5: gr1,: A half-width letter is found in it. It cannot be used in casl2.\n"}},
        {kLD, "GR01,", 1, 0,
         {.all = "Error : line 5:  \"GR01,\" A valid general register name is expected at the right side of LD. \n",
          .nw = "Error : line 5:  \"GR01,\" \nA valid general register name is expected at the right side of LD. \n",
          .wp = "Error : line 5:  \"GR01,\"  is not a general register. \n"
                "A valid general register name is required at the right side of LD. \n"}},
        // R1, then R2 quoting the empty text.
        {kLD, "", 2, 0,
         {.all = "Error : line 5: A general register(GR0-GR7) is expected at the right side of LD. \n"
                 "Error : line 5:  \"\" A valid general register name is expected at the right side of LD. \n",
          .nw = "Error : line 5: A general register(GR0-GR7) is expected at the right side of LD. \n"
                "Error : line 5:  \"\" \nA valid general register name is expected at the right side of LD. \n",
          .wp = "Error : line 5: A general register(GR0-GR7) is expected at the right side of LD. \n"
                "Error : line 5:  \"\"  is not a general register. \n"
                "A valid general register name is required at the right side of LD. \n"}},

        {kJUMP, "LBL", 0, 0, {}},
        {kJUMP, "GR1X", 0, 0, {}},  // an address
        {kJUMP, "GR1", 2, 0, kJumpGR1},
        {kJUMP, "GR1,", 2, 0, kJumpGR1},
        // A0 and the explanation of the instruction: one error.
        {kJUMP, "", 1, 0,
         {.all = "Error : line 5 Unconditional branch:  \n"
                 "An operand is expected at the right side of the JUMP. The operand specifies a branching address. \n",
          .wp = "Error : line 5 Unconditional branch:  \n"
                "An operand is expected at the right side of the JUMP. \nThe operand specifies a branching address. \n"}},
        {kCALL, "", 1, 0,
         {.all = "Error : line 5 Call:  \nAn operand is expected at the right side of the CALL. \n",
          .wp = "Error : line 5 Call:  \nAn operand is expected at the right side of CALL. \n"
                "CALL command calls a subroutine. \n"}},
        {kPUSH, "", 1, 0,
         {.all = "Error : line 5 Push:  \nPUSH takes an address constant ( or a label) as an operand. "
                 "The stacked contents are stored at the address. \n",
          .wp = "Error : line 5 Push:  \nPUSH takes an address constant ( or a label) as an operand. \n"
                "The stacked contents are stored at the address. \n"}},
        {kSVC, "", 1, 0,
         {.all = "Error : line 5 Supervisor call:  \n"
                 "Error : line 5: SVC takes an address constant(or a label) as an operand. \n"}},

        {kPOP, "GR1", 0, 0, {}},
        {kPOP, "GR1,", 0, 1,
         {.all = "Warning: line= 5: A comma at the right side of GR1 is of no use. \n",
          .nw = "Warning : line 5: A comma at the right side of GR1 is of no use. \n",
          .wp = "Warning : line 5: A comma at the right side of GR1 is of no use. \n"}},
        // P2, then the uncounted GR8/GR9 finding.
        {kPOP, "GR8", 1, 0,
         {.all = "Error : line 5: GR8: A valid register name is expected at the right side of POP. \n"
                 "Error : line 5: The comet2 has eight general registers of GR0-GR7. "
                 "Neither GR8 nor GR9 a general register of comet2 is. \n",
          .nw = "Error : line 5: GR8: An valid register name is required at the right side of POP. \n"
                "Error : line 5: The comet2 has eight general registers of GR0-GR7. \n"
                "Neither GR8 nor GR9 a general register is. \n",
          .wp = "Error : line 5: GR8: A valid register name is expected at the right side of POP. \n"
                "Error : line 5: The comet2 has eight general registers of GR0-GR7. \n"
                "Neither GR8 nor GR9 a general register is. \n"}},
        // P1, then P2 with the empty text.
        {kPOP, "", 2, 0,
         {.all = "Error : line 5: There is not any GRn at the right side of POP. \n"
                 "Error : line 5: : A valid register name is expected at the right side of POP. \n",
          .nw = "Error : line 5: A general register GRx is not found at the right side of 'POP'. \n"
                "Error : line 5: : An valid register name is required at the right side of POP. \n",
          .wp = "Error : line 5: A GRx is not found at the right side of 'POP'. \n"
                "Error : line 5: : A valid register name is expected at the right side of POP. \n"}},
    };
    // The counters are compared as absolute values in each iteration, so each Run must start from
    // counts of zero. The second test shows the check reports whatever count it is given.
    for (const auto& c : cases) {
        for (Pipe p : kPipes) {
            // The same case runs in every pipeline, so the trace names the pipeline, the mnemonic
            // and the operand to tell failures apart.
            SCOPED_TRACE(std::string(NameOf(p)) + " " + c.in.mnemonic + " " + c.operand);
            EXPECT_EQ(Run(p, c.in, c.operand), c.errors);
            // For example, LD "GR1" returns 2 and leaves ErrorKazu at 2: one error for the missing
            // comma, then one for R3. GR8 counts only 1 because its GR8/GR9 finding prints but is
            // not counted.
            EXPECT_EQ(o.checker.ErrorKazu, c.errors);
            // Only POP "GR1," expects a warning. Its comma is warned about, not counted as an
            // error, so its result and ErrorKazu stay 0.
            EXPECT_EQ(o.checker.WarningKazu, c.warnings);
            EXPECT_EQ(Out(), c.out.For(p));
            // The checks write nothing into the line.
            EXPECT_EQ(Slot(1), c.operand);
            // Each check leaves the word count at 0 and the wide message list empty; what it
            // produces is the printed findings and the counters.
            EXPECT_EQ(Words().kazu, 0);
            EXPECT_TRUE(o.msgs.MsgListW.empty());
        }
    }
}

// The result is the errors counted so far, so a clean line after a failed
// one ends its instruction check too.
TEST_F(FirstOperand, ResultIsTheErrorCounterSoFar)
{
    // A line is checked in every pipeline for each of the three check kinds.
    for (Pipe p : kPipes) {
        SCOPED_TRACE(NameOf(p));
        for (const Instruction& in : {kLD, kJUMP, kPOP}) {
            // Each kind gets an operand it accepts: "GR1," for the register check, "GR1" for POP
            // (a comma there would add a warning), and "LBL" for the address check. A nonzero
            // result can then only come from the preset counter.
            MakeLine(p, {in.check == Check::kRegister ? "GR1," : in.check == Check::kPop ? "GR1" : "LBL"});
            // The counter is set after the line is built and before the check runs, so the 3 comes
            // from the counter as it stands.
            o.checker.ErrorKazu = 3;
            // Check is called instead of Run, so the one-slot line from MakeLine above is checked
            // as it is and the preset ErrorKazu reaches the call.
            EXPECT_EQ(Check(p, in), 3);
            // An accepted operand prints nothing even when errors are already counted.
            EXPECT_EQ(Out(), "");
        }
    }
}

// A full-width space in a first operand that is no register: R2, then the
// full-width service of the pipeline on the same text.
TEST_F(FirstOperand, FullWidthSpaceAfterR2)
{
    for (Pipe p : kPipes) {
        SCOPED_TRACE(NameOf(p));
        MakeLine(p, {});
        const std::string zen = ZenSpaceServiceOut(p, false, "A　B,");
        // An empty reference would make the suffix and position checks below pass trivially.
        ASSERT_FALSE(zen.empty());
        Run(p, kLD, "A　B,");
        // Two errors are counted: one for R2 and one for the full-width service.
        EXPECT_EQ(o.checker.ErrorKazu, 2);
        const std::string out = Out();
        // This guards the substr below. If out were shorter, size() - zen.size() would wrap
        // around, and substr with a start past the end throws.
        ASSERT_GE(out.size(), zen.size());
        EXPECT_EQ(out.substr(out.size() - zen.size()), zen);
        // rfind with start 0 matches only at position 0, so this checks that the output begins
        // with R2 quoting the operand.
        EXPECT_EQ(out.rfind("Error : line 5:  \"A　B,\" ", 0), 0u);
        // The second "Error" must begin exactly where the service text starts, so no other finding
        // lies between R2 and the service.
        EXPECT_EQ(out.find("Error", 1), out.size() - zen.size()) << "R2, then the service alone";
    }
}

TEST_F(FirstOperand, JapaneseTexts)
{
    // Lang(0) selects the Japanese texts for the whole test.
    Lang(0);
    const struct {
        Instruction in;
        const char* operand;
        PerPipe out;
    } cases[] = {
        {kLD, "",
         {.all = "エラー： 5 行目： LD の右にレジスター名がない。\n"
                 "エラー： 5 行目：  \"\" LD の右に正しいレジスター名が必要。\n"}},
        {kLD, "GR1",
         {.all = "エラー 5行目 GR1 の右にコンマが必要！\n"
                 "エラー： 5 行目： LD 元を示すレジスター名又はアドレス名（ラベル）が必要。\n",
          .nw = "エラー： 5 行目： GR1 の右にコンマが必要！\n"
                "エラー： 5 行目： LD 元を示すレジスター名又はアドレス名（ラベル）が必要。\n",
          .wp = "エラー： 5 行目： GR1 の右にコンマが必要！\n"
                "エラー： 5 行目： LD の右にオペランドが必要。\n"}},
        {kJUMP, "GR1",
         {.all = "エラー 5行目 JUMP は一つめオペランドとしてレジスタ名をとらない。アドレス定数をオペランドとする。\n"
                 "エラー： 5 行目： JUMP は、一つ目のオペランドとしてレジスター GR0-GR7 をとらない。\n",
          .nw = "エラー： 5 行目： JUMP は一つめオペランドとしてレジスタ名をとらない。アドレス定数をオペランドとする。\n"
                "エラー： 5 行目： JUMP は、一つ目のオペランドとしてレジスター GR0-GR7 をとらない。\n",
          .wp = "エラー： 5 行目： JUMP は第一オペランドとしてレジスタ名をとらない。\n"
                "アドレス定数を第一オペランドとする。（COMET2の仕様 1.2）\n"
                "エラー： 5 行目： JUMP は、一つ目のオペランドとしてレジスター GR0-GR7 をとらない。\n"}},
        {kJZE, "", {.all = "エラー：  行目： 5ゼロ分岐  \nJZE は分岐先を示すアドレス名（ラベル）が必要。\n"}},
        {kCALL, "",
         {.all = "エラー：  行目： 5サブルーチン呼出し  \n"
                 "CALL 命令は呼び出し先を示すアドレス（ラベル）が必要。 "
                 "ただし、他のプログラム名は指定できるが、他のプログラム内のラベルは指定できない。 \n",
          .wp = "エラー：  行目： 5サブルーチン呼出し  \n"
                "CALL 命令は呼び出し先を示すアドレス（ラベル）が必要。 \n"
                "ただし、他のプログラム名は指定できるが、他のプログラム内のラベルは指定できない。 \n"}},
        {kPUSH, "",
         {.all = "エラー：  行目： 5プッシュ  \n"
                 "PUSH命令はオペランドとして（スタック内容が格納してある）アドレス名（ラベル）が必要。\n"}},
        {kSVC, "",
         {.all = "エラー：  行目： 5スーパーバイザコール  \n"
                 "エラー： 5 行目： 命令 SVC はオペランドとしてアドレス名（ラベル）が必要。\n"}},
        {kPOP, "",
         {.all = "エラー： 5 行目： POP の右にレジスター名がない。\n"
                 "エラー： 5 行目： POP の右に正しいレジスター名が必要。\n",
          .nw = "エラー： 5 行目： POP の右にレジスター名がない。\n"
                "エラー： 5 行目： : POP の右に正しいレジスター名が必要。\n",
          .wp = "エラー： 5 行目： POP の右にレジスター名がない。\n"
                "エラー： 5 行目： : POP の右に正しいレジスター名が必要。\n"}},
    };
    for (const auto& c : cases) {
        for (Pipe p : kPipes) {
            SCOPED_TRACE(std::string(NameOf(p)) + " " + c.in.mnemonic + " " + c.operand);
            // Only the printed text is compared; the English test covers the counts and results
            // for the same cases.
            Run(p, c.in, c.operand);
            EXPECT_EQ(Out(), c.out.For(p));
        }
    }
}

// The members work on the process's records and checker.
TEST_F(FirstOperand, Members)
{
    MakeLine(Pipe::NA, {"GR1,"});
    EXPECT_EQ(CkOpTypeOprndOneRegNACS(kLine, "LD"), 0);
    EXPECT_EQ(CkOpTypeOprndOnePopNACS(kLine, "POP"), 0);  // the comma is only warned
    // One warning comes from the POP comma, and ErrorKazu is still 0. So the 2 returned by the
    // next call comes from the AP check alone: R1 plus R2.
    EXPECT_EQ(o.checker.WarningKazu, 1);
    EXPECT_EQ(CkOpTypeOprndOneRegAPCS(kLine, "LD"), 2);  // R1 and R2 on the empty buffer
    MakeLine(Pipe::WP, {"LBL"});
    // CALL with "LBL" passes in the WP records, and the result 0 shows that no error has been
    // counted yet.
    EXPECT_EQ(CkOpTypeOprndOneAdrNWPCS(kLine, u"CALL", {"呼出し", "Call"}), 0);
    EXPECT_EQ(CkOpTypeOprndOneAdrNWCS(kLine, u"CALL", {"呼出し", "Call"}), 1);  // A0 on the empty array
    // The result is the error counter so far, so the 2 includes the A0 error counted by the NW
    // call on the line above.
    EXPECT_EQ(CkOpTypeOprndOnePopNWPCS(kLine, u"POP"), 2);
}

}  // namespace
}  // namespace operand_test
