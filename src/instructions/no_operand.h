#pragma once
// Instructions without operands: NOP, RET and END (and RPUSH and RPOP,
// through the macro checks). Text written after such a word is one error;
// a comment needs a blank and ';' before it.

#include <cstdint>

#include "instructions/instruction_pipes.h"
#include "model/line_access.h"

namespace instructions {

// 0 when `text` is empty; otherwise reports the line's first operand (what
// the callers pass as `text`), counts one error and returns 1.
template <class A>
int OpNoOperand(const line_access::Ctx& c, const PipeOf<A>& d, std::int32_t line, typename A::View text);

// The same check on an END line: its operand is the first operand, or the
// operand field where the pipeline fills no slot of the END line; the
// finding quotes what was looked at.
template <class A>
int EndNoOperand(const line_access::Ctx& c, const PipeOf<A>& d, std::int32_t line);

// The entry points: name, storage, description.
#define INSTRUCTIONS_NO_OPERAND_MEMBERS(X)                 \
    X(OpNoOperandAPCS, line_access::NarrowBuffer, kPipeAP) \
    X(OpNoOperandNACS, line_access::NarrowInline, kPipeNA) \
    X(OpNoOperandNW, line_access::WideInline, kPipeNW)     \
    X(OpNoOperandNWP, line_access::WideBuffer, kPipeWP)    \
    X(OpNoOperand, line_access::CharTable, kPipeNH)

}  // namespace instructions

#define INSTRUCTIONS_DECLARE_NO_OPERAND(name, A, desc) int name(std::int32_t line, A::View text);
INSTRUCTIONS_NO_OPERAND_MEMBERS(INSTRUCTIONS_DECLARE_NO_OPERAND)
#undef INSTRUCTIONS_DECLARE_NO_OPERAND
