#pragma once
// The second operand of the r1,r2 form (LD and the arithmetic, logical and
// comparison instructions). The caller has seen that text 2 begins with GR
// and a digit 0-7; this check decides what may follow GRn in it:
//   - nothing: clean (text 4 is emptied);
//   - a blank or TAB, then a comma: the rest of the line is a comment (a
//     note, counted in the fourth counter); texts 3 and 4 are emptied;
//   - a comma and nothing after it in the line: warned, the comma stays;
//   - a comma and a third operand: warned, the comma and text 3 dropped;
//   - anything else: the register name is invalid (error, then the
//     full-width space check of the pipeline on the text).
// Returns 0 when the line may be encoded as r1,r2, 1 when the register name
// is invalid. The wide pipelines file message records of these findings.

#include <cstdint>

#include "instructions/operands/operand_desc.h"
#include "model/line_access.h"

namespace operands {

template <class A>
int CheckSecondRegister(const line_access::Ctx& c, const OperandDesc<typename A::Char>& d, std::int32_t line);

}  // namespace operands

// The members: name, storage, description.
#define OPERANDS_SECOND_REGISTER_MEMBERS(X) \
    X(r2APCS, NarrowBuffer, kOperandsAP)    \
    X(r2NACS, NarrowInline, kOperandsNA)    \
    X(r2NWCS, WideInline, kOperandsNW)      \
    X(r2NWPCS, WideBuffer, kOperandsWP)

#define OPERANDS_DECLARE_SECOND_REGISTER(name, access, desc) int name(std::int32_t line);
OPERANDS_SECOND_REGISTER_MEMBERS(OPERANDS_DECLARE_SECOND_REGISTER)
#undef OPERANDS_DECLARE_SECOND_REGISTER
