#pragma once
// IN and OUT in the address pass: the form of each operand, then the
// expansion into twelve words with the addresses of the two labels. The
// entry points the address pass calls are declared in instructions/in_out.h.

#include <cstdint>

#include "instructions/in_out.h"
#include "instructions/instruction_members.h"
#include "instructions/instruction_pipes.h"
#include "model/line_access.h"

namespace instructions {

// The form of operand k (1 or 2): a label passes (0). A register name, a
// number, a literal or a text of more than eight characters is an error (1);
// so is an empty operand, reported only while no error has been counted.
// Characters other than A-Z and 0-9 in a label are reported and the check
// goes on.
template <class A>
int InOutOperandForm(const line_access::Ctx& c, const PipeOf<A>& d, std::int32_t line, std::int32_t k);

// The twelve words of the line in its word list: PUSH 0,GR1 / PUSH 0,GR2 /
// LAD GR1,label1 / LAD GR2,label2 / SVC 1 (IN) or 2 (OUT) / POP GR2 /
// POP GR1. The labels are looked up in the line's own program, START line
// (the program's name) included, END line excluded; the first match in line
// order wins and is marked as referenced. Its address is the one the
// address pass has given it so far. An operand that is not found ends the
// expansion (1) with the words appended so far; it is reported unless it is
// a register name, or empty after an error was counted (reported by the
// form check before).
template <class A>
int InOutExpansion(const line_access::Ctx& c, const PipeOf<A>& d, std::int32_t line);

// The entry points: form check, expansion, storage, description.
#define INSTRUCTIONS_IN_OUT_MEMBERS(X)                                  \
    X(address3_ckAPCS, InOut1APCS, line_access::NarrowBuffer, kPipeAP)  \
    X(address3_ckNACS, InOut1NACS, line_access::NarrowInline, kPipeNA)  \
    X(address3_ckNWCS, InOut1NWCS, line_access::WideInline, kPipeNW)    \
    X(address3_ckNWP, InOut1NWPCS, line_access::WideBuffer, kPipeWP)

}  // namespace instructions
