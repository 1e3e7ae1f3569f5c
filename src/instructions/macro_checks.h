#pragma once
// The macro instructions at dispatch: IN and OUT get their commas tidied
// and the word count of their expansion (12), RPUSH and RPOP are checked for
// stray operands and get theirs (14, 7). The words themselves come in the
// address pass.

#include <cstdint>

#include "instructions/instruction_members.h"
#include "instructions/instruction_pipes.h"
#include "model/line_access.h"

namespace instructions {

// IN and OUT: the comma after operand 1 (with a blank or TAB before it)
// goes, a missing one is an error; a comma after operand 2 goes with a
// warning, a blank or TAB after it goes with operand 3. Returns 0.
template <class A>
int MacroInOut(const line_access::Ctx& c, const PipeOf<A>& d, std::int32_t line);

// RPUSH and RPOP (by the line's opcode; any other line is left alone): the
// word count, and no operand. Returns 0.
template <class A>
int MacroRegisters(const line_access::Ctx& c, const PipeOf<A>& d, std::int32_t line);

// The entry points: IN/OUT check, RPUSH/RPOP check, storage, description.
#define INSTRUCTIONS_MACRO_MEMBERS(X)                                  \
    X(macro2APCS, macroR2APCS, line_access::NarrowBuffer, kPipeAP)     \
    X(macro2NACS, macroR2NACS, line_access::NarrowInline, kPipeNA)     \
    X(macro2NWCS, macroR2NWCS, line_access::WideInline, kPipeNW)       \
    X(macro2NWPCS, macroR2NWPCS, line_access::WideBuffer, kPipeWP)

}  // namespace instructions

#define INSTRUCTIONS_DECLARE_MACRO(in_out, registers, A, desc) \
    INSTRUCTIONS_DECLARE_LINE_MEMBER(in_out, A, desc)          \
    INSTRUCTIONS_DECLARE_LINE_MEMBER(registers, A, desc)
INSTRUCTIONS_MACRO_MEMBERS(INSTRUCTIONS_DECLARE_MACRO)
#undef INSTRUCTIONS_DECLARE_MACRO
