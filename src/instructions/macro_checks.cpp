/*
 * Checks the operand slots of IN, OUT, RPUSH and RPOP lines at dispatch. It edits the slots in
 * place through the storage adapter A and sets the line's word count from the opcode table.
 * MacroInOut trims the separators itself. MacroRegisters leaves the stray-operand test to
 * OpNoOperand and clears the slots only when that test passes. Both templates are instantiated for
 * each storage and wrapped as per-pipeline entry points at the end.
 */
#include "instructions/macro_checks.h"

#include "instructions/instruction_chars.h"
#include "instructions/macro_checks_texts.h"
#include "instructions/no_operand.h"
#include "model/opcode_table.h"

namespace instructions {

template <class A>
int MacroInOut(const line_access::Ctx& c, const PipeOf<A>& d, std::int32_t line)
{
    using Text = typename A::Text;
    using C = typename A::Char;
    // IN's table entry supplies the count for OUT lines too, so both macros get the same number.
    const std::int32_t words = casl::Info(casl::Op::IN).words;
    A::SetWordKazu(c, line, words);

    // A comma or a blank is never the trail byte of a double-byte character,
    // so the narrow texts can be looked at from their end.
    const Text first(A::Oprnd(c, line, 1));
    const std::size_t n = first.size();
    // Blank-then-comma is tried first so that both characters go: "IBUF ," (n=6) becomes "IBUF",
    // while "IBUF," (n=5) is cut by the next branch.
    if (n >= 2 && IsWhite(first[n - 2]) && first[n - 1] == C(',')) {
        A::SetOprnd(c, line, 1, Text(first, 0, n - 2));
    } else if (n >= 1 && first[n - 1] == C(',')) {
        A::SetOprnd(c, line, 1, Text(first, 0, n - 1));
    } else {
        findings::Report(d.pipe, c.cs, texts::kInOutCommaExpected, line);
    }

    const Text second(A::Oprnd(c, line, 2));
    if (!second.empty()) {
        // Only the last character counts. "LEN," loses its comma with a warning. "LEN " loses its
        // blank and has operand 3 emptied, with no finding.
        if (second.back() == C(',')) {
            A::SetOprnd(c, line, 2, Text(second, 0, second.size() - 1));
            findings::Report(d.pipe, c.cs, texts::kInOutUselessComma, line);
        } else if (IsWhite(second.back())) {
            A::SetOprnd(c, line, 2, Text(second, 0, second.size() - 1));
            A::SetOprnd(c, line, 3, Text());
        }
    }
    A::SetWordKazu(c, line, words);
    return 0;
}

template <class A>
int MacroRegisters(const line_access::Ctx& c, const PipeOf<A>& d, std::int32_t line)
{
    const casl::OpInfo* op = casl::FindOp(A::Opcode(c, line), casl::kInRecords);
    if (op == nullptr || op->family != casl::OpFamily::kRpushRpop) return 0;
    A::SetWordKazu(c, line, op->words);
    // The count is set before the check, so it stands even when a stray operand is reported and
    // the slots are kept. The finding is not passed on, since the result is 0 either way.
    if (OpNoOperand<A>(c, d, line, A::Oprnd(c, line, 1)) > 0) return 0;
    for (std::int32_t k = 1; k <= 3; ++k) A::SetOprnd(c, line, k, {});
    A::SetWordKazu(c, line, op->words);
    return 0;
}

#define INSTANTIATE(A)                                                                  \
    template int MacroInOut<A>(const line_access::Ctx&, const PipeOf<A>&, std::int32_t); \
    template int MacroRegisters<A>(const line_access::Ctx&, const PipeOf<A>&, std::int32_t);
OPERANDS_FOR_EACH_STORAGE(INSTANTIATE)
#undef INSTANTIATE

}  // namespace instructions

#define DEFINE_MEMBERS(in_out, registers, A, desc)                   \
    INSTRUCTIONS_DEFINE_LINE_MEMBER(MacroInOut, in_out, A, desc)     \
    INSTRUCTIONS_DEFINE_LINE_MEMBER(MacroRegisters, registers, A, desc)
INSTRUCTIONS_MACRO_MEMBERS(DEFINE_MEMBERS)
#undef DEFINE_MEMBERS
