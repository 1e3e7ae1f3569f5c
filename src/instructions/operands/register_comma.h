#pragma once
// Two exact-register tests on the first operand of a line (slot 1 as it
// stands, possibly ending with the comma that followed it). The first-operand
// checks call them only when the operand begins with GR and a digit 0-7.
// Both answer false, with no finding, when the operand is not exactly GR0-GR7
// with at most one comma after it; otherwise true:
//
//   CheckCommaRightOfRegister  a register-first instruction always has a
//                              second operand: a register without a comma
//                              after it is an error.
//   CheckRegisterAsAddress     an instruction that takes an address (shape
//                              kAdr in the opcode table) gets a register: an
//                              error, comma or not. POP takes its register,
//                              and a comma after it is only of no use (a
//                              warning).

#include <cstdint>
#include <string_view>

#include "instructions/operands/operand_desc.h"
#include "model/line_access.h"

namespace operands {

template <class A>
bool CheckCommaRightOfRegister(const line_access::Ctx& c, const OperandDesc<typename A::Char>& d, std::int32_t line);

template <class A>
bool CheckRegisterAsAddress(const line_access::Ctx& c, const OperandDesc<typename A::Char>& d, std::int32_t line,
                            typename A::View mnemonic);

}  // namespace operands

// The members: comma check, register-as-address check, storage, description.
#define OPERANDS_REGISTER_COMMA_MEMBERS(X)                                              \
    X(CkCommaRightGRxAPCS, CkGRxAsAdrOprndAPCS, NarrowBuffer, kOperandsAP)              \
    X(CkCommaRightGRxNACS, CkGRxAsAdrOprndNACS, NarrowInline, kOperandsNA)              \
    X(CkCommaRightGRxNWCS, CkGRxAsAdrOprndNWCS, WideInline, kOperandsNW)                \
    X(CkCommaRightGRxNWPCS, CkGRxAsAdrOprndNWPCS, WideBuffer, kOperandsWP)

#define OPERANDS_DECLARE_REGISTER_COMMA(comma, as_adr, access, desc) \
    bool comma(std::int32_t line);                                   \
    bool as_adr(std::int32_t line, line_access::access::View mnemonic);
OPERANDS_REGISTER_COMMA_MEMBERS(OPERANDS_DECLARE_REGISTER_COMMA)
#undef OPERANDS_DECLARE_REGISTER_COMMA
