// Instructions without operands, and the macro instructions at dispatch:
// IN and OUT get their commas tidied and 12 words, RPUSH 14, RPOP 7.

#include "instructions/macro_checks.h"

#include "instruction_test_support.h"
#include "instructions/no_operand.h"

namespace {

using instruction_test::kPipes;
using instruction_test::NameOf;
using instruction_test::PerPipe;
using instruction_test::Pipe;
using instruction_test::Slots;
using instruction_test::WithPipe;

// Fixture for the macro dispatch and the no-operand check on the single line kLine.
class MacroChecks : public instruction_test::InstructionTest {
protected:
    int Run(Pipe p, const char* op, const Slots& slots)
    {
        MakeOpLine(p, op, slots);
        // IN and OUT go to MacroInOut; every other opcode (RPUSH, RPOP here) goes to
        // MacroRegisters.
        const bool in_out = std::string_view(op) == "IN" || std::string_view(op) == "OUT";
        return WithPipe(p, [&]<class A>(const auto& d) {
            return in_out ? instructions::MacroInOut<A>(ctx, d, kLine) : instructions::MacroRegisters<A>(ctx, d, kLine);
        });
    }
};

// Runs in both languages: 1 gives the English text and 0 the Japanese one.
TEST_F(MacroChecks, NoOperandCheck)
{
    for (const int lang : {1, 0}) {
        Lang(lang);
        for (const Pipe p : kPipes) {
            SCOPED_TRACE(NameOf(p));
            // The line's first operand is "X", but OpNoOperand decides only by the text it is
            // given.
            MakeOpLine(p, "RET", {"X", "", "", ""});
            auto check = [&](const char* text) {
                return WithPipe(p, [&]<class A>(const auto& d) {
                    const typename A::Text t = Of<A>(text);
                    return instructions::OpNoOperand<A>(ctx, d, kLine, t);
                });
            };
            // An empty text passes: result 0 and nothing printed.
            EXPECT_EQ(check(""), 0);
            EXPECT_EQ(Out(), "");
            // The text passed decides; the message quotes the line's own
            // first operand.
            EXPECT_EQ(check("Y"), 1);
            EXPECT_EQ(Errors(), 1);
            // No message record is filed even in "WP".
            EXPECT_EQ(Records(), 0u);
            EXPECT_EQ(Out(), lang == 1
                                 ? "Error : line 5:  \"X\" NOP, RET, and END do not take any operand. One space and a "
                                   "comment mark(;) are expected between the instruction code and a comment "
                                   "description. \nGood Example: RET ;Comment (Spec. of CASL2 2.1 (4)) \n"
                                 : "エラー： 5 行目：  \"X\" オペランドをとらない命令（NOP, RET, END）の右のコメントには"
                                   "必ず一個の空白とセミコロン（；）が必要。 \n例： RET ;コメント (仕様２．１の（４）)   \n");
        }
    }
}

// Each case runs in every pipeline. It checks the slots after tidying, the word count (12 for
// IN/OUT, 14 for RPUSH, 7 for RPOP) and the findings.
TEST_F(MacroChecks, LinesAndFindings)
{
    // Shared by "OUT OBUF" and "IN without operands": both lack the comma after the first operand.
    constexpr const char* kCommaExpected =
        "Error : line 5: A comma is expected at the right side of the first operand. Each of the IN and OUT macro "
        "instructions takes two operands. \n";
    // `slots` is the line before dispatch and `after` the slots expected afterwards. Commas,
    // blanks and TABs after the operands are removed. With a TAB after operand 2, slot 3 ("X") is
    // cleared as well.
    const struct {
        const char* what;
        const char* op;
        Slots slots;
        Slots after;
        std::int32_t kazu;
        int errors;
        int warnings;
        PerPipe out;
    } cases[] = {
        {"IN IBUF,LEN", "IN", {"IBUF,", "LEN", "", ""}, {"IBUF", "LEN", "", ""}, 12, 0, 0, {}},
        {"OUT OBUF,LEN,", "OUT", {"OBUF,", "LEN,", "", ""}, {"OBUF", "LEN", "", ""}, 12, 0, 1,
         {.all = "Warning : line 5: A comma at the right side of the second operand is of no use.  It should be "
                 "deleted. \n",
          .wp = "Warning : line 5: A comma is of no use at the right side of the second operand. It should be "
                "deleted. \n"}},
        {"OUT OBUF", "OUT", {"OBUF", "", "", ""}, {"OBUF", "", "", ""}, 12, 1, 0, {.all = kCommaExpected}},
        {"IN without operands", "IN", {}, {}, 12, 1, 0, {.all = kCommaExpected}},
        // The lone comma of IN ,LEN goes; the address pass meets the empty
        // operand later.
        {"IN ,LEN", "IN", {",", "LEN", "", ""}, {"", "LEN", "", ""}, 12, 0, 0, {}},
        {"a blank and a comma", "IN", {"IBUF ,", "LEN", "", ""}, {"IBUF", "LEN", "", ""}, 12, 0, 0, {}},
        {"a TAB after operand 2", "IN", {"IBUF,", "LEN\t", "X", ""}, {"IBUF", "LEN", "", ""}, 12, 0, 0, {}},
        {"RPUSH", "RPUSH", {}, {}, 14, 0, 0, {}},
        {"RPOP", "RPOP", {}, {}, 7, 0, 0, {}},
        // An operand of RPOP: the no-operand finding, and the slot stays.
        {"RPOP GR1", "RPOP", {"GR1", "", "", ""}, {"GR1", "", "", ""}, 7, 1, 0, {.all = "*"}},
    };
    for (const auto& c : cases) {
        for (const Pipe p : kPipes) {
            SCOPED_TRACE(std::string(c.what) + " in " + NameOf(p));
            // Dispatch returns 0 even for cases that count an error.
            EXPECT_EQ(Run(p, c.op, c.slots), 0);
            for (std::int32_t k = 1; k <= 4; ++k) EXPECT_EQ(Slot(k), c.after[static_cast<std::size_t>(k - 1)]);
            EXPECT_EQ(Words().kazu, c.kazu);
            EXPECT_EQ(Errors(), c.errors);
            EXPECT_EQ(Warnings(), c.warnings);
            const std::string out = Out();
            // Only "RPOP GR1" uses "*", so here it means the no-operand finding quoted "GR1".
            if (c.out.For(p) == "*") {
                EXPECT_NE(out.find("\"GR1\""), std::string::npos);
            } else {
                EXPECT_EQ(out, c.out.For(p));
            }
            EXPECT_EQ(Records(), 0u);
        }
    }
}

// "IN IBUF,LEN," gives two findings: the missing comma after operand 1 as an error, then the
// useless trailing comma as a warning, printed in that order.
TEST_F(MacroChecks, JapaneseTexts)
{
    Lang(0);
    for (const Pipe p : kPipes) {
        SCOPED_TRACE(NameOf(p));
        Run(p, "IN", {"IBUF", "LEN,", "", ""});
        EXPECT_EQ(Out(), "エラー： 5 行目： マクロ命令の１番目のオペランドの右にコンマが必要です。　IN と OUT のマクロ命令は"
                         "オペランドを2つとる。\n警告： 5 行目： 二つ目のオペランドの右のコンマは不要です。空白が適切です。 \n");
    }
}

}  // namespace
