#pragma once
// The first operand of every machine instruction with operands (slot 1 as
// line analysis left it, ending with the comma that followed it, if any):
//
//   CheckFirstOperandRegister  LD, ST, LAD, the arithmetic, logical and
//                              comparison instructions and the shifts: a
//                              register GR0-GR7 followed by a comma.
//   CheckFirstOperandAddress   the jumps, PUSH, CALL and SVC: an address,
//                              never a register; a missing one is explained
//                              per instruction (`name` is the instruction's
//                              name in both languages, printed in the head).
//   CheckPopOperand            POP: a register GR0-GR7.
//
// They only examine and report; the caller encodes the line. Each returns
// the checker's error counter after the check: the errors counted so far in
// this assembly, not those of this line. The callers end the line's check on
// a result above 0, so after the first counted error the later lines of the
// walk get only their first operand examined.

#include <cstdint>
#include <string_view>

#include "instructions/operands/operand_desc.h"
#include "model/line_access.h"
#include "model/message.h"

namespace operands {

template <class A>
int CheckFirstOperandRegister(const line_access::Ctx& c, const OperandDesc<typename A::Char>& d, std::int32_t line,
                              typename A::View mnemonic);

template <class A>
int CheckFirstOperandAddress(const line_access::Ctx& c, const OperandDesc<typename A::Char>& d, std::int32_t line,
                             typename A::View mnemonic, findings::Words name);

template <class A>
int CheckPopOperand(const line_access::Ctx& c, const OperandDesc<typename A::Char>& d, std::int32_t line,
                    typename A::View mnemonic);

}  // namespace operands

// The members: register-first, address-first and POP check, storage,
// description.
#define OPERANDS_FIRST_OPERAND_MEMBERS(X)                                                                   \
    X(CkOpTypeOprndOneRegAPCS, CkOpTypeOprndOneAdrAPCS, CkOpTypeOprndOnePopAPCS, NarrowBuffer, kOperandsAP) \
    X(CkOpTypeOprndOneRegNACS, CkOpTypeOprndOneAdrNACS, CkOpTypeOprndOnePopNACS, NarrowInline, kOperandsNA) \
    X(CkOpTypeOprndOneRegNWCS, CkOpTypeOprndOneAdrNWCS, CkOpTypeOprndOnePopNWCS, WideInline, kOperandsNW)   \
    X(CkOpTypeOprndOneRegNWPCS, CkOpTypeOprndOneAdrNWPCS, CkOpTypeOprndOnePopNWPCS, WideBuffer, kOperandsWP)

#define OPERANDS_DECLARE_FIRST_OPERAND(reg, adr, pop, access, desc)                         \
    int reg(std::int32_t line, line_access::access::View mnemonic);                         \
    int adr(std::int32_t line, line_access::access::View mnemonic, findings::Words name);   \
    int pop(std::int32_t line, line_access::access::View mnemonic);
OPERANDS_FIRST_OPERAND_MEMBERS(OPERANDS_DECLARE_FIRST_OPERAND)
#undef OPERANDS_DECLARE_FIRST_OPERAND
