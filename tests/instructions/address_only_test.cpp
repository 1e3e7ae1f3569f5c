// ST, LAD and the shifts in the four record pipelines: their words, the
// r1,r2 form they lack, GR8/GR9 as LAD's address, a missing address.

#include "instructions/address_only.h"

#include "instruction_test_support.h"
#include "model/opcode_table.h"

namespace {

using casl::Op;
using instruction_test::kPipes;
using instruction_test::NameOf;
using instruction_test::Outcome;
using instruction_test::PerPipe;
using instruction_test::Pipe;
using instruction_test::Slots;
using instruction_test::WithPipe;

// Fixture for ST, LAD and the four shifts. Unlike the address-first fixture, Run does not preset
// the line's words with SetWords, so each expected word count comes from the check itself or from
// how MakeOpLine leaves the line.
class AddressOnly : public instruction_test::InstructionTest {
protected:
    // Returns the check's result. The cases compare it with the first Outcome value, which matches
    // the error count they expect (1 for an r1,r2 form, 0 for a missing address even though two
    // errors print).
    int Run(Pipe p, Op op, const Slots& slots)
    {
        // The mnemonic comes from the opcode table, so the check sees the same text a real line
        // would have. The four slots are the operand fields as split, commas included.
        MakeOpLine(p, casl::Info(op).name, slots);
        // WithPipe chooses the pipeline's type A and its data d. Passing op lets one
        // CheckAddressOnly serve all six instructions.
        return WithPipe(p, [&]<class A>(const auto& d) { return instructions::CheckAddressOnly<A>(ctx, d, kLine, op); });
    }
};

// English text for ST's r1,r2 form. It is shared by the plain GR2 case, the GR8 case and the
// GR2-plus-TAB case, which all expect the same output.
constexpr const char* kStRegsEn = "Error : line 5: ST cannot be written in a format of ST r1, r2. \n"
                                  "The 2nd operand of ST must be an address constant(or a label). (Spec.of COMET2 1.2 (1))\n";
// Only "NH" gives SRA r1,r2 the general "cannot be written" wording the other instructions use.
constexpr const char* kSraRegsNH =
    "Error : line 5: SRA cannot be written in a format of SRA r1, r2. \n"
    "The 2nd operand of SRA must be an address constant(or a label). (Spec.of COMET2 1.2 (1))\n";
// SRA's own r1,r2 text, listing both allowed formats and ending in an empty line. It is used by
// every pipeline except "NH".
constexpr const char* kSraOwnEn = "Error : line 5: SRA does not take a format of SRA r1, r2. Format1: SRA r1,adr\n"
                                  "Format2: SRA r1,adr,r2\n\n";
// Warning printed when GR8 or GR9 stands alone as LAD's address. Its line number and register name
// follow the case.
constexpr const char* kGr8LabelEn =
    "Warning : line 5: GR8 : The comet2 has eight general registers of GR0-GR7. "
    "Neither GR8 nor GR9 is a general register of comet2. GR0-GR7 are reserved words, but GR8-GR9 are not "
    "reserved ones. A description of GR8 or GR9 is regarded as a label. Using GR8-GR9 as a label would decrease "
    "readability of the source codes.  It would be better for you not to use GR8 or GR9 as a label. (Recommended) \n";
// "NW" words the second sentence in a different order, so it needs its own expected text.
constexpr const char* kGr8LabelEnNW =
    "Warning : line 5: GR8 : The comet2 has eight general registers of GR0-GR7. "
    "Neither GR8 nor GR9 a general register of comet2 is. GR0-GR7 are reserved words, but GR8-GR9 are not "
    "reserved ones. A description of GR8 or GR9 is regarded as a label. Using GR8-GR9 as a label would decrease "
    "readability of the source codes.  It would be better for you not to use GR8 or GR9 as a label. (Recommended) \n";

// Each case runs in all four pipelines. The values after the slots fill Outcome in this order:
// result, first word, word count, errors, warnings, then per-pipeline texts. A named pipeline's
// field replaces .all for that pipeline.
TEST_F(AddressOnly, LinesAndFindings)
{
    const struct {
        const char* what;
        Op op;
        Slots slots;
        // Worked example: ST GR7,ADR,GR1 expects 0x1171, which is code 0x11 in the high byte, r1 =
        // 7 in bits 4-7 and index GR1 in the low nibble. An r1,r2 form keeps only the register
        // nibble (0x0010) and a word count of 0.
        Outcome want;
    } cases[] = {
        {"ST GR7,ADR,GR1", Op::ST, {"GR7,", "ADR,", "GR1", ""}, 0, 0x1171, 2, 0, 0, {}},
        {"ST GR1,ADR", Op::ST, {"GR1,", "ADR", "", ""}, 0, 0x1110, 2, 0, 0, {}},
        {"LAD GR3,ADR", Op::LAD, {"GR3,", "ADR", "", ""}, 0, 0x1230, 2, 0, 0, {}},
        {"SLA GR1,2", Op::SLA, {"GR1,", "2", "", ""}, 0, 0x5010, 2, 0, 0, {}},
        {"SRA GR3,LBL", Op::SRA, {"GR3,", "LBL", "", ""}, 0, 0x5130, 2, 0, 0, {}},
        {"SLL GR0,1,GR7", Op::SLL, {"GR0,", "1,", "GR7", ""}, 0, 0x5207, 2, 0, 0, {}},
        {"SRL GR7,1,GR2", Op::SRL, {"GR7,", "1,", "GR2", ""}, 0, 0x5372, 2, 0, 0, {}},
        // With a comma after it, the register is the address of a line with
        // an index register; in lower case it is a label.
        {"ST GR1,GR2,GR3", Op::ST, {"GR1,", "GR2,", "GR3", ""}, 0, 0x1113, 2, 0, 0, {}},
        {"ST GR1,gr2", Op::ST, {"GR1,", "gr2", "", ""}, 0, 0x1110, 2, 0, 0, {}},
        // The r1,r2 form: one error, the first word without its code.
        {"ST GR1,GR2", Op::ST, {"GR1,", "GR2", "", ""}, 1, 0x0010, 0, 1, 0, {.all = kStRegsEn}},
        {"ST GR1,GR8: every digit", Op::ST, {"GR1,", "GR8", "", ""}, 1, 0x0010, 0, 1, 0, {.all = kStRegsEn}},
        {"ST GR1,GR2 and a TAB", Op::ST, {"GR1,", "GR2\t", "", ""}, 1, 0x0010, 0, 1, 0, {.all = kStRegsEn}},
        {"LAD GR0,GR7", Op::LAD, {"GR0,", "GR7", "", ""}, 1, 0x0000, 0, 1, 0,
         {.all = "Error : line 5: LAD cannot be written in a format of LAD r1, r2. \n"
                 "The 2nd operand of LAD must be an address constant(or a label). (Spec.of COMET2 1.2 (1))\n"}},
        {"SLL GR0,GR1", Op::SLL, {"GR0,", "GR1", "", ""}, 1, 0x0000, 0, 1, 0,
         {.all = "Error : line 5: SLL cannot be written in a format of SLL r1, r2. \n"
                 "The 2nd operand of SLL must be an address constant(or a label). (Spec.of COMET2 1.2 (1))\n"}},
        {"SLA GR1,GR9", Op::SLA, {"GR1,", "GR9", "", ""}, 1, 0x0010, 0, 1, 0,
         {.all = "Error : line 5: SLA cannot be written in a format of SLA r1, r2. \n"
                 "The 2nd operand of SLA must be an address constant(or a label). (Spec.of COMET2 1.2 (1))\n"}},
        // "NH" explains SRA r1,r2 as the others explain their r1,r2 forms.
        {"SRA GR1,GR2", Op::SRA, {"GR1,", "GR2", "", ""}, 1, 0x0010, 0, 1, 0, {.all = kSraOwnEn, .nh = kSraRegsNH}},
        {"SRL GR1,GR2", Op::SRL, {"GR1,", "GR2", "", ""}, 1, 0x0010, 0, 1, 0,
         {.all = "Error : line 5: SRL cannot be written in a format of SRL r1, r2. \n"
                 "The 2nd operand of SRL must be an address constant(or a label). (Spec.of COMET2 1.2 (1))\n",
          .ap = "Error : line 5: SRL instruction does not take a format of SRL r1, r2. "
                "Error : line 5: SRL cannot be written in a format of SRL r1, r2. \n"
                "The 2nd operand of SRL must be an address constant(or a label). (Spec.of COMET2 1.2 (1))\n",
          .nh = "Error : line 5: SRL instruction does not take a format of SRL r1, r2. "
                "Error : line 5: SRL cannot be written in a format of SRL r1, r2. \n"
                "The 2nd operand of SRL must be an address constant(or a label). (Spec.of COMET2 1.2 (1))\n"}},
        // GR8 or GR9 alone as LAD's address: a warning, then a label.
        {"LAD GR1,GR8", Op::LAD, {"GR1,", "GR8", "", ""}, 0, 0x1210, 2, 0, 1, {.all = kGr8LabelEn, .nw = kGr8LabelEnNW}},
        {"LAD GR1,GR8,GR2", Op::LAD, {"GR1,", "GR8,", "GR2", ""}, 0, 0x1212, 2, 0, 0, {}},
        {"LAD GR1,GR90", Op::LAD, {"GR1,", "GR90", "", ""}, 0, 0x1210, 2, 0, 0, {}},
        {"LAD GR1,gr9", Op::LAD, {"GR1,", "gr9", "", ""}, 0, 0x1210, 2, 0, 0, {}},
        // A missing address: this family's finding, then the address check's.
        {"ST GR1,", Op::ST, {"GR1,", "", "", ""}, 0, 0x1110, 2, 2, 0,
         {.all = "Error : line 5: The 2nd operand is expected for the ST instruction. \n"
                 "Error : line 5: The 2nd operand is expected. \n"}},
        {"LAD GR1,", Op::LAD, {"GR1,", "", "", ""}, 0, 0x1210, 2, 2, 0,
         {.all = "Error : line 5: The 2nd operand of LAD is expected. \n"
                 "Error : line 5: The 2nd operand is expected. \n"}},
        {"SLA GR1,", Op::SLA, {"GR1,", "", "", ""}, 0, 0x5010, 2, 2, 0,
         {.all = "Error : line 5: SLA : An address constant is expected as the 2nd operand. It specifies the number "
                 "of shift-left arithmetic conversion. \nError : line 5: The 2nd operand is expected. \n",
          .nh = "Error : line 5 SLA: An address constant is expected as the 2nd operand of the SLA, which specifies "
                "the number of shift-left arithmetic conversion. Error : line 5: The 2nd operand is expected. \n"}},
        {"SRA GR1,", Op::SRA, {"GR1,", "", "", ""}, 0, 0x5110, 2, 2, 0,
         {.all = "Error : line 5: SRA: An address constant is expected as the 2nd operand of the SRA.  It specifies "
                 "the number of shift-right arithmetic conversion. \nError : line 5: The 2nd operand is expected. \n",
          .nh = "Error : line 5 SRA: An address constant is expected as the 2nd operand of the SRA, which specifies "
                "the number of shift-right arithmetic conversion. Error : line 5: The 2nd operand is expected. \n"}},
        {"SLL GR1,", Op::SLL, {"GR1,", "", "", ""}, 0, 0x5210, 2, 2, 0,
         {.all = "Error : line 5: An address constant is expected as the 2nd operand of the SLL, which specifies the "
                 "number of shift-left logical conversion. \nError : line 5: The 2nd operand is expected. \n",
          .nh = "Error : line 5: An address constant is expected as the 2nd operand of the SLL, which specifies the "
                "number of shift-left logical conversion. Error : line 5: The 2nd operand is expected. \n"}},
        // "AP" ends this one without a line end.
        {"SRL GR1,", Op::SRL, {"GR1,", "", "", ""}, 0, 0x5310, 2, 2, 0,
         {.all = "Error : line 5 SRL : An address constant is expected as the 2nd operand of the SRL, which specifies "
                 "the number of shift-right logical conversion. \nError : line 5: The 2nd operand is expected. \n",
          .ap = "Error : line 5 SRL : An address constant is expected as the 2nd operand of the SRL, which specifies "
                "the number of shift-right logical conversion. Error : line 5: The 2nd operand is expected. \n",
          .nh = "Error : line 5 SRL: An address constant is expected as the 2nd operand of the SRL, which specifies "
                "the number of shift-right logical conversion. Error : line 5: The 2nd operand is expected. \n"}},
    };
    // Runs every case in every pipeline through Run and checks the result, the words, the counts
    // and the text against Outcome.
    ExpectCases(cases, [this](Pipe p, const auto& c) { return Run(p, c.op, c.slots); });
}

// SRA GR1,GR8: the narrow pipelines refuse a register there, the wide ones
// take GR8 as a label.
TEST_F(AddressOnly, SraTakesGr8AsALabelInTheWidePipelines)
{
    // The same line gives two different outcomes depending on the pipeline's width, so each
    // pipeline is checked on its own.
    for (const Pipe p : kPipes) {
        SCOPED_TRACE(NameOf(p));
        // Wide pipelines take GR8 as a label and encode SRA GR1 as 0x5110 in two words. Narrow
        // ones refuse it as a register, as they refuse GR2.
        const int result = Run(p, Op::SRA, {"GR1,", "GR8", "", ""});
        if (operand_test::IsWide(p)) {
            ExpectOutcome(p, result, {0, 0x5110, 2, 0, 0});
        } else {
            // The narrow refusal matches SRA GR1,GR2 exactly: one error, 0x0010, no words, with
            // SRA's own text or NH's general one.
            ExpectOutcome(p, result, {1, 0x0010, 0, 1, 0, {.all = kSraOwnEn, .nh = kSraRegsNH}});
        }
    }
}

// Same findings as above, but in Japanese. The pipelines differ here in spacing and line ends, not
// only in wording.
TEST_F(AddressOnly, JapaneseTexts)
{
    // Lang(0) selects the Japanese texts; English is the fixture's default.
    Lang(0);
    const struct {
        Op op;
        Slots slots;
        // Per-pipeline expected output; .all covers each pipeline without its own field.
        PerPipe out;
    } cases[] = {
        {Op::ST, {"GR1,", "GR2", "", ""},
         {.all = "エラー： 5 行目： ST 命令は ST r1, r2 形式をとらない。\nST r1,adr または ST r1, adr, r2(COMET2の仕様 1.2命令(1)）\n"}},
        {Op::SRA, {"GR1,", "GR2", "", ""},
         {.all = "エラー： 5 行目： : SRA 命令は SRA r1,r2 形式をとらない。Format1: SRA r1,adr\nFormat2: SRA r1,adr,r2\n\n",
          .nh = "エラー： 5 行目： SRA 命令は SRA r1, r2 形式をとらない。\nSRA r1,adr または SRA r1, adr, r2(COMET2の仕様 1.2命令(1)）\n"}},
        {Op::SRL, {"GR1,", "GR2", "", ""},
         {.all = "エラー： 5 行目： SRL 命令は SRL r1, r2 形式をとらない。\nSRL r1,adr または SRL r1, adr, r2(COMET2の仕様 1.2命令(1)）\n",
          .ap = "エラー： 5 行目：  SRL 命令は SRL r1,r2 形式をとらない。"
                "エラー： 5 行目： SRL 命令は SRL r1, r2 形式をとらない。\nSRL r1,adr または SRL r1, adr, r2(COMET2の仕様 1.2命令(1)）\n",
          .nh = "エラー： 5 行目： SRL 命令は SRL r1,r2 形式をとらない。"
                "エラー： 5 行目： SRL 命令は SRL r1, r2 形式をとらない。\nSRL r1,adr または SRL r1, adr, r2(COMET2の仕様 1.2命令(1)）\n"}},
        {Op::LAD, {"GR1,", "GR9", "", ""},
         {.all = "警告： 5 行目： GR9  レジスタは GR0-GR7 の８個である。 CASL2 には GR8-GR9 のレジスタは無い。 "
                 "GR0-GR7 は予約語だが、GR8-GR9 は予約語ではない。 GR8-GR9 の記述はラベルとみなされる。  "
                 "混乱をさけるため GR8-GR9 をラベルとして使わないほうがよい。（推奨） \n"}},
        {Op::SLA, {"GR1,", "", "", ""},
         {.all = "エラー： 5 行目： 算術左シフト SLA するビット数を示すアドレス定数の記述が必要。\n"
                 "エラー： 5 行目： 2 つ目のオペランドが必要。\n",
          .nh = "エラー： 5 行目： 算術左シフト SLA するビット数を示すアドレスの記述が必要。"
                "エラー： 5 行目： 2 つ目のオペランドが必要。\n"}},
        {Op::SRL, {"GR1,", "", "", ""},
         {.all = "エラー： 5 行目： 論理右シフト SRL するビット数を示すアドレスの記述が必要。\n"
                 "エラー： 5 行目： 2 つ目のオペランドが必要。\n",
          .ap = "エラー： 5 行目： 論理右シフト SRL するビット数を示すアドレスの記述が必要。"
                "エラー： 5 行目： 2 つ目のオペランドが必要。\n",
          .nh = "エラー： 5 行目： 論理右シフト SRL するビット数を示すアドレスの記述が必要。"
                "エラー： 5 行目： 2 つ目のオペランドが必要。\n"}},
    };
    for (const auto& c : cases) {
        for (const Pipe p : kPipes) {
            // The trace includes slot 1 so the two SRL cases, GR2 and an empty address, can be
            // told apart on failure.
            SCOPED_TRACE(std::string(casl::Info(c.op).name) + " " + c.slots[1] + " in " + NameOf(p));
            Run(p, c.op, c.slots);
            // Only the printed text is checked here. The counts and words are covered by
            // LinesAndFindings.
            EXPECT_EQ(Out(), c.out.For(p));
        }
    }
}

// An empty operand field: the first-operand check reports, and the line
// stops there ("WP" LAD included).
TEST_F(AddressOnly, NoOperandsStopAtTheFirstOperand)
{
    // One data-transfer instruction, LAD, and one shift, each with no operand at all.
    for (const Op op : {Op::ST, Op::LAD, Op::SRL}) {
        for (const Pipe p : kPipes) {
            SCOPED_TRACE(std::string(casl::Info(op).name) + " in " + NameOf(p));
            // Empty slots: the first-operand check fails, so no address-specific finding is added
            // after it.
            const int result = Run(p, op, {});
            // The result equals the errors counted, and at least one is counted. The line keeps
            // first word 0 and word count 0, so nothing is encoded.
            EXPECT_EQ(result, Errors());
            EXPECT_GT(Errors(), 0);
            EXPECT_EQ(Words().word1, 0);
            EXPECT_EQ(Words().kazu, 0);
        }
    }
}

// The r1,r2 explanation alone prints and counts nothing.
TEST_F(AddressOnly, RegistersFormExplanationCountsNothing)
{
    for (const Pipe p : kPipes) {
        // The line says ST, but the explanation prints the name passed in ("XYZ"). This shows the
        // text is built from the argument, not from the line.
        MakeOpLine(p, "ST", {});
        WithPipe(p, [&]<class A>(const auto& d) {
            // Of<A> gives the name in the pipeline's text type, narrow or wide.
            const typename A::Text op = Of<A>("XYZ");
            return instructions::ExplainRegistersForm<A>(ctx, d, kLine, op);
        });
        // The explanation prints a line starting with "Error" but adds nothing to the error count.
        // Counting is left to its callers.
        EXPECT_EQ(Errors(), 0);
        EXPECT_EQ(Out(), "Error : line 5: XYZ cannot be written in a format of XYZ r1, r2. \n"
                         "The 2nd operand of XYZ must be an address constant(or a label). (Spec.of COMET2 1.2 (1))\n");
    }
}

}  // namespace
