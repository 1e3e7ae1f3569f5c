#pragma once
// Character tests of the instruction checks, for CP932 and UTF-16 text.
//
// The characters the checks look for (letters A-Z, digits, blanks, commas,
// '#', '=', signs and apostrophes) are all ASCII. A CP932 lead byte is never
// one of them, and the checks test a trail byte only after its lead byte has
// already failed a test, so narrow text may be tested byte by byte here;
// counts of characters walk whole characters.

#include <cstddef>
#include <string_view>

#include "instructions/operands/operand_chars.h"
#include "model/register_name.h"

namespace instructions {

using casl::chars::CharAt;
using casl::chars::CharCount;
using casl::chars::IsDigit;
using casl::chars::IsSign;
using casl::chars::IsUpperLetter;
using casl::chars::IsWhite;

// A register name that ends the operand: "GR", a digit up to `last_digit`,
// then the end of the text or one of `ends` (say, a blank, a TAB or a comma).
template <class C>
constexpr bool IsRegisterThen(std::basic_string_view<C> t, std::string_view ends, char last_digit = '7')
{
    if (!casl::HasRegisterPrefix(t, last_digit)) return false;
    const C after = CharAt(t, 3);
    if (after == C(0)) return true;
    for (const char e : ends) {
        if (after == C(e)) return true;
    }
    return false;
}

}  // namespace instructions
