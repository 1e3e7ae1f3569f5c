#pragma once
// The structure of the operand list around an address operand (text k: 1
// for adr[,x], 2 for r,adr[,x]), checked before the index register. In this
// order: is the operand there; is it only a comma (a doubled comma); does a
// further operand follow without a comma between; is a comma left at its
// end with nothing after it. The address text itself is resolved later by
// the address pass.
//
// On a sound structure the trailing comma (with one blank or TAB before it)
// is cut from text k, word_kazu becomes 2 and the second word 0.
//
// The checker's ChFlag tells the index-register check of the same line
// whether the address operand ended with a comma. It is cleared first on
// every call, so a missing or doubled address operand never leaves the
// index-register check a fact from an earlier line.
//
// Returns 2 on a sound structure, 1 when an operand follows without a comma,
// 0 when the operand is missing or the comma doubled. Callers look at
// word_kazu instead, and then run the index-register check on text k+1.

#include <cstdint>

#include "instructions/operands/operand_desc.h"
#include "model/line_access.h"

namespace operands {

template <class A>
int CheckAddressOperand(const line_access::Ctx& c, const OperandDesc<typename A::Char>& d, std::int32_t line,
                        std::int32_t k);

}  // namespace operands

// The members: name, storage, description.
#define OPERANDS_ADDRESS_OPERAND_MEMBERS(X)           \
    X(CkAdrOperandAPCS, NarrowBuffer, kOperandsAP)    \
    X(CkAdrOperandNACS, NarrowInline, kOperandsNA)    \
    X(CkAdrOperandNWCS, WideInline, kOperandsNW)      \
    X(CkAdrOperandNWPCS, WideBuffer, kOperandsWP)

#define OPERANDS_DECLARE_ADDRESS_OPERAND(name, access, desc) int name(std::int32_t line, std::int32_t k);
OPERANDS_ADDRESS_OPERAND_MEMBERS(OPERANDS_DECLARE_ADDRESS_OPERAND)
#undef OPERANDS_DECLARE_ADDRESS_OPERAND
