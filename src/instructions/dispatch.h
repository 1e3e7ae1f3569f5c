#pragma once
// The opcode walk of one program in the record pipelines: every line goes
// to the check of its instruction, which reports, counts and encodes it.
// START gets its word count, NOP, RET and END their word after the
// no-operand check, DC and DS lines the three steps of the directives.

#include <cstdint>

#include "instructions/instruction_members.h"
#include "instructions/instruction_pipes.h"
#include "model/line_access.h"

namespace instructions {

// Walks program `prg` (START to END; "AP" stops before END). Lines without
// an opcode are passed over. Returns 0, or -2 after an opcode that matches
// no instruction, which ends the walk.
template <class A>
int WalkProgram(const line_access::Ctx& c, const PipeOf<A>& d, std::int32_t prg);

// The entry points: name, storage, description.
#define INSTRUCTIONS_DISPATCH_MEMBERS(X)              \
    X(OpCkAP10CS, line_access::NarrowBuffer, kPipeAP) \
    X(OpCkNA10CS, line_access::NarrowInline, kPipeNA) \
    X(OpCkNWCS, line_access::WideInline, kPipeNW)     \
    X(OpCkWPCS, line_access::WideBuffer, kPipeWP)

}  // namespace instructions

INSTRUCTIONS_DISPATCH_MEMBERS(INSTRUCTIONS_DECLARE_LINE_MEMBER)
