#pragma once
// Why a first operand is not a general register. Runs after a first-operand
// check has rejected the operand with its own error, and adds up to three
// findings, always tested all three in this order:
//   - GR8 or GR9 at the start (GR8, GR9, and also GR80): there are only
//     GR0-GR7. Not counted: the caller has counted the rejected operand.
//   - a digit first: a name may not begin with one (counted);
//   - a lowercase letter anywhere (counted). Narrow text is walked by CP932
//     characters, so the trail byte of a double-byte character is never
//     taken for a letter.
// The text is the operand slot as it stands, its trailing comma included.
// Returns the number of findings printed (0 to 3); callers ignore it.

#include <cstdint>
#include <string_view>

#include "instructions/operands/operand_desc.h"
#include "model/line_access.h"

namespace operands {

template <class C>
int CheckRegisterText(const line_access::Ctx& c, const OperandDesc<C>& d, std::basic_string_view<C> text,
                      std::int32_t line);

}  // namespace operands

// The members: name, text type, description. "AP" and "NA" share the narrow
// member.
#define OPERANDS_REGISTER_TEXT_MEMBERS(X) \
    X(Analyst, char, kOperandsNA)         \
    X(AnalystNW, char16_t, kOperandsNW)

#define OPERANDS_DECLARE_REGISTER_TEXT(name, Char, desc) \
    int name(std::basic_string_view<Char> text, std::int32_t line);
OPERANDS_REGISTER_TEXT_MEMBERS(OPERANDS_DECLARE_REGISTER_TEXT)
#undef OPERANDS_DECLARE_REGISTER_TEXT
