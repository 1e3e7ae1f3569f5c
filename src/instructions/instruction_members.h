#pragma once
// How the entry points of the instruction families are made. Each family
// lists its members in one table (an X-macro in its header); these macros
// declare them, and define them on the program's own objects by calling
// the family's template with the pipeline's storage and description.
//
// Per instruction: X(op, member in "AP", "NA", "NaW"/"NWW", "WP"[, "NH"]),
// the template taking (ctx, desc, line, casl::Op). The char table has a
// member of its own only where its column names one; its dispatch runs the
// family itself for the others.
// Per pipeline: X(name, storage, description), the template taking (ctx,
// desc, line, extra arguments...).

#include <cstdint>

#include "model/line_access.h"
#include "instructions/instruction_pipes.h"
#include "model/opcode_table.h"

#define INSTRUCTIONS_DECLARE_PER_OP(op, ap, na, nw, wp, ...) \
    int ap(std::int32_t line);                               \
    int na(std::int32_t line);                               \
    int nw(std::int32_t line);                               \
    int wp(std::int32_t line);                               \
    __VA_OPT__(int __VA_ARGS__(std::int32_t line);)

#define INSTRUCTIONS_DEFINE_OP_MEMBER(check, name, A, desc, op)                                           \
    int name(std::int32_t line)                                                                           \
    {                                                                                                     \
        return instructions::check<A>(line_access::Globals(), instructions::desc, line, casl::Op::op);    \
    }

#define INSTRUCTIONS_DEFINE_PER_OP(check, op, ap, na, nw, wp, ...)                         \
    INSTRUCTIONS_DEFINE_OP_MEMBER(check, ap, line_access::NarrowBuffer, kPipeAP, op)       \
    INSTRUCTIONS_DEFINE_OP_MEMBER(check, na, line_access::NarrowInline, kPipeNA, op)       \
    INSTRUCTIONS_DEFINE_OP_MEMBER(check, nw, line_access::WideInline, kPipeNW, op)         \
    INSTRUCTIONS_DEFINE_OP_MEMBER(check, wp, line_access::WideBuffer, kPipeWP, op)         \
    __VA_OPT__(INSTRUCTIONS_DEFINE_OP_MEMBER(check, __VA_ARGS__, line_access::CharTable, kPipeNH, op))

// A member taking the line index (or a program index) only.
#define INSTRUCTIONS_DECLARE_LINE_MEMBER(name, A, desc) int name(std::int32_t line);

#define INSTRUCTIONS_DEFINE_LINE_MEMBER(check, name, A, desc) \
    int name(std::int32_t line) { return instructions::check<A>(line_access::Globals(), instructions::desc, line); }
