#pragma once
// The register-first instructions that exist only as r,adr[,x]: ST, LAD and
// the shifts SLA, SRA, SLL and SRL (whose address gives the number of bit
// positions). A register as the second operand is the r1,r2 form they
// lack; GR8 or GR9 there is a label, which LAD warns about.

#include <cstdint>

#include "instructions/instruction_members.h"
#include "instructions/instruction_pipes.h"
#include "model/line_access.h"
#include "model/opcode_table.h"

namespace instructions {

// The check of an ST, LAD or shift line (`op`). Returns the first-operand
// check's result when it is above 0, 1 after the r1,r2 finding, else 1 when
// the index register was refused and 0 when it was accepted.
template <class A>
int CheckAddressOnly(const line_access::Ctx& c, const PipeOf<A>& d, std::int32_t line, casl::Op op);

// GR8 or GR9, exactly, as the second operand: a warning that it is taken
// as a label. Returns 0.
template <class A>
int WarnRegisterLikeLabel(const line_access::Ctx& c, const PipeOf<A>& d, std::int32_t line);

// Explains that `op` has no r1,r2 form. It prints only; the caller counts
// the error. Returns 0.
template <class A>
int ExplainRegistersForm(const line_access::Ctx& c, const PipeOf<A>& d, std::int32_t line, typename A::View op);

// The entry points: instruction, then its member in "AP", "NA", "NaW"/"NWW"
// and "WP".
#define INSTRUCTIONS_ADDRESS_ONLY_MEMBERS(X)         \
    X(ST, st2APCS, st2NACS, st2NWCS, st2NWPCS)       \
    X(LAD, lad2APCS, lad2NACS, lad2NWCS, lad2NWPCS)  \
    X(SLA, sla2APCS, sla2NACS, sla2NWCS, sla2NWPCS)  \
    X(SRA, sra2APCS, sra2NACS, sra2NWCS, sra2NWPCS)  \
    X(SLL, sll2APCS, sll2NACS, sll2NWCS, sll2NWPCS)  \
    X(SRL, srl2APCS, srl2NACS, srl2NWCS, srl2NWPCS)

// The GR8/GR9 warning: name, storage, description.
#define INSTRUCTIONS_REGISTER_LIKE_LABEL_MEMBERS(X)           \
    X(AnalystGR89APCS, line_access::NarrowBuffer, kPipeAP)    \
    X(AnalystGR89NACS, line_access::NarrowInline, kPipeNA)    \
    X(AnalystGR89NWCS, line_access::WideInline, kPipeNW)      \
    X(AnalystGR89NWPCS, line_access::WideBuffer, kPipeWP)

// The r1,r2 explanation exists once per text type.
#define INSTRUCTIONS_REGISTERS_FORM_MEMBERS(X)                 \
    X(DspSyntaxErrorMsgAP, line_access::NarrowBuffer, kPipeAP) \
    X(DspSyntaxErrorMsgWP, line_access::WideBuffer, kPipeWP)

}  // namespace instructions

INSTRUCTIONS_ADDRESS_ONLY_MEMBERS(INSTRUCTIONS_DECLARE_PER_OP)
INSTRUCTIONS_REGISTER_LIKE_LABEL_MEMBERS(INSTRUCTIONS_DECLARE_LINE_MEMBER)

#define INSTRUCTIONS_DECLARE_REGISTERS_FORM(name, A, desc) int name(std::int32_t line, A::View op);
INSTRUCTIONS_REGISTERS_FORM_MEMBERS(INSTRUCTIONS_DECLARE_REGISTERS_FORM)
#undef INSTRUCTIONS_DECLARE_REGISTERS_FORM
