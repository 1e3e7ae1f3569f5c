#pragma once
// The two-form instructions LD, ADDA, SUBA, ADDL, SUBL, AND, OR, XOR, CPA
// and CPL: r1,r2 (one word) or r,adr[,x] (two words).

#include <cstdint>

#include "instructions/instruction_members.h"
#include "instructions/instruction_pipes.h"
#include "model/line_access.h"
#include "model/opcode_table.h"

namespace instructions {

// The check of a two-form line (`op`). Returns the first-operand check's
// result when it is above 0; 1 after the missing-operand finding of the
// instructions that stop there; 1 when the second register was refused; 0
// after a complete r1,r2 encoding; else 1 when the index register was
// refused and 0 when it was accepted. "WP" LD returns -1 or -2 when its
// first or second operand is missing.
template <class A>
int CheckTwoForm(const line_access::Ctx& c, const PipeOf<A>& d, std::int32_t line, casl::Op op);

// The entry points: instruction, then its member in "AP", "NA", "NaW"/"NWW"
// and "WP".
#define INSTRUCTIONS_TWO_FORM_MEMBERS(X)                  \
    X(LD, ld2APCS, ld2NACS, ld2NWCS, ld2NWPCS)            \
    X(ADDA, adda2APCS, adda2NACS, adda2NWCS, adda2NWPCS)  \
    X(SUBA, suba2APCS, suba2NACS, suba2NWCS, suba2NWPCS)  \
    X(ADDL, addl2APCS, addl2NACS, addl2NWCS, addl2NWPCS)  \
    X(SUBL, subl2APCS, subl2NACS, subl2NWCS, subl2NWPCS)  \
    X(AND, and2APCS, and2NACS, and2NWCS, and2NWPCS)       \
    X(OR, or2APCS, or2NACS, or2NWCS, or2NWPCS)            \
    X(XOR, xor2APCS, xor2NACS, xor2NWCS, xor2NWPCS)       \
    X(CPA, cpa2APCS, cpa2NACS, cpa2NWCS, cpa2NWPCS)       \
    X(CPL, cpl2APCS, cpl2NACS, cpl2NWCS, cpl2NWPCS)

}  // namespace instructions

INSTRUCTIONS_TWO_FORM_MEMBERS(INSTRUCTIONS_DECLARE_PER_OP)
