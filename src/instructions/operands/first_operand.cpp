/*
 * Checks slot 1 of machine-instruction lines in three shapes: a register followed by a comma, an
 * address that must not be a register, and POP's lone register. Each check reads the slot through
 * the storage adapter A and reports through the descriptor d. Finer tests are left to
 * CheckCommaRightOfRegister, CheckRegisterAsAddress, CheckRegisterText and the descriptor's
 * zen_space_in_operand hook. Each returns c.cs.ErrorKazu after its own findings are added, not a
 * per-line result.
 */
#include "instructions/operands/first_operand.h"

#include "model/line_access.h"
#include "instructions/operands/first_operand_texts.h"
#include "instructions/operands/register_comma.h"
#include "instructions/operands/register_text.h"
#include "model/opcode_table.h"
#include "model/register_name.h"

namespace operands {

template <class A>
int CheckFirstOperandRegister(const line_access::Ctx& c, const OperandDesc<typename A::Char>& d, std::int32_t line,
                              typename A::View mnemonic)
{
    const typename A::View t = A::Oprnd(c, line, 1);
    // Reporting an empty slot does not end the check; the register tests below still run on the
    // empty text.
    if (t.empty()) findings::Report(d.pipe, c.cs, texts::kNoFirstRegister, line, {mnemonic});
    // The comma test runs (and may report) only on a text that looks like a
    // register.
    if (!casl::HasRegisterPrefix(t) || !CheckCommaRightOfRegister<A>(c, d, line)) {
        // Reached when the text lacks a register prefix or the comma test fails. The text is then
        // also handed to zen_space_in_operand and CheckRegisterText, either of which may add
        // findings.
        findings::Report(d.pipe, c.cs, texts::kInvalidFirstRegister, line, {t, mnemonic});
        d.zen_space_in_operand(c.cs, t, line);
        CheckRegisterText(c, d, t, line);
    } else if (t.size() == 3) {
        // A register alone: the comma test has reported the missing comma.
        findings::Report(d.pipe, c.cs, texts::kNoOperandAfterRegister, line, {mnemonic});
    }
    // ErrorKazu includes every finding counted so far, so a line with none still returns the
    // earlier lines' total.
    return c.cs.ErrorKazu;
}

template <class A>
int CheckFirstOperandAddress(const line_access::Ctx& c, const OperandDesc<typename A::Char>& d, std::int32_t line,
                             typename A::View mnemonic, findings::Words name)
{
    const typename A::View t = A::Oprnd(c, line, 1);
    // The && keeps CheckRegisterAsAddress from running on text without a register prefix. A text
    // it accepts as a register is the error for these instructions, and the check stops there.
    if (casl::HasRegisterPrefix(t) && CheckRegisterAsAddress<A>(c, d, line, mnemonic)) {
        findings::Report(d.pipe, c.cs, texts::kRegisterWhereAddressIsDue, line, {mnemonic});
        return c.cs.ErrorKazu;
    }
    // Any other text is the address, for the address-operand check.
    if (!t.empty()) return c.cs.ErrorKazu;

    // The head and the instruction's explanation make one error.
    findings::Finding f(d.pipe, c.cs, texts::kNoAddressHead.GetKind());
    // Built by hand rather than through Report, so the head and the explanation share one Finding
    // and count as one error: configure from the head's Msg, say the head, say the explanation,
    // then Done. A mnemonic whose family is kJump gets kNoJumpAddress appended, while an unknown
    // mnemonic or another family gets the head alone.
    findings::Configure(f, texts::kNoAddressHead);
    findings::Say(f, texts::kNoAddressHead, line, {line, mnemonic, name});
    const casl::OpInfo* info = casl::FindOp(mnemonic);
    if (const findings::Msg* why = info != nullptr ? texts::NoAddressExplanation(info->family) : nullptr) {
        findings::Say(f, *why, line, {line, mnemonic, name});
    }
    f.Done();
    return c.cs.ErrorKazu;
}

template <class A>
int CheckPopOperand(const line_access::Ctx& c, const OperandDesc<typename A::Char>& d, std::int32_t line,
                    typename A::View mnemonic)
{
    const typename A::View t = A::Oprnd(c, line, 1);
    // As in the register-first check, the missing register is reported and the tests go on.
    if (t.empty()) findings::Report(d.pipe, c.cs, texts::kNoPopRegister, line, {mnemonic});
    // A text the register-as-address check accepts ends POP's check with no finding of its own
    // here.
    if (casl::HasRegisterPrefix(t) && CheckRegisterAsAddress<A>(c, d, line, mnemonic)) return c.cs.ErrorKazu;
    // Every other text, including one without a register prefix, is reported as invalid and passed
    // to CheckRegisterText.
    findings::Report(d.pipe, c.cs, texts::kInvalidPopRegister, line, {t, mnemonic});
    CheckRegisterText(c, d, t, line);
    return c.cs.ErrorKazu;
}

#define OPERANDS_INSTANTIATE(A)                                                                                   \
    template int CheckFirstOperandRegister<A>(const line_access::Ctx&, const OperandDesc<A::Char>&, std::int32_t, \
                                              A::View);                                                           \
    template int CheckFirstOperandAddress<A>(const line_access::Ctx&, const OperandDesc<A::Char>&, std::int32_t,  \
                                             A::View, findings::Words);                                           \
    template int CheckPopOperand<A>(const line_access::Ctx&, const OperandDesc<A::Char>&, std::int32_t, A::View);
OPERANDS_FOR_EACH_STORAGE(OPERANDS_INSTANTIATE)
#undef OPERANDS_INSTANTIATE

}  // namespace operands

// Each row gets three plain functions that supply the process-wide context from
// line_access::Globals() and that row's operand descriptor.
#define OPERANDS_DEFINE_FIRST_OPERAND(reg, adr, pop, access, desc)                                              \
    int reg(std::int32_t line, line_access::access::View mnemonic)                                              \
    {                                                                                                           \
        return operands::CheckFirstOperandRegister<line_access::access>(line_access::Globals(), operands::desc, \
                                                                        line, mnemonic);                        \
    }                                                                                                           \
    int adr(std::int32_t line, line_access::access::View mnemonic, findings::Words name)                        \
    {                                                                                                           \
        return operands::CheckFirstOperandAddress<line_access::access>(line_access::Globals(), operands::desc,  \
                                                                       line, mnemonic, name);                   \
    }                                                                                                           \
    int pop(std::int32_t line, line_access::access::View mnemonic)                                              \
    {                                                                                                           \
        return operands::CheckPopOperand<line_access::access>(line_access::Globals(), operands::desc, line,     \
                                                              mnemonic);                                        \
    }
OPERANDS_FIRST_OPERAND_MEMBERS(OPERANDS_DEFINE_FIRST_OPERAND)
