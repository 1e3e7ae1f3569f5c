// The structure around an address operand: missing, a doubled comma, a
// further operand without a comma, a comma at the end; the comma flag it
// leaves for the index register and the two-word declaration.

#include "instructions/operands/address_operand.h"

#include "operand_test_support.h"

namespace operand_test {
namespace {

class AddressOperand : public OperandTest {
protected:
    // The words before the check: word_kazu and the second word are written
    // only on a sound structure.
    static constexpr line_access::LineWords kBefore{0x1010, 0x1234, 7};

    int Run(Pipe p, const Slots& slots, std::int32_t k, std::uint8_t ch_flag = 0)
    {
        MakeLine(p, slots);
        SetWords(kBefore);
        o.checker.ChFlag = ch_flag;
        return InPipe(
            p, [&]<class A>(const auto& d) { return operands::CheckAddressOperand<A>(ctx, d, kLine, k); });
    }
};

constexpr PerPipe kUselessComma{
    .ap = "Warning : line 5: A comma is found at the right side of the operand. \n"
          "This comma is of no use. \n"
          "Or an index register is expected at the left side of the comma. \n",
    .na = "Warning : line 5: \n"
          "A comma is found at the right side of the operand. \n"
          "This comma is of no use. \n"
          "Or an index register is expected to the right side of the comma. \n"
          "\n",
    .nw = "Warning : line 5: A comma is found at the right side of the operand. This comma is of no use. \n"
          "Or an index register is expected at the left side of the comma. \n",
    .wp = "Warning : line 5: A comma is found at the right side of the operand. This comma is of no use. "
          "Or an index register is expected at the right side of the comma. \n",
};

constexpr const char* kDoubledComma =
    "Error : line 5: Dupulication of comma. Or an operand is expected at the left side of the comma. \n";

TEST_F(AddressOperand, StructureFlagAndWords)
{
    const struct {
        Slots slots;
        std::int32_t k;
        std::uint8_t flag_before;
        int result;
        std::uint8_t flag;
        const char* address_after;
        int errors;
        int warnings;
        PerPipe out;
    } cases[] = {
        {{"GR1,", "ADR"}, 2, 1, 2, 0, "ADR", 0, 0, {}},
        {{"GR1,", "ADR,", "GR2"}, 2, 0, 2, 1, "ADR", 0, 0, {}},
        {{"ADR,", "GR2"}, 1, 0, 2, 1, "ADR", 0, 0, {}},
        // A comma at the end with nothing after it: warned and cut.
        {{"GR1,", "ADR,"}, 2, 0, 2, 1, "ADR", 0, 1, kUselessComma},
        // With a blank before it, the comma goes silently, blank and all.
        {{"GR1,", "ADR ,"}, 2, 0, 2, 1, "ADR", 0, 0, {}},
        {{"GR1,", "ADR\t,"}, 2, 0, 2, 1, "ADR", 0, 0, {}},
        // Only the last of two commas goes.
        {{"GR1,", ",,"}, 2, 0, 2, 1, ",", 0, 1, kUselessComma},
        // A comma inside the text stays.
        {{"GR1,", "A,B"}, 2, 0, 2, 0, "A,B", 0, 0, {}},
        // A further operand without a comma before it.
        {{"GR1,", "ADR", "GR2"}, 2, 0, 1, 0, "ADR", 1, 0,
         {.all = "Error : line 5: GR2: A comma is expected between the 2nd operand and the 3rd one. "
                 "2nd operand=ADR   3rd operand=GR2  \n",
          .nw = "Error : line 5:  \"GR2\" : A comma is expected between the 2nd operand and the 3rd one. "
                "2nd operand=ADR   3rd operand=GR2  \n",
          .wp = "Error : line 5:  \"GR2\" : A comma is expected between the 2nd operand and the 3rd one. "
                "2nd operand=ADR   3rd operand=GR2  \n"}},
        // Missing: named by k. The flag is cleared all the same.
        {{""}, 1, 1, 0, 0, "", 1, 0, {.all = "Error : line 5: The 1st operand is expected. \n"}},
        {{"GR1,", ""}, 2, 1, 0, 0, "", 1, 0, {.all = "Error : line 5: The 2nd operand is expected. \n"}},
        {{"A,", "B,", ""}, 3, 1, 0, 0, "", 1, 0, {.all = "Error : line 5: Another operand is expected. \n"}},
        // Only a comma.
        {{"GR1,", ","}, 2, 1, 0, 0, ",", 1, 0, {.all = kDoubledComma}},
        {{"GR1,", " ,"}, 2, 0, 0, 0, " ,", 1, 0, {.all = kDoubledComma}},
        {{"GR1,", "\t,", "GR2"}, 2, 0, 0, 0, "\t,", 1, 0, {.all = kDoubledComma}},
    };
    for (const auto& c : cases) {
        for (Pipe p : kPipes) {
            SCOPED_TRACE(std::string(NameOf(p)) + " k=" + std::to_string(c.k) + " [" + c.slots[c.k - 1] + "]");
            EXPECT_EQ(Run(p, c.slots, c.k, c.flag_before), c.result);
            EXPECT_EQ(o.checker.ChFlag, c.flag);
            EXPECT_EQ(Slot(c.k), c.address_after);
            EXPECT_EQ(Slot(c.k + 1), c.slots[c.k]);  // the next operand is never touched
            const line_access::LineWords w = Words();
            EXPECT_EQ(w.word1, kBefore.word1);
            EXPECT_EQ(w.word2, c.result == 2 ? 0 : kBefore.word2);
            EXPECT_EQ(w.kazu, c.result == 2 ? 2 : kBefore.kazu);
            EXPECT_EQ(o.checker.ErrorKazu, c.errors);
            EXPECT_EQ(o.checker.WarningKazu, c.warnings);
            EXPECT_EQ(Out(), c.out.For(p));
            EXPECT_TRUE(o.msgs.MsgListW.empty());
        }
    }
}

TEST_F(AddressOperand, JapaneseTexts)
{
    Lang(0);
    const struct {
        Slots slots;
        std::int32_t k;
        PerPipe out;
    } cases[] = {
        {{""}, 1, {.all = "エラー： 5 行目： 1 つ目のオペランドが必要。\n"}},
        {{"GR1,", ","}, 2, {.all = "エラー： 5 行目： コンマの重複あるいはコンマの前にオペランドの記述がない。  \n"}},
        {{"GR1,", "ADR", "GR2"}, 2,
         {.all = "エラー： 5 行目： GR2:  二つ目のオペランド  \"ADR\"  の右にコンマが無いのに"
                 "三つ目のオペランド（指標レジスタ）GR2 の記述がある。(AdrOprnd_1) \n",
          .nw = "エラー： 5 行目：  \"GR2\" :  二つ目のオペランド  \"ADR\"  の右にコンマが無いのに"
                "三つ目のオペランド（指標レジスタ） \"GR2\"  の記述がある。 \n",
          .wp = "エラー： 5 行目：  \"GR2\" :  二つ目のオペランド  \"ADR\"  の右にコンマが無いのに"
                "三つ目のオペランド（指標レジスタ） \"GR2\"  の記述がある。 \n"}},
        {{"GR1,", "ADR,"}, 2,
         {.all = "警告： 5 行目： 指標レジスターの記述がないのだから 2 つ目のオペランドの右のコンマは不要です。"
                 "あるいは、このコンマに続く指標レジスターの記述が必要です。\n",
          .na = "警告： 5 行目： \n"
                "指標レジスターの記述がないのだから 2 つ目のオペランドの右のコンマは不要です。\n"
                "あるいは、このコンマに続く指標レジスターの記述が必要です。\n"}},
    };
    for (const auto& c : cases) {
        for (Pipe p : kPipes) {
            SCOPED_TRACE(std::string(NameOf(p)) + " [" + c.slots[c.k - 1] + "]");
            Run(p, c.slots, c.k);
            EXPECT_EQ(Out(), c.out.For(p));
        }
    }
}

// Each member reads its own storage.
TEST_F(AddressOperand, Members)
{
    MakeLine(Pipe::AP, {"GR1,", "ADR,", "GR2"});
    EXPECT_EQ(CkAdrOperandAPCS(kLine, 2), 2);
    EXPECT_EQ(Slot(2), "ADR");
    EXPECT_EQ(CkAdrOperandNACS(kLine, 2), 0);  // the inline arrays are empty
    MakeLine(Pipe::NW, {"LBL"});
    EXPECT_EQ(CkAdrOperandNWCS(kLine, 1), 2);
    EXPECT_EQ(CkAdrOperandNWPCS(kLine, 1), 0);
}

}  // namespace
}  // namespace operand_test
