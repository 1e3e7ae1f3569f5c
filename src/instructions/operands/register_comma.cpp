/*
 * Two tests on a first operand that is exactly a register name. FirstOperandOf splits slot 1 into
 * the register text and one trailing comma. Each public check returns false with no finding unless
 * that text is exactly GR0-GR7; otherwise it reports according to what the instruction needs. Both
 * are instantiated for each storage and exposed as a pair of members per pipeline.
 */
#include "instructions/operands/register_comma.h"

#include "model/line_access.h"
#include "instructions/operands/operand_chars.h"
#include "instructions/operands/register_comma_texts.h"
#include "model/message.h"
#include "model/opcode_table.h"
#include "model/register_name.h"

namespace operands {

namespace {

// The first operand split into the register text and its one trailing comma.
template <class View>
struct RegisterOperand {
    View reg;    // without the comma
    bool comma;  // one comma followed it
    bool exact;  // reg is exactly GR0-GR7
};

// Only one comma is stripped: "GR2," gives reg "GR2" with comma and exact true, while "GR2,,"
// leaves "GR2," as reg, so exact is false.
template <class A>
RegisterOperand<typename A::View> FirstOperandOf(const line_access::Ctx& c, std::int32_t line)
{
    const typename A::View t = A::Oprnd(c, line, 1);
    const bool comma = !t.empty() && IsComma(t.back());
    const typename A::View reg = comma ? t.substr(0, t.size() - 1) : t;
    return {reg, comma, casl::IsRegisterName(reg)};
}

}  // namespace

template <class A>
bool CheckCommaRightOfRegister(const line_access::Ctx& c, const OperandDesc<typename A::Char>& d, std::int32_t line)
{
    const auto op = FirstOperandOf<A>(c, line);
    if (!op.exact) return false;
    // The finding quotes the line index and the register without its comma.
    if (!op.comma) findings::Report(d.pipe, c.cs, texts::kMissingCommaAfterRegister, line, {line, op.reg});
    return true;
}

template <class A>
bool CheckRegisterAsAddress(const line_access::Ctx& c, const OperandDesc<typename A::Char>& d, std::int32_t line,
                            typename A::View mnemonic)
{
    const auto op = FirstOperandOf<A>(c, line);
    if (!op.exact) return false;
    // The mnemonic is looked up in the opcode table; an unknown mnemonic still answers true, with
    // no finding.
    const casl::OpInfo* info = casl::FindOp(mnemonic);
    if (info == nullptr) return true;
    // kReg takes a register, so only a trailing comma is warned. kAdr wants an address, so a
    // register there is an error with or without a comma. Any other shape reports nothing.
    if (info->shape == casl::OpShape::kReg) {
        if (op.comma) findings::Report(d.pipe, c.cs, texts::kUselessCommaAfterPopRegister, line, {line, op.reg});
    } else if (info->shape == casl::OpShape::kAdr) {
        findings::Report(d.pipe, c.cs, texts::kRegisterAsAddress, line, {line, mnemonic});
    }
    return true;
}

#define OPERANDS_INSTANTIATE(A)                                                                                     \
    template bool CheckCommaRightOfRegister<A>(const line_access::Ctx&, const OperandDesc<A::Char>&, std::int32_t); \
    template bool CheckRegisterAsAddress<A>(const line_access::Ctx&, const OperandDesc<A::Char>&, std::int32_t,     \
                                            A::View);
OPERANDS_FOR_EACH_STORAGE(OPERANDS_INSTANTIATE)
#undef OPERANDS_INSTANTIATE

}  // namespace operands

// Each member row defines both wrappers over one storage and description, called on the global
// context.
#define OPERANDS_DEFINE_REGISTER_COMMA(comma, as_adr, access, desc)                                             \
    bool comma(std::int32_t line)                                                                               \
    {                                                                                                           \
        return operands::CheckCommaRightOfRegister<line_access::access>(line_access::Globals(), operands::desc, \
                                                                        line);                                  \
    }                                                                                                           \
    bool as_adr(std::int32_t line, line_access::access::View mnemonic)                                          \
    {                                                                                                           \
        return operands::CheckRegisterAsAddress<line_access::access>(line_access::Globals(), operands::desc,    \
                                                                     line, mnemonic);                           \
    }
OPERANDS_REGISTER_COMMA_MEMBERS(OPERANDS_DEFINE_REGISTER_COMMA)
