#pragma once
// The index register x (text k: 2 for adr,x, 3 for r,adr,x), the last
// operand step of every instruction with an address. It runs right after the
// address-operand check of the same line, whose comma flag (ChFlag) says
// whether an index register must follow.
//
// CheckIndexRegister: a comma with no index register after it, or text after
// the index position without a comma before it, are errors. No index
// register: word_kazu 2. Otherwise x must be GR, a digit 0-7 and then the end,
// a blank, a TAB or a comma; GR0 is refused. GR1-GR7: x is cut to its three
// characters (a comma after it is warned), text k+1 is emptied, the digit is
// ORed into bits 0-3 of the first word and word_kazu becomes 2. Returns 0
// when the line is accepted, 1 after a finding.
//
// DiagnoseIndexText explains an index text that is no register name: GR8 or
// GR9 exactly, a digit first, a lowercase letter (narrow text walked by CP932
// characters). Returns the number of findings. It reads text k of the line
// in the storage it is instantiated for.

#include <cstdint>

#include "instructions/operands/operand_desc.h"
#include "model/line_access.h"

namespace operands {

template <class A>
int CheckIndexRegister(const line_access::Ctx& c, const OperandDesc<typename A::Char>& d, std::int32_t line,
                       std::int32_t k);

template <class A>
int DiagnoseIndexText(const line_access::Ctx& c, const OperandDesc<typename A::Char>& d, std::int32_t line,
                      std::int32_t k);

}  // namespace operands

// The members: name, storage, description.
#define OPERANDS_INDEX_REGISTER_MEMBERS(X)   \
    X(RegXAPCS, NarrowBuffer, kOperandsAP)   \
    X(RegXNACS, NarrowInline, kOperandsNA)   \
    X(RegXNWCS, WideInline, kOperandsNW)     \
    X(RegXNWPCS, WideBuffer, kOperandsWP)

// The diagnosis members. "AP" has none of its own name: its index-register
// check diagnoses the text in its own buffers, with the narrow texts.
#define OPERANDS_INDEX_DIAGNOSIS_MEMBERS(X)           \
    X(AnalystIndexRegNACS, NarrowInline, kOperandsNA) \
    X(AnalystIndexRegNWCS, WideInline, kOperandsNW)   \
    X(AnalystIndexRegNWPCS, WideBuffer, kOperandsWP)

#define OPERANDS_DECLARE_INDEX_MEMBER(name, access, desc) int name(std::int32_t line, std::int32_t k);
OPERANDS_INDEX_REGISTER_MEMBERS(OPERANDS_DECLARE_INDEX_MEMBER)
OPERANDS_INDEX_DIAGNOSIS_MEMBERS(OPERANDS_DECLARE_INDEX_MEMBER)
#undef OPERANDS_DECLARE_INDEX_MEMBER
