/*
 * Reports text written after an instruction word that takes no operand as one error, returning 1
 * for it and 0 otherwise. OpNoOperand tests whatever text its caller passes. EndNoOperand chooses
 * the END line's text by the pipeline descriptor and otherwise defers to OpNoOperand. Both are
 * instantiated per storage, and only OpNoOperand gets per-pipeline wrappers here.
 */
#include "instructions/no_operand.h"

#include "model/line_access.h"
#include "instructions/no_operand_texts.h"
#include "model/message.h"

namespace instructions {

template <class A>
int OpNoOperand(const line_access::Ctx& c, const PipeOf<A>& d, std::int32_t line, typename A::View text)
{
    if (UpToNul(text).empty()) return 0;
    // The message names the line's own first operand, whatever was passed.
    findings::Report(d.pipe, c.cs, texts::kOperandOfNoOperandWord, line, {A::Oprnd(c, line, 1)});
    return 1;
}

template <class A>
int EndNoOperand(const line_access::Ctx& c, const PipeOf<A>& d, std::int32_t line)
{
    // Without end_operand_in_field, END is checked like NOP on slot 1. With it, the operand field
    // is read and quoted in the finding instead.
    if (!d.end_operand_in_field) return OpNoOperand<A>(c, d, line, A::Oprnd(c, line, 1));
    const typename A::View operand = UpToNul(A::Field(c, line));
    if (operand.empty()) return 0;
    findings::Report(d.pipe, c.cs, texts::kOperandOfNoOperandWord, line, {operand});
    return 1;
}

#define INSTANTIATE(A)                                                                              \
    template int OpNoOperand<A>(const line_access::Ctx&, const PipeOf<A>&, std::int32_t, A::View); \
    template int EndNoOperand<A>(const line_access::Ctx&, const PipeOf<A>&, std::int32_t);
OPERANDS_FOR_EACH_STORAGE(INSTANTIATE)
#undef INSTANTIATE

}  // namespace instructions

#define DEFINE_MEMBER(name, A, desc) \
    int name(std::int32_t line, A::View text) { return instructions::OpNoOperand<A>(line_access::Globals(), instructions::desc, line, text); }
INSTRUCTIONS_NO_OPERAND_MEMBERS(DEFINE_MEMBER)
#undef DEFINE_MEMBER
