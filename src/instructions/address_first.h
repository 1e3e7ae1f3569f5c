#pragma once
// The address-first instructions JMI, JNZ, JZE, JUMP, JPL, JOV, PUSH, CALL
// and SVC (adr[,x], two words), and POP (one register, one word).

#include <cstdint>

#include "instructions/instruction_members.h"
#include "instructions/instruction_pipes.h"
#include "model/line_access.h"
#include "model/opcode_table.h"

namespace instructions {

// The check of an address-first line (`op`). Returns the first-operand
// check's result when it is above 0, else 1 when the index register was
// refused and 0 when it was accepted. Every SVC line draws a warning.
template <class A>
int CheckAddressFirst(const line_access::Ctx& c, const PipeOf<A>& d, std::int32_t line, casl::Op op);

// The check of a POP line. Returns the POP operand check's result when it
// is above 0, else 0.
template <class A>
int CheckPop(const line_access::Ctx& c, const PipeOf<A>& d, std::int32_t line);

// The entry points: instruction, then its member in "AP", "NA", "NaW"/"NWW"
// and "WP". The narrow walks check POP themselves, by the same rules.
#define INSTRUCTIONS_ADDRESS_FIRST_MEMBERS(X)            \
    X(JMI, jmi2APCS, jmi2NACS, jmi2NWCS, jmi2NWPCS)      \
    X(JNZ, jnz2APCS, jnz2NACS, jnz2NWCS, jnz2NWPCS)      \
    X(JZE, jze2APCS, jze2NACS, jze2NWCS, jze2NWPCS)      \
    X(JUMP, jump2APCS, jump2NACS, jump2NWCS, jump2NWPCS) \
    X(JPL, jpl2APCS, jpl2NACS, jpl2NWCS, jpl2NWPCS)      \
    X(JOV, jov2APCS, jov2NACS, jov2NWCS, jov2NWPCS)      \
    X(PUSH, push2APCS, push2NACS, push2NWCS, push2NWPCS) \
    X(CALL, call2APCS, call2NACS, call2NWCS, call2NWPCS) \
    X(SVC, svc2APCS, svc2NACS, svc2NWCS, svc2NWPCS)

#define INSTRUCTIONS_POP_MEMBERS(X)                \
    X(pop2NWCS, line_access::WideInline, kPipeNW)  \
    X(pop2NWPCS, line_access::WideBuffer, kPipeWP)

}  // namespace instructions

INSTRUCTIONS_ADDRESS_FIRST_MEMBERS(INSTRUCTIONS_DECLARE_PER_OP)
INSTRUCTIONS_POP_MEMBERS(INSTRUCTIONS_DECLARE_LINE_MEMBER)
