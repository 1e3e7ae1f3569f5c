// The index register after an address operand: whether one is written, its
// form, GR0, the comma after it, the first word and word_kazu; and the
// diagnosis of an index text that is no register name.

#include "instructions/operands/index_register.h"

#include <vector>

#include "instructions/operands/address_operand.h"
#include "operand_test_support.h"

namespace operand_test {
namespace {

// Each test builds a line, presets the words and the comma flag the address-operand check would
// leave, runs the index-register check at slot k, and then compares the words, the slots, the
// counters and the printed findings.
class IndexRegister : public OperandTest {
protected:
    static constexpr std::int32_t kWord1 = 0x1010;  // LD GR1 as the caller placed it

    // Run presets ChFlag with ch_flag as the address-operand check would leave it, so the index
    // check's comma rules can be driven directly. The result is whatever CheckIndexRegister
    // returns.
    int Run(Pipe p, const Slots& slots, std::int32_t k, std::uint8_t ch_flag)
    {
        MakeLine(p, slots);
        // Starting word1 at kWord1 makes an accepted register visible as low bits ORed in. For
        // example, GR2 gives 0x1010 | 2 = 0x1012, and a refused index leaves 0x1010.
        SetWords({kWord1, 0, 0});
        o.checker.ChFlag = ch_flag;
        return InPipe(
            p, [&]<class A>(const auto& d) { return operands::CheckIndexRegister<A>(ctx, d, kLine, k); });
    }

    // The findings' texts one after the other, "{x}" standing for the index
    // text and "{adr}" for the address operand.
    static std::string Texts(const std::vector<PerPipe>& findings, Pipe p, const std::string& x,
                             const std::string& adr)
    {
        std::string all;
        // The pipeline's text of each finding is appended in order, so the expected output is the
        // findings one after another.
        for (const PerPipe& f : findings) all += f.For(p);
        for (const auto& [mark, text] : {std::pair<std::string, std::string>{"{x}", x}, {"{adr}", adr}}) {
            for (auto at = all.find(mark); at != std::string::npos; at = all.find(mark, at + text.size())) {
                all.replace(at, mark.size(), text);
            }
        }
        return all;
    }
};

// kF1 quotes the address operand through {adr}. The other findings that quote anything use the
// index text through {x}, and kF4, kF5 and kF7 quote nothing.
constexpr PerPipe kF1{
    .all = "Error : line 5:  \"{adr}\"   Although there is a comma at the right side of the 2nd operand, "
           "there is no description of an index register follwing the comma. \n",
    .nw = "Error : line 5:  \"{adr}\" : \n"
          "Although a comma is found at the right side of the 2nd operand, \n"
          "no index register specification follows it. \n",
    .wp = "Error : line 5:  \"{adr}\" :   Although there is a comma at the right side of the 2nd operand, \n"
          "there is no description of an index register follwing the comma. \n",
};
constexpr PerPipe kF2{
    .all = "Error : line 5 \"{x}\" : Either a comma or a comment mark(;)is expected at the right side of the 2nd "
           "operand. \n",
};
constexpr PerPipe kF3{
    .ap = "Error : line 5:  \"{x}\"   A valid index register name (GR1-GR7) is expected. \n",
    .na = "Error : line 5:  \"{x}\"   A valid index register (GR1-GR7) is expected. \n",
    .nw = "Error : line 5:  \"{x}\"   A valid index register(GR1-GR7) is expected. \n",
    .wp = "Error : line 5:  \"{x}\"  is not an index register.\nA valid index register name (GR1-GR7) is expected "
          "there. \n",
};
constexpr PerPipe kF4{.all = "Error : line 5: GR0 cannnot be used as an index register. \n"};
constexpr PerPipe kF5{.all = "Warning : line 5: A comma is of no use at the right side of the the index register. \n"};
// Only the WP text is given. The case that uses it expects one extra error in WP alone through
// wp_errors.
constexpr PerPipe kF6{.wp = "Error : line 5:  \"{x}\"   Duplication of comma between two operands! \n"};
constexpr PerPipe kF7{
    .all = "Error : line 5: Neither GR8 nor GR9 is a general register of comet2. "
           "Each of the GR1-GR7 can be used as an index register. GR0 is not allowed to be an index register. \n",
    .nw = "Error : line 5: Neither GR8 nor GR9 a general register of comet2 is. "
          "Each of the GR1-GR7 can be used as an index register. GR0 is not allowed to be an index register. \n",
    .wp = "Error : line 5: Neither GR8 nor GR9 a general register is. \n"
          "Each of the GR1-GR7 can be used as an index register. \n"
          "GR0 is not allowed to be an index register. \n",
};
constexpr PerPipe kF8{
    .all = "Error : line 5: {x}: The 1st character of a label must be a uppercase alphabetical letter. "
           "A numeral cannot be used as the 1st letter of a label. \n",
    .nw = "Error : line 5: {x}: The 1st character of a label must be a capital alphabetical letter. "
          "A numeral cannot be used as the 1st letter of a label. \n",
    .wp = "Error : line 5: {x}: The 1st character of a label must be a capital alphabetical letter. \n"
          "A numeral cannot be used as the 1st letter of a label. \n",
};
constexpr PerPipe kF9{
    .all = "Error : line 5: {x}: A small letter is found in it. "
           "A lowercase character is not allowed to be used in casl2. \n",
    .nw = "Error : line 5: {x}: A lowercase character is found in it. "
          "A lowercase character is not allowed to be used in CASL2. \n",
    .wp = "Error : line 5: {x}: A lowercase character is found in it. \n"
          "A lowercase character is not allowed to be used in casl2. \n",
};

// Every case runs in every pipeline. x is taken from slot k as written, and the address operand in
// slot k-1 fills {adr}.
TEST_F(IndexRegister, IndexTextWordsAndFindings)
{
    const struct {
        Slots slots;
        std::int32_t k;
        std::uint8_t ch_flag;  // as the address-operand check left it
        // Checked row by row, result is 0 when no error is counted (a warning allowed) and 1
        // otherwise. For example, "1gr" returns 1 while counting 3 errors.
        int result;
        std::int32_t word1;
        std::int32_t kazu;
        // x_after is slot k after the check. An accepted register is cut to its name ("GR2 " and
        // "GR2," both become "GR2") and slot k+1 is cleared. With GR0, the "X" in the next slot
        // stays.
        const char* x_after;
        const char* next_after;
        int errors;
        int warnings;
        std::vector<PerPipe> findings;
        int wp_errors = -1;  // where "WP" counts otherwise
    } cases[] = {
        // adr,x and r,adr,x without an index register.
        {{"LBL"}, 2, 0, 0, kWord1, 2, "", "", 0, 0, {}},
        {{"GR1,", "LBL"}, 3, 0, 0, kWord1, 2, "", "", 0, 0, {}},
        // GR1-GR7 fill bits 0-3; what follows is dropped.
        {{"GR1,", "LBL", "GR2"}, 3, 1, 0, kWord1 | 2, 2, "GR2", "", 0, 0, {}},
        {{"LBL", "GR7"}, 2, 1, 0, kWord1 | 7, 2, "GR7", "", 0, 0, {}},
        {{"GR1,", "LBL", "GR2 ", "X"}, 3, 1, 0, kWord1 | 2, 2, "GR2", "", 0, 0, {}},
        {{"GR1,", "LBL", "GR2,", "X"}, 3, 1, 0, kWord1 | 2, 2, "GR2", "", 0, 1, {kF5}},
        // GR0: refused, cut, the words untouched.
        {{"GR1,", "LBL", "GR0,", "X"}, 3, 1, 1, kWord1, 0, "GR0", "X", 1, 0, {kF4}},
        // A comma after the address but no index register.
        {{"GR1,", "LBL", ""}, 3, 1, 1, kWord1, 0, "", "", 1, 0, {kF1}},
        // Text after the index position, no comma after the address.
        {{"LBL", "GR1", "GR2"}, 2, 0, 1, kWord1, 0, "GR1", "GR2", 1, 0, {kF2}},
        // No register name: the form, then the diagnosis.
        {{"LBL", "GR8"}, 2, 1, 1, kWord1, 0, "GR8", "", 2, 0, {kF3, kF7}},
        {{"LBL", "gr1"}, 2, 1, 1, kWord1, 0, "gr1", "", 2, 0, {kF3, kF9}},
        {{"LBL", "1gr"}, 2, 1, 1, kWord1, 0, "1gr", "", 3, 0, {kF3, kF8, kF9}},
        {{"LBL", "GR1X"}, 2, 1, 1, kWord1, 0, "GR1X", "", 1, 0, {kF3}},
        {{"LBL", "GR8,"}, 2, 1, 1, kWord1, 0, "GR8,", "", 1, 0, {kF3}},
        // テ (0x83 0x65) holds no lowercase letter in CP932.
        {{"LBL", "GRテ"}, 2, 1, 1, kWord1, 0, "GRテ", "", 1, 0, {kF3}},
        // A doubled comma before the index text: "WP" says so too.
        {{"LBL", ",GR1"}, 2, 1, 1, kWord1, 0, ",GR1", "", 1, 0, {kF3, kF6}, 2},
    };
    for (const auto& c : cases) {
        for (Pipe p : kPipes) {
            // The index text is read from the case before Run, so Texts substitutes the text as
            // written, not as the check may cut it.
            const std::string x = c.slots[static_cast<std::size_t>(c.k - 1)];
            SCOPED_TRACE(std::string(NameOf(p)) + " k=" + std::to_string(c.k) + " [" + x + "]");
            EXPECT_EQ(Run(p, c.slots, c.k, c.ch_flag), c.result);
            EXPECT_EQ(Words().word1, c.word1);
            EXPECT_EQ(Words().kazu, c.kazu);
            EXPECT_EQ(Slot(c.k), c.x_after);
            EXPECT_EQ(Slot(c.k + 1), c.next_after);
            // In every row the address operand in slot k-1 comes out as written, whether or not
            // the index text was accepted.
            EXPECT_EQ(Slot(c.k - 1), c.slots[static_cast<std::size_t>(c.k - 2)]);
            // For example, ",GR1" counts 2 errors in WP (the form plus the doubled comma) and 1 in
            // the other pipelines.
            EXPECT_EQ(o.checker.ErrorKazu, p == Pipe::WP && c.wp_errors >= 0 ? c.wp_errors : c.errors);
            EXPECT_EQ(o.checker.WarningKazu, c.warnings);
            EXPECT_EQ(Out(), Texts(c.findings, p, x, c.slots[static_cast<std::size_t>(c.k - 2)]));
            EXPECT_TRUE(o.msgs.MsgListW.empty());
        }
    }
}

// A full-width space in the index text: finding 3, then the pipeline's
// full-width service on the text, then the diagnosis.
TEST_F(IndexRegister, FullWidthSpaceInTheIndexText)
{
    for (Pipe p : kPipes) {
        SCOPED_TRACE(NameOf(p));
        MakeLine(p, {});
        // Here the service is asked for with true, unlike the first-operand test, and its output
        // is expected between two findings.
        const std::string zen = ZenSpaceServiceOut(p, true, "gr　1");
        ASSERT_FALSE(zen.empty());
        // The result is 1 while ErrorKazu reaches 3: one error for kF3, one for the service and
        // one for kF9.
        EXPECT_EQ(Run(p, {"LBL", "gr　1"}, 2, 1), 1);
        EXPECT_EQ(o.checker.ErrorKazu, 3);
        // Neither finding quotes the address operand, so {adr} is given an empty text.
        EXPECT_EQ(Out(), Texts({kF3}, p, "gr　1", "") + zen + Texts({kF9}, p, "gr　1", ""));
    }
}

// The comma flag is the address operand's of the same line: a missing
// address operand clears it, so a comma on an earlier line makes no
// finding here.
TEST_F(IndexRegister, TheCommaFlagDoesNotOutliveItsLine)
{
    for (Pipe p : kPipes) {
        SCOPED_TRACE(NameOf(p));
        MakeLine(p, {"GR1,", "LBL,", "GR2"});
        InPipe(p, [&]<class A>(const auto& d) {
            // "LBL," ends in a comma, so the address check sets ChFlag to 1, and the index check
            // on "GR2" in slot 3 then accepts it.
            EXPECT_EQ(operands::CheckAddressOperand<A>(ctx, d, kLine, 2), 2);
            EXPECT_EQ(o.checker.ChFlag, 1);
            EXPECT_EQ(operands::CheckIndexRegister<A>(ctx, d, kLine, 3), 0);
            // The next line: JUMP with no operand at all.
            A::SetOprnd(ctx, kLine, 1, typename A::View());
            A::SetOprnd(ctx, kLine, 2, typename A::View());
            A::SetOprnd(ctx, kLine, 3, typename A::View());
            // The missing first operand is counted once here, and the check returns 0.
            EXPECT_EQ(operands::CheckAddressOperand<A>(ctx, d, kLine, 1), 0);
            // If ChFlag were still 1, the empty slot 2 would draw the kF1 finding. The expected
            // output holds only the missing-operand error.
            return operands::CheckIndexRegister<A>(ctx, d, kLine, 2);
        });
        EXPECT_EQ(o.checker.ErrorKazu, 1);  // the missing operand only
        EXPECT_EQ(Out(), "Error : line 5: The 1st operand is expected. \n");
    }
}

TEST_F(IndexRegister, JapaneseTexts)
{
    Lang(0);
    const struct {
        Slots slots;
        std::uint8_t ch_flag;
        PerPipe out;
    } cases[] = {
        {{"LBL", ""}, 1,
         {.all = "エラー： 5 行目：  \"LBL\"   二つめのオペランドの右にコンマがあるのにコンマの右に指標レジスタの記述がない。 \n",
          .nw = "エラー： 5 行目：  \"LBL\" : 二つめのオペランドの右にコンマがあるのにコンマの右に指標レジスタの記述がない。 \n",
          .wp = "エラー： 5 行目：  \"LBL\" :   二つめのオペランドの右にコンマがあるのにコンマの右に指標レジスタの記述がない。 \n"}},
        {{"LBL", "GR1", "X"}, 0,
         {.all = "エラー： 5 行目：  \"GR1\" : 第2オペランドの右にコンマが無い。 "
                 "第２オペランドの右にコンマあるいはコメント記号（；）を明示すること。 \n",
          .wp = "エラー： 5 行目：  \"GR1\" : 第2オペランドの右にコンマが無い。 \n"
                "第２オペランドの右にコンマあるいはコメント記号（；）を明示すること。 \n"}},
        {{"LBL", "GR0"}, 1, {.all = "エラー： 5 行目： 指標レジスターに GR0 は使えない。 \n"}},
        {{"LBL", "GR3,"}, 1, {.all = "警告： 5 行目： 指標レジスターの右のコンマは不要です。\n"}},
        {{"LBL", "GR9"}, 1,
         {.all = "エラー： 5 行目：  \"GR9\"  指標レジスター GR1-GR7 が正しく記述されていない。\n"
                 "エラー： 5 行目：  指標レジスタに使えるのは GR1-GR7 の7個だけです。"
                 " GR8-GR9 はCASL2のレジスタとして存在しないので使えない。 \n",
          .wp = "エラー： 5 行目：  \"GR9\"  指標レジスター GR1-GR7 が正しく記述されていない。\n"
                "エラー： 5 行目：  指標レジスタに使えるのは GR1-GR7 の7個だけです。\n"
                " GR8-GR9 はCASL2のレジスタとして存在しないので使えない。 \n"}},
        {{"LBL", "2a"}, 1,
         {.all = "エラー： 5 行目：  \"2a\"  指標レジスター GR1-GR7 が正しく記述されていない。\n"
                 "エラー： 5 行目： 2a: レジスタ名（やラベル）の先頭文字に数字は使えない。\n"
                 "エラー： 5 行目： 2a: 小文字がある。 小文字は CASL2 では使えない。\n"}},
        {{"LBL", ",GR1"}, 1,
         {.all = "エラー： 5 行目：  \",GR1\"  指標レジスター GR1-GR7 が正しく記述されていない。\n",
          .wp = "エラー： 5 行目：  \",GR1\"  指標レジスター GR1-GR7 が正しく記述されていない。\n"
                "エラー： 5 行目：  \",GR1\"  コンマの連続がある。\n"}},
    };
    for (const auto& c : cases) {
        for (Pipe p : kPipes) {
            SCOPED_TRACE(std::string(NameOf(p)) + " [" + c.slots[1] + "]");
            // k is 2 in every case: the address is in slot 1 and the index text in slot 2.
            Run(p, c.slots, 2, c.ch_flag);
            EXPECT_EQ(Out(), c.out.For(p));
        }
    }
}

// The diagnosis alone: its result is the number of findings.
TEST_F(IndexRegister, DiagnosisCountsItsFindings)
{
    const struct {
        const char* text;
        int found;
    } cases[] = {{"GR8", 1}, {"GR9,", 0}, {"1gr", 2}, {"GR1X", 0}, {"", 0}, {"9", 1}};
    for (const auto& c : cases) {
        for (Pipe p : kPipes) {
            SCOPED_TRACE(std::string(NameOf(p)) + " " + c.text);
            MakeLine(p, {"LBL", c.text});
            const int found = InPipe(
                p, [&]<class A>(const auto& d) { return operands::DiagnoseIndexText<A>(ctx, d, kLine, 2); });
            EXPECT_EQ(found, c.found);
            // Each diagnosis counts one error per finding, so the counter equals the result.
            EXPECT_EQ(o.checker.ErrorKazu, c.found);
            // The printed text is taken here but not compared; the index tests compare these
            // texts.
            Out();
        }
    }
}

TEST_F(IndexRegister, Members)
{
    MakeLine(Pipe::AP, {"GR1,", "LBL", "GR3"});
    o.checker.ChFlag = 1;
    // GR3 in the AP records is accepted under a set comma flag, so the result is 0.
    EXPECT_EQ(RegXAPCS(kLine, 3), 0);
    // word1 now holds 3, GR3's number in bits 0-3.
    EXPECT_EQ(Words().word1, 3);
    EXPECT_EQ(RegXNACS(kLine, 3), 1);  // the inline arrays are empty
    MakeLine(Pipe::NA, {"LBL", "GR8"});
    EXPECT_EQ(AnalystIndexRegNACS(kLine, 2), 1);
    MakeLine(Pipe::NW, {"LBL", "gr1"});
    o.checker.ChFlag = 1;
    // The NW line "gr1" with the comma flag set is refused, and the NW diagnosis then finds the
    // lowercase letter.
    EXPECT_EQ(RegXNWCS(kLine, 2), 1);
    EXPECT_EQ(AnalystIndexRegNWCS(kLine, 2), 1);
    // The NWP diagnosis of the same text finds nothing, yet the NWP index check still returns 1.
    EXPECT_EQ(AnalystIndexRegNWPCS(kLine, 2), 0);
    EXPECT_EQ(RegXNWPCS(kLine, 2), 1);
    // ErrorKazu is read once, after the last MakeLine, and holds the errors left by the calls
    // after it.
    EXPECT_EQ(o.checker.ErrorKazu, 4);
}

}  // namespace
}  // namespace operand_test
