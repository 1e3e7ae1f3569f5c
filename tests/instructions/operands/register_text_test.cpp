// Why a first operand is not a register: GR8/GR9 (printed, not counted),
// a digit first, a lowercase letter; in the four record pipelines.

#include "instructions/operands/register_text.h"

#include "operand_test_support.h"

namespace operand_test {
namespace {

// Run gives the check its text directly as a view of the storage's type, so the line's slots are
// left empty; MakeLine is still called to reset counters, records and console.
class RegisterText : public OperandTest {
protected:
    // As the cases show, the return is the number of findings printed, while ErrorKazu rises only
    // for those other than GR8/GR9: "GR8," returns 1 with no error, "GR9x," returns 2 with one.
    int Run(Pipe p, const std::string& utf8)
    {
        MakeLine(p, {});
        return InPipe(p, [&]<class A>(const auto& d) {
            // The text is kept in a named local for the whole call that receives a View made from
            // it.
            const typename A::Text text = Of<A>(utf8);
            return operands::CheckRegisterText(ctx, d, typename A::View(text), kLine);
        });
    }
};

// The narrow texts of "AP" and "NA" are one member's.
constexpr const char* kGr89En = "Error : line 5: The comet2 has eight general registers of GR0-GR7. "
                                "Neither GR8 nor GR9 a general register of comet2 is. \n";
// NW and WP break the message after the register range and omit "of comet2".
constexpr const char* kGr89EnW = "Error : line 5: The comet2 has eight general registers of GR0-GR7. \n"
                                 "Neither GR8 nor GR9 a general register is. \n";

// Every row runs in all five pipelines; rows without output return 0 and count nothing: the empty
// text, GR1X, ADR, and a multibyte character after GR.
TEST_F(RegisterText, FindingsResultsAndCounts)
{
    const struct {
        const char* text;
        int result;
        int errors;
        PerPipe out;
    } cases[] = {
        // GR8/GR9 whatever follows; the caller has counted the operand.
        {"GR8,", 1, 0, {.all = kGr89En, .nw = kGr89EnW, .wp = kGr89EnW}},
        {"GR80", 1, 0, {.all = kGr89En, .nw = kGr89EnW, .wp = kGr89EnW}},
        {"GR9x,", 2, 1,
         {.all = "Error : line 5: The comet2 has eight general registers of GR0-GR7. "
                 "Neither GR8 nor GR9 a general register of comet2 is. \n"
                 "Error : line 5: GR9x,: A lowercase letter is found in it. It cannot be used in casl2.\n",
          .nw = "Error : line 5: The comet2 has eight general registers of GR0-GR7. \n"
                "Neither GR8 nor GR9 a general register is. \n"
                "Error : line 5: GR9x,: A half-width letter is found in it. It cannot be used in casl2.\n",
          .wp = "Error : line 5: The comet2 has eight general registers of GR0-GR7. \n"
                "Neither GR8 nor GR9 a general register is. \n"
                "Error : line 5: GR9x,: A half-width letter is found in it. It cannot be used in casl2.\n"}},
        // Case matters: gr8 is no GR8.
        {"gr1,", 1, 1,
         {.all = "Error : line 5: gr1,: A lowercase letter is found in it. It cannot be used in casl2.\n",
          .nw = "Error : line 5: gr1,: A half-width letter is found in it. It cannot be used in casl2.\n",
          .wp = "Error : line 5: gr1,: A half-width letter is found in it. It cannot be used in casl2.\n"}},
        {"8gr", 2, 2,
         {.all = "Error : line 5: The first character must be a letter. "
                 "A numerical is not allowed to be used as the 1st letter of a label of 8gr. \n"
                 "Error : line 5: 8gr: A lowercase letter is found in it. It cannot be used in casl2.\n",
          .nw = "Error : line 5: The first character must be an alphabetical letter. \n"
                "A numerical is not allowed to be used as the 1st letter of a label of 8gr. \n"
                "Error : line 5: 8gr: A half-width letter is found in it. It cannot be used in casl2.\n",
          .wp = "Error : line 5: The first character must be an alphabetical letter. \n"
                "A numerical is not allowed to be used as the 1st letter of a label of 8gr. \n"
                "Error : line 5: 8gr: A half-width letter is found in it. It cannot be used in casl2.\n"}},
        {"", 0, 0, {}},
        {"GR1X,", 0, 0, {}},
        {"ADR,", 0, 0, {}},
        // テ is 0x83 0x65 in CP932: its trail byte is no letter.
        {"GRテ,", 0, 0, {}},
    };
    for (const auto& c : cases) {
        for (Pipe p : kPipes) {
            SCOPED_TRACE(std::string(NameOf(p)) + " " + c.text);
            // Run resets the counters, so the errors compared here are this call's alone.
            EXPECT_EQ(Run(p, c.text), c.result);
            EXPECT_EQ(o.checker.ErrorKazu, c.errors);
            EXPECT_EQ(Out(), c.out.For(p));
            // No pipeline files a record for these findings, the wide ones included.
            EXPECT_TRUE(o.msgs.MsgListW.empty());
        }
    }
}

TEST_F(RegisterText, JapaneseTexts)
{
    // For "1a" only .all is set, so both lines are the same in all five pipelines, while the GR9
    // message ends differently in NW and WP.
    Lang(0);
    const struct {
        const char* text;
        PerPipe out;
    } cases[] = {
        {"GR9,",
         {.all = "エラー： 5 行目：  レジスタは GR0-GR7 の8個だけです。 GR8-GR9 は無いので使えない。 \n",
          .nw = "エラー： 5 行目：  レジスタは GR0-GR7 の8個だけです。 GR8-GR9 はレジスタではない。 \n",
          .wp = "エラー： 5 行目：  レジスタは GR0-GR7 の8個だけです。 GR8-GR9 はレジスタではない。 \n"}},
        {"1a",
         {.all = "エラー： 5 行目： 1a レジスタ名（やラベル）の先頭文字に数字は使えない。\n"
                 "エラー： 5 行目： 1a 小文字がある。 小文字は CASL2 では使えない。\n"}},
    };
    for (const auto& c : cases) {
        for (Pipe p : kPipes) {
            SCOPED_TRACE(std::string(NameOf(p)) + " " + c.text);
            // Only the console text is checked; results and counts were covered by the English
            // table.
            Run(p, c.text);
            EXPECT_EQ(Out(), c.out.For(p));
        }
    }
}

// The members work on the process's checker.
TEST_F(RegisterText, MembersUseTheGlobalChecker)
{
    EXPECT_EQ(Analyst(platform::Utf8ToCp932("gr1"), 0), 1);
    EXPECT_EQ(AnalystNW(u"gr1", 0), 1);
    EXPECT_EQ(o.checker.ErrorKazu, 2);
    EXPECT_EQ(Out(), "Error : line 1: gr1: A lowercase letter is found in it. It cannot be used in casl2.\n"
                     "Error : line 1: gr1: A half-width letter is found in it. It cannot be used in casl2.\n");
}

}  // namespace
}  // namespace operand_test
