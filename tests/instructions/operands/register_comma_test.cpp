// The exact-register tests on a first operand: the comma a register-first
// instruction needs after its register, a register where an address is due,
// and the comma of no use after POP's register.

#include "instructions/operands/register_comma.h"

#include "operand_test_support.h"

namespace operand_test {
namespace {

class RegisterComma : public OperandTest {
protected:
    // The comma check when mnemonic is null, else the register-as-address
    // check with that mnemonic.
    bool Run(Pipe p, const char* mnemonic, const std::string& operand)
    {
        MakeLine(p, {operand});
        // InPipe supplies the storage type A and the pipeline's description d, so one lambda
        // drives all five storages; the mnemonic is turned from UTF-8 into A's own text type with
        // Of<A> before it is passed.
        return InPipe(p, [&]<class A>(const auto& d) {
            if (mnemonic == nullptr) return operands::CheckCommaRightOfRegister<A>(ctx, d, kLine);
            return operands::CheckRegisterAsAddress<A>(ctx, d, kLine, Of<A>(mnemonic));
        });
    }
};

constexpr const char* kJumpNarrow = "Error: line= 5: The opcode JUMP does not take a general register "
                                    "but an address constant as the first operand.  \n";
constexpr const char* kJumpNW = "Error : line 5: The opcode JUMP does not take a general register "
                                "but an address constant as the first operand.  \n";
// WP's text spans three lines: the header alone, then the address-constant rule, then the refusal.
constexpr const char* kJumpWP = "Error : line 5: \n"
                                "The 1st operand of JUMP is an address constant. (Spec. of COMET2  1.2)\n"
                                "The opcode JUMP does not take a general register as the 1st operand.\n";

TEST_F(RegisterComma, ExactRegistersAndTheirFindings)
{
    // result is the check's return value, errors and warnings the checker's counts after the call,
    // out the console text. As the rows show, only GR0 to GR7, alone or with one comma, return
    // true; GR8, GR10, gr1, a letter after the digit or a second comma return false and print
    // nothing.
    const struct {
        const char* mnemonic;  // null: the comma check
        const char* operand;
        bool result;
        int errors;
        int warnings;
        PerPipe out;
    } cases[] = {
        {nullptr, "GR1", true, 1, 0,
         {.all = "Error: line= 5: A comma is expected at the right side of GR1. \n",
          .nw = "Error : line 5: A comma is expected at the right side of GR1. \n",
          .wp = "Error : line 5: A comma is expected at the right side of GR1. \n"}},
        {nullptr, "GR1,", true, 0, 0, {}},
        {nullptr, "GR1,,", false, 0, 0, {}},
        {nullptr, "GR8", false, 0, 0, {}},
        {nullptr, "GR10", false, 0, 0, {}},
        {nullptr, "gr1", false, 0, 0, {}},
        {nullptr, "GR1X", false, 0, 0, {}},
        {"POP", "GR3,", true, 0, 1,
         {.all = "Warning: line= 5: A comma at the right side of GR3 is of no use. \n",
          .nw = "Warning : line 5: A comma at the right side of GR3 is of no use. \n",
          .wp = "Warning : line 5: A comma at the right side of GR3 is of no use. \n"}},
        {"POP", "GR3", true, 0, 0, {}},
        {"POP", "GR3,,", false, 0, 0, {}},
        {"JUMP", "GR3", true, 1, 0, {.all = kJumpNarrow, .nw = kJumpNW, .wp = kJumpWP}},
        {"JUMP", "GR3,", true, 1, 0, {.all = kJumpNarrow, .nw = kJumpNW, .wp = kJumpWP}},
        {"JUMP", "GR3X", false, 0, 0, {}},
    };
    for (const auto& c : cases) {
        for (Pipe p : kPipes) {
            SCOPED_TRACE(std::string(NameOf(p)) + " " + (c.mnemonic ? c.mnemonic : "comma") + " " + c.operand);
            EXPECT_EQ(Run(p, c.mnemonic, c.operand), c.result);
            EXPECT_EQ(o.checker.ErrorKazu, c.errors);
            EXPECT_EQ(o.checker.WarningKazu, c.warnings);
            EXPECT_EQ(Out(), c.out.For(p));
            EXPECT_EQ(Slot(1), c.operand);  // nothing is written
            // Not even the wide pipelines file a record for these findings.
            EXPECT_TRUE(o.msgs.MsgListW.empty());
        }
    }
}

// Every instruction that takes an address first refuses a register.
TEST_F(RegisterComma, EveryAddressFirstInstructionRefusesARegister)
{
    for (const char* mnemonic : {"JMI", "JNZ", "JZE", "JUMP", "JPL", "JOV", "PUSH", "CALL", "SVC"}) {
        SCOPED_TRACE(mnemonic);
        // Only NA is run here; MakeLine in Run resets the error count, so each mnemonic must add
        // exactly one.
        EXPECT_TRUE(Run(Pipe::NA, mnemonic, "GR0"));
        EXPECT_EQ(o.checker.ErrorKazu, 1);
        EXPECT_NE(Out().find(std::string("The opcode ") + mnemonic + " does not"), std::string::npos);
    }
}

TEST_F(RegisterComma, JapaneseTexts)
{
    // The constructor sets language 1, the English texts; 0 selects the Japanese ones for every
    // case below.
    Lang(0);
    const struct {
        const char* mnemonic;
        const char* operand;
        PerPipe out;
    } cases[] = {
        {nullptr, "GR7",
         {.all = "エラー 5行目 GR7 の右にコンマが必要！\n",
          .nw = "エラー： 5 行目： GR7 の右にコンマが必要！\n",
          .wp = "エラー： 5 行目： GR7 の右にコンマが必要！\n"}},
        {"POP", "GR0,",
         {.all = "警告 5行目 GR0 の右にコンマは不要です。\n",
          .nw = "警告： 5 行目： GR0 の右にコンマは不要です。\n",
          .wp = "警告： 5 行目： GR0 の右にコンマは不要です。\n"}},
        {"CALL", "GR2",
         {.all = "エラー 5行目 CALL は一つめオペランドとしてレジスタ名をとらない。アドレス定数をオペランドとする。\n",
          .nw = "エラー： 5 行目： CALL は一つめオペランドとしてレジスタ名をとらない。アドレス定数をオペランドとする。\n",
          .wp = "エラー： 5 行目： CALL は第一オペランドとしてレジスタ名をとらない。\n"
                "アドレス定数を第一オペランドとする。（COMET2の仕様 1.2）\n"}},
    };
    for (const auto& c : cases) {
        for (Pipe p : kPipes) {
            SCOPED_TRACE(std::string(NameOf(p)) + " " + c.operand);
            // Return values and counts were covered in English; only the text is compared. For
            // CALL, WP splits the message over two lines and names the specification.
            Run(p, c.mnemonic, c.operand);
            EXPECT_EQ(Out(), c.out.For(p));
        }
    }
}

// The members read the process's records, each its own storage.
TEST_F(RegisterComma, MembersReadTheirOwnStorage)
{
    // Only WP's buffers are filled, so its member finds GR1 without a comma and reports it, while
    // the NW member reads the default inline arrays and returns false silently.
    MakeLine(Pipe::WP, {"GR1"});
    EXPECT_TRUE(CkCommaRightGRxNWPCS(kLine));
    EXPECT_FALSE(CkCommaRightGRxNWCS(kLine));  // the inline arrays are empty
    EXPECT_TRUE(CkGRxAsAdrOprndNWPCS(kLine, u"JUMP"));
    // Two errors: the missing comma, and JUMP refusing GR1.
    EXPECT_EQ(o.checker.ErrorKazu, 2);
    // MakeLine resets the counts; AP's buffers now hold "GR1," so POP's member warns of the comma,
    // while NA's inline arrays are again empty.
    MakeLine(Pipe::AP, {"GR1,"});
    EXPECT_TRUE(CkGRxAsAdrOprndAPCS(kLine, "POP"));
    EXPECT_FALSE(CkGRxAsAdrOprndNACS(kLine, "POP"));
    EXPECT_EQ(o.checker.WarningKazu, 1);
}

}  // namespace
}  // namespace operand_test
