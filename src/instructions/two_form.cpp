/*
 * Checks and encodes the ten two-form instructions through one template. The op's table row
 * supplies its missing-operand message and whether to stop there. The first register is checked
 * and ORed into word 1. The second operand then chooses the one-word r1,r2 encoding or the
 * two-word address form, which is followed by the index-register check. Flags in d switch LD's
 * presence checks, LD's need for a non-empty text 0, and XOR's notice.
 */
#include "instructions/two_form.h"

#include <array>

#include "instructions/instruction_chars.h"
#include "instructions/line_words.h"
#include "instructions/op_rows.h"
#include "instructions/operands/operand_checks.h"
#include "instructions/two_form_texts.h"

namespace instructions {

namespace {

// How the ten instructions differ beyond their codes.
struct TwoFormRow {
    casl::Op op;
    const findings::Msg& second_expected;
    // After its missing-operand finding the instruction returns; the others
    // go on, and the address check reports the empty operand once more.
    bool stops_without_second;
};

// Five rows stop after the missing-operand finding: SUBA, ADDL, SUBL, AND and XOR.
constexpr std::array kTwoFormRows = {
    TwoFormRow{casl::Op::LD, texts::kLdSecondExpected, false},
    TwoFormRow{casl::Op::ADDA, texts::kAddaSecondExpected, false},
    TwoFormRow{casl::Op::SUBA, texts::kSubaSecondExpected, true},
    TwoFormRow{casl::Op::ADDL, texts::kAddlSecondExpected, true},
    TwoFormRow{casl::Op::SUBL, texts::kSublSecondExpected, true},
    TwoFormRow{casl::Op::AND, texts::kAndSecondExpected, true},
    TwoFormRow{casl::Op::OR, texts::kOrSecondExpected, false},
    TwoFormRow{casl::Op::XOR, texts::kXorSecondExpected, true},
    TwoFormRow{casl::Op::CPA, texts::kCpaSecondExpected, false},
    TwoFormRow{casl::Op::CPL, texts::kCplSecondExpected, false},
};

}  // namespace

template <class A>
int CheckTwoForm(const line_access::Ctx& c, const PipeOf<A>& d, std::int32_t line, casl::Op op)
{
    const TwoFormRow& row = RowFor(kTwoFormRows, op);
    const casl::OpInfo& info = casl::Info(row.op);
    const bool is_ld = row.op == casl::Op::LD;

    // These returns come before word 1 is cleared, so the line's words are left untouched.
    if (is_ld && d.ld_presence_first) {
        if (A::Oprnd(c, line, 1).empty()) {
            findings::Report(d.pipe, c.cs, texts::kLdFirstExpected, line);
            return -1;
        }
        if (A::Oprnd(c, line, 2).empty()) {
            findings::Report(d.pipe, c.cs, texts::kLdSecondExpected, line);
            return -2;
        }
    }

    // Word 1 starts from 0 because each later step only ORs its part into it.
    A::SetWord1(c, line, 0);
    const int first = operands::CheckFirstOperandRegister<A>(c, d.operands, line, Mnemonic<A>(info.name));
    if (first > 0) return first;
    const std::int32_t r = RegisterDigit<A>(c, line, 1);
    OrWord1<A>(c, line, casl::FirstWord(0, r, 0));
    CutAfterRegister<A>(c, line, 1);

    if (A::Oprnd(c, line, 2).empty()) {
        findings::Report(d.pipe, c.cs, row.second_expected, line);
        if (row.stops_without_second) return 1;
    }

    // The r1,r2 form: a register at the start of the second operand; the
    // second-register check judges what follows it. LD wants the register
    // alone.
    const typename A::View second = A::Oprnd(c, line, 2);
    bool registers = casl::HasRegisterPrefix(second);
    // For LD only a bare "GR1" takes the register form; "GR1 ,X" goes to the address check instead
    // of the second-register check.
    if (is_ld) registers = registers && second.size() == 3;
    if (is_ld && d.ld_regs_need_field) registers = registers && !A::Oprnd(c, line, 0).empty();

    if (registers) {
        // The digit is ORed in before the check and stays there if the check refuses it; the word
        // count and opcode are then never set.
        OrWord1<A>(c, line, RegisterDigit<A>(c, line, 2));
        if (operands::CheckSecondRegister<A>(c, d.operands, line) != 0) return 1;
        A::SetWordKazu(c, line, 1);
        OrWord1<A>(c, line, casl::FirstWord(info.code_reg, 0, 0));
        return 0;
    }

    operands::CheckAddressOperand<A>(c, d.operands, line, 2);
    // CheckAddressOperand's result is not read; the word count it leaves decides whether the
    // address-form opcode goes in.
    const bool two_words = A::Words(c, line).kazu == 2;
    if (two_words) OrWord1<A>(c, line, casl::FirstWord(info.code_adr, 0, 0));
    if (!two_words && row.op == casl::Op::XOR && d.xor_else_notice) {
        findings::Report(d.pipe, c.cs, texts::kXorWordsMissing, line);
    }
    return operands::CheckIndexRegister<A>(c, d.operands, line, 3) != 0 ? 1 : 0;
}

#define INSTANTIATE(A) \
    template int CheckTwoForm<A>(const line_access::Ctx&, const PipeOf<A>&, std::int32_t, casl::Op);
OPERANDS_FOR_EACH_STORAGE(INSTANTIATE)
#undef INSTANTIATE

}  // namespace instructions

#define DEFINE_TWO_FORM(...) INSTRUCTIONS_DEFINE_PER_OP(CheckTwoForm, __VA_ARGS__)
INSTRUCTIONS_TWO_FORM_MEMBERS(DEFINE_TWO_FORM)
#undef DEFINE_TWO_FORM
