/*
 * Checks the lines of ST, LAD and the four shifts, which take only r,adr[,x]. CheckAddressOnly
 * looks up the instruction's row in kAddressOnlyRows and checks and encodes the first-operand
 * register. It then reports a missing address and, for LAD, a GR8 or GR9 address, and refuses a
 * register in the address position through ReportRegistersForm. Otherwise it writes the first word
 * and leaves operands 2 and 3 to the shared address and index checks. The templates are
 * instantiated for each storage, and the macros at the end generate the per-pipeline entry points,
 * which run on the global objects.
 */
#include "instructions/address_only.h"

#include <array>

#include "instructions/instruction_chars.h"
#include "instructions/line_words.h"
#include "instructions/op_rows.h"
#include "instructions/operands/operand_checks.h"
#include "instructions/shift_texts.h"
#include "instructions/store_load_texts.h"

namespace instructions {

namespace {

// How the six instructions differ beyond their codes.
struct AddressOnlyRow {
    // The instruction this row serves; its OpInfo supplies the mnemonic and the operation code.
    casl::Op op;
    // Reported when operand 2 is empty; the check goes on after it.
    const findings::Msg& address_expected;
    // The r1,r2 test takes GR0 up to this digit as a register. LAD leaves
    // GR8 and GR9 to the label warning; SRA asks its pipeline.
    char regs_last_digit;
    // True only for LAD, the one row whose digit limit of '7' leaves GR8 and GR9 to this warning.
    bool warns_register_like_label;
};

// CheckAddressOnly finds its row by instruction, so each of the six instructions has exactly one
// entry.
constexpr std::array kAddressOnlyRows = {
    AddressOnlyRow{casl::Op::ST, texts::kStoreAddressExpected, '9', false},
    AddressOnlyRow{casl::Op::LAD, texts::kLoadAddressExpected, '7', true},
    AddressOnlyRow{casl::Op::SLA, texts::kSlaCountExpected, '9', false},
    AddressOnlyRow{casl::Op::SRA, texts::kSraCountExpected, '9', false},
    AddressOnlyRow{casl::Op::SLL, texts::kSllCountExpected, '9', false},
    AddressOnlyRow{casl::Op::SRL, texts::kSrlCountExpected, '9', false},
};

// The r1,r2 finding: one error, whichever texts explain it.
template <class A>
void ReportRegistersForm(const line_access::Ctx& c, const PipeOf<A>& d, std::int32_t line, casl::Op op,
                         typename A::View mnemonic)
{
    // SRA in a pipeline with its own text gets that single finding in place of the shared
    // explanation.
    if (op == casl::Op::SRA && d.sra_own_regs_text) {
        findings::Report(d.pipe, c.cs, texts::kSraRegistersForm, line);
        return;
    }
    // In pipelines that ask for it, SRL prints a lead text before the shared explanation.
    if (op == casl::Op::SRL && d.srl_regs_lead_text) findings::Report(d.pipe, c.cs, texts::kSrlRegistersFormLead, line);
    ExplainRegistersForm<A>(c, d, line, mnemonic);
    // ExplainRegistersForm only prints, so the error is counted here, once per line.
    ++c.cs.ErrorKazu;
}

}  // namespace

template <class A>
int CheckAddressOnly(const line_access::Ctx& c, const PipeOf<A>& d, std::int32_t line, casl::Op op)
{
    const AddressOnlyRow& row = RowFor(kAddressOnlyRows, op);
    const casl::OpInfo& info = casl::Info(row.op);
    const typename A::Text mnemonic = Mnemonic<A>(info.name);

    // Word 1 starts at 0 so that OrWord1 below adds only the register bits.
    A::SetWord1(c, line, 0);
    const int first = operands::CheckFirstOperandRegister<A>(c, d.operands, line, mnemonic);
    if (first > 0) return first;
    const std::int32_t r = RegisterDigit<A>(c, line, 1);
    // FirstWord(0, r, 0) holds the register alone; the operation code is written once the address
    // is known to be usable.
    OrWord1<A>(c, line, casl::FirstWord(0, r, 0));
    CutAfterRegister<A>(c, line, 1);

    const bool missing = A::Oprnd(c, line, 2).empty();
    if (missing) findings::Report(d.pipe, c.cs, row.address_expected, line);
    if (row.warns_register_like_label) WarnRegisterLikeLabel<A>(c, d, line);
    // A register name that ends the operand; with a comma after it, it is
    // the address of a three-operand line.
    const char last_digit = row.op == casl::Op::SRA ? d.sra_regs_last_digit : row.regs_last_digit;
    // For example, ST GR1,GR2 matches here and ends with 1; ST GR1,GR2,GR3 does not, because a
    // comma follows the name.
    if (!missing && IsRegisterThen(A::Oprnd(c, line, 2), " \t", last_digit)) {
        ReportRegistersForm<A>(c, d, line, row.op, mnemonic);
        return 1;
    }

    // Rewrites word 1 in full: the operation code, register r and index 0.
    A::SetWord1(c, line, casl::FirstWord(info.code_adr, r, 0));
    operands::CheckAddressOperand<A>(c, d.operands, line, 2);
    // The address check's result is not used; only the index check decides between 1 and 0.
    return operands::CheckIndexRegister<A>(c, d.operands, line, 3) != 0 ? 1 : 0;
}

template <class A>
int WarnRegisterLikeLabel(const line_access::Ctx& c, const PipeOf<A>& d, std::int32_t line)
{
    const typename A::View t = A::Oprnd(c, line, 2);
    // The size test makes the match exact: "GR8" warns, "GR80" does not.
    if (t.size() == 3 && operands::StartsWithGr8Gr9(t)) {
        findings::Report(d.pipe, c.cs, texts::kRegisterLikeLabel, line, {t});
    }
    return 0;
}

template <class A>
int ExplainRegistersForm(const line_access::Ctx& c, const PipeOf<A>& d, std::int32_t line, typename A::View op)
{
    // `op` is the mnemonic that the message quotes.
    findings::Report(d.pipe, c.cs, texts::kRegistersFormOfAddressOnly, line, {op});
    return 0;
}

#define INSTANTIATE(A)                                                                                   \
    template int CheckAddressOnly<A>(const line_access::Ctx&, const PipeOf<A>&, std::int32_t, casl::Op); \
    template int WarnRegisterLikeLabel<A>(const line_access::Ctx&, const PipeOf<A>&, std::int32_t);      \
    template int ExplainRegistersForm<A>(const line_access::Ctx&, const PipeOf<A>&, std::int32_t, A::View);
// One instantiation of each template for every storage type the operand checks support.
OPERANDS_FOR_EACH_STORAGE(INSTANTIATE)
#undef INSTANTIATE

}  // namespace instructions

// Each line of INSTRUCTIONS_ADDRESS_ONLY_MEMBERS becomes four member functions, one per pipeline,
// that call CheckAddressOnly with their instruction.
#define DEFINE_ADDRESS_ONLY(...) INSTRUCTIONS_DEFINE_PER_OP(CheckAddressOnly, __VA_ARGS__)
INSTRUCTIONS_ADDRESS_ONLY_MEMBERS(DEFINE_ADDRESS_ONLY)
#undef DEFINE_ADDRESS_ONLY

#define DEFINE_REGISTER_LIKE_LABEL(...) INSTRUCTIONS_DEFINE_LINE_MEMBER(WarnRegisterLikeLabel, __VA_ARGS__)
INSTRUCTIONS_REGISTER_LIKE_LABEL_MEMBERS(DEFINE_REGISTER_LIKE_LABEL)
#undef DEFINE_REGISTER_LIKE_LABEL

#define DEFINE_REGISTERS_FORM(name, A, desc)                                                                \
    int name(std::int32_t line, A::View op)                                                                 \
    {                                                                                                       \
        return instructions::ExplainRegistersForm<A>(line_access::Globals(), instructions::desc, line, op); \
    }
INSTRUCTIONS_REGISTERS_FORM_MEMBERS(DEFINE_REGISTERS_FORM)
#undef DEFINE_REGISTERS_FORM
